/*
 * Exports alarm items as iCalendar text and checks the result with a separate Python reader. A
 * table of cases is turned into items, the items are exported together, and the reader's JSON
 * gives back the components and their expanded occurrences. These are compared with the times
 * found by stepping the item's own rule. The fixture fixes the zone to Berlin and the clock to 1
 * March 2026, and items must be built after that because their times are local. The tests that
 * need the reader are skipped where Python or its modules are missing; the UTC fallback is checked
 * on the raw text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <vector>

#include "CalendarPeers.h"
#include "TestEnv.h"
#include "calendar/ICalendar.h"

namespace {

// One row of input for Make, with the start in local time. What nEvery means depends on nRule: for
// RECUR_YEARLY it is the month, so 2 with nDay 29 is 29 February. A monthly or yearly rule uses
// either nDay, or byDays together with nOrdinal, and leaves the other at 0.
struct Case {
  const char* pszName;
  int nType;
  int y, m, d, h, mi;
  int nRule = RECUR_DAYS;
  int nEvery = 1;
  std::uint8_t byDays = 0;
  int nDay = 0;
  int nOrdinal = 0;
  int nEndY = 0, nEndM = 0, nEndD = 0;  // 0: never
  bool bComplete = false;
};

// Every rule, with starts before the change to summer time in Berlin
// (29 March 2026) so that 20 occurrences cross it, and some end dates.
const Case kCases[] = {
    {"every 15 minutes over the gap", TYPE_RECURRING, 2026, 3, 29, 0, 0, RECUR_MINUTES, 15},
    {"every 5 hours", TYPE_RECURRING, 2026, 3, 28, 20, 0, RECUR_HOURS, 5},
    {"every 2 hours until the 30th", TYPE_RECURRING, 2026, 3, 29, 0, 30, RECUR_HOURS, 7, 0, 0, 0,
     2026, 3, 30},
    {"daily at nine", TYPE_RECURRING, 2026, 3, 20, 9, 0, RECUR_DAYS, 1},
    {"every 3 days until 10 April", TYPE_RECURRING, 2026, 3, 21, 7, 15, RECUR_DAYS, 3, 0, 0, 0,
     2026, 4, 10},
    {"Monday and Thursday", TYPE_RECURRING, 2026, 3, 16, 9, 0, RECUR_WEEKLY, 1,
     DAY_MONDAY | DAY_THURSDAY},
    {"weekend every other week", TYPE_RECURRING, 2026, 3, 21, 8, 0, RECUR_WEEKLY, 2,
     DAY_SUNDAY | DAY_SATURDAY},
    {"Sunday half past midnight", TYPE_RECURRING, 2026, 3, 22, 0, 30, RECUR_WEEKLY, 1, DAY_SUNDAY},
    {"Wednesday every 3 weeks until June", TYPE_RECURRING, 2026, 3, 18, 18, 0, RECUR_WEEKLY, 3,
     DAY_WEDNESDAY, 0, 0, 2026, 6, 30},
    {"monthly on the 31st", TYPE_RECURRING, 2026, 1, 31, 10, 0, RECUR_MONTHLY, 1, 0, 31},
    {"every 2 months on the 15th", TYPE_RECURRING, 2026, 2, 15, 6, 45, RECUR_MONTHLY, 2, 0, 15},
    {"last Friday", TYPE_RECURRING, 2026, 2, 27, 17, 0, RECUR_MONTHLY, 1, DAY_FRIDAY, 0, WEEK_LAST},
    {"first Sunday", TYPE_RECURRING, 2026, 3, 1, 11, 0, RECUR_MONTHLY, 1, DAY_SUNDAY, 0,
     WEEK_FIRST},
    {"second Tuesday every 3 months to 2028", TYPE_RECURRING, 2026, 3, 10, 12, 0, RECUR_MONTHLY, 3,
     DAY_TUESDAY, 0, WEEK_SECOND, 2028, 1, 1},
    {"yearly on 29 February", TYPE_RECURRING, 2028, 2, 29, 8, 0, RECUR_YEARLY, 2, 0, 29},
    {"yearly on 31 April", TYPE_RECURRING, 2026, 5, 31, 8, 0, RECUR_YEARLY, 4, 0, 31},
    {"last Sunday of October", TYPE_RECURRING, 2026, 10, 25, 1, 30, RECUR_YEARLY, 10, DAY_SUNDAY, 0,
     WEEK_LAST},
    {"10 March until 2031", TYPE_RECURRING, 2027, 3, 10, 23, 59, RECUR_YEARLY, 3, 0, 10, 0, 2031, 3,
     10},
    {"one time", TYPE_ALARM, 2026, 3, 29, 3, 30},
    {"countdown", TYPE_COUNTDOWN, 2026, 3, 20, 14, 7},
    {"rung once", TYPE_ALARM, 2026, 3, 1, 9, 0, RECUR_DAYS, 1, 0, 0, 0, 0, 0, 0, true},
};

// CTime reads the fields in the zone in force at the time of the call, so Make has to run after
// SetUp has chosen Berlin.
CAlarmInfo Make(const Case& c)
{
  CAlarmInfo item;
  item.m_nType = c.nType;
  item.m_timeAlarm = CTime(c.y, c.m, c.d, c.h, c.mi, 0);
  item.m_strDescription = QString::fromUtf8(c.pszName);
  // The defaults go in before the case's own values, which would otherwise be overwritten. A
  // byDays of 0 leaves the default weekdays alone, while m_nDay and m_nWeekOrdinal are set even
  // when they are 0.
  item.SetRecurDefaults();
  item.m_nRecurType = c.nRule;
  item.m_nEvery = c.nEvery;
  if (c.byDays)
    item.m_byDays = c.byDays;
  item.m_nDay = c.nDay;
  item.m_nWeekOrdinal = c.nOrdinal;
  if (c.nEndY)
    item.SetEndDate(CDate::FromMDY(c.nEndM, c.nEndD, c.nEndY));
  item.SetComplete(c.bComplete);
  return item;
}

// When the item rings from now on by our own rule, as the scheduler moves it.
std::vector<std::int64_t> OurOccurrences(CAlarmInfo item, int n)
{
  // The item is taken by value, so stepping it below leaves the caller's item as it was. The first
  // entry is the occurrence it already stands at.
  std::vector<std::int64_t> v{item.m_timeOccurrence.GetTime()};
  if (item.GetType() != TYPE_RECURRING || item.IsComplete())
    return v;
  while (static_cast<int>(v.size()) < n) {
    // The item's own alarm time is handed in as the moment the occurrence ends, so the series
    // moves on one ring at a time, wherever the test clock stands.
    item.EndOccurrence(item.m_timeAlarm);
    // A rule with an end date completes here, so the result can hold fewer than n times.
    if (item.IsComplete())
      break;
    v.push_back(item.m_timeOccurrence.GetTime());
  }
  return v;
}

// Comparing text makes a failure readable, and %Z keeps apart clock times that occur twice: 02:30
// on 25 October 2026 is first CEST and then CET.
std::string Show(std::int64_t t)
{
  return CTime(t).Format("%Y-%m-%d %H:%M %Z").toStdString();
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    testenv::SetTimeZone("Europe/Berlin");
    // Noon is meant in Berlin, 11:00 UTC, so the zone has to be set first.
    testenv::SetNow(CTime(2026, 3, 1, 12, 0, 0).GetTime());
  }
  void TearDown() override
  {
    testenv::ResetNow();
    testenv::SetTimeZone("UTC");
  }

  // Writes the export and has the Python reader expand it.
  QJsonObject ReadBack(const CExportResult& r)
  {
    // The same path is used for each call, so a later export replaces the earlier one.
    const QString strPath = m_dir.filePath(QStringLiteral("export.ics"));
    QFile f(strPath);
    // ASSERT needs a function returning void, so failures are only recorded here and the function
    // runs on.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.data);
    f.close();
    // The last argument limits how many occurrences the reader expands and has to match the 20
    // asked of OurOccurrences.
    const calpeers::Run run =
        calpeers::RunTool(QStringLiteral("/usr/bin/python3"),
                          {calpeers::PeerScript("ical_read.py"), strPath, QStringLiteral("20")});
    EXPECT_TRUE(run.bOk) << run.strError.toStdString() << "\n" << r.data.toStdString();
    // Output that is not JSON gives an empty object, which the callers notice by their size
    // checks.
    return QJsonDocument::fromJson(run.out).object();
  }

  QTemporaryDir m_dir;
};

TEST_F(ExportTest, IndependentReaderGivesOurNextTwentyOccurrencesAcrossSummerTime)
{
  const QString strMissing = calpeers::PythonMissing();
  if (!strMissing.isEmpty())
    GTEST_SKIP() << strMissing.toStdString();

  std::vector<CAlarmInfo> items;
  for (const Case& c : kCases) items.push_back(Make(c));
  // Pointers are taken once items is full, because a push_back that reallocates would leave them
  // dangling. items must not grow while ptrs is in use.
  std::vector<const CAlarmInfo*> ptrs;
  for (const CAlarmInfo& i : items) ptrs.push_back(&i);

  const CExportResult r = ExportICalendar(ptrs, QStringLiteral("Europe/Berlin"));
  ASSERT_EQ(r.nExported, static_cast<int>(std::size(kCases)));
  const QJsonObject read = ReadBack(r);
  EXPECT_TRUE(read[QStringLiteral("zones")].toArray().contains(QStringLiteral("Europe/Berlin")))
      << r.data.toStdString();
  const QJsonObject readItems = read[QStringLiteral("items")].toObject();
  // The object is keyed by UID, so two items sharing one would make it smaller than the table.
  ASSERT_EQ(readItems.size(), static_cast<int>(std::size(kCases)));

  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(kCases[i].pszName);
    // listUids runs parallel to the exported pointers, so the index of the case finds its UID.
    const QJsonObject got = readItems[r.listUids[static_cast<int>(i)]].toObject();
    ASSERT_FALSE(got.isEmpty()) << "no component with the item's UID";
    EXPECT_EQ(got[QStringLiteral("summary")].toString(), items[i].GetDescription());
    EXPECT_EQ(got[QStringLiteral("kind")].toString(), QStringLiteral("VEVENT"));
    EXPECT_EQ(got[QStringLiteral("alarms")].toArray(), QJsonArray{QStringLiteral("DISPLAY")});
    // Relies on RECUR_MONTHLY and RECUR_YEARLY being the highest rule values. One-time cases carry
    // the default RECUR_DAYS, hence the second half of the condition; shorter steps are not held
    // to a zone here.
    if (kCases[i].nRule >= RECUR_MONTHLY || kCases[i].nType != TYPE_RECURRING) {
      EXPECT_EQ(got[QStringLiteral("tzid")].toString(), QStringLiteral("Europe/Berlin"));
    }

    const std::vector<std::int64_t> want = OurOccurrences(items[i], 20);
    // "Never" is written without UNTIL, while our series stops at the date
    // that stands for it; compare up to that date.
    const std::int64_t nNever = CDate(DATE_NEVER).GetMidnight().GetTime();
    // Cases with an end date are not filtered, so a ring the reader finds past that date shows up
    // as a wrong count.
    std::vector<std::int64_t> have;
    for (const QJsonValue& v : got[QStringLiteral("occurrences")].toArray())
      if (static_cast<std::int64_t>(v.toDouble()) < nNever || kCases[i].nEndY)
        have.push_back(static_cast<std::int64_t>(v.toDouble()));
    // Has to be an ASSERT, since the loop below indexes both vectors up to want.size().
    ASSERT_EQ(have.size(), want.size()) << got[QStringLiteral("rrule")].toString().toStdString();
    for (size_t k = 0; k < want.size(); ++k)
      EXPECT_EQ(Show(have[k]), Show(want[k]))
          << "occurrence " << k << " of " << got[QStringLiteral("rrule")].toString().toStdString();
  }
  EXPECT_TRUE(r.listApprox.isEmpty()) << r.listApprox.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExportTest, NotesBecomeToDosTimersAreLeftOutNearestFormsAreNamed)
{
  const QString strMissing = calpeers::PythonMissing();
  if (!strMissing.isEmpty())
    GTEST_SKIP() << strMissing.toStdString();

  CAlarmInfo open(QStringLiteral("Buy milk\nand bread"), TYPE_NOTE);
  CAlarmInfo done(QStringLiteral("Call back"), TYPE_NOTE);
  done.SetComplete(true);
  CAlarmInfo timer(QStringLiteral("Tea"), TYPE_TIMER);
  // Two-month steps from 31 January reach September, which has no 31st. This rule is expected in
  // listApprox, unlike the plain monthly 31st in the table.
  CAlarmInfo skip = Make(
      {"every 2 months on the 31st", TYPE_RECURRING, 2026, 1, 31, 10, 0, RECUR_MONTHLY, 2, 0, 31});
  skip.m_strUid = QStringLiteral("kept-uid@example");

  const CExportResult r =
      ExportICalendar({&open, &done, &timer, &skip}, QStringLiteral("Europe/Berlin"));
  EXPECT_EQ(r.nExported, 3);
  // The timer is counted apart and gets no component, but keeps its slot in listUids as an empty
  // string, so the UIDs after it stay at the index of their item.
  EXPECT_EQ(r.nTimers, 1);
  ASSERT_EQ(r.listUids.size(), 4);
  EXPECT_TRUE(r.listUids[2].isEmpty());
  // An item that already has a UID is exported under it.
  EXPECT_EQ(r.listUids[3], QStringLiteral("kept-uid@example"));
  ASSERT_EQ(r.listApprox.size(), 1);
  EXPECT_TRUE(r.listApprox[0].startsWith(QStringLiteral("every 2 months on the 31st: ")));

  const QJsonObject items = ReadBack(r)[QStringLiteral("items")].toObject();
  ASSERT_EQ(items.size(), 3);
  const QJsonObject o = items[r.listUids[0]].toObject();
  EXPECT_EQ(o[QStringLiteral("kind")].toString(), QStringLiteral("VTODO"));
  // The first line of a note becomes the summary, and the whole text goes into the description.
  EXPECT_EQ(o[QStringLiteral("summary")].toString(), QStringLiteral("Buy milk"));
  EXPECT_EQ(o[QStringLiteral("description")].toString(), QStringLiteral("Buy milk\nand bread"));
  EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("NEEDS-ACTION"));
  EXPECT_FALSE(o[QStringLiteral("completed")].toBool());
  const QJsonObject d = items[r.listUids[1]].toObject();
  EXPECT_EQ(d[QStringLiteral("status")].toString(), QStringLiteral("COMPLETED"));
  EXPECT_TRUE(d[QStringLiteral("completed")].toBool());
}

TEST_F(ExportTest, ZoneTheLibraryDoesNotKnowIsWrittenInUtcAndSaidSo)
{
  CAlarmInfo monthly = Make({"first Sunday", TYPE_RECURRING, 2026, 3, 1, 11, 0, RECUR_MONTHLY, 1,
                             DAY_SUNDAY, 0, WEEK_FIRST});
  const CExportResult r = ExportICalendar({&monthly}, QStringLiteral("Nowhere/Atlantis"));
  EXPECT_FALSE(r.data.contains("VTIMEZONE"));
  // The first Sunday is 1 March 2026, still winter time, so 11:00 in Berlin is 10:00 UTC.
  EXPECT_TRUE(r.data.contains("DTSTART:20260301T100000Z")) << r.data.toStdString();
  ASSERT_EQ(r.listApprox.size(), 1);
  EXPECT_TRUE(
      r.listApprox[0].contains(QStringLiteral("written in UTC, the time zone Nowhere/Atlantis")));
}

}  // namespace
