/*
 * Describes a ringing notice as a desktop notification and turns the notification's buttons into
 * clicks on the open dialog. The request and the answer are tied together by the two action keys.
 * Since the answer goes through the dialog's own controls, it takes the same path as one given by
 * hand.
 */
#include "schedule/NoticeNotification.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "DialogNotice.h"
#include "Strings.h"
#include "editing/CAlarmDlg.h"
#include "model/CAlarmInfo.h"
#include "platform/Profile.h"
#include "schedule/CScheduler.h"

namespace {
const QString kRemind = QStringLiteral("remind");
const QString kDismiss = QStringLiteral("dismiss");

template <class T>
T* Control(CAlarmDlg& dlg, int nId)
{
  return platform::GetDlgItemAs<T>(&dlg, nId);
}
}  // namespace

QString RemindSpanText(unsigned nAmount, int nUnits)
{
  // Only an amount of exactly 1 takes the singular: 1 with unit 2 gives "1 day", 0 with unit 0
  // gives "0 minutes". Units other than 1 and 2 count as minutes.
  const bool bOne = nAmount == 1;
  const char* pszUnit = nUnits == 1   ? (bOne ? "hour" : "hours")
                        : nUnits == 2 ? (bOne ? "day" : "days")
                                      : (bOne ? "minute" : "minutes");
  return QStringLiteral("%1 %2").arg(nAmount).arg(QLatin1String(pszUnit));
}

platform::NotificationRequest NoticeNotificationRequest(const CNoticeValues& values)
{
  platform::NotificationRequest r;
  r.strAppName = LoadString(AFX_IDS_APP_TITLE);
  r.strSummary = r.strAppName;
  r.strBody = values.m_strTimeDate;
  if (!values.m_strDescription.isEmpty())
    r.strBody += QLatin1Char('\n') + values.m_strDescription;
  r.strIcon = QStringLiteral("ringlox");
  r.strDesktopEntry = QStringLiteral("ringlox");
  // A countdown is expected; an alarm may find its user elsewhere.
  r.nUrgency = values.m_nType == TYPE_COUNTDOWN ? 1 : 2;
  r.actions = {
      {kRemind, QCoreApplication::translate("NoticeNotification", "Remind me again in ") +
                    RemindSpanText(values.m_nRemindAmt, values.m_nDefRemindUnits)},
      {kDismiss, QCoreApplication::translate("NoticeNotification", "Dismiss")},
  };
  return r;
}

void AnswerNoticeFrom(platform::DesktopNotification& notification, CAlarmDlg& dlg,
                      const CNoticeValues& values)
{
  const unsigned nAmount = values.m_nRemindAmt;
  const int nUnits = values.m_nDefRemindUnits;
  // The dialog is the connection's context, so the connection ends with it and the captured
  // reference is not used afterwards. Amount and unit are copied, as values need not live that
  // long.
  QObject::connect(&notification, &platform::DesktopNotification::actionInvoked, &dlg,
                   [&dlg, nAmount, nUnits](const QString& strKey) {
                     auto* pOk = Control<QAbstractButton>(dlg, DLG_IDOK);
                     if (!pOk)
                       return;
                     if (strKey == kRemind) {
                       auto* pRadio = Control<QAbstractButton>(dlg, IDC_ALARM_REMIND);
                       if (!pRadio)
                         return;
                       // Clicked before the fields are written, so anything the click puts into
                       // them is replaced by the offered span.
                       pRadio->click();
                       // What the notification offered, whatever the fields
                       // hold now.
                       if (auto* pAmount = Control<QLineEdit>(dlg, IDC_ALARM_AMOUNT))
                         pAmount->setText(QString::number(nAmount));
                       // The unit serves as the list index, so the box's entries must keep the
                       // order RemindSpanText assumes: minutes, hours, days.
                       if (auto* pUnits = Control<QComboBox>(dlg, IDC_ALARM_UNITS))
                         pUnits->setCurrentIndex(nUnits);
                     } else if (strKey == kDismiss) {
                       auto* pRadio = Control<QAbstractButton>(dlg, IDC_ALARM_NOREMIND);
                       if (!pRadio)
                         return;
                       pRadio->click();
                     } else {
                       // Any other key leaves the notice open and unanswered.
                       return;
                     }
                     // Comes last, because OK must find the radio button and the fields already
                     // set.
                     pOk->click();
                   });
}

bool NotificationsWanted()
{
  // A missing setting reads as 1, so notifications are on until they are switched off.
  return platform::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Notifications"), 1) !=
         0;
}
