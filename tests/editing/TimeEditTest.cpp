// Typed times, the time field's arrows and the exchange of date and time
// fields with their members.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cctype>
#include <ostream>
#include <string>

#include "TestEnv.h"
#include "editing/CTimeEdit.h"
#include "editing/DateTimeExchange.h"
#include "editing/TimeEntry.h"
#include "model/AppServices.h"
#include "model/CDateFormat.h"
#include "desktop/MessageBox.h"

namespace {

// Fixed clock for the tests below. They expect kNow + 5 * 60 to read 10:05, so their texts take
// local time to be UTC.
constexpr std::int64_t kNow = 1797588000;  // Friday 18 December 2026, 10:00 UTC
constexpr int kTimeId = 1030;
constexpr int kDateId = 1031;

// The 24-hour format with colon, so texts do not depend on the locale.
class Services24 : public IAppServices {
 public:
  // The same value is passed to CTimeEdit::Attach below, so the parser's and the field's format
  // agree.
  int GetTimeFormat() override { return 2; }
};

// Pins what the results depend on: the clock, the time format and the date patterns. Derived
// fixtures that override SetUp must call this one first.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    testenv::SetNow(kNow);
    SetAppServices(&m_services);
    CDateFormat::Instance().Load(QStringLiteral("/"), QStringLiteral("M/d/yy"),
                                 QStringLiteral("MMMM dd, yyyy"));
  }
  void TearDown() override
  {
    // The services pointer refers to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed or it would dangle.
    SetAppServices(nullptr);
    testenv::ResetNow();
  }
  Services24 m_services;
};

// One row of the parse table. The hour, minute and second are compared for valid texts alone; the
// zeros in refused rows mean nothing.
struct ParseCase {
  const char* pszText;
  bool bValid;
  int nHour, nMinute, nSecond;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
  *os << '"' << c.pszText << '"';
}

class ParseTimeTable : public TimeTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseTimeTable, ReadsTheTypedTime)
{
  const ParseCase& c = GetParam();
  // Starts on a day in 1970, so the 2026 date expected below can come only from ParseTime having
  // set it.
  CTime t(12345);
  const bool bValid = ParseTime(QString::fromLatin1(c.pszText), t);
  ASSERT_EQ(bValid, c.bValid) << c.pszText;
  if (!bValid)
    return;
  // Today's date at the typed time.
  EXPECT_EQ(t.GetYear(), 2026);
  EXPECT_EQ(t.GetMonth(), 12);
  EXPECT_EQ(t.GetDay(), 18);
  EXPECT_EQ(t.GetHour(), c.nHour) << c.pszText;
  EXPECT_EQ(t.GetMinute(), c.nMinute) << c.pszText;
  EXPECT_EQ(t.GetSecond(), c.nSecond) << c.pszText;
}

// The p suffix adds 12 to hours below 12: "5p" gives 17, while "12:15p" stays 12 and "12:15a"
// becomes 0. Over-long seconds are dropped and the time is still accepted, but over-long hours or
// minutes refuse the whole text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTimeTable,
    ::testing::Values(ParseCase{"5p", true, 17, 0, 0}, ParseCase{"5 pm", true, 17, 0, 0},
                      ParseCase{"5:00PM", true, 17, 0, 0}, ParseCase{"17", true, 17, 0, 0},
                      ParseCase{"12:15a", true, 0, 15, 0}, ParseCase{"12:15p", true, 12, 15, 0},
                      ParseCase{"13:00 am", true, 13, 0, 0},  // AM means nothing above 12
                      ParseCase{"24:00", false, 0, 0, 0}, ParseCase{"7:60", false, 0, 0, 0},
                      ParseCase{"7:05.30", true, 7, 5, 30},
                      ParseCase{"7:05.1234567", true, 7, 5, 0},  // seconds too long: none
                      ParseCase{"7:05.", true, 7, 5, 0},
                      ParseCase{"x", true, 0, 0, 0},      // no digits read as hour 0
                      ParseCase{"1700", false, 0, 0, 0},  // one number is the hour
                      ParseCase{"  9:41  ", true, 9, 41, 0}, ParseCase{"-1:00", false, 0, 0, 0},
                      ParseCase{"123456:00", false, 0, 0, 0},  // hour text over five characters
                      ParseCase{"7:123456", false, 0, 0, 0},
                      ParseCase{"65536", false, 0, 0, 0},  // does not wrap into range
                      ParseCase{"7:05.60", false, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
      // Test names must be unique and hold just letters, digits and underscores. The index gives
      // the first, the replacement below the second: "5 pm" at index 1 becomes "1_5_pm".
      std::string name = std::to_string(info.index) + "_";
      // The cast matters because isalnum is undefined for negative char values.
      for (const char* p = info.param.pszText; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// A caret position is a gap between characters. In "23:30" position 2 lies before the colon and
// still means the hour, position 3 lies after it and means the minute. A caret inside the PM
// suffix counts as the minute.
TEST_F(TimeTest, CaretChoosesTheStep)
{
  struct Case {
    const char* pszText;
    int nCaret;
    TimePart part;
  } const cases[] = {
      {"23:30", 0, TIME_PART_HOUR},      {"23:30", 2, TIME_PART_HOUR},
      {"23:30", 3, TIME_PART_MINUTE},    {"23:30", 5, TIME_PART_MINUTE},
      {"23:30.15", 5, TIME_PART_MINUTE}, {"23:30.15", 6, TIME_PART_SECOND},
      {"17", 2, TIME_PART_HOUR},         {"5:30 PM", 6, TIME_PART_MINUTE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimePartAt(QString::fromLatin1(c.pszText), c.nCaret), c.part)
        << c.pszText << " at " << c.nCaret;
}

// A dialog with one time field.
class TimeFieldTest : public TimeTest {
 protected:
  void SetUp() override
  {
    TimeTest::SetUp();
    m_dialog.resize(200, 80);
    m_pEdit = new QLineEdit(&m_dialog);
    m_pEdit->setObjectName(QString::number(kTimeId));
    m_pEdit->setGeometry(10, 10, 100, 22);
    // Set before Attach, which takes the field's current text as the initial time that invalid
    // input falls back to.
    m_pEdit->setText(QStringLiteral("08:15"));
    m_dialog.show();
  }
  // ASSERT_TRUE returns from this helper alone, so after a failed attach the calling test still
  // runs on.
  void Attach(bool bSeconds) { ASSERT_TRUE(m_timeEdit.Attach(kTimeId, &m_dialog, 2, bSeconds)); }
  // Sets the text first, since setText moves the caret to the end, then places the caret and sends
  // one key to the field. Returns the text after the step.
  QString Step(const char* pszText, int nCaret, Qt::Key key)
  {
    m_pEdit->setText(QString::fromLatin1(pszText));
    m_pEdit->setCursorPosition(nCaret);
    QTest::keyClick(m_pEdit, key);
    return m_pEdit->text();
  }

  // The dialog owns the line edit. It is declared before m_timeEdit, so the time edit is destroyed
  // first, while its field still exists.
  QWidget m_dialog;
  QLineEdit* m_pEdit = nullptr;
  CTimeEdit m_timeEdit;
};

TEST_F(TimeFieldTest, AttachPlacesTheArrowsAtTheFieldsRight)
{
  Attach(false);
  CTimeEditSpin* pSpin = m_timeEdit.GetSpin();
  ASSERT_NE(pSpin, nullptr);
  EXPECT_EQ(pSpin->parentWidget(), &m_dialog);
  // The arrows take 20 pixels from the field's own width: 100 becomes 80, and they start at 10 +
  // 80 = 90, so the right edge stays at 110.
  EXPECT_EQ(pSpin->geometry(), QRect(90, 10, 20, 22));
  EXPECT_EQ(m_pEdit->geometry(), QRect(10, 10, 80, 22));
  EXPECT_GE(pSpin->objectName().toInt(), 28160);
  EXPECT_EQ(m_timeEdit.m_timeInitial.GetHour(), 8);
  EXPECT_EQ(m_timeEdit.m_timeInitial.GetMinute(), 15);
  // No widget in the dialog carries this id, so attaching reports failure.
  EXPECT_FALSE(CTimeEdit().Attach(4711, &m_dialog, 2, false));
  EXPECT_TRUE(m_dialog.grab().save(testenv::ArtifactPath(QStringLiteral("time-field.png"))));
}

TEST_F(TimeFieldTest, ArrowsStepThePartUnderTheCaret)
{
  Attach(false);
  EXPECT_EQ(Step("23:30", 0, Qt::Key_Up), QStringLiteral("00:30"));  // through midnight
  // The caret is put back after the text is rewritten, so repeated presses keep stepping the same
  // part.
  EXPECT_EQ(m_pEdit->cursorPosition(), 0);
  EXPECT_EQ(Step("00:30", 1, Qt::Key_Down), QStringLiteral("23:30"));
  EXPECT_EQ(Step("23:30", 3, Qt::Key_Up), QStringLiteral("23:31"));
  // A minute step carries into the hour, and here past midnight too.
  EXPECT_EQ(Step("23:59", 4, Qt::Key_Up), QStringLiteral("00:00"));
  EXPECT_EQ(Step("5p", 1, Qt::Key_Up), QStringLiteral("18:00"));  // rewritten in the colon form
  // Not a time: the field goes back to the time it held when attached.
  EXPECT_EQ(Step("25:00", 1, Qt::Key_Up), QStringLiteral("08:15"));
}

TEST_F(TimeFieldTest, SecondsStepAfterTheDot)
{
  Attach(true);
  EXPECT_EQ(Step("23:30.15", 6, Qt::Key_Up), QStringLiteral("23:30.16"));
  // Stepping down from second 0 borrows from the minute.
  EXPECT_EQ(Step("23:30.00", 7, Qt::Key_Down), QStringLiteral("23:29.59"));
  EXPECT_EQ(Step("23:30.15", 4, Qt::Key_Up), QStringLiteral("23:31.15"));
  // A selection survives the step.
  m_pEdit->setText(QStringLiteral("10:20.30"));
  // Selects "20" and leaves the caret at 5, before the dot, so the minute is stepped. The same two
  // positions are selected afterwards and now hold "19".
  m_pEdit->setSelection(3, 2);
  QTest::keyClick(m_pEdit, Qt::Key_Down);
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("10:19.30"));
  EXPECT_EQ(m_pEdit->selectedText(), QStringLiteral("19"));
}

TEST_F(TimeFieldTest, ClickOnTheArrowsStepsLikeTheKeys)
{
  Attach(false);
  m_pEdit->setText(QStringLiteral("10:20"));
  m_pEdit->setCursorPosition(4);
  CTimeEditSpin* pSpin = m_timeEdit.GetSpin();
  // The arrows are 22 pixels high: y = 3 falls in the upper half and steps up, y = 19 in the lower
  // half and steps down.
  QTest::mouseClick(pSpin, Qt::LeftButton, Qt::NoModifier, QPoint(10, 3));
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("10:21"));
  QTest::mouseClick(pSpin, Qt::LeftButton, Qt::NoModifier, QPoint(10, 19));
  QCoreApplication::processEvents();
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("10:20"));
}

TEST_F(TimeFieldTest, FocusLossRewritesATimeAndKeepsOtherText)
{
  Attach(true);
  struct Case {
    const char* pszTyped;
    const char* pszShown;
  } const cases[] = {{"5:07p", "17:07.00"}, {"7:05.30", "07:05.30"}, {"7:60", "7:60"}};
  for (const Case& c : cases) {
    m_pEdit->setText(QString::fromLatin1(c.pszTyped));
    // Sent straight to the field, so the test does not depend on the window really having focus.
    // Unlike an arrow key, leaving the field keeps "7:60" as typed instead of restoring 08:15.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(m_pEdit, &focusOut);
    EXPECT_EQ(m_pEdit->text(), QString::fromLatin1(c.pszShown)) << c.pszTyped;
  }
}

// The exchange, on a dialog with a time and a date field.
class ExchangeTest : public TimeTest {
 protected:
  void SetUp() override
  {
    TimeTest::SetUp();
    for (int nId : {kTimeId, kDateId}) {
      auto* p = new QLineEdit(&m_dialog);
      p->setObjectName(QString::number(nId));
    }
    m_dialog.show();
  }
  QLineEdit* Field(int nId) { return m_dialog.findChild<QLineEdit*>(QString::number(nId)); }

  QWidget m_dialog;
  // Records the message boxes raised, so tests can check their number, text and icon.
  platform::ScriptedMessageBoxes m_boxes;
};

TEST_F(ExchangeTest, TimeIsWrittenWithSecondsOnlyWhenItHasThem)
{
  // False copies from the member to the field, true from the field to the member.
  platform::CDataExchange load(&m_dialog, false);
  CTime t(kNow + 5 * 60);
  DDX_Time(load, kTimeId, t);
  EXPECT_EQ(Field(kTimeId)->text(), QStringLiteral("10:05"));
  t = CTime(kNow + 5 * 60 + 9);
  DDX_Time(load, kTimeId, t);
  EXPECT_EQ(Field(kTimeId)->text(), QStringLiteral("10:05.09"));
}

TEST_F(ExchangeTest, SavingATimeTakesTodayAtTheTypedTime)
{
  Field(kTimeId)->setText(QStringLiteral("7:05.30 pm"));
  platform::CDataExchange save(&m_dialog, true);
  CTime t;
  DDX_Time(save, kTimeId, t);
  EXPECT_FALSE(save.Failed());
  EXPECT_EQ(t, CTime(2026, 12, 18, 19, 5, 30));
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(ExchangeTest, AnInvalidTimeFailsWithItsMessage)
{
  for (const char* pszText : {"24:00", "7:60", "1700"}) {
    Field(kTimeId)->setText(QString::fromLatin1(pszText));
    platform::CDataExchange save(&m_dialog, true);
    // A recognisable value, to show that a refused text leaves the member untouched.
    CTime t(42);
    DDX_Time(save, kTimeId, t);
    EXPECT_TRUE(save.Failed()) << pszText;
    EXPECT_EQ(t, CTime(42));
  }
  // One box for each refused text. The assertion also stops the test before the indexing below
  // could run past the end.
  ASSERT_EQ(m_boxes.Calls().size(), 3u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, QStringLiteral("Invalid Time Format."));
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_ICONMASK, platform::MB_ICONSTOP);
  EXPECT_EQ(m_dialog.focusWidget(), Field(kTimeId));  // back on the field
}

TEST_F(ExchangeTest, DatesOutsideTheYearsAreRefusedAndTheStyleKept)
{
  struct Case {
    const char* pszText;
    bool bValid;
  } const cases[] = {
      {"1/1/1970", false}, {"1/1/2036", false}, {"1/1/1971", true}, {"12/31/2035", true}};
  for (const Case& c : cases) {
    Field(kDateId)->setText(QString::fromLatin1(c.pszText));
    platform::CDataExchange save(&m_dialog, true);
    // Day number 1 marks a date that was not replaced. After a refusal the check below accepts
    // either this value or a null date, but the style must survive in both cases.
    CDate date(1, DATE_LONG);
    DDX_Date(save, kDateId, date);
    EXPECT_EQ(save.Failed(), !c.bValid) << c.pszText;
    EXPECT_EQ(date.m_nFormat, DATE_LONG);
    EXPECT_EQ(date.IsNull() || date.GetJulian() == 1, !c.bValid) << c.pszText;
  }
  ASSERT_EQ(m_boxes.Calls().size(), 2u);
  EXPECT_EQ(m_boxes.Calls()[0].strText,
            QStringLiteral("Invalid Date Format or Date out of range. Valid dates must be with "
                           "1971 and 2035."));
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_ICONMASK, platform::MB_ICONSTOP);

  // Loading writes the date in its own style.
  platform::CDataExchange load(&m_dialog, false);
  CDate date(CDate::JulianOf(5, 21, 2002), DATE_LONG);
  DDX_Date(load, kDateId, date);
  EXPECT_EQ(Field(kDateId)->text(), QStringLiteral("May 21, 2002"));
}

}  // namespace
