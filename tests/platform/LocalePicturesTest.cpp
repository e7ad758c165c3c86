/*
 * Checks how date and time pictures such as "h:mm tt" become text, how pictures are derived from a
 * Qt locale, and how the current ones can be replaced. The table cases share one fixed moment and
 * differ in picture and expected text. The replacement outlives the object handed in, so the test
 * that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QLocale>

#include "platform/LocalePictures.h"

using namespace platform;

namespace {
// std::tm counts years from 1900 and months from zero, so 2007-03-06 is stored as 107, 2, 6.
// Nothing here derives the weekday, so the caller passes a matching one: 2 is Tuesday.
std::tm Tm(int y, int mo, int d, int h, int mi, int s, int wday)
{
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_wday = wday;
  return tm;
}

struct PictureCase {
  const char* picture;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its picture.
void PrintTo(const PictureCase& c, std::ostream* os)
{
  *os << c.picture;
}

class FormatPictureTest : public ::testing::TestWithParam<PictureCase> {};

// Tuesday 2007-03-06 17:05:09, names from the C locale.
TEST_P(FormatPictureTest, Fields)
{
  QLocale::setDefault(QLocale::c());
  const LocalePictures p;
  EXPECT_EQ(FormatPicture(GetParam().picture, Tm(2007, 3, 6, 17, 5, 9, 2), p),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, FormatPictureTest,
    ::testing::Values(PictureCase{"d dd ddd dddd", "6 06 Tue Tuesday"},
                      PictureCase{"M MM MMM MMMM", "3 03 Mar March"},
                      PictureCase{"y yy yyyy", "7 07 2007"}, PictureCase{"h hh H HH", "5 05 17 17"},
                      PictureCase{"m mm s ss", "5 05 9 09"}, PictureCase{"t tt", "P PM"},
                      PictureCase{"'at' h 'o''clock' ''", "at 5 o'clock '"},
                      PictureCase{"dd.MM.yyyy", "06.03.2007"}, PictureCase{"'dd' d", "dd 6"}));
}  // namespace

TEST(FormatPicture, MidnightAndNoonInTwelveHourForm)
{
  const LocalePictures p;
  // Hours 0 and 12 both print as 12, so the AM or PM mark alone tells them apart.
  EXPECT_EQ(FormatPicture("h:mm tt", Tm(2007, 3, 6, 0, 7, 0, 2), p), "12:07 AM");
  EXPECT_EQ(FormatPicture("h:mm tt", Tm(2007, 3, 6, 12, 7, 0, 2), p), "12:07 PM");
}

TEST(LocalePictures, FromQtLocales)
{
  const LocalePictures us = PicturesFromLocale(QLocale("en_US"));
  EXPECT_EQ(us.strTime, "h:mm:ss tt");
  EXPECT_EQ(us.strTimeSep, ":");
  EXPECT_EQ(us.strShortDate, "M/d/yy");
  const LocalePictures de = PicturesFromLocale(QLocale("de_DE"));
  EXPECT_EQ(de.strTime, "HH:mm:ss");  // 24-hour, time zone dropped
  EXPECT_EQ(de.strLongDate, "dddd, d. MMMM yyyy");
}

TEST(LocalePictures, TestsCanSetTheirOwn)
{
  LocalePictures p;
  p.strLongDate = "yyyy";
  SetLocalePictures(p);
  EXPECT_EQ(CurrentLocalePictures().strLongDate, "yyyy");
  // An empty optional drops the replacement, and the default locale's format answers again.
  SetLocalePictures(std::nullopt);
  EXPECT_EQ(CurrentLocalePictures().strLongDate, QLocale().dateFormat(QLocale::LongFormat));
}

TEST(LocalePictures, TimeWithoutSeconds)
{
  EXPECT_EQ(TimePictureWithoutSeconds("h:mm:ss tt"), "h:mm tt");
  EXPECT_EQ(TimePictureWithoutSeconds("HH:mm:ss"), "HH:mm");
  // Here the s is quoted text, not a seconds field, so the picture comes back unchanged.
  EXPECT_EQ(TimePictureWithoutSeconds("HH'h'mm's'"), "HH'h'mm's'");
}
