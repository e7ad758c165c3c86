#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <stdexcept>

#include "SchedulerStandIns.h"
#include "TestEnv.h"
#include "model/AppServices.h"
#include "model/CAlarmInfo.h"
#include "platform/BusyCounter.h"
#include "desktop/MessageBox.h"
#include "platform/StopRequest.h"
#include "schedule/CActionRunner.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CScheduler.h"

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMidnight = 1797552000;         // Friday 2026-12-18 00:00:00 UTC
constexpr std::int64_t kNow = kMidnight + 36940;       // 10:15:40
// Forty seconds before kNow, so an item at this time is already due at a test's first check.
constexpr std::int64_t kAlarm = kMidnight + 36900;     // 10:15:00
// Serves as the original occurrence of a reminder that rings late, so that a step counted from the
// occurrence can be told from one counted from the delayed ringing.
constexpr std::int64_t kEight = kMidnight + 8 * 3600;  // 08:00:00

using standins::Log;
using standins::RecordingMessages;
using standins::RecordingRunner;
using standins::RecordingSound;
using standins::RecordingTray;
using standins::RecordingWindow;

// One queued reply to a notice. With nRemind 0 the item is to ring again after nAmount of nUnits,
// with 1 it is not; the negative values end the notice without an answer. A non-null description
// stands for text the user edited in the notice.
struct Answer {
  int nRemind;  // -1: closed with Escape; -2: the program stops under it
  unsigned nAmount;
  int nUnits;
  bool bReplay;
  const char* pszDescription;  // nullptr: as shown
};

// Stands in for the notice window: each Show takes the next queued answer and returns at once, so
// a whole firing runs inside one call of the scheduler. Tests fill m_answers beforehand and read
// m_shown afterwards.
class CScriptedNotice : public INotice {
 public:
  explicit CScriptedNotice(Log& log) : m_log(log) {}
  NoticeOutcome Show(CNoticeValues& v) override
  {
    // The copy is taken before an answer overwrites the values, so m_shown holds what the
    // scheduler proposed and not what the user chose.
    m_shown.push_back(v);
    m_log.push_back(QStringLiteral("notice ") + v.m_strDescription);
    if (m_onShow)
      m_onShow();
    // With nothing queued the notice counts as closed with Escape. Tests that don't care how it
    // ends can leave the queue empty, and a second ringing in a test that queued one answer still
    // ends.
    if (m_answers.empty())
      return NoticeOutcome::Dismissed;  // Escape: the values stay
    const Answer a = m_answers.front();
    m_answers.pop_front();
    if (a.nRemind == -2) {
      // What a notice shows until the stop closes it: a choice nobody confirmed.
      v.m_nRemind = 0;
      // The choice and the amount are filled in although the outcome is Aborted, so a scheduler
      // that read the values without looking at the outcome would snooze the item and fail the
      // ABORTED rows.
      v.m_nRemindAmt = a.nAmount;
      return NoticeOutcome::Aborted;
    }
    if (a.nRemind < 0)
      return NoticeOutcome::Dismissed;
    v.m_nRemind = a.nRemind;
    v.m_nRemindAmt = a.nAmount;
    v.m_nRemindUnits = a.nUnits;
    v.m_bReplay = a.bReplay;
    if (a.pszDescription)
      v.m_strDescription = a.pszDescription;
    // Only this path hands back Answered; on the Dismissed returns the values stay as the
    // scheduler passed them in.
    return NoticeOutcome::Answered;
  }
  Log& m_log;
  std::function<void()> m_onShow;
  std::deque<Answer> m_answers;
  std::vector<CNoticeValues> m_shown;
};

// Counts refills of the list by recording the kind passed to each FillList. Tests compare the size
// before and after a step, since adding an item refills the list too.
class CRecordingView : public IAlarmListView {
 public:
  void FillList(CAlarmInfo*, int nKind) override { m_fills.push_back(nKind); }
  void DeleteRow(CAlarmInfo*) override {}
  void OnDocumentChanged() override {}
  std::vector<int> m_fills;
};

// Builds an unsaved item of the given kind. The flags are written straight into m_dwFlags, so no
// path, address or program goes with them; that is enough for the recording runner, while the test
// with the real runner uses the setters instead.
CAlarmInfo Item(int nType, std::int64_t tAlarm, std::uint32_t dwFlags = ACTION_POPUP,
                const char* pszText = "Desc")
{
  CAlarmInfo a(QString::fromUtf8(pszText), nType);
  a.m_timeAlarm = CTime(tAlarm);
  a.SetRecurDefaults();
  a.m_actions.m_dwFlags = dwFlags;
  return a;
}

// Wires a scheduler to a real document in a temporary folder and to recorders that share one log,
// which is what lets a test compare the order of steps across sound, tray, window, notice and
// runner. The clock is set in the constructor body and put back in the destructor, because it
// outlives the fixture and would leak into the next test.
class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest()
      : sound(log),
        notice(log),
        messages(log),
        tray(log),
        window(log),
        runner(log),
        sched(doc, CSchedulerServices{SystemSchedulerClock(), sound, notice, messages, tray, window,
                                      runner})
  {
    testenv::SetNow(kNow);
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    // The document reports its changes to this view, so refills after a firing land in
    // view.m_fills.
    doc.m_pView = &view;
    doc.m_nDefRemindAmt = 5;
    doc.m_nDefRemindUnits = 0;
  }
  ~SchedulerTest() override { testenv::ResetNow(); }
  CHeartbeatState& State() { return sched.State(); }

  CAlarmInfo* Add(const CAlarmInfo& a) { return doc.AddAlarm(a); }
  // An unreadable file gives an empty array, the same as an empty file, so comparisons of bytes
  // make sense only after an item has been added and saved.
  QByteArray FileBytes()
  {
    QFile f(doc.GetPathName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Matches by prefix, so the argument decides how wide the count is: "sound" takes in both "sound
  // 0" and "sound off", "action" any started action, and "action 4" just that one.
  int Count(const QString& strPrefix) const
  {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const QString& s) { return s.startsWith(strPrefix); }));
  }

  // The clock of these tests jumps: the "Alarms Due" question after a jump
  // is answered Yes unless a test says otherwise.
  platform::ScriptedMessageBoxes boxes;
  QTemporaryDir tmp;
  // Declared ahead of the recorders because members are built in declaration order and each
  // recorder is given this log in its constructor.
  Log log;
  RecordingSound sound;
  CScriptedNotice notice;
  RecordingMessages messages;
  RecordingTray tray;
  RecordingWindow window;
  RecordingRunner runner;
  CRecordingView view;
  CRingloxDoc doc;
  // Stays the last member: it is given doc and the recorders above, so it must be built after them
  // and destroyed before them.
  CScheduler sched;
};

// --- the firing table -------------------------------------------------------

// How the notice ends: OK with either choice, Escape, the program stopping
// under it, or no notice at all.
enum Choice { REMIND, DONT_REMIND, DISMISSED, ABORTED, NO_NOTICE };

// One row: the kind of item and how its notice ends, then the kind, time, occurrence, description
// and completion expected afterwards. The item starts at 10:15:00 and the check runs at 10:15:40.
struct FiringCase {
  int nType;
  Choice choice;
  int nTypeAfter;
  std::int64_t tAlarmAfter;
  std::int64_t tOccurrenceAfter;
  const char* pszDescriptionAfter;
  bool bCompleteAfter;
};

class FiringTable : public SchedulerTest, public ::testing::WithParamInterface<FiringCase> {};

// Fires one due item, ends its notice as the row says, and compares the item both in memory and
// after reading the file back. A move that is right in memory but not saved therefore fails too.
TEST_P(FiringTable, MovesTheItemOn)
{
  const FiringCase& c = GetParam();
  CAlarmInfo a =
      Item(c.nType, kAlarm, c.choice == NO_NOTICE ? 0u : std::uint32_t{ACTION_POPUP}, "Orig");
  // A reminder rings at its delayed moment and remembers its 08:00 occurrence.
  if (c.nType == TYPE_REMINDER)
    a.m_timeOccurrence = CTime(kEight);
  // Writes the shown text directly and leaves the original at "Orig". The rows can then tell three
  // texts apart: an edit is kept when the item is snoozed, "Shown" stays on a finished one-time
  // item, and a recurring item returns to "Orig" for its next occurrence.
  a.m_strDescription = "Shown";
  if (c.choice == REMIND)
    notice.m_answers.push_back({0, 5, 0, false, "Edited"});
  else if (c.choice == DONT_REMIND)
    notice.m_answers.push_back({1, 5, 0, false, "Edited"});
  else if (c.choice == DISMISSED)
    notice.m_answers.push_back({-1, 5, 0, false, nullptr});
  else if (c.choice == ABORTED)
    notice.m_answers.push_back({-2, 5, 0, false, nullptr});
  // The pointer is used after the firing as well, which holds because auto-delete is not switched
  // on here and the document keeps the record where it is.
  CAlarmInfo* p = Add(a);
  // Adding saved and listed already; the firing must do both again.
  const std::size_t nFills = view.m_fills.size();
  const QByteArray before = FileBytes();

  sched.CheckDue();

  EXPECT_EQ(Count("notice"), c.choice == NO_NOTICE ? 0 : 1);
  // A notice closed by the program's stop must leave no trace, so that the item is still due when
  // the list is next checked.
  if (c.choice == ABORTED) {
    // Left exactly as it was: still due, actions not marked done, nothing saved.
    EXPECT_EQ(p->m_actions.m_dwFlags, std::uint32_t{ACTION_POPUP});
    EXPECT_TRUE(p->IsDue(CTime::GetCurrentTime()));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(view.m_fills.size(), nFills);
  }
  EXPECT_EQ(p->GetType(), c.nTypeAfter);
  EXPECT_EQ(p->m_timeAlarm.GetTime(), c.tAlarmAfter);
  EXPECT_EQ(p->m_timeOccurrence.GetTime(), c.tOccurrenceAfter);
  EXPECT_EQ(p->GetDescription(), c.pszDescriptionAfter);
  EXPECT_EQ(p->IsComplete(), c.bCompleteAfter);
  EXPECT_EQ(p->GetOrigDescription(), "Orig");
  // Saved and listed again: the file holds the item as it moved on.
  CRingloxDoc reread;
  reread.m_nFileVersion = 3;
  ASSERT_TRUE(reread.OnOpenDocument(doc.GetPathName()));
  ASSERT_EQ(reread.GetAlarms().size(), 1u);
  const CAlarmInfo& saved = *reread.GetAlarms().front();
  EXPECT_EQ(saved.GetType(), c.nTypeAfter);
  EXPECT_EQ(saved.m_timeAlarm.GetTime(), c.tAlarmAfter);
  EXPECT_EQ(saved.IsComplete(), c.bCompleteAfter);
  // Exactly one refill per firing, and of all kinds, since a firing can turn a recurring item into
  // a reminder or back and a refill of one kind could miss it.
  if (c.choice != ABORTED) {
    ASSERT_EQ(view.m_fills.size(), nFills + 1);
    EXPECT_EQ(view.m_fills.back(), LIST_ALL_KINDS);
  }
}

// The seconds are dropped from the reminder time: 10:15:40 plus five minutes is 10:20:40, stored
// as 10:20:00.
constexpr std::int64_t kRemindAt = kMidnight + 10 * 3600 + 20 * 60;  // 10:15:40 + 5 min -> 10:20:00

// Five endings for each of four kinds. One-time kinds finish in place unless snoozed. A snoozed
// recurring item becomes a reminder that rings at 10:20 but keeps its occurrence; once that
// reminder is done, the next date is counted from the occurrence, so the one delayed from 08:00 to
// 10:15 goes to 08:00 tomorrow and not to 10:15.
INSTANTIATE_TEST_SUITE_P(
    KindsAndChoices, FiringTable,
    ::testing::Values(
        FiringCase{TYPE_ALARM, REMIND, TYPE_ALARM, kRemindAt, kAlarm, "Edited", false},
        FiringCase{TYPE_ALARM, DONT_REMIND, TYPE_ALARM, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_ALARM, DISMISSED, TYPE_ALARM, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_ALARM, ABORTED, TYPE_ALARM, kAlarm, kAlarm, "Shown", false},
        FiringCase{TYPE_ALARM, NO_NOTICE, TYPE_ALARM, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_COUNTDOWN, REMIND, TYPE_COUNTDOWN, kRemindAt, kAlarm, "Edited", false},
        FiringCase{TYPE_COUNTDOWN, DONT_REMIND, TYPE_COUNTDOWN, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_COUNTDOWN, DISMISSED, TYPE_COUNTDOWN, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_COUNTDOWN, ABORTED, TYPE_COUNTDOWN, kAlarm, kAlarm, "Shown", false},
        FiringCase{TYPE_COUNTDOWN, NO_NOTICE, TYPE_COUNTDOWN, kAlarm, kAlarm, "Shown", true},
        FiringCase{TYPE_RECURRING, REMIND, TYPE_REMINDER, kRemindAt, kAlarm, "Edited", false},
        FiringCase{TYPE_RECURRING, DONT_REMIND, TYPE_RECURRING, kAlarm + kDay, kAlarm + kDay,
                   "Orig", false},
        FiringCase{TYPE_RECURRING, DISMISSED, TYPE_RECURRING, kAlarm + kDay, kAlarm + kDay, "Orig",
                   false},
        FiringCase{TYPE_RECURRING, ABORTED, TYPE_RECURRING, kAlarm, kAlarm, "Shown", false},
        FiringCase{TYPE_RECURRING, NO_NOTICE, TYPE_RECURRING, kAlarm + kDay, kAlarm + kDay, "Orig",
                   false},
        FiringCase{TYPE_REMINDER, REMIND, TYPE_REMINDER, kRemindAt, kEight, "Edited", false},
        FiringCase{TYPE_REMINDER, DONT_REMIND, TYPE_RECURRING, kEight + kDay, kEight + kDay, "Orig",
                   false},
        FiringCase{TYPE_REMINDER, DISMISSED, TYPE_RECURRING, kEight + kDay, kEight + kDay, "Orig",
                   false},
        FiringCase{TYPE_REMINDER, ABORTED, TYPE_REMINDER, kAlarm, kEight, "Shown", false},
        FiringCase{TYPE_REMINDER, NO_NOTICE, TYPE_RECURRING, kEight + kDay, kEight + kDay, "Orig",
                   false}));

// --- order of one firing and the action-done mark --------------------------

TEST_F(SchedulerTest, OneFiringRunsItsStepsInOrderAndAFailingActionNeverStopsTheNext)
{
  // Staying on top is wanted while the application is not on top yet, which is what brings the
  // "ontop 1" and "ontop 0" pair into the expected log around the notice.
  State().m_bStayOnTop = true;
  // Two failures with a succeeding action between them and one after, so the log shows that
  // neither failure cuts the run short.
  runner.m_dwFailing = ACTION_MEDIA | ACTION_EMAIL;
  notice.m_answers.push_back({1, 5, 0, true, nullptr});
  Add(Item(TYPE_ALARM, kAlarm,
           ACTION_POPUP | ACTION_MEDIA | ACTION_PROGRAM | ACTION_EMAIL | ACTION_WEB, "Wake"));
  testenv::LogCapture capture;
  sched.CheckDue();
  // Each failure is logged with its text as well as shown.
  EXPECT_EQ(capture.Text(),
            "ringlox.schedule: an action failed: Media: it broke\n"
            "ringlox.schedule: an action failed: E-mail: it broke");
  // The actions start at the ringing, before the notice; failures are shown
  // without holding anything up.
  const Log expected = {
      "sound 0",     "flash 1",   "ontop 1",          "action 2",         "action 4",
      "action 32",   "action 64", "message it broke", "message it broke", "activate",
      "notice Wake", "ontop 0",   "sound off",        "flash 0",          "tray 166 In Sync",
  };
  // The whole log is compared, so an extra, missing or moved step fails. The popup has no "action"
  // entry: it is the notice itself. Cleaning up undoes the start: on-top off, sound off, flashing
  // off, idle tray icon.
  EXPECT_EQ(log, expected);
  // The failure texts are collected on the item, one per line in the order the actions ran, each
  // led by the name of its action.
  EXPECT_EQ(doc.GetAlarms().front()->m_strActionError, "Media: it broke\nE-mail: it broke");
  // The busy hold taken for the firing must be released at its end, or no later check would ring
  // anything.
  EXPECT_FALSE(State().m_busy.IsBusy());
  EXPECT_FALSE(State().m_bFlashPhase);
}

TEST_F(SchedulerTest, NoticeShowsTheItemAndTheProposedReminder)
{
  doc.m_nDefRemindAmt = 15;
  doc.m_nDefRemindUnits = 1;
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "Dentist"));
  // Read before the check, since the firing moves the item on and the notice has to show the time
  // it rang for.
  const QString strTimeDate = p->GetTimeDateText();
  sched.CheckDue();
  ASSERT_EQ(notice.m_shown.size(), 1u);
  const CNoticeValues& v = notice.m_shown[0];
  EXPECT_EQ(v.m_strCaption, "");
  EXPECT_EQ(v.m_strTimeDate, strTimeDate);
  EXPECT_EQ(v.m_strDescription, "Dentist");
  EXPECT_EQ(v.m_nRemindAmt, 15u);
  EXPECT_EQ(v.m_nDefRemindUnits, 1);
  // The default amount and units are proposed, but neither choice is made for the user: -1 is
  // neither remind (0) nor don't remind (1).
  EXPECT_EQ(v.m_nRemind, -1);
}

TEST_F(SchedulerTest, CountdownsPlayTheirOwnSoundAndOnTopIsLeftAloneWhenAlreadyOn)
{
  // With the window on top already, the firing must neither raise it nor lower it afterwards;
  // lowering would undo a state the firing did not set.
  State().m_bStayOnTop = true;
  State().m_bAppOnTop = true;
  Add(Item(TYPE_COUNTDOWN, kAlarm, 0));
  sched.CheckDue();
  EXPECT_EQ(Count("sound 2"), 1);
  EXPECT_EQ(Count("ontop"), 0);
  EXPECT_EQ(Count("activate"), 0);  // no notice, no raising
}

TEST_F(SchedulerTest, ActionDoneMarkFollowsTheNoticeAndReplay)
{
  // Follows one item through three ringings. ACTION_DONE keeps the media from playing again at a
  // reminder; it is set when the notice ends without replay and removed when replay is chosen. The
  // popup is not held back by the mark, so the notice comes each time.
  const std::uint32_t kActions = ACTION_POPUP | ACTION_MEDIA;
  // Snoozed without "Replay actions": marked done, the media ran once.
  notice.m_answers.push_back({0, 5, 0, false, nullptr});
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm, kActions));
  sched.CheckDue();
  EXPECT_EQ(p->m_actions.m_dwFlags, kActions | ACTION_DONE);
  EXPECT_EQ(Count("action"), 1);

  // The reminder shows only the notice; now with replay: the mark goes, and
  // the clearing keeps the low 16 bits only.
  testenv::SetNow(p->m_timeAlarm.GetTime());
  // A bit above the low 16, planted to see that clearing the mark also drops it: the flags must
  // come out as popup and media alone.
  p->m_actions.m_dwFlags |= 0x10000;
  notice.m_answers.push_back({0, 5, 0, true, nullptr});
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 2);
  EXPECT_EQ(Count("action"), 1);
  EXPECT_EQ(p->m_actions.m_dwFlags, kActions);

  // Replayed: the next reminder plays the media again; Escape marks it done.
  testenv::SetNow(p->m_timeAlarm.GetTime());
  // The queue is empty now, so this notice ends as dismissed, which sets the mark again and
  // completes the item.
  sched.CheckDue();
  EXPECT_EQ(Count("action"), 2);
  EXPECT_EQ(p->m_actions.m_dwFlags, kActions | ACTION_DONE);
  EXPECT_TRUE(p->IsComplete());  // Escape is don't remind
}

TEST_F(SchedulerTest, WithoutANoticeTheDoneMarkIsClearedAndNothingRuns)
{
  // An item can carry the mark from an earlier ringing. It mutes the actions for this ringing and
  // is then taken off, so with no notice to ask about replay the media would play again at a
  // further one.
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm, ACTION_MEDIA | ACTION_DONE));
  sched.CheckDue();
  EXPECT_EQ(Count("action"), 0);
  EXPECT_EQ(Count("sound 0"), 1);
  EXPECT_EQ(p->m_actions.m_dwFlags, std::uint32_t{ACTION_MEDIA});
  EXPECT_TRUE(p->IsComplete());
}

TEST_F(SchedulerTest, TestFiringChangesNothingAndSavesNothing)
{
  // Notes and timers are in the list although they never ring by themselves: a test firing accepts
  // any of these kinds.
  for (int nType : {TYPE_ALARM, TYPE_RECURRING, TYPE_NOTE, TYPE_TIMER}) {
    SCOPED_TRACE(nType);
    // An hour ahead of kAlarm, so the check that follows a test firing finds nothing due and the
    // log holds just the one notice.
    CAlarmInfo a = Item(nType, kAlarm + 3600, ACTION_POPUP | ACTION_PROGRAM | ACTION_DONE);
    CAlarmInfo* p = Add(a);
    const CAlarmInfo before = *p;
    const QByteArray bytes = FileBytes();
    const std::size_t nFills = view.m_fills.size();
    // Deliberately an answer that would change a real firing: snooze by 30 with an edited text.
    // The comparison with the copy taken before shows that the answer is thrown away.
    notice.m_answers.push_back({0, 30, 2, false, "Changed"});
    log.clear();

    sched.FireAlarm(p, false, "TEST - Changes have no effect");

    ASSERT_EQ(Count("notice"), 1);
    EXPECT_EQ(notice.m_shown.back().m_strCaption, "TEST - Changes have no effect");
    // One entry for the sound starting and one for "sound off".
    EXPECT_EQ(Count("sound"), 2);
    EXPECT_EQ(Count("action"), 0);  // done mark set: the test respects it too
    EXPECT_TRUE(*p == before);
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_EQ(view.m_fills.size(), nFills);
    // Removed so that the next round starts with an empty list again.
    doc.RemoveAlarm(p);
  }
  // Test on an item without the mark plays its actions and keeps the flags.
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm + 3600, ACTION_POPUP | ACTION_WEB));
  log.clear();
  sched.FireAlarm(p, false, "TEST - Changes have no effect");
  EXPECT_EQ(Count("action 64"), 1);
  // The action ran, yet no ACTION_DONE appears: a test must not use up the actions of the real
  // ringing to come.
  EXPECT_EQ(p->m_actions.m_dwFlags, std::uint32_t{ACTION_POPUP | ACTION_WEB});
}

TEST_F(SchedulerTest, TestFiringThenRingsWhatIsDue)
{
  CAlarmInfo* pLater = Add(Item(TYPE_ALARM, kAlarm + 3600, ACTION_POPUP, "Later"));
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "Due"));
  // Items that fall due while a test notice is open are held back by the busy state, so the test
  // firing ends with a check of its own; no separate CheckDue is needed for "Due" to ring.
  sched.FireAlarm(pLater, false, "TEST - Changes have no effect");
  const Log notices = {"notice Later", "notice Due"};
  Log got;
  for (const QString& s : log)
    if (s.startsWith("notice"))
      got.push_back(s);
  EXPECT_EQ(got, notices);
}

// --- when items ring ---------------------------------------------------------

TEST_F(SchedulerTest, ItemsDueTogetherRingBackToBackEarliestFirst)
{
  Add(Item(TYPE_ALARM, kAlarm + 30, ACTION_POPUP, "C"));
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "A"));
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "B"));  // same second, added later: first
  Add(Item(TYPE_ALARM, kNow + 1, ACTION_POPUP, "future"));
  // Three items at 10:15:00, 10:15:00 and 10:15:30 are all past at 10:15:40 and ring within this
  // single call; the one at 10:15:41 does not.
  sched.CheckDue();  // one tick
  Log got;
  for (const QString& s : log)
    if (s.startsWith("notice"))
      got.push_back(s);
  const Log expected = {"notice B", "notice A", "notice C"};
  EXPECT_EQ(got, expected);
  // The time of the check is kept as the last tick, the mark against which the next check can see
  // that the clock jumped.
  EXPECT_EQ(State().m_timeLastTick.GetTime(), kNow);
}

// A recurring item rings once for all it missed, then waits for its next
// occurrence after now.
TEST_F(SchedulerTest, DailyAlarmAfterThreeDaysOffRingsOnceThenWaits)
{
  // Tuesday, Wednesday and Thursday at 11:00 have all been missed by Friday 10:15:40.
  const std::int64_t tFirst = kMidnight - 3 * kDay + 11 * 3600;  // Tuesday 11:00
  CAlarmInfo* p = Add(Item(TYPE_RECURRING, tFirst, ACTION_POPUP | ACTION_MEDIA));
  // Three answers are queued though one is expected to be used: should the item ring for each
  // missed day, each notice would get an answer and the count below would show it.
  for (int i = 0; i < 3; ++i) notice.m_answers.push_back({1, 5, 0, true, nullptr});
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 1);
  EXPECT_EQ(Count("action 2"), 1);
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + 11 * 3600);  // today 11:00, not yet due
  EXPECT_FALSE(p->IsComplete());

  testenv::SetNow(kMidnight + 11 * 3600);
  notice.m_answers.push_back({1, 5, 0, true, nullptr});
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 2);
}

TEST_F(SchedulerTest, RecurringAlarmEndingTodayCompletesAfterTodaysRinging)
{
  CAlarmInfo a = Item(TYPE_RECURRING, kAlarm, 0);
  // The end date is today, so the next daily occurrence, tomorrow, lies beyond it. The item
  // completes instead of stepping on and keeps the time at which it last rang.
  a.SetEndDate(CTime(kNow));
  CAlarmInfo* p = Add(a);
  sched.CheckDue();
  EXPECT_TRUE(p->IsComplete());
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kAlarm);
}

TEST_F(SchedulerTest, NothingRingsWhileBusyAndTheDueItemRingsAtTheFirstCheckAfter)
{
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "Due"));
  {
    // Holds the heartbeat until the end of the block, as an open dialog does; the destructor lets
    // go, so the check after the block is free to ring.
    const platform::CBusyScope busy(State().m_busy);
    sched.CheckDue();
    for (int i = 0; i < 20; ++i) {
      testenv::AdvanceNow(1);
      sched.CheckDue();
    }
  }
  EXPECT_EQ(Count("notice"), 0);
  // Checks that are held back still record their time, here twenty seconds on.
  EXPECT_EQ(State().m_timeLastTick.GetTime(), kNow + 20);
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 1);
}

TEST_F(SchedulerTest, TimersNotesAndCompleteItemsNeverRing)
{
  Add(Item(TYPE_TIMER, kAlarm - 60));
  Add(Item(TYPE_NOTE, kAlarm - 60));
  CAlarmInfo done = Item(TYPE_ALARM, kAlarm - 60);
  done.SetComplete(true);
  Add(done);
  sched.CheckDue();
  // The entire log is empty, so there was not even a sound, a flash or a tray change.
  EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, AutoDeleteRemovesACompletedAlarmButKeepsAReminded)
{
  doc.m_bAutoDelete = true;
  // A snoozed alarm is not complete, so auto-delete has to leave it; the second alarm below is
  // answered with don't remind, completes and goes. The new item is due at once while the first
  // now waits for 10:20.
  notice.m_answers.push_back({0, 5, 0, false, nullptr});
  CAlarmInfo* pKept = Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "snoozed"));
  sched.CheckDue();
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  EXPECT_EQ(doc.GetAlarms().front().get(), pKept);

  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "gone"));
  notice.m_answers.push_back({1, 5, 0, false, nullptr});
  sched.CheckDue();
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  EXPECT_EQ(doc.GetAlarms().front()->GetDescription(), "snoozed");

  // The file holds what the list holds.
  CRingloxDoc reread;
  reread.m_nFileVersion = 3;
  ASSERT_TRUE(reread.OnOpenDocument(doc.GetPathName()));
  ASSERT_EQ(reread.GetAlarms().size(), 1u);
  EXPECT_EQ(reread.GetAlarms().front()->GetDescription(), "snoozed");
  EXPECT_EQ(Count("minimize"), 0);
}

TEST_F(SchedulerTest, AFailingSaveAfterAnAutoDeleteIsReportedOnce)
{
  // Hides the fixture's member of the same name, so Calls() below reads the boxes recorded by this
  // one.
  platform::ScriptedMessageBoxes boxes;
  doc.m_bAutoDelete = true;
  Add(Item(TYPE_ALARM, kAlarm, 0, "gone"));
  // A folder where the file should be: every save fails.
  const QString strBlocked = tmp.path() + "/blocked.vuz";
  ASSERT_TRUE(QDir().mkpath(strBlocked));
  // Switched after the item was added, so adding saved to a good path and just the saves of the
  // firing fail. Removing the item and finishing the firing may both want to save, yet the user
  // sees one message.
  doc.SetPathName(strBlocked);
  sched.CheckDue();
  EXPECT_TRUE(doc.GetAlarms().empty());
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, "Unable to save data!");
}

TEST_F(SchedulerTest, AutoMinimizeAfterARealFiringOnly)
{
  doc.m_bAutoMinimize = true;
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm + 3600, 0));
  // A test firing must not put the window away, since the user is working in it; the due item
  // afterwards shows that the setting does work.
  sched.FireAlarm(p, false, "TEST - Changes have no effect");
  EXPECT_EQ(Count("minimize"), 0);
  Add(Item(TYPE_ALARM, kAlarm, 0));
  sched.CheckDue();
  EXPECT_EQ(Count("minimize"), 1);
}

TEST_F(SchedulerTest, AnItemThatCannotMoveOnWaitsForTheNextTick)
{
  // A reminder whose list proposes no units: the reminder lands in minutes,
  // never in this very minute.
  doc.m_nDefRemindUnits = 7;
  // The answer carries no units and the list's default of 7 does not supply any, so the amount is
  // taken as minutes: 10:15:40 plus 3 gives 10:18:40, cut to 10:18:00.
  notice.m_answers.push_back({0, 3, -1, false, nullptr});
  CAlarmInfo* p = Add(Item(TYPE_ALARM, kAlarm));
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 1);
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + 10 * 3600 + 18 * 60);
}

// --- sound, flashing, list texts --------------------------------------------

TEST_F(SchedulerTest, FlashingAlternatesTheTrayIconStartingWith133)
{
  sched.StartAlarmSound(TYPE_ALARM);
  sched.OnFlashTimer();
  sched.OnFlashTimer();
  sched.OnFlashTimer();
  sched.StopAlarmSound();
  const Log expected = {"sound 0",
                        "flash 1",
                        "tray 133 Alarm Going OFF!",
                        "tray 131 Alarm Going OFF!",
                        "tray 133 Alarm Going OFF!",
                        "sound off",
                        "flash 0",
                        "tray 166 In Sync"};
  EXPECT_EQ(log, expected);
  // Three flash ticks leave the phase switched over, so it being false here shows that stopping
  // resets it. Without the reset the next alarm could start flashing with the other icon.
  EXPECT_FALSE(State().m_bFlashPhase);
}

TEST(SchedulerTexts, RunTimeFormat)
{
  // Hours, minutes and seconds as h:mm.ss. Hours are not folded into days (90061 s is 25:01.01)
  // and negative times show as zero. The last case needs 64-bit seconds: 2^40 s is 305419896 full
  // hours with 2176 s left, which is 36 min 16 s.
  const struct {
    std::int64_t t;
    const char* psz;
  } cases[] = {
      {3725, "1:02.05"}, {90061, "25:01.01"},
      {59, "0:00.59"},   {0, "0:00.00"},
      {600, "0:10.00"},  {3599, "0:59.59"},
      {-5, "0:00.00"},   {std::int64_t{1} << 40, "305419896:36.16"},
  };
  for (const auto& c : cases) EXPECT_EQ(CScheduler::FormatRunTime(c.t), c.psz) << c.t;
}

// Columns 0 to 3 are date, time, description and actions. The time column depends on the kind and
// state: time left for an active countdown, elapsed time for a timer, and the item's own time for
// alarms and finished countdowns.
TEST_F(SchedulerTest, ColumnTexts)
{
  CAlarmInfo countdown =
      Item(TYPE_COUNTDOWN, kNow + 3725, ACTION_POPUP | ACTION_MEDIA | ACTION_DONE);
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 1, CTime(kNow)), "1:02.05");
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 1, CTime(kNow + 3724)), "0:00.01");
  // Overdue but not rung yet (something else is ringing): it stays at zero.
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 1, CTime(kNow + 4000)), "0:00.00");
  // The done mark is set on this item but is not an action of its own, so it must not show up in
  // the text.
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 3, CTime(kNow)), "Popup; Media");
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 0, CTime(kNow)), countdown.GetDateText());
  countdown.SetComplete(true);
  EXPECT_EQ(CScheduler::GetColumnText(countdown, 1, CTime(kNow)), countdown.GetTimeText());

  CAlarmInfo timer = Item(TYPE_TIMER, kNow - 90061);
  // A timer keeps its start in m_timeAlarm and the time it has run to in m_timeOccurrence. The
  // column shows their difference, 90061 s, and not the distance to the time passed in, so the 500
  // s added below change nothing.
  timer.m_timeOccurrence = CTime(kNow);
  EXPECT_EQ(CScheduler::GetColumnText(timer, 1, CTime(kNow + 500)), "25:01.01");
  timer.SetComplete(true);  // stopped: still its elapsed time
  EXPECT_EQ(CScheduler::GetColumnText(timer, 1, CTime(kNow + 500)), "25:01.01");

  CAlarmInfo alarm = Item(TYPE_ALARM, kAlarm, 0, "");
  EXPECT_EQ(CScheduler::GetColumnText(alarm, 1, CTime(kNow)), alarm.GetTimeText());
  EXPECT_EQ(CScheduler::GetColumnText(alarm, 3, CTime(kNow)), "- none -");
  // Descriptions are cut to 255 characters for the list: 300 are shortened, and exactly 255,
  // tested next, pass whole.
  alarm.SetDescription(QString(300, u'x'));
  EXPECT_EQ(CScheduler::GetColumnText(alarm, 2, CTime(kNow)), QString(255, u'x'));
  alarm.SetDescription(QString(255, u'y'));
  EXPECT_EQ(CScheduler::GetColumnText(alarm, 2, CTime(kNow)), QString(255, u'y'));
  // A column the list does not have gives an empty text.
  EXPECT_EQ(CScheduler::GetColumnText(alarm, 9, CTime(kNow)), "");
}

TEST(SchedulerTexts, RowImageIsTheKindPlusSixWhenComplete)
{
  // Six kinds, each with an active and a complete image, make twelve, so valid indexes run from 0
  // to 11.
  for (int nType = TYPE_ALARM; nType <= TYPE_NOTE; ++nType) {
    CAlarmInfo a = Item(nType, kAlarm);
    EXPECT_EQ(CScheduler::GetRowImage(a), nType);
    a.SetComplete(true);
    EXPECT_EQ(CScheduler::GetRowImage(a), nType + 6);
  }
  CAlarmInfo damaged = Item(TYPE_ALARM, kAlarm);
  // An item with a kind outside the known range must still give an index inside the image list,
  // since the result is used to pick a picture.
  damaged.m_nType = 42;
  EXPECT_GE(CScheduler::GetRowImage(damaged), 0);
  EXPECT_LT(CScheduler::GetRowImage(damaged), 12);
}

TEST_F(SchedulerTest, RefreshKeepsRunningTimersCurrentAndRewritesTheirRows)
{
  CAlarmInfo* pRunning = Add(Item(TYPE_TIMER, kNow - 100));
  CAlarmInfo stoppedItem = Item(TYPE_TIMER, kNow - 100);
  stoppedItem.m_timeOccurrence = CTime(kNow - 40);
  stoppedItem.SetComplete(true);
  CAlarmInfo* pStopped = Add(stoppedItem);
  CAlarmInfo* pCountdown = Add(Item(TYPE_COUNTDOWN, kNow + 3725));
  CAlarmInfo* pAlarm = Add(Item(TYPE_ALARM, kNow + 50));
  CAlarmInfo doneCountdown = Item(TYPE_COUNTDOWN, kNow - 5);
  doneCountdown.SetComplete(true);
  CAlarmInfo* pDone = Add(doneCountdown);

  sched.RefreshRunning();
  // For a running timer the refresh also moves m_timeOccurrence to now, because its elapsed time
  // is read from there: 100 s gives 0:01.40.
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), kNow);
  EXPECT_EQ(window.m_rows[pRunning], "0:01.40");
  EXPECT_EQ(window.m_rows[pCountdown], "1:02.05");
  // Stopped timers, alarms and finished countdowns have a text that does not change with the
  // clock, so their rows are left alone.
  EXPECT_EQ(window.m_rows.count(pStopped), 0u);
  EXPECT_EQ(window.m_rows.count(pAlarm), 0u);
  EXPECT_EQ(window.m_rows.count(pDone), 0u);
  EXPECT_EQ(pStopped->m_timeOccurrence.GetTime(), kNow - 40);

  testenv::AdvanceNow(61);
  sched.RefreshRunning();
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), kNow + 61);
  // After 61 more seconds the timer has run 161 s and the countdown has 3664 s left.
  EXPECT_EQ(window.m_rows[pRunning], "0:02.41");
  EXPECT_EQ(window.m_rows[pCountdown], "1:01.04");
}

// --- the clock moving under the program -------------------------------------

// The list the clock jumps over: a one-time alarm, an alarm every 15 minutes,
// a daily alarm and a countdown fall due in the gap; a later alarm does not.
class ClockJump : public SchedulerTest {
 protected:
  // At 13:15:40, three hours on, the quarter-hour alarm (10:30), the countdown (10:45:40), the
  // daily alarm (11:00) and the single alarm (11:15:40) are due; "later" is set for 15:15:40.
  void SetUp() override
  {
    pOnce = Add(Item(TYPE_ALARM, kNow + 3600, ACTION_POPUP, "once"));
    CAlarmInfo quarter =
        Item(TYPE_RECURRING, kMidnight + 10 * 3600 + 30 * 60, ACTION_POPUP, "quarter");
    quarter.m_nRecurType = RECUR_MINUTES;
    quarter.m_nEvery = 15;
    pQuarter = Add(quarter);
    pDaily =
        Add(Item(TYPE_RECURRING, kMidnight + 11 * 3600, ACTION_POPUP | ACTION_PROGRAM, "daily"));
    pCountdown = Add(Item(TYPE_COUNTDOWN, kNow + 1800, ACTION_POPUP, "countdown"));
    pLater = Add(Item(TYPE_ALARM, kNow + 5 * 3600, ACTION_POPUP, "later"));
    // Needed so that a last tick is on record; the jump is judged by the distance from it.
    sched.CheckDue();  // a tick before the jump: nothing is due
    ASSERT_EQ(Count("notice"), 0);
  }
  // Ticks once a second for a while after the jump.
  void Ticks(int n)
  {
    for (int i = 0; i < n; ++i) {
      testenv::AdvanceNow(1);
      sched.CheckDue();
    }
  }
  // Picks out the boxes with the "Alarms Due" caption, so that other messages do not count as
  // questions.
  std::vector<platform::MessageBoxCall> Questions() const
  {
    std::vector<platform::MessageBoxCall> v;
    for (const auto& c : boxes.Calls())
      if (c.strCaption == "Alarms Due")
        v.push_back(c);
    return v;
  }

  CAlarmInfo *pOnce = nullptr, *pQuarter = nullptr, *pDaily = nullptr, *pCountdown = nullptr,
             *pLater = nullptr;
};

TEST_F(ClockJump, ThreeHoursForwardAskOnceAndYesRingsEachItemOnce)
{
  boxes.Answer(platform::IDYES);
  testenv::AdvanceNow(3 * 3600);  // 13:15:40
  sched.CheckDue();
  // Five ordinary ticks after the jump: they must bring neither a second question nor a second
  // ringing.
  Ticks(5);
  const auto questions = Questions();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].strText, "There are 4 alarms due. Display alarms?");
  // The mask leaves the bits that choose the buttons, so the comparison does not depend on the
  // icon or the default button.
  EXPECT_EQ(questions[0].nType & platform::MB_TYPEMASK, platform::MB_YESNO);
  Log got;
  for (const QString& s : log)
    if (s.startsWith("notice"))
      got.push_back(s);
  const Log expected = {"notice quarter", "notice countdown", "notice daily", "notice once"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(Count("action 4"), 1);
  EXPECT_TRUE(pOnce->IsComplete());
  EXPECT_TRUE(pCountdown->IsComplete());
  // Twelve quarter hours from 10:30 to 13:15 passed in the jump, rang once together, and the item
  // now waits for 13:30.
  EXPECT_EQ(pQuarter->m_timeAlarm.GetTime(), kMidnight + 13 * 3600 + 30 * 60);
  EXPECT_EQ(pDaily->m_timeAlarm.GetTime(), kMidnight + kDay + 11 * 3600);
  EXPECT_FALSE(pQuarter->IsComplete());
  EXPECT_FALSE(pLater->IsComplete());
}

TEST_F(ClockJump, NoStepsThemPastNowAndNothingRings)
{
  boxes.Answer(platform::IDNO);
  testenv::AdvanceNow(3 * 3600);
  sched.CheckDue();
  Ticks(5);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Count("notice"), 0);
  EXPECT_EQ(Count("action"), 0);
  // No finishes the one-time items without ringing them and steps the recurring ones on, so both
  // answers end in the same times; they differ in the notices and actions.
  EXPECT_TRUE(pOnce->IsComplete());
  EXPECT_TRUE(pCountdown->IsComplete());
  EXPECT_EQ(pQuarter->m_timeAlarm.GetTime(), kMidnight + 13 * 3600 + 30 * 60);
  EXPECT_EQ(pDaily->m_timeAlarm.GetTime(), kMidnight + kDay + 11 * 3600);
  EXPECT_FALSE(view.m_fills.empty());  // the list shows the new times
  // The next occurrence rings as usual, without a question.
  while (CTime::GetCurrentTime().GetTime() < kMidnight + 13 * 3600 + 30 * 60) Ticks(1);
  EXPECT_EQ(Count("notice quarter"), 1);
  EXPECT_EQ(Questions().size(), 1u);
}

// A jump while the heartbeat is held (a notice or a dialog open) is asked
// about once it is free; a jump over nothing due asks nothing.
TEST_F(ClockJump, AJumpWhileBusyIsAskedAboutAfterwards)
{
  // The answer waits in the scripted boxes until the question comes, which is after the busy scope
  // has ended and an ordinary one-second tick has found the jump still unasked.
  boxes.Answer(platform::IDYES);
  {
    const platform::CBusyScope busy(State().m_busy);
    testenv::AdvanceNow(3 * 3600);
    sched.CheckDue();
    EXPECT_TRUE(Questions().empty());
  }
  Ticks(1);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Count("notice"), 4);
}

// Five hours forward over an alarm every minute: one question, one ringing,
// one program start.
TEST_F(SchedulerTest, AnEveryMinuteAlarmRingsOnceForFiveHours)
{
  // First due at 10:16:00. From then to 15:15:40 there are 300 missed minutes, which must not
  // become 300 notices or program starts.
  CAlarmInfo minute = Item(TYPE_RECURRING, kNow + 20, ACTION_POPUP | ACTION_PROGRAM, "minute");
  minute.m_nRecurType = RECUR_MINUTES;
  CAlarmInfo* p = Add(minute);
  sched.CheckDue();
  testenv::AdvanceNow(5 * 3600);
  for (int i = 0; i < 5; ++i) {
    sched.CheckDue();
    testenv::AdvanceNow(1);
  }
  EXPECT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(Count("notice"), 1);
  EXPECT_EQ(Count("action 4"), 1);
  // The next whole minute after 15:15:40 is 15:16:00, which the five checks, a second apart, do
  // not reach.
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kNow + 5 * 3600 + 20);
}

TEST_F(SchedulerTest, AJumpOverNothingDueAsksNothing)
{
  Add(Item(TYPE_ALARM, kNow + kDay, ACTION_POPUP, "tomorrow"));
  sched.CheckDue();
  testenv::AdvanceNow(3 * 3600);
  sched.CheckDue();
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(Count("notice"), 0);
}

// The clock put back an hour after an alarm rang: nothing rings twice while
// it catches up again.
TEST_F(SchedulerTest, ABackwardStepRingsNothingTwice)
{
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "once"));
  CAlarmInfo quarter = Item(TYPE_RECURRING, kAlarm, ACTION_POPUP, "quarter");
  quarter.m_nRecurType = RECUR_MINUTES;
  quarter.m_nEvery = 15;
  CAlarmInfo* pQuarter = Add(quarter);
  sched.CheckDue();
  ASSERT_EQ(Count("notice"), 2);
  testenv::AdvanceNow(-3600);
  // Runs from 9:15:40 to 10:16:39, a minute past the moment both items rang the first time and
  // still short of 10:30. The single alarm stays silent because it is complete, the other because
  // its time has already moved on.
  for (int i = 0; i < 3600 + 60; ++i) {
    sched.CheckDue();
    testenv::AdvanceNow(1);
  }
  // Only the next quarter, at 10:30, rang again.
  EXPECT_EQ(Count("notice once"), 1);
  EXPECT_EQ(Count("notice quarter"), 1);
  EXPECT_EQ(pQuarter->m_timeAlarm.GetTime(), kAlarm + 15 * 60);
  // A step back passes over no alarm, so it raises no question.
  EXPECT_TRUE(boxes.Calls().empty());
}

// A question the program's stop closed decided nothing: the items stay due.
TEST_F(ClockJump, AStopUnderTheQuestionLeavesTheItemsDue)
{
  // The box returns No while a stop is requested. Taken at its word, that No would complete and
  // step the items, so the scheduler has to look at the stop request before it uses the answer.
  platform::SetMessageBoxHook([](const platform::MessageBoxCall&) {
    platform::RequestStop();
    return platform::IDNO;
  });
  testenv::AdvanceNow(3 * 3600);
  sched.CheckDue();
  platform::SetMessageBoxHook({});
  // The hook and the stop request belong to the process and not to the fixture; left set, they
  // would act on the tests that run after this one.
  platform::ResetStopRequest();
  EXPECT_EQ(Count("notice"), 0);
  EXPECT_FALSE(pOnce->IsComplete());
  EXPECT_EQ(pQuarter->m_timeAlarm.GetTime(), kMidnight + 10 * 3600 + 30 * 60);
}

}  // namespace

namespace {

// The real actions through the default player: the media action fails (no
// file), the program after it still starts.
TEST(SchedulerActions, AFailingRealActionNeverStopsTheNext)
{
  // This test has no fixture, so it sets the clock itself and puts it back on its last line.
  testenv::SetNow(kNow);
  QTemporaryDir tmp;
  const QString strOut = tmp.path() + "/ran.txt";
  const QString strScript = tmp.path() + "/mark.sh";
  {
    QFile f(strScript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes to a ".part" file and then renames it, so the awaited name appears once
    // its content is complete and the read below cannot catch it half written. It stores just its
    // first argument, which shows whether the quoted text arrived as one.
    f.write("#!/bin/sh\necho \"$1\" > \"" + QFile::encodeName(strOut) + ".part\"\nmv \"" +
            QFile::encodeName(strOut) + ".part\" \"" + QFile::encodeName(strOut) + "\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  Log log;
  RecordingSound sound(log);
  CScriptedNotice notice(log);
  RecordingMessages messages(log);
  RecordingTray tray(log);
  RecordingWindow window(log);
  // The real runner in place of the recorder, so the script is started as a process of its own and
  // its result has to be waited for.
  CActionRunner runner;
  CRingloxDoc doc;
  doc.SetPathName(tmp.path() + "/alarms.vuz");
  CScheduler sched(doc, CSchedulerServices{SystemSchedulerClock(), sound, notice, messages, tray,
                                           window, runner});
  CAlarmInfo a = Item(TYPE_ALARM, kAlarm, 0);
  a.m_actions.SetMedia("");
  // The inner quotes are part of the argument string; they keep the two words together as a single
  // argument.
  a.m_actions.SetProgram(strScript, "\"second action\"");
  doc.AddAlarm(a);
  sched.CheckDue();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(strOut); }, 10000));
  QFile f(strOut);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "second action\n");
  EXPECT_TRUE(doc.GetAlarms().front()->IsComplete());
  testenv::ResetNow();
}

}  // namespace

namespace {

TEST_F(SchedulerTest, ABusyScopeLeftByAThrowOrAnEarlyReturnLetsTheNextAlarmRing)
{
  Add(Item(TYPE_ALARM, kAlarm, ACTION_POPUP, "Due"));
  // Takes the busy hold and returns before reaching the check, the way a command handler gives up
  // early. The scope's destructor runs on return, so the hold goes with it.
  const auto leaveEarly = [&](bool bLeave) {
    const platform::CBusyScope busy(State().m_busy);
    if (bLeave)
      return;
    sched.CheckDue();
  };
  leaveEarly(true);
  EXPECT_THROW(
      {
        const platform::CBusyScope outer(State().m_busy);
        const platform::CBusyScope nested(State().m_busy);
        sched.CheckDue();  // held: rings nothing
        throw std::runtime_error("a dialog failed");
      },
      std::runtime_error);
  EXPECT_EQ(Count("notice"), 0);
  // Two nested scopes were unwound by the exception. The hold is counted, so it ends when both
  // have let go, and one missed release would leave the heartbeat stopped for good.
  EXPECT_FALSE(State().m_busy.IsBusy());
  sched.CheckDue();
  EXPECT_EQ(Count("notice"), 1);
}

TEST_F(SchedulerTest, AFailureReportedLaterMarksTheItemAndALaterRingingClearsIt)
{
  // The runner keeps its failures back until Report() is called, as with a slow mail server: the
  // firing is long over when they arrive.
  runner.m_bDeferred = true;
  runner.m_dwFailing = ACTION_EMAIL;
  CAlarmInfo* p = Add(Item(TYPE_RECURRING, kAlarm, ACTION_EMAIL, "Mail"));
  CAlarmInfo* pGone = Add(Item(TYPE_ALARM, kAlarm + 1, ACTION_EMAIL, "Gone"));
  sched.CheckDue();
  EXPECT_EQ(Count("action 32"), 2);
  // Both reports come after the ringing; one item has been deleted meanwhile.
  doc.RemoveAlarm(pGone);
  // A report for an item that is no longer in the list must not write to it. Its message is still
  // shown, which makes two messages but a single updated row.
  runner.Report();
  EXPECT_EQ(p->m_strActionError, "E-mail: it broke");
  EXPECT_EQ(window.m_updated, std::vector<CAlarmInfo*>{p});
  EXPECT_EQ(Count("message it broke"), 2);
  // The next ringing starts afresh.
  runner.m_dwFailing = 0;
  testenv::AdvanceNow(kDay);
  sched.CheckDue();
  // The e-mail succeeds a day later, and the mark of the old failure is gone from the item.
  EXPECT_TRUE(p->m_strActionError.isEmpty());
}

}  // namespace

// --- ticks that reuse the last walk of the list -----------------------------

// The tick walks the list only when something changed or the earliest item
// fell due. Every kind of change below must be seen by the very next tick:
// the item it makes due rings at its second, not before and not later.
std::int64_t NowSec()
{
  return CTime::GetCurrentTime().GetTime();
}

class TickAfterChange : public SchedulerTest {
 protected:
  // The tick's own entry point, which may rely on the last walk of the list, unlike the CheckDue
  // used by the tests above.
  void Tick() { sched.CheckDueOnTick(); }
  // One tick a second up to t.
  void TickTo(std::int64_t t)
  {
    // Moves the clock before it ticks, so the last tick falls exactly on t. If t is already
    // reached, no tick is made.
    while (NowSec() < t) {
      testenv::AdvanceNow(1);
      Tick();
    }
  }
  // Leaves the fixture in the state the changes must break through: a walk has been made, its
  // earliest item is nearly an hour off, and the latest ticks had no reason to walk again.
  void SetUp() override
  {
    pFar = Add(Item(TYPE_ALARM, kNow + 3600, ACTION_POPUP, "far"));
    pLater = Add(Item(TYPE_ALARM, kNow + 7200, ACTION_POPUP, "later"));
    Tick();
    TickTo(kNow + 3);  // these ticks reuse the first one's walk
    ASSERT_EQ(Count("notice"), 0);
  }
  CAlarmInfo* pFar = nullptr;
  CAlarmInfo* pLater = nullptr;
};

class ChangeTable;

// A name for the test and the change itself, written as a function so that it can tick in between
// and work out the expected second from the clock at that moment.
struct ChangeCase {
  const char* pszName;
  // Changes the list (ticking as it needs); returns when the item "due"
  // must ring next.
  std::function<std::int64_t(ChangeTable&)> change;
};

// The changes are free lambdas outside the class, so the protected members they use are made
// public here by using-declarations.
class ChangeTable : public TickAfterChange, public ::testing::WithParamInterface<ChangeCase> {
 public:
  using TickAfterChange::Add;
  using TickAfterChange::boxes;
  using TickAfterChange::doc;
  using TickAfterChange::notice;
  using TickAfterChange::pFar;
  using TickAfterChange::pLater;
  using TickAfterChange::Tick;
  using TickAfterChange::TickTo;
  using TickAfterChange::tmp;
  int Rang(const char* psz) const { return Count(QStringLiteral("notice ") + psz); }
};

TEST_P(ChangeTable, TheNextTickRingsWhatBecameDueAtItsSecond)
{
  const std::int64_t tDue = GetParam().change(*this);
  // Some changes let "due" ring once on the way, so the checks count from what has rung so far and
  // not from zero.
  const int nBefore = Rang("due");
  ASSERT_GT(tDue, NowSec());
  while (NowSec() + 1 < tDue) {
    testenv::AdvanceNow(1);
    Tick();
    ASSERT_EQ(Rang("due"), nBefore) << "early, at " << NowSec() - kNow;
  }
  testenv::AdvanceNow(1);
  Tick();
  EXPECT_EQ(Rang("due"), nBefore + 1) << "not at its second";
  EXPECT_EQ(Rang("far"), 0);
  EXPECT_EQ(Rang("gone"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, ChangeTable,
    ::testing::Values(
        ChangeCase{"Add",
                   [](ChangeTable& t) {
                     t.Add(Item(TYPE_ALARM, NowSec() + 20, ACTION_POPUP, "due"));
                     return NowSec() + 20;
                   }},
        ChangeCase{"ModifyTimeInPlace",
                   [](ChangeTable& t) {
                     // As Modify does: the record is changed where it is, then saved.
                     t.pLater->SetDescription("due");
                     // The record is written behind the document's back, and the save that follows
                     // is the one call that can tell the scheduler to look at the list again.
                     t.pLater->m_timeAlarm = CTime(NowSec() + 20);
                     t.doc.SaveAlarms();
                     return NowSec() + 20;
                   }},
        ChangeCase{"ModifyCompleteToActive",
                   [](ChangeTable& t) {
                     CAlarmInfo* p = t.Add(Item(TYPE_ALARM, NowSec() + 20, ACTION_POPUP, "due"));
                     p->SetComplete(true);
                     t.doc.SaveAlarms();
                     // Two ticks while the item is complete, so the walk being reused is one in
                     // which it did not count.
                     t.TickTo(NowSec() + 2);
                     *p = Item(TYPE_ALARM, NowSec() + 20, ACTION_POPUP, "due");
                     t.doc.SaveAlarms();
                     return NowSec() + 20;
                   }},
        ChangeCase{"DeleteTheEarliest",
                   [](ChangeTable& t) {
                     CAlarmInfo* p = t.Add(Item(TYPE_ALARM, NowSec() + 10, ACTION_POPUP, "gone"));
                     t.Add(Item(TYPE_ALARM, NowSec() + 20, ACTION_POPUP, "due"));
                     t.TickTo(NowSec() + 2);
                     t.doc.RemoveAlarm(p);
                     // Two seconds have passed since the item was set to 20 s ahead, so 18 remain.
                     // The time of the removed item comes on the way, and must ring nothing and
                     // must not be read from the deleted record.
                     return NowSec() + 18;
                   }},
        ChangeCase{"RemindAgain",
                   [](ChangeTable& t) {
                     // Rings at 10:15:50; a minute later is 10:16:50, cut to 10:16:00, so the
                     // reminder is just ten seconds away.
                     t.notice.m_answers.push_back({0, 1, SPAN_MINUTES, false, nullptr});
                     t.Add(Item(TYPE_ALARM, kNow + 10, ACTION_POPUP, "due"));  // 10:15:50
                     t.TickTo(kNow + 10);
                     EXPECT_EQ(t.Rang("due"), 1);
                     return kMidnight + 10 * 3600 + 16 * 60;  // 10:15 + 1 min
                   }},
        ChangeCase{"RecurringRangAndSteppedOn",
                   [](ChangeTable& t) {
                     CAlarmInfo minute =
                         Item(TYPE_RECURRING, kMidnight + 10 * 3600 + 16 * 60, ACTION_POPUP, "due");
                     minute.m_nRecurType = RECUR_MINUTES;
                     // Nothing outside the scheduler touches the list after this; the step to the
                     // next minute is made by the firing itself and has to renew the earliest time
                     // as well.
                     t.Add(minute);
                     t.TickTo(kMidnight + 10 * 3600 + 16 * 60);
                     EXPECT_EQ(t.Rang("due"), 1);
                     return kMidnight + 10 * 3600 + 17 * 60;
                   }},
        ChangeCase{"OpenAnotherList",
                   [](ChangeTable& t) {
                     const QString strOther = t.tmp.path() + "/other.vuz";
                     {
                       CRingloxDoc other;
                       // The second document writes the file through AddAlarm, which saves, and is
                       // gone before the list under test opens it.
                       other.SetPathName(strOther);
                       other.AddAlarm(Item(TYPE_ALARM, NowSec() + 20, ACTION_POPUP, "due"));
                     }
                     EXPECT_TRUE(t.doc.OpenFile(strOther));
                     return NowSec() + 20;
                   }},
        ChangeCase{"ImportCalendarItems",
                   [](ChangeTable& t) {
                     CImportedItem imported;
                     // No flags are set here; the popup that lets the ringing be counted comes
                     // from the list's default actions below.
                     imported.info = Item(TYPE_ALARM, NowSec() + 20, 0, "due");
                     imported.info.m_strUid = "due@example.org";
                     // Imported items take the default actions.
                     t.doc.m_actionsDefault.SetPopup();
                     t.doc.MergeCalendarItems({imported});
                     return NowSec() + 20;
                   }},
        ChangeCase{"JumpForwardPastTheEarliestYes",
                   [](ChangeTable& t) {
                     t.boxes.Answer(platform::IDYES);
                     t.Add(Item(TYPE_ALARM, NowSec() + 600, ACTION_POPUP, "due"));
                     t.TickTo(NowSec() + 2);
                     // The next tick comes half an hour later (a suspend).
                     testenv::SetNow(NowSec() + 1800 - 1);
                     // The test body adds the last second and makes the first tick after the jump,
                     // so the scheduler sees a gap of 1800 s with one item due in it; "far" is
                     // still to come.
                     return NowSec() + 1;
                   }},
        ChangeCase{"JumpForwardNoStepsPastNow",
                   [](ChangeTable& t) {
                     t.boxes.Answer(platform::IDNO);
                     CAlarmInfo quarter =
                         Item(TYPE_RECURRING, kMidnight + 10 * 3600 + 30 * 60, ACTION_POPUP, "due");
                     quarter.m_nRecurType = RECUR_MINUTES;
                     quarter.m_nEvery = 15;
                     t.Add(quarter);
                     t.TickTo(NowSec() + 2);
                     // The quarter-hour alarm was due at 10:30, ten minutes before this time, and
                     // falls into the gap.
                     testenv::SetNow(kMidnight + 10 * 3600 + 40 * 60);
                     t.Tick();  // asked; No moves it to 10:45
                     EXPECT_EQ(t.Rang("due"), 0);
                     return kMidnight + 10 * 3600 + 45 * 60;
                   }},
        ChangeCase{"ClockStepsBackAndCatchesUp",
                   [](ChangeTable& t) {
                     t.Add(Item(TYPE_ALARM, kNow + 120, ACTION_POPUP, "due"));
                     t.TickTo(NowSec() + 2);
                     // From here the clock runs 715 s up to the item's unchanged time, and each
                     // tick on the way must keep quiet.
                     testenv::AdvanceNow(-600);
                     t.Tick();
                     return kNow + 120;
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.pszName; });

// Timers run on between walks; starting, stopping and deleting one is seen
// by the next tick.
TEST_F(TickAfterChange, RunningTimersFollowTheTicksAndTheirStartsAndStops)
{
  CAlarmInfo* pRunning = Add(Item(TYPE_TIMER, NowSec() - 100));
  pRunning->StartTimer(CTime(NowSec() - 100));
  // The timer was started after Add had saved, so the change has to be made known by a save of its
  // own.
  doc.SaveAlarms();
  CAlarmInfo stopped = Item(TYPE_TIMER, NowSec() - 50);
  stopped.m_timeOccurrence = CTime(NowSec() - 40);
  stopped.StopTimer(CTime(NowSec() - 40));
  CAlarmInfo* pStopped = Add(stopped);
  const std::int64_t tStoppedAt = pStopped->m_timeOccurrence.GetTime();
  ASSERT_FALSE(pStopped->IsTimerRunning());
  const std::int64_t tStart = pRunning->m_timeAlarm.GetTime();
  for (int i = 0; i < 3; ++i) {
    TickTo(NowSec() + 1);
    // Between walks the elapsed time is asked of the document. The running item's m_timeOccurrence
    // is compared only after SaveAlarms or BringTimersUpToDate, which write the last tick's time
    // into it, so code that reads the field directly must call one of them first.
    EXPECT_EQ(doc.RunningElapsed(*pRunning).GetTotalSeconds(), NowSec() - tStart);
    EXPECT_EQ(doc.RunningElapsed(*pStopped).GetTotalSeconds(),
              tStoppedAt - pStopped->m_timeAlarm.GetTime());
    EXPECT_EQ(pStopped->m_timeOccurrence.GetTime(), tStoppedAt);
  }
  // What is saved, and what a command reads, is the time of the last tick.
  doc.SaveAlarms();
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), NowSec());
  EXPECT_EQ(pStopped->m_timeOccurrence.GetTime(), tStoppedAt);
  TickTo(NowSec() + 2);
  doc.BringTimersUpToDate();
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), NowSec());
  // The clock set back: the timer goes back with it at the next tick.
  testenv::AdvanceNow(-30);
  Tick();
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), NowSec());
  EXPECT_EQ(doc.RunningElapsed(*pRunning).GetTotalSeconds(), NowSec() - tStart);

  pRunning->StopTimer(CTime(NowSec()));
  pStopped->StartTimer(CTime(NowSec()));
  // One save covers both changes: from the next tick on, the first timer stands still and the
  // second runs.
  doc.SaveAlarms();
  const std::int64_t tRunningStopped = pRunning->m_timeOccurrence.GetTime();
  TickTo(NowSec() + 2);
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), tRunningStopped);
  EXPECT_EQ(doc.RunningElapsed(*pStopped).GetTotalSeconds(),
            NowSec() - pStopped->m_timeAlarm.GetTime());
  doc.BringTimersUpToDate();
  EXPECT_EQ(pStopped->m_timeOccurrence.GetTime(), NowSec());

  // A deleted running timer is not touched again (address sanitiser builds).
  doc.RemoveAlarm(pStopped);
  TickTo(NowSec() + 2);
  // Left are "far", "later" and the timer that was stopped.
  EXPECT_EQ(doc.GetAlarms().size(), 3u);
  EXPECT_EQ(pRunning->m_timeOccurrence.GetTime(), tRunningStopped);
}
