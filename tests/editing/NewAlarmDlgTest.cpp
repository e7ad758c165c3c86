// The alarm dialog and its mapping to an item, driven through the controls;
// the countdown, timer and modify-timer dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <memory>
#include <sstream>

#include "DialogAction.h"
#include "DialogCountDown.h"
#include "DialogNewAlarm.h"
#include "TestEnv.h"
#include "actions/CDlgAction.h"
#include "editing/AlarmDialogMapping.h"
#include "editing/CBuddyButton.h"
#include "editing/CCountDownDlg.h"
#include "editing/CModifyTimerDlg.h"
#include "editing/CNewAlarmDlg.h"
#include "model/AppServices.h"
#include "model/CDateFormat.h"
#include "desktop/DataExchange.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// The dialogs under test ask for the current time, so the fixture pins it here. The weekday, day
// and month count as well: an alarm not given its own values is offered Friday, 18 and December,
// and several tests expect exactly these.
constexpr std::int64_t kNow = 1797588000;  // Friday 18 December 2026, 10:00 UTC
const QString kPassed = QStringLiteral("The Date and Time you entered has already passed.");
const QString kPositive = QStringLiteral("Please enter a positive integer.");
const QString kBadDate = QString::fromLatin1(kInvalidDateMessage);
const QString kBadTime = QStringLiteral("Invalid Time Format.");

// 24-hour times with a colon and the long date style, independent of the locale.
class Services24 : public IAppServices {
 public:
  // With these two values 08:30 on 15 January 2027 reads "08:30" and "January 15, 2027" in the
  // fields, which the tests compare as text.
  int GetTimeFormat() override { return 2; }
  int GetDateFormat() override { return 0; }
};

// Text for the failure message of a round trip, one line per item. Of the actions it prints just
// the flags, so two items that differ in the media path print alike.
std::string Describe(const CAlarmInfo& a)
{
  std::ostringstream s;
  s << "type " << a.m_nType << " complete " << a.m_bComplete << " alarm " << a.m_timeAlarm.GetTime()
    << " occ " << a.m_timeOccurrence.GetTime() << " desc '" << a.m_strDescription.toStdString()
    << "' orig '" << a.m_strOrigDescription.toStdString() << "' rule " << a.m_nRecurType
    << " every " << a.m_nEvery << " days " << int(a.m_byDays) << " day " << a.m_nDay << " ord "
    << a.m_nWeekOrdinal << " end " << a.m_dateEnd.m_lJulian << " actions " << a.m_actions.m_dwFlags;
  return s.str();
}

// Clicks six pixels from the left edge at mid height, where a check box has its indicator. The
// centre of a wide box with a short text can lie outside the part that reacts. The assertions end
// this helper alone; the calling test goes on after a failure.
void ClickBox(QWidget* w)
{
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// Without a position QTest clicks the centre of the widget, which suits buttons. A disabled widget
// ignores the click, so a test sees no change rather than an error.
void Click(QWidget* w)
{
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

// Keeps a picture of the dialog for people to look at. Nothing compares it, and the result of save
// is dropped, so a picture that cannot be written does not fail the test. Call it before OK, while
// the dialog is still open.
void SaveGrab(QWidget& w, const QString& strName)
{
  w.grab().save(testenv::ArtifactPath(strName));
}

// An item at a local moment, as the dialog would make it.
CAlarmInfo ItemAt(int nType, int y, int mo, int d, int h, int mi, const char* pszDesc)
{
  // Seconds are zero because the dialog shows and reads hours and minutes; an item with other
  // seconds could not come back equal from a round trip.
  const CTime t(y, mo, d, h, mi, 0);
  CAlarmInfo a(CDate::FromTime(t), t, QString::fromUtf8(pszDesc), nType);
  a.m_actions = CActions(ACTION_POPUP | ACTION_MEDIA);
  a.m_actions.m_strMediaFile = "/home/u/bell.ogg";
  return a;
}

// The recurring alarm's occurrence, reminded again ten minutes later.
void MakeReminder(CAlarmInfo& item, const char* pszText)
{
  // Moves the alarm time and the description but leaves m_timeOccurrence and m_strOrigDescription
  // as the constructor set them. An item at 08:00 called "Standup" thus rings at 08:10 with the
  // new text while still knowing 08:00 and "Standup".
  item.m_nType = TYPE_REMINDER;
  item.m_timeAlarm += CTimeSpan(600);
  item.m_strDescription = QString::fromUtf8(pszText);
}

// Controls whose visibility depends on the chosen rule. The tests walk this whole list, so a
// control that stays visible after a change of rule is caught, not just one that is missing. A new
// rule control belongs here and in the lists of the rules that show it.
constexpr int kAllRuleControls[] = {
    IDC_NA_EVERY,   IDC_NA_EVERYSPIN,   IDC_NA_UNITLABEL, IDC_NA_SIMPLEUNITS, IDC_NA_MONTH,
    IDC_NA_ONLABEL, IDC_NA_MON,         IDC_NA_TUE,       IDC_NA_WED,         IDC_NA_THU,
    IDC_NA_FRI,     IDC_NA_SAT,         IDC_NA_SUN,       IDC_NA_DAYFORM,     IDC_NA_DAY,
    IDC_NA_DAYSPIN, IDC_NA_ORDINALFORM, IDC_NA_ORDINAL,   IDC_NA_WEEKDAY};
// Controls that appear with the expanded part whatever the rule is. The "Every" label is among
// them although the interval field is not: the yearly form keeps the label and puts the month list
// beside it.
constexpr int kFrameControls[] = {
    IDC_NA_WHENGROUP, IDC_NA_RULEGROUP, IDC_NA_EVERYLABEL, IDC_NA_SIMPLE,  IDC_NA_WEEKLY,
    IDC_NA_MONTHLY,   IDC_NA_YEARLY,    IDC_NA_ENDLABEL,   IDC_NA_ENDDATE, IDC_NA_NEVER};

// Fixture for the alarm dialog: Open fills and shows a dialog, the small helpers act on its
// controls by id, PressOk closes it or raises a message box, and ReadBack turns an accepted dialog
// into an item. The helpers go through m_dlg, so they need Open, or a dialog made by hand, first.
class AlarmDlgTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    testenv::SetNow(kNow);
    SetAppServices(&m_services);
    // Fixed date patterns let the tests type "12/17/26" and expect "January 15, 2027" whatever the
    // locale of the machine is.
    CDateFormat::Instance().Load(QStringLiteral("/"), QStringLiteral("M/d/yy"),
                                 QStringLiteral("MMMM dd, yyyy"));
  }
  void TearDown() override
  {
    m_dlg.reset();
    SetModalHook({});
    SetAppServices(nullptr);
    testenv::ResetNow();
  }

  // Fills the dialog before showing it, since its controls take their state from its members on
  // opening. Showing it also matters to the checks: isVisible is false for a child of a hidden
  // dialog, so Visible would report nothing as shown.
  CNewAlarmDlg& Open(const CAlarmInfo& item)
  {
    m_dlg = std::make_unique<CNewAlarmDlg>();
    FillAlarmDialog(*m_dlg, item);
    m_dlg->show();
    return *m_dlg;
  }
  QWidget* Item(int nId) { return m_dlg->GetDlgItem(nId); }
  QLineEdit* Edit(int nId) { return m_dlg->Item<QLineEdit>(nId); }
  bool Visible(int nId) { return Item(nId)->isVisible(); }
  bool Enabled(int nId) { return Item(nId)->isEnabled(); }
  bool Checked(int nId) { return m_dlg->Item<QAbstractButton>(nId)->isChecked(); }
  QString Text(int nId) { return GetDlgItemText(m_dlg.get(), nId); }
  // Puts the text in directly, without key presses, so it also reaches fields that are hidden or
  // disabled. The range tests depend on this to leave bad values in fields that the chosen rule
  // does not use.
  void SetText(int nId, const QString& s) { SetDlgItemText(m_dlg.get(), nId, s); }
  void PressOk() { Click(Item(DLG_IDOK)); }
  // Needs both signs of a finished dialog: accept() sets the result and hides the window. A dialog
  // that refused its input is still visible, and its result is still Rejected.
  bool Accepted() { return m_dlg->result() == QDialog::Accepted && !m_dlg->isVisible(); }
  // The texts of the boxes raised since the test began, oldest first. The list is not emptied
  // between presses of OK, so a test that goes on after a refusal still finds the earlier message
  // in it.
  QStringList Messages()
  {
    QStringList l;
    for (const MessageBoxCall& c : m_boxes.Calls()) l << c.strText;
    return l;
  }
  // What the list commands make of an accepted dialog.
  CAlarmInfo ReadBack()
  {
    // Builds the item first and then reads the dialog into it. This works after OK has closed the
    // window because m_dlg still owns the dialog object.
    CAlarmInfo out = MakeAlarmFromDialog(*m_dlg);
    ReadAlarmDialog(*m_dlg, out);
    return out;
  }
  int CollapsedHeight()
  {
    // QRect::bottom() is the last row inside the button, hence the + 1. The margin below it is
    // seven times an eighth of the character height, divided in whole numbers first: a height of
    // 16 gives 2 * 7 = 14 pixels.
    return Item(IDC_NA_RECURRING)->geometry().bottom() + 1 + DialogBaseUnits().cyChar / 8 * 7;
  }

  Services24 m_services;
  // Records the message boxes so that a refused OK returns to the test at once, where a real box
  // would wait for a user.
  ScriptedMessageBoxes m_boxes;
  std::unique_ptr<CNewAlarmDlg> m_dlg;
};

// One row of the round-trip table: the rule fields to put in the item, then what the expanded
// dialog has to show for them.
struct RuleCase {
  const char* pszName;
  int nType;
  int nRecurType;
  // The interval of the rule, but the month number for a yearly one: 2 is February, 11 is
  // November.
  int nEvery;
  // Weekdays for the weekly rule and for the ordinal form. Rows whose rule uses no weekday carry
  // DAY_FRIDAY, the weekday of both the item's date and the pinned today, and it has to come back
  // unchanged for the items to be equal.
  std::uint8_t byDays;
  // Day of the month, or 0 for the ordinal form, where nOrdinal and byDays say which weekday is
  // meant.
  int nDay;
  int nOrdinal;
  std::int32_t lEnd;  // 0: Never
  // Position of the rule's radio button: 0 Simple, 1 Weekly, 2 Monthly, 3 Yearly. Minutes, hours
  // and days share Simple, so this is not the same number as nRecurType.
  int nRadio;
  const char* pszTitle;
  const char* pszUnitLabel;  // nullptr: 1045 hidden
  std::vector<int> shown;
};

// Google Test accepts letters, digits and underscores in these names and needs them to be unique,
// hence "monthly_day". The same name also goes into the file name of the saved picture.
std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info)
{
  return info.param.pszName;
}

// AlarmDlgTest is already a Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class AlarmRuleTable : public AlarmDlgTest, public ::testing::WithParamInterface<RuleCase> {};

// Friday 15 January 2027, 08:30: item -> dialog -> OK -> item keeps every field.
TEST_P(AlarmRuleTable, RoundTripKeepsEveryFieldAndShowsTheRuleControls)
{
  const RuleCase& c = GetParam();
  CAlarmInfo item = ItemAt(c.nType, 2027, 1, 15, 8, 30, "Water the plants");
  item.m_nRecurType = c.nRecurType;
  item.m_nEvery = c.nEvery;
  item.m_byDays = c.byDays;
  item.m_nDay = c.nDay;
  item.m_nWeekOrdinal = c.nOrdinal;
  // The table writes 0 for an alarm without an end, and the item needs DATE_NEVER for that.
  item.m_dateEnd.m_lJulian = c.lEnd ? c.lEnd : DATE_NEVER;

  Open(item);
  EXPECT_EQ(m_dlg->IsExpanded(), true);
  EXPECT_EQ(m_dlg->height(), m_dlg->m_nFullHeight);
  EXPECT_EQ(Text(IDC_NA_RECURRING), "<< &Recurring");
  EXPECT_TRUE(Checked(
      std::vector<int>{IDC_NA_SIMPLE, IDC_NA_WEEKLY, IDC_NA_MONTHLY, IDC_NA_YEARLY}[c.nRadio]));
  EXPECT_EQ(Text(IDC_NA_RULEGROUP), c.pszTitle);
  EXPECT_EQ(Visible(IDC_NA_UNITLABEL), c.pszUnitLabel != nullptr);
  // The text is compared just for the rules that show the label; the null pointer of the other
  // rows is not a string to compare with.
  if (c.pszUnitLabel) {
    EXPECT_EQ(Text(IDC_NA_UNITLABEL), c.pszUnitLabel);
  }
  for (int nId : kFrameControls) EXPECT_TRUE(Visible(nId)) << nId;
  // Checks both directions: a listed control has to be visible and an unlisted one hidden.
  for (int nId : kAllRuleControls) {
    const bool bShown = std::find(c.shown.begin(), c.shown.end(), nId) != c.shown.end();
    EXPECT_EQ(Visible(nId), bShown) << "control " << nId;
  }
  EXPECT_EQ(Checked(IDC_NA_NEVER), c.lEnd == 0);
  EXPECT_EQ(Enabled(IDC_NA_ENDDATE), c.lEnd != 0);
  // The day line exists for these two rules. Exactly one of its halves is enabled: day 31 enables
  // the day field and disables the weekday list, day 0 does the reverse.
  if (c.nRecurType == RECUR_MONTHLY || c.nRecurType == RECUR_YEARLY) {
    EXPECT_EQ(Enabled(IDC_NA_DAY), c.nDay != 0);
    EXPECT_EQ(Enabled(IDC_NA_WEEKDAY), c.nDay == 0);
  }
  SaveGrab(*m_dlg, QStringLiteral("alarm-expanded-%1.png").arg(c.pszName));

  PressOk();
  // The collected messages are printed on failure, so a refused OK tells which field it objected
  // to.
  ASSERT_TRUE(Accepted()) << Messages().join(" | ").toStdString();
  const CAlarmInfo out = ReadBack();
  // Compared with == inside EXPECT_TRUE so that Describe can print both items as readable text
  // beside the failure.
  EXPECT_TRUE(out == item) << "\n got  " << Describe(out) << "\n want " << Describe(item);
}

const std::vector<int> kSimpleShown = {IDC_NA_EVERY, IDC_NA_EVERYSPIN, IDC_NA_SIMPLEUNITS};
const std::vector<int> kWeeklyShown = {IDC_NA_EVERY, IDC_NA_EVERYSPIN, IDC_NA_UNITLABEL, IDC_NA_MON,
                                       IDC_NA_TUE,   IDC_NA_WED,       IDC_NA_THU,       IDC_NA_FRI,
                                       IDC_NA_SAT,   IDC_NA_SUN};
const std::vector<int> kMonthlyShown = {IDC_NA_EVERY,       IDC_NA_EVERYSPIN, IDC_NA_UNITLABEL,
                                        IDC_NA_DAYFORM,     IDC_NA_DAY,       IDC_NA_DAYSPIN,
                                        IDC_NA_ORDINALFORM, IDC_NA_ORDINAL,   IDC_NA_WEEKDAY};
// The yearly form has neither interval nor unit label; the month list takes their place, and the
// day line is the one of the monthly form.
const std::vector<int> kYearlyShown = {IDC_NA_MONTH,   IDC_NA_ONLABEL, IDC_NA_DAYFORM,
                                       IDC_NA_DAY,     IDC_NA_DAYSPIN, IDC_NA_ORDINALFORM,
                                       IDC_NA_ORDINAL, IDC_NA_WEEKDAY};
constexpr std::int32_t kEnd = 2461587;  // 30 June 2027

// Between them the rows use each radio button and both forms of the day line.
// "monthly_last_friday" has interval 3, day 0, DAY_FRIDAY and WEEK_LAST: the last Friday, at steps
// of three months. "yearly_third_sunday" has 11 and WEEK_THIRD: the third Sunday of November.
// "yearly_day" is 29 February, a date that most years lack, and it must still come back as
// entered.
INSTANTIATE_TEST_SUITE_P(
    Rules, AlarmRuleTable,
    ::testing::Values(RuleCase{"minutes", TYPE_RECURRING, RECUR_MINUTES, 15, DAY_FRIDAY, 0, 0, kEnd,
                               0, "Simple", nullptr, kSimpleShown},
                      RuleCase{"hours", TYPE_RECURRING, RECUR_HOURS, 2, DAY_FRIDAY, 0, 0, 0, 0,
                               "Simple", nullptr, kSimpleShown},
                      RuleCase{"days", TYPE_RECURRING, RECUR_DAYS, 3, DAY_FRIDAY, 0, 0, kEnd, 0,
                               "Simple", nullptr, kSimpleShown},
                      RuleCase{"weekly", TYPE_RECURRING, RECUR_WEEKLY, 2, DAY_MONDAY | DAY_THURSDAY,
                               0, 0, 0, 1, "Weekly", "week(s) on", kWeeklyShown},
                      RuleCase{"monthly_day", TYPE_RECURRING, RECUR_MONTHLY, 1, DAY_FRIDAY, 31, 0,
                               kEnd, 2, "Monthly", "month(s) on", kMonthlyShown},
                      RuleCase{"monthly_last_friday", TYPE_RECURRING, RECUR_MONTHLY, 3, DAY_FRIDAY,
                               0, WEEK_LAST, 0, 2, "Monthly", "month(s) on", kMonthlyShown},
                      RuleCase{"yearly_day", TYPE_RECURRING, RECUR_YEARLY, 2, DAY_FRIDAY, 29, 0, 0,
                               3, "Yearly", nullptr, kYearlyShown},
                      RuleCase{"yearly_third_sunday", TYPE_RECURRING, RECUR_YEARLY, 11, DAY_SUNDAY,
                               0, WEEK_THIRD, kEnd, 3, "Yearly", nullptr, kYearlyShown}),
    CaseName);

TEST_F(AlarmDlgTest, OneTimeAlarmOpensCollapsedAndRoundTrips)
{
  const CAlarmInfo item = ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Dentist");
  Open(item);
  EXPECT_FALSE(m_dlg->IsExpanded());
  EXPECT_EQ(Text(IDC_NA_RECURRING), "&Recurring >>");
  EXPECT_EQ(m_dlg->height(), CollapsedHeight());
  // Without this the height check could pass in a dialog that does not collapse at all.
  EXPECT_LT(m_dlg->height(), m_dlg->m_nFullHeight);
  for (int nId : kFrameControls) EXPECT_FALSE(Visible(nId)) << nId;
  for (int nId : kAllRuleControls) EXPECT_FALSE(Visible(nId)) << nId;
  EXPECT_FALSE(Visible(IDC_NA_ORIGDESCRIPTION));
  EXPECT_FALSE(Visible(IDC_NA_ORIGLABEL));
  EXPECT_EQ(Text(IDC_NA_ACTIONSUMMARY), "Popup; Media");
  EXPECT_EQ(Text(IDC_NA_DATE), "January 15, 2027");
  EXPECT_EQ(Text(IDC_NA_TIME), "08:30");
  SaveGrab(*m_dlg, "alarm-collapsed.png");

  PressOk();
  ASSERT_TRUE(Accepted());
  const CAlarmInfo out = ReadBack();
  EXPECT_TRUE(out == item) << "\n got  " << Describe(out) << "\n want " << Describe(item);
}

TEST_F(AlarmDlgTest, ReminderRoundTripKeepsItsOccurrenceAndTheRecurringText)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 0, "Standup");
  item.m_nRecurType = RECUR_WEEKLY;
  item.m_byDays = DAY_MONDAY | DAY_WEDNESDAY | DAY_FRIDAY;
  MakeReminder(item, "Standup - bring notes");
  // Guards the setup: were the two times equal, the round trip could not show that the occurrence
  // is kept apart from the alarm time.
  ASSERT_NE(item.m_timeAlarm, item.m_timeOccurrence);

  Open(item);
  EXPECT_TRUE(m_dlg->IsExpanded());
  // The two texts differ: shown side by side, each half as wide.
  ASSERT_TRUE(Visible(IDC_NA_ORIGDESCRIPTION));
  EXPECT_TRUE(Visible(IDC_NA_ORIGLABEL));
  const QRect rcDesc = Item(IDC_NA_DESCRIPTION)->geometry();
  const QRect rcOrig = Item(IDC_NA_ORIGDESCRIPTION)->geometry();
  // right() is the last column inside a rectangle, so right() + 1 equal to left() means that the
  // fields touch without a gap or an overlap. The widths may differ by one pixel because an odd
  // total cannot be halved.
  EXPECT_EQ(rcDesc.right() + 1, rcOrig.left());
  EXPECT_LE(std::abs(rcDesc.width() - rcOrig.width()), 1);
  EXPECT_EQ(Item(IDC_NA_ORIGLABEL)->x(), rcOrig.left());
  EXPECT_EQ(static_cast<QPlainTextEdit*>(Item(IDC_NA_ORIGDESCRIPTION))->toPlainText(), "Standup");
  // The field shows when the reminder rings, not its occurrence at 08:00. The comparison after OK
  // then proves that 08:00 survived although the time field does not show it.
  EXPECT_EQ(Text(IDC_NA_TIME), "08:10");
  SaveGrab(*m_dlg, "alarm-reminder-split.png");

  PressOk();
  ASSERT_TRUE(Accepted());
  const CAlarmInfo out = ReadBack();
  EXPECT_TRUE(out == item) << "\n got  " << Describe(out) << "\n want " << Describe(item);
}

TEST_F(AlarmDlgTest, SameTextsAreNotSplit)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 0, "Standup");
  MakeReminder(item, "Standup");
  Open(item);
  EXPECT_FALSE(Visible(IDC_NA_ORIGDESCRIPTION));
  // A hidden widget keeps its geometry, so the unused second field still marks the right edge that
  // the single description has to reach.
  EXPECT_EQ(Item(IDC_NA_DESCRIPTION)->geometry().right(),
            Item(IDC_NA_ORIGDESCRIPTION)->geometry().right());
}

TEST_F(AlarmDlgTest, RecurringPressedTwiceOnAOneTimeAlarmLeavesItOneTime)
{
  const CAlarmInfo item = ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Once");
  Open(item);
  Click(Item(IDC_NA_RECURRING));
  // The type changes with the click itself, before OK, and the second click has to take it back to
  // TYPE_ALARM.
  EXPECT_EQ(m_dlg->m_nType, TYPE_RECURRING);
  EXPECT_TRUE(m_dlg->IsExpanded());
  EXPECT_EQ(m_dlg->height(), m_dlg->m_nFullHeight);
  EXPECT_TRUE(Visible(IDC_NA_WHENGROUP));
  EXPECT_TRUE(Visible(IDC_NA_SIMPLEUNITS));  // the item's rule is Simple, days
  EXPECT_EQ(Text(IDC_NA_SIMPLEUNITS), "day(s)");

  Click(Item(IDC_NA_RECURRING));
  EXPECT_EQ(m_dlg->m_nType, TYPE_ALARM);
  EXPECT_FALSE(m_dlg->IsExpanded());
  EXPECT_EQ(m_dlg->height(), CollapsedHeight());
  EXPECT_EQ(Text(IDC_NA_RECURRING), "&Recurring >>");
  for (int nId : kAllRuleControls) EXPECT_FALSE(Visible(nId)) << nId;
  for (int nId : kFrameControls) EXPECT_FALSE(Visible(nId)) << nId;

  PressOk();
  ASSERT_TRUE(Accepted());
  EXPECT_EQ(ReadBack().m_nType, TYPE_ALARM);
}

TEST_F(AlarmDlgTest, RecurringPressedOnceOnAReminderMakesItOneTime)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 0, "Standup");
  MakeReminder(item, "Standup again");
  Open(item);
  ASSERT_TRUE(m_dlg->IsExpanded());
  // A reminder is already expanded, so one press collapses it and turns it into a one-time alarm;
  // it does not pass through TYPE_RECURRING.
  Click(Item(IDC_NA_RECURRING));
  EXPECT_EQ(m_dlg->m_nType, TYPE_ALARM);
  EXPECT_FALSE(m_dlg->IsExpanded());
  EXPECT_FALSE(Visible(IDC_NA_WEEKLY));

  PressOk();
  ASSERT_TRUE(Accepted());
  const CAlarmInfo out = ReadBack();
  EXPECT_EQ(out.m_nType, TYPE_ALARM);
  EXPECT_EQ(out.m_timeAlarm, item.m_timeAlarm);
  // As a one-time alarm the item gives up its link to the recurring one: the occurrence moves from
  // 08:00 to the alarm's 08:10, and the original description becomes the present text, "Standup
  // again".
  EXPECT_EQ(out.m_timeOccurrence, out.m_timeAlarm);
  EXPECT_EQ(out.m_strOrigDescription, "Standup again");
}

TEST_F(AlarmDlgTest, ExpandingNearTheScreenBottomMovesTheDialogUp)
{
  Open(ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Once"));
  const QRect rcScreen = m_dlg->screen()->availableGeometry();
  // On a screen lower than the expanded dialog no position could satisfy the checks below.
  ASSERT_LT(m_dlg->m_nFullHeight, rcScreen.height());
  // Leaves the window frame just above the bottom of the usable area. With a last row of 767 and a
  // frame 300 high the top is at 465 and the frame ends at 764, so expanding in place would run
  // off the screen.
  m_dlg->move(m_dlg->x(), rcScreen.bottom() - m_dlg->frameGeometry().height() - 2);
  const int nTop = m_dlg->y();
  Click(Item(IDC_NA_RECURRING));
  EXPECT_LT(m_dlg->y(), nTop);
  EXPECT_LE(m_dlg->frameGeometry().bottom(), rcScreen.bottom());
  EXPECT_EQ(m_dlg->height(), m_dlg->m_nFullHeight);
}

TEST_F(AlarmDlgTest, TheOnlyCheckedWeekdayCannotBeUnchecked)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 30, "Gym");
  item.m_nRecurType = RECUR_WEEKLY;
  item.m_byDays = DAY_WEDNESDAY;
  Open(item);
  ASSERT_TRUE(Checked(IDC_NA_WED));
  // The click would clear the last box, and a weekly rule without a weekday has no day to ring on,
  // so the box has to end up checked again.
  ClickBox(Item(IDC_NA_WED));
  EXPECT_TRUE(Checked(IDC_NA_WED));

  // With Monday added, Wednesday is no longer the last one and can be cleared. Monday then takes
  // over that role and resists the next click.
  ClickBox(Item(IDC_NA_MON));
  ClickBox(Item(IDC_NA_WED));
  EXPECT_TRUE(Checked(IDC_NA_MON));
  EXPECT_FALSE(Checked(IDC_NA_WED));
  ClickBox(Item(IDC_NA_MON));
  EXPECT_TRUE(Checked(IDC_NA_MON));

  PressOk();
  ASSERT_TRUE(Accepted());
  EXPECT_EQ(ReadBack().m_byDays, DAY_MONDAY);
}

TEST_F(AlarmDlgTest, NonWeeklyItemOffersTodaysWeekdayBox)
{
  // The item's own date is a Wednesday and the pinned today a Friday, so the checked box tells
  // which of the two the dialog uses.
  Open(ItemAt(TYPE_RECURRING, 2027, 1, 13, 8, 30, "Wednesday item, Friday today"));
  Click(Item(IDC_NA_WEEKLY));
  EXPECT_TRUE(Checked(IDC_NA_FRI));
  for (int nId : {IDC_NA_MON, IDC_NA_TUE, IDC_NA_WED, IDC_NA_THU, IDC_NA_SAT, IDC_NA_SUN})
    EXPECT_FALSE(Checked(nId)) << nId;
  EXPECT_EQ(Text(IDC_NA_RULEGROUP), "Weekly");
  EXPECT_EQ(Text(IDC_NA_UNITLABEL), "week(s) on");
  EXPECT_FALSE(Visible(IDC_NA_SIMPLEUNITS));
}

TEST_F(AlarmDlgTest, MonthlyThenTheEnablesTheListsAndDisablesTheDay)
{
  Open(ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Rent"));
  Click(Item(IDC_NA_RECURRING));
  Click(Item(IDC_NA_MONTHLY));
  EXPECT_EQ(m_dlg->m_nRecurRadio, CNewAlarmDlg::RULE_MONTHLY);
  EXPECT_EQ(Text(IDC_NA_RULEGROUP), "Monthly");
  EXPECT_EQ(Text(IDC_NA_UNITLABEL), "month(s) on");
  EXPECT_TRUE(Visible(IDC_NA_DAYFORM));
  EXPECT_FALSE(Visible(IDC_NA_SIMPLEUNITS));

  // The item has the ordinal form: the day field offers today's day.
  ASSERT_TRUE(Checked(IDC_NA_ORDINALFORM));
  // The item is dated the 15th, so 18 can come only from the pinned today.
  EXPECT_EQ(Text(IDC_NA_DAY), "18");
  EXPECT_EQ(Text(IDC_NA_WEEKDAY), "Friday");
  Click(Item(IDC_NA_DAYFORM));
  EXPECT_TRUE(Enabled(IDC_NA_DAY));
  EXPECT_TRUE(Enabled(IDC_NA_DAYSPIN));
  EXPECT_FALSE(Enabled(IDC_NA_ORDINAL));
  EXPECT_FALSE(Enabled(IDC_NA_WEEKDAY));

  Click(Item(IDC_NA_ORDINALFORM));
  EXPECT_FALSE(Enabled(IDC_NA_DAY));
  EXPECT_FALSE(Enabled(IDC_NA_DAYSPIN));
  EXPECT_TRUE(Enabled(IDC_NA_ORDINAL));
  EXPECT_TRUE(Enabled(IDC_NA_WEEKDAY));

  // Yearly keeps the day line as it was, without the unit label.
  Click(Item(IDC_NA_YEARLY));
  EXPECT_EQ(Text(IDC_NA_RULEGROUP), "Yearly");
  EXPECT_FALSE(Visible(IDC_NA_UNITLABEL));
  EXPECT_FALSE(Visible(IDC_NA_EVERY));
  EXPECT_TRUE(Visible(IDC_NA_MONTH));
  EXPECT_EQ(Text(IDC_NA_MONTH), "December");  // today's month
  EXPECT_FALSE(Enabled(IDC_NA_DAY));

  PressOk();
  ASSERT_TRUE(Accepted());
  const CAlarmInfo out = ReadBack();
  EXPECT_EQ(out.m_nType, TYPE_RECURRING);
  EXPECT_EQ(out.m_nRecurType, RECUR_YEARLY);
  // For a yearly rule the interval field holds the month, here December. The day is 0 in spite of
  // the 18 left in the disabled day field, because the ordinal form is the one selected.
  EXPECT_EQ(out.m_nEvery, 12);
  EXPECT_EQ(out.m_nDay, 0);
  EXPECT_EQ(out.m_byDays, DAY_FRIDAY);
}

TEST_F(AlarmDlgTest, NeverDisablesTheEndDateAndAnEmptiedOneNoLongerCounts)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 30, "Until June");
  item.m_dateEnd.m_lJulian = kEnd;
  Open(item);
  ASSERT_TRUE(Enabled(IDC_NA_ENDDATE));
  Edit(IDC_NA_ENDDATE)->clear();
  PressOk();
  EXPECT_FALSE(Accepted());
  ASSERT_EQ(Messages(), QStringList{kBadDate});
  // nType joins button and icon bits; the mask leaves the icon to compare.
  EXPECT_EQ(m_boxes.Calls()[0].nType & MB_ICONMASK, unsigned(MB_ICONSTOP));

  // The end date is still empty here. With Never checked it is disabled and no longer examined, so
  // the same OK now succeeds.
  ClickBox(Item(IDC_NA_NEVER));
  EXPECT_FALSE(Enabled(IDC_NA_ENDDATE));
  EXPECT_FALSE(Enabled(IDC_NA_ENDLABEL));
  PressOk();
  ASSERT_TRUE(Accepted()) << Messages().join(" | ").toStdString();
  EXPECT_EQ(ReadBack().m_dateEnd.m_lJulian, DATE_NEVER);
}

TEST_F(AlarmDlgTest, TheCurrentMinuteIsRefusedTheNextAccepted)
{
  Open(ItemAt(TYPE_ALARM, 2026, 12, 18, 10, 0, "Now"));
  PressOk();
  EXPECT_FALSE(Accepted());
  EXPECT_TRUE(m_dlg->isVisible());
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, kPassed);
  EXPECT_EQ(m_boxes.Calls()[0].strCaption, "Time Passed");
  EXPECT_EQ(m_boxes.Calls()[0].nType, unsigned(MB_OK | MB_ICONSTOP));

  // Yesterday at a later hour has passed too.
  SetText(IDC_NA_DATE, "12/17/26");
  // The hour is later than the pinned 10:00 but the day is earlier, so a comparison of the time of
  // day alone would let this one through.
  SetText(IDC_NA_TIME, "23:59");
  PressOk();
  EXPECT_EQ(m_boxes.Calls().size(), 2u);

  SetText(IDC_NA_DATE, "12/18/26");
  SetText(IDC_NA_TIME, "10:01");
  PressOk();
  ASSERT_TRUE(Accepted());
  // The typed 10:01 equals kNow + 60, which also shows that the local time of the test is UTC.
  EXPECT_EQ(ReadBack().m_timeAlarm, CTime(kNow + 60));
}

TEST_F(AlarmDlgTest, OkChecksTheFieldsInTheirOrder)
{
  CAlarmInfo item = ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 30, "Checks");
  item.m_nRecurType = RECUR_MONTHLY;
  item.m_nDay = 15;
  item.m_dateEnd.m_lJulian = kEnd;
  Open(item);
  // Five fields are wrong at once, so the box raised by each press shows which check comes first.
  // The steps below mend just the field that was reported, and the next press must then complain
  // about the next one.
  SetText(IDC_NA_EVERY, "");
  SetText(IDC_NA_DAY, "");
  SetText(IDC_NA_ENDDATE, "not a date");
  SetText(IDC_NA_TIME, "25:00");
  // This date lies in the past, yet the expected message is the one for an invalid date, not the
  // one for a time that has passed.
  SetText(IDC_NA_DATE, "1/1/1970");

  struct Step {
    int nField;
    QString strMessage;
    const char* pszFix;
  } const kSteps[] = {
      {IDC_NA_EVERY, kPositive, "2"},        {IDC_NA_DAY, kPositive, "15"},
      {IDC_NA_ENDDATE, kBadDate, "6/30/27"}, {IDC_NA_TIME, kBadTime, "7:45"},
      {IDC_NA_DATE, kBadDate, "1/20/27"},
  };
  size_t nCalls = 0;
  for (const Step& s : kSteps) {
    PressOk();
    ASSERT_FALSE(Accepted());
    // Exactly one new box per press: OK stops at the first bad field instead of reporting them
    // together.
    ASSERT_EQ(m_boxes.Calls().size(), ++nCalls);
    EXPECT_EQ(m_boxes.Calls().back().strText, s.strMessage) << "field " << s.nField;
    EXPECT_EQ(m_dlg->focusWidget(), Item(s.nField)) << "field " << s.nField;
    // The field keeps what was typed.
    EXPECT_NE(Text(s.nField), QString::fromLatin1(s.pszFix));
    SetText(s.nField, QString::fromLatin1(s.pszFix));
  }
  PressOk();
  ASSERT_TRUE(Accepted()) << Messages().join(" | ").toStdString();
  const CAlarmInfo out = ReadBack();
  EXPECT_EQ(out.m_nEvery, 2);
  EXPECT_EQ(out.m_timeAlarm, CTime(2027, 1, 20, 7, 45, 0));
}

// One row of the range table: an item, a text put into one of its fields, and the message that OK
// must give, if there is one.
struct RangeCase {
  const char* pszName;
  int nType;
  int nRecurType;
  int nDay;  // 0: the ordinal form
  int nField;
  const char* pszValue;
  const char* pszMessage;  // nullptr: accepted
};

class AlarmRangeTable : public AlarmDlgTest, public ::testing::WithParamInterface<RangeCase> {};

// The interval and day are held to what the arrows offer where they are used.
TEST_P(AlarmRangeTable, IntervalAndDayAreCheckedWhereTheyAreUsed)
{
  const RangeCase& c = GetParam();
  CAlarmInfo item = ItemAt(c.nType, 2027, 1, 15, 8, 30, "Range");
  item.m_nRecurType = c.nRecurType;
  item.m_nDay = c.nDay;
  // The interval of a yearly rule is its month, so the item gets a real one, January. The row's
  // own value goes into the field later, after the dialog is open.
  if (c.nRecurType == RECUR_YEARLY)
    item.m_nEvery = 1;
  Open(item);
  SetText(c.nField, QString::fromLatin1(c.pszValue));
  PressOk();
  if (c.pszMessage) {
    EXPECT_FALSE(Accepted());
    ASSERT_EQ(Messages(), QStringList{QString::fromLatin1(c.pszMessage)});
    // A hidden control cannot take the focus, so the focus is checked just for a field the user
    // can see.
    if (Visible(c.nField)) {
      EXPECT_EQ(m_dlg->focusWidget(), Item(c.nField));
    }
  } else {
    EXPECT_TRUE(Accepted()) << Messages().join(" | ").toStdString();
  }
}

// The rows named "unused" put a bad value where the chosen rule or type does not read it, and OK
// must let it pass: an interval of 0 in a yearly rule, day 40 in a weekly one. An empty field and
// a number out of range give different messages, so "" and "0" have rows of their own.
INSTANTIATE_TEST_SUITE_P(
    Fields, AlarmRangeTable,
    ::testing::Values(
        RangeCase{"every0_simple", TYPE_RECURRING, RECUR_DAYS, 0, IDC_NA_EVERY, "0",
                  "Please enter an integer between 1 and 99."},
        RangeCase{"every100_weekly", TYPE_RECURRING, RECUR_WEEKLY, 0, IDC_NA_EVERY, "100",
                  "Please enter an integer between 1 and 99."},
        RangeCase{"every99_monthly", TYPE_REMINDER, RECUR_MONTHLY, 3, IDC_NA_EVERY, "99", nullptr},
        RangeCase{"every0_yearly_unused", TYPE_RECURRING, RECUR_YEARLY, 3, IDC_NA_EVERY, "0",
                  nullptr},
        RangeCase{"every0_onetime_unused", TYPE_ALARM, RECUR_DAYS, 0, IDC_NA_EVERY, "0", nullptr},
        RangeCase{"day32_monthly", TYPE_RECURRING, RECUR_MONTHLY, 3, IDC_NA_DAY, "32",
                  "Please enter an integer between 1 and 31."},
        RangeCase{"day0_yearly", TYPE_RECURRING, RECUR_YEARLY, 3, IDC_NA_DAY, "0",
                  "Please enter an integer between 1 and 31."},
        RangeCase{"day0_ordinal_unused", TYPE_RECURRING, RECUR_MONTHLY, 0, IDC_NA_DAY, "0",
                  nullptr},
        RangeCase{"day40_weekly_unused", TYPE_RECURRING, RECUR_WEEKLY, 0, IDC_NA_DAY, "40",
                  nullptr},
        RangeCase{"empty_every_onetime_unused", TYPE_ALARM, RECUR_DAYS, 0, IDC_NA_EVERY, "",
                  nullptr},
        RangeCase{"empty_every_yearly_unused", TYPE_RECURRING, RECUR_YEARLY, 3, IDC_NA_EVERY, "",
                  nullptr},
        RangeCase{"empty_every_weekly", TYPE_RECURRING, RECUR_WEEKLY, 0, IDC_NA_EVERY, "",
                  "Please enter a positive integer."},
        RangeCase{"empty_day_onetime_unused", TYPE_ALARM, RECUR_DAYS, 0, IDC_NA_DAY, "", nullptr},
        RangeCase{"bad_end_date_onetime_unused", TYPE_ALARM, RECUR_DAYS, 0, IDC_NA_ENDDATE,
                  "not a date", nullptr}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.pszName; });

TEST_F(AlarmDlgTest, UpDownsOfferOneToNinetyNineAndOneToThirtyOne)
{
  Open(ItemAt(TYPE_RECURRING, 2027, 1, 15, 8, 30, "Arrows"));
  auto* pEvery = m_dlg->Item<CUpDown>(IDC_NA_EVERYSPIN);
  auto* pDay = m_dlg->Item<CUpDown>(IDC_NA_DAYSPIN);
  ASSERT_NE(pEvery, nullptr);
  ASSERT_NE(pDay, nullptr);
  EXPECT_EQ(pEvery->GetLower(), 1);
  EXPECT_EQ(pEvery->GetUpper(), 99);
  EXPECT_EQ(pDay->GetLower(), 1);
  EXPECT_EQ(pDay->GetUpper(), 31);
  SetText(IDC_NA_EVERY, "99");
  // The arrow keys in the field work its up-down. At the upper limit the value stays 99 and does
  // not wrap round to 1.
  QTest::keyClick(Edit(IDC_NA_EVERY), Qt::Key_Up);
  EXPECT_EQ(Text(IDC_NA_EVERY), "99");
  QTest::keyClick(Edit(IDC_NA_EVERY), Qt::Key_Down);
  EXPECT_EQ(Text(IDC_NA_EVERY), "98");
}

TEST_F(AlarmDlgTest, FixedListsHoldTheirTexts)
{
  Open(ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Lists"));
  auto items = [&](int nId) {
    QStringList l;
    auto* p = m_dlg->Item<QComboBox>(nId);
    for (int i = 0; i < p->count(); ++i) l << p->itemText(i);
    return l;
  };
  EXPECT_EQ(items(IDC_NA_MONTH).size(), 12);
  EXPECT_EQ(items(IDC_NA_MONTH).front(), "January");
  EXPECT_EQ(items(IDC_NA_MONTH).back(), "December");
  // The order of these entries is part of the check, not only their texts.
  EXPECT_EQ(items(IDC_NA_ORDINAL), (QStringList{"First", "Second", "Third", "Fourth", "Last"}));
  EXPECT_EQ(items(IDC_NA_WEEKDAY), (QStringList{"Sunday", "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"}));
  EXPECT_EQ(items(IDC_NA_SIMPLEUNITS), (QStringList{"minute(s)", "hour(s)", "day(s)"}));
  EXPECT_EQ(m_dlg->windowTitle(), "New Alarm");
}

TEST_F(AlarmDlgTest, CaptionReplacesTheTitle)
{
  m_dlg = std::make_unique<CNewAlarmDlg>();
  FillAlarmDialog(*m_dlg, ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Modify me"));
  // Set before show, because the title is taken from this member when the dialog opens.
  m_dlg->m_strCaption = "Modify";
  m_dlg->show();
  EXPECT_EQ(m_dlg->windowTitle(), "Modify");
}

TEST_F(AlarmDlgTest, ActionButtonUpdatesTheSetAndSummaryAndKeepsTypedText)
{
  Open(ItemAt(TYPE_ALARM, 2027, 1, 15, 8, 30, "Old text"));
  auto* pDesc = m_dlg->Item<QPlainTextEdit>(IDC_NA_DESCRIPTION);
  pDesc->selectAll();
  QTest::keyClicks(pDesc, "Typed text");
  bool bSawMedia = false;
  // The hook stands in for the modal run of the action dialog: it shows the dialog, works its
  // controls and returns the result. bSawMedia is captured by reference and read after the click,
  // which ends only when the hook has returned.
  SetModalHook([&](QDialog& d) {
    auto* pAction = dynamic_cast<CDlgAction*>(&d);
    // EXPECT_NE, because an ASSERT would return without a value from a lambda that has to return
    // an int. The casts of QDialog::Rejected give both returns the same type, as a deduced return
    // type requires.
    EXPECT_NE(pAction, nullptr);
    if (!pAction)
      return int(QDialog::Rejected);
    pAction->show();
    bSawMedia = pAction->Item<QLineEdit>(IDC_ACTION_MEDIAFILE)->text() == "/home/u/bell.ogg";
    QWidget* pMedia = pAction->GetDlgItem(IDC_ACTION_MEDIA);
    // Media starts out checked, since ItemAt set its flag, so this click removes it. The click on
    // Web adds that one, and "Popup; Media" becomes "Popup; Web".
    QTest::mouseClick(pMedia, Qt::LeftButton, {}, QPoint(6, pMedia->height() / 2));
    QWidget* pWeb = pAction->GetDlgItem(IDC_ACTION_WEB);
    QTest::mouseClick(pWeb, Qt::LeftButton, {}, QPoint(6, pWeb->height() / 2));
    QTest::keyClicks(pAction->Item<QLineEdit>(IDC_ACTION_URL), "http://example.org/");
    QTest::mouseClick(pAction->GetDlgItem(DLG_IDOK), Qt::LeftButton);
    return pAction->result();
  });
  Click(Item(IDC_NA_ACTION));
  EXPECT_TRUE(bSawMedia);
  EXPECT_EQ(Text(IDC_NA_ACTIONSUMMARY), "Popup; Web");
  EXPECT_EQ(m_dlg->m_actions.m_dwFlags, ACTION_POPUP | ACTION_WEB);
  EXPECT_EQ(m_dlg->m_actions.m_strUrl, "http://example.org/");
  // Unchecking Media clears its flag but keeps the path, so the user finds the file again on
  // checking it later.
  EXPECT_EQ(m_dlg->m_actions.m_strMediaFile, "/home/u/bell.ogg");
  // The summary has to change without the dialog reloading its other controls from its members,
  // which still held "Old text" and would overwrite what was typed.
  EXPECT_EQ(pDesc->toPlainText(), "Typed text");

  // Cancel of the action dialog changes nothing.
  SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
  Click(Item(IDC_NA_ACTION));
  EXPECT_EQ(Text(IDC_NA_ACTIONSUMMARY), "Popup; Web");

  PressOk();
  ASSERT_TRUE(Accepted());
  const CAlarmInfo out = ReadBack();
  EXPECT_EQ(out.m_strDescription, "Typed text");
  EXPECT_EQ(out.m_actions.m_dwFlags, ACTION_POPUP | ACTION_WEB);
}

// ---- countdown, timer, modify timer ----

class CountDownTest : public AlarmDlgTest {
 protected:
  // Sets the members first and shows the dialog last, as the controls are filled on opening. The
  // countdown lives in m_cd and m_dlg stays empty, so helpers such as Item, Text and PressOk,
  // which go through m_dlg, cannot be used in these tests.
  CCountDownDlg& OpenCountDown(unsigned nAmount, int nDefUnits)
  {
    m_cd = std::make_unique<CCountDownDlg>(nullptr, nDefUnits);
    m_cd->m_nAmount = nAmount;
    m_cd->m_actions = CActions(ACTION_POPUP);
    m_cd->m_strActionSummary = m_cd->m_actions.GetSummary();
    m_cd->show();
    return *m_cd;
  }
  void TearDown() override
  {
    // The countdown dialog is destroyed before the base class takes away the services and the
    // clock.
    m_cd.reset();
    AlarmDlgTest::TearDown();
  }
  std::unique_ptr<CCountDownDlg> m_cd;
};

TEST_F(CountDownTest, OpensWithTheAmountAndTheDefaultUnits)
{
  OpenCountDown(5, 1);
  EXPECT_EQ(m_cd->windowTitle(), "New Countdown");
  EXPECT_EQ(GetDlgItemText(m_cd.get(), IDC_CD_AMOUNT), "5");
  auto* pUnits = m_cd->Item<QComboBox>(IDC_CD_UNITS);
  ASSERT_EQ(pUnits->count(), 3);
  EXPECT_EQ(pUnits->itemText(0), "minute(s)");
  EXPECT_EQ(pUnits->itemText(1), "hour(s)");
  EXPECT_EQ(pUnits->itemText(2), "days(s)");
  EXPECT_EQ(pUnits->currentIndex(), 1);
  EXPECT_EQ(GetDlgItemText(m_cd.get(), IDC_CD_ACTIONSUMMARY), "Popup");
  auto* pSpin = m_cd->Item<CUpDown>(IDC_CD_SPIN);
  EXPECT_EQ(pSpin->GetLower(), 1);
  EXPECT_EQ(pSpin->GetUpper(), 99);
  SaveGrab(*m_cd, "countdown-dialog.png");
}

struct AmountCase {
  const char* pszText;
  const char* pszMessage;  // nullptr: accepted
};

class CountDownAmountTable : public CountDownTest,
                             public ::testing::WithParamInterface<AmountCase> {};

TEST_P(CountDownAmountTable, AmountMustBeOneToNinetyNine)
{
  const AmountCase& c = GetParam();
  OpenCountDown(5, 0);
  auto* pAmount = m_cd->Item<QLineEdit>(IDC_CD_AMOUNT);
  // Clears the field with keys and then types, as a user would. The deletion is a step of its own
  // because the empty row types nothing, and the 5 from the opening would otherwise remain.
  pAmount->selectAll();
  QTest::keyClick(pAmount, Qt::Key_Delete);
  QTest::keyClicks(pAmount, c.pszText);
  QTest::mouseClick(m_cd->GetDlgItem(DLG_IDOK), Qt::LeftButton);
  if (c.pszMessage) {
    EXPECT_TRUE(m_cd->isVisible());
    ASSERT_EQ(Messages(), QStringList{QString::fromLatin1(c.pszMessage)});
    EXPECT_EQ(m_cd->focusWidget(), pAmount);
  } else {
    EXPECT_EQ(m_cd->result(), QDialog::Accepted);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(m_cd->m_nAmount, QString::fromLatin1(c.pszText).toUInt());
    EXPECT_EQ(m_cd->m_nUnits, 0);
  }
}

// The rows sit at both limits and just beyond them; the empty text is a case of its own with its
// own message.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CountDownAmountTable,
    ::testing::Values(AmountCase{"100", "Please enter an integer between 1 and 99."},
                      AmountCase{"", "Please enter a positive integer."},
                      AmountCase{"0", "Please enter an integer between 1 and 99."},
                      AmountCase{"1", nullptr}, AmountCase{"99", nullptr}));

TEST_F(CountDownTest, ActionButtonRefreshesTheSummary)
{
  OpenCountDown(10, 2);
  SetModalHook([](QDialog& d) {
    auto* pAction = dynamic_cast<CDlgAction*>(&d);
    if (!pAction)
      return int(QDialog::Rejected);
    pAction->show();
    QWidget* pMedia = pAction->GetDlgItem(IDC_ACTION_MEDIA);
    // The countdown started with Popup alone, so here the click adds Media.
    QTest::mouseClick(pMedia, Qt::LeftButton, {}, QPoint(6, pMedia->height() / 2));
    QTest::mouseClick(pAction->GetDlgItem(DLG_IDOK), Qt::LeftButton);
    return pAction->result();
  });
  QTest::mouseClick(m_cd->GetDlgItem(IDC_CD_ACTION), Qt::LeftButton);
  EXPECT_EQ(GetDlgItemText(m_cd.get(), IDC_CD_ACTIONSUMMARY), "Popup; Media");
  EXPECT_EQ(m_cd->m_actions.m_dwFlags, ACTION_POPUP | ACTION_MEDIA);
  // Units 2 was the default on opening; it must still be selected after the summary was refreshed.
  EXPECT_EQ(m_cd->Item<QComboBox>(IDC_CD_UNITS)->currentIndex(), 2);
}

TEST_F(AlarmDlgTest, TimerDialogStartsWithItsDescription)
{
  CTimerDlg dlg;
  // The members are the way in and out of this dialog: they are set before show, which fills the
  // controls, and hold the edited text after OK.
  dlg.m_strDescription = "Tea";
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "New Timer");
  EXPECT_EQ(GetDlgItemText(&dlg, DLG_IDOK), "Start");
  auto* pDesc = dlg.Item<QPlainTextEdit>(IDC_TM_DESCRIPTION);
  EXPECT_EQ(pDesc->toPlainText(), "Tea");
  // Moves to the end so that the typed text follows "Tea" instead of standing before it.
  pDesc->moveCursor(QTextCursor::End);
  QTest::keyClicks(pDesc, " (green)");
  SaveGrab(dlg, "timer-dialog.png");
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_strDescription, "Tea (green)");
}

TEST_F(AlarmDlgTest, ModifyTimerShowsSecondsAndDoesNotCheckAgainstNow)
{
  CModifyTimerDlg dlg;
  // MakeJulian takes month, day, year, while CTime takes year, month, day. Both lines mean 1 March
  // 2020, long before the pinned today, so a check against now would refuse this dialog.
  dlg.m_dateStart.m_lJulian = CDate::MakeJulian(3, 1, 2020);
  dlg.m_timeStart = CTime(2020, 3, 1, 9, 15, 30);
  dlg.m_dateEnd.m_lJulian = CDate::MakeJulian(3, 1, 2020);
  dlg.m_timeEnd = CTime(2020, 3, 1, 9, 45, 0);
  // The time from 09:15:30 to 09:45:00, written as hours, minutes and seconds with a dot before
  // the seconds. The test supplies the text itself and expects to see it unchanged.
  dlg.m_strElapsed = "0:29.30";
  dlg.m_strDescription = "Run";
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Modify Timer");
  EXPECT_EQ(GetDlgItemText(&dlg, IDC_MT_STARTTIME), "09:15.30");
  EXPECT_EQ(GetDlgItemText(&dlg, IDC_MT_STARTDATE), "March 01, 2020");
  EXPECT_EQ(GetDlgItemText(&dlg, IDC_MT_ELAPSED), "0:29.30");
  SaveGrab(dlg, "modify-timer-dialog.png");

  // Minute 60 does not exist, so OK must refuse the time and leave the dialog open for the
  // correction below.
  SetDlgItemText(&dlg, IDC_MT_ENDTIME, "9:60");
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(Messages(), QStringList{kBadTime});

  SetDlgItemText(&dlg, IDC_MT_ENDTIME, "10:00.05");
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_timeEnd.GetHour(), 10);
  EXPECT_EQ(dlg.m_timeEnd.GetSecond(), 5);
  EXPECT_EQ(dlg.m_dateStart.m_lJulian, CDate::MakeJulian(3, 1, 2020));
}

}  // namespace

// Where the neighbouring text would mislead (it changes with the rule, or is
// the box's title), the controls have names of their own; each date field's
// calendar button names its field.
TEST(AlarmDlgNames, ControlsWithoutATrueLabelHaveNamesOfTheirOwn)
{
  CNewAlarmDlg dlg;
  dlg.show();
  const struct {
    int nId;
    const char* pszName;
  } kNames[] = {
      {IDC_NA_DATE, "Date:"},
      {IDC_NA_SIMPLEUNITS, "Units"},
      {IDC_NA_MONTH, "Month"},
      {IDC_NA_ORDINAL, "Week of the month"},
      {IDC_NA_WEEKDAY, "Day of the week"},
      {IDC_NA_DAY, "Day of the month"},
      {IDC_NA_EVERYSPIN, "Every:"},
  };
  for (const auto& c : kNames)
    EXPECT_EQ(dlg.GetDlgItem(c.nId)->accessibleName(), c.pszName) << c.nId;
  QStringList buttons;
  for (CBuddyButton* p : dlg.findChildren<CBuddyButton*>()) buttons << p->accessibleName();
  // Sorted so that the comparison does not depend on the order in which the dialog created its
  // buttons.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Calendar for Date", "Calendar for End"}));
}
