/*
 * Checks the strip of screen that a window docked at an edge reserves, first as plain geometry and
 * then as calls on a real window. The geometry cases pass window, work area, screen, scale and
 * root size to one function and need no display properties. A second test fixes the layout of the
 * twelve numbers made from a strip, and the last one covers platforms other than X11.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/ScreenStrut.h"

namespace {
using platform::ScreenStrut;
using platform::StrutForWindow;

// One row of the table. Rectangles are in logical pixels, while root and expected are in device
// pixels; a default expected value means that no strip may result.
struct StrutCase {
  const char* pszWhat;
  QRect rcWindow;
  QRect rcArea;
  QRect rcScreen;
  qreal dpr;
  QSize root;
  ScreenStrut expected;
};

TEST(ScreenStrut, TheStripRunsFromTheWindowToTheNearestEdgeInDevicePixels)
{
  const QRect screen(0, 0, 1280, 800);
  const QSize root(1280, 800);
  // The first row by numbers: the strip reaches from the window's top to the screen's bottom, 800
  // - 774 = 26, and spans 1184 to 1184 + 88 - 1 = 1271, both ends included. A strip at the right
  // would be 1280 - 1184 = 96 thick, so the bottom wins. With the panel, thickness still counts
  // from the screen's edge, not the work area's: 800 - 744 = 56. At scale 2 the 26 logical pixels
  // become 52, and the span ends at 632 * 2 - 1 = 1263.
  const StrutCase cases[] = {
      {"lower right corner: the thinner bottom strip",
       {1184, 774, 88, 18},
       screen,
       screen,
       1,
       root,
       {ScreenStrut::Bottom, 26, 1184, 1271}},
      {"above a panel of 30: the strip takes the panel in",
       {1184, 744, 88, 18},
       {0, 0, 1280, 770},
       screen,
       1,
       root,
       {ScreenStrut::Bottom, 56, 1184, 1271}},
      {"top edge", {300, 0, 88, 18}, screen, screen, 1, root, {ScreenStrut::Top, 18, 300, 387}},
      {"a tall window at the left edge",
       {4, 100, 40, 300},
       screen,
       screen,
       1,
       root,
       {ScreenStrut::Left, 44, 100, 399}},
      {"a tall window at the right edge",
       {1230, 100, 40, 300},
       screen,
       screen,
       1,
       root,
       {ScreenStrut::Right, 50, 100, 399}},
      {"twice the scale: logical 640x400",
       {544, 374, 88, 18},
       {0, 0, 640, 400},
       {0, 0, 640, 400},
       2,
       root,
       {ScreenStrut::Bottom, 52, 1088, 1263}},
      {"in the middle: nothing", {600, 400, 88, 18}, screen, screen, 1, root, {}},
      {"just beyond the docking distance", {1100, 757, 88, 18}, screen, screen, 1, root, {}},
      // A strip at the right of the left monitor would run across the right one.
      {"the right edge of a left monitor",
       {1230, 100, 40, 300},
       screen,
       screen,
       1,
       {2560, 800},
       {}},
      {"the left edge of a right monitor",
       {1284, 100, 40, 300},
       {1280, 0, 1280, 800},
       {1280, 0, 1280, 800},
       1,
       {2560, 800},
       {}},
      {"over half the screen: nothing", {0, 310, 1280, 490}, screen, screen, 1, root, {}},
  };
  for (const StrutCase& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    const ScreenStrut s = StrutForWindow(c.rcWindow, c.rcArea, c.rcScreen, c.dpr, c.root, 16);
    // Without a strip the remaining fields carry no meaning, so they are not compared.
    if (c.expected.IsNone()) {
      EXPECT_TRUE(s.IsNone()) << s.edge << " " << s.nThickness;
      continue;
    }
    EXPECT_EQ(s.edge, c.expected.edge);
    EXPECT_EQ(s.nThickness, c.expected.nThickness);
    EXPECT_EQ(s.nStart, c.expected.nStart);
    EXPECT_EQ(s.nEnd, c.expected.nEnd);
  }
}

TEST(ScreenStrut, PartialValuesFollowTheWindowManagersOrder)
{
  using V = std::array<std::uint32_t, 12>;
  // Four thicknesses come first, for left, right, top and bottom, then a start and end pair for
  // each in the same order. Bottom therefore fills index 3 and the pair at 10 and 11.
  EXPECT_EQ((ScreenStrut{ScreenStrut::Bottom, 26, 1184, 1271}.Partial()),
            (V{0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 1184, 1271}));
  EXPECT_EQ((ScreenStrut{ScreenStrut::Left, 44, 100, 399}.Partial()),
            (V{44, 0, 0, 0, 100, 399, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ((ScreenStrut{ScreenStrut::Right, 50, 100, 399}.Partial()),
            (V{0, 50, 0, 0, 0, 0, 100, 399, 0, 0, 0, 0}));
  EXPECT_EQ((ScreenStrut{ScreenStrut::Top, 18, 300, 387}.Partial()),
            (V{0, 0, 18, 0, 0, 0, 0, 0, 300, 387, 0, 0}));
  EXPECT_EQ(ScreenStrut{}.Partial(), V{});
}

// Without X11 there is no strip to set, and the work area is Qt's own.
TEST(ScreenStrut, OffX11NothingIsSetAndTheWorkAreaIsTheAvailableGeometry)
{
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    GTEST_SKIP() << "runs on a display without X11";
  QWindow window;
  // Creates the native window without showing it.
  window.create();
  EXPECT_FALSE(platform::ApplyScreenStrut(&window, {ScreenStrut::Bottom, 26, 0, 10}));
  EXPECT_FALSE(platform::ShowOnAllDesktops(&window));
  EXPECT_FALSE(platform::RenewTransientOwner(&window));
  const QScreen* pScreen = QGuiApplication::primaryScreen();
  ASSERT_NE(pScreen, nullptr);
  EXPECT_EQ(platform::WorkAreaWithout(&window, pScreen), pScreen->availableGeometry());
  const QRect all = pScreen->virtualGeometry();
  // QRect::right() is x + width - 1, hence the + 1. The size is measured from the origin, not from
  // the rectangle's own left and top.
  EXPECT_EQ(platform::RootSizeInDevicePixels(pScreen),
            QSize(all.right() + 1, all.bottom() + 1) * pScreen->devicePixelRatio());
}

}  // namespace
