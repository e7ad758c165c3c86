/*
 * Checks the texts made for dates, times and durations, and the entry style that belongs to a date
 * format. Date and time tests share a fixture that fixes the locale pictures, so code 0 and the
 * other locale-based cases give the same text on every machine. The tables pair a format code and
 * its flags with the exact text expected for one fixed moment, while durations need no locale and
 * stand apart.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "model/TextFormats.h"
#include "platform/LocalePictures.h"

namespace {
// Tuesday 2007-03-06 17:05:09 UTC; the tests run with TZ=UTC and the C locale.
const CTime kTime(std::int64_t(1173200709));

class TextFormats : public ::testing::Test {
 protected:
  void SetUp() override
  {
    platform::LocalePictures p;
    p.strLongDate = "dddd, MMMM d, yyyy";
    p.strShortDate = "M/d/yy";
    p.strTime = "h:mm:ss tt";
    p.strTimeSep = ":";
    platform::SetLocalePictures(p);
  }
  // An empty optional takes the override back, so later tests see the normal pictures again.
  void TearDown() override { platform::SetLocalePictures(std::nullopt); }
};

struct DateCase {
  int nCode;
  bool bAlternate;
  const char* expected;
};
// GoogleTest finds this by its argument type and shows the text in failures instead of the raw
// bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os)
{
  *os << "code " << c.nCode << (c.bAlternate ? " alternate" : "");
}

class DateFormats : public TextFormats, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateFormats, Text)
{
  EXPECT_EQ(FormatDateText(kTime, GetParam().nCode, GetParam().bAlternate),
            QString(GetParam().expected));
}

// Codes 0 and 2 differ in the day: the locale's picture has a single d and gives 6, code 2 pads it
// to 06. Codes outside 0 to 5 fall back to %x whatever the flag says.
INSTANTIATE_TEST_SUITE_P(
    Codes, DateFormats,
    ::testing::Values(DateCase{0, false, "Tuesday, March 6, 2007"},  // locale long
                      DateCase{0, true, "March 06, 2007"},           // as 2, alternate
                      DateCase{1, false, "3/6/07"},                  // locale short
                      DateCase{1, true, "03/06/2007"},               // as 4
                      DateCase{2, false, "Tuesday, March 06, 2007"},
                      DateCase{2, true, "March 06, 2007"}, DateCase{3, false, "Mar. 06, 2007"},
                      DateCase{3, true, "Mar. 06, 2007"}, DateCase{4, false, "03/06/2007"},
                      DateCase{4, true, "03/06/2007"}, DateCase{5, false, "03/06/07"},
                      DateCase{5, true, "03/06/07"},
                      DateCase{6, false, "03/06/07"},  // unknown: the locale's %x
                      DateCase{-1, true, "03/06/07"}));

struct TimeCase {
  int nCode;
  bool bColon;
  bool bSeconds;
  const char* expected;
};
void PrintTo(const TimeCase& c, std::ostream* os)
{
  *os << "code " << c.nCode << (c.bColon ? " colon" : "") << (c.bSeconds ? " seconds" : "");
}

class TimeFormats : public TextFormats, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeFormats, Text)
{
  EXPECT_EQ(FormatTimeText(kTime, GetParam().nCode, GetParam().bColon, GetParam().bSeconds),
            QString(GetParam().expected));
}

// Without seconds the locale picture loses its ":ss", so 5:05:09 PM becomes 5:05 PM. The colon
// flag matters for code 3, turning 1705 into 17:05, and code 4 shows seconds whether asked or not.
INSTANTIATE_TEST_SUITE_P(
    Codes, TimeFormats,
    ::testing::Values(TimeCase{0, false, false, "5:05 PM"},
                      TimeCase{0, false, true, "5:05.09 PM"},  // last separator becomes "."
                      TimeCase{1, false, false, "05:05 PM"},
                      TimeCase{1, false, true, "05:05.09 PM"}, TimeCase{2, false, false, "17:05"},
                      TimeCase{2, false, true, "17:05.09"}, TimeCase{2, true, false, "17:05"},
                      TimeCase{3, false, false, "1705"}, TimeCase{3, false, true, "1705.09"},
                      TimeCase{3, true, false, "17:05"},  // an edit control's colon form
                      TimeCase{3, true, true, "17:05.09"}, TimeCase{4, false, false, "17:05:09"},
                      TimeCase{4, false, true, "17:05:09"}));

TEST_F(TextFormats, LocaleTimeWithSecondsUsesTheLocalesOwnSeparator)
{
  platform::LocalePictures p = platform::CurrentLocalePictures();
  // The quoted h is literal text, so the picture yields 17h05h09 and the last h then becomes a
  // dot.
  p.strTime = "HH'h'mm'h'ss";
  p.strTimeSep = "h";
  platform::SetLocalePictures(p);
  // Only the last occurrence of the separator is replaced.
  EXPECT_EQ(FormatTimeText(kTime, 0, false, true), "17h05.09");
  p.strTime = "HH.mm.ss";
  p.strTimeSep = ".";
  platform::SetLocalePictures(p);
  // The separator is a dot already, so replacing the last one changes nothing.
  EXPECT_EQ(FormatTimeText(kTime, 0, false, true), "17.05.09");
  EXPECT_EQ(FormatTimeText(kTime, 0, false, false), "17.05");
}

TEST_F(TextFormats, LocalDateFollowsTheTimeZone)
{
  testenv::SetTimeZone("Europe/Berlin");
  // 22:45:09 UTC; Berlin is one hour ahead in early March.
  EXPECT_EQ(FormatTimeText(CTime(std::int64_t(1173221109)), 2, false, false), "23:45");
  // 23:00:00 UTC on the 6th is midnight in Berlin, so the date is already the 7th.
  EXPECT_EQ(FormatDateText(CTime(std::int64_t(1173222000)), 4, false), "03/07/2007");
}

struct DurationCase {
  std::int64_t nSeconds;
  const char* expected;
};
void PrintTo(const DurationCase& c, std::ostream* os)
{
  *os << c.nSeconds << " s";
}
class Durations : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Durations, Text)
{
  EXPECT_EQ(FormatDurationText(CTimeSpan(GetParam().nSeconds)), QString(GetParam().expected));
}

// 90061 is 86400 + 3600 + 60 + 1. The singular is used for exactly 1, so 0 and -1 take the plural.
// A negative span carries its sign in each non-zero part: -61 is -1 minute and -1 second. In the
// last row the cast comes first, as 30000 * 86400 would overflow a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Spans, Durations,
    ::testing::Values(DurationCase{90061, "1 day, 1 hour, 1 minute, 1 second"},
                      DurationCase{3725, "0 days, 1 hour, 2 minutes, 5 seconds"},
                      DurationCase{86400, "1 day, 0 hours, 0 minutes, 0 seconds"},
                      DurationCase{0, "0 days, 0 hours, 0 minutes, 0 seconds"},
                      DurationCase{2 * 86400 + 2 * 3600 + 2 * 60 + 2,
                                   "2 days, 2 hours, 2 minutes, 2 seconds"},
                      DurationCase{-61, "0 days, 0 hours, -1 minutes, -1 seconds"},
                      // Days are 64-bit: far beyond a 32-bit count of seconds.
                      DurationCase{std::int64_t(30000) * 86400 * 1000,
                                   "30000000 days, 0 hours, 0 minutes, 0 seconds"}));

TEST(DateEntryStyle, ByDateFormat)
{
  // Indexed by date format code. Codes 6 and 7 are unknown formats and share style 3 with code 5.
  const int expected[] = {0, 1, 0, 0, 4, 3, 3, 3};
  for (int code = 0; code < 8; ++code)
    EXPECT_EQ(DateEntryStyleOf(code), expected[code]) << "code " << code;
}
}  // namespace
