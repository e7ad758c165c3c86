#pragma once
#include <QString>

#include "editing/CCalendarWnd.h"
#include "editing/CTimeEdit.h"
#include "model/CDate.h"
#include "model/CTime.h"
#include "desktop/CDialog.h"

// Changes a timer's start, end and description. The elapsed-time text is
// the caller's and stays as given while the dialog is open.
class CModifyTimerDlg : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CModifyTimerDlg(QWidget* pParent = nullptr);
  ~CModifyTimerDlg() override;

  CCalendarWnd m_calendar;
  CTimeEdit m_editStartTime;
  CTimeEdit m_editEndTime;
  QString m_strElapsed;
  CDate m_dateEnd;
  CTime m_timeEnd;
  CDate m_dateStart;
  CTime m_timeStart;
  QString m_strDescription;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
};
