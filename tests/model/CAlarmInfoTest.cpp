/*
 * Checks that CAlarmInfo moves recurring items to the right local moment, ends and postpones
 * occurrences, runs timers, copies itself and builds its texts. Two tables of start readings,
 * rules and expected followers each drive a parameterized test, and the other tests call the item
 * directly. Recurring builds most items, ScheduleNext or EndOccurrence moves them on, and IsLocal
 * judges the result in the zone in force. The time zone, the test clock and the application
 * services outlive a single call, so the zone has to be set before a local reading is converted,
 * and the clock before code that reads the current time runs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TestEnv.h"
#include "model/AppServices.h"
#include "model/CAlarmInfo.h"

namespace {

// A calendar reading without a zone, with the month counted from 1. It names a moment only once At
// converts it, so the same values give different instants in different zones.
struct Local {
  int y, m, d, h, mi, s;
};

// Converts in the zone that is set at the time of the call, so SetTimeZone must come first. With
// Berlin set, 10 June 2025 00:30 is 22:30 UTC on the 9th.
CTime At(const Local& l)
{
  return CTime(l.y, l.m, l.d, l.h, l.mi, l.s);
}

// Used for failure messages. The zone abbreviation matters there, because two instants in a
// repeated hour print the same digits.
std::string Show(CTime t)
{
  return t.Format("%Y-%m-%d %H:%M:%S %Z").toStdString();
}

// Compares the six calendar fields, not the instant. Both passes through a repeated 02:30 satisfy
// it, so tests that care which one was chosen must also compare the offset or the order.
testing::AssertionResult IsLocal(CTime t, const Local& l)
{
  std::tm tm{};
  if (!t.GetLocalTm(tm))
    return testing::AssertionFailure() << "no local time for " << t.GetTime();
  // std::tm counts years from 1900 and months from 0, so January 2025 is held as 125 and 0.
  if (tm.tm_year + 1900 == l.y && tm.tm_mon + 1 == l.m && tm.tm_mday == l.d && tm.tm_hour == l.h &&
      tm.tm_min == l.mi && tm.tm_sec == l.s)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << Show(t) << ", want " << l.y << "-" << l.m << "-"
                                     << l.d << " " << l.h << ":" << l.mi << ":" << l.s;
}

// Runs each test in a zone (the test main puts UTC back) and puts the system
// clock back afterwards.
class ZoneTest : public ::testing::Test {
 protected:
  // gtest also runs this after a failed ASSERT, which only leaves the test body, so a clock set by
  // one test does not reach the next.
  void TearDown() override { testenv::ResetNow(); }
};

// Builds an item that is not delayed: alarm and occurrence start equal. The end date stays at the
// constructor's DATE_NEVER, so the end date stops nothing unless a test sets one. "Own text"
// becomes the original description, which the step tests expect to see restored.
CAlarmInfo Recurring(CTime occurrence, int nRule, int nEvery, std::uint8_t byDays = 0, int nDay = 0,
                     int nOrdinal = 0)
{
  CAlarmInfo a(QStringLiteral("Own text"), TYPE_RECURRING);
  // The constructor has already stamped both times from the current time, so they are overwritten
  // here, after construction.
  a.m_timeAlarm = occurrence;
  a.m_timeOccurrence = occurrence;
  a.m_nRecurType = nRule;
  a.m_nEvery = nEvery;
  a.m_byDays = byDays;
  a.m_nDay = nDay;
  a.m_nWeekOrdinal = nOrdinal;
  return a;
}

// One row of the recurrence table. Each entry in next is reached from the one before it, not from
// start, so a wrong step also shifts the rows after it.
struct RecurCase {
  const char* name;
  const char* tz;
  Local start;
  // For RECUR_YEARLY, every is the month rather than an interval: the last Monday of May is stored
  // with every 5. For the other rules it counts units between occurrences.
  int rule, every;
  std::uint8_t days;
  // A nonzero day selects a date in the month. With day 0, the ordinal and the weekday mask select
  // it: 0 with WEEK_LAST and DAY_FRIDAY gives 28 February, then 28 March 2025.
  int day, ordinal;
  std::vector<Local> next;  // the occurrences that follow, in order
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RecurCase. Without it, messages would show the raw bytes of the row.
void PrintTo(const RecurCase& c, std::ostream* os)
{
  *os << c.name;
}

// Rows worth tracing before changing a rule: every 14 months from November 2025 gives 11 + 14 =
// 25, which is January two years on. Every two weeks from Saturday 11 January counts from that
// week's Sunday, the 5th, to the 19th, and Saturday the 25th then follows in the same week with no
// further jump. 29 February becomes 29 March in 2005, yet the rule still looks at February each
// year, so 2008 gives 29 February again.
const RecurCase kRecurCases[] = {
    {"MinutesEvery15",
     "UTC",
     {2025, 1, 1, 9, 0, 0},
     RECUR_MINUTES,
     15,
     0,
     0,
     0,
     {{2025, 1, 1, 9, 15, 0}, {2025, 1, 1, 9, 30, 0}}},
    {"HoursOverMidnight",
     "UTC",
     {2025, 1, 1, 22, 0, 0},
     RECUR_HOURS,
     5,
     0,
     0,
     0,
     {{2025, 1, 2, 3, 0, 0}, {2025, 1, 2, 8, 0, 0}}},
    {"HoursThroughBerlinRepeatedHour",
     "Europe/Berlin",
     {2025, 10, 26, 1, 30, 0},
     RECUR_HOURS,
     1,
     0,
     0,
     0,
     {{2025, 10, 26, 2, 30, 0}, {2025, 10, 26, 2, 30, 0}, {2025, 10, 26, 3, 30, 0}}},
    {"WeeklyMondayThursday",
     "UTC",
     {2025, 1, 6, 9, 0, 0},
     RECUR_WEEKLY,
     1,
     DAY_MONDAY | DAY_THURSDAY,
     0,
     0,
     {{2025, 1, 9, 9, 0, 0}, {2025, 1, 13, 9, 0, 0}, {2025, 1, 16, 9, 0, 0}}},
    {"WeeklyEveryTwoWeeksWednesday",
     "UTC",
     {2025, 1, 8, 9, 0, 0},
     RECUR_WEEKLY,
     2,
     DAY_WEDNESDAY,
     0,
     0,
     {{2025, 1, 22, 9, 0, 0}, {2025, 2, 5, 9, 0, 0}}},
    // From a Saturday the jump goes to the Sunday of the week N weeks on,
    // not to the next day.
    {"WeeklyEveryTwoWeeksWeekend",
     "UTC",
     {2025, 1, 11, 10, 0, 0},
     RECUR_WEEKLY,
     2,
     DAY_SUNDAY | DAY_SATURDAY,
     0,
     0,
     {{2025, 1, 19, 10, 0, 0}, {2025, 1, 25, 10, 0, 0}, {2025, 2, 2, 10, 0, 0}}},
    // February and later short months lack day 31: the month moves on, no clamping.
    {"MonthlyDay31",
     "UTC",
     {2025, 1, 31, 10, 30, 0},
     RECUR_MONTHLY,
     1,
     0,
     31,
     0,
     {{2025, 3, 31, 10, 30, 0},
      {2025, 5, 31, 10, 30, 0},
      {2025, 7, 31, 10, 30, 0},
      {2025, 8, 31, 10, 30, 0},
      {2025, 10, 31, 10, 30, 0},
      {2025, 12, 31, 10, 30, 0},
      {2026, 1, 31, 10, 30, 0}}},
    {"MonthlyDay30AfterJanuary",
     "UTC",
     {2025, 1, 30, 8, 0, 0},
     RECUR_MONTHLY,
     1,
     0,
     30,
     0,
     {{2025, 3, 30, 8, 0, 0}, {2025, 4, 30, 8, 0, 0}}},
    {"MonthlyEvery12",
     "UTC",
     {2025, 1, 15, 8, 0, 0},
     RECUR_MONTHLY,
     12,
     0,
     15,
     0,
     {{2026, 1, 15, 8, 0, 0}}},
    {"MonthlyEvery13",
     "UTC",
     {2025, 1, 15, 8, 0, 0},
     RECUR_MONTHLY,
     13,
     0,
     15,
     0,
     {{2026, 2, 15, 8, 0, 0}, {2027, 3, 15, 8, 0, 0}}},
    {"MonthlyEvery14FromNovember",
     "UTC",
     {2025, 11, 15, 8, 0, 0},
     RECUR_MONTHLY,
     14,
     0,
     15,
     0,
     {{2027, 1, 15, 8, 0, 0}}},
    {"MonthlyEvery24",
     "UTC",
     {2025, 1, 15, 8, 0, 0},
     RECUR_MONTHLY,
     24,
     0,
     15,
     0,
     {{2027, 1, 15, 8, 0, 0}}},
    // The fifth Friday when the month has one, else the fourth.
    {"MonthlyLastFriday",
     "UTC",
     {2025, 1, 31, 18, 0, 0},
     RECUR_MONTHLY,
     1,
     DAY_FRIDAY,
     0,
     WEEK_LAST,
     {{2025, 2, 28, 18, 0, 0},
      {2025, 3, 28, 18, 0, 0},
      {2025, 4, 25, 18, 0, 0},
      {2025, 5, 30, 18, 0, 0}}},
    {"MonthlyFirstSunday",
     "UTC",
     {2025, 1, 5, 7, 0, 0},
     RECUR_MONTHLY,
     1,
     DAY_SUNDAY,
     0,
     WEEK_FIRST,
     {{2025, 2, 2, 7, 0, 0}, {2025, 3, 2, 7, 0, 0}, {2025, 4, 6, 7, 0, 0}}},
    // Monday is tested before Sunday.
    {"MonthlyOrdinalTakesMondayBeforeSunday",
     "UTC",
     {2025, 1, 6, 7, 0, 0},
     RECUR_MONTHLY,
     1,
     DAY_SUNDAY | DAY_MONDAY,
     0,
     WEEK_FIRST,
     {{2025, 2, 3, 7, 0, 0}, {2025, 3, 3, 7, 0, 0}}},
    {"MonthlyThirdWednesdayEveryTwo",
     "UTC",
     {2025, 1, 15, 12, 0, 0},
     RECUR_MONTHLY,
     2,
     DAY_WEDNESDAY,
     0,
     WEEK_THIRD,
     {{2025, 3, 19, 12, 0, 0}, {2025, 5, 21, 12, 0, 0}}},
    {"MonthlyRestoresHourMinuteWithSeconds0",
     "UTC",
     {2025, 1, 10, 9, 45, 37},
     RECUR_MONTHLY,
     1,
     0,
     10,
     0,
     {{2025, 2, 10, 9, 45, 0}, {2025, 3, 10, 9, 45, 0}}},
    {"MonthlyBerlinKeepsLocalHour",
     "Europe/Berlin",
     {2025, 3, 15, 9, 0, 0},
     RECUR_MONTHLY,
     1,
     0,
     15,
     0,
     {{2025, 4, 15, 9, 0, 0}, {2025, 5, 15, 9, 0, 0}}},
    {"MonthlyNewYorkKeepsLocalHour",
     "America/New_York",
     {2025, 10, 20, 7, 15, 0},
     RECUR_MONTHLY,
     1,
     0,
     20,
     0,
     {{2025, 11, 20, 7, 15, 0}, {2025, 12, 20, 7, 15, 0}}},
    {"Yearly29February",
     "UTC",
     {2004, 2, 29, 12, 0, 0},
     RECUR_YEARLY,
     2,
     0,
     29,
     0,
     {{2005, 3, 29, 12, 0, 0},
      {2006, 3, 29, 12, 0, 0},
      {2007, 3, 29, 12, 0, 0},
      {2008, 2, 29, 12, 0, 0}}},
    {"YearlyLastMondayOfMay",
     "UTC",
     {2024, 5, 27, 9, 0, 0},
     RECUR_YEARLY,
     5,
     DAY_MONDAY,
     0,
     WEEK_LAST,
     {{2025, 5, 26, 9, 0, 0}, {2026, 5, 25, 9, 0, 0}}},
    // Always the next year, even when the month is still ahead this year.
    {"YearlyAlwaysNextYear",
     "UTC",
     {2025, 3, 1, 8, 0, 0},
     RECUR_YEARLY,
     12,
     0,
     25,
     0,
     {{2026, 12, 25, 8, 0, 0}}},
    {"YearlyNewYorkKeepsLocalHour",
     "America/New_York",
     {2025, 1, 1, 0, 0, 0},
     RECUR_YEARLY,
     7,
     0,
     4,
     0,
     {{2026, 7, 4, 0, 0, 0}}},
    // Values outside the limits the dialog keeps.
    {"IntervalZeroCountsAsOne",
     "UTC",
     {2025, 1, 1, 9, 0, 0},
     RECUR_MINUTES,
     0,
     0,
     0,
     0,
     {{2025, 1, 1, 9, 1, 0}}},
    {"NegativeIntervalCountsAsOne",
     "UTC",
     {2025, 1, 1, 9, 0, 0},
     RECUR_DAYS,
     -3,
     0,
     0,
     0,
     {{2025, 1, 2, 9, 0, 0}}},
    {"MonthlyIntervalZeroCountsAsOne",
     "UTC",
     {2025, 1, 15, 9, 0, 0},
     RECUR_MONTHLY,
     0,
     0,
     15,
     0,
     {{2025, 2, 15, 9, 0, 0}}},
    {"WeeklyEmptyMaskKeepsTheWeekday",
     "UTC",
     {2025, 1, 8, 9, 0, 0},
     RECUR_WEEKLY,
     2,
     0,
     0,
     0,
     {{2025, 1, 22, 9, 0, 0}, {2025, 2, 5, 9, 0, 0}}},
    {"WeeklyOnlyTheUnusedBit",
     "UTC",
     {2025, 1, 8, 9, 0, 0},
     RECUR_WEEKLY,
     1,
     0x80,
     0,
     0,
     {{2025, 1, 15, 9, 0, 0}}},
    {"MonthlyDayAbove31CountsAs31",
     "UTC",
     {2025, 1, 31, 9, 0, 0},
     RECUR_MONTHLY,
     1,
     0,
     45,
     0,
     {{2025, 3, 31, 9, 0, 0}}},
    {"OrdinalWithoutWeekdayUsesTheOccurrencesWeekday",
     "UTC",
     {2025, 1, 31, 9, 0, 0},
     RECUR_MONTHLY,
     1,
     0,
     0,
     WEEK_LAST,
     {{2025, 2, 28, 9, 0, 0}, {2025, 3, 28, 9, 0, 0}}},
    {"OrdinalAboveFourIsLast",
     "UTC",
     {2025, 4, 25, 9, 0, 0},
     RECUR_MONTHLY,
     1,
     DAY_FRIDAY,
     0,
     9,
     {{2025, 5, 30, 9, 0, 0}}},
    {"NegativeOrdinalIsFirst",
     "UTC",
     {2025, 1, 5, 9, 0, 0},
     RECUR_MONTHLY,
     1,
     DAY_SUNDAY,
     0,
     -2,
     {{2025, 2, 2, 9, 0, 0}}},
    {"YearlyMonthZeroIsJanuary",
     "UTC",
     {2025, 6, 10, 9, 0, 0},
     RECUR_YEARLY,
     0,
     0,
     10,
     0,
     {{2026, 1, 10, 9, 0, 0}}},
    {"YearlyMonth13IsDecember",
     "UTC",
     {2025, 6, 10, 9, 0, 0},
     RECUR_YEARLY,
     13,
     0,
     10,
     0,
     {{2026, 12, 10, 9, 0, 0}}},
};

// The teardown puts the zone back to UTC after each row, so a row run in Berlin or New York cannot
// change how later tests convert their readings.
class Recurrence : public ::testing::TestWithParam<RecurCase> {
 protected:
  void TearDown() override { testenv::SetTimeZone("UTC"); }
};

}  // namespace

// Steps one item through the whole row instead of building a new one per entry, so state left by
// one step is tested as the input of the next.
TEST_P(Recurrence, StepsToEachNextOccurrence)
{
  const RecurCase& c = GetParam();
  // Must precede At, which would otherwise convert the start reading in the zone left by the
  // previous code.
  testenv::SetTimeZone(c.tz);
  CAlarmInfo a = Recurring(At(c.start), c.rule, c.every, c.days, c.day, c.ordinal);
  // Gives the item a text that differs from its original, so the description check in the loop
  // proves that a step restores "Own text".
  a.SetDescription(QStringLiteral("Reminder text"));
  for (const Local& want : c.next) {
    const CTime before = a.m_timeOccurrence;
    // Fatal on failure, since the remaining entries build on this step and would only add
    // misleading messages.
    ASSERT_TRUE(a.ScheduleNext());
    EXPECT_TRUE(IsLocal(a.m_timeAlarm, want)) << "from " << Show(before);
    // After a step the item is no longer delayed, so both times must name the same instant.
    EXPECT_EQ(a.m_timeOccurrence, a.m_timeAlarm);
    // Needed besides the reading check: in the Berlin row 02:30 is followed by 02:30, and only the
    // comparison of instants shows that the item moved on by an hour.
    EXPECT_GT(a.m_timeAlarm, before);
    EXPECT_FALSE(a.IsComplete());
    EXPECT_EQ(a.GetDescription(), QStringLiteral("Own text"));
  }
}

// The row name becomes part of the test name, so names must be unique and made of letters, digits
// or underscores. A single row can then be run by a filter on its name.
INSTANTIATE_TEST_SUITE_P(AllRules, Recurrence, ::testing::ValuesIn(kRecurCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A local reading with the UTC offset in force, which tells the two
// occurrences of a repeated hour apart.
struct Shown {
  Local at;
  // Positive east of UTC: Berlin is 60 in winter and 120 in summer, New York -300 and -240, Lord
  // Howe 630 and 660.
  int offsetMinutes;
};

// Like RecurCase but with the expected offset, and without an ordinal: the test leaves that
// argument at its default 0, so a monthly row here must select by day.
struct WallCase {
  const char* name;
  const char* tz;
  Local start;
  int rule, every;
  std::uint8_t days;
  int day;
  std::vector<Shown> next;
};

// The overload for RecurCase does not accept this type, so the second table needs its own to be
// named in messages.
void PrintTo(const WallCase& c, std::ostream* os)
{
  *os << c.name;
}

// Berlin: 30 Mar 2025 02:00 -> 03:00, 26 Oct 03:00 -> 02:00. New York: 9 Mar
// 02:00 -> 03:00, 2 Nov 02:00 -> 01:00. Lord Howe (half-hour change): 6 Apr
// 02:00 -> 01:30, 5 Oct 02:00 -> 02:30.
const WallCase kWallCases[] = {
    {"DaysBerlinSpring",
     "Europe/Berlin",
     {2025, 3, 29, 9, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 3, 30, 9, 0, 0}, 120}, {{2025, 3, 31, 9, 0, 0}, 120}}},
    {"DaysBerlinAutumn",
     "Europe/Berlin",
     {2025, 10, 25, 9, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 10, 26, 9, 0, 0}, 60}, {{2025, 10, 27, 9, 0, 0}, 60}}},
    {"DaysBerlinEveryThree",
     "Europe/Berlin",
     {2025, 3, 28, 1, 59, 0},
     RECUR_DAYS,
     3,
     0,
     0,
     {{{2025, 3, 31, 1, 59, 0}, 120}, {{2025, 4, 3, 1, 59, 0}, 120}}},
    // 02:30 does not exist on the spring night: it rings when the gap ends, and
    // the day after is 02:30 again.
    {"DaysBerlinInTheGap",
     "Europe/Berlin",
     {2025, 3, 29, 2, 30, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 3, 30, 3, 0, 0}, 120},
      {{2025, 3, 31, 2, 30, 0}, 120},
      {{2025, 4, 1, 2, 30, 0}, 120}}},
    {"DaysBerlinAtTheGapStart",
     "Europe/Berlin",
     {2025, 3, 29, 2, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 3, 30, 3, 0, 0}, 120}, {{2025, 3, 31, 2, 0, 0}, 120}}},
    // 02:30 comes twice on the autumn night: the first one (summer time) rings.
    {"DaysBerlinRepeatedHour",
     "Europe/Berlin",
     {2025, 10, 25, 2, 30, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 10, 26, 2, 30, 0}, 120}, {{2025, 10, 27, 2, 30, 0}, 60}}},
    {"DaysNewYorkSpring",
     "America/New_York",
     {2025, 3, 8, 9, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 3, 9, 9, 0, 0}, -240}, {{2025, 3, 10, 9, 0, 0}, -240}}},
    {"DaysNewYorkAutumn",
     "America/New_York",
     {2025, 11, 1, 9, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 11, 2, 9, 0, 0}, -300}, {{2025, 11, 3, 9, 0, 0}, -300}}},
    {"DaysNewYorkInTheGap",
     "America/New_York",
     {2025, 3, 8, 2, 15, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 3, 9, 3, 0, 0}, -240}, {{2025, 3, 10, 2, 15, 0}, -240}}},
    {"DaysNewYorkRepeatedHour",
     "America/New_York",
     {2025, 11, 1, 1, 30, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 11, 2, 1, 30, 0}, -240}, {{2025, 11, 3, 1, 30, 0}, -300}}},
    {"DaysLordHoweInTheHalfHourGap",
     "Australia/Lord_Howe",
     {2025, 10, 4, 2, 15, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 10, 5, 2, 30, 0}, 660}, {{2025, 10, 6, 2, 15, 0}, 660}}},
    {"DaysLordHoweRepeatedHalfHour",
     "Australia/Lord_Howe",
     {2025, 4, 5, 1, 45, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 4, 6, 1, 45, 0}, 660}, {{2025, 4, 7, 1, 45, 0}, 630}}},
    {"DaysLordHoweKeepsNine",
     "Australia/Lord_Howe",
     {2025, 10, 4, 9, 0, 0},
     RECUR_DAYS,
     1,
     0,
     0,
     {{{2025, 10, 5, 9, 0, 0}, 660}, {{2025, 10, 6, 9, 0, 0}, 660}}},
    {"WeeklyBerlinSpring",
     "Europe/Berlin",
     {2025, 3, 23, 9, 0, 0},
     RECUR_WEEKLY,
     1,
     DAY_SUNDAY,
     0,
     {{{2025, 3, 30, 9, 0, 0}, 120}, {{2025, 4, 6, 9, 0, 0}, 120}}},
    // Saturday to the Sunday that starts the next week, across the change.
    {"WeeklyBerlinWeekWrapAcrossSpring",
     "Europe/Berlin",
     {2025, 3, 29, 9, 0, 0},
     RECUR_WEEKLY,
     1,
     DAY_SUNDAY | DAY_SATURDAY,
     0,
     {{{2025, 3, 30, 9, 0, 0}, 120}, {{2025, 4, 5, 9, 0, 0}, 120}}},
    {"WeeklyBerlinSundayInTheGap",
     "Europe/Berlin",
     {2025, 3, 23, 2, 30, 0},
     RECUR_WEEKLY,
     1,
     DAY_SUNDAY,
     0,
     {{{2025, 3, 30, 3, 0, 0}, 120}, {{2025, 4, 6, 2, 30, 0}, 120}}},
    {"WeeklyBerlinSundayRepeatedHour",
     "Europe/Berlin",
     {2025, 10, 19, 2, 30, 0},
     RECUR_WEEKLY,
     1,
     DAY_SUNDAY,
     0,
     {{{2025, 10, 26, 2, 30, 0}, 120}, {{2025, 11, 2, 2, 30, 0}, 60}}},
    {"WeeklyNewYorkMondayThursdayAutumn",
     "America/New_York",
     {2025, 10, 30, 8, 0, 0},
     RECUR_WEEKLY,
     1,
     DAY_MONDAY | DAY_THURSDAY,
     0,
     {{{2025, 11, 3, 8, 0, 0}, -300}, {{2025, 11, 6, 8, 0, 0}, -300}}},
    {"WeeklyLordHoweEveryTwoAcrossAutumn",
     "Australia/Lord_Howe",
     {2025, 3, 30, 7, 0, 0},
     RECUR_WEEKLY,
     2,
     DAY_SUNDAY,
     0,
     {{{2025, 4, 13, 7, 0, 0}, 630}}},
    // The monthly rule already keeps the reading; a time in the gap behaves as above.
    {"MonthlyBerlinInTheGap",
     "Europe/Berlin",
     {2025, 1, 30, 2, 30, 0},
     RECUR_MONTHLY,
     1,
     0,
     30,
     {{{2025, 3, 30, 3, 0, 0}, 120}, {{2025, 4, 30, 2, 30, 0}, 120}}},
    // Minutes and hours stay exact elapsed steps.
    {"MinutesBerlinThroughTheGap",
     "Europe/Berlin",
     {2025, 3, 30, 1, 30, 0},
     RECUR_MINUTES,
     30,
     0,
     0,
     {{{2025, 3, 30, 3, 0, 0}, 120}, {{2025, 3, 30, 3, 30, 0}, 120}}},
    {"HoursLordHoweThroughTheGap",
     "Australia/Lord_Howe",
     {2025, 10, 5, 1, 15, 0},
     RECUR_HOURS,
     1,
     0,
     0,
     {{{2025, 10, 5, 2, 45, 0}, 660}, {{2025, 10, 5, 3, 45, 0}, 660}}},
    {"HoursNewYorkThroughTheRepeatedHour",
     "America/New_York",
     {2025, 11, 2, 0, 30, 0},
     RECUR_HOURS,
     1,
     0,
     0,
     {{{2025, 11, 2, 1, 30, 0}, -240},
      {{2025, 11, 2, 1, 30, 0}, -300},
      {{2025, 11, 2, 2, 30, 0}, -300}}},
};

// Puts UTC back for the same reason as Recurrence: rows here switch between three zones with
// daylight saving.
class WallClock : public ::testing::TestWithParam<WallCase> {
 protected:
  void TearDown() override { testenv::SetTimeZone("UTC"); }
};

// Tells the two passes through a repeated hour apart, which IsLocal cannot do.
int OffsetMinutes(CTime t)
{
  std::tm tm{};
  t.GetLocalTm(tm);
  // tm_gmtoff holds seconds east of UTC and is a platform extension of std::tm, not standard C++.
  // Lord Howe's summer value of 39600 becomes 660.
  return static_cast<int>(tm.tm_gmtoff / 60);
}

}  // namespace

// Day, week and month rules must keep the clock reading, not the elapsed time. From 29 March 09:00
// in Berlin to 30 March 09:00 only 23 hours pass; adding 86400 seconds would show 10:00. Minute
// and hour rules do the opposite: 01:30 plus 30 minutes that night reads 03:00.
TEST_P(WallClock, KeepsTheLocalTimeOfDay)
{
  const WallCase& c = GetParam();
  testenv::SetTimeZone(c.tz);
  CAlarmInfo a = Recurring(At(c.start), c.rule, c.every, c.days, c.day);
  for (const Shown& want : c.next) {
    const CTime before = a.m_timeAlarm;
    ASSERT_TRUE(a.ScheduleNext());
    EXPECT_TRUE(IsLocal(a.m_timeAlarm, want.at)) << "from " << Show(before);
    // On 26 October in Berlin 02:30 with offset 120 is 00:30 UTC, and with offset 60 it is 01:30
    // UTC. The reading check accepts both, so this line decides which one rang.
    EXPECT_EQ(OffsetMinutes(a.m_timeAlarm), want.offsetMinutes) << Show(a.m_timeAlarm);
    // Compares instants, so the second 01:30 in New York, 06:30 UTC, counts as later than the
    // first at 05:30 UTC.
    EXPECT_GT(a.m_timeAlarm, before);
    EXPECT_FALSE(a.IsComplete());
  }
}

INSTANTIATE_TEST_SUITE_P(DaylightSaving, WallClock, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The occurrence that rang after the gap keeps its own time of day through a
// copy and the end of the occurrence; a reminder that lands exactly where the
// gap ends is not mistaken for such an occurrence.
TEST_F(ZoneTest, GapOccurrenceKeepsItsTimeOfDay)
{
  testenv::SetTimeZone("Europe/Berlin");
  CAlarmInfo a = Recurring(At({2025, 3, 29, 2, 30, 0}), RECUR_DAYS, 1);
  ASSERT_TRUE(a.ScheduleNext());
  // 02:30 falls in the skipped hour, so the item rings at 03:00. Fatal, because the rest of the
  // test is about an item in exactly this state.
  ASSERT_TRUE(IsLocal(a.m_timeAlarm, {2025, 3, 30, 3, 0, 0}));

  // The copy is taken while the alarm shows 03:00. If it carried only that visible time, its next
  // step would land on 03:00 instead of 02:30.
  CAlarmInfo copy(a);
  copy.EndOccurrence(a.m_timeAlarm);
  EXPECT_TRUE(IsLocal(copy.m_timeAlarm, {2025, 3, 31, 2, 30, 0}));

  // A reminder of 01:50 for ten minutes rings at 03:00 summer time: the day
  // after is 01:50, not 02:50.
  CAlarmInfo r = Recurring(At({2025, 3, 30, 1, 50, 0}), RECUR_DAYS, 1);
  // RemindAgain gets no time argument and counts from the current time, so the clock is set to the
  // occurrence first. 01:50 is 00:50 UTC; ten minutes later is 01:00 UTC, the instant the gap
  // ends.
  testenv::SetNow(At({2025, 3, 30, 1, 50, 0}).GetTime());
  r.RemindAgain(QStringLiteral("later"), 10, SPAN_MINUTES);
  ASSERT_TRUE(IsLocal(r.m_timeAlarm, {2025, 3, 30, 3, 0, 0}));
  r.EndOccurrence(r.m_timeAlarm);
  EXPECT_TRUE(IsLocal(r.m_timeAlarm, {2025, 3, 31, 1, 50, 0}));
}

// A postponed alarm must not drag the series along. Stepping from the alarm would ring at 08:40
// the next day, and each further delay would add up.
TEST_F(ZoneTest, StepStartsFromTheOccurrenceNotTheDelayedMoment)
{
  CAlarmInfo a = Recurring(At({2025, 6, 10, 8, 0, 0}), RECUR_DAYS, 1);
  a.m_timeAlarm = At({2025, 6, 10, 8, 40, 0});  // a reminder delay
  a.ScheduleNext();
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 6, 11, 8, 0, 0}));
}

// Rules the step cannot follow complete the item instead of looping or
// throwing; the times stay at the occurrence.
TEST_F(ZoneTest, UnusableRulesCompleteTheItem)
{
  // Occurrences are raw epoch seconds, because some of them cannot be written as a calendar
  // reading. 1736326800 is 8 January 2025 09:00 UTC. For the minutes row, INT64_MAX - 10 plus 60
  // would overflow, so the step has to notice this before adding.
  struct Case {
    const char* what;
    std::int64_t occurrence;
    int rule, every, day;
  } const cases[] = {
      {"unknown rule", 1736326800, 9, 1, 0},
      {"negative rule", 1736326800, -1, 1, 0},
      {"negative monthly day", 1736326800, RECUR_MONTHLY, 1, -4},
      {"negative yearly day", 1736326800, RECUR_YEARLY, 3, -1},
      {"monthly interval beyond any year", 1736326800, RECUR_MONTHLY, INT_MAX, 5},
      {"minutes past the end of time", INT64_MAX - 10, RECUR_MINUTES, 1, 0},
      {"weekly from a time with no local form", INT64_MAX, RECUR_WEEKLY, 1, 0},
      {"yearly from a time with no local form", INT64_MAX, RECUR_YEARLY, 1, 1},
  };
  for (const Case& c : cases) {
    CAlarmInfo a = Recurring(CTime(c.occurrence), c.rule, c.every, DAY_MONDAY, c.day);
    // Places the alarm a minute away from the occurrence, so the later check on the alarm proves
    // that a failed step puts it back and does not merely leave it alone.
    a.m_timeAlarm = CTime(c.occurrence - 60);
    a.SetDescription(QStringLiteral("delayed"));
    // Starts as true so that a call that throws before assigning also fails the next check.
    bool bStepped = true;
    EXPECT_NO_THROW(bStepped = a.ScheduleNext()) << c.what;
    EXPECT_FALSE(bStepped) << c.what;
    EXPECT_TRUE(a.IsComplete()) << c.what;
    EXPECT_EQ(a.m_timeAlarm.GetTime(), c.occurrence) << c.what;
    EXPECT_EQ(a.GetDescription(), QStringLiteral("Own text")) << c.what;
  }
}

// Whatever the stored values, one step either completes the item or moves it
// on by at least a minute, so a catch-up loop that repeats it while the item
// is due always ends.
TEST_F(ZoneTest, EveryStepMakesProgressOrCompletes)
{
  // Comes before the start times below, which are converted by At in this zone.
  testenv::SetTimeZone("Europe/Berlin");
  // Plain numbers instead of the rule constants, so unknown rules such as -1 go through the same
  // loops as known ones.
  const int rules[] = {-1, 0, 1, 2, 3, 4, 5, 6};
  const int everys[] = {INT_MIN, -1, 0, 1, 7, 12, 13, 100000, INT_MAX};
  const std::uint8_t masks[] = {0, 0x80, DAY_SUNDAY, DAY_SATURDAY | DAY_WEDNESDAY, 0xFF};
  const int days[] = {INT_MIN, -1, 0, 1, 29, 30, 31, 32, INT_MAX};
  const int ordinals[] = {INT_MIN, -1, 0, 3, 4, 5, INT_MAX};
  // The starts are late on 31 January of a leap year, one minute before Berlin's spring gap, and
  // the epoch itself.
  const std::int64_t starts[] = {At({2024, 1, 31, 23, 30, 0}).GetTime(),
                                 At({2025, 3, 30, 1, 59, 0}).GetTime(), 0};
  // Counts the combinations actually tried: 8 rules, 9 intervals, 5 masks, 9 days, 7 ordinals and
  // 3 starts make 68040.
  int nCombos = 0;
  for (int rule : rules)
    for (int every : everys)
      for (std::uint8_t mask : masks)
        for (int day : days)
          for (int ordinal : ordinals)
            for (std::int64_t start : starts) {
              // A fresh item per combination, since completion or a moved time would otherwise
              // leak into the next one.
              CAlarmInfo a = Recurring(CTime(start), rule, every, mask, day, ordinal);
              ++nCombos;
              // Up to three steps, because a step can leave a state the start did not have, such
              // as an alarm moved out of a gap.
              for (int step = 0; step < 3 && !a.IsComplete(); ++step) {
                const CTime before = a.m_timeOccurrence;
                bool bStepped = false;
                // ASSERT leaves the test at the first bad combination instead of printing
                // thousands. The mask is cast to int because a std::uint8_t would be streamed as a
                // character.
                ASSERT_NO_THROW(bStepped = a.ScheduleNext())
                    << rule << " " << every << " " << int(mask) << " " << day << " " << ordinal;
                // A refused step must also mark the item complete. If it did neither, a loop that
                // steps while the item is due would repeat without end.
                if (!bStepped) {
                  ASSERT_TRUE(a.IsComplete());
                  break;
                }
                // Measured from the previous occurrence. One minute is the smallest step a rule
                // can take, so a smaller difference means that the item stood still or went back.
                ASSERT_GE((a.m_timeAlarm - before).GetTotalSeconds(), 60)
                    << rule << " " << every << " " << int(mask) << " " << day << " " << ordinal
                    << " from " << Show(before);
              }
            }
  // Guards against the test passing without work, for example after a list above was emptied.
  EXPECT_GT(nCombos, 10000);
}

// The end date takes effect at two points, and the expected alarm shows which. If today has
// reached the end date, the item completes without stepping and the alarm stays at 09:00 on 10
// June. Otherwise it steps first and completes if the new date lies past the end: Tuesday 10 June
// plus a week is the 17th, after the 12th, so the item is complete with its alarm on the 17th.
TEST_F(ZoneTest, EndingAnOccurrence)
{
  struct Case {
    const char* what;
    const char* tz;
    Local occurrence;
    int kind, rule, every;
    std::uint8_t mask;
    // JulianOf takes month, day, year in that order. The field is a plain number so that a row can
    // also hold a value like 0 that no date function produced.
    std::int32_t end;  // day number
    Local now;
    bool complete;
    Local alarm;  // after the ending
  } const cases[] = {
      // Ends today: complete, even though the rule rings again later today.
      {"end date today",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_RECURRING,
       RECUR_HOURS,
       1,
       0,
       CDate::JulianOf(6, 10, 2025),
       {2025, 6, 10, 9, 0, 5},
       true,
       {2025, 6, 10, 9, 0, 0}},
      {"end date tomorrow",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_RECURRING,
       RECUR_HOURS,
       1,
       0,
       CDate::JulianOf(6, 11, 2025),
       {2025, 6, 10, 9, 0, 5},
       false,
       {2025, 6, 10, 10, 0, 0}},
      {"next occurrence after the end date",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_RECURRING,
       RECUR_WEEKLY,
       1,
       DAY_TUESDAY,
       CDate::JulianOf(6, 12, 2025),
       {2025, 6, 10, 9, 0, 5},
       true,
       {2025, 6, 17, 9, 0, 0}},
      {"occurrence on the end date is still allowed",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_RECURRING,
       RECUR_DAYS,
       1,
       0,
       CDate::JulianOf(6, 11, 2025),
       {2025, 6, 10, 9, 0, 5},
       false,
       {2025, 6, 11, 9, 0, 0}},
      {"end date passed long ago",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_RECURRING,
       RECUR_DAYS,
       1,
       0,
       CDate::JulianOf(1, 1, 2024),
       {2025, 6, 10, 9, 0, 5},
       true,
       {2025, 6, 10, 9, 0, 0}},
      {"never",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_REMINDER,
       RECUR_DAYS,
       1,
       0,
       DATE_NEVER,
       {2025, 6, 10, 9, 0, 5},
       false,
       {2025, 6, 11, 9, 0, 0}},
      {"damaged end date",
       "UTC",
       {2025, 6, 10, 9, 0, 0},
       TYPE_REMINDER,
       RECUR_DAYS,
       1,
       0,
       0,
       {2025, 6, 10, 9, 0, 5},
       true,
       {2025, 6, 10, 9, 0, 0}},
      // The end date's midnight is local: in Berlin 00:30 on the 10th is
      // already the end date, though UTC is still on the 9th.
      {"local midnight decides",
       "Europe/Berlin",
       {2025, 6, 10, 0, 15, 0},
       TYPE_RECURRING,
       RECUR_HOURS,
       1,
       0,
       CDate::JulianOf(6, 10, 2025),
       {2025, 6, 10, 0, 30, 0},
       true,
       {2025, 6, 10, 0, 15, 0}},
      {"local midnight ahead",
       "America/New_York",
       {2025, 6, 9, 22, 15, 0},
       TYPE_RECURRING,
       RECUR_HOURS,
       1,
       0,
       CDate::JulianOf(6, 10, 2025),
       {2025, 6, 9, 22, 30, 0},
       false,
       {2025, 6, 9, 23, 15, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set per row before both At calls. In the New York row 22:30 on the 9th is already 02:30 UTC
    // on the 10th; judging by the UTC date would complete the item instead of moving it to 23:15.
    testenv::SetTimeZone(c.tz);
    CAlarmInfo a = Recurring(At(c.occurrence), c.rule, c.every, c.mask);
    // Recurring always builds TYPE_RECURRING, so reminder rows switch the type here. The check
    // after the call shows that ending an occurrence turns a reminder back into a recurring item.
    a.SetType(c.kind);
    a.m_dateEnd = CDate(c.end);
    // The current time is passed in, so the test clock need not be set here.
    EXPECT_NO_THROW(a.EndOccurrence(At(c.now)));
    EXPECT_EQ(a.GetType(), TYPE_RECURRING);
    EXPECT_EQ(a.IsComplete(), c.complete);
    EXPECT_TRUE(IsLocal(a.m_timeAlarm, c.alarm));
  }
}

TEST_F(ZoneTest, ReminderResumesFromItsOccurrence)
{
  testenv::SetTimeZone("America/New_York");
  CAlarmInfo a = Recurring(At({2025, 6, 10, 8, 0, 0}), RECUR_DAYS, 1);
  a.SetDescription(QStringLiteral("Standup"));
  a.SetRecurDefaults();
  // Sets both times again after SetRecurDefaults, so the checks below start from a known 08:00
  // whatever that call did to them.
  a.m_timeAlarm = a.m_timeOccurrence = At({2025, 6, 10, 8, 0, 0});
  testenv::SetNow(At({2025, 6, 10, 8, 0, 42}).GetTime());

  // The delay counts from the start of the current minute: 08:00:42 drops to 08:00:00, and ten
  // minutes make 08:10:00, not 08:10:42.
  a.RemindAgain(QStringLiteral("Standup, later"), 10, SPAN_MINUTES);
  EXPECT_EQ(a.GetType(), TYPE_REMINDER);
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 6, 10, 8, 10, 0}));
  EXPECT_TRUE(IsLocal(a.m_timeOccurrence, {2025, 6, 10, 8, 0, 0}));
  // The alarm is now ten minutes past the occurrence. After the occurrence ends both times agree
  // again, and the same query must return false.
  EXPECT_TRUE(a.IsSnoozed(a.m_timeOccurrence));
  EXPECT_EQ(a.GetDescription(), QStringLiteral("Standup, later"));
  // Only the shown text is replaced. The original has to survive, because ending the occurrence
  // restores it.
  EXPECT_EQ(a.GetOrigDescription(), QStringLiteral("Standup"));
  // Due is inclusive: one second before the alarm it is false, at the exact second it is true.
  EXPECT_FALSE(a.IsDue(At({2025, 6, 10, 8, 9, 59})));
  EXPECT_TRUE(a.IsDue(At({2025, 6, 10, 8, 10, 0})));

  // Ends at 08:10:03, yet the next alarm is 08:00 on the 11th, since the step uses the kept
  // occurrence and neither the alarm nor the current time.
  a.EndOccurrence(At({2025, 6, 10, 8, 10, 3}));
  EXPECT_EQ(a.GetType(), TYPE_RECURRING);
  EXPECT_FALSE(a.IsComplete());
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 6, 11, 8, 0, 0}));
  EXPECT_FALSE(a.IsSnoozed(a.m_timeOccurrence));
  EXPECT_EQ(a.GetDescription(), QStringLiteral("Standup"));
}

// Only recurring items turn into reminders. Alarms and countdowns keep their type, and their
// occurrence time is left untouched.
TEST_F(ZoneTest, RemindAgainOfOtherKinds)
{
  const std::int64_t now = At({2025, 6, 10, 8, 0, 42}).GetTime();
  struct Case {
    int kind, amount, units;
    // now - 42 is the start of the minute, to which the delay is added: two hours add 7200
    // seconds, one day 86400.
    std::int64_t alarm;
  } const cases[] = {
      {TYPE_ALARM, 2, SPAN_HOURS, now - 42 + 7200},
      {TYPE_COUNTDOWN, 1, SPAN_DAYS, now - 42 + 86400},
      {TYPE_ALARM, 5, 7, now - 42},  // unknown unit: only the time is taken
  };
  for (const Case& c : cases) {
    // Set before the item is built, because both its constructor and RemindAgain read the clock.
    testenv::SetNow(now);
    CAlarmInfo a(QStringLiteral("x"), c.kind);
    // A value that no computation from the current time would give, so finding 5 afterwards proves
    // that the field was not written.
    a.m_timeOccurrence = CTime(5);
    a.RemindAgain(QStringLiteral("y"), c.amount, c.units);
    EXPECT_EQ(a.GetType(), c.kind);
    EXPECT_EQ(a.m_timeAlarm.GetTime(), c.alarm);
    EXPECT_EQ(a.m_timeOccurrence.GetTime(), 5);
    EXPECT_EQ(a.GetDescription(), QStringLiteral("y"));
  }
}

// Elapsed time advances only when UpdateTimer is called on a running timer; starting and stopping
// leave the sum as it is.
TEST_F(ZoneTest, TimerCountsOnlyTheRunningSpans)
{
  // 1000000 lies 40 seconds past a full minute, so rounding down would show in the next check.
  testenv::SetNow(1000000);
  CAlarmInfo t(QStringLiteral("tea"), TYPE_TIMER);
  EXPECT_EQ(t.m_timeAlarm.GetTime(), 1000000);  // exact, not rounded to the minute
  EXPECT_TRUE(t.IsTimerRunning());
  // The constructor already started the timer at 1000000, so this adds 60 seconds without a
  // StartTimer call.
  t.UpdateTimer(CTime(1000060));
  EXPECT_EQ(t.GetElapsed().GetTotalSeconds(), 60);

  // Stops 5 seconds after the last update. The sum stays at 60, because stopping does not add the
  // span since then.
  t.StopTimer(CTime(1000065));
  EXPECT_TRUE(t.IsComplete());
  // Stopping also records the day of the stop as the end date.
  EXPECT_EQ(t.GetEndDate(), CDate::FromTime(CTime(1000065)));
  t.UpdateTimer(CTime(1000300));  // stopped timers are not refreshed
  EXPECT_EQ(t.GetElapsed().GetTotalSeconds(), 60);

  t.StartTimer(CTime(1000660));  // after a pause of ten minutes
  EXPECT_FALSE(t.IsComplete());
  EXPECT_EQ(t.GetElapsed().GetTotalSeconds(), 60);
  // Adds 1000720 - 1000660 = 60 to the 60 kept from the first run. Counting from the first start
  // would give 720.
  t.UpdateTimer(CTime(1000720));
  EXPECT_EQ(t.GetElapsed().GetTotalSeconds(), 120);

  // A reset clears the sum, leaves the timer stopped and moves its alarm time to the moment of the
  // reset.
  t.ResetTimer(CTime(1000800));
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(t.GetElapsed().GetTotalSeconds(), 0);
  EXPECT_EQ(t.m_timeAlarm.GetTime(), 1000800);
}

TEST_F(ZoneTest, ConstructorsTakeTheCurrentMinuteAndLocalWeekday)
{
  testenv::SetTimeZone("Europe/Berlin");
  // Sunday 23:30:17 UTC is Monday 00:30:17 in Berlin.
  const CTime now = CTime(2025, 1, 6, 0, 30, 17);
  // The clock is fixed before the first item is built, so the expected values can be derived from
  // now.
  testenv::SetNow(now.GetTime());

  const CAlarmInfo d;
  // The 17 seconds past the minute are dropped.
  EXPECT_EQ(d.m_timeAlarm.GetTime(), now.GetTime() - 17);
  EXPECT_EQ(d.GetType(), TYPE_ALARM);
  EXPECT_FALSE(d.IsComplete());
  EXPECT_TRUE(d.GetDescription().isEmpty());
  EXPECT_EQ(d.m_timeOccurrence, d.m_timeAlarm);
  EXPECT_EQ(d.m_nRecurType, RECUR_DAYS);
  EXPECT_EQ(d.m_nEvery, 1);
  // The weekday comes from the local date. Taken from UTC it would be Sunday.
  EXPECT_EQ(d.m_byDays, DAY_MONDAY);
  EXPECT_EQ(d.m_nDay, 0);
  EXPECT_EQ(d.m_nWeekOrdinal, 0);
  EXPECT_EQ(d.m_dateEnd.m_lJulian, DATE_NEVER);
  // DATE_NEVER is an ordinary day number that equals a real date, so date comparisons also work on
  // items that never end.
  EXPECT_EQ(d.m_dateEnd, CDate::FromMDY(2, 4, 2036));
  EXPECT_EQ(d.m_bValid, 1);
  EXPECT_EQ(d.m_actions.m_dwFlags, 0u);

  struct Case {
    int kind;
    std::int64_t alarm;
  } const kinds[] = {{TYPE_ALARM, now.GetTime() - 17},
                     {TYPE_COUNTDOWN, now.GetTime()},
                     {TYPE_TIMER, now.GetTime()},
                     {TYPE_RECURRING, now.GetTime() - 17},
                     {TYPE_NOTE, now.GetTime() - 17}};
  // Countdowns and timers keep the seconds of the current time, while the other kinds start at the
  // full minute.
  for (const Case& c : kinds) {
    const CAlarmInfo a(QStringLiteral("text"), c.kind);
    EXPECT_EQ(a.GetType(), c.kind);
    EXPECT_EQ(a.m_timeAlarm.GetTime(), c.alarm) << c.kind;
    EXPECT_EQ(a.m_timeOccurrence, a.m_timeAlarm);
    EXPECT_EQ(a.GetOrigDescription(), QStringLiteral("text"));
  }

  // The date comes from the first argument and the time of day, seconds included, from the second.
  // The weekday must follow the chosen date: 30 March 2025 is a Sunday, while the 1 January inside
  // the time argument is a Wednesday.
  const CAlarmInfo fromDialog(CDate::FromMDY(3, 30, 2025), CTime(2025, 1, 1, 14, 5, 9),
                              QStringLiteral("dentist"), TYPE_RECURRING);
  EXPECT_TRUE(IsLocal(fromDialog.m_timeAlarm, {2025, 3, 30, 14, 5, 9}));
  EXPECT_EQ(fromDialog.m_byDays, DAY_SUNDAY);
  EXPECT_EQ(fromDialog.GetType(), TYPE_RECURRING);
  EXPECT_EQ(fromDialog.GetOrigDescription(), QStringLiteral("dentist"));
}

TEST_F(ZoneTest, CopiesCarryEveryField)
{
  // The values differ from those a new item gets, so a field that a copy forgot would keep its
  // default and break the equality.
  CAlarmInfo a = Recurring(CTime(1700000000), RECUR_MONTHLY, 3, DAY_FRIDAY, 0, WEEK_LAST);
  a.m_timeAlarm = CTime(1700000600);
  a.SetDescription(QStringLiteral("delayed"));
  a.SetComplete(true);
  a.SetType(TYPE_REMINDER);
  a.m_dateEnd = CDate::FromMDY(1, 2, 2030);
  a.m_actions.SetPopup();
  a.m_actions.m_strUrl = QStringLiteral("http://example.invalid/");
  a.m_actions.m_msg->m_strSubject = QStringLiteral("subject");
  // Set to 0 to show that validity is not copied: copies start at 1. They still compare equal to
  // the source, so equality ignores this field.
  a.m_bValid = 0;

  const CAlarmInfo copy(a);
  EXPECT_TRUE(copy == a);
  EXPECT_EQ(copy.m_bValid, 1);
  // The subject is reached through m_msg, so it is checked by its content in addition to the
  // equality above.
  EXPECT_EQ(copy.m_actions.m_msg->m_strSubject, QStringLiteral("subject"));
  // Starts as a default item, so assignment has to replace existing values rather than fill new
  // ones.
  CAlarmInfo assigned;
  assigned = a;
  EXPECT_TRUE(assigned == a);
  EXPECT_EQ(assigned.m_bValid, 1);
  // Changes one field to show that equality looks at it and does not simply return true.
  assigned.m_nWeekOrdinal = 1;
  EXPECT_FALSE(assigned == a);
}

TEST_F(ZoneTest, SpansDatesAndEndDate)
{
  testenv::SetTimeZone("America/New_York");
  CAlarmInfo a = Recurring(At({2025, 3, 8, 23, 30, 0}), RECUR_DAYS, 1);
  EXPECT_TRUE(a.AddSpan(90, SPAN_MINUTES));
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 3, 9, 1, 0, 0}));
  // 01:00 winter time plus two elapsed hours is 03:00 winter time, which clocks show as 04:00
  // after the change.
  a.AddSpan(2, SPAN_HOURS);  // across the spring-forward hour
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 3, 9, 4, 0, 0}));
  a.AddSpan(1, SPAN_DAYS);
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 3, 10, 4, 0, 0}));
  const CTime before = a.m_timeAlarm;
  // Unit 3 is not a known span: the call still returns true, but the alarm must not move.
  EXPECT_TRUE(a.AddSpan(5, 3));
  EXPECT_EQ(a.m_timeAlarm, before);
  a.AddSpan(-1, SPAN_DAYS);
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 3, 9, 4, 0, 0}));

  // Takes the date from the first argument and the local time of day from the second. The reading
  // 21:15:30 carries over from January to July although the offset changes from -300 to -240
  // minutes.
  a.SetAlarmTime(CDate::FromMDY(7, 4, 2025), At({2020, 1, 1, 21, 15, 30}));
  EXPECT_TRUE(IsLocal(a.m_timeAlarm, {2025, 7, 4, 21, 15, 30}));
  EXPECT_EQ(a.GetAlarmDate(), CDate::FromMDY(7, 4, 2025));
  a.SetOccurrenceTime(CDate::FromMDY(7, 5, 2025), At({2020, 1, 1, 23, 59, 0}));
  EXPECT_EQ(a.GetOccurrenceDate(), CDate::FromMDY(7, 5, 2025));
  // The end date is the local day. The UTC date of this instant would already be 1 January 2026.
  a.SetEndDate(At({2025, 12, 31, 23, 59, 59}));  // 04:59 UTC on 1 January
  EXPECT_EQ(a.GetEndDate(), CDate::FromMDY(12, 31, 2025));
  EXPECT_TRUE(a.IsDue(a.m_timeAlarm));
  EXPECT_FALSE(a.IsDue(a.m_timeAlarm - CTimeSpan(1)));
}

namespace {
// Application services that record their calls. The returned text carries the epoch second, so a
// test can see which time was formatted without depending on a locale.
class RecordingServices : public IAppServices {
 public:
  QString FormatDate(CTime t, bool bAlternate) override
  {
    dateCalls.push_back({t, bAlternate});
    return QStringLiteral("D%1").arg(t.GetTime());
  }
  QString FormatTime(CTime t, bool bColon, bool bSeconds) override
  {
    // Joins the two flags into one: the stored value is false only if both were false, which is
    // what the test expects.
    timeCalls.push_back({t, bColon || bSeconds});
    return QStringLiteral("T%1").arg(t.GetTime());
  }
  std::vector<std::pair<CTime, bool>> dateCalls, timeCalls;
};
}  // namespace

TEST_F(ZoneTest, TextsComeFromTheApplicationFormats)
{
  RecordingServices services;
  // The registered pointer refers to a local object, so it has to be cleared before this function
  // ends. The checks up to that point are EXPECT, not ASSERT, because an early return would leave
  // the pointer behind.
  SetAppServices(&services);
  CAlarmInfo a = Recurring(CTime(1234567800), RECUR_DAYS, 1);
  // Makes the occurrence differ from the alarm, so a text built from the wrong one would show 99.
  a.m_timeOccurrence = CTime(99);
  EXPECT_EQ(a.GetTimeDateText(), QStringLiteral("T1234567800 D1234567800"));
  EXPECT_EQ(a.GetDateText(), QStringLiteral("D1234567800"));
  EXPECT_EQ(a.GetTimeText(), QStringLiteral("T1234567800"));
  SetAppServices(nullptr);
  // Two calls each: one from the combined text and one from the single date or time text.
  ASSERT_EQ(services.dateCalls.size(), 2u);
  ASSERT_EQ(services.timeCalls.size(), 2u);
  for (const auto& call : services.dateCalls)
    EXPECT_FALSE(call.second);  // never the alternate style
  for (const auto& call : services.timeCalls)
    EXPECT_FALSE(call.second);  // no colon choice, no seconds
  // The default services give some text.
  EXPECT_FALSE(a.GetTimeDateText().trimmed().isEmpty());
}

TEST_F(ZoneTest, OldRecordBecomesAPopupAlarm)
{
  testenv::SetNow(1700000033);
  // The clock reading 1700000033 is 53 seconds past a full minute, hence the expected 1699999980.
  COldAlarmInfo old;
  EXPECT_EQ(old.m_timeAlarm.GetTime(), 1699999980);  // seconds set to 0
  EXPECT_EQ(old.m_timeOccurrence, old.m_timeAlarm);
  EXPECT_EQ(old.m_dateEnd.m_lJulian, DATE_NEVER);
  old.m_nType = TYPE_RECURRING;
  old.m_strDescription = QStringLiteral("old");
  // Differs from the description, so a conversion that filled both texts from one field would be
  // noticed.
  old.m_strOrigDescription = QStringLiteral("orig");
  old.m_nRecurType = RECUR_WEEKLY;
  old.m_byDays = DAY_FRIDAY;
  old.m_dateEnd = CDate::FromMDY(1, 1, 2030);
  const CAlarmInfo a = old.ToAlarmInfo();
  // Compares the whole flag word rather than testing one bit, so the converted item must have the
  // popup action and no other.
  EXPECT_EQ(a.m_actions.m_dwFlags, static_cast<std::uint32_t>(ACTION_POPUP));
  EXPECT_EQ(a.GetType(), TYPE_RECURRING);
  EXPECT_EQ(a.GetDescription(), QStringLiteral("old"));
  EXPECT_EQ(a.GetOrigDescription(), QStringLiteral("orig"));
  EXPECT_EQ(a.m_nRecurType, RECUR_WEEKLY);
  EXPECT_EQ(a.m_byDays, DAY_FRIDAY);
  EXPECT_EQ(a.m_timeAlarm, old.m_timeAlarm);
  EXPECT_EQ(a.m_dateEnd, CDate::FromMDY(1, 1, 2030));
}
