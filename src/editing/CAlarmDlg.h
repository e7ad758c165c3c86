#pragma once
#include <QString>

#include "desktop/CDialog.h"

// The notice shown when an item rings (and by the Test command). The caller
// fills the members, runs it and reads them back; the dialog changes nothing
// else. Closed with Escape or the close box, the members keep the values
// they had before it opened (so m_nRemind stays -1: don't remind).
class CAlarmDlg : public platform::CDialog {
  Q_OBJECT
 public:
  // nDefRemindUnits: the units the list proposes (0 minutes, 1 hours, 2 days).
  explicit CAlarmDlg(QWidget* pParent = nullptr, int nDefRemindUnits = 0);

  QString m_strCaption;  // the window title when not empty
  QString m_strTimeDate;
  QString m_strDescription;
  int m_nRemind = -1;         // 0 remind again, 1 don't remind, -1 not answered
  unsigned m_nRemindAmt = 0;  // 1..99
  int m_nRemindUnits = -1;
  int m_bReplay = 0;

  int m_nDefRemindUnits;

  // Brings the notice that is open now, if any, to the front (restored,
  // raised and active); false when none is shown. A second start, the
  // clock's double click and the panel icon call it first: while a notice
  // runs, the main window behind it cannot be used.
  static bool BringOpenNoticeToFront();

 protected:
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void OnOK() override;

 private:
  void EnableRemindControls(bool bEnable);
};
