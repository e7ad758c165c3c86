/*
 * Runs an alarm document against real files in a temporary home folder, with the clock pinned, to
 * hold its rules for list order, due times, catching up, loading and saving. The fixture connects
 * the document to a view that records notifications, while message boxes are recorded instead of
 * shown. The usual path is to build an item with a helper, hand it to the document, and compare
 * list order, recorded calls and the bytes on disk. The clock, the file-size limit, the write
 * functions and the date pictures belong to the whole process, so they are put back after use and
 * the order of those steps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>

#include "../model/FileBytes.h"
#include "TestEnv.h"
#include "model/CAlarmRegValues.h"
#include "model/CArchive.h"
#include "model/CDate.h"
#include "model/CDateFormat.h"
#include "platform/DurableFile.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"

namespace {

constexpr std::int64_t kNow = 1262340000;  // Friday 2010-01-01 10:00:00 UTC

// Keeps the notifications in arrival order, so a test can check their sequence as well as their
// number. The pointers are stored for comparison by address; after a removal the item behind
// deleted must not be read.
class RecordingView : public IAlarmListView {
 public:
  void FillList(CAlarmInfo* pSelect, int nKind) override
  {
    calls.push_back(QStringLiteral("fill %1").arg(nKind));
    selected = pSelect;
  }
  void DeleteRow(CAlarmInfo* pItem) override
  {
    calls.push_back(QStringLiteral("delete"));
    deleted = pItem;
  }
  void OnDocumentChanged() override { calls.push_back(QStringLiteral("changed")); }

  QStringList calls;
  CAlarmInfo* selected = nullptr;
  CAlarmInfo* deleted = nullptr;
};

// Sets the alarm and the occurrence to the same moment, and both descriptions to the same text. A
// test about a snoozed reminder must therefore move m_timeAlarm or change m_strDescription itself
// to make the pairs differ.
CAlarmInfo Item(std::int64_t t, int nType = TYPE_ALARM, const char* desc = "")
{
  CAlarmInfo a;
  a.m_nType = nType;
  a.m_timeAlarm = CTime(t);
  a.m_timeOccurrence = CTime(t);
  a.m_strDescription = QString::fromLatin1(desc);
  a.m_strOrigDescription = a.m_strDescription;
  return a;
}

// An unreadable file and an empty one both give an empty array. Tests that later compare against a
// saved copy first assert that the copy is not empty, or two failed reads would pass as equal.
QByteArray ReadAll(const QString& path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return QByteArray();
  return f.readAll();
}

// The folder must exist already, because QFile creates no directories. The bytes are flushed when
// f goes out of scope, so the file is complete once the helper returns.
void WriteAll(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  // ASSERT_TRUE leaves this helper and not the calling test, which goes on after the failure is
  // recorded.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Members are destroyed in reverse order, so the document goes before the view it points to and
// before the message box script. Moving m_doc above m_view would leave m_pView dangling during the
// document's destructor.
class Document : public ::testing::Test {
 protected:
  void SetUp() override
  {
    testenv::SetNow(kNow);
    // A folder per test, so that running them in one process stays clean.
    m_dir = testenv::TempHome() + QStringLiteral("/docs-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Neither the folder nor the file is created here. Saving makes both, while tests that write
    // bytes by hand before a save must create the folder first.
    m_path = m_dir + QStringLiteral("/alarms.vuz");
    m_doc.SetPathName(m_path);
    m_doc.m_pView = &m_view;
  }
  void TearDown() override { testenv::ResetNow(); }

  // Returns the addresses in list order, so two items with equal contents still count as different
  // in a comparison.
  std::vector<CAlarmInfo*> Order() const
  {
    std::vector<CAlarmInfo*> v;
    for (const auto& p : m_doc.GetAlarms()) v.push_back(p.get());
    return v;
  }

  platform::ScriptedMessageBoxes m_boxes;
  RecordingView m_view;
  CRingloxDoc m_doc;
  QString m_dir;
  QString m_path;
};

}  // namespace

TEST_F(Document, StartsEmptyWithTheStoredViewRange)
{
  EXPECT_TRUE(m_doc.GetAlarms().empty());
  // These are the values of a document that has opened nothing: version 1 and no default action
  // flags. Tests that call OnOpenDocument on a newly saved file set version 3 beforehand for that
  // reason.
  EXPECT_EQ(m_doc.m_nViewRange, ID_VIEW_ALL);
  EXPECT_EQ(m_doc.m_nFileVersion, 1);
  EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, 0u);
  EXPECT_EQ(m_doc.GetNextDue(), nullptr);
  EXPECT_TRUE(CRingloxDoc::DefaultPathName().startsWith(testenv::TempHome()));
  EXPECT_TRUE(CRingloxDoc::DefaultPathName().endsWith(QStringLiteral("/Ringlox Pro.vuz")));
}

TEST_F(Document, AddInsertsBeforeEqualTimesSavesAndSelects)
{
  CAlarmInfo* a = m_doc.AddAlarm(Item(kNow + 100, TYPE_ALARM, "a"));
  // One add gives the view two calls: the change first, then a refill that names the new item as
  // the one to select.
  EXPECT_EQ(m_view.calls, QStringList({"changed", "fill 8"}));
  EXPECT_EQ(m_view.selected, a);
  CAlarmInfo* b = m_doc.AddAlarm(Item(kNow + 100, TYPE_ALARM, "b"));
  CAlarmInfo* c = m_doc.AddAlarm(Item(kNow + 200, TYPE_ALARM, "c"));
  CAlarmInfo* past = m_doc.AddAlarm(Item(kNow - 5000, TYPE_ALARM, "past"));
  // An item goes in front of those with the same time: b lands before a at +100, c at +200 goes
  // last, and past at -5000 goes first.
  EXPECT_EQ(Order(), (std::vector<CAlarmInfo*>{past, b, a, c}));
  EXPECT_EQ(m_doc.m_nChangeCount, 4);
  EXPECT_EQ(m_doc.GetNextDue(), past);
  // The document keeps its own copy.
  const CAlarmInfo original = Item(kNow, TYPE_ALARM, "x");
  // The item x at kNow belongs between past and b, which the file read back below confirms.
  CAlarmInfo* copy = m_doc.AddAlarm(original);
  EXPECT_NE(copy, &original);
  EXPECT_TRUE(*copy == original);

  // Every change reached the file, in list order.
  CRingloxDoc reread;
  // OnOpenDocument is given the version here, whereas tests that use OpenFile leave finding it to
  // the document.
  reread.m_nFileVersion = 3;
  ASSERT_TRUE(reread.OnOpenDocument(m_path));
  QStringList texts;
  for (const auto& p : reread.GetAlarms()) texts << p->m_strDescription;
  EXPECT_EQ(texts, QStringList({"past", "x", "b", "a", "c"}));
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Document, NextDueSkipsWhatCannotRingAndPrefersListOrder)
{
  // These three lie in the past and would win by time alone. The timer and the note are passed
  // over for their type, the countdown because it is complete.
  m_doc.AddAlarm(Item(kNow - 300, TYPE_TIMER));
  m_doc.AddAlarm(Item(kNow - 200, TYPE_NOTE));
  CAlarmInfo done = Item(kNow - 100, TYPE_COUNTDOWN);
  done.m_bComplete = true;
  m_doc.AddAlarm(done);
  EXPECT_EQ(m_doc.GetNextDue(), nullptr);
  EXPECT_EQ(m_doc.CountDue(), 0);

  CAlarmInfo* later = m_doc.AddAlarm(Item(kNow + 3600, TYPE_RECURRING));
  EXPECT_EQ(m_doc.GetNextDue(), later);  // not due yet, still the next one
  CAlarmInfo* first = m_doc.AddAlarm(Item(kNow + 60, TYPE_ALARM));
  CAlarmInfo* tie = m_doc.AddAlarm(Item(kNow + 60, TYPE_REMINDER));
  // The tie was inserted in front of first because their times are equal, so list order decides
  // for it.
  EXPECT_EQ(m_doc.GetNextDue(), tie);
  // Times changed after insertion do not move items: the scan still finds
  // the earliest, the first in list order among equals.
  first->m_timeAlarm = CTime(kNow + 30);
  EXPECT_EQ(m_doc.GetNextDue(), first);
  later->m_timeAlarm = CTime(kNow + 30);
  // The list now runs tie (+60), first (+30), later (+30). A scan that stopped at the head would
  // return tie, and one that let an equal time replace the best so far would return later.
  EXPECT_EQ(m_doc.GetNextDue(), first);
}

TEST_F(Document, DueIncludesTheCurrentSecond)
{
  m_doc.AddAlarm(Item(kNow + 1));
  EXPECT_EQ(m_doc.CountDue(), 0);
  m_doc.AddAlarm(Item(kNow));
  m_doc.AddAlarm(Item(kNow - 86400, TYPE_COUNTDOWN));
  m_doc.AddAlarm(Item(kNow - 1, TYPE_TIMER));
  // Of four items, the one at +1 is still ahead and the timer never counts, which leaves the alarm
  // at exactly kNow and the day-old countdown. One second later the first item joins them, giving
  // 3.
  EXPECT_EQ(m_doc.CountDue(), 2);
  testenv::AdvanceNow(1);
  EXPECT_EQ(m_doc.CountDue(), 3);
}

TEST_F(Document, RemoveDeletesTheRowAndTheItem)
{
  CAlarmInfo* a = m_doc.AddAlarm(Item(kNow));
  CAlarmInfo* b = m_doc.AddAlarm(Item(kNow + 1));
  m_view.calls.clear();
  m_doc.RemoveAlarm(a);
  EXPECT_EQ(m_view.deleted, a);
  // The row goes before the general change notice, the reverse of an add, where the notice comes
  // first and the refill second.
  EXPECT_EQ(m_view.calls, QStringList({"delete", "changed"}));
  EXPECT_EQ(Order(), std::vector<CAlarmInfo*>{b});
  // Something that is not in the list changes nothing.
  CAlarmInfo stranger;
  m_doc.RemoveAlarm(&stranger);
  EXPECT_EQ(m_doc.GetAlarms().size(), 1u);
  // Two adds and one removal leave 1, so a removal counts down. The stranger, matched by address,
  // does not touch the count.
  EXPECT_EQ(m_doc.m_nChangeCount, 1);
}

TEST_F(Document, ChangeCountStartsAtZeroAfterOpen)
{
  FileBytes f;
  // The file starts with 99, followed by no items and the default actions. The count after opening
  // must be 0 all the same, so the leading number is not carried over.
  f.i32(99).u16(0).newClass("CActions", 3).emptyActions(ACTION_POPUP);
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  WriteAll(m_path, f);
  m_doc.m_nFileVersion = 3;
  ASSERT_TRUE(m_doc.OnOpenDocument(m_path));
  EXPECT_EQ(m_doc.m_nChangeCount, 0);
  EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, ACTION_POPUP);
  m_doc.AddAlarm(Item(kNow));
  CAlarmInfo* b = m_doc.AddAlarm(Item(kNow + 1));
  m_doc.RemoveAlarm(b);
  const QByteArray bytes = ReadAll(m_path);
  ASSERT_GE(bytes.size(), 4);
  // Two adds and one removal since opening give 1, written as a little-endian 32-bit number at the
  // start of the file. A count continued from the file would have given 100.
  EXPECT_EQ(bytes.left(4), Hex("01000000"));
}

TEST_F(Document, SkipPastDueByKind)
{
  testenv::SetTimeZone("Europe/Berlin");
  const std::int64_t day = 86400;
  // End dates are day numbers, so the cases derive theirs from the current day instead of from
  // seconds.
  const std::int32_t today = CDate::FromTime(CTime(kNow)).m_lJulian;
  struct Case {
    const char* what;
    CAlarmInfo item;
    bool complete;
    std::int64_t alarm;  // expected m_timeAlarm
    int type;
  };
  // Builds a daily rule starting at t. Cases that need another rule change the fields of the
  // returned copy.
  auto recurring = [&](std::int64_t t, std::int32_t lEnd, int nType = TYPE_RECURRING) {
    CAlarmInfo a = Item(t, nType, "ring");
    a.m_nRecurType = RECUR_DAYS;
    a.m_nEvery = 1;
    a.m_dateEnd = CDate(lEnd);
    return a;
  };
  CAlarmInfo reminder = recurring(kNow - 3 * day, DATE_NEVER, TYPE_REMINDER);
  // The snoozed time is ten minutes after the occurrence. The expected result, kNow + day, has no
  // trace of those 600 seconds: the next ring is counted from the occurrence.
  reminder.m_timeAlarm = CTime(kNow - 3 * day + 600);
  reminder.m_strDescription = QStringLiteral("snoozed text");
  // The start lies 30 seconds off the current minute, so the next ring is kNow - 30 + 60 = kNow +
  // 30. Between start and now lie 3650 * 1440 = 5,256,000 steps of the rule, which makes this the
  // case for long absences.
  CAlarmInfo minutes = recurring(kNow - 3650 * day - 30, DATE_NEVER);
  minutes.m_nRecurType = RECUR_MINUTES;
  CAlarmInfo zero = recurring(kNow - 10 * day, DATE_NEVER);
  zero.m_nEvery = 0;
  CAlarmInfo weekly = recurring(kNow - 20 * day, DATE_NEVER);
  weekly.m_nRecurType = RECUR_WEEKLY;
  weekly.m_byDays = 0;  // no weekday chosen
  CAlarmInfo monthly = recurring(kNow - 400 * day, DATE_NEVER);
  monthly.m_nRecurType = RECUR_MONTHLY;
  monthly.m_nDay = 99;
  // The start was yesterday at ten past the current hour. Three days on is kNow + 2 * day + 600,
  // the day after tomorrow, while the end date is tomorrow, so the item ends.
  CAlarmInfo every3days = recurring(kNow - day + 600, today + 1);
  every3days.m_nEvery = 3;
  CAlarmInfo badRule = recurring(kNow - day, DATE_NEVER);
  badRule.m_nRecurType = 17;

  // An ended series keeps its old alarm time if the end date has passed, but shows the next time
  // if the rule steps beyond the end date. A ring due at exactly kNow counts as past and moves on
  // a day. For the start five days ago at two hours before now, today's ring has gone by, so
  // tomorrow's at kNow + day - 7200 is next.
  Case cases[] = {
      {"one-time alarm", Item(kNow - 60), true, kNow - 60, TYPE_ALARM},
      {"countdown", Item(kNow, TYPE_COUNTDOWN), true, kNow, TYPE_COUNTDOWN},
      {"alarm ahead", Item(kNow + 60), false, kNow + 60, TYPE_ALARM},
      {"timer", Item(kNow - 60, TYPE_TIMER), false, kNow - 60, TYPE_TIMER},
      {"note", Item(kNow - 60, TYPE_NOTE), false, kNow - 60, TYPE_NOTE},
      {"recurring, end passed", recurring(kNow - 5 * day, today - 2), true, kNow - 5 * day,
       TYPE_RECURRING},
      {"recurring, end ahead", recurring(kNow - 5 * day - 7200, DATE_NEVER), false,
       kNow + day - 7200, TYPE_RECURRING},
      {"recurring, next after the end date", every3days, true, kNow + 2 * day + 600,
       TYPE_RECURRING},
      {"recurring, due this second", recurring(kNow, DATE_NEVER), false, kNow + day,
       TYPE_RECURRING},
      {"reminder", reminder, false, kNow + day, TYPE_RECURRING},
      {"every minute for ten years", minutes, false, kNow + 30, TYPE_RECURRING},
  };
  for (auto& c : cases) {
    // A new document per case keeps the list at one item. It has no view attached, so catching up
    // must work without one.
    CRingloxDoc doc;
    doc.SetPathName(m_path);
    CAlarmInfo* p = doc.AddAlarm(c.item);
    doc.SkipPastDue();
    EXPECT_EQ(p->m_bComplete, c.complete) << c.what;
    EXPECT_EQ(p->m_timeAlarm.GetTime(), c.alarm) << c.what;
    EXPECT_EQ(p->m_nType, c.type) << c.what;
    EXPECT_EQ(doc.GetAlarms().size(), 1u) << c.what;  // nothing is removed
  }
  // Values outside the rule's limits end too, ringing no more today.
  for (CAlarmInfo* pItem : {&zero, &weekly, &monthly, &badRule}) {
    CRingloxDoc doc;
    doc.SetPathName(m_path);
    CAlarmInfo* p = doc.AddAlarm(*pItem);
    doc.SkipPastDue();
    // The check accepts either outcome, ended or moved on, because what matters is that the item
    // is no longer due at kNow and that the call returns.
    EXPECT_TRUE(p->m_bComplete || !p->IsDue(CTime(kNow))) << pItem->m_nRecurType;
  }
}

// Catching up over a daylight-saving change keeps a daily alarm's time of day.
TEST_F(Document, SkipPastDueKeepsTheTimeOfDayAcrossTheChange)
{
  testenv::SetTimeZone("Europe/Berlin");
  const CTime occurrence(2025, 2, 20, 9, 0, 0);  // winter time
  // The zone is set first, since the CTime values here are built from local calendar fields. At
  // noon the ring of 2 April has passed, so 3 April is expected. Adding 42 times 86400 seconds to
  // the start would give 10:00 summer time instead of 09:00.
  testenv::SetNow(CTime(2025, 4, 2, 12, 0, 0).GetTime());
  CAlarmInfo a = Item(occurrence.GetTime(), TYPE_RECURRING, "daily");
  a.m_nRecurType = RECUR_DAYS;
  a.m_nEvery = 1;
  CAlarmInfo* p = m_doc.AddAlarm(a);
  m_doc.SkipPastDue();
  EXPECT_EQ(p->m_timeAlarm, CTime(2025, 4, 3, 9, 0, 0))
      << p->m_timeAlarm.Format("%F %T %Z").toStdString();
  EXPECT_FALSE(p->m_bComplete);
  testenv::ResetNow();
}

TEST_F(Document, SkippedReminderGetsItsOwnTextBack)
{
  CAlarmInfo r = Item(kNow - 3600, TYPE_REMINDER, "orig");
  r.m_timeAlarm = CTime(kNow - 600);
  r.m_strDescription = QStringLiteral("edited in the notice");
  r.m_nRecurType = RECUR_HOURS;
  // Two hours after the occurrence at kNow - 3600 is kNow + 3600. Counting from the snoozed time
  // at kNow - 600 would give kNow + 6600.
  r.m_nEvery = 2;
  CAlarmInfo* p = m_doc.AddAlarm(r);
  // Read after the add has saved, so a difference further down can come from SkipPastDue alone.
  const QByteArray before = ReadAll(m_path);
  m_doc.SkipPastDue();
  EXPECT_EQ(p->m_nType, TYPE_RECURRING);
  EXPECT_EQ(p->m_strDescription, QStringLiteral("orig"));
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kNow + 3600);
  EXPECT_EQ(p->m_timeOccurrence.GetTime(), kNow + 3600);
  EXPECT_NE(ReadAll(m_path), before);  // the change was saved
}

// Lists long enough to be freed by the document's worker, opened one after
// the other while the list each replaced is still being freed: every open
// arrives whole, and the destructor waits for the last freeing (a text of an
// item read is then ours alone).
TEST_F(Document, OpeningWhileTheReplacedListIsFreedLosesNothing)
{
  ASSERT_TRUE(QDir().mkpath(m_dir));
  constexpr int kItems = 20000;
  struct List {
    QString path;
    CAlarmList items;
  };
  // Writes a file and returns a second copy of its items, so what is read back is compared with
  // objects the saving document never owned.
  const auto write = [&](const QString& name) {
    List l{m_dir + u'/' + name + QStringLiteral(".vuz"), {}};
    CRingloxDoc doc;
    for (int i = 0; i < kItems; ++i) {
      CAlarmInfo a = Item(kNow + i, i % 6);
      a.m_strDescription = name + QString::number(i);
      if (i % 7 == 0)
        a.m_actions.m_msg->m_strSubject = a.m_strDescription;
      // Pushed straight into the list because AddAlarm saves the file each time, which would mean
      // 20000 saves. Times rise with i, so the list is in order anyway.
      doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(a));
      l.items.push_back(std::make_unique<CAlarmInfo>(a));
    }
    // EXPECT is needed here: the ASSERT macros return without a value and do not compile in a
    // lambda that returns a List.
    EXPECT_TRUE(doc.OnSaveDocument(l.path));
    return l;
  };
  const List a = write(QStringLiteral("a")), b = write(QStringLiteral("b"));
  const auto same = [](const CAlarmList& got, const CAlarmList& want) {
    // The size check comes first because the loop indexes both lists up to the size of got.
    if (got.size() != want.size())
      return false;
    for (std::size_t i = 0; i < got.size(); ++i)
      if (!(*got[i] == *want[i]))
        return false;
    return true;
  };

  auto pDoc = std::make_unique<CRingloxDoc>();
  pDoc->m_nFileVersion = 3;
  QStringList kept;
  for (const List* p : {&a, &b, &a, &b, &a}) {
    ASSERT_TRUE(pDoc->OnOpenDocument(p->path));
    EXPECT_TRUE(same(pDoc->GetAlarms(), p->items)) << p->path.toStdString();
    // Holds references to texts of the list about to be replaced. The last index is 19999 = 7 *
    // 2857, so the last item is one of those given a subject.
    kept << pDoc->GetAlarms().front()->m_strDescription
         << pDoc->GetAlarms().back()->m_actions.m_msg.Get().m_strSubject;
  }
  // The last list is handed over and the document destroyed at once, while
  // the worker has most of it still to free.
  ASSERT_TRUE(pDoc->OnNewDocument());
  EXPECT_TRUE(pDoc->GetAlarms().empty());
  pDoc.reset();
  // A QString is detached when nobody else shares its buffer. An item not yet freed would still
  // hold a reference, so this fails if the destructor returned before the worker was done.
  for (const QString& s : kept) EXPECT_TRUE(s.isDetached()) << s.toStdString();
}

TEST_F(Document, FailedOpenLeavesNothingBehind)
{
  CRingloxDoc source;
  const QString sourcePath = m_dir + QStringLiteral("/source.vuz");
  source.SetPathName(sourcePath);
  CAlarmInfo full = Item(kNow, TYPE_RECURRING, "long enough text");
  full.m_actions.SetWeb(QStringLiteral("http://127.0.0.1/"), QStringLiteral("a=b"));
  source.AddAlarm(full);
  source.AddAlarm(Item(kNow + 1));
  source.m_actionsDefault = CActions(ACTION_POPUP);
  ASSERT_TRUE(source.SaveAlarms());
  const QByteArray good = ReadAll(sourcePath);
  const QString cut = m_dir + QStringLiteral("/cut.vuz");

  m_doc.m_nFileVersion = 3;
  // Differs from the source's ACTION_POPUP, so defaults taken over from a half-read file would
  // show.
  m_doc.m_actionsDefault = CActions(ACTION_MEDIA);
  // Tries every proper prefix of a valid file, from 0 bytes to one byte short. Each failed open
  // must empty the list and leave the default actions and the path as they were.
  for (qsizetype n = 0; n < good.size(); ++n) {
    m_doc.AddAlarm(Item(kNow));  // something that must not survive
    WriteAll(cut, good.left(n));
    EXPECT_FALSE(m_doc.OnOpenDocument(cut)) << n;
    EXPECT_TRUE(m_doc.GetAlarms().empty()) << n;
    EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, ACTION_MEDIA) << n;
    EXPECT_EQ(m_doc.GetPathName(), m_path) << n;
  }
  // Unlike the prefixes above, these go wrong through what they claim, such as a class name the
  // reader does not know. They must fail with a logged reason.
  const QByteArray crafted[] = {
      FileBytes().i32(0).u16(0xFFFF).u32(0x7FFFFFFF),
      FileBytes()
          .i32(0)
          .u16(1)
          .newClass("CAlarmInfo", 3)
          .i32(0)
          .i32(0)
          .time12(0)
          .bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
      FileBytes().i32(0).u16(1).newClass("CEvil", 3),
      FileBytes().i32(0).u16(2).u16(0x8007),
      FileBytes().i32(0).u16(2).u16(0x0003),
  };
  testenv::LogCapture log;
  for (const QByteArray& bytes : crafted) {
    WriteAll(cut, bytes);
    // Cleared before each open, since the pattern has to match the whole captured text and a
    // message from the round before could satisfy it.
    log.Clear();
    EXPECT_FALSE(m_doc.OnOpenDocument(cut)) << bytes.toHex().constData();
    EXPECT_TRUE(m_doc.GetAlarms().empty());
    // The reader's reason reaches the log.
    EXPECT_THAT(log.Text().toStdString(),
                ::testing::MatchesRegex(".*ringlox.schedule: cannot read .*cut.vuz - not an alarm "
                                        "file: .*version [0-9]: archive: .*"));
  }
  log.Clear();
  EXPECT_FALSE(m_doc.OnOpenDocument(testenv::TempHome() + QStringLiteral("/missing.vuz")));
  EXPECT_THAT(log.Text().toStdString(), ::testing::HasSubstr("missing.vuz - No such file"));

  // The whole file opens, replacing what was there.
  m_doc.AddAlarm(Item(kNow));
  ASSERT_TRUE(m_doc.OpenFile(sourcePath));
  EXPECT_EQ(m_doc.m_nFileVersion, 3);
  ASSERT_EQ(m_doc.GetAlarms().size(), 2u);
  EXPECT_TRUE(*m_doc.GetAlarms().front() == *source.GetAlarms().front());
  EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, ACTION_POPUP);
  EXPECT_EQ(m_doc.GetPathName(), sourcePath);
}

TEST_F(Document, OldVersionFilesOpenWithTheSniffedVersion)
{
  FileBytes v1;
  // The first record introduces the class by name and version 1; the second refers back to it with
  // a short tag in place of the name.
  v1.i32(0).u16(2).newClass("CAlarmInfo", 1);
  v1.oldRecordFields(TYPE_RECURRING, static_cast<std::int32_t>(kNow), "Wk", 1, DATE_NEVER);
  v1.u16(0x8001).oldRecordFields(TYPE_ALARM, static_cast<std::int32_t>(kNow), "", 3, DATE_NEVER);
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  WriteAll(m_path, v1);
  m_doc.m_actionsDefault = CActions(ACTION_POPUP | ACTION_MEDIA);
  ASSERT_TRUE(m_doc.OpenFile(m_path));
  EXPECT_EQ(m_doc.m_nFileVersion, 1);
  ASSERT_EQ(m_doc.GetAlarms().size(), 2u);
  // The 1 and the 3 given to the two records come back as weekly and yearly.
  EXPECT_EQ(m_doc.GetAlarms().front()->m_nRecurType, RECUR_WEEKLY);
  EXPECT_EQ(m_doc.GetAlarms().back()->m_nRecurType, RECUR_YEARLY);
  EXPECT_EQ(m_doc.GetAlarms().front()->m_actions.m_dwFlags, ACTION_POPUP);
  // This old file ends after its items and carries no default actions, so the document keeps the
  // ones it had.
  EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, ACTION_POPUP | ACTION_MEDIA);
  // Saved again, it is a version 3 file.
  ASSERT_TRUE(m_doc.SaveAlarms());
  EXPECT_EQ(CRingloxDoc::SniffFileVersion(m_path), 3);
}

TEST_F(Document, FailedSaveKeepsThePreviousFile)
{
  m_doc.AddAlarm(Item(kNow, TYPE_ALARM, "first"));
  const QByteArray before = ReadAll(m_path);
  ASSERT_FALSE(before.isEmpty());

  // Let the file system refuse anything beyond a small size.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG; its default action would end
  // the process. Only the soft limit is lowered, so the old value can be restored without
  // privileges.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Ten bytes above the present size leaves no room for a second item with a text of 5000
  // characters.
  small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
  setrlimit(RLIMIT_FSIZE, &small);
  CAlarmInfo big = Item(kNow + 60, TYPE_ALARM, "second");
  big.m_strDescription = QString(5000, QLatin1Char('x'));
  CAlarmInfo* p = nullptr;
  {
    testenv::LogCapture log;
    p = m_doc.AddAlarm(big);
    // The box says only that it failed; the log says why.
    EXPECT_THAT(log.Text().toStdString(),
                ::testing::HasSubstr("cannot save " + m_path.toStdString() + " - writing: " +
                                     std::strerror(EFBIG)));
  }
  // The limit covers every file the process writes, so it is lifted before the checks and before
  // the save that must succeed.
  setrlimit(RLIMIT_FSIZE, &old);

  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, QStringLiteral("Unable to save data!"));
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_TYPEMASK, platform::MB_OK);
  EXPECT_EQ(ReadAll(m_path), before);
  EXPECT_EQ(m_doc.GetAlarms().size(), 2u);  // the items stay in memory
  // No stray temporary files next to it.
  EXPECT_EQ(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files).size(), 1);

  // The next save tries again.
  EXPECT_TRUE(m_doc.SaveAlarms());
  EXPECT_GT(ReadAll(m_path).size(), before.size());
  EXPECT_EQ(p->m_strDescription.size(), 5000);
}

namespace {
int SyncFails(int)
{
  errno = EIO;
  return -1;
}
// Really closes the descriptor, so nothing leaks, and sets errno afterwards because close may
// change it.
int CloseFails(int fd)
{
  ::close(fd);
  errno = EIO;
  return -1;
}
}  // namespace

// Write errors that only the sync or the close report (a failing disk, a
// network file system) fail the save as a short write does.
TEST_F(Document, LateWriteErrorsShowTheMessageAndKeepTheOldFile)
{
  // Each pair replaces one step and keeps the real other one, so a failure can be traced to that
  // step.
  const platform::DurableFileOps syncFails{&SyncFails, &::close};
  const platform::DurableFileOps closeFails{&::fdatasync, &CloseFails};
  m_doc.AddAlarm(Item(kNow, TYPE_ALARM, "first"));
  const QByteArray before = ReadAll(m_path);
  ASSERT_FALSE(before.isEmpty());
  for (const platform::DurableFileOps* pOps : {&syncFails, &closeFails}) {
    const std::size_t nBoxes = m_boxes.Calls().size();
    // The functions apply to the whole process. EXPECT rather than ASSERT is used on the save so
    // that the line restoring them is reached even when it fails.
    platform::SetDurableFileOps(pOps);
    EXPECT_FALSE(m_doc.SaveAlarms());
    platform::SetDurableFileOps(nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), nBoxes + 1);
    EXPECT_EQ(m_boxes.Calls().back().strText, QStringLiteral("Unable to save data!"));
    EXPECT_EQ(ReadAll(m_path), before);
    EXPECT_EQ(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files).size(), 1);
  }
}

// A file whose head misleads the sniffer opens with the version that reads
// it whole; the document then holds that version.
TEST_F(Document, OpenFindsTheVersionThatReadsTheWholeFile)
{
  FileBytes v1;
  v1.i32(0).u16(2).newClass("CAlarmInfo", 1);
  v1.i32(TYPE_NOTE).i32(0).i32(1000).u8(0xFF).u16(300).raw(std::string(300, 'n'));
  v1.i32(1000).str("").i32(0).i32(1).u8(0x02).i32(0).i32(0).i32(DATE_NEVER);
  v1.u16(0x8001).oldRecordFields(TYPE_ALARM, 2000, "second", 0, DATE_NEVER);
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  WriteAll(m_path, v1);
  // Fixes the precondition: the sniffer has to answer 2 for this version 1 file, or the open below
  // would succeed without a second attempt.
  ASSERT_EQ(CRingloxDoc::SniffFileVersion(m_path), 2);
  ASSERT_TRUE(m_doc.OpenFile(m_path));
  EXPECT_EQ(m_doc.m_nFileVersion, 1);
  ASSERT_EQ(m_doc.GetAlarms().size(), 2u);
  EXPECT_EQ(m_doc.GetAlarms().front()->m_strDescription.size(), 300);
}

TEST_F(Document, SaveToAnUnusablePathShowsTheMessage)
{
  // A plain file stands where the path needs a folder, so the folder cannot be created and the
  // save fails even for a privileged user.
  QDir().mkpath(testenv::TempHome() + QStringLiteral("/blocker"));
  WriteAll(testenv::TempHome() + QStringLiteral("/blocker/file"), "x");
  m_doc.SetPathName(testenv::TempHome() + QStringLiteral("/blocker/file/alarms.vuz"));
  EXPECT_FALSE(m_doc.SaveAlarms());
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, QStringLiteral("Unable to save data!"));
}

TEST_F(Document, NewDocumentEmptiesTheListAndKeepsTheDefaultActions)
{
  // The numbers differ from one another except where small ranges repeat, so fields assigned in
  // the wrong order are likely to show. They must be stored before OnNewDocument, which is what
  // loads them.
  CAlarmRegValues v;
  v.m_bAutoDelete = true;
  v.m_bAutoMinimize = true;
  v.m_bCycleSound = true;
  v.m_nDefRemindAmt = 11;
  v.m_nDefRemindUnits = 2;
  v.m_nDefCountdownAmt = 13;
  v.m_nDefCountdownUnits = 1;
  v.m_nDateFormat = 4;
  v.m_nTimeFormat = 3;
  SaveSettings(v);
  m_doc.AddAlarm(Item(kNow));
  m_doc.m_actionsDefault = CActions(ACTION_POPUP);
  ASSERT_TRUE(m_doc.OnNewDocument());
  EXPECT_TRUE(m_doc.GetAlarms().empty());
  EXPECT_EQ(m_doc.m_nChangeCount, 0);
  EXPECT_EQ(m_doc.m_actionsDefault.m_dwFlags, ACTION_POPUP);
  EXPECT_TRUE(m_doc.m_bAutoDelete);
  EXPECT_TRUE(m_doc.m_bAutoMinimize);
  EXPECT_TRUE(m_doc.m_bCycleSound);
  EXPECT_EQ(m_doc.m_nDefRemindAmt, 11);
  EXPECT_EQ(m_doc.m_nDefRemindUnits, 2);
  EXPECT_EQ(m_doc.m_nDefCountdownAmt, 13);
  EXPECT_EQ(m_doc.m_nDefCountdownUnits, 1);
  EXPECT_EQ(m_doc.m_nDateFormat, 4);
  EXPECT_EQ(m_doc.m_nTimeFormat, 3);
  // With no path the default file is used.
  m_doc.AddAlarm(Item(kNow));
  // OnNewDocument dropped the fixture's path. The add above had to save somewhere and took the
  // default, which the document then holds as its own path.
  EXPECT_EQ(m_doc.GetPathName(), CRingloxDoc::DefaultPathName());
  EXPECT_TRUE(QFileInfo::exists(CRingloxDoc::DefaultPathName()));
}

// The date setting chosen on the options sheet reaches the date fields of
// the dialogs, whatever the locale's order.
TEST(DocumentSettings, TheDateSettingSetsTheOrderTheDialogsRead)
{
  testenv::SetNow(1797588000);  // 18 December 2026
  // The source stands for a locale that writes the day first, the opposite of setting 5 below. It
  // is shared by the whole process and is cleared at the end of the test.
  CDateFormat::SetPictureSource([] {
    return DatePictures{QStringLiteral("/"), QStringLiteral("dd/MM/yy"),
                        QStringLiteral("d MMMM yyyy")};
  });
  CRingloxDoc doc;
  CAlarmRegValues values;
  values.m_nDateFormat = 5;
  doc.ApplySettings(values);
  CDate date;
  // The same text is read twice: with setting 5 the month comes first, giving 1 December, and with
  // setting 1 the locale's order makes it 12 January.
  ASSERT_TRUE(CheckDateEntry(QStringLiteral("12/1/27"), date));
  EXPECT_EQ(date, CDate::FromMDY(12, 1, 2027));
  values.m_nDateFormat = 1;  // the locale's short date again
  doc.ApplySettings(values);
  ASSERT_TRUE(CheckDateEntry(QStringLiteral("12/1/27"), date));
  EXPECT_EQ(date, CDate::FromMDY(1, 12, 2027));
  CDateFormat::SetPictureSource({});
}
