/*
 * Reserves a strip along a screen edge for a docked window, and works out the area that other
 * windows' strips leave free. StrutForWindow only computes a strip; ApplyScreenStrut writes it to
 * the window as X11 properties, the same ones WorkAreaWithout reads from the other windows. Window
 * and screen rectangles are in Qt's logical pixels, but strips are in device pixels counted from
 * the root window's edges, so DeviceMap converts between them. The functions that change a window
 * need its native handle to exist already, and return false without it or without X11.
 */
#include "platform/ScreenStrut.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#if defined(RINGLOX_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <vector>
// Set only when both the build and Qt itself have xcb; otherwise the fallbacks are compiled.
#define RINGLOX_STRUTS_ON_X11 1
#endif
#endif

namespace platform {
namespace {

// Qt keeps a screen's top left corner where it is and scales the rest.
struct DeviceMap {
  QPoint origin;
  qreal dpr;
  // With origin 1920 and dpr 1.5, x = 2020 becomes 1920 + 150 = 2070; FromX takes it back.
  int X(int x) const { return origin.x() + static_cast<int>(std::lround((x - origin.x()) * dpr)); }
  int Y(int y) const { return origin.y() + static_cast<int>(std::lround((y - origin.y()) * dpr)); }
  int FromX(int x) const
  {
    return origin.x() + static_cast<int>(std::lround((x - origin.x()) / dpr));
  }
  int FromY(int y) const
  {
    return origin.y() + static_cast<int>(std::lround((y - origin.y()) / dpr));
  }
};

#ifdef RINGLOX_STRUTS_ON_X11
// xcb allocates replies with malloc and leaves them to the caller, so they need free, not delete.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* X11Connection()
{
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return nullptr;
  auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return pX11 ? pX11->connection() : nullptr;
}

xcb_screen_t* RootScreen(xcb_connection_t* c)
{
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* pszName)
{
  // The 0 makes the server create a name it does not know yet.
  XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(pszName)), pszName),
      nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atoms {
  xcb_atom_t clientList, strutPartial, strut, desktop;
};

const Atoms& NetAtoms(xcb_connection_t* c)
{
  // One display connection per run.
  static const Atoms atoms{Atom(c, "_NET_CLIENT_LIST"), Atom(c, "_NET_WM_STRUT_PARTIAL"),
                           Atom(c, "_NET_WM_STRUT"), Atom(c, "_NET_WM_DESKTOP")};
  return atoms;
}

// The strips of every managed window but skip, as _NET_WM_STRUT_PARTIAL
// values (an old-style _NET_WM_STRUT spans its whole edge).
std::vector<std::array<std::uint32_t, 12>> OtherStruts(xcb_connection_t* c, xcb_window_t skip)
{
  const Atoms& atoms = NetAtoms(c);
  const xcb_window_t root = RootScreen(c)->root;
  // The length counts 32-bit units, so at most 8192 windows are read.
  XcbReply<xcb_get_property_reply_t> list(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, atoms.clientList, XCB_ATOM_WINDOW, 0, 8192), nullptr));
  std::vector<std::array<std::uint32_t, 12>> struts;
  if (!list || list->format != 32)
    return struts;
  const auto* pWindows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
  const int nWindows = xcb_get_property_value_length(list.get()) / 4;
  // Ask for all of them before reading any answer: one round trip, not one per window.
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
  for (int i = 0; i < nWindows; ++i) {
    if (pWindows[i] == skip)
      continue;
    cookies.emplace_back(
        xcb_get_property(c, 0, pWindows[i], atoms.strutPartial, XCB_ATOM_CARDINAL, 0, 12),
        xcb_get_property(c, 0, pWindows[i], atoms.strut, XCB_ATOM_CARDINAL, 0, 4));
  }
  for (const auto& [partial, old] : cookies) {
    XcbReply<xcb_get_property_reply_t> p(xcb_get_property_reply(c, partial, nullptr));
    XcbReply<xcb_get_property_reply_t> o(xcb_get_property_reply(c, old, nullptr));
    // Four thicknesses (left, right, top, bottom), then a start and an end for each. A window with
    // neither property, or one that has gone meanwhile, adds nothing.
    std::array<std::uint32_t, 12> v{};
    if (p && p->format == 32 && xcb_get_property_value_length(p.get()) == 48) {
      std::memcpy(v.data(), xcb_get_property_value(p.get()), 48);
    } else if (o && o->format == 32 && xcb_get_property_value_length(o.get()) == 16) {
      std::memcpy(v.data(), xcb_get_property_value(o.get()), 16);
      for (int i = 4; i < 12; i += 2) v[i + 1] = 0xFFFFFFFFu;
    } else {
      continue;
    }
    struts.push_back(v);
  }
  return struts;
}
#endif

}  // namespace

std::array<std::uint32_t, 12> ScreenStrut::Partial() const
{
  std::array<std::uint32_t, 12> v{};
  if (IsNone())
    return v;
  // Edge 2, for example, fills v[2], v[8] and v[9]. Start and end are raised to 0 because a
  // negative one would become a huge unsigned number.
  v[edge] = static_cast<std::uint32_t>(nThickness);
  v[4 + 2 * edge] = static_cast<std::uint32_t>(std::max(0, nStart));
  v[5 + 2 * edge] = static_cast<std::uint32_t>(std::max(0, nEnd));
  return v;
}

// Tries the four edges and keeps the thinnest strip that qualifies, or none. On a lone 1920 by
// 1080 screen at dpr 1, a full-height window over x 1720 to 1919 gives 200 on the right; top and
// bottom would need 1080, over their limit of 540.
ScreenStrut StrutForWindow(QRect rcWindow, QRect rcArea, QRect rcScreen, qreal dpr, QSize rootSize,
                           int nDock)
{
  if (!rcWindow.isValid() || !rcArea.isValid() || dpr <= 0)
    return {};
  const DeviceMap map{rcScreen.topLeft(), dpr};
  // Device pixels; right and bottom one past the last pixel.
  const int wl = map.X(rcWindow.left()), wr = map.X(rcWindow.left() + rcWindow.width());
  const int wt = map.Y(rcWindow.top()), wb = map.Y(rcWindow.top() + rcWindow.height());
  const int sl = map.X(rcScreen.left()), sr = map.X(rcScreen.left() + rcScreen.width());
  const int st = map.Y(rcScreen.top()), sb = map.Y(rcScreen.top() + rcScreen.height());

  ScreenStrut best;
  // bNear also holds for a window past the edge, where the distance is negative. bRootEdge rules
  // out an edge shared with a neighbouring screen: counted from the root's edge, such a strip
  // would cover the neighbour.
  const auto consider = [&](ScreenStrut::Edge edge, bool bNear, bool bRootEdge, int nThickness,
                            int nStart, int nEnd, int nSpan) {
    // A strip over half the screen would leave a maximised window nothing.
    if (!bNear || !bRootEdge || nThickness <= 0 || nThickness > nSpan / 2)
      return;
    // On equal thickness the edge considered first stays.
    if (best.IsNone() || nThickness < best.nThickness)
      best = {edge, nThickness, nStart, nEnd};
  };
  // Thickness runs from the root's edge to the window's far side, so a panel in between is
  // included. The end is the last pixel covered, hence the - 1.
  consider(ScreenStrut::Left, rcWindow.left() - rcArea.left() <= nDock, sl == 0, wr, wt, wb - 1,
           sr - sl);
  consider(ScreenStrut::Right, rcArea.right() - rcWindow.right() <= nDock, sr == rootSize.width(),
           rootSize.width() - wl, wt, wb - 1, sr - sl);
  consider(ScreenStrut::Top, rcWindow.top() - rcArea.top() <= nDock, st == 0, wb, wl, wr - 1,
           sb - st);
  consider(ScreenStrut::Bottom, rcArea.bottom() - rcWindow.bottom() <= nDock,
           sb == rootSize.height(), rootSize.height() - wt, wl, wr - 1, sb - st);
  return best;
}

QSize RootSizeInDevicePixels(const QScreen* pScreen)
{
#ifdef RINGLOX_STRUTS_ON_X11
  if (xcb_connection_t* c = X11Connection()) {
    const xcb_screen_t* pRoot = RootScreen(c);
    return {pRoot->width_in_pixels, pRoot->height_in_pixels};
  }
#endif
  if (!pScreen)
    return {};
  const QRect all = pScreen->virtualGeometry();
  const DeviceMap map{pScreen->geometry().topLeft(), pScreen->devicePixelRatio()};
  return {map.X(all.left() + all.width()), map.Y(all.top() + all.height())};
}

// On X11, pWindow's own strip is left out, so that a docked window is not pushed away by itself.
// Elsewhere Qt's available area is returned as it is. A null screen gives an empty rectangle.
QRect WorkAreaWithout(const QWindow* pWindow, const QScreen* pScreen)
{
  if (!pScreen)
    return {};
#ifdef RINGLOX_STRUTS_ON_X11
  if (xcb_connection_t* c = X11Connection()) {
    const QRect screen = pScreen->geometry();
    const DeviceMap map{screen.topLeft(), pScreen->devicePixelRatio()};
    const QSize root = RootSizeInDevicePixels(pScreen);
    const int rw = root.width(), rh = root.height();
    int l = map.X(screen.left()), r = map.X(screen.left() + screen.width());
    int t = map.Y(screen.top()), b = map.Y(screen.top() + screen.height());
    // Overlap is tested against the uncut screen, so the order of the strips makes no difference.
    const int l0 = l, r0 = r, t0 = t, b0 = b;
    const auto overlaps = [](std::uint32_t from, std::uint32_t to, int lo, int hi) {
      // The strip's end is its last pixel, hi is one past the last. The 64-bit cast keeps an end
      // of 0xFFFFFFFF from turning negative.
      return static_cast<qint64>(from) < hi && static_cast<qint64>(to) >= lo;
    };
    // winId() would create a missing native window, hence the test of handle() first.
    const xcb_window_t self =
        pWindow && pWindow->handle() ? static_cast<xcb_window_t>(pWindow->winId()) : 0;
    for (const auto& v : OtherStruts(c, self)) {
      // Counted from the root's edge, 60 on the left does not touch a screen that starts at 1920:
      // max(1920, 60) stays 1920.
      if (v[0] > 0 && overlaps(v[4], v[5], t0, b0))
        l = std::max(l, static_cast<int>(v[0]));
      if (v[1] > 0 && overlaps(v[6], v[7], t0, b0))
        r = std::min(r, rw - static_cast<int>(v[1]));
      if (v[2] > 0 && overlaps(v[8], v[9], l0, r0))
        t = std::max(t, static_cast<int>(v[2]));
      if (v[3] > 0 && overlaps(v[10], v[11], l0, r0))
        b = std::min(b, rh - static_cast<int>(v[3]));
    }
    const QRect area(QPoint(map.FromX(l), map.FromY(t)),
                     QPoint(map.FromX(r) - 1, map.FromY(b) - 1));
    // If the strips leave nothing, the whole screen is given instead.
    return area.isValid() ? area & screen : screen;
  }
#else
  Q_UNUSED(pWindow);
#endif
  return pScreen->availableGeometry();
}

bool ApplyScreenStrut(QWindow* pWindow, const ScreenStrut& strut)
{
#ifdef RINGLOX_STRUTS_ON_X11
  xcb_connection_t* c = X11Connection();
  if (!c || !pWindow || !pWindow->handle())
    return false;
  const Atoms& atoms = NetAtoms(c);
  const auto w = static_cast<xcb_window_t>(pWindow->winId());
  if (strut.IsNone()) {
    xcb_delete_property(c, w, atoms.strutPartial);
    xcb_delete_property(c, w, atoms.strut);
  } else {
    const std::array<std::uint32_t, 12> v = strut.Partial();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms.strutPartial, XCB_ATOM_CARDINAL, 32, 12,
                        v.data());
    // The older property is just the first four values, for window managers that do not read the
    // partial one.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms.strut, XCB_ATOM_CARDINAL, 32, 4,
                        v.data());
  }
  // xcb only queues requests, so without a flush they could wait indefinitely. True means sent,
  // not accepted.
  xcb_flush(c);
  return true;
#else
  Q_UNUSED(pWindow);
  Q_UNUSED(strut);
  return false;
#endif
}

bool ShowOnAllDesktops(QWindow* pWindow)
{
#ifdef RINGLOX_STRUTS_ON_X11
  xcb_connection_t* c = X11Connection();
  if (!c || !pWindow || !pWindow->handle())
    return false;
  const Atoms& atoms = NetAtoms(c);
  const auto w = static_cast<xcb_window_t>(pWindow->winId());
  constexpr std::uint32_t kAllDesktops = 0xFFFFFFFFu;
  // Read when the window is mapped...
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms.desktop, XCB_ATOM_CARDINAL, 32, 1,
                      &kAllDesktops);
  // ...and asked of the window manager once it is.
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = w;
  ev.type = atoms.desktop;
  ev.data.data32[0] = kAllDesktops;
  ev.data.data32[1] = 1;  // from an application
  xcb_send_event(c, 0, RootScreen(c)->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
  return true;
#else
  Q_UNUSED(pWindow);
  return false;
#endif
}

// Writes WM_TRANSIENT_FOR afresh from the current transient parent, since the property holds a
// native id, which differs once the owner's native window is made anew. It is removed when there
// is no owner with a native window.
bool RenewTransientOwner(QWindow* pWindow)
{
#ifdef RINGLOX_STRUTS_ON_X11
  xcb_connection_t* c = X11Connection();
  if (!c || !pWindow || !pWindow->handle())
    return false;
  const QWindow* pOwner = pWindow->transientParent();
  const auto w = static_cast<xcb_window_t>(pWindow->winId());
  if (pOwner && pOwner->handle()) {
    const auto owner = static_cast<xcb_window_t>(pOwner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                        1, &owner);
  } else {
    xcb_delete_property(c, w, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  xcb_flush(c);
  return true;
#else
  Q_UNUSED(pWindow);
  return false;
#endif
}

}  // namespace platform
