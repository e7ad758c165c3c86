#pragma once
#include <QString>

#include "editing/CCalendarWnd.h"
#include "editing/CTimeEdit.h"
#include "model/CActions.h"
#include "model/CDate.h"
#include "model/CTime.h"
#include "desktop/CDialog.h"

// The dialog of a new or changed alarm. It only collects values: the caller
// fills the members (FillAlarmDialog), runs it and reads them back
// (ReadAlarmDialog). It switches between a short form and one with the
// recurrence controls, keeps those consistent, and refuses an alarm time that
// has already passed.
class CNewAlarmDlg : public platform::CDialog {
  Q_OBJECT
 public:
  // "When" radios.
  enum { RULE_SIMPLE = 0, RULE_WEEKLY = 1, RULE_MONTHLY = 2, RULE_YEARLY = 3 };
  // Day line radios.
  enum { DAYFORM_DAY = 0, DAYFORM_ORDINAL = 1 };

  explicit CNewAlarmDlg(QWidget* pParent = nullptr);
  ~CNewAlarmDlg() override;

  bool IsExpanded() const { return m_bExpanded; }

  int m_nType = 0;  // 0 one-time, 3 recurring, 4 reminder, 1 countdown
  QString m_strCaption;
  int m_nFullHeight = 0;
  CCalendarWnd m_calendar;
  CTimeEdit m_editTime;
  int m_bSplitDescription = 0;
  CActions m_actions;
  QString m_strDescription;
  int m_nRecurRadio = -1;
  int m_bMon = 0;
  int m_bTue = 0;
  int m_bWed = 0;
  int m_bThu = 0;
  int m_bFri = 0;
  int m_bSat = 0;
  int m_bSun = 0;
  int m_nDayForm = -1;
  int m_nWeekday = -1;  // 0 Sunday .. 6 Saturday
  int m_nOrdinal = -1;  // 0 First .. 4 Last
  int m_nMonth = -1;    // 0 January .. 11 December
  unsigned m_nEvery = 0;
  unsigned m_nDay = 0;
  int m_bNever = 0;
  CDate m_dateEnd;
  CTime m_time;
  CDate m_date;
  QString m_strOrigDescription;
  int m_nSimpleUnits = -1;
  QString m_strActionSummary;
  // Not shown: the occurrence a reminder belongs to, carried through so that
  // changing a reminder does not lose where its recurrence resumes.
  CTime m_timeOccurrence;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void OnOK() override;

 private:
  void Collapse();
  void Expand();
  void ShowRule(int nRule, bool bShow);
  void ShowItems(std::initializer_list<int> ids, bool bShow);
  void EnableDayLine();
  void EnableEnd();
  void SplitDescription(bool bSplit);

  void OnRecurring();
  void OnWhen(int nRule);
  void OnDayBox(int nId);
  void OnAction();

  bool m_bExpanded = false;
};
