#include "schedule/CalendarSync.h"

#include "actions/Keyring.h"
#include "platform/MessageBox.h"
#include "schedule/CRingloxDoc.h"

namespace {
const QString kCaption = QStringLiteral("Calendar Sync");
constexpr int kApplyRetryMs = 1000;
}  // namespace

CCalendarSync::CCalendarSync(CRingloxDoc& doc, QWidget* pWindow, Hooks hooks, QObject* pParent)
    : QObject(pParent), m_doc(doc), m_pWindow(pWindow), m_hooks(std::move(hooks))
{
  connect(&m_timer, &QTimer::timeout, this, [this] { SyncNow(false); });
  m_applyRetry.setInterval(kApplyRetryMs);
  connect(&m_applyRetry, &QTimer::timeout, this, &CCalendarSync::ApplyWhenFree);
  connect(&m_client, &CCalDavClient::finished, this, &CCalendarSync::OnFinished);
}

void CCalendarSync::Configure(const CAlarmRegValues& values)
{
  const int nMinutes = std::clamp(values.m_nCalDavSyncMinutes, 0, 24 * 60);
  if (nMinutes == 0 || values.m_strCalDavUrl.trimmed().isEmpty()) {
    m_timer.stop();
    return;
  }
  if (!m_timer.isActive() || m_timer.interval() != nMinutes * 60000)
    m_timer.start(nMinutes * 60000);
}

void CCalendarSync::SyncNow(bool bByUser)
{
  if (m_bRunning) {
    if (bByUser)
      Report(true, QStringLiteral("A calendar sync is running."), QString());
    return;
  }
  m_bByUser = bByUser;
  CAlarmRegValues values;
  LoadSettings(values);
  if (values.m_strCalDavUrl.trimmed().isEmpty()) {
    if (bByUser)
      Report(false, QStringLiteral("No calendar server is set."),
             QStringLiteral("No calendar server is set. Give its address on the Calendar page "
                            "of the Options."));
    return;
  }
  m_bRunning = true;
  if (m_hooks.showStatus)
    m_hooks.showStatus(QStringLiteral("Calendar: syncing..."));
  QString strPassword;
  if (values.m_strCalDavUser.isEmpty() ||
      GetSessionCalDavPassword(values.m_strCalDavUser, values.m_strCalDavUrl, strPassword)) {
    StartWith(values, strPassword);
    return;
  }
  ReadCalDavPasswordLater(
      values.m_strCalDavUser, values.m_strCalDavUrl, this,
      [this, values](KeyringResult result, const QString& strPw, const QString& strError) {
        if (result == KeyringResult::Ok)
          return StartWith(values, strPw);
        m_bRunning = false;
        const QString strWhy =
            result == KeyringResult::NotFound
                ? QStringLiteral(
                      "No password for %1 is stored; type it on the Calendar page of "
                      "the Options.")
                      .arg(values.m_strCalDavUser)
                : QStringLiteral(
                      "The keyring gave no password (%1); type it on the Calendar "
                      "page of the Options.")
                      .arg(strError);
        Report(false, QStringLiteral("Calendar not synced: no password."), strWhy);
      });
}

void CCalendarSync::StartWith(const CAlarmRegValues& values, const QString& strPassword)
{
  m_strAccount = values.m_strCalDavUrl.trimmed();
  m_strDocPath = m_doc.GetPathName();
  const CCalDavSyncInput in =
      m_doc.MakeCalDavSync({m_strAccount, values.m_strCalDavUser, strPassword});
  if (!m_client.Start(in))
    m_bRunning = false;
}

void CCalendarSync::OnFinished(const CCalDavSyncResult& result)
{
  m_pending = result;
  ApplyWhenFree();
}

void CCalendarSync::ApplyWhenFree()
{
  if (!m_pending)
    return;
  // Items must not change under an open notice or editing dialog.
  if (m_hooks.isBusy && m_hooks.isBusy()) {
    if (!m_applyRetry.isActive())
      m_applyRetry.start();
    return;
  }
  m_applyRetry.stop();
  const bool bWasFollowUp = m_bFollowUp;
  m_bFollowUp = false;
  const CCalDavSyncResult result = *m_pending;
  m_pending.reset();
  if (m_doc.GetPathName() != m_strDocPath) {
    // Another list was opened meanwhile: this result is not about its items.
    m_bRunning = false;
    Report(false, QStringLiteral("Calendar not synced: another list was opened."), QString());
    return;
  }
  const CCalDavApplied applied = m_doc.ApplyCalDavSync(result, m_strAccount);
  m_bRunning = false;
  const QString strSummary = CalDavSummary(applied);
  if (!result.bOk) {
    Report(false,
           QStringLiteral("Calendar not synced, the changes wait for the next sync: ") +
               result.strError,
           QStringLiteral("The calendar sync did not complete. Nothing is lost: what was not "
                          "sent goes out with the next sync.\n\n") +
               result.strError);
    return;
  }
  const bool bConflicts = !applied.listConflicts.isEmpty();
  Report(true, strSummary,
         bConflicts ? QStringLiteral("Changed both here and on the calendar server, so both "
                                     "versions are kept; the server's is named \"(server "
                                     "copy)\":\n") +
                          applied.listConflicts.join(QLatin1Char('\n'))
                    : QString());
  if (bConflicts && !bWasFollowUp) {
    SyncNow(false);
    m_bFollowUp = m_bRunning;
  }
}

void CCalendarSync::Report(bool bOk, const QString& strText, const QString& strMessage)
{
  if (m_hooks.showStatus)
    m_hooks.showStatus(strText);
  // Conflicts are always told; failures of the timer's syncs only in the
  // status bar, so an absent server does not fill the screen with boxes.
  if (!strMessage.isEmpty() && (m_bByUser || bOk))
    platform::ShowMessage(
        m_pWindow, strMessage, kCaption,
        platform::MB_OK | (bOk ? platform::MB_ICONINFORMATION : platform::MB_ICONEXCLAMATION));
  emit syncFinished(bOk, strText);
}
