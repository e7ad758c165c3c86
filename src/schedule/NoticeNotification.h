#pragma once
#include <QString>

#include "desktop/DesktopNotification.h"

class CAlarmDlg;
struct CNoticeValues;

// The desktop notification that goes with a ringing notice: what it shows,
// and its "Remind me again" and "Dismiss" answering the notice as its own
// radio buttons and OK do.

// Summary, body, icon, urgency by the item's kind, the two actions.
platform::NotificationRequest NoticeNotificationRequest(const CNoticeValues& values);

// "5 minutes", "1 hour", "2 days".
QString RemindSpanText(unsigned nAmount, int nUnits);

// Lets the notification's actions answer the open notice.
void AnswerNoticeFrom(platform::DesktopNotification& notification, CAlarmDlg& dlg,
                      const CNoticeValues& values);

// The Notifications setting.
bool NotificationsWanted();
