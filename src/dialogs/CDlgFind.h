#pragma once
#include <QString>

#include "desktop/CDialog.h"

// Asks for the text to look for in the items' descriptions. The hidden-items
// box is never shown: its value is carried through as the caller set it.
class CDlgFind : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CDlgFind(QWidget* pParent = nullptr);

  QString m_strFind;
  int m_bMatchCase = 0;
  int m_bIncludeHidden = 0;

 protected:
  void DoDataExchange(platform::CDataExchange& dx) override;
};
