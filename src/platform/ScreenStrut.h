#pragma once
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

class QScreen;
class QWindow;

namespace platform {

// A strip along one edge of the whole X screen that maximised windows keep
// clear of, as a window manager reads it from _NET_WM_STRUT_PARTIAL: in
// device pixels, measured from the root window's edge.
struct ScreenStrut {
  enum Edge { None = -1, Left = 0, Right = 1, Top = 2, Bottom = 3 };
  Edge edge = None;
  int nThickness = 0;
  // Where along the edge the strip lies (x for top and bottom, y for left
  // and right), first and last pixel.
  int nStart = 0;
  int nEnd = 0;

  bool IsNone() const { return edge == None || nThickness <= 0; }
  // The twelve values of _NET_WM_STRUT_PARTIAL; the first four are _NET_WM_STRUT.
  std::array<std::uint32_t, 12> Partial() const;
  bool operator==(const ScreenStrut&) const = default;
};

// The strip a window at rcWindow (logical pixels) reserves when it lies
// within nDock of an edge of rcArea, the work area as it would be without the
// window. rcScreen is the window's screen, dpr its device pixel ratio,
// rootSize the whole X screen in device pixels. Of two edges (a corner) the
// thinner strip wins; an edge of the screen that is not an edge of the whole
// X screen (a monitor beside another) reserves nothing, since the strip would
// run across the other monitor.
ScreenStrut StrutForWindow(QRect rcWindow, QRect rcArea, QRect rcScreen, qreal dpr, QSize rootSize,
                           int nDock);

// The whole X screen in device pixels; elsewhere the virtual desktop.
QSize RootSizeInDevicePixels(const QScreen* pScreen);

// The screen's work area without the strip pWindow reserves itself: the
// screen less the strips of every other window on X11, the available
// geometry elsewhere. A window placing itself by its own work area would
// otherwise move off its own strip, reserve a new one, and walk away.
QRect WorkAreaWithout(const QWindow* pWindow, const QScreen* pScreen);

// Sets the window's strip, or removes it for an empty strut. False where
// there is nothing to set it on (not X11, or no native window yet).
bool ApplyScreenStrut(QWindow* pWindow, const ScreenStrut& strut);

// Asks the window manager to show the window on every virtual desktop
// (_NET_WM_DESKTOP 0xFFFFFFFF), before it is mapped and once it is. False
// where there is nothing to ask (not X11, or no native window yet).
bool ShowOnAllDesktops(QWindow* pWindow);

// Tells the window manager the window's owner (WM_TRANSIENT_FOR) again, for
// a window already shown: Qt sets it only as a window is mapped, and a
// window manager keeps naming an owner whose native window was made anew.
bool RenewTransientOwner(QWindow* pWindow);

}  // namespace platform
