#pragma once
#include <QString>

#include "model/CActions.h"
#include "desktop/CDialog.h"

// A new countdown: an amount of minutes, hours or days from now. The caller
// sets the amount, the action set and its summary; the units start at the
// default countdown units it passes in.
class CCountDownDlg : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CCountDownDlg(QWidget* pParent = nullptr, int nDefCountdownUnits = 0);

  CActions m_actions;
  unsigned m_nAmount = 0;  // 1..99
  QString m_strDescription;
  int m_nUnits = -1;  // 0 minutes, 1 hours, 2 days
  QString m_strActionSummary;

  int m_nDefCountdownUnits;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;

 private:
  void OnAction();
};

// A new timer; only its description is asked for.
class CTimerDlg : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CTimerDlg(QWidget* pParent = nullptr);

  QString m_strDescription;

 protected:
  void DoDataExchange(platform::CDataExchange& dx) override;
};
