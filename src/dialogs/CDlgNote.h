#pragma once
#include <QString>

#include "desktop/CDialog.h"

// Edits a note's text and its complete mark.
class CDlgNote : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CDlgNote(QWidget* pParent = nullptr);

  QString m_strNote;
  int m_bNoteComplete = 0;

 protected:
  void DoDataExchange(platform::CDataExchange& dx) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
