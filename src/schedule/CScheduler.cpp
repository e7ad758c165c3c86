#include "schedule/CScheduler.h"

#include <QCoreApplication>

#include "model/AppServices.h"
#include "model/CActions.h"
#include "model/CAlarmInfo.h"
#include "desktop/MessageBox.h"
#include "platform/StopRequest.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/Logging.h"

namespace {

constexpr qsizetype kMaxColumnText = 255;

// More than two heartbeats of one second between checks: the time jumped.
constexpr std::int64_t kJumpSeconds = 2;

// Ticks that may reuse one walk of the list, however well the document's
// changes are known: a missed change can never delay a ringing longer.
constexpr int kTicksPerWalk = 60;

QString TwoDigits(int n)
{
  return n > 9 ? QString::number(n) : QStringLiteral("0") + QString::number(n);
}

}  // namespace

namespace {
class CSystemClock : public ISchedulerClock {
 public:
  CTime Now() const override { return CTime::GetCurrentTime(); }
};

class CAppSound : public IAlarmSound {
 public:
  void PlayAlarmSound(int nSound, bool bPlay) override
  {
    AppServices().PlayAlarmSound(nSound, bPlay);
  }
};

// The actions a firing plays besides the notice, in the order they run.
constexpr std::uint32_t kPlayedActions = ACTION_MEDIA | ACTION_PROGRAM | ACTION_EMAIL | ACTION_WEB;
// Replaying clears the done mark and, as it always has, every bit above the
// file's sixteen flag bits.
constexpr std::uint32_t kFlagsWithoutDone = 0xFFFF & ~std::uint32_t(ACTION_DONE);
}  // namespace

ISchedulerClock& SystemSchedulerClock()
{
  static CSystemClock clock;
  return clock;
}

IAlarmSound& AppAlarmSound()
{
  static CAppSound sound;
  return sound;
}

CScheduler::CScheduler(CRingloxDoc& doc, const CSchedulerServices& services)
    : m_doc(doc), m_services(services)
{
  m_state.m_timeLastTick = m_services.clock.Now();
  m_timeLastBeat = m_state.m_timeLastTick;
}

void CScheduler::CheckDue()
{
  const CTime beat = m_services.clock.Now();
  if ((beat - m_timeLastBeat).GetTotalSeconds() > kJumpSeconds)
    m_bMissedPending = true;
  m_timeLastBeat = beat;
  // Items due together ring one after another without waiting for a tick.
  // A loop rather than the check calling itself after every firing: a
  // minutely alarm after a month off would otherwise nest 40,000 deep.
  if (m_bInCheckDue)
    return;
  m_bInCheckDue = true;
  const CAlarmInfo* pRang = nullptr;
  CTime timeRang;
  for (;;) {
    if (m_bMissedPending && !m_state.m_busy.IsBusy() && !platform::StopRequested()) {
      m_bMissedPending = false;
      AskAboutMissed();
    }
    CAlarmInfo* pItem = nullptr;
    if (m_bTimersOnWalk) {
      m_bTimersOnWalk = false;
      const CTime now = m_services.clock.Now();
      if (WalkStillHolds(now)) {
        // Nothing changed and nothing is due before the earliest item found:
        // the walk would find that item again, not yet due.
        ++m_nTicksSinceWalk;
        m_doc.NoteTimersAt(beat);
        m_state.m_timeLastTick = now;
        break;
      }
      pItem = m_doc.UpdateTimersAndGetNextDue(beat);
      m_bWalkKnown = true;
      m_nWalkGeneration = m_doc.Generation();
      m_pWalkList = m_doc.GetAlarms().data();
      m_nWalkSize = m_doc.GetAlarms().size();
      m_bWalkFoundDue = pItem != nullptr;
      if (pItem)
        m_timeWalkDue = pItem->m_timeAlarm;
      m_nTicksSinceWalk = 0;
    } else {
      pItem = m_doc.GetNextDue();
    }
    m_state.m_timeLastTick = m_services.clock.Now();
    if (!pItem || m_state.m_busy.IsBusy() || platform::StopRequested() ||
        !pItem->IsDue(m_state.m_timeLastTick))
      break;
    // The item that just rang, still due at the same time, made no progress:
    // it waits for the next tick instead of ringing in a tight loop.
    if (pItem == pRang && pItem->m_timeAlarm == timeRang)
      break;
    pRang = pItem;
    timeRang = pItem->m_timeAlarm;
    Fire(pItem, true, QString());
  }
  m_bInCheckDue = false;
}

bool CScheduler::WalkStillHolds(CTime now) const
{
  const CAlarmList& list = m_doc.GetAlarms();
  return m_bWalkKnown && m_nWalkGeneration == m_doc.Generation() &&
         m_pWalkList == list.data() && m_nWalkSize == list.size() &&
         m_nTicksSinceWalk + 1 < kTicksPerWalk && (!m_bWalkFoundDue || now < m_timeWalkDue);
}

void CScheduler::CheckDueOnTick()
{
  m_bTimersOnWalk = true;
  CheckDue();
  m_bTimersOnWalk = false;
}

void CScheduler::AskAboutMissed()
{
  const int nDue = m_doc.CountDue(m_services.clock.Now());
  if (nDue == 0)
    return;
  int nAnswer = platform::IDNO;
  {
    const platform::CBusyScope busy(m_state.m_busy);
    nAnswer = platform::MessageBox(
        nullptr,
        QCoreApplication::translate("CScheduler", "There are %1 alarms due. Display alarms?")
            .arg(nDue),
        QCoreApplication::translate("CScheduler", "Alarms Due"), platform::MB_YESNO);
  }
  // Closed by the program's stop: nothing was decided, the next start asks.
  if (platform::StopRequested() || nAnswer == platform::IDYES)
    return;
  m_doc.SkipPastDue(m_services.clock.Now());
  if (m_doc.m_pView)
    m_doc.m_pView->FillList(nullptr, LIST_ALL_KINDS);
}

void CScheduler::FireAlarm(CAlarmInfo* pItem, bool bReal, const QString& strCaption)
{
  if (!pItem)
    return;
  Fire(pItem, bReal, strCaption);
  CheckDue();
}

void CScheduler::Fire(CAlarmInfo* pItem, bool bReal, const QString& strCaption)
{
  NoticeOutcome outcome = NoticeOutcome::Answered;
  CNoticeValues answer;
  {
    const platform::CBusyScope busy(m_state.m_busy);
    StartAlarmSound(pItem->GetType());

    const bool bRaise = m_state.m_bStayOnTop && !m_state.m_bAppOnTop;
    if (bRaise)
      m_services.window.ApplyOnTop(true);

    // The actions go out at the item's time, beside the notice, also when
    // nobody is there to answer it.
    const std::uint32_t dwFlags = pItem->m_actions.m_dwFlags;
    pItem->m_strActionError.clear();
    if (!(dwFlags & ACTION_DONE))
      StartActions(pItem, dwFlags & kPlayedActions);

    answer.m_strCaption = strCaption;
    answer.m_strTimeDate = pItem->GetTimeDateText();
    answer.m_strDescription = pItem->GetDescription();
    answer.m_nRemindAmt = static_cast<unsigned>(m_doc.m_nDefRemindAmt);
    answer.m_nDefRemindUnits = m_doc.m_nDefRemindUnits;
    answer.m_nType = pItem->GetType();
    if (dwFlags & ACTION_POPUP) {
      m_services.window.ActivateFrame();
      outcome = m_services.notice.Show(answer);
    }

    if (bRaise)
      m_services.window.ApplyOnTop(false);
    StopAlarmSound();
  }

  // Whatever the notice's time let happen, the next tick looks again.
  m_doc.NoteChanged();
  // Stopped under the notice: the item stays as it was, still due, so the
  // next start asks about it.
  if (!bReal || outcome == NoticeOutcome::Aborted)
    return;
  // After a notice without "Replay actions", the next ringing of this item
  // (reminder or next occurrence) shows only the notice.
  std::uint32_t& dw = pItem->m_actions.m_dwFlags;
  if ((dw & ACTION_POPUP) && !answer.m_bReplay)
    dw |= ACTION_DONE;
  else
    dw &= kFlagsWithoutDone;

  MoveOn(pItem, answer);
  // Removing saves the list itself; a second save would show a failing
  // disk's message twice.
  if (m_doc.m_bAutoDelete && pItem->IsComplete())
    m_doc.RemoveAlarm(pItem);
  else
    m_doc.SaveAlarms();
  if (m_doc.m_pView)
    m_doc.m_pView->FillList(nullptr, LIST_ALL_KINDS);
  if (m_doc.m_bAutoMinimize)
    m_services.window.MinimizeFrame();
}

void CScheduler::StartActions(CAlarmInfo* pItem, std::uint32_t dwActions)
{
  if (!dwActions)
    return;
  m_services.actions.Start(pItem, pItem->m_actions, dwActions,
                           [this, pItem](std::uint32_t nAction, const QString& strError) {
                             OnActionFailed(pItem, nAction, strError);
                           });
}

void CScheduler::OnActionFailed(const CAlarmInfo* pKey, std::uint32_t nAction,
                                const QString& strError)
{
  // The report may come long after the ringing: the item may be gone.
  CAlarmInfo* pItem = nullptr;
  for (const auto& p : m_doc.GetAlarms()) {
    if (p.get() == pKey) {
      pItem = p.get();
      break;
    }
  }
  const QString strLine = ActionName(nAction) + QStringLiteral(": ") + strError.trimmed();
  qCWarning(lcSchedule).noquote() << "an action failed:" << strLine;
  if (pItem) {
    if (!pItem->m_strActionError.isEmpty())
      pItem->m_strActionError += u'\n';
    pItem->m_strActionError += strLine;
    m_services.window.UpdateRow(pItem);
  }
  m_services.messages.ShowMessage(strError, QString(), platform::MB_OK);
}

QString CScheduler::ActionName(std::uint32_t nAction)
{
  switch (nAction) {
    case ACTION_MEDIA:
      return QCoreApplication::translate("CScheduler", "Media");
    case ACTION_PROGRAM:
      return QCoreApplication::translate("CScheduler", "Program");
    case ACTION_EMAIL:
      return QCoreApplication::translate("CScheduler", "E-mail");
    case ACTION_WEB:
      return QCoreApplication::translate("CScheduler", "Web post");
    default:
      return QCoreApplication::translate("CScheduler", "Action");
  }
}

void CScheduler::MoveOn(CAlarmInfo* pItem, const CNoticeValues& answer)
{
  if (answer.m_nRemind == 0) {
    pItem->SetToNow();
    pItem->SetDescription(answer.m_strDescription);
    // The notice's list always has a choice; a default outside it means minutes,
    // so a reminder never lands in this very minute and rings again at once.
    const int nUnits = answer.m_nRemindUnits >= 0 && answer.m_nRemindUnits <= 2
                           ? answer.m_nRemindUnits
                           : SPAN_MINUTES;
    if (!pItem->AddSpan(static_cast<int>(answer.m_nRemindAmt), nUnits)) {
      m_services.messages.ShowMessage(
          QCoreApplication::translate("CScheduler", "Unable to re-scheudle alarm!"),
          QCoreApplication::translate("CScheduler", "Error!"),
          platform::MB_OK | platform::MB_ICONSTOP);
    } else if (pItem->GetType() == TYPE_RECURRING) {
      pItem->SetType(TYPE_REMINDER);
    }
    return;
  }
  switch (pItem->GetType()) {
    case TYPE_RECURRING:
    case TYPE_REMINDER: {
      pItem->EndOccurrence(m_state.m_timeLastTick);
      // One ringing stands for every occurrence it was late for (a notice
      // left open, a gap in the heartbeat): on to the first one after now.
      const CTime now = m_services.clock.Now();
      if (!pItem->IsComplete() && pItem->IsDue(now))
        CRingloxDoc::StepPastNow(*pItem, now);
      break;
    }
    default:
      pItem->SetComplete(true);
      break;
  }
}

void CScheduler::StartAlarmSound(int nKind)
{
  m_services.sound.PlayAlarmSound(nKind == TYPE_COUNTDOWN ? SOUND_COUNTDOWN : SOUND_ALARM, true);
  m_state.m_bFlashPhase = false;
  m_services.window.SetFlashTimer(true);
}

void CScheduler::StopAlarmSound()
{
  m_services.sound.PlayAlarmSound(SOUND_ALARM, false);
  m_services.window.SetFlashTimer(false);
  m_services.tray.SetTrayIcon(kTrayIdle, QCoreApplication::translate("CScheduler", "In Sync"));
  m_state.m_bFlashPhase = false;
}

void CScheduler::OnFlashTimer()
{
  const QString strTip = QCoreApplication::translate("CScheduler", "Alarm Going OFF!");
  if (m_state.m_bFlashPhase) {
    m_services.tray.SetTrayIcon(kTrayRingA, strTip);
    m_state.m_bFlashPhase = false;
  } else {
    m_services.tray.SetTrayIcon(kTrayRingB, strTip);
    m_state.m_bFlashPhase = true;
  }
}

void CScheduler::RefreshRunning()
{
  const CTime now = m_services.clock.Now();
  const bool bTexts = !m_services.window.MakesRowTexts();
  const CAlarmList& list = m_doc.GetAlarms();
  const std::size_t n = list.size();
  if (!bTexts) {
    // The view makes the texts of the rows in sight from the moment noted.
    m_doc.NoteTimersAt(now);
    m_services.window.RunningRowsChanged();
    return;
  }
  m_doc.BringTimersTo(now);
  for (std::size_t i = 0; i < n; ++i) {
    CAlarmInfo* pItem = list[i].get();
    if (!pItem->IsRunning())
      continue;
    m_services.window.SetRowTimeText(pItem, GetColumnText(*pItem, 1, now));
  }
}

QString CScheduler::FormatRunTime(std::int64_t nSeconds)
{
  // A countdown that has run out but cannot ring yet (something else is
  // ringing) stays at zero; so does a timer whose clock went backwards.
  if (nSeconds < 0)
    nSeconds = 0;
  const std::int64_t nHours = nSeconds / 3600;
  const int nMinutes = static_cast<int>(nSeconds / 60 % 60);
  const int nSecs = static_cast<int>(nSeconds % 60);
  return QString::number(nHours) + u':' + TwoDigits(nMinutes) + u'.' + TwoDigits(nSecs);
}

QString CScheduler::GetColumnText(const CAlarmInfo& item, int nColumn, CTime now)
{
  QString str;
  switch (nColumn) {
    case 0:
      str = item.GetDateText();
      break;
    case 1:
      if (item.GetType() == TYPE_COUNTDOWN && !item.IsComplete())
        str = FormatRunTime((item.m_timeAlarm - now).GetTotalSeconds());
      else if (item.GetType() == TYPE_TIMER)
        str = FormatRunTime(item.GetElapsed().GetTotalSeconds());
      else
        str = item.GetTimeText();
      break;
    case 2:
      str = item.GetDescription();
      break;
    case 3:
      str = item.m_actions.GetSummary();
      break;
    default:
      break;
  }
  if (str.size() > kMaxColumnText)
    str.truncate(kMaxColumnText);
  return str;
}

QString CScheduler::GetColumnText(const CAlarmInfo& item, int nColumn) const
{
  return GetColumnText(item, nColumn, m_services.clock.Now());
}

int CScheduler::GetRowImage(const CAlarmInfo& item)
{
  const int nType =
      item.GetType() >= TYPE_ALARM && item.GetType() <= TYPE_NOTE ? item.GetType() : TYPE_ALARM;
  return nType + (item.IsComplete() ? 6 : 0);
}
