#include "schedule/CAlarmNotice.h"

#include <QWidget>

#include "editing/CAlarmDlg.h"
#include "desktop/MessageBox.h"
#include "platform/StopRequest.h"
#include "schedule/NoticeNotification.h"

NoticeOutcome CAlarmNotice::Show(CNoticeValues& values)
{
  CAlarmDlg dlg(m_pOwner ? m_pOwner->window() : nullptr, values.m_nDefRemindUnits);
  dlg.m_strCaption = values.m_strCaption;
  dlg.m_strTimeDate = values.m_strTimeDate;
  dlg.m_strDescription = values.m_strDescription;
  dlg.m_nRemindAmt = values.m_nRemindAmt;
  dlg.m_nRemind = values.m_nRemind;
  dlg.m_nRemindUnits = values.m_nRemindUnits;
  dlg.m_bReplay = values.m_bReplay;
  // The desktop's notification goes with it: seen on another workspace or
  // over a full-screen program, and able to answer for it.
  platform::DesktopNotification notification;
  if (NotificationsWanted()) {
    AnswerNoticeFrom(notification, dlg, values);
    notification.Show(NoticeNotificationRequest(values));
  }
  const int nResult = dlg.DoModal();
  notification.Close();
  // The program's end closes every loop, the notice's too; that is no
  // answer.
  if (platform::StopRequested())
    return NoticeOutcome::Aborted;
  // Escape leaves the dialog's members as they were, so copying is right
  // either way.
  values.m_strDescription = dlg.m_strDescription;
  values.m_nRemind = dlg.m_nRemind;
  values.m_nRemindAmt = dlg.m_nRemindAmt;
  values.m_nRemindUnits = dlg.m_nRemindUnits;
  values.m_bReplay = dlg.m_bReplay;
  return nResult == platform::IDOK ? NoticeOutcome::Answered : NoticeOutcome::Dismissed;
}
