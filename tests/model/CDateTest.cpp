/*
 * Checks CDate, a day number paired with a format style, and CDateFormat, the shared patterns by
 * which dates are shown and read. The calendar tests compare day numbers with fixed values and
 * with a calendar counted along by hand. Formatting, parsing and date entry depend on the
 * installed pictures and on the current day, so those tests use a fixture that sets both. Clock,
 * time zone, pictures, picture source, default locale and translations are shared by the whole
 * process, so a change that is left in place reaches the tests that run after it.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

#include "TestEnv.h"
#include "model/CDate.h"
#include "model/CDateFormat.h"
#include "platform/Translations.h"

namespace {

// 2026-06-15 12:00:00 UTC
constexpr std::int64_t kJune2026 = 1781524800;

// 2440588 is the day number of 1970-01-01, so the difference counts days since the epoch; 43200
// seconds lead to noon. The cast must come before the multiplication, since the seconds for 2080
// exceed 32 bits. Mind the order of the arguments: year first here, month first in JulianOf.
std::int64_t NoonUtc(int y, int m, int d)
{
  return (static_cast<std::int64_t>(CDate::JulianOf(m, d, y)) - 2440588) * 86400 + 43200;
}

// Installs the pictures of a test and restores the built-in ones afterwards.
class DateFormatTest : public ::testing::Test {
 protected:
  void UsePictures(const char* sep, const char* shortPic, const char* longPic)
  {
    CDateFormat::Instance().Load(QString::fromUtf8(sep), QString::fromUtf8(shortPic),
                                 QString::fromUtf8(longPic));
  }
  // The clock is fixed because two-digit years and missing parts of a date are filled in from
  // today. Noon UTC keeps the local date at the 15th in zones less than twelve hours away.
  void SetUp() override
  {
    testenv::SetNow(kJune2026);
    UsePictures("/", "M/d/yy", "dddd, MMMM dd, yyyy");
  }
  // The pictures live in the one CDateFormat instance, which outlasts the fixture, so a test's own
  // pictures would otherwise stay in force for later tests.
  void TearDown() override
  {
    UsePictures("/", "M/d/yy", "MMMM dd, yyyy");
    testenv::ResetNow();
  }
};

}  // namespace

TEST(CDate, DayNumbersOfKnownDates)
{
  // The weekday follows from the day number as its remainder by 7 plus 1: 2451545 leaves 5, which
  // gives 6, a Saturday. That is a quick check for new rows.
  struct Case {
    int m, d, y;
    std::int32_t julian;
    int dow;  // 1 Monday .. 7 Sunday
  } const cases[] = {
      {1, 1, 2000, 2451545, 6},   {2, 29, 2000, 2451604, 2},  {1, 1, 1970, 2440588, 4},
      {2, 4, 2036, 2464728, 1},   {12, 31, 1999, 2451544, 5}, {3, 1, 1900, 2415080, 4},
      {10, 15, 1582, 2299161, 5}, {12, 31, 2035, 2464693, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const CDate date(CDate::MakeJulian(c.m, c.d, c.y));
    EXPECT_EQ(date.m_lJulian, c.julian);
    EXPECT_EQ(date.GetMonth(), c.m);
    EXPECT_EQ(date.GetDay(), c.d);
    EXPECT_EQ(date.GetYear(), c.y);
    EXPECT_EQ(date.GetDayOfWeek(), c.dow);
  }
}

TEST(CDate, MakeJulianRejectsDaysThatDoNotExist)
{
  // 0 means "no date", so callers can test the result without an exception. 1900 and 2100 are
  // divisible by 100 but not by 400 and have no 29 February; 2400 has one.
  EXPECT_EQ(CDate::MakeJulian(2, 29, 1900), 0);
  EXPECT_EQ(CDate::MakeJulian(2, 29, 2100), 0);
  EXPECT_NE(CDate::MakeJulian(2, 29, 2400), 0);
  EXPECT_EQ(CDate::MakeJulian(4, 31, 2020), 0);
  EXPECT_EQ(CDate::MakeJulian(0, 1, 2020), 0);
  EXPECT_EQ(CDate::MakeJulian(13, 1, 2020), 0);
  EXPECT_EQ(CDate::MakeJulian(1, 0, 2020), 0);
  EXPECT_EQ(CDate::MakeJulian(-1, 5, 2020), 0);
  EXPECT_EQ(CDate::MakeJulian(1, 32, 2020), 0);
  EXPECT_NE(CDate::MakeJulian(12, 31, 2020), 0);
}

// Walks every day over five centuries: the components must advance like a
// calendar and the forward formula must give the day back.
TEST(CDate, ComponentsAreTheInverseOfTheFormulaOnEveryDay)
{
  // The first weekday is taken from CDate itself, so this loop proves the succession of weekdays;
  // the table of known dates pins them to the real ones.
  int m = 1, d = 1, y = 1600, dow = CDate(CDate::JulianOf(1, 1, 1600)).GetDayOfWeek();
  for (std::int32_t j = CDate::JulianOf(1, 1, 1600); j <= CDate::JulianOf(12, 31, 2100); ++j) {
    const CDate date(j);
    int gm = 0, gd = 0, gy = 0;
    date.GetMDY(gm, gd, gy);
    // ASSERT stops at the first wrong day. With more than 180,000 days in the loop, one mistake
    // would otherwise flood the output.
    ASSERT_EQ(gm, m) << j;
    ASSERT_EQ(gd, d) << j;
    ASSERT_EQ(gy, y) << j;
    ASSERT_EQ(date.GetDayOfWeek(), dow) << j;
    ASSERT_EQ(CDate::JulianOf(m, d, y), j);
    ASSERT_EQ(date.DaysInMonth(), CDate::DaysInMonth(m, y));
    // The expected date is advanced with the month lengths alone, without GetMDY, so that an error
    // in the inverse formula cannot hide in the expectation.
    if (++d > CDate::DaysInMonth(m, y)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
    // Weekdays run from 1 to 7, so the step wraps 7 to 1 and takes 3 to 4.
    dow = dow % 7 + 1;
  }
}

TEST(CDate, YearAndMonthLengths)
{
  // The rows cover the three leap year rules: divisible by 4, not by 100, but again by 400.
  struct Case {
    int y;
    bool leap;
  } const cases[] = {{1900, false}, {2000, true},  {2004, true},
                     {2023, false}, {2100, false}, {2400, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(CDate::IsLeapYear(c.y), c.leap) << c.y;
    EXPECT_EQ(CDate::DaysInYear(c.y), c.leap ? 366 : 365) << c.y;
    EXPECT_EQ(CDate::FromMDY(2, 1, c.y).DaysInMonth(), c.leap ? 29 : 28) << c.y;
    EXPECT_EQ(CDate::IsValidDay(2, 29, c.y), c.leap) << c.y;
    EXPECT_EQ(CDate::FromMDY(12, 31, c.y).GetDayOfYear(), c.leap ? 366 : 365) << c.y;
  }
  EXPECT_EQ(CDate::FromMDY(12, 5, 2021).DaysInMonth(), 31);
  EXPECT_EQ(CDate::FromMDY(1, 1, 2021).GetDayOfYear(), 1);
  // 31 days of January and 29 of February precede it, so 1 March is day 61 in a leap year.
  EXPECT_EQ(CDate::FromMDY(3, 1, 2020).GetDayOfYear(), 61);
  EXPECT_FALSE(CDate::IsValidDay(13, 1, 2020));
}

TEST(CDate, IncrementAndSubtract)
{
  CDate date = CDate::FromMDY(12, 31, 2019);
  // The postfix form returns the day before the step, here across the end of a year.
  const CDate prev = date++;
  EXPECT_EQ(prev, CDate::FromMDY(12, 31, 2019));
  EXPECT_EQ(date, CDate::FromMDY(1, 1, 2020));
  // 31 days back from 1 January is 1 December and 61 is 1 November, so 60 days lead to 2 November.
  // The operator returns the changed date.
  const CDate after = (date -= 60);
  EXPECT_EQ(after, CDate::FromMDY(11, 2, 2019));
  EXPECT_EQ(date, after);
}

TEST(CDate, TwoDigitYearsLieWithinFiftyYearsOfToday)
{
  // A two-digit year is put into today's century and moved by 100 if that is more than fifty years
  // off. In 2026, 76 gives 2076, exactly fifty ahead, and stays, while 77 would be 51 ahead and
  // becomes 1977. In 2080, 30 stays at 2030, but 29 would be 51 years back and becomes 2129.
  struct Case {
    std::int64_t now;
    int typed;
    int year;
  } const cases[] = {
      {kJune2026, 76, 2076},           {kJune2026, 77, 1977},
      {kJune2026, 26, 2026},           {kJune2026, 0, 2000},
      {kJune2026, 99, 1999},           {NoonUtc(2080, 1, 1), 30, 2030},
      {NoonUtc(2080, 1, 1), 29, 2129}, {NoonUtc(2001, 7, 1), 51, 2051},
      {NoonUtc(2001, 7, 1), 52, 1952},
  };
  for (const Case& c : cases) {
    testenv::SetNow(c.now);
    EXPECT_EQ(CDate(CDate::MakeJulian(3, 1, c.typed)).GetYear(), c.year) << c.typed;
  }
  testenv::SetNow(kJune2026);
  // The leap test uses the placed year: 2000 is leap, 1900 would not be.
  EXPECT_NE(CDate::MakeJulian(2, 29, 0), 0);
  testenv::ResetNow();
}

TEST(CDate, TodayAndLocalDateFollowTheZone)
{
  testenv::SetTimeZone("America/New_York");
  // At this moment it is 20:30 on the 15th in New York and 02:30 on the 16th in Berlin, so one
  // clock value must give two different dates.
  testenv::SetNow(NoonUtc(2026, 6, 15) + 12 * 3600 + 1800);  // 00:30 UTC on the 16th
  EXPECT_EQ(CDate(), CDate::FromMDY(6, 15, 2026));
  EXPECT_EQ(CDate::TodayWithStyle(DATE_SHORT).m_nFormat, DATE_SHORT);
  testenv::SetTimeZone("Europe/Berlin");
  EXPECT_EQ(CDate(), CDate::FromMDY(6, 16, 2026));
  testenv::ResetNow();
}

TEST(CDate, IsAfterComparesLocalMidnight)
{
  testenv::SetTimeZone("Europe/Berlin");
  // European clocks go forward on this day, but after midnight, so its start still lies in winter
  // time.
  const CDate date = CDate::FromMDY(3, 30, 2025);
  const CTime midnight(2025, 3, 30, 0, 0, 0);
  EXPECT_EQ(date.GetMidnight(), midnight);
  // The comparison is strict: a moment one second before midnight is earlier than the date, while
  // midnight itself and later hours of the same day are not.
  EXPECT_TRUE(date.IsAfter(midnight - CTimeSpan(1)));
  EXPECT_FALSE(date.IsAfter(midnight));
  EXPECT_FALSE(date.IsAfter(CTime(2025, 3, 30, 23, 59, 0)));
  // Midnight is 23:00 UTC the day before in winter time.
  EXPECT_EQ(midnight.GetTime(), 1743289200);
  // A day before 1900 and the empty day number 0 have no midnight that CTime can hold. The error
  // is thrown rather than answered with true or false.
  EXPECT_THROW(CDate::FromMDY(12, 31, 1899).IsAfter(midnight), CTimeError);
  EXPECT_THROW(CDate(0).IsAfter(midnight), CTimeError);
}

TEST(CDate, Names)
{
  EXPECT_EQ(CDate::MonthName(1), QStringLiteral("January"));
  EXPECT_EQ(CDate::MonthName(12), QStringLiteral("December"));
  // Numbers outside the range give an empty name, for months and weekdays alike.
  EXPECT_TRUE(CDate::MonthName(0).isEmpty());
  EXPECT_TRUE(CDate::MonthName(13).isEmpty());
  EXPECT_EQ(CDate::DayName(1), QStringLiteral("Monday"));
  EXPECT_EQ(CDate::DayName(7), QStringLiteral("Sunday"));
  EXPECT_TRUE(CDate::DayName(0).isEmpty());
  EXPECT_TRUE(CDate::DayName(8).isEmpty());

  // A word names a month if it has at least three letters and is a beginning of the full name, in
  // either case. Two letters would not separate March from May. "Janx" departs from the name and
  // "Januaryx" runs past it, so both give 0.
  struct Case {
    const char* word;
    int month;
  } const cases[] = {{"jan", 1}, {"Janu", 1},     {"Januar", 1}, {"JANUARY", 1}, {"Janx", 0},
                     {"ja", 0},  {"Januaryx", 0}, {"mar", 3},    {"ma", 0},      {"May", 5},
                     {"jun", 6}, {"jul", 7},      {"sept", 9},   {"DEC", 12},    {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CDate::MonthFromName(QString::fromLatin1(c.word)), c.month) << c.word;
}

// In German and French the names come from the translation, each month is
// read back from its name and from its abbreviation (French would give June
// and July the same three letters), and English names are still read.
TEST_F(DateFormatTest, NamesInTheUsersLanguageAreReadBack)
{
  UsePictures(".", "dd.MM.yyyy", "ddd, d. MMM yyyy");
  for (const char* pszLang : {"de", "fr"}) {
    // Without a loaded translation the names would stay English and the round trips below would
    // prove nothing about the language.
    ASSERT_TRUE(platform::InstallTranslations(QLocale(QString::fromLatin1(pszLang)))) << pszLang;
    EXPECT_NE(CDate::MonthName(3), QStringLiteral("March")) << pszLang;
    EXPECT_NE(CDate::DayName(1), QStringLiteral("Monday")) << pszLang;
    // Collects the abbreviations; fewer than twelve entries at the end mean that two months share
    // one and could not be told apart when read.
    QSet<QString> abbrevs;
    for (int m = 1; m <= 12; ++m) {
      const std::string strWhere = std::string(pszLang) + " month " + std::to_string(m);
      EXPECT_EQ(CDate::MonthFromName(CDate::MonthName(m)), m) << strWhere;
      QString strAbbrev = CDate::MonthAbbrev(m);
      abbrevs.insert(strAbbrev);
      // An abbreviation may be written with a dot. The bare letters have to name the month by
      // themselves.
      strAbbrev.remove(QLatin1Char('.'));
      EXPECT_EQ(CDate::MonthFromName(strAbbrev), m) << strWhere;
      // Day 5 and a year of four digits leave just the month name to be tested, and nothing has to
      // be filled in from the reference day.
      const CDate date(CDate::JulianOf(m, 5, 2005));
      const QString strText = date.Format(DATE_LONG, 64);
      CDate parsed(0);
      EXPECT_EQ(parsed.Parse(strText, 0), date.m_lJulian)
          << strWhere << " '" << strText.toStdString() << "'";
    }
    EXPECT_EQ(abbrevs.size(), 12) << pszLang;
    EXPECT_EQ(CDate::MonthFromName(QStringLiteral("March")), 3) << pszLang;
    EXPECT_EQ(CDate::MonthFromName(QStringLiteral("december")), 12) << pszLang;
  }
  // Brings back the English names that the other tests compare with; the next line makes sure of
  // it.
  platform::InstallTranslations(QLocale::c());
  EXPECT_EQ(CDate::MonthName(3), QStringLiteral("March"));
}

TEST_F(DateFormatTest, BuildsPatternsFromThePictures)
{
  // In a pattern a single letter of day or month becomes %d, a double one %0.2d, and the month of
  // the long picture %s even where it is a number. The weekday is dropped. The no-year pattern
  // loses the year along with a separator next to it.
  struct Case {
    const char *sep, *shortPic, *longPic;
    const char *shortPat, *shortNoYear, *longPat, *longNoYear;
    // An order is 0 for day first, 1 for year first and 2 for month first. monthStyle is the
    // number of M letters in the long picture: 4 for the full name, 3 for the short one, 2 for two
    // digits.
    int shortOrder, longOrder, monthStyle;
    // dayAbbrev is false just where the long picture has "dddd"; with "ddd" or no weekday at all
    // the short name is used.
    bool shortYear4, longYear4, dayAbbrev;
  } const cases[] = {
      {"/", "M/d/yy", "dddd, MMMM dd, yyyy", "%d/%d/%0.2d", "%d/%d", "%s %0.2d, %0.2d", "%s %0.2d",
       2, 2, 4, false, true, false},
      {"-", "yyyy-MM-dd", "d MMMM yyyy", "%0.2d-%0.2d-%0.2d", "%0.2d-%0.2d", "%d %s %0.2d", "%d %s",
       1, 0, 4, true, true, true},
      // The separator is not in the picture: the dot is taken and replaced.
      {"/", "dd.MM.yyyy", "ddd d. MMM yy", "%0.2d/%0.2d/%0.2d", "%0.2d/%0.2d", "%d. %s %0.2d",
       "%d. %s", 0, 0, 3, true, false, true},
      {".", "d.M.yyyy", "d 'de' MMMM 'de' yyyy", "%d.%d.%0.2d", "%d.%d", "%d de %s de %0.2d",
       "%d de %s", 0, 0, 4, true, true, true},
      // Literals after a leading year stay in the no-year pattern.
      {"/", "d/yy/M", "yyyy MM dd", "%d/%0.2d/%d", "%d/%d", "%0.2d %s %0.2d", " %s %0.2d", 0, 1, 2,
       false, true, true},
      {"/", "M/d/yy", "MMMM d, yyyy '100%'", "%d/%d/%0.2d", "%d/%d", "%s %d, %0.2d 100%%",
       "%s %d 100%%", 2, 2, 4, false, true, true},
      // Unusable pictures fall back to "M/d/yy" and "MMMM dd, yyyy".
      {"-", "bogus", "MMMMM d yyyy", "%d/%d/%0.2d", "%d/%d", "%s %0.2d, %0.2d", "%s %0.2d", 2, 2, 4,
       false, true, true},
      {"/", "M/M/yy", "d MMMM", "%d/%d/%0.2d", "%d/%d", "%s %0.2d, %0.2d", "%s %0.2d", 2, 2, 4,
       false, true, true},
      {"/", "", "", "%d/%d/%0.2d", "%d/%d", "%s %0.2d, %0.2d", "%s %0.2d", 2, 2, 4, false, true,
       true},
      {"/", "d/ddd/yy", "d y MMMM", "%d/%d/%0.2d", "%d/%d", "%s %0.2d, %0.2d", "%s %0.2d", 2, 2, 4,
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shortPic << " | " << c.longPic);
    UsePictures(c.sep, c.shortPic, c.longPic);
    // The reference is to the shared instance, so it has to be read before the next row loads
    // other pictures.
    const CDateFormat& f = CDateFormat::Instance();
    EXPECT_EQ(f.m_szShort, QString::fromUtf8(c.shortPat));
    EXPECT_EQ(f.m_szShortNoYear, QString::fromUtf8(c.shortNoYear));
    EXPECT_EQ(f.m_szLong, QString::fromUtf8(c.longPat));
    EXPECT_EQ(f.m_szLongNoYear, QString::fromUtf8(c.longNoYear));
    EXPECT_EQ(f.m_nShortOrder, c.shortOrder);
    EXPECT_EQ(f.m_nLongOrder, c.longOrder);
    EXPECT_EQ(f.m_nMonthStyle, c.monthStyle);
    EXPECT_EQ(f.m_bShortYear4, c.shortYear4);
    EXPECT_EQ(f.m_bLongYear4, c.longYear4);
    EXPECT_EQ(f.m_bDayAbbrev, c.dayAbbrev);
  }
}

TEST_F(DateFormatTest, FormatsEveryStyle)
{
  struct Case {
    const char *sep, *shortPic, *longPic;
    int m, d, y;
    // In order: long, short, long without year, short with two and with four year digits, short
    // without year, month, year, weekday, and a number that is no style and gives an empty text.
    // The year alone follows the width in the short picture and has no leading zero: 2002 gives
    // "2" with "yy", and 2005 gives "2005" with "yyyy".
    const char* texts[10];  // styles 0..9
  } const cases[] = {
      {"/",
       "M/d/yy",
       "dddd, MMMM dd, yyyy",
       5,
       21,
       2002,
       {"May 21, 2002", "5/21/02", "May 21", "5/21/02", "5/21/2002", "5/21", "May", "2", "Tuesday",
        ""}},
      {".",
       "dd.MM.yyyy",
       "ddd, d. MMM yyyy",
       1,
       5,
       2005,
       {"5. Jan 2005", "05.01.2005", "5. Jan", "05.01.05", "05.01.2005", "05.01", "Jan", "2005",
        "Wed", ""}},
      {"-",
       "yyyy-MM-dd",
       "yyyy MM dd",
       9,
       3,
       2031,
       {"2031 09 03", "2031-09-03", " 09 03", "31-09-03", "2031-09-03", "09-03", "09", "2031",
        "Wed", ""}},
      {"/",
       "d/M/yy",
       "d M yyyy",
       12,
       31,
       1999,
       {"31 12 1999", "31/12/99", "31 12", "31/12/99", "31/12/1999", "31/12", "12", "99", "Fri",
        ""}},
  };
  for (const Case& c : cases) {
    UsePictures(c.sep, c.shortPic, c.longPic);
    const CDate date = CDate::FromMDY(c.m, c.d, c.y);
    for (int style = 0; style < 10; ++style)
      EXPECT_EQ(date.Format(style), QString::fromUtf8(c.texts[style]))
          << c.shortPic << " style " << style;
  }
}

TEST_F(DateFormatTest, LongStylesNeedRoomAndTextIsCutToTheBuffer)
{
  const CDate date = CDate::FromMDY(9, 30, 2021);
  // The long styles demand a size of at least 28 whatever the text needs; this one has 18
  // characters, and still 27 yields nothing. Other styles are cut instead, with one place kept for
  // the terminator, so size 5 leaves four letters.
  EXPECT_EQ(date.Format(DATE_LONG, 28), QStringLiteral("September 30, 2021"));
  EXPECT_TRUE(date.Format(DATE_LONG, 27).isEmpty());
  EXPECT_TRUE(date.Format(DATE_LONG_NOYEAR, 27).isEmpty());
  EXPECT_EQ(date.Format(DATE_MONTH, 5), QStringLiteral("Sept"));
  EXPECT_EQ(date.Format(DATE_SHORT_YYYY, 0), QString());
  // Without an argument Format uses the style stored in the date.
  CDate styled(date.m_lJulian, DATE_SHORT_YYYY);
  EXPECT_EQ(styled.Format(), QStringLiteral("9/30/2021"));
}

// A percent sign in a picture stays text: it never becomes a conversion.
TEST_F(DateFormatTest, PercentInAPictureIsLiteral)
{
  // The percent sign is tested both as the separator and inside quoted text, since both end up in
  // a pattern that is filled in later. It has to be doubled there, or "%d" in the quotes would use
  // up an argument.
  UsePictures("%", "d%M%yyyy", "d MMMM yyyy '%s%n%d'");
  const CDate date = CDate::FromMDY(5, 21, 2002);
  EXPECT_EQ(date.Format(DATE_SHORT), QStringLiteral("21%5%2002"));
  EXPECT_EQ(date.Format(DATE_LONG), QStringLiteral("21 May 2002 %s%n%d"));
  CDate parsed(0);
  EXPECT_EQ(parsed.Parse(QStringLiteral("21%5%2002")), CDate::MakeJulian(5, 21, 2002));
}

TEST(CDateFormatFill, MismatchedOrMissingArgumentsAreHarmless)
{
  // 0.2 sets a least width, so 3 is padded to 03, while 2005 further down keeps its four digits.
  EXPECT_EQ(CDateFormat::FillPattern(QStringLiteral("%d-%0.2d-%s"), {7, 3, QStringLiteral("x")}),
            QStringLiteral("7-03-x"));
  // The argument's own type decides how it is shown, not the letter in the pattern. A translated
  // or reordered picture therefore cannot make a number be taken for a text.
  EXPECT_EQ(CDateFormat::FillPattern(QStringLiteral("%d %s"), {QStringLiteral("May"), 5}),
            QStringLiteral("May 5"));
  // A conversion without an argument leaves nothing behind, and the separators stay. An unknown
  // conversion such as %x is copied as it is, and so is a lone percent sign at the end.
  EXPECT_EQ(CDateFormat::FillPattern(QStringLiteral("%d/%d/%d"), {1}), QStringLiteral("1//"));
  EXPECT_EQ(CDateFormat::FillPattern(QStringLiteral("%x %% %"), {1}), QStringLiteral("%x % %"));
  EXPECT_EQ(CDateFormat::FillPattern(QStringLiteral("%0.2d"), {2005}), QStringLiteral("2005"));
}

TEST_F(DateFormatTest, ParsesTypedDates)
{
  // Missing parts come from this day: "21" becomes 21 March 2024, and "May 21" takes just the
  // year. The century of a two-digit year comes from the clock instead. 76 gives 2076 because
  // today is in 2026; counted from 2024 it would be 52 years ahead and fall to 1976.
  const std::int32_t ref = CDate::MakeJulian(3, 10, 2024);
  struct Case {
    const char *sep, *shortPic, *longPic;
    const char* text;
    int m, d, y;  // 0 0 0: not a date
  } const cases[] = {
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/21/02", 5, 21, 2002},
      {"/", "M/d/yy", "MMMM dd, yyyy", "21", 3, 21, 2024},
      {"/", "M/d/yy", "MMMM dd, yyyy", "21 ", 3, 21, 2024},
      {"/", "M/d/yy", "MMMM dd, yyyy", "May 21", 5, 21, 2024},
      {"/", "M/d/yy", "MMMM dd, yyyy", "21 May", 5, 21, 2024},
      {"/", "M/d/yy", "MMMM dd, yyyy", "may 21, 2002", 5, 21, 2002},
      {"/", "M/d/yy", "MMMM dd, yyyy", "21-may-2002", 5, 21, 2002},
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/21", 5, 21, 2024},
      {"/", "M/d/yy", "MMMM dd, yyyy", "  5 / 21 / 2002 extra", 5, 21, 2002},
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/21/76", 5, 21, 2076},
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/21/77", 5, 21, 1977},
      {"/", "M/d/yy", "MMMM dd, yyyy", "May", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "Tuesday", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "Sunday, May 21, 2002", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "0/5/02", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/0/02", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "5/21/0", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "2/30/02", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "13/1/02", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "May June", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "Janx 5", 0, 0, 0},
      {"/", "M/d/yy", "MMMM dd, yyyy", "99999/1/2002", 0, 0, 0},
      // Day first.
      {"/", "dd.MM.yyyy", "d. MMMM yyyy", "21.5.2002", 5, 21, 2002},
      {"/", "dd.MM.yyyy", "d. MMMM yyyy", "21.5", 5, 21, 2024},
      {"/", "dd.MM.yyyy", "d. MMMM yyyy", "21. May 2002", 5, 21, 2002},
      // Year first: a third number below 32 is the day.
      {"-", "yyyy-MM-dd", "d MMMM yyyy", "2002-05-21", 5, 21, 2002},
      {"-", "yyyy-MM-dd", "d MMMM yyyy", "5/21/2002", 5, 21, 2002},
      {"-", "yyyy-MM-dd", "d MMMM yyyy", "02-05-21", 5, 21, 2002},
      // Literal words of the long picture may stand between the parts.
      {".", "d.M.yyyy", "d 'de' MMMM 'de' yyyy", "21 de May de 2002", 5, 21, 2002},
      {".", "d.M.yyyy", "d 'de' MMMM 'de' yyyy", "21 of May 2002", 0, 0, 0},
  };
  for (const Case& c : cases) {
    UsePictures(c.sep, c.shortPic, c.longPic);
    // Starts from a day number that no row expects, so a refused text must be seen to set the date
    // to 0 and not to leave it alone.
    CDate date(12345);
    const std::int32_t j = date.Parse(QString::fromUtf8(c.text), ref);
    EXPECT_EQ(j, date.m_lJulian);
    // The month tells whether a date is expected. MakeJulian is not asked about refused rows,
    // whose parts are all 0.
    EXPECT_EQ(j, c.m ? CDate::MakeJulian(c.m, c.d, c.y) : 0) << c.shortPic << " '" << c.text << "'";
  }
}

TEST_F(DateFormatTest, ParseAgainstTodayAndTheWordToday)
{
  CDate date(0);
  for (const char* text : {"today", "TODAY", "ToDaY"}) {
    // Cleared in each round, so that a day left from the round before cannot stand in for a
    // result.
    date.m_lJulian = 0;
    EXPECT_EQ(date.Parse(QString::fromLatin1(text)), CDate::MakeJulian(6, 15, 2026)) << text;
  }
  EXPECT_EQ(date.Parse(QStringLiteral("today!")), 0);
  // With no reference day given, today supplies the rest: June and 2026 here, and just the year
  // for "Feb 3".
  EXPECT_EQ(date.Parse(QStringLiteral("3")), CDate::MakeJulian(6, 3, 2026));
  EXPECT_EQ(date.Parse(QStringLiteral("Feb 3")), CDate::MakeJulian(2, 3, 2026));
}

TEST_F(DateFormatTest, DateEntryRangeCheck)
{
  // Both ends, 1 January 1971 and 31 December 2035, are still valid. The check applies to the year
  // after its century is set, so "1/1/71" is refused as 2071 while "1/1/77" passes as 1977.
  struct Case {
    const char* text;
    bool ok;
  } const cases[] = {
      {"1/1/1970", false},
      {"1/1/2036", false},
      {"1/1/1971", true},
      {"12/31/2035", true},
      {"12/31/70", false},
      {"1/1/71", false},  // 2071 when today is in 2026
      {"1/1/77", true},
      {"soon", false},
      {"2/30/2020", false},
      {"6/15", true},                                     // this year
      {"                             5/21/2002", false},  // only the first 29 characters count
  };
  for (const Case& c : cases) {
    // Unusual start values show what is touched. A refused text must leave the day number at 777,
    // and an accepted one changes it but keeps the style, so a dialog does not lose its format.
    CDate date(777, DATE_LONG_NOYEAR);
    QString error;
    EXPECT_EQ(CheckDateEntry(QString::fromLatin1(c.text), date, &error), c.ok) << c.text;
    EXPECT_EQ(date.m_nFormat, DATE_LONG_NOYEAR);
    if (c.ok) {
      EXPECT_NE(date.m_lJulian, 777);
      EXPECT_TRUE(error.isEmpty());
    } else {
      EXPECT_EQ(date.m_lJulian, 777) << c.text;
      EXPECT_EQ(error, QStringLiteral("Invalid Date Format or Date out of range. Valid dates must "
                                      "be with 1971 and 2035."));
    }
  }
  CDate date(0);
  // The error text is optional and can be left out.
  EXPECT_TRUE(CheckDateEntry(QStringLiteral("12/31/2035"), date));
  EXPECT_EQ(date, CDate::FromMDY(12, 31, 2035));
}

TEST_F(DateFormatTest, LoadTakesThePicturesFromTheInstalledSource)
{
  // The source is a function that Load() calls when it has no arguments, so setting it changes
  // nothing until the next Load().
  CDateFormat::SetPictureSource([] {
    return DatePictures{QStringLiteral("-"), QStringLiteral("yyyy-MM-dd"),
                        QStringLiteral("d MMMM yyyy")};
  });
  CDateFormat::Instance().Load();
  EXPECT_EQ(CDate::FromMDY(5, 21, 2002).Format(DATE_SHORT), QStringLiteral("2002-05-21"));
  EXPECT_EQ(CDate::FromMDY(5, 21, 2002).Format(DATE_LONG), QStringLiteral("21 May 2002"));
  // With an empty source Load() goes back to the pictures of the default locale, which the locale
  // test below relies on.
  CDateFormat::SetPictureSource({});
}

TEST_F(DateFormatTest, LocalePicturesAreUsable)
{
  // The expected texts show the pictures after clean-up: blanks and direction marks around the
  // separators are gone, but order and leading zeros are the locale's own.
  struct Case {
    QLocale locale;
    const char* sep;
    const char* shortText;
  } const cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "/", "5/21/02"},
      {QLocale(QLocale::German, QLocale::Germany), ".", "21.05.02"},
      // Blanks after the separators: "d. M. yyyy".
      {QLocale(QLocale::Slovak, QLocale::Slovakia), ".", "21.5.02"},
      // Direction marks around the separators: "d\u200f/M\u200f/yyyy".
      {QLocale(QLocale::Arabic, QLocale::Egypt), "/", "21/5/02"},
      {QLocale(QLocale::Hungarian, QLocale::Hungary), ".", "02.05.21"},
  };
  for (const Case& c : cases) {
    // Both LocalePictures and Load take the default locale of the process, so it has to be set
    // before either is called.
    QLocale::setDefault(c.locale);
    const DatePictures p = CDateFormat::LocalePictures();
    EXPECT_EQ(p.sep, QString::fromLatin1(c.sep));
    CDateFormat::Instance().Load();
    // The style forces two year digits, so the expectation does not depend on whether the locale's
    // picture has "yy" or "yyyy".
    EXPECT_EQ(CDate::FromMDY(5, 21, 2002).Format(DATE_SHORT_YY), QString::fromLatin1(c.shortText))
        << p.shortPicture.toStdString();
    // The long picture is the locale's own, not the fallback.
    EXPECT_TRUE(CDate::FromMDY(5, 21, 2002).Format(DATE_LONG).contains(QStringLiteral("21")));
  }
  QLocale::setDefault(QLocale::c());
}

// With a day-first locale (as en_GB or C.UTF-8 give) and the program's own
// month-first date settings, the dialogs read what is typed in the order
// the list shows it.
TEST_F(DateFormatTest, DatesAreReadInTheOrderTheDateSettingShows)
{
  testenv::SetNow(NoonUtc(2026, 12, 18));
  // Stands for a day-first system. Settings that fix their own order must win over it, or the text
  // a dialog shows would be read back as another day.
  CDateFormat::SetPictureSource([] {
    return DatePictures{QStringLiteral("/"), QStringLiteral("dd/MM/yy"),
                        QStringLiteral("d MMMM yyyy")};
  });
  // Settings 2 to 5 read the month first, 0 and 1 the day. "12/1/27" is therefore 1 December under
  // 5 and 12 January under 1, and "12/25/26" is refused under 1 because there is no month 25.
  struct Case {
    int nDateFormat;
    const char* pszTyped;
    int y, m, d;  // 0: refused
  } const cases[] = {
      {5, "12/1/27", 2027, 12, 1},   {5, "12/25/26", 2026, 12, 25}, {5, "1/12/27", 2027, 1, 12},
      {4, "12/1/2027", 2027, 12, 1}, {4, "12/25/26", 2026, 12, 25}, {2, "12/1/27", 2027, 12, 1},
      {3, "12/25/26", 2026, 12, 25}, {1, "12/1/27", 2027, 1, 12},   {1, "12/25/26", 0, 0, 0},
      {0, "12/1/27", 2027, 1, 12},   {0, "25/12/26", 2026, 12, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nDateFormat << " " << c.pszTyped);
    // The setting has to be loaded before the text is checked, since CheckDateEntry reads by the
    // patterns in force at that moment.
    CDateFormat::Instance().LoadForDateSetting(c.nDateFormat);
    CDate date;
    const bool bOk = CheckDateEntry(QString::fromLatin1(c.pszTyped), date);
    EXPECT_EQ(bOk, c.y != 0);
    // A refused text leaves the date at today, so it is compared just where a date was both
    // expected and read.
    if (bOk && c.y != 0) {
      EXPECT_EQ(date, CDate::FromMDY(c.m, c.d, c.y));
    }
  }
  // What the dialogs show for today.
  const struct {
    int nDateFormat;
    int nStyle;
    const char* pszShown;
  } shown[] = {{5, DATE_SHORT_YY, "12/18/26"},
               {4, DATE_SHORT_YYYY, "12/18/2026"},
               {1, DATE_SHORT_YY, "18/12/26"},
               {2, DATE_LONG, "December 18, 2026"}};
  for (const auto& c : shown) {
    // Shows by the same settings that the displayed order matches the one used for reading above.
    CDateFormat::Instance().LoadForDateSetting(c.nDateFormat);
    EXPECT_EQ(CDate::FromMDY(12, 18, 2026).Format(c.nStyle), QString::fromLatin1(c.pszShown))
        << c.nDateFormat;
  }
  CDateFormat::SetPictureSource({});
}
