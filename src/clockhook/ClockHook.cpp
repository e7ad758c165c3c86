#include "clockhook/ClockHook.h"

#include <QCoreApplication>
#include <QPointer>

#include "clockhook/CClockWnd.h"
#include "clockhook/ClockMessages.h"

namespace clockhook {
namespace {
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

}  // namespace clockhook
