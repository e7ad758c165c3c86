#pragma once
#include <QObject>
#include <QRect>

class QScreen;

// The clock library's two entry points. HookStart shows the clock and sends
// the receiver WM_CLOCK_HOOKWND (ClockMessages.h) whose Window() is the object
// that takes WM_CLOCK_REFRESH; afterwards a right click on the clock reaches
// the receiver as WM_CONTEXTMENU and a double click as WM_LBUTTONDBLCLK, both
// posted, with the screen point of the click. HookEnd keeps the clock's place
// and closes it. Neither reports a result.
namespace clockhook {

class CClockWnd;

void HookStart(QObject* pReceiver);
void HookEnd();

// Posts WM_CLOCK_REFRESH to an announced window; nothing happens for null,
// as a message to no window reaches nobody.
void PostClockRefresh(QObject* pHookWnd);

// The clock between HookStart and HookEnd, else null.
CClockWnd* ClockWindow();

// The screen's work area less the strip the clock reserves, counted once:
// whether or not the window manager has already taken it off.
QRect WorkAreaBesideClock(const QScreen* pScreen);

}  // namespace clockhook
