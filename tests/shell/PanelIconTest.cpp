// The panel icon: the tray object's state, menu and default item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "CommandIds.h"
#include "TestEnv.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "model/CAlarmInfo.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "shell/CMainFrame.h"
#include "shell/CPanelIcon.h"

namespace {

class PanelIcon : public ::testing::Test {
 protected:
  // Kept apart from construction so that a test can write profile settings first, as the TrayIcon
  // = 0 case does; a test has to call it before it uses Panel().
  void Make()
  {
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    pFrame = std::make_unique<CMainFrame>(&doc);
    // Commands chosen from the tray land in this list, where the tests can compare their ids.
    pFrame->Tray().SetCommandSink([this](unsigned nId) { commands.push_back(nId); });
  }
  // commands is declared after pFrame and so would be destroyed before it. Resetting the frame
  // here ends it while the list its command sink writes to is still alive.
  ~PanelIcon() override { pFrame.reset(); }
  CPanelIcon& Panel() { return pFrame->PanelIcon(); }
  QAction* MenuAction(unsigned nId)
  {
    QMenu* pMenu = Panel().Icon().contextMenu();
    // Menu actions carry their command id, written in decimal, as their object name. The result is
    // null without a menu or without such an item.
    return pMenu ? pMenu->findChild<QAction*>(QString::number(nId)) : nullptr;
  }

  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  std::unique_ptr<CMainFrame> pFrame;
  std::vector<unsigned> commands;
};

TEST_F(PanelIcon, ShowsTheTrayStateThroughARing)
{
  Make();
  EXPECT_TRUE(Panel().IsEnabled()) << "TrayIcon defaults to 1";
  EXPECT_TRUE(Panel().Icon().isVisible());
  EXPECT_EQ(Panel().IconId(), kTrayIdle);
  EXPECT_EQ(Panel().Icon().toolTip(), "Ringlox Pro");
  EXPECT_FALSE(Panel().Icon().icon().isNull());

  CRingloxView* pView = pFrame->GetActiveView();
  pView->StartAlarmSound(TYPE_ALARM);
  std::vector<unsigned> seen;
  for (int i = 0; i < 4; ++i) {
    pView->OnTimer(TIMER_FLASH);
    seen.push_back(Panel().IconId());
    EXPECT_EQ(Panel().Icon().toolTip(), "Alarm Going OFF!");
  }
  EXPECT_EQ(seen, (std::vector<unsigned>{kTrayRingB, kTrayRingA, kTrayRingB, kTrayRingA}));
  // Four flashes end on kTrayRingA, so the fifth brings the other picture; an equal cache key
  // would mean that the icon itself had stayed the same.
  const qint64 nRingKey = Panel().Icon().icon().cacheKey();
  pView->OnTimer(TIMER_FLASH);
  EXPECT_NE(Panel().Icon().icon().cacheKey(), nRingKey) << "the picture changes, not just the id";
  pView->StopAlarmSound();
  EXPECT_EQ(Panel().IconId(), kTrayIdle);
  EXPECT_EQ(Panel().Icon().toolTip(), "In Sync");
}

TEST_F(PanelIcon, RightClickMenuIsTheClocksWithItsDefaultInBold)
{
  Make();
  QMenu* pMenu = Panel().Icon().contextMenu();
  ASSERT_NE(pMenu, nullptr);
  ASSERT_NE(MenuAction(ID_OPEN), nullptr);
  EXPECT_EQ(pMenu->defaultAction(), MenuAction(ID_OPEN));
  EXPECT_TRUE(MenuAction(ID_OPEN)->font().bold());
  // actions() counts separators as well as items.
  EXPECT_EQ(pMenu->actions().size(), 16);
  // An item that is enabled without any desktop tool on PATH.
  MenuAction(ID_CALENDAR)->trigger();
  EXPECT_EQ(commands, std::vector<unsigned>{ID_CALENDAR});

  // The option changes the bold item without a restart.
  pFrame->SetDefaultTrayItem(true);
  // The action is looked up again by its id, so the check holds even if the menu was rebuilt.
  ASSERT_NE(MenuAction(ID_CALENDAR), nullptr);
  EXPECT_TRUE(MenuAction(ID_CALENDAR)->font().bold());
  EXPECT_FALSE(MenuAction(ID_OPEN)->font().bold());
}

TEST_F(PanelIcon, ActivationRunsTheDefaultItemOncePerClickOrDoubleClick)
{
  Make();
  QSystemTrayIcon& icon = Panel().Icon();
  emit icon.activated(QSystemTrayIcon::Trigger);
  // An XEmbed double click: the click, then the double click.
  emit icon.activated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(commands, std::vector<unsigned>{ID_OPEN});
  emit icon.activated(QSystemTrayIcon::Context);
  emit icon.activated(QSystemTrayIcon::MiddleClick);
  EXPECT_EQ(commands.size(), 1u);

  // Once the double-click interval has passed, the next double click counts as a gesture of its
  // own and not as the second half of the click above.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  pFrame->SetDefaultTrayItem(true);
  emit icon.activated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(commands, (std::vector<unsigned>{ID_OPEN, ID_CALENDAR}));
}

TEST_F(PanelIcon, SettingTurnsItOffAndTheOptionsTurnItBackOn)
{
  // This has to precede Make(), because the frame built there takes up the setting.
  platform::WriteProfileInt("Settings", "TrayIcon", 0);
  Make();
  EXPECT_FALSE(Panel().IsEnabled());
  EXPECT_FALSE(Panel().Icon().isVisible());
  EXPECT_FALSE(Panel().IsShown());
  pFrame->ShowPanelIcon(true);
  EXPECT_TRUE(Panel().Icon().isVisible());
}

// Minimising hides the window only while something can bring it back.
TEST_F(PanelIcon, WithoutPanelIconAndClockWindowMinimisingKeepsTheWindowInTheTaskbar)
{
  Make();
  pFrame->show();
  QCoreApplication::processEvents();
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "offscreen has no panel";
  ASSERT_NE(clockhook::ClockWindow(), nullptr);
  EXPECT_TRUE(pFrame->HasWayBack()) << "the clock window";

  clockhook::ClockWindow()->hide();
  EXPECT_FALSE(pFrame->HasWayBack());
  pFrame->setWindowState(pFrame->windowState() | Qt::WindowMinimized);
  // Leaves time for a hide that might come later from the event loop; without the wait, the window
  // could still be visible merely because nothing had run yet.
  QTest::qWait(50);
  EXPECT_TRUE(pFrame->isVisible());
  EXPECT_TRUE(pFrame->isMinimized());

  clockhook::ClockWindow()->show();
  // The window goes back to normal first, so that minimising it is a change of state again.
  pFrame->showNormal();
  QCoreApplication::processEvents();
  pFrame->setWindowState(pFrame->windowState() | Qt::WindowMinimized);
  ASSERT_EVENTUALLY(!pFrame->isVisible());
}

}  // namespace
