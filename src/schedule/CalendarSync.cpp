/*
 * Runs one calendar sync at a time, started by the timer or by a command, and carries its result
 * into the document. A run goes from SyncNow through the password lookup to StartWith, where a
 * worker thread turns copies of the items into the sync's input. The client then talks to the
 * server, and its result waits in m_pending until ApplyWhenFree may change the document.
 * m_bRunning stays set along this path and turns further requests away, so m_strAccount,
 * m_strDocPath and m_bByUser keep describing the run in progress.
 */
#include "schedule/CalendarSync.h"

#include <QCoreApplication>
#include <QThread>

#include "actions/Keyring.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"

namespace {
// Made when shown, in the language installed by then.
QString Caption()
{
  return QCoreApplication::translate("CalendarSync", "Calendar Sync");
}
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

CCalendarSync::~CCalendarSync()
{
  // Destroying a QThread that still runs aborts the program. The worker uses only the two shared
  // buffers, not this object.
  if (m_pSnapshot)
    m_pSnapshot->wait();
}

void CCalendarSync::Configure(const CAlarmRegValues& values)
{
  // A day is the longest period: 1440 minutes make 86,400,000 ms, which fits the timer's int. A
  // negative setting counts as 0 and stops the timer.
  const int nMinutes = std::clamp(values.m_nCalDavSyncMinutes, 0, 24 * 60);
  if (nMinutes == 0 || values.m_strCalDavUrl.trimmed().isEmpty()) {
    m_timer.stop();
    return;
  }
  // An unchanged period leaves the running timer alone: start() would begin the wait anew and put
  // the next sync off each time the settings are applied.
  if (!m_timer.isActive() || m_timer.interval() != nMinutes * 60000)
    m_timer.start(nMinutes * 60000);
}

void CCalendarSync::SyncNow(bool bByUser)
{
  if (m_bRunning) {
    if (bByUser)
      Report(true, QCoreApplication::translate("CalendarSync", "A calendar sync is running."), QString());
    return;
  }
  // Set only past the check above, so a timer tick during a run the user asked for does not hide
  // that run's failures. Report reads it, so it comes before the first failure that can be
  // reported.
  m_bByUser = bByUser;
  CAlarmRegValues values;
  LoadSettings(values);
  if (values.m_strCalDavUrl.trimmed().isEmpty()) {
    if (bByUser)
      Report(false, QCoreApplication::translate("CalendarSync", "No calendar server is set."),
             QCoreApplication::translate(
                 "CalendarSync",
                 "No calendar server is set. Give its address on the Calendar page "
                 "of the Options."));
    return;
  }
  m_bRunning = true;
  if (m_hooks.showStatus)
    m_hooks.showStatus(QCoreApplication::translate("CalendarSync", "Calendar: syncing..."));
  QString strPassword;
  // Without a user name the password stays empty and the keyring is not asked; a password held for
  // the session also spares the request.
  if (values.m_strCalDavUser.isEmpty() ||
      GetSessionCalDavPassword(values.m_strCalDavUser, values.m_strCalDavUrl, strPassword)) {
    StartWith(values, strPassword);
    return;
  }
  // The settings are captured by copy, as SyncNow's own are gone when a later answer comes.
  // m_bRunning is still true then, so the branch without a password must clear it or no further
  // sync could start.
  ReadCalDavPasswordLater(
      values.m_strCalDavUser, values.m_strCalDavUrl, this,
      [this, values](KeyringResult result, const QString& strPw, const QString& strError) {
        if (result == KeyringResult::Ok)
          return StartWith(values, strPw);
        m_bRunning = false;
        const QString strWhy =
            result == KeyringResult::NotFound
                ? QCoreApplication::translate(
                      "CalendarSync",
                      "No password for %1 is stored; type it on the Calendar page of "
                      "the Options.")
                      .arg(values.m_strCalDavUser)
                : QCoreApplication::translate(
                      "CalendarSync",
                      "The keyring gave no password (%1); type it on the Calendar "
                      "page of the Options.")
                      .arg(strError);
        Report(false,
               QCoreApplication::translate("CalendarSync", "Calendar not synced: no password."),
               strWhy);
      });
}

void CCalendarSync::StartWith(const CAlarmRegValues& values, const QString& strPassword)
{
  m_strAccount = values.m_strCalDavUrl.trimmed();
  m_strDocPath = m_doc.GetPathName();
  auto pIn = std::make_shared<CCalDavSyncInput>();
  pIn->account = {m_strAccount, values.m_strCalDavUser, strPassword};
  // The copies are taken here, on the interface thread, so the document's items may change while
  // the worker reads. The state is fetched after this call and so is the one it leaves behind.
  auto pCopies = std::make_shared<std::vector<CAlarmInfo>>(m_doc.PrepareCalDavSync(pIn->account));
  pIn->state = m_doc.CalDavState();
  if (m_pSnapshot)
    m_pSnapshot->wait();  // ended: its finished has run
  m_pSnapshot.reset(QThread::create([pIn, pCopies] {
    pIn->items.reserve(pCopies->size());
    for (const CAlarmInfo& item : *pCopies) pIn->items.push_back(MakeCalDavLocal(item));
  }));
  // With this object as receiver, the slot runs on the interface thread after the worker has
  // filled pIn, so the two never use it at once and need no lock.
  connect(m_pSnapshot.get(), &QThread::finished, this, [this, pIn] {
    if (!m_client.Start(*pIn))
      m_bRunning = false;
  });
  m_pSnapshot->start();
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
    // The result stays in m_pending and is tried again every 1000 ms. m_bRunning stays set, so no
    // new sync can replace the result or the path it belongs to.
    if (!m_applyRetry.isActive())
      m_applyRetry.start();
    return;
  }
  m_applyRetry.stop();
  // Taken and cleared before any return below, so the mark counts for this one result only.
  const bool bWasFollowUp = m_bFollowUp;
  m_bFollowUp = false;
  const CCalDavSyncResult result = *m_pending;
  m_pending.reset();
  if (m_doc.GetPathName() != m_strDocPath) {
    // Another list was opened meanwhile: this result is not about its items.
    m_bRunning = false;
    Report(false,
           QCoreApplication::translate("CalendarSync",
                                       "Calendar not synced: another list was opened."),
           QString());
    return;
  }
  // Done before bOk is looked at, so a sync that failed part way also hands its result to the
  // document.
  const CCalDavApplied applied = m_doc.ApplyCalDavSync(result, m_strAccount);
  // Cleared before Report, so whoever receives syncFinished finds IsRunning() false and can start
  // another sync.
  m_bRunning = false;
  const QString strSummary = CalDavSummary(applied);
  if (!result.bOk) {
    Report(false,
           QCoreApplication::translate(
               "CalendarSync", "Calendar not synced, the changes wait for the next sync: ") +
               result.strError,
           QCoreApplication::translate(
               "CalendarSync",
               "The calendar sync did not complete. Nothing is lost: what was not "
               "sent goes out with the next sync.\n\n") +
               result.strError);
    return;
  }
  const bool bConflicts = !applied.listConflicts.isEmpty();
  Report(true, strSummary,
         bConflicts
             ? QCoreApplication::translate("CalendarSync",
                                           "Changed both here and on the calendar server, so both "
                                           "versions are kept; the server's is named \"(server "
                                           "copy)\":\n") +
                   applied.listConflicts.join(QLatin1Char('\n'))
             : QString());
  // One extra round at most: a first result with conflicts starts a second sync, and if that one
  // has conflicts too, bWasFollowUp is true and the chain ends.
  if (bConflicts && !bWasFollowUp) {
    SyncNow(false);
    // Marked only if a sync really started; SyncNow returns with m_bRunning false when the server
    // address has been emptied meanwhile.
    m_bFollowUp = m_bRunning;
  }
}

// The status text goes out for every outcome, the box only with a strMessage. A timer's sync that
// fails has bOk and m_bByUser both false and shows no box.
void CCalendarSync::Report(bool bOk, const QString& strText, const QString& strMessage)
{
  if (m_hooks.showStatus)
    m_hooks.showStatus(strText);
  // Conflicts are always told; failures of the timer's syncs only in the
  // status bar, so an absent server does not fill the screen with boxes.
  if (!strMessage.isEmpty() && (m_bByUser || bOk))
    platform::ShowMessage(
        m_pWindow, strMessage, Caption(),
        platform::MB_OK | (bOk ? platform::MB_ICONINFORMATION : platform::MB_ICONEXCLAMATION));
  emit syncFinished(bOk, strText);
}
