#include "clockhook/CClockWnd.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include "Icons.h"
#include "clockhook/ClockMessages.h"
#include "platform/Clock.h"
#include "platform/Profile.h"

namespace clockhook {
namespace {
const QString kPosSection = QStringLiteral("ClockWindow");
constexpr int kNoPos = -0x7FFFFFFF;
constexpr int kScreenGap = 8;
// How near an edge of the work area the clock must be to reserve its strip.
constexpr int kDockDistance = 2 * kScreenGap;

// A colour that stands out from c, for the outline of text on a see-through
// background.
QColor ContrastOf(const QColor& c)
{
  return qGray(c.rgb()) < 128 ? QColor(255, 255, 255, 170) : QColor(0, 0, 0, 170);
}
// A reader finds the window by its title, with the time it shows as value
// (and as description, which AT-SPI passes on). A window rather than the
// clock role, which the desktop's accessibility bus knows no name for.
class CAccessibleClock : public QAccessibleWidget {
 public:
  explicit CAccessibleClock(CClockWnd* p) : QAccessibleWidget(p, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Value || t == QAccessible::Description)
      return static_cast<CClockWnd*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* ClockAccessible(const QString& strClass, QObject* pObject)
{
  if (strClass == QLatin1String(CClockWnd::staticMetaObject.className()))
    if (auto* p = qobject_cast<CClockWnd*>(pObject))
      return new CAccessibleClock(p);
  return nullptr;
}

void TellTimeChanged(CClockWnd* p)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleValueChangeEvent value(p, p->Text());
  QAccessible::updateAccessibility(&value);
  QAccessibleEvent description(p, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}
}  // namespace

CClockWnd::CClockWnd(QObject* pReceiver)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_pReceiver(pReceiver)
{
  static const bool bFactory = (QAccessible::installFactory(ClockAccessible), true);
  Q_UNUSED(bFactory);
  setObjectName(QStringLiteral("RingloxClock"));
  setWindowTitle(QCoreApplication::translate("CClockWnd", "Ringlox Pro Clock"));
  setWindowIcon(LoadIconResource(IDI_CLOCK_SYNC));
  // The background is painted only when the look asks for one.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Right-button presses and releases all come to this window, never a
  // context-menu event as well, so a right click is forwarded once.
  setContextMenuPolicy(Qt::PreventContextMenu);
  m_tick.setSingleShot(true);
  connect(&m_tick, &QTimer::timeout, this, &CClockWnd::Tick);
  m_saveLater.setSingleShot(true);
  m_saveLater.setInterval(500);
  connect(&m_saveLater, &QTimer::timeout, this, &CClockWnd::SavePosition);
  // A drag moves the window many times; the strip follows once it settles.
  m_strutLater.setSingleShot(true);
  m_strutLater.setInterval(100);
  connect(&m_strutLater, &QTimer::timeout, this, [this] { UpdateStrut(false); });
  Refresh();
  move(StoredPosition());
}

CClockWnd::~CClockWnd()
{
  if (m_saveLater.isActive())
    SavePosition();
}

void CClockWnd::Refresh()
{
  m_look = LoadClockLook();
  m_font = ClockFont(m_look);
  m_strText = FormatClockText(platform::NowSeconds(), m_look);
  FitText(true);
  update();
  TellTimeChanged(this);
  ScheduleTick();
}

void CClockWnd::Tick()
{
  const QString strText = FormatClockText(platform::NowSeconds(), m_look);
  if (strText != m_strText) {
    m_strText = strText;
    // Between refreshes the clock only grows, so it does not jitter as
    // digits of different widths come and go.
    FitText(false);
    update();
    TellTimeChanged(this);
  }
  ScheduleTick();
}

void CClockWnd::ScheduleTick()
{
  // Just after the next whole second of the system clock.
  const qint64 ms = QDateTime::currentMSecsSinceEpoch() % 1000;
  m_tick.start(static_cast<int>(1000 - ms) + 5);
}

void CClockWnd::FitText(bool bMayShrink)
{
  QSize size = ClockSizeFor(m_strText, m_font, m_look);
  if (!bMayShrink)
    size = size.expandedTo(this->size());
  const bool bSameSize = size == this->size();
  setFixedSize(size);
  if (bSameSize && !bMayShrink)
    return;
  // A clock in the screen's corner grows to the right and down; a longer
  // text moves it back in rather than running off the edge.
  const QScreen* pScreen = screen();
  if (!pScreen)
    return;
  // Without the clock's own strip: measured with it, a clock in the corner
  // would move up off its strip on every refresh.
  const QRect area = WorkArea(pScreen);
  QPoint pt = pos();
  if (pt.x() + width() > area.right() + 1)
    pt.setX(qMax(area.left(), area.right() + 1 - width()));
  if (pt.y() + height() > area.bottom() + 1)
    pt.setY(qMax(area.top(), area.bottom() + 1 - height()));
  if (pt != pos())
    move(pt);
}

QPoint CClockWnd::StoredPosition() const
{
  const int x = platform::GetProfileInt(kPosSection, QStringLiteral("Left"), kNoPos);
  const int y = platform::GetProfileInt(kPosSection, QStringLiteral("Top"), kNoPos);
  const QPoint pt(x, y);
  // A place on no screen (a monitor that went away) is not kept.
  if (x != kNoPos && y != kNoPos && QGuiApplication::screenAt(pt + QPoint(1, 1)))
    return pt;
  const QScreen* pScreen = QGuiApplication::primaryScreen();
  if (!pScreen)
    return {0, 0};
  const QRect area = WorkArea(pScreen);
  return {area.right() + 1 - width() - kScreenGap, area.bottom() + 1 - height() - kScreenGap};
}

QRect CClockWnd::WorkArea(const QScreen* pScreen) const
{
  return platform::WorkAreaWithout(windowHandle(), pScreen);
}

platform::ScreenStrut CClockWnd::WantedStrut() const
{
  const QScreen* pScreen = screen();
  if (!isVisible() || !pScreen)
    return {};
  return platform::StrutForWindow(geometry(), WorkArea(pScreen), pScreen->geometry(),
                                  pScreen->devicePixelRatio(),
                                  platform::RootSizeInDevicePixels(pScreen), kDockDistance);
}

void CClockWnd::UpdateStrut(bool bForce)
{
  m_strutLater.stop();
  const platform::ScreenStrut wanted = WantedStrut();
  if (!bForce && wanted == m_strut)
    return;
  m_strut = wanted;
  platform::ApplyScreenStrut(windowHandle(), m_strut);
}

void CClockWnd::SavePosition()
{
  m_saveLater.stop();
  platform::WriteProfileInt(kPosSection, QStringLiteral("Left"), x());
  platform::WriteProfileInt(kPosSection, QStringLiteral("Top"), y());
}

bool CClockWnd::event(QEvent* pEvent)
{
  if (const CClockMessage* pMsg = AsClockMessage(pEvent)) {
    if (pMsg->Message() == WM_CLOCK_REFRESH)
      Refresh();
    return true;
  }
  return QWidget::event(pEvent);
}

void CClockWnd::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor text = ColorFromRef(m_look.m_crFontColor);
  if (m_look.m_bNoFontBkColor) {
    // Nearly clear rather than clear, so that clicks on the gaps between the
    // letters still reach the clock.
    p.fillRect(rect(), QColor(0, 0, 0, 1));
  } else {
    p.fillRect(rect(), ColorFromRef(m_look.m_crFontBkColor));
  }
  // Centred on one line, then moved by the vertical nudge.
  const QFontMetrics fm(m_font);
  const QPointF at((width() - fm.horizontalAdvance(m_strText)) / 2.0,
                   (height() - fm.height()) / 2 + fm.ascent() + m_look.m_nVDiff);
  p.setFont(m_font);
  if (m_look.m_bNoFontBkColor) {
    // Whatever lies behind may have the text's own colour: outline it.
    QPainterPath path;
    path.addText(at, m_font, m_strText);
    p.strokePath(path, QPen(ContrastOf(text), 2.0));
  }
  p.setPen(text);
  p.drawText(at, m_strText);
}

void CClockWnd::Forward(unsigned nMsg, QPoint ptScreen)
{
  // Posted, as the clicks of the old hook were, so the receiver's menu never
  // runs inside this window's mouse handler.
  if (m_pReceiver)
    QCoreApplication::postEvent(m_pReceiver, new CClockMessage(nMsg, 0, 0, nullptr, ptScreen));
}

void CClockWnd::mousePressEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::LeftButton) {
    m_bPressed = true;
    m_bDragging = false;
    m_ptPress = pEvent->globalPosition().toPoint();
    m_ptPressWindow = pos();
  }
  pEvent->accept();
}

void CClockWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
  if (!m_bPressed || !(pEvent->buttons() & Qt::LeftButton))
    return;
  const QPoint delta = pEvent->globalPosition().toPoint() - m_ptPress;
  if (!m_bDragging && delta.manhattanLength() < QApplication::startDragDistance())
    return;
  if (!m_bDragging) {
    m_bDragging = true;
    // The window manager moves it where it can (Wayland allows nothing else).
    if (windowHandle() && windowHandle()->startSystemMove()) {
      m_bPressed = false;
      return;
    }
  }
  move(m_ptPressWindow + delta);
}

void CClockWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::RightButton) {
    Forward(WM_CONTEXTMENU, pEvent->globalPosition().toPoint());
  } else if (pEvent->button() == Qt::LeftButton) {
    if (m_bDragging)
      SavePosition();
    m_bPressed = false;
    m_bDragging = false;
  }
  pEvent->accept();
}

void CClockWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::LeftButton)
    Forward(WM_LBUTTONDBLCLK, pEvent->globalPosition().toPoint());
  pEvent->accept();
}

void CClockWnd::moveEvent(QMoveEvent* pEvent)
{
  QWidget::moveEvent(pEvent);
  // A move by the window manager ends without a release here.
  if (isVisible()) {
    m_saveLater.start();
    m_strutLater.start();
  }
}

void CClockWnd::resizeEvent(QResizeEvent* pEvent)
{
  QWidget::resizeEvent(pEvent);
  if (isVisible())
    m_strutLater.start();
}

void CClockWnd::showEvent(QShowEvent* pEvent)
{
  QWidget::showEvent(pEvent);
  // A new native window (flags changed) starts without the strip, and on
  // one desktop only; the clock is the way back from any of them.
  platform::ShowOnAllDesktops(windowHandle());
  UpdateStrut(true);
  if (QWindow* pWindow = windowHandle())
    connect(pWindow, &QWindow::screenChanged, &m_strutLater, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
}

void CClockWnd::hideEvent(QHideEvent* pEvent)
{
  QWidget::hideEvent(pEvent);
  m_strutLater.stop();
  m_strut = {};
  platform::ApplyScreenStrut(windowHandle(), m_strut);
}

}  // namespace clockhook
