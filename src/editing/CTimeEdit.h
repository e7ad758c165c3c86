#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "model/CTime.h"

class QLineEdit;
class CTimeEdit;

// The up-down arrows of a time field. They step the hour, minute or second
// under the field's caret (through the field's arrow keys) and never keep a
// position of their own.
class CTimeEditSpin : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 20;

  explicit CTimeEditSpin(CTimeEdit* pOwner);
  QLineEdit* GetBuddy() const;
  // A position change: nDelta < 0 is a step up (a later time).
  void OnDeltaPos(int nDelta);

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;

 private:
  CTimeEdit* m_pOwner;
  int m_nPressedKey = 0;
};

// Gives a dialog's edit field the behaviour of a time field: its own arrows,
// and a typed time rewritten in the colon form when the field loses the
// focus. It watches the field and lives as long as the field.
class CTimeEdit : public QObject {
  Q_OBJECT
 public:
  CTimeEdit() = default;
  ~CTimeEdit() override;

  // Takes over the dialog's edit nId and gives it its arrows. False when the
  // dialog has no such edit.
  bool Attach(int nId, QWidget* pDialog, int nTimeFormat, bool bSeconds);

  QLineEdit* GetEdit() const { return m_pEdit; }
  CTimeEditSpin* GetSpin() const { return m_spin; }
  // Rewrites a valid time in the colon form; other text stays.
  void Reformat();

  QPointer<QWidget> m_pDialog;
  QPointer<CTimeEditSpin> m_spin;
  CTime m_timeInitial;
  int m_nTimeFormat = 0;
  bool m_bSeconds = false;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  QPointer<QLineEdit> m_pEdit;
};
