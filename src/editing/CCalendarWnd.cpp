/*
 * Draws a month grid and lets the user pick a day with mouse or keys. Create fixes the cell size
 * and the buttons; Show reads the date, and SetMonthYear derives the month's figures, fills the
 * cell table and resets the highlight. Keys and mouse move the highlight rectangle, which is the
 * selection itself: a pick converts it back to a date, stores that with SetDate and then calls
 * CloseUp. For a drop-down, hiding the window is what writes the date into the field, so the date
 * must be stored before the window is hidden.
 */
#include "editing/CCalendarWnd.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "Icons.h"
#include "editing/CBuddyButton.h"
#include "editing/CDateEdit.h"
#include "model/AppServices.h"
#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"

namespace {
class CAccessibleCalendar : public QAccessibleWidget {
 public:
  explicit CAccessibleCalendar(CCalendarWnd* p) : QAccessibleWidget(p, QAccessible::Client) {}

  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Value || t == QAccessible::Description)
      return static_cast<CCalendarWnd*>(widget())->AccessibleValue();
    return QAccessibleWidget::text(t);
  }
};

// Null for any other class leaves the object to Qt's other factories.
QAccessibleInterface* CalendarAccessible(const QString& strClass, QObject* pObject)
{
  if (strClass == QLatin1String(CCalendarWnd::staticMetaObject.className()))
    if (auto* p = qobject_cast<CCalendarWnd*>(pObject))
      return new CAccessibleCalendar(p);
  return nullptr;
}
}  // namespace

namespace {

// One letter a day, Sunday first.
constexpr const char* kWeekdayLetters = QT_TRANSLATE_NOOP("CCalendarWnd", "SMTWTFS");
// The macro only marks the text for translation; the lookup happens where the constant is used.
constexpr const char* kCopyFailed =
    QT_TRANSLATE_NOOP("CCalendarWnd", "Sorry, unable to copy the date to the Clipboard.");
constexpr const char* kClipboardNotOpen = QT_TRANSLATE_NOOP(
    "CCalendarWnd", "Sorry, unable to copy the date to the Clipboard. I can't get it open.");

}  // namespace

// --- navigation buttons -----------------------------------------------------

CCalendarNavButton::CCalendarNavButton(Qt::ArrowType arrow, QWidget* pParent)
    : QAbstractButton(pParent), m_arrow(arrow)
{
  setFocusPolicy(Qt::NoFocus);
}

void CCalendarNavButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QRect rc = rect();
  const bool bPushed = isDown();
  p.fillRect(rc, palette().button());
  qDrawWinButton(&p, rc, palette(), bPushed);

  QStyleOption opt;
  opt.initFrom(this);
  opt.rect = rc.adjusted(2, 2, -2, -2);
  if (bPushed)
    opt.rect.translate(1, 1);
  if (!isEnabled())
    opt.state &= ~QStyle::State_Enabled;
  // Indexed by the Qt::ArrowType value, 0 (none) to 4 (right). Slot 0 repeats the up arrow and
  // also serves values out of range.
  static const QStyle::PrimitiveElement kArrow[] = {
      QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown,
      QStyle::PE_IndicatorArrowLeft, QStyle::PE_IndicatorArrowRight};
  const int n = static_cast<int>(m_arrow);
  style()->drawPrimitive(kArrow[n >= 0 && n <= 4 ? n : 0], &opt, &p, this);
}

// --- calendar ---------------------------------------------------------------

CCalendarWnd::CCalendarWnd() : m_pDate(std::make_unique<CDate>())
{
  // The faces must exist before a date edit is attached, since CBuddyButton::Create refuses a
  // calendar whose normal face is null.
  LoadBitmaps();
}

CCalendarWnd::~CCalendarWnd()
{
  // The buttons are children of the owner's dialog and keep a plain pointer to this calendar, so
  // they must not outlive it. Where the dialog has already deleted one, the QPointer is null and
  // the delete does nothing.
  for (const QPointer<CBuddyButton>& p : m_listButtons) delete p.data();
  for (const QPointer<CDateEdit>& p : m_listEdits) delete p.data();
}

bool CCalendarWnd::Create(QWidget* pParent, bool bStandalone)
{
  if (m_bCreated)
    return false;  // one window per calendar object
  // Both members are set before the layout, because CalcLayout and ClientOffset choose their sizes
  // by m_bStandalone.
  m_pParent = pParent;
  m_bStandalone = bStandalone;
  Qt::WindowFlags flags = bStandalone ? (Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
                                      : (Qt::Popup | Qt::FramelessWindowHint);
  setParent(pParent, flags);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  setWindowTitle(QString());
  // The static makes the factory install once per process, however many calendars are created.
  static const bool bFactory = (QAccessible::installFactory(CalendarAccessible), true);
  Q_UNUSED(bFactory);
  setAccessibleName(tr("Calendar"));
  if (bStandalone)
    setWindowIcon(LoadIconResource(IDI_CALENDAR));
  move(11, 32);
  resize(180, 100);
  // The layout has to come first: the buttons take their size from the cell and their place from
  // the title rectangle. It also replaces the provisional size above with a fixed one.
  if (!CalcLayout() || !CreateButtons())
    return false;
  m_bCreated = true;
  return true;
}

QPoint CCalendarWnd::ClientOffset() const
{
  return m_bStandalone ? QPoint(0, 0) : QPoint(kDropDownFrame, kDropDownFrame);
}

// Derives every rectangle from the application font. For a drop-down with a character box of 14 by
// 16, W is 14 + 2 = 16 and H is 16 + 3 = 19. The grid then runs from y 38 to 155 and from x 0 to
// 115, the client area is 116 by 156, and the frame of 3 on each side makes the widget 122 by 162.
bool CCalendarWnd::CalcLayout()
{
  const QFontMetrics fm(QApplication::font());
  // The widest glyph a font reports can be far wider than anything drawn
  // here; keep the cell between the width of the day numbers and twice it.
  QFont fontBold = QApplication::font();
  fontBold.setWeight(QFont::Bold);
  const int nDigits = QFontMetrics(fontBold).horizontalAdvance(QStringLiteral("00"));
  const int nMaxChar = std::clamp(fm.maxWidth(), nDigits, 2 * nDigits);
  const int nCharHeight = fm.height();
  if (nMaxChar <= 0 || nCharHeight <= 0)
    return false;
  const double f = m_bStandalone ? 0.5 : 0.2;
  const int W = nMaxChar + static_cast<int>(f * nMaxChar);
  const int H = nCharHeight + static_cast<int>(f * nCharHeight);

  m_rcChar = QRect(0, 0, nMaxChar, nCharHeight);
  m_rcCell = QRect(0, 0, W, H);
  const int nTitleTop = (H - nCharHeight) / 2;
  // QRect built from two points includes both corners, hence the - 1 in the right and bottom
  // values.
  m_rcTitle = QRect(QPoint(W + 1, nTitleTop), QPoint(6 * W + 3 - 1, H - 1));
  m_rcGrid = QRect(QPoint(0, 2 * H), QPoint(7 * W + 4 - 1, 8 * H + 4 - 1));
  // The first cell starts two pixels inside the grid rectangle, clear of the sunken edge.
  m_ptOrigin = QPoint(2, 2 * H + 2);

  const QSize client = GetClientSize();
  const QPoint off = ClientOffset();
  setFixedSize(client.width() + 2 * off.x(), client.height() + 2 * off.y());
  return true;
}

bool CCalendarWnd::CreateButtons()
{
  const int W = CellWidth();
  const int H = CellHeight();
  // Each button is half a cell wide, so a pair fills the space beside the title. With W 16 the
  // title ends at x 98 and the month buttons start at 100 and 108.
  struct {
    int nId;
    Qt::ArrowType arrow;
    int x;
  } const kButtons[] = {
      {IDC_CAL_YEAR_BACK, Qt::DownArrow, 0},
      {IDC_CAL_YEAR_ON, Qt::UpArrow, W / 2},
      {IDC_CAL_MONTH_BACK, Qt::LeftArrow, m_rcTitle.right() + 1 + 1},
      {IDC_CAL_MONTH_ON, Qt::RightArrow, m_rcTitle.right() + 1 + 1 + W / 2},
  };
  const QPoint off = ClientOffset();
  for (const auto& b : kButtons) {
    auto* pButton = new CCalendarNavButton(b.arrow, this);
    pButton->setObjectName(QString::number(b.nId));
    pButton->setAccessibleName(b.nId == IDC_CAL_YEAR_BACK    ? tr("Previous year")
                               : b.nId == IDC_CAL_YEAR_ON    ? tr("Next year")
                               : b.nId == IDC_CAL_MONTH_BACK ? tr("Previous month")
                                                             : tr("Next month"));
    pButton->setGeometry(off.x() + b.x, off.y(), W / 2, H);
    pButton->show();
    const bool bForward = b.nId == IDC_CAL_YEAR_ON || b.nId == IDC_CAL_MONTH_ON;
    const bool bYear = b.nId == IDC_CAL_YEAR_BACK || b.nId == IDC_CAL_YEAR_ON;
    // Focus goes back to the calendar after a click, so the arrow and page keys go on working.
    connect(pButton, &QAbstractButton::clicked, this, [this, bForward, bYear] {
      Scroll(bForward, bYear);
      setFocus(Qt::OtherFocusReason);
    });
    // The four ids are consecutive, so the offset from the first one is the array index;
    // GetNavButton relies on the same order.
    m_pButtons[b.nId - IDC_CAL_YEAR_BACK] = pButton;
  }
  return true;
}

CCalendarNavButton* CCalendarWnd::GetNavButton(int nId) const
{
  // An id in range still gives null before Create has made the buttons.
  if (nId < IDC_CAL_YEAR_BACK || nId > IDC_CAL_YEAR_ON)
    return nullptr;
  return m_pButtons[nId - IDC_CAL_YEAR_BACK];
}

void CCalendarWnd::LoadBitmaps()
{
  // The buddy faces are drawn from the current palette, so they follow the
  // button colours the way colour-mapped bitmaps do.
  const QPalette pal = QApplication::palette();
  // Paints one 19 by 19 face; a pressed one has its page shifted by a pixel to the lower right.
  auto face = [&pal](bool bPressed, bool bDisabled) {
    QPixmap pm(19, 19);
    pm.fill(pal.color(QPalette::Button));
    QPainter p(&pm);
    qDrawWinButton(&p, QRect(0, 0, 19, 19), pal, bPressed);
    const int d = bPressed ? 1 : 0;
    // A small calendar page: a dark header band over a grid of days.
    const QRect page(4 + d, 4 + d, 11, 10);
    auto drawPage = [&p, &page](QPoint off, const QColor& ink, const QColor& paper) {
      const QRect rc = page.translated(off);
      if (paper.isValid())
        p.fillRect(rc, paper);
      p.fillRect(QRect(rc.left(), rc.top(), rc.width(), 3), ink);
      p.setPen(ink);
      p.drawRect(rc.adjusted(0, 0, -1, -1));
      // For an unshifted page this gives three rows (y 8, 10, 12) of four dots (x 6, 8, 10, 12).
      for (int y = rc.top() + 4; y < rc.bottom(); y += 2)
        for (int x = rc.left() + 2; x < rc.right(); x += 2) p.drawPoint(x, y);
    };
    if (bDisabled) {
      // A light copy one pixel off under a dark one gives the engraved look. The invalid paper
      // colour skips the fill, so the button colour shows through.
      drawPage(QPoint(1, 1), pal.color(QPalette::Light), QColor());
      drawPage(QPoint(0, 0), pal.color(QPalette::Dark), QColor());
    } else {
      drawPage(QPoint(0, 0), pal.color(QPalette::ButtonText), pal.color(QPalette::Base));
    }
    return pm;
  };
  m_bmpNormal = face(false, false);
  m_bmpPressed = face(true, false);
  m_bmpDisabled = face(false, true);
  // Existing buttons read the pixmaps when they paint, so a repaint is enough to show the new
  // faces.
  for (const QPointer<CBuddyButton>& p : m_listButtons)
    if (p)
      p->update();
}

// Finds the field by its control id, which is the object name in decimal. The date edit and the
// button share one new id. If the button cannot be placed it is deleted and the result is false,
// but the date edit and the length limit stay on the field.
bool CCalendarWnd::AttachDateEdit(int nEditId, int nFormat)
{
  QWidget* pOwner = m_pParent;
  if (!pOwner || m_bStandalone)
    return false;
  auto* pEdit = pOwner->findChild<QLineEdit*>(QString::number(nEditId));
  if (!pEdit)
    return false;
  const int nBuddyId = platform::FreeControlId(pOwner);

  auto* pDateEdit = new CDateEdit(pEdit, nFormat, nBuddyId);
  m_listEdits.append(pDateEdit);
  pEdit->setMaxLength(kMaxDateText);

  auto* pButton = new CBuddyButton();
  m_listButtons.append(pButton);
  const bool bOk = pButton->Create(nBuddyId, pEdit, nFormat, this);
  if (!bOk) {
    delete pButton;
    m_listButtons.removeLast();
  }
  return bOk;
}

void CCalendarWnd::SetDate(const CDate* pDate)
{
  if (pDate) {
    *m_pDate = *pDate;
    return;
  }
  // Parse returning 0 means the text gave no date; an empty or unreadable field then falls through
  // to today, as does a calendar without a field.
  if (m_pEdit) {
    CDate date;
    if (date.Parse(m_pEdit->text().left(kMaxDateText), m_pDate->GetJulian()) != 0) {
      m_pDate->SetJulian(date.GetJulian());
      return;
    }
  }
  m_pDate->SetJulian(CDate::Today());
}

// Recomputes all that depends on the shown month, then the cell table, then the highlight. It
// leaves the current date alone, so browsing does not change what the field will get. nMonth must
// already be 1 to 12, which Scroll sees to.
bool CCalendarWnd::SetMonthYear(int nMonth, int nYear)
{
  m_nMonth = nMonth;
  if (nYear != -1)
    m_nYear = nYear;
  const CDate first = CDate(CDate::JulianOf(m_nMonth, 1, m_nYear));
  // The remainder turns a day number of 7 into column 0.
  m_nFirstColumn = first.GetDayOfWeek() % 7;
  m_nDaysInMonth = CDate::DaysInMonth(m_nMonth, m_nYear);
  const CDate today;
  m_nTodayDay = today.GetDay();
  m_nTodayMonth = today.GetMonth();
  // The day before the 1st gives the length of the previous month, needed for the grey days in
  // front.
  m_nPrevLastDay = CDate(first.GetJulian() - 1).GetDay();
  LayOutDays();
  InvalidateAll();
  return true;
}

void CCalendarWnd::Scroll(bool bForward, bool bYear)
{
  int nMonth = m_nMonth;
  int nYear = m_nYear;
  if (bYear) {
    nYear += bForward ? 1 : -1;
  } else {
    // Stepping on from month 12 gives 13, which becomes month 1 of the next year; stepping back
    // from 1 gives 0, which becomes month 12 of the year before.
    nMonth += bForward ? 1 : -1;
    if (nMonth == 0) {
      nMonth = 12;
      --nYear;
    } else if (nMonth == 13) {
      nMonth = 1;
      ++nYear;
    }
  }
  SetMonthYear(nMonth, nYear);
}

// The days as the drawing walks them: this month from its 1st, the next
// month after it, then the previous month's tail in front (six rows at most).
void CCalendarWnd::LayOutDays()
{
  for (auto& row : m_aCells)
    for (DayCell& c : row) c = DayCell();
  int nColumn = m_nFirstColumn;
  int nRow = 0;
  // Fills cells left to right from the shared column and row, which carry over between calls, so
  // the next month continues right where this one ends.
  auto walk = [&](int nFirst, int nLast, bool bCurrent) {
    for (int nDay = nFirst; nDay <= nLast; ++nDay) {
      if (nRow >= 6)
        return;
      m_aCells[nRow][nColumn] = DayCell{nDay, bCurrent};
      if (bCurrent && nDay == m_nTodayDay && m_nMonth == m_nTodayMonth)
        m_rcToday = GetCellRect(nColumn, nRow);
      if (++nColumn > 6) {
        nColumn = 0;
        ++nRow;
      }
    }
  };
  walk(1, m_nDaysInMonth, true);
  // Twenty is more than can ever fit: a 28-day month starting in column 0 leaves 42 - 28 = 14
  // cells, and the row check ends the walk.
  walk(1, 20, false);
  nColumn = 0;
  nRow = 0;
  // With first column 3 and a previous month of 31 days, this writes 29, 30 and 31 into columns 0
  // to 2. With first column 0 the range is empty.
  walk(m_nPrevLastDay - m_nFirstColumn + 1, m_nPrevLastDay, false);
}

// The whole window is redrawn at once, and with it the highlight returns to
// the current date (or goes, when that date is not in view).
void CCalendarWnd::InvalidateAll()
{
  // The first call below drops the old highlight and the second looks up the current date in the
  // new month. The flag holds back their single-cell updates, as the whole widget is redrawn
  // anyway.
  m_bInPaint = true;
  SetFocusCell(nullptr, 1);
  SetFocusCell(nullptr, 2);
  m_bInPaint = false;
  update();
}

void CCalendarWnd::UpdateCell(const QRect& rc)
{
  if (!rc.isEmpty() && !m_bInPaint)
    update(rc.translated(ClientOffset()));
}

void CCalendarWnd::Show(QLineEdit* pEdit, int nFormat, const QPoint* pPos)
{
  // The field and format are stored first: SetDate(nullptr) reads the field's text, and the
  // highlight's accessible value uses the format.
  m_pEdit = pEdit;
  m_nFormat = nFormat;
  m_bTracking = false;
  m_rcFocus = QRect();
  SetDate(nullptr);
  SetMonthYear(m_pDate->GetMonth(), m_pDate->GetYear());
  if (pEdit) {
    move(pEdit->mapToGlobal(QPoint(0, pEdit->height())));
    pEdit->setFocus(Qt::OtherFocusReason);
  } else if (pPos) {
    move(*pPos);
  }
  // Set before the window shows, so that however a drop-down is hidden later, hideEvent finds it
  // set and closes up.
  m_bDropped = !m_bStandalone;
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

int CCalendarWnd::ShowModal(QWidget* pMain)
{
  // An already created calendar is reused; -1 tells the caller that no window could be made.
  if (!m_bCreated && !Create(pMain, true))
    return -1;
  const QSize client = GetClientSize();
  QPoint centre;
  if (pMain && pMain->isVisible()) {
    const QRect rcMain = pMain->frameGeometry();
    centre = rcMain.topLeft() +
             QPoint((rcMain.width() - client.width()) / 2, (rcMain.height() - client.height()) / 2);
  } else {
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect rcScreen = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 640, 480);
    centre = rcScreen.topLeft() + QPoint((rcScreen.width() - client.width()) / 2,
                                         (rcScreen.height() - client.height()) / 2);
  }
  platform::MakeDialogWindow(*this, Qt::WindowStaysOnTopHint);
  Show(nullptr, AppServices().GetDateEntryStyle(), &centre);

  // A nested loop that serves every event, so timers and alarms keep firing
  // while the calendar is open.
  QEventLoop loop;
  m_pModalLoop = &loop;
  // The loop is left through closeEvent. If the window is not visible, no close would come to end
  // it, so it is not started.
  const int nResult = isVisible() ? loop.exec() : 0;
  m_pModalLoop = nullptr;
  return nResult;
}

// For a drop-down, hide() runs hideEvent before it returns, and that calls this method again with
// false. The field therefore has its new text by the time a pick's CloseUp(true) goes on to select
// it. A standalone calendar stays open here and, having no field, returns without further effect.
void CCalendarWnd::CloseUp(bool bKeepText)
{
  if (!m_bStandalone)
    hide();
  if (!m_pEdit)
    return;
  if (!bKeepText)
    m_pEdit->setText(m_pDate->Format(m_nFormat, kMaxDateText + 1));
  m_pEdit->selectAll();
}

void CCalendarWnd::hideEvent(QHideEvent* pEvent)
{
  QWidget::hideEvent(pEvent);
  // Hiding a drop-down is the moment it loses activation: whatever ended it
  // (a pick, Escape, a click outside), the field gets the current date.
  if (m_bDropped) {
    // Cleared before CloseUp, whose own hide() must not lead back into this branch. After Escape
    // the date is still the one Show read, so the field gets that date back in its format, or
    // today if it held none.
    m_bDropped = false;
    m_bTracking = false;
    CloseUp(false);
  }
}

void CCalendarWnd::closeEvent(QCloseEvent* pEvent)
{
  // Ends the loop in ShowModal; a calendar not running there has no loop and just closes.
  if (m_pModalLoop)
    m_pModalLoop->exit(0);
  QWidget::closeEvent(pEvent);
}

void CCalendarWnd::changeEvent(QEvent* pEvent)
{
  QWidget::changeEvent(pEvent);
  if (pEvent->type() == QEvent::PaletteChange || pEvent->type() == QEvent::StyleChange) {
    LoadBitmaps();
    InvalidateAll();
  }
}

// --- geometry ---------------------------------------------------------------

bool CCalendarWnd::HitTest(int x, int y, int& nColumn, int& nRow) const
{
  // Outside the grid the column and row are left untouched; inside it they are written even when
  // the result is false, so use them only after true.
  if (!m_rcGrid.contains(x, y))
    return false;
  const int W = CellWidth();
  const int H = CellHeight();
  // The strict comparison gives the pixel on a cell's right or bottom border to that cell. With
  // origin 2 and W 16, x 18 is still column 0 and x 19 is column 1. MoveFocus depends on this when
  // it tests a cell's corner.
  nRow = 0;
  while (nRow < 7 && m_ptOrigin.y() + (nRow + 1) * H < y) ++nRow;
  nColumn = 0;
  while (nColumn < 8 && m_ptOrigin.x() + (nColumn + 1) * W < x) ++nColumn;
  return nColumn <= 6 && nRow <= 5;
}

QRect CCalendarWnd::GetCellRect(int nColumn, int nRow) const
{
  return QRect(m_ptOrigin.x() + nColumn * CellWidth(), m_ptOrigin.y() + nRow * CellHeight(),
               CellWidth(), CellHeight());
}

bool CCalendarWnd::GetDateOfCell(int nColumn, int nRow, CDate& date) const
{
  if (nColumn < 0 || nRow < 0 || nColumn > 6 || nRow > 5)
    return false;
  // n is the day counted from the 1st of the month. With first column 3, the cell in column 2 of
  // row 0 gives n = 0, the last day of the month before.
  const int n = nColumn + 7 * nRow - m_nFirstColumn + 1;
  const std::int32_t lFirst = CDate::JulianOf(m_nMonth, 1, m_nYear);
  // Every case is the 1st plus n - 1 days; past the end that is the last
  // day plus the overshoot, before the 1st it runs into the month before.
  date = CDate(lFirst + n - 1, m_nFormat);
  return true;
}

bool CCalendarWnd::GetCellOfDate(const CDate& date, QRect& rcCell) const
{
  // Only days of the shown month are found, although the grid also shows days of its neighbours.
  if (date.IsNull() || date.GetMonth() != m_nMonth || date.GetYear() != m_nYear)
    return false;
  const int nColumn = date.GetDayOfWeek() % 7;
  const int nDay = date.GetDay();
  // nDay + 6 - nColumn is the day number at the end of that week, and each row takes off seven.
  // Day 15 in column 3 gives 18, then 11, then 4, so row 2.
  int nRow = 0;
  while (nDay + 6 - nColumn - 7 * nRow > 7) ++nRow;
  rcCell = GetCellRect(nColumn, nRow);
  return true;
}

void CCalendarWnd::SetFocusCell(const QRect* pCell, int nFlags)
{
  QRect rcOld, rcNew;
  if (pCell) {
    if (nFlags == 1)
      return;
    rcOld = m_rcFocus;
    // A given cell replaces the highlight, and flags 3 redraws both places. Flag 1 alone needs an
    // existing highlight to remove and does nothing with a given cell.
    rcNew = *pCell;
  } else if (!m_rcFocus.isNull()) {
    rcOld = rcNew = m_rcFocus;
  } else {
    if (nFlags == 1)
      return;
    if (!GetCellOfDate(*m_pDate, rcNew))
      rcNew = QRect();
  }
  if ((nFlags & 1) && !rcOld.isNull())
    UpdateCell(rcOld);
  if ((nFlags & 2) && !rcNew.isNull()) {
    // The rectangle must come from GetCellRect: paintEvent finds the highlighted cell by exact
    // equality.
    m_rcFocus = rcNew;
    UpdateCell(rcNew);
  } else {
    m_rcFocus = QRect();
  }
  // Sent after m_rcFocus has changed, because AccessibleValue reads it.
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent ev(this, AccessibleValue());
    QAccessible::updateAccessibility(&ev);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }
}

void CCalendarWnd::MoveFocus(int dx, int dy)
{
  // Without a highlight, the first arrow key of any direction marks the top left cell.
  if (m_rcFocus.isNull()) {
    const QRect rc = GetCellRect(0, 0);
    SetFocusCell(&rc, 3);
    return;
  }
  int nColumn = 0, nRow = 0;
  // Like the hit test of the cell's bottom-right corner.
  if (!HitTest(m_rcFocus.x() + m_rcFocus.width(), m_rcFocus.y() + m_rcFocus.height(), nColumn,
               nRow))
    return;
  nColumn += dx;
  nRow += dy;
  // Right from column 6 of row 2 goes to column 0 of row 3, and left goes back the same way. At
  // the grid's first and last cell there is no row to wrap to, so the highlight stays; arrow keys
  // do not change the month.
  if (nColumn > 6 && nRow >= 0 && nRow <= 4) {
    nColumn = 0;
    ++nRow;
  } else if (nColumn < 0 && nRow >= 1 && nRow <= 5) {
    nColumn = 6;
    --nRow;
  }
  if (nColumn < 0 || nColumn > 6 || nRow < 0 || nRow > 5)
    return;
  const QRect rc = GetCellRect(nColumn, nRow);
  SetFocusCell(&rc, 3);
}

// The date a pick takes: the highlighted cell's, or today without one.
QString CCalendarWnd::AccessibleValue() const
{
  if (!m_rcFocus.isNull())
    return DateOfFocusCell().Format(m_nFormat, kMaxDateText + 1);
  return CDate::MonthName(m_nMonth) + u' ' + QString::number(m_nYear);
}

CDate CCalendarWnd::DateOfFocusCell() const
{
  CDate date;
  int nColumn = 0, nRow = 0;
  // The centre is tested, so the border rule of HitTest does not matter. If there is no cell, the
  // default-constructed date, today, is returned.
  if (!m_rcFocus.isNull() && HitTest(m_rcFocus.center().x(), m_rcFocus.center().y(), nColumn, nRow))
    GetDateOfCell(nColumn, nRow, date);
  return date;
}

// --- clipboard --------------------------------------------------------------

void CCalendarWnd::CopyDateToClipboard(int x, int y)
{
  QClipboard* pClipboard = QGuiApplication::clipboard();
  if (!pClipboard) {
    platform::MessageBox(this, QCoreApplication::translate("CCalendarWnd", kClipboardNotOpen),
                         QCoreApplication::translate("CCalendarWnd", "Error"),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return;
  }
  // Emptied before the cell is looked up, so a double click outside the days loses the old
  // clipboard content as well as showing the message.
  pClipboard->clear();
  int nColumn = 0, nRow = 0;
  CDate date;
  if (!HitTest(x, y, nColumn, nRow) || !GetDateOfCell(nColumn, nRow, date)) {
    platform::MessageBox(this, QCoreApplication::translate("CCalendarWnd", kCopyFailed),
                         QCoreApplication::translate("CCalendarWnd", "Error"),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return;
  }
  const QString strText = date.Format(m_nFormat, kMaxDateText + 1);
  pClipboard->setText(strText);
  // setText reports no result, so the text is read back to find out whether the copy worked.
  if (pClipboard->text() != strText)
    platform::MessageBox(this, QCoreApplication::translate("CCalendarWnd", kCopyFailed),
                         QCoreApplication::translate("CCalendarWnd", "Error"),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// --- input ------------------------------------------------------------------

QPoint CCalendarWnd::ClientPos(const QMouseEvent* pEvent) const
{
  return pEvent->position().toPoint() - ClientOffset();
}

void CCalendarWnd::keyPressEvent(QKeyEvent* pEvent)
{
  const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
  switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // The date is read and stored before CloseUp, since hiding a drop-down writes the stored
      // date into the field.
      const CDate date = DateOfFocusCell();
      SetDate(&date);
      CloseUp(true);
      break;
    }
    case Qt::Key_Escape:
      CloseUp(false);
      break;
    case Qt::Key_PageUp:
      // Page Up goes forward and Page Down back, by a month or, with Ctrl, by a year.
      Scroll(true, bCtrl);
      break;
    case Qt::Key_PageDown:
      Scroll(false, bCtrl);
      break;
    case Qt::Key_Left:
      MoveFocus(-1, 0);
      break;
    case Qt::Key_Right:
      MoveFocus(1, 0);
      break;
    case Qt::Key_Up:
      MoveFocus(0, -1);
      break;
    case Qt::Key_Down:
      MoveFocus(0, 1);
      break;
    default:
      QWidget::keyPressEvent(pEvent);
      return;
  }
  pEvent->accept();
}

void CCalendarWnd::mousePressEvent(QMouseEvent* pEvent)
{
  const QPoint pt = ClientPos(pEvent);
  int nColumn = 0, nRow = 0;
  if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint()) &&
      HitTest(pt.x(), pt.y(), nColumn, nRow)) {
    // From here until the left button is released, moving the mouse drags the highlight along.
    m_bTracking = true;
    const QRect rc = GetCellRect(nColumn, nRow);
    SetFocusCell(&rc, 3);
    return;
  }
  // A popup closes itself on a press outside it.
  QWidget::mousePressEvent(pEvent);
}

void CCalendarWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
  if (!m_bTracking) {
    QWidget::mouseMoveEvent(pEvent);
    return;
  }
  const QPoint pt = ClientPos(pEvent);
  int nColumn = 0, nRow = 0;
  if (HitTest(pt.x(), pt.y(), nColumn, nRow)) {
    const QRect rc = GetCellRect(nColumn, nRow);
    // Moves within the same cell cause no redraw and no accessibility event. Off the cells, the
    // highlight stays on the last one touched.
    if (rc != m_rcFocus)
      SetFocusCell(&rc, 3);
  }
}

void CCalendarWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() != Qt::LeftButton || !m_bTracking) {
    QWidget::mouseReleaseEvent(pEvent);
    return;
  }
  m_bTracking = false;
  const QPoint pt = ClientPos(pEvent);
  int nColumn = 0, nRow = 0;
  // A release off the cells picks nothing and leaves the calendar open with its highlight.
  if (HitTest(pt.x(), pt.y(), nColumn, nRow)) {
    const CDate date = DateOfFocusCell();
    SetDate(&date);
    CloseUp(true);
  }
}

void CCalendarWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(pEvent);
    return;
  }
  // A standalone calendar stays open after the first click has picked the day, so a second one can
  // copy it.
  const QPoint pt = ClientPos(pEvent);
  CopyDateToClipboard(pt.x(), pt.y());
}

// --- drawing ----------------------------------------------------------------

void CCalendarWnd::DrawDay(QPainter& p, const QRect& rcCell, int nDay, int nColumn, bool bHighlight,
                           bool bCurrentMonth) const
{
  const QPalette& pal = palette();
  QRect rc = rcCell;
  QColor back, text;
  // The highlight wins over the mark for today. The Active colours are named so that it looks the
  // same when the window is not active.
  if (bHighlight) {
    back = pal.color(QPalette::Active, QPalette::Highlight);
    text = pal.color(QPalette::Active, QPalette::HighlightedText);
  } else if (rcCell == m_rcToday && bCurrentMonth && nDay == m_nTodayDay &&
             m_nMonth == m_nTodayMonth) {
    rc = rcCell.adjusted(1, 1, -1, -1);
    back = pal.color(QPalette::Button);
    text = pal.color(QPalette::ButtonText);
  } else {
    back = pal.color(QPalette::Base);
    // Weekend days and those of the neighbouring months take the disabled text colour.
    const bool bWeekday = bCurrentMonth && nColumn >= 1 && nColumn <= 5;
    text = bWeekday ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text);
  }
  p.fillRect(rc, back);
  if (bHighlight) {
    // A dotted focus frame over the fill, as the keyboard's place.
    p.setPen(QPen(text, 1, Qt::DotLine));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, hence the
    // reduced width and height.
    p.drawRect(rc.adjusted(0, 0, -1, -1));
  }
  p.setPen(text);
  p.drawText(rc, Qt::AlignCenter | Qt::TextSingleLine, QString::number(nDay));
}

void CCalendarWnd::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QPalette& pal = palette();
  // The background and frame cover the whole widget, so they are drawn before the origin moves to
  // the client area.
  p.fillRect(rect(), pal.color(QPalette::Button));
  if (!m_bStandalone) {
    qDrawWinPanel(&p, rect(), pal, false);
  }
  p.translate(ClientOffset());

  const int W = CellWidth();
  const int H = CellHeight();
  const int nCharHeight = m_rcChar.height();

  QFont fontBold = font();
  fontBold.setWeight(QFont::Bold);
  p.setFont(fontBold);
  p.setPen(pal.color(QPalette::ButtonText));
  p.drawText(m_rcTitle, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
             CDate::MonthName(m_nMonth) + u' ' + QString::number(m_nYear));

  const QRect rcDays(QPoint(0, H), QPoint(7 * W + 4 - 1, 8 * H + 4 - 1));
  p.fillRect(rcDays, pal.color(QPalette::Base));
  qDrawWinPanel(&p, rcDays, pal, true);

  // With H 19 the band fills y 21 to 39, and the first row of cells starts right below it at 40.
  const QRect rcBand(QPoint(2, H + kEdge), QPoint(7 * W + 2 - 1, 2 * H + kEdge - 1));
  p.fillRect(rcBand, pal.color(QPalette::Dark));
  p.setPen(Qt::black);
  p.drawLine(rcBand.left(), rcBand.bottom(), rcBand.right(), rcBand.bottom());

  p.setPen(pal.color(QPalette::Text));
  // A translation must keep one character for each day, Sunday first, because the columns take
  // them by position.
  const QString strLetters = QCoreApplication::translate("CCalendarWnd", kWeekdayLetters);
  for (int i = 0; i < 7; ++i)
    p.drawText(QRect(2 + i * W, H + (H - nCharHeight) / 2, W, nCharHeight),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, strLetters.mid(i, 1));

  p.setFont(font());
  for (int nRow = 0; nRow < 6; ++nRow) {
    for (int nColumn = 0; nColumn < 7; ++nColumn) {
      const DayCell& c = m_aCells[nRow][nColumn];
      if (c.nDay == 0)
        continue;
      const QRect rc = GetCellRect(nColumn, nRow);
      DrawDay(p, rc, c.nDay, nColumn, rc == m_rcFocus, c.bCurrentMonth);
    }
  }
}
