/*
 * Feeds calendar text to the importer and checks the alarm items, the notes on what was simplified
 * or skipped, and the summary made from them. The text comes from Python's icalendar, from khal,
 * from this program's own export and from literals with past or damaged events. Further tests
 * merge a second import into an existing list by UID, and store UIDs and ETags in a side file and
 * load them back. The fixture sets the zone to Berlin and the clock to noon on 1 March 2026 and
 * passes that same moment to the importer, so whether an event is past does not depend on the day
 * of the run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "CalendarPeers.h"
#include "TestEnv.h"
#include "calendar/CalendarIds.h"
#include "calendar/ICalendar.h"

namespace {

// The fields are read in the zone in force, so this gives Berlin time only after SetUp has set it.
CTime Local(int y, int m, int d, int h, int mi)
{
  return CTime(y, m, d, h, mi, 0);
}

// Times are compared as text so that a failure shows the date and the zone instead of a count of
// seconds.
std::string Show(CTime t)
{
  return t.Format("%Y-%m-%d %H:%M %Z").toStdString();
}

// emplace keeps the first of two items with the same UID, so the size checks in the tests would
// also catch a duplicate.
std::map<QString, CAlarmInfo> ByUid(const CImportResult& r)
{
  std::map<QString, CAlarmInfo> m;
  for (const CImportedItem& i : r.items) m.emplace(i.info.m_strUid, i.info);
  return m;
}

// A file that cannot be opened is recorded as a failure and gives empty bytes, which the importer
// reports as an error.
QByteArray ReadFile(const QString& strPath)
{
  QFile f(strPath);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << strPath.toStdString();
  return f.readAll();
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Must come before Local, or noon would be taken in the previous zone.
    testenv::SetTimeZone("Europe/Berlin");
    m_now = Local(2026, 3, 1, 12, 0);
    testenv::SetNow(m_now.GetTime());
  }
  void TearDown() override
  {
    testenv::ResetNow();
    testenv::SetTimeZone("UTC");
  }

  // A calendar written by Python's icalendar (peers/ical_write.py).
  QByteArray PythonCalendar(const char* pszVariant)
  {
    // Both variants are written to the same path, so the bytes are returned and not the file name.
    const QString strPath = m_dir.filePath(QStringLiteral("python.ics"));
    const calpeers::Run run = calpeers::RunTool(
        QStringLiteral("/usr/bin/python3"),
        {calpeers::PeerScript("ical_write.py"), strPath, QString::fromLatin1(pszVariant)});
    EXPECT_TRUE(run.bOk) << run.strError.toStdString();
    return ReadFile(strPath);
  }

  CTime m_now;
  QTemporaryDir m_dir;
};

TEST_F(ImportTest, PythonCalendarEventsRulesAndToDosWithASummaryOfWhatWasSimplified)
{
  const QString strMissing = calpeers::PythonMissing();
  if (!strMissing.isEmpty())
    GTEST_SKIP() << strMissing.toStdString();

  const CImportResult r = ImportICalendar(PythonCalendar("first"), m_now);
  ASSERT_TRUE(r.bOk) << r.strError.toStdString();
  std::map<QString, CAlarmInfo> items = ByUid(r);
  ASSERT_EQ(items.size(), 8u);

  const CAlarmInfo& one = items.at(QStringLiteral("one@test"));
  EXPECT_EQ(one.GetType(), TYPE_ALARM);
  EXPECT_EQ(one.GetDescription(), QStringLiteral("Dentist"));
  // The item rings at the reminder and not at the start of the event, so an event at 09:30 with 15
  // minutes' notice is stored as 09:15.
  EXPECT_EQ(Show(one.m_timeAlarm), Show(Local(2026, 5, 4, 9, 15))) << "15 minutes before";
  EXPECT_FALSE(one.IsComplete());

  const CAlarmInfo& gym = items.at(QStringLiteral("weekly@test"));
  EXPECT_EQ(gym.GetType(), TYPE_RECURRING);
  EXPECT_EQ(gym.m_nRecurType, RECUR_WEEKLY);
  EXPECT_EQ(gym.m_nEvery, 1);
  EXPECT_EQ(gym.m_byDays, DAY_MONDAY | DAY_WEDNESDAY | DAY_FRIDAY);
  // m_now is a Sunday, so the first of the three weekdays to come is Monday 2 March.
  EXPECT_EQ(Show(gym.m_timeOccurrence), Show(Local(2026, 3, 2, 18, 0)));
  EXPECT_EQ(gym.GetEndDate().m_lJulian, DATE_NEVER);

  const CAlarmInfo& lunch = items.at(QStringLiteral("lastfri@test"));
  EXPECT_EQ(lunch.m_nRecurType, RECUR_MONTHLY);
  // Day 0 marks a rule by weekday: the ordinal and m_byDays together say "last Friday".
  EXPECT_EQ(lunch.m_nDay, 0);
  EXPECT_EQ(lunch.m_nWeekOrdinal, WEEK_LAST);
  EXPECT_EQ(lunch.m_byDays, DAY_FRIDAY);
  // UNTIL has to be turned into local time before its date is taken. For instance, 23:00 UTC on 31
  // December 2026 is already 1 January 2027 in Berlin.
  EXPECT_EQ(lunch.GetEndDate().m_lJulian, CDate::JulianOf(1, 1, 2027))
      << "UNTIL in UTC, local date";

  const CAlarmInfo& birthday = items.at(QStringLiteral("birthday@test"));
  EXPECT_EQ(birthday.m_nRecurType, RECUR_YEARLY);
  // For a yearly rule m_nEvery holds the month, so this is 14 July.
  EXPECT_EQ(birthday.m_nEvery, 7);
  EXPECT_EQ(birthday.m_nDay, 14);

  const CAlarmInfo& standup = items.at(QStringLiteral("exdate@test"));
  EXPECT_EQ(standup.m_nRecurType, RECUR_DAYS);
  // The count is turned into the date of its last ring: 30 daily rings from 2 March end on 2 + 29
  // = 31 March. The ignored EXDATE does not move that date.
  EXPECT_EQ(standup.GetEndDate().m_lJulian, CDate::JulianOf(3, 31, 2026)) << "COUNT=30";

  const CAlarmInfo& todo = items.at(QStringLiteral("todo1@test"));
  // To-dos arrive as notes and bring their completed state with them.
  EXPECT_EQ(todo.GetType(), TYPE_NOTE);
  EXPECT_EQ(todo.GetDescription(), QStringLiteral("Renew passport"));
  EXPECT_FALSE(todo.IsComplete());
  EXPECT_TRUE(items.at(QStringLiteral("todo2@test")).IsComplete());

  // Our days and weekly steps keep the clock time across daylight saving, as
  // the zoned series do: only what cannot be said is named.
  ASSERT_EQ(r.listSimplified.size(), 2) << r.listSimplified.join(QLatin1Char('\n')).toStdString();
  // An item has one line here, with all its reasons in one pair of brackets after the description.
  EXPECT_EQ(r.listSimplified[0], QStringLiteral("Stand-up (RDATE ignored, EXDATE ignored)"));
  EXPECT_TRUE(r.listSimplified[1].startsWith(QStringLiteral("Last workday (")));
  EXPECT_TRUE(r.listSimplified[1].contains(QStringLiteral("BYSETPOS ignored")));
  EXPECT_TRUE(r.listSimplified[1].contains(QStringLiteral("2 reminders, only the first kept")));
  EXPECT_TRUE(r.listSkipped.isEmpty());

  const QString strSummary = ImportSummary(r, 0);
  EXPECT_TRUE(
      strSummary.startsWith(QStringLiteral("8 imported, 2 simplified: Stand-up (RDATE ignored")))
      << strSummary.toStdString();
}

TEST_F(ImportTest, SecondImportUpdatesByUidAndKeepsTheItemsOwnActions)
{
  const QString strMissing = calpeers::PythonMissing();
  if (!strMissing.isEmpty())
    GTEST_SKIP() << strMissing.toStdString();

  CAlarmList list;
  const CActions defaults(ACTION_POPUP);
  const CImportResult first = ImportICalendar(PythonCalendar("first"), m_now);
  // The result counts the items that were updated, so it is 0 while the list is still empty and 8
  // in the second round.
  EXPECT_EQ(MergeImported(list, first.items, defaults), 0);
  ASSERT_EQ(list.size(), 8u);
  // This plain pointer is used again after the second merge, which works only because an update
  // changes the item in place. Replacing the object in the list would leave it dangling.
  CAlarmInfo* pDentist = nullptr;
  for (auto& p : list)
    if (p->m_strUid == QStringLiteral("one@test"))
      pDentist = p.get();
  ASSERT_NE(pDentist, nullptr);
  EXPECT_EQ(pDentist->m_actions, defaults);
  // Stands for a choice made by the user. The defaults passed to the merge are for items new to
  // the list and must not overwrite it.
  pDentist->m_actions = CActions(ACTION_POPUP | ACTION_MEDIA);

  const CImportResult second = ImportICalendar(PythonCalendar("second"), m_now);
  EXPECT_EQ(MergeImported(list, second.items, defaults), 8);
  ASSERT_EQ(list.size(), 8u) << "updated, not duplicated";
  EXPECT_EQ(pDentist->GetDescription(), QStringLiteral("Dentist, moved")) << "same item, updated";
  EXPECT_EQ(pDentist->m_actions.m_dwFlags, static_cast<std::uint32_t>(ACTION_POPUP | ACTION_MEDIA));
  // Still in time order.
  for (auto it = list.begin(); std::next(it) != list.end(); ++it)
    EXPECT_LE((*it)->m_timeAlarm, (*std::next(it))->m_timeAlarm);
}

TEST_F(ImportTest, KhalNewEventsComeInWithTheirRuleReminderAndEnd)
{
  QProcess probe;
  probe.start(QStringLiteral("khal"), {QStringLiteral("--version")});
  // A program that cannot be started makes waitForFinished return false, so a missing khal skips
  // the test instead of failing it.
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
    GTEST_SKIP() << "khal is not installed";

  const QString strCal = m_dir.filePath(QStringLiteral("cal"));
  QDir().mkpath(strCal);
  const QString strConfig = m_dir.filePath(QStringLiteral("khal.conf"));
  {
    // The inner block closes the file, and so flushes it, before khal reads it.
    QFile f(strConfig);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // arg replaces %1 and %2 in a single pass and leaves %H, %M, %Y and the like alone, since no
    // digit follows their percent sign.
    f.write(QStringLiteral("[calendars]\n[[home]]\npath = %1\ntype = calendar\n"
                           "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                           "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                           "longdatetimeformat = %Y-%m-%d %H:%M\n"
                           "default_timezone = Europe/Berlin\nlocal_timezone = Europe/Berlin\n"
                           "[sqlite]\npath = %2\n")
                .arg(strCal, m_dir.filePath(QStringLiteral("khal.db")))
                .toUtf8());
  }
  // The configuration keeps khal's calendar and database inside the temporary directory, away from
  // those of the user running the test.
  const QStringList base{QStringLiteral("-c"), strConfig, QStringLiteral("new"),
                         QStringLiteral("-a"), QStringLiteral("home")};
  calpeers::Run run = calpeers::RunTool(
      QStringLiteral("khal"),
      base + QStringList{QStringLiteral("-r"), QStringLiteral("weekly"), QStringLiteral("-u"),
                         QStringLiteral("2026-07-01"), QStringLiteral("-m"), QStringLiteral("15m"),
                         QStringLiteral("2026-05-04"), QStringLiteral("09:00"),
                         QStringLiteral("10:00"), QStringLiteral("Piano lesson")});
  ASSERT_TRUE(run.bOk) << run.strError.toStdString();
  // A date without a time makes an all-day event, whose ring is expected at local midnight.
  run = calpeers::RunTool(QStringLiteral("khal"), base + QStringList{QStringLiteral("2026-06-01"),
                                                                     QStringLiteral("Holiday")});
  ASSERT_TRUE(run.bOk) << run.strError.toStdString();

  std::map<QString, CAlarmInfo> items;
  // The events lie in separate .ics files, so the files are imported one by one and gathered here.
  // The key is the description because khal picks the UIDs itself.
  for (const QString& strName : QDir(strCal).entryList({QStringLiteral("*.ics")}, QDir::Files)) {
    const CImportResult r = ImportICalendar(ReadFile(QDir(strCal).filePath(strName)), m_now);
    ASSERT_TRUE(r.bOk) << r.strError.toStdString();
    EXPECT_TRUE(r.listSimplified.isEmpty())
        << r.listSimplified.join(QLatin1Char('\n')).toStdString();
    for (const CImportedItem& i : r.items) items.emplace(i.info.GetDescription(), i.info);
  }
  ASSERT_EQ(items.size(), 2u);
  const CAlarmInfo& piano = items.at(QStringLiteral("Piano lesson"));
  EXPECT_EQ(piano.GetType(), TYPE_RECURRING);
  EXPECT_EQ(piano.m_nRecurType, RECUR_WEEKLY);
  // 4 May 2026 is a Monday. The rule was given as "weekly" without a weekday, so it has to come
  // from the start.
  EXPECT_EQ(piano.m_byDays, DAY_MONDAY) << "the start's weekday";
  // The start at 09:00 less the 15 minutes given with -m.
  EXPECT_EQ(Show(piano.m_timeOccurrence), Show(Local(2026, 5, 4, 8, 45))) << "15 minutes before";
  EXPECT_EQ(piano.GetEndDate().m_lJulian, CDate::JulianOf(7, 1, 2026));
  EXPECT_FALSE(piano.m_strUid.isEmpty());
  const CAlarmInfo& holiday = items.at(QStringLiteral("Holiday"));
  EXPECT_EQ(holiday.GetType(), TYPE_ALARM);
  EXPECT_EQ(Show(holiday.m_timeAlarm), Show(Local(2026, 6, 1, 0, 0))) << "all-day: its midnight";
}

// Our own export read back gives the same occurrences and keeps the UID.
TEST_F(ImportTest, ExportReadBackRingsTheSame)
{
  // The fields are copied into the item as they stand. Yearly rows carry the month in nEvery, so
  // 11 with Thursday and WEEK_FOURTH is the fourth Thursday of November.
  struct Rule {
    int nRule, nEvery;
    std::uint8_t byDays;
    int nDay, nOrdinal;
  };
  const Rule kRules[] = {
      {RECUR_MINUTES, 20, 0, 0, 0},
      {RECUR_HOURS, 3, 0, 0, 0},
      {RECUR_DAYS, 2, 0, 0, 0},
      {RECUR_WEEKLY, 2, DAY_SUNDAY | DAY_FRIDAY, 0, 0},
      {RECUR_MONTHLY, 1, 0, 31, 0},
      {RECUR_MONTHLY, 2, DAY_MONDAY, 0, WEEK_THIRD},
      {RECUR_YEARLY, 2, 0, 29, 0},
      {RECUR_YEARLY, 4, 0, 31, 0},
      {RECUR_YEARLY, 11, DAY_THURSDAY, 0, WEEK_FOURTH},
  };
  for (const Rule& rule : kRules) {
    CAlarmInfo item;
    item.m_nType = TYPE_RECURRING;
    // This Tuesday fits neither the Sunday and Friday rule nor the rules for the 31st, so export
    // and import also have to agree on where such a series begins.
    item.m_timeAlarm = Local(2028, 2, 29, 7, 30);
    item.m_strDescription = QStringLiteral("rule %1 every %2").arg(rule.nRule).arg(rule.nEvery);
    // Comes before the fields below, so that the values of the rule replace the defaults.
    item.SetRecurDefaults();
    item.m_nRecurType = rule.nRule;
    item.m_nEvery = rule.nEvery;
    if (rule.byDays)
      item.m_byDays = rule.byDays;
    item.m_nDay = rule.nDay;
    item.m_nWeekOrdinal = rule.nOrdinal;
    // A yearly rule has at most 13 rings from 2028 to 2040, so the 25 steps below also compare the
    // two items after their series has ended.
    item.SetEndDate(CDate::FromMDY(12, 31, 2040));
    item.m_strUid = QStringLiteral("round@trip");
    SCOPED_TRACE(item.m_strDescription.toStdString());

    const CExportResult out = ExportICalendar({&item}, QStringLiteral("Europe/Berlin"));
    // m_now lies two years before the start, so no occurrence is past and the import has no reason
    // to move the series on.
    const CImportResult in = ImportICalendar(out.data, m_now);
    ASSERT_EQ(in.items.size(), 1u);
    EXPECT_TRUE(in.listSimplified.isEmpty())
        << in.listSimplified.join(QLatin1Char('\n')).toStdString();
    // Stepping changes the items, so the loop works on copies.
    CAlarmInfo a = item, b = in.items.front().info;
    EXPECT_EQ(b.m_strUid, QStringLiteral("round@trip"));
    EXPECT_EQ(b.GetType(), TYPE_RECURRING);
    EXPECT_EQ(b.GetEndDate().m_lJulian, a.GetEndDate().m_lJulian);
    for (int k = 0; k < 25; ++k) {
      ASSERT_EQ(Show(b.m_timeOccurrence), Show(a.m_timeOccurrence)) << "occurrence " << k;
      // Both items are stepped by their own alarm time. As the ASSERT above stops at the first
      // difference, a fault is reported at the ring where it arises and not as a string of later
      // ones.
      a.EndOccurrence(a.m_timeAlarm);
      b.EndOccurrence(b.m_timeAlarm);
    }
  }
}

TEST_F(ImportTest, PastItemsArriveSettledAndBrokenTextIsAnError)
{
  // Five components: a past single event, a daily series still running, a weekly series that ended
  // in 2021, an event without a start and a journal entry. The first three become items and the
  // other two are skipped.
  const QByteArray past =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
      "BEGIN:VEVENT\r\nUID:gone\r\nDTSTAMP:20200101T000000Z\r\nDTSTART:20200101T090000Z\r\n"
      "SUMMARY:Long ago\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:daily\r\nDTSTAMP:20200101T000000Z\r\nDTSTART:20200101T080000Z\r\n"
      "RRULE:FREQ=DAILY\r\nSUMMARY:Every day since 2020\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:ended\r\nDTSTAMP:20200101T000000Z\r\nDTSTART:20200101T080000Z\r\n"
      "RRULE:FREQ=WEEKLY;UNTIL=20210101T000000Z\r\nSUMMARY:Ended\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:nostart\r\nDTSTAMP:20200101T000000Z\r\nSUMMARY:No "
      "start\r\nEND:VEVENT\r\n"
      "BEGIN:VJOURNAL\r\nUID:j\r\nDTSTAMP:20200101T000000Z\r\nSUMMARY:Diary\r\nEND:VJOURNAL\r\n"
      "END:VCALENDAR\r\n";
  const CImportResult r = ImportICalendar(past, m_now);
  ASSERT_TRUE(r.bOk);
  std::map<QString, CAlarmInfo> items = ByUid(r);
  ASSERT_EQ(items.size(), 3u);
  // It stays in the list as complete, so it is counted as imported and not as skipped.
  EXPECT_TRUE(items.at(QStringLiteral("gone")).IsComplete())
      << "a past one-time event does not ring";
  const CAlarmInfo& daily = items.at(QStringLiteral("daily"));
  EXPECT_FALSE(daily.IsComplete());
  // 08:00 UTC is 09:00 in Berlin's winter time. That hour has passed on 1 March, where the clock
  // stands at noon, so the next ring is on 2 March.
  EXPECT_EQ(Show(daily.m_timeOccurrence), Show(Local(2026, 3, 2, 9, 0))) << "first one after now";
  EXPECT_TRUE(items.at(QStringLiteral("ended")).IsComplete());
  // Skipped entries keep the order of the file and read "summary: reason".
  EXPECT_EQ(r.listSkipped,
            (QStringList{QStringLiteral("No start: no start time"),
                         QStringLiteral("Diary: journal entries have no place in the list")}));
  EXPECT_TRUE(
      ImportSummary(r, 0).contains(QStringLiteral("2 not imported: No start: no start time")));

  // Damaged values inside a calendar: each event is still one item or one
  // line of the summary, never a crash; what the parser could not read is named.
  struct Mangled {
    // Put between the UID and SUMMARY lines of an event, so it has to end with its own line break.
    const char* pszBody;
    const char* pszNote;  // in the summary, or null when nothing needs saying
  };
  // The two rows with null are extreme but readable. 999999999 weeks run for some 19 million
  // years, and a minutely series from 1800 has well over 100 million rings before m_now, yet both
  // must come in as one ordinary item.
  const Mangled kMangled[] = {
      {"DTSTART:garbage\r\n", "Mangled: no start time"},
      {"DTSTART:20270101T090000Z\r\nRRULE:FREQ=BOGUS;INTERVAL=-4\r\n", "unreadable"},
      {"DTSTART:20270101T090000Z\r\nRRULE:FREQ=MONTHLY;BYDAY=99XX;BYMONTHDAY=77\r\n", "unreadable"},
      {"DTSTART:20270101T090000Z\r\nRRULE:FREQ=WEEKLY;COUNT=999999999\r\n", nullptr},
      {"DTSTART;TZID=Nowhere/Atlantis:20270101T090000\r\n", "unknown time zone"},
      {"DTSTART:18000101T000000Z\r\nRRULE:FREQ=MINUTELY\r\n", nullptr},
  };
  for (const Mangled& c : kMangled) {
    // The first literal is wrapped in QByteArray because + cannot join two plain character
    // pointers.
    const QByteArray text =
        QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:m\r\n") + c.pszBody +
        "SUMMARY:Mangled\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const CImportResult m = ImportICalendar(text, m_now);
    EXPECT_TRUE(m.bOk) << c.pszBody;
    // Whatever the damage, the event must end up in exactly one of the two lists.
    EXPECT_EQ(m.items.size() + m.listSkipped.size(), 1u) << c.pszBody;
    const QString strSummary = ImportSummary(m, 0);
    if (c.pszNote)
      EXPECT_TRUE(strSummary.contains(QLatin1String(c.pszNote))) << strSummary.toStdString();
    else
      EXPECT_EQ(strSummary, QStringLiteral("1 imported.")) << c.pszBody;
  }

  // Text that is no calendar and empty input are treated alike: an error with a message and no
  // items. A calendar with damaged events, as above, still counts as read.
  for (const QByteArray& bad : {QByteArray("not a calendar at all"), QByteArray()}) {
    const CImportResult e = ImportICalendar(bad, m_now);
    EXPECT_FALSE(e.bOk);
    EXPECT_FALSE(e.strError.isEmpty());
    EXPECT_TRUE(e.items.empty());
  }
}

TEST_F(ImportTest, SideFileGivesUidsBackOnlyToTheItemsTheyBelongTo)
{
  // The list file itself is not created in this test; its path serves to find the side file next
  // to it.
  const QString strFile = m_dir.filePath(QStringLiteral("list.vuz"));
  CAlarmList list;
  for (const char* psz : {"first", "second", "third"}) {
    auto p = std::make_unique<CAlarmInfo>(QString::fromLatin1(psz), TYPE_ALARM);
    p->m_strUid = QString::fromLatin1(psz) + QStringLiteral("@uid");
    list.push_back(std::move(p));
  }
  // The quotation marks are part of the ETag and must survive being written to JSON and read back.
  list.front()->m_strETag = QStringLiteral("\"etag-1\"");
  ASSERT_TRUE(SaveCalendarIds(strFile, list));

  // Leaves the items as they would be without the side file, so whatever is there after loading
  // came from it.
  for (auto& p : list) p->m_strUid.clear(), p->m_strETag.clear();
  // Another edition changed the second item meanwhile.
  (*std::next(list.begin()))->m_strOrigDescription = QStringLiteral("changed");
  // The second item no longer matches what was saved for it and must stay without a UID. The third
  // still gets its own, so one mismatch does not shift the entries after it.
  LoadCalendarIds(strFile, list);
  auto it = list.begin();
  EXPECT_EQ((*it)->m_strUid, QStringLiteral("first@uid"));
  EXPECT_EQ((*it)->m_strETag, QStringLiteral("\"etag-1\""));
  EXPECT_TRUE((*++it)->m_strUid.isEmpty());
  EXPECT_EQ((*++it)->m_strUid, QStringLiteral("third@uid"));

  // Damaged side file: no UIDs, no crash.
  {
    QFile f(CalendarIdsPath(strFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Besides the missing closing brackets, the entries hold an index past the end of the list, a
    // negative index and a number where an object belongs.
    f.write("{\"version\":1,\"items\":[{\"index\":99,\"uid\":\"x\"},{\"index\":-5},7");
  }
  // The UIDs restored above have to go first, or the check below could not tell them from loaded
  // ones.
  for (auto& p : list) p->m_strUid.clear();
  LoadCalendarIds(strFile, list);
  for (auto& p : list) EXPECT_TRUE(p->m_strUid.isEmpty());

  // No UIDs left: the side file goes.
  ASSERT_TRUE(SaveCalendarIds(strFile, list));
  EXPECT_FALSE(QFile::exists(CalendarIdsPath(strFile)));
}

}  // namespace
