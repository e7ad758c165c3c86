// The month calendar: layout, cell contents, keys, mouse, the drop-down
// under a date field and the clipboard. Pictures of each case go to the
// build tree's test-artifacts folder.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "editing/CBuddyButton.h"
#include "editing/CCalendarWnd.h"
#include "editing/CDateEdit.h"
#include "model/CDateFormat.h"
#include "desktop/MessageBox.h"

namespace {

// Drives the calendar window through its public calls and through simulated keys and mouse events,
// then compares the resulting month, highlight, pixels, clipboard or field text with worked-out
// values. The clock is fixed before each test and released after it, so whatever depends on today
// has a known answer. Tests on the plain fixture create their own calendar, while the drop-down
// fixture builds a dialog with a field, attaches the calendar and opens it by clicking the button
// in the field. Cell positions are in client coordinates and need the client offset added before
// they serve as widget positions for pixels or mouse events.
constexpr std::int64_t kToday = 1797588000;  // Friday 18 December 2026, 10:00 UTC
constexpr int kEditId = 1021;

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The clock must be fixed before a calendar is opened, because opening one without a field
    // shows the month of today. The expected 12/18/2026 and the highlighted cell in column 5, row
    // 2 depend on it.
    testenv::SetNow(kToday);
    // The expected texts rest on these patterns rather than on the machine's locale: "M/d/yy" is
    // why 3 March reads 3/3 without zeros, and the four-digit styles widen its year to 2026.
    CDateFormat::Instance().Load(QStringLiteral("/"), QStringLiteral("M/d/yy"),
                                 QStringLiteral("MMMM dd, yyyy"));
  }
  void TearDown() override { testenv::ResetNow(); }

  static void SavePicture(const QWidget& w, const QString& name)
  {
    const QString path = testenv::ArtifactPath(name);
    EXPECT_TRUE(const_cast<QWidget&>(w).grab().save(path)) << path.toStdString();
  }
  // A widget's pixel at a client point of the calendar.
  static QColor PixelAt(CCalendarWnd& cal, QPoint ptClient)
  {
    // Grabs the whole widget anew on each call, so the colour reflects the state after the latest
    // key or click.
    return cal.grab().toImage().pixelColor(ptClient + cal.ClientOffset());
  }
  static QPoint Centre(CCalendarWnd& cal, int c, int r)
  {
    // The result is in widget coordinates, ready for QTest mouse calls. HitTest takes client
    // coordinates, so it must not be fed from here.
    return cal.GetCellRect(c, r).center() + cal.ClientOffset();
  }
  // Days as the grid shows them, row by row; negative for other months.
  static std::vector<int> Grid(const CCalendarWnd& cal)
  {
    // The vector has 42 entries and cell (c, r) lies at index 7 * r + c. Index 30, for example, is
    // column 2 of row 4.
    std::vector<int> v;
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 7; ++c) {
        const auto cell = cal.GetDayCell(c, r);
        v.push_back(cell.bCurrentMonth ? cell.nDay : -cell.nDay);
      }
    return v;
  }
  static CDate Date(int m, int d, int y) { return CDate(CDate::JulianOf(m, d, y)); }
};

// A dialog with one date field carrying the drop-down.
class DropDownTest : public CalendarTest {
 protected:
  void SetUp() override
  {
    CalendarTest::SetUp();
    m_dialog.resize(260, 120);
    m_pEdit = new QLineEdit(&m_dialog);
    // The object name carries the control id as a decimal number, and AttachDateEdit finds the
    // field by it. The second field has no name yet, so no id leads to it until a test gives it
    // one.
    m_pEdit->setObjectName(QString::number(kEditId));
    m_pEdit->setGeometry(20, 20, 140, 22);
    m_pOther = new QLineEdit(&m_dialog);
    m_pOther->setGeometry(20, 70, 140, 22);
    m_dialog.show();
    // The calendar has to be created on the dialog before a field can be attached. Attaching then
    // makes the button that is looked up below.
    ASSERT_TRUE(m_cal.Create(&m_dialog, false));
    ASSERT_TRUE(m_cal.AttachDateEdit(kEditId, DATE_SHORT_YYYY));
    m_pButton = m_dialog.findChild<CBuddyButton*>();
    ASSERT_NE(m_pButton, nullptr);
  }

  // Drops the calendar the way the user does: a click on the buddy.
  void Drop(const QString& strText)
  {
    // The text has to be in place before the click, since the calendar reads its opening date from
    // the field when it drops. A failed ASSERT in this helper ends the helper, not the test that
    // called it.
    m_pEdit->setText(strText);
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    ASSERT_TRUE(m_cal.isVisible());
  }
  void ExpectFieldSelected()
  {
    // Once a date is written back, the whole text should be selected so that typing replaces it.
    // An empty field would satisfy this comparison too, which is why the text is also checked for
    // being non-empty.
    EXPECT_EQ(m_pEdit->selectedText(), m_pEdit->text());
    EXPECT_FALSE(m_pEdit->text().isEmpty());
  }

  // Members are destroyed in reverse order, so the calendar goes before the dialog it was created
  // on. The two line edits and the button belong to widgets of the dialog and are not deleted
  // here.
  QWidget m_dialog;
  QLineEdit* m_pEdit = nullptr;
  QLineEdit* m_pOther = nullptr;
  CCalendarWnd m_cal;
  CBuddyButton* m_pButton = nullptr;
};

// Checks the geometry as formulas in the cell size, so that it holds for whatever font is
// installed.
TEST_F(CalendarTest, LayoutFollowsTheFontAndTheMode)
{
  QWidget owner;  // outlives its calendars
  CCalendarWnd standalone, dropdown;
  ASSERT_TRUE(standalone.Create(&owner, true));
  ASSERT_TRUE(dropdown.Create(&owner, false));
  for (CCalendarWnd* p : {&standalone, &dropdown}) {
    const int W = p->CellWidth();
    const int H = p->CellHeight();
    SCOPED_TRACE(p->IsStandalone() ? "standalone" : "drop-down");
    EXPECT_GE(H, QFontMetrics(QApplication::font()).height());
    // Eight rows make up the height: title, weekday band and six weeks. The extra 4 pixels are a
    // 2-pixel margin on either side of the grid, which is why the origin of the cells lies 2
    // pixels inside the grid rectangle.
    EXPECT_EQ(p->GetClientSize(), QSize(7 * W + 4, 8 * H + 4));
    EXPECT_EQ(p->GetOrigin(), QPoint(2, 2 * H + 2));
    EXPECT_EQ(p->GetGridRect(), QRect(0, 2 * H, 7 * W + 4, 6 * H + 4));
    EXPECT_EQ(p->GetTitleRect().left(), W + 1);
    // QRect::right() is the last column inside, hence the + 1. With W = 20 the title covers
    // columns 21 to 122, button 102 starts at 124 and button 103 at 134, and the client area is
    // 144 wide.
    EXPECT_EQ(p->GetTitleRect().right() + 1, 6 * W + 3);
    EXPECT_EQ(p->size(),
              p->GetClientSize() + 2 * QSize(p->ClientOffset().x(), p->ClientOffset().y()));
    // Year buttons at the left end, month buttons right of the title.
    const QPoint off = p->ClientOffset();
    EXPECT_EQ(p->GetNavButton(101)->geometry(), QRect(off + QPoint(0, 0), QSize(W / 2, H)));
    EXPECT_EQ(p->GetNavButton(104)->geometry(), QRect(off + QPoint(W / 2, 0), QSize(W / 2, H)));
    EXPECT_EQ(p->GetNavButton(102)->geometry().left() - off.x(), p->GetTitleRect().right() + 2);
    EXPECT_EQ(p->GetNavButton(103)->geometry().left(),
              p->GetNavButton(102)->geometry().left() + W / 2);
    EXPECT_EQ(p->GetNavButton(101)->GetArrow(), Qt::DownArrow);
    EXPECT_EQ(p->GetNavButton(104)->GetArrow(), Qt::UpArrow);
    EXPECT_EQ(p->GetNavButton(102)->GetArrow(), Qt::LeftArrow);
    EXPECT_EQ(p->GetNavButton(103)->GetArrow(), Qt::RightArrow);
  }
  // The stand-alone calendar has the roomier cells.
  EXPECT_GT(standalone.CellWidth(), dropdown.CellWidth());
  EXPECT_TRUE(standalone.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dropdown.windowType(), Qt::Popup);
}

// Cells own the offsets 1 to W from the origin, not 0 to W - 1. With W = 20, offset 60 still
// belongs to column 2 and offset 61 is the first of column 3. Rows work the same way with H.
TEST_F(CalendarTest, HitTestCountsRowBottomsAboveThePoint)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const int W = cal.CellWidth(), H = cal.CellHeight();
  const QPoint o = cal.GetOrigin();
  int c = -1, r = -1;
  EXPECT_TRUE(cal.HitTest(o.x() + 1, o.y() + 1, c, r));
  EXPECT_EQ(QPoint(c, r), QPoint(0, 0));
  // A cell's own bottom-right corner still counts as that cell.
  EXPECT_TRUE(cal.HitTest(o.x() + 3 * W, o.y() + 2 * H, c, r));
  EXPECT_EQ(QPoint(c, r), QPoint(2, 1));
  EXPECT_TRUE(cal.HitTest(o.x() + 3 * W + 1, o.y() + 2 * H + 1, c, r));
  EXPECT_EQ(QPoint(c, r), QPoint(3, 2));
  // The weekday band and the title are no day.
  EXPECT_FALSE(cal.HitTest(o.x() + 1, H + 2, c, r));
  EXPECT_FALSE(cal.HitTest(o.x() + 1, 2, c, r));
  // The grid's right margin is column 7: no day either.
  EXPECT_FALSE(cal.HitTest(7 * W + 3, o.y() + 1, c, r));
}

// 1 February 2026 is a Sunday, so 28 days fill rows 0 to 3 exactly and the last two rows belong to
// March. This is the case with the longest tail of the next month.
TEST_F(CalendarTest, FebruaryOfACommonYearStartingOnSundayFillsFourRows)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  cal.SetMonthYear(2, 2026);
  EXPECT_EQ(cal.GetFirstColumn(), 0);
  std::vector<int> expected;
  for (int d = 1; d <= 28; ++d) expected.push_back(d);
  for (int d = 1; d <= 14; ++d) expected.push_back(-d);
  EXPECT_EQ(Grid(cal), expected);

  CDate date;
  // Cell (6, 3) has index 27 and so holds day 28. Cell (0, 4) is the first past the month's end
  // and must roll over to 1 March, and column 7 or row 6 must be refused.
  ASSERT_TRUE(cal.GetDateOfCell(6, 3, date));
  EXPECT_EQ(date, Date(2, 28, 2026));
  ASSERT_TRUE(cal.GetDateOfCell(0, 4, date));
  EXPECT_EQ(date, Date(3, 1, 2026));
  ASSERT_TRUE(cal.GetDateOfCell(6, 5, date));
  EXPECT_EQ(date, Date(3, 14, 2026));
  EXPECT_FALSE(cal.GetDateOfCell(7, 0, date));
  EXPECT_FALSE(cal.GetDateOfCell(0, 6, date));

  cal.show();
  SavePicture(cal, QStringLiteral("calendar-february-2026.png"));
  // Days of March are grey, the days of February in the week are not.
  const QColor grey = cal.palette().color(QPalette::Disabled, QPalette::Text);
  const QColor ink = cal.palette().color(QPalette::Text);
  QImage img = cal.grab().toImage();
  // Looks for a single pixel of exactly the given colour. The edges of smoothed glyphs are blended
  // with the background, so counting pixels or sampling a fixed point would depend on the font.
  auto hasInk = [&](int c, int r, const QColor& colour) {
    const QRect rc = cal.GetCellRect(c, r).translated(cal.ClientOffset());
    for (int y = rc.top(); y <= rc.bottom(); ++y)
      for (int x = rc.left(); x <= rc.right(); ++x)
        if (img.pixelColor(x, y) == colour)
          return true;
    return false;
  };
  EXPECT_TRUE(hasInk(2, 1, ink));   // Tuesday 10 February
  EXPECT_FALSE(hasInk(2, 4, ink));  // Tuesday 3 March
  EXPECT_TRUE(hasInk(2, 4, grey));
  EXPECT_TRUE(hasInk(0, 1, grey));  // Sunday 8 February
}

// No leading week of the previous month is inserted when the first falls in column 0. March's 31
// days then end at index 30, and April takes the remaining 11 cells.
TEST_F(CalendarTest, MonthStartingOnSundayShowsNoDaysBefore)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  cal.SetMonthYear(3, 2026);
  const std::vector<int> grid = Grid(cal);
  EXPECT_EQ(grid[0], 1);
  EXPECT_EQ(grid[30], 31);
  EXPECT_EQ(grid[31], -1);  // April follows at once
  EXPECT_EQ(grid[41], -11);
  cal.show();
  SavePicture(cal, QStringLiteral("calendar-march-2026.png"));

  // A month starting mid-week begins with the previous month's tail.
  cal.SetMonthYear(12, 2026);
  // 1 December 2026 is a Tuesday, column 2, so the two cells before it hold 29 and 30 November.
  // Their dates must carry month 11, not the displayed month.
  EXPECT_EQ(cal.GetFirstColumn(), 2);
  EXPECT_EQ(Grid(cal)[0], -29);
  EXPECT_EQ(Grid(cal)[1], -30);
  EXPECT_EQ(Grid(cal)[2], 1);
  CDate date;
  ASSERT_TRUE(cal.GetDateOfCell(0, 0, date));
  EXPECT_EQ(date, Date(11, 29, 2026));
}

// Goes full circle from a date to its rectangle, to the cell under the rectangle's centre, and
// back to the date. The rectangle is already in client coordinates, so its centre goes to HitTest
// unchanged. The years include 2000, a leap year by the 400-year rule, and the common year 1999.
TEST_F(CalendarTest, CellOfDateAndDateOfCellAgree)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  for (int y : {1999, 2000, 2026, 2035}) {
    for (int m = 1; m <= 12; ++m) {
      cal.SetMonthYear(m, y);
      for (int d = 1; d <= CDate::DaysInMonth(m, y); ++d) {
        QRect rc;
        ASSERT_TRUE(cal.GetCellOfDate(Date(m, d, y), rc));
        int c = 0, r = 0;
        ASSERT_TRUE(cal.HitTest(rc.center().x(), rc.center().y(), c, r));
        CDate back;
        ASSERT_TRUE(cal.GetDateOfCell(c, r, back));
        EXPECT_EQ(back, Date(m, d, y)) << m << "/" << d << "/" << y;
        EXPECT_EQ(cal.GetDayCell(c, r).nDay, d);
        EXPECT_TRUE(cal.GetDayCell(c, r).bCurrentMonth);
      }
      QRect rc;
      // The same month a year later is not in view, so matching the month number alone must not be
      // enough to find a cell.
      EXPECT_FALSE(cal.GetCellOfDate(Date(m, 1, y + 1), rc));
    }
  }
}

TEST_F(CalendarTest, TodayIsMarkedAlsoInTheSameMonthOfAnotherYear)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const QPoint pos(50, 50);
  // With no field given, the calendar opens on today. 1 December is in column 2, so the 18th has
  // index 2 + 17 = 19, which is column 5 of row 2.
  cal.Show(nullptr, DATE_LONG, &pos);
  ASSERT_EQ(cal.GetMonth(), 12);
  ASSERT_EQ(cal.GetYear(), 2026);
  // Opened on today: the highlight sits on today's cell (Friday, row 2).
  EXPECT_EQ(cal.GetFocusRect(), cal.GetCellRect(5, 2));
  EXPECT_EQ(cal.GetTodayRect(), cal.GetCellRect(5, 2));
  const QPalette& pal = cal.palette();
  // The point 3 pixels into the cell lies past the one-pixel border and near the corner, where it
  // meets the cell's background instead of the digits. While the highlight covers today, its
  // colour replaces the mark.
  EXPECT_EQ(PixelAt(cal, cal.GetCellRect(5, 2).topLeft() + QPoint(3, 3)),
            pal.color(QPalette::Active, QPalette::Highlight));
  SavePicture(cal, QStringLiteral("calendar-december-2026-today-highlighted.png"));

  // Move the highlight away: today's cell shows its mark (button face inside
  // a one-pixel border of the window colour).
  QTest::keyClick(&cal, Qt::Key_Right);
  EXPECT_EQ(cal.GetFocusRect(), cal.GetCellRect(6, 2));
  const QRect rcToday = cal.GetCellRect(5, 2);
  EXPECT_EQ(PixelAt(cal, rcToday.topLeft() + QPoint(3, 3)), pal.color(QPalette::Button));
  EXPECT_EQ(PixelAt(cal, rcToday.topLeft()), pal.color(QPalette::Base));
  EXPECT_EQ(PixelAt(cal, cal.GetCellRect(4, 2).topLeft() + QPoint(3, 3)),
            pal.color(QPalette::Base));
  SavePicture(cal, QStringLiteral("calendar-december-2026-today.png"));

  // December 2027: the 18th is a Saturday, and carries the mark.
  QTest::keyClick(&cal, Qt::Key_PageUp, Qt::ControlModifier);
  ASSERT_EQ(cal.GetYear(), 2027);
  EXPECT_TRUE(cal.GetFocusRect().isNull());
  EXPECT_EQ(cal.GetTodayRect(), cal.GetCellRect(6, 2));
  EXPECT_EQ(PixelAt(cal, cal.GetCellRect(6, 2).topLeft() + QPoint(3, 3)),
            pal.color(QPalette::Button));
  SavePicture(cal, QStringLiteral("calendar-december-2027.png"));
  // Another month of that year has no mark.
  QTest::keyClick(&cal, Qt::Key_PageDown);
  EXPECT_EQ(PixelAt(cal, cal.GetCellRect(4, 3).topLeft() + QPoint(3, 3)),
            pal.color(QPalette::Base));
}

TEST_F(CalendarTest, PageKeysAndButtonsBrowse)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const QPoint pos(0, 0);
  cal.Show(nullptr, DATE_LONG, &pos);
  // Each step starts from the month the previous one left, beginning at December 2026, so the
  // order of the table matters. Page Up goes forward in time and Page Down back, by a month, or by
  // a year with Ctrl.
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int nMonth, nYear;
  } const steps[] = {
      {Qt::Key_PageUp, Qt::NoModifier, 1, 2027},     // forward in time, over the year end
      {Qt::Key_PageDown, Qt::NoModifier, 12, 2026},  // back
      {Qt::Key_PageDown, Qt::ControlModifier, 12, 2025},
      {Qt::Key_PageUp, Qt::ControlModifier, 12, 2026},
      {Qt::Key_PageUp, Qt::ControlModifier, 12, 2027},
  };
  for (const Step& s : steps) {
    QTest::keyClick(&cal, s.key, s.mods);
    EXPECT_EQ(cal.GetMonth(), s.nMonth);
    EXPECT_EQ(cal.GetYear(), s.nYear);
  }
  // Continues from December 2027, where the keys ended. Button 101 steps a year back, 102 a month
  // back, 103 a month on and 104 a year on.
  struct Button {
    int nId;
    int nMonth, nYear;
  } const buttons[] = {{101, 12, 2026}, {102, 11, 2026}, {103, 12, 2026}, {104, 12, 2027}};
  for (const Button& b : buttons) {
    QTest::mouseClick(cal.GetNavButton(b.nId), Qt::LeftButton);
    EXPECT_EQ(cal.GetMonth(), b.nMonth) << b.nId;
    EXPECT_EQ(cal.GetYear(), b.nYear) << b.nId;
  }
  // January back to December of the year before.
  cal.SetMonthYear(1, 2026);
  QTest::keyClick(&cal, Qt::Key_PageDown);
  EXPECT_EQ(cal.GetMonth(), 12);
  EXPECT_EQ(cal.GetYear(), 2025);
}

TEST_F(CalendarTest, ArrowKeysMoveTheHighlightWithinTheSixRows)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const QPoint pos(0, 0);
  cal.Show(nullptr, DATE_LONG, &pos);
  // SetMonthYear changes the month without choosing a day, which gives the state the first arrow
  // key is tested from: no highlight at all.
  cal.SetMonthYear(2, 2026);  // today not in view: no highlight
  ASSERT_TRUE(cal.GetFocusRect().isNull());
  // The first arrow only highlights the top-left cell.
  QTest::keyClick(&cal, Qt::Key_Down);
  EXPECT_EQ(cal.GetFocusRect(), cal.GetCellRect(0, 0));

  struct Move {
    int c0, r0;
    Qt::Key key;
    int c1, r1;
  } const moves[] = {
      {6, 2, Qt::Key_Right, 0, 3},  // Saturday wraps to the next Sunday
      {0, 3, Qt::Key_Left, 6, 2},   // and back
      {0, 0, Qt::Key_Left, 0, 0},   // nothing before the first cell
      {6, 5, Qt::Key_Right, 6, 5},  // nor after the last
      {3, 5, Qt::Key_Down, 3, 5},   // nothing below row 5
      {3, 0, Qt::Key_Up, 3, 0},    {3, 4, Qt::Key_Down, 3, 5}, {3, 4, Qt::Key_Up, 3, 3},
  };
  // Each case sets its own starting cell, so the table's order does not matter. Right from (6, 2)
  // moves from index 20 to 21, which is (0, 3), whereas a step that would leave the 42 cells keeps
  // the highlight where it is.
  for (const Move& m : moves) {
    const QRect rc = cal.GetCellRect(m.c0, m.r0);
    cal.SetFocusCell(&rc, 3);
    QTest::keyClick(&cal, m.key);
    EXPECT_EQ(cal.GetFocusRect(), cal.GetCellRect(m.c1, m.r1))
        << m.c0 << "," << m.r0 << " key " << m.key;
  }
  // The displayed month never changes by the arrows.
  EXPECT_EQ(cal.GetMonth(), 2);
  const QRect rc = cal.GetCellRect(3, 5);
  cal.SetFocusCell(&rc, 3);
  SavePicture(cal, QStringLiteral("calendar-february-2026-highlight-march.png"));
}

// The three double clicks build on each other: the second leaves a date on the clipboard, so
// finding it empty after the third proves that it was cleared.
TEST_F(CalendarTest, DoubleClickCopiesTheDayAndTheBandEmptiesTheClipboard)
{
  platform::ScriptedMessageBoxes boxes;
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const QPoint pos(0, 0);
  cal.Show(nullptr, DATE_SHORT_YYYY, &pos);
  cal.SetMonthYear(2, 2026);
  QClipboard* pClipboard = QGuiApplication::clipboard();

  // In February 2026 this cell has index 30, two past 1 March at index 28, so the copied date is 3
  // March. A grey day is copied with its own month.
  QTest::mouseDClick(&cal, Qt::LeftButton, Qt::NoModifier, Centre(cal, 2, 4));
  EXPECT_EQ(pClipboard->text(), QStringLiteral("3/3/2026"));
  EXPECT_TRUE(boxes.Calls().empty());

  // Showing the calendar again brings back the month of today, although February was in view. Cell
  // (5, 2) is therefore 18 December, now in the long style.
  cal.Show(nullptr, DATE_LONG, &pos);
  QTest::mouseDClick(&cal, Qt::LeftButton, Qt::NoModifier, Centre(cal, 5, 2));
  EXPECT_EQ(pClipboard->text(), QStringLiteral("December 18, 2026"));

  // On the weekday band: emptied first, then the message.
  const QPoint ptBand =
      QPoint(cal.GetOrigin().x() + 5, cal.CellHeight() + cal.CellHeight() / 2) + cal.ClientOffset();
  QTest::mouseDClick(&cal, Qt::LeftButton, Qt::NoModifier, ptBand);
  EXPECT_TRUE(pClipboard->text().isEmpty());
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText,
            QStringLiteral("Sorry, unable to copy the date to the Clipboard."));
  EXPECT_EQ(boxes.Calls()[0].strCaption, QStringLiteral("Error"));
  // The type value combines several choices, so the mask leaves only the icon bits for the
  // comparison.
  EXPECT_EQ(boxes.Calls()[0].nType & platform::MB_ICONMASK, platform::MB_ICONEXCLAMATION);
}

TEST_F(CalendarTest, StandaloneRunKeepsTheTimersGoing)
{
  QWidget main;
  main.setGeometry(100, 100, 500, 400);
  main.show();
  CCalendarWnd cal;
  int nTicks = 0;
  bool bSeenOpen = false;
  QPoint ptSeen;
  // Declared after the variables its handler captures by reference, so the timer is destroyed
  // before they are.
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Ticks arrive while the calendar runs; the third one closes it.
    ++nTicks;
    if (cal.isVisible()) {
      bSeenOpen = true;
      ptSeen = cal.pos();
    }
    if (nTicks == 3)
      cal.close();
  });
  timer.start(1);
  // Does not return until the calendar closes, and only the third tick closes it. If the modal run
  // held timers back, this call would hang. No Create call is needed beforehand.
  const int nResult = cal.ShowModal(&main);
  timer.stop();
  EXPECT_EQ(nResult, 0);
  EXPECT_EQ(nTicks, 3);
  EXPECT_TRUE(bSeenOpen);
  EXPECT_FALSE(cal.isVisible());
  EXPECT_TRUE(cal.IsStandalone());
  const QRect rcMain = main.frameGeometry();
  // The position is taken while the calendar is open. Centring uses the client size, without the
  // frame: a main window 500 wide and a client area 144 wide give an offset of 178.
  EXPECT_EQ(ptSeen,
            rcMain.topLeft() + QPoint((rcMain.width() - cal.GetClientSize().width()) / 2,
                                      (rcMain.height() - cal.GetClientSize().height()) / 2));
  EXPECT_EQ(cal.GetFormat(), 0);  // the default entry style
}

TEST_F(DropDownTest, BuddySitsInsideTheFieldAndFollowsIt)
{
  const QRect rcEdit = m_pEdit->geometry();
  // The field spans x 20 to 159 and is 22 high, so the button sits at x 139, y 22 and measures 19
  // by 18. That leaves 2 pixels of the field free above, below and to the right.
  EXPECT_EQ(m_pButton->geometry(),
            QRect(rcEdit.right() + 1 - 21, rcEdit.top() + 2, 19, rcEdit.height() - 4));
  EXPECT_EQ(m_pButton->parentWidget(), &m_dialog);
  EXPECT_GT(m_pEdit->textMargins().right(), 19);  // the text stops short of the button
  EXPECT_EQ(m_pEdit->maxLength(), 79);
  EXPECT_GE(m_pButton->objectName().toInt(), 28160);
  EXPECT_LE(m_pButton->objectName().toInt(), 28671);
  EXPECT_EQ(m_pButton->text(), QStringLiteral("Buddy"));

  // The button is a sibling of the field, not its child, so Qt does not pass these changes on to
  // it. The calendar's own code has to mirror each one.
  m_pEdit->setEnabled(false);
  EXPECT_FALSE(m_pButton->isEnabled());
  m_pEdit->setEnabled(true);
  EXPECT_TRUE(m_pButton->isEnabled());
  m_pEdit->hide();
  EXPECT_TRUE(m_pButton->isHidden());
  m_pEdit->show();
  EXPECT_FALSE(m_pButton->isHidden());

  // A second field gets the next free id.
  m_pOther->setObjectName(QStringLiteral("1022"));
  ASSERT_TRUE(m_cal.AttachDateEdit(1022, DATE_LONG));
  QList<CBuddyButton*> buttons = m_dialog.findChildren<CBuddyButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_NE(buttons[0]->objectName(), buttons[1]->objectName());
  EXPECT_FALSE(m_cal.AttachDateEdit(4711, DATE_LONG));  // no such field

  // The three faces, enlarged side by side for a person to look at.
  QImage faces(3 * 19 * 4 + 16, 19 * 4, QImage::Format_RGB32);
  faces.fill(Qt::white);
  QPainter p(&faces);
  int x = 0;
  for (const QPixmap* pm : {&m_cal.NormalFace(), &m_cal.PressedFace(), &m_cal.DisabledFace()}) {
    EXPECT_EQ(pm->size(), QSize(19, 19));
    p.drawPixmap(QRect(x, 0, 19 * 4, 19 * 4), *pm);
    x += 19 * 4 + 8;
  }
  p.end();
  EXPECT_TRUE(faces.save(testenv::ArtifactPath(QStringLiteral("buddy-faces.png"))));
  EXPECT_NE(m_cal.NormalFace().toImage(), m_cal.PressedFace().toImage());
  EXPECT_NE(m_cal.NormalFace().toImage(), m_cal.DisabledFace().toImage());
}

// A form that hides its date field before it first opens (the collapsed
// alarm dialog) must not show the field's button alone.
TEST_F(CalendarTest, BuddyFollowsAFieldHiddenBeforeTheDialogOpens)
{
  QWidget dialog;
  dialog.resize(260, 120);
  auto* pEdit = new QLineEdit(&dialog);
  pEdit->setObjectName(QString::number(1009));
  pEdit->setGeometry(20, 20, 140, 22);
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&dialog, false));
  ASSERT_TRUE(cal.AttachDateEdit(1009, DATE_LONG));
  auto* pButton = dialog.findChild<CBuddyButton*>();
  ASSERT_NE(pButton, nullptr);

  // The field is hidden while the dialog is not yet on screen, and the button must still learn of
  // it. Otherwise showing the dialog would bring up the button with the other children.
  pEdit->hide();
  dialog.show();
  EXPECT_FALSE(pButton->isVisible());

  pEdit->show();
  EXPECT_TRUE(pButton->isVisible());
  // The same again for a dialog that was open before: the button was visible last time and must
  // not come back when the field is hidden in between.
  dialog.hide();
  pEdit->hide();
  dialog.show();
  EXPECT_FALSE(pButton->isVisible());
}

TEST_F(DropDownTest, DropsBelowTheFieldOnTheFieldsDate)
{
  Drop(QStringLiteral("2/10/2026"));
  EXPECT_EQ(m_cal.pos(), m_pEdit->mapToGlobal(QPoint(0, m_pEdit->height())));
  EXPECT_EQ(m_cal.GetMonth(), 2);
  EXPECT_EQ(m_cal.GetYear(), 2026);
  EXPECT_EQ(m_cal.GetDate(), Date(2, 10, 2026));
  // 10 February has index 9 in a month that starts in column 0, hence column 2 of row 1.
  EXPECT_EQ(m_cal.GetFocusRect(), m_cal.GetCellRect(2, 1));
  EXPECT_EQ(m_cal.GetFormat(), DATE_SHORT_YYYY);

  // The dialog with the calendar over it, as one picture.
  QImage shot = m_dialog.grab().toImage();
  const QPoint at = m_dialog.mapFromGlobal(m_cal.pos());
  QImage combined(std::max(shot.width(), at.x() + m_cal.width()),
                  std::max(shot.height(), at.y() + m_cal.height()), QImage::Format_RGB32);
  combined.fill(Qt::darkGray);
  QPainter p(&combined);
  p.drawImage(0, 0, shot);
  p.drawPixmap(at, m_cal.grab());
  p.end();
  EXPECT_TRUE(combined.save(testenv::ArtifactPath(QStringLiteral("calendar-drop-down.png"))));
}

TEST_F(DropDownTest, PickingAGreyNextMonthDayWritesThatDate)
{
  Drop(QStringLiteral("2/10/2026"));
  // Row 4 of February 2026 is March's first week.
  QTest::mouseClick(&m_cal, Qt::LeftButton, Qt::NoModifier, Centre(m_cal, 2, 4));
  EXPECT_FALSE(m_cal.isVisible());
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("3/3/2026"));
  ExpectFieldSelected();
}

// Pressing and moving shift only the highlight. The release closes the calendar and writes the
// date, here index 18, which is 19 February.
TEST_F(DropDownTest, DraggingPicksTheDayUnderTheRelease)
{
  Drop(QStringLiteral("2/10/2026"));
  QTest::mousePress(&m_cal, Qt::LeftButton, Qt::NoModifier, Centre(m_cal, 0, 0));
  EXPECT_EQ(m_cal.GetFocusRect(), m_cal.GetCellRect(0, 0));
  // A move has no button of its own, so the changed button is none while the held buttons name the
  // left one. This is what makes the event a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(Centre(m_cal, 4, 2)),
                   QPointF(m_cal.mapToGlobal(Centre(m_cal, 4, 2))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&m_cal, &move);
  EXPECT_EQ(m_cal.GetFocusRect(), m_cal.GetCellRect(4, 2));
  EXPECT_TRUE(m_cal.isVisible());
  QTest::mouseRelease(&m_cal, Qt::LeftButton, Qt::NoModifier, Centre(m_cal, 4, 2));
  EXPECT_FALSE(m_cal.isVisible());
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("2/19/2026"));
  ExpectFieldSelected();
}

TEST_F(DropDownTest, EnterPicksTheHighlightOrToday)
{
  Drop(QStringLiteral("2/10/2026"));
  QTest::keyClick(&m_cal, Qt::Key_Right);
  QTest::keyClick(&m_cal, Qt::Key_Return);
  EXPECT_FALSE(m_cal.isVisible());
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("2/11/2026"));
  ExpectFieldSelected();

  // Browsed away from the field's date and no arrow used: no highlight, so
  // Enter picks today.
  Drop(QStringLiteral("2/10/2026"));
  // Page Up leads to March 2026, where the field's date is not shown. Enter then writes today, 18
  // December, and not a day of the month in view.
  QTest::keyClick(&m_cal, Qt::Key_PageUp);
  ASSERT_TRUE(m_cal.GetFocusRect().isNull());
  QTest::keyClick(&m_cal, Qt::Key_Enter);
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("12/18/2026"));
  ExpectFieldSelected();
}

TEST_F(DropDownTest, EscapeWritesTheOpeningDate)
{
  Drop(QStringLiteral("not a date"));
  // Text that cannot be read as a date opens the calendar on the default date, which the field
  // later shows as 12/18/2026.
  EXPECT_EQ(m_cal.GetDate(), CDate());
  // Both browsing and an arrow key come first, to prove that Escape ignores the month in view and
  // the highlight.
  QTest::keyClick(&m_cal, Qt::Key_PageDown);
  QTest::keyClick(&m_cal, Qt::Key_Left);
  QTest::keyClick(&m_cal, Qt::Key_Escape);
  EXPECT_FALSE(m_cal.isVisible());
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("12/18/2026"));
  ExpectFieldSelected();

  // A date typed loosely comes back in the field's style.
  Drop(QStringLiteral("feb 10 26"));
  QTest::keyClick(&m_cal, Qt::Key_Escape);
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("2/10/2026"));
  ExpectFieldSelected();
}

TEST_F(DropDownTest, ClickOutsideEndsLikeEscape)
{
  Drop(QStringLiteral("feb 10 26"));
  // Moves the highlight to 11 February. The field must still come back with the 10th, so the click
  // outside does not pick the highlighted day.
  QTest::keyClick(&m_cal, Qt::Key_Right);
  // A press outside the calendar, on the dialog right of the field.
  const QPoint ptOutside = m_cal.mapFromGlobal(m_dialog.mapToGlobal(QPoint(250, 30)));
  ASSERT_FALSE(m_cal.rect().contains(ptOutside));
  QTest::mouseClick(&m_cal, Qt::LeftButton, Qt::NoModifier, ptOutside);
  EXPECT_FALSE(m_cal.isVisible());
  EXPECT_EQ(m_pEdit->text(), QStringLiteral("2/10/2026"));
  ExpectFieldSelected();
}

TEST_F(DropDownTest, DateFieldReformatsWhenItLosesTheFocus)
{
  // Attaching the field created this helper as a child of the line edit, which is how it is
  // reached here.
  auto* pDateEdit = m_pEdit->findChild<CDateEdit*>();
  ASSERT_NE(pDateEdit, nullptr);
  struct Case {
    int nFormat;
    const char* pszTyped;
    const char* pszShown;
  } const cases[] = {
      {DATE_LONG, "5/21/02", "May 21, 2002"},
      {DATE_SHORT_YYYY, "May 21, 2002", "5/21/2002"},
      {DATE_LONG, "5/41/02", "5/41/02"},    // not a date: kept as typed
      {DATE_LONG, "1/1/1970", "1/1/1970"},  // outside the years a field takes
  };
  for (const Case& c : cases) {
    pDateEdit->m_nFormat = c.nFormat;
    m_pEdit->setText(QString::fromLatin1(c.pszTyped));
    // The event is sent straight to the field, so the result does not depend on which window
    // really has the focus. Reformatting happens at this moment, not when the text is set.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(m_pEdit, &focusOut);
    EXPECT_EQ(m_pEdit->text(), QString::fromLatin1(c.pszShown)) << c.pszTyped;
  }
}

}  // namespace

// A reader hears the calendar's arrows by what they do and the grid's value
// as the day the highlight is on, or the month without one.
TEST_F(DropDownTest, ArrowsAreNamedAndTheGridsValueIsTheHighlightedDay)
{
  const char* kArrows[] = {"Previous year", "Previous month", "Next month", "Next year"};
  for (int nId = 101; nId <= 104; ++nId)
    EXPECT_EQ(m_cal.GetNavButton(nId)->accessibleName(), kArrows[nId - 101]);
  Drop(QStringLiteral("2/10/2026"));
  QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(&m_cal);
  ASSERT_NE(pAcc, nullptr);
  EXPECT_EQ(pAcc->text(QAccessible::Name), "Calendar");
  EXPECT_EQ(pAcc->text(QAccessible::Value), Date(2, 10, 2026).Format(DATE_SHORT_YYYY));
  QTest::keyClick(&m_cal, Qt::Key_Right);
  EXPECT_EQ(pAcc->text(QAccessible::Value), Date(2, 11, 2026).Format(DATE_SHORT_YYYY));
  EXPECT_EQ(m_pButton->accessibleName(), "Calendar");
}

TEST_F(CalendarTest, WithoutAHighlightTheGridsValueIsTheMonth)
{
  QWidget owner;
  CCalendarWnd cal;
  ASSERT_TRUE(cal.Create(&owner, true));
  const QPoint pos(0, 0);
  cal.Show(nullptr, DATE_LONG, &pos);
  cal.SetMonthYear(2, 2026);  // today not in view: no highlight
  ASSERT_TRUE(cal.GetFocusRect().isNull());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&cal)->text(QAccessible::Value), "February 2026");
}
