/*
 * Keeps at most one clock window for the process, held in a function-local QPointer. HookStart
 * creates, shows and announces the window; HookEnd saves its place and deletes it. The other
 * lookups read the same pointer, so without a clock they yield null or the screen's plain
 * available geometry.
 */
#include "clockhook/ClockHook.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "clockhook/CClockWnd.h"
#include "clockhook/ClockMessages.h"

namespace clockhook {
namespace {
// The QPointer turns null if the window is destroyed elsewhere, so HookEnd cannot delete it twice.
QPointer<CClockWnd>& Clock()
{
  static QPointer<CClockWnd> pClock;
  return pClock;
}
}  // namespace

void HookStart(QObject* pReceiver)
{
  // A second start without an end replaces the first, as one clock is all
  // the taskbar has.
  HookEnd();
  CClockWnd* pClock = new CClockWnd(pReceiver);
  Clock() = pClock;
  pClock->show();
  if (pReceiver) {
    CClockMessage msg(WM_CLOCK_HOOKWND, 0, 0, pClock);
    QCoreApplication::sendEvent(pReceiver, &msg);
  }
}

void HookEnd()
{
  CClockWnd* pClock = Clock().data();
  if (!pClock)
    return;
  // Cleared first, so ClockWindow() already answers null while the window hides and is destroyed.
  Clock() = nullptr;
  pClock->SavePosition();
  pClock->hide();
  delete pClock;
}

void PostClockRefresh(QObject* pHookWnd)
{
  if (pHookWnd)
    QCoreApplication::postEvent(pHookWnd, new CClockMessage(WM_CLOCK_REFRESH));
}

CClockWnd* ClockWindow()
{
  return Clock().data();
}

QRect WorkAreaBesideClock(const QScreen* pScreen)
{
  if (!pScreen)
    return {};
  const CClockWnd* pClock = Clock().data();
  if (!pClock || pClock->screen() != pScreen)
    return pScreen->availableGeometry();
  const platform::ScreenStrut strut = pClock->WantedStrut();
  if (strut.IsNone())
    return pScreen->availableGeometry();
  QRect area = platform::WorkAreaWithout(pClock->windowHandle(), pScreen);
  const QRect rc = pClock->geometry();
  switch (strut.edge) {
    case platform::ScreenStrut::Left:
      area.setLeft(std::max(area.left(), rc.right() + 1));
      break;
    case platform::ScreenStrut::Right:
      // QRect edges are inclusive: a clock whose left is 1800 cuts the area's right to 1799.
      // Taking the minimum leaves an area that already ends there unchanged.
      area.setRight(std::min(area.right(), rc.left() - 1));
      break;
    case platform::ScreenStrut::Top:
      area.setTop(std::max(area.top(), rc.bottom() + 1));
      break;
    case platform::ScreenStrut::Bottom:
      area.setBottom(std::min(area.bottom(), rc.top() - 1));
      break;
    case platform::ScreenStrut::None:
      break;
  }
  return area;
}

}  // namespace clockhook
