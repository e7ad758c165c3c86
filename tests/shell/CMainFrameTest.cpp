// The main frame and the tray object on the clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "CommandIds.h"
#include "HelpFiles.h"
#include "Menus.h"
#include "TestEnv.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "clockhook/ClockMessages.h"
#include "editing/CAlarmDlg.h"
#include "model/AppServices.h"
#include "model/CActions.h"
#include "model/CAlarmInfo.h"
#include "model/WindowLayout.h"
#include "desktop/DesktopOpen.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "shell/CMainFrame.h"

namespace {

using namespace clockhook;

// Holds a main frame over a document in its own directory. The frame is made in the constructor,
// so tests that need other stored settings destroy it first, write the settings and make a new
// one.
class MainFrame : public ::testing::Test {
 protected:
  MainFrame()
  {
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    pFrame = std::make_unique<CMainFrame>(&doc);
  }
  // The frame goes first, as its end still writes the window place and its view still uses the
  // document.
  ~MainFrame() override { pFrame.reset(); }

  // sendEvent delivers the message before it returns, so a test can check the tray's reaction on
  // the next line without waiting.
  void SendClock(unsigned nMsg)
  {
    CClockMessage msg(nMsg, 0, 0, nullptr, QPoint(20, 20));
    QCoreApplication::sendEvent(pFrame->Tray().Receiver(), &msg);
  }
  // Menu entries are found by their object name, the command id in decimal. The result is null
  // when no menu has been made or the menu lacks the command, so callers check it where that
  // matters.
  QAction* TrayAction(unsigned nId)
  {
    QMenu* pMenu = pFrame->Tray().PopupMenu();
    return pMenu ? pMenu->findChild<QAction*>(QString::number(nId)) : nullptr;
  }

  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  std::unique_ptr<CMainFrame> pFrame;
};

// Separators become "-", so a single comparison covers the texts, their order and the grouping.
QStringList MenuTexts(const QMenu* pMenu)
{
  QStringList list;
  for (const QAction* pAction : pMenu->actions())
    list << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
  return list;
}

TEST_F(MainFrame, MenusCarryTheTextsAndIdsOfTheResource)
{
  QStringList bar;
  for (const QAction* pAction : pFrame->menuBar()->actions()) bar << pAction->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&View", "&Help"}));
  const QMenu* pEdit = pFrame->menuBar()->actions()[1]->menu();
  EXPECT_EQ(MenuTexts(pEdit),
            QStringList({"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "-", "Start &Timer\tCtrl+E",
                         "Sto&p Timer\tCtrl+R", "&Reset Timer", "Sync Clock\tCtrl+Q", "-",
                         "Mar&k Complete", "&Not Complete", "-", "&Find...\tCtrl+F",
                         "Find &Next\tF3", "-", "&Modify\tEnter", "&Delete", "Te&st\tCtrl+S"}));
  EXPECT_EQ(pFrame->MenuAction(ID_EDIT_FIND)->objectName(), "57636");
  EXPECT_EQ(pFrame->MenuAction(ID_OPEN), nullptr);  // only in the clock's menu
  EXPECT_EQ(pFrame->MenuAction(ID_SYNC_CLOCK)->statusTip(),
            "Set the computer's clock from the time server");
  // A command has two texts: the short tip with its key and the longer line for the status bar.
  // They are checked apart because they differ.
  EXPECT_EQ(CommandTip(ID_OPTIONS), "Specify Options (Ctrl+O)");
  EXPECT_EQ(pFrame->MenuAction(ID_OPTIONS)->statusTip(), "Specify general, date, and time options");
  EXPECT_TRUE(pFrame->MenuAction(ID_NOTES_ONLY)->isCheckable());
}

TEST_F(MainFrame, AcceleratorsCarryEveryKeyOfTheTable)
{
  // The keys sit on actions of their own, named accel plus the id, not on the menu's actions. A
  // command without such an action gives an empty list and fails the comparison instead of
  // crashing.
  auto keys = [&](unsigned nId) {
    QAction* pAction = pFrame->findChild<QAction*>(QStringLiteral("accel%1").arg(nId));
    return pAction ? pAction->shortcuts() : QList<QKeySequence>();
  };
  EXPECT_EQ(keys(ID_EDIT_COPY),
            QList<QKeySequence>({QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
  EXPECT_EQ(keys(ID_EDIT_CUT),
            QList<QKeySequence>({QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
  EXPECT_EQ(keys(ID_DELETE), QList<QKeySequence>({QKeySequence("Del")}));
  EXPECT_EQ(keys(ID_FIND_NEXT), QList<QKeySequence>({QKeySequence("F3")}));
  EXPECT_EQ(keys(ID_VIEW_ALL), QList<QKeySequence>({QKeySequence("Ctrl+J")}));
  EXPECT_EQ(keys(ID_CONTEXT_HELP), QList<QKeySequence>({QKeySequence("Shift+F1")}));
  EXPECT_TRUE(keys(ID_MODIFY).contains(QKeySequence(Qt::Key_Return)));

  // Ctrl+J, typed into the list, switches the view range.
  pFrame->show();
  // Qt delivers shortcuts to the active window, so the key press has to wait until the frame is
  // active.
  pFrame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pFrame.get()));
  pFrame->GetActiveView()->setFocus();
  // Starts from another range, so that the change made by the key can be seen.
  pFrame->GetActiveView()->SetViewRange(ID_VIEW_TODAY);
  QTest::keyClick(pFrame->GetActiveView(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(doc.m_nViewRange, ID_VIEW_ALL);
}

TEST_F(MainFrame, ToolbarButtonThreeFollowsTheSelectedTimer)
{
  QStringList buttons;
  for (int i = 0; i < pFrame->ToolBar()->actions().size(); ++i)
    buttons << QString::number(pFrame->ToolbarCommand(i));
  // The 0 entries are separators and count as positions. Index 3 is therefore 32816, and index 10,
  // used further down, is 32788.
  EXPECT_EQ(buttons.join(' '),
            "32784 32792 32786 32816 32844 0 32824 32864 0 32787 32788 32789 0 57635 57634 0 "
            "32832 57607");
  EXPECT_EQ(pFrame->ToolBar()->iconSize(), QSize(16, 15));

  testenv::SetNow(1797588000);
  CAlarmInfo* pTimer = doc.AddAlarm(CAlarmInfo(QStringLiteral("Run"), TYPE_TIMER));
  CRingloxView* pView = pFrame->GetActiveView();
  pView->SetRowSelected(pTimer, true);
  pView->UpdateTimerButton();
  // A new timer is already running, so the button offers to stop it. Stopping turns the same
  // position into Start, and triggering it turns it back.
  EXPECT_EQ(pFrame->ToolbarCommand(3), ID_STOP_TIMER);
  EXPECT_TRUE(pFrame->ToolBar()->actions()[3]->isEnabled());
  pFrame->OnCommand(ID_STOP_TIMER);
  EXPECT_EQ(pFrame->ToolbarCommand(3), ID_START_TIMER);
  // Still 18 entries: the button is exchanged in its place, so the positions after it do not move.
  EXPECT_EQ(pFrame->ToolBar()->actions().size(), 18);
  pFrame->ToolBar()->actions()[3]->trigger();
  EXPECT_FALSE(pTimer->IsComplete());
  EXPECT_EQ(pFrame->ToolbarCommand(3), ID_STOP_TIMER);
  // Nothing selected: the selection commands are greyed in menu and toolbar.
  pView->clearSelection();
  EXPECT_FALSE(pFrame->MenuAction(ID_DELETE)->isEnabled());
  EXPECT_FALSE(pFrame->ToolBar()->actions()[10]->isEnabled());
  // A command that needs no selection stays enabled, so the greying is not a general one.
  EXPECT_TRUE(pFrame->MenuAction(ID_NEW_ALARM)->isEnabled());
  testenv::ResetNow();
}

TEST_F(MainFrame, MinimiseHidesAndOpenFromTheClockMenuRestoresMaximised)
{
  // 3 and 1 are the Windows show commands for maximised and normal. m_nShowCmd keeps the last of
  // these while the window is minimised, and Open uses it to bring the window back.
  pFrame->ShowWindow(3);
  QCoreApplication::processEvents();
  EXPECT_EQ(pFrame->m_nShowCmd, 3);
  // The minimised flag is added to the current state, as a window manager does it, so the
  // maximised flag stays set. The hiding follows as a reaction to the state change, hence the
  // wait.
  pFrame->setWindowState(pFrame->windowState() | Qt::WindowMinimized);
  ASSERT_EVENTUALLY(!pFrame->isVisible());

  SendClock(WM_CONTEXTMENU);
  QMenu* pMenu = pFrame->Tray().PopupMenu();
  ASSERT_NE(pMenu, nullptr);
  EXPECT_EQ(
      MenuTexts(pMenu),
      QStringList({"&New...", "&Open", "&Calendar", "-", "&Adjust Date/Time", "Ca&scade Windows",
                   "Tile Windows &Horizontally", "Tile Windows V&ertically",
                   "&Minimize All Windows", "-", "Task&bar Properties", "Tas&k Manager...", "-",
                   "&Help", "Abou&t...", "E&xit"}));
  QAction* pOpen = TrayAction(ID_OPEN);
  ASSERT_NE(pOpen, nullptr);
  // The default entry is the one that a double click on the clock runs, and it is shown in bold.
  EXPECT_EQ(pMenu->defaultAction(), pOpen);
  EXPECT_TRUE(pOpen->font().bold());
  EXPECT_FALSE(TrayAction(ID_CALENDAR)->font().bold());

  pOpen->trigger();
  EXPECT_TRUE(pFrame->isVisible());
  EXPECT_TRUE(pFrame->isMaximized());
  EXPECT_FALSE(pFrame->isMinimized());

  // Back to normal size, minimised again: Open brings it back normal.
  pFrame->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(pFrame->m_nShowCmd, 1);
  pFrame->setWindowState(pFrame->windowState() | Qt::WindowMinimized);
  ASSERT_EVENTUALLY(!pFrame->isVisible());
  // Sent straight to the frame this time; the restoring must not depend on the clock's menu.
  pFrame->OnCommand(ID_OPEN);
  EXPECT_TRUE(pFrame->isVisible());
  EXPECT_FALSE(pFrame->isMaximized());
}

TEST_F(MainFrame, ClockClicksFollowTheMessageContract)
{
  std::vector<unsigned> commands;
  // The commands are collected here, so the checks below see which ids the tray sends and in what
  // order.
  pFrame->Tray().SetCommandSink([&](unsigned nId) { commands.push_back(nId); });
  // The clock announced its window when the tray object started it.
  EXPECT_EQ(pFrame->Tray().HookWnd(), ClockWindow());
  // Pressing and releasing the left button, or pressing the middle one, sends no command and opens
  // no menu.
  SendClock(WM_LBUTTONDOWN);
  SendClock(WM_LBUTTONUP);
  SendClock(WM_MBUTTONDOWN);
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(pFrame->Tray().PopupMenu(), nullptr);

  SendClock(WM_LBUTTONDBLCLK);
  EXPECT_EQ(commands, std::vector<unsigned>{ID_OPEN});
  // With true the calendar becomes the default entry, so the same double click now sends
  // ID_CALENDAR.
  pFrame->SetDefaultTrayItem(true);
  SendClock(WM_LBUTTONDBLCLK);
  EXPECT_EQ(commands.back(), unsigned(ID_CALENDAR));
  // By position: the third entry of the menu.
  EXPECT_TRUE(pFrame->Tray().SetDefaultItem(2, true));
  SendClock(WM_LBUTTONDBLCLK);
  EXPECT_EQ(commands.back(), unsigned(ID_CALENDAR));
  EXPECT_TRUE(pFrame->Tray().SetDefaultItem(0, true));  // a submenu: no command
  SendClock(WM_LBUTTONDBLCLK);
  // Four double clicks gave three commands: Open, Calendar, Calendar, and none for the submenu at
  // position 0.
  EXPECT_EQ(commands.size(), 3u);

  // A right-button release comes back as the menu.
  pFrame->SetDefaultTrayItem(true);
  SendClock(WM_RBUTTONUP);
  ASSERT_NE(pFrame->Tray().PopupMenu(), nullptr);
  EXPECT_TRUE(TrayAction(ID_CALENDAR)->font().bold());
  TrayAction(ID_OPEN)->trigger();
  EXPECT_EQ(commands.back(), unsigned(ID_OPEN));
}

// Commands this desktop cannot carry out are greyed and say why, instead
// of doing nothing when chosen.
TEST_F(MainFrame, ClockMenuGreysTheTaskbarCommandsNothingHereCanDo)
{
  QTemporaryDir bin;
  // The search path now holds one empty directory, so no helper program can be found. The menu is
  // opened after this, since its entries are enabled or greyed by what is found.
  qputenv("PATH", bin.path().toLocal8Bit());
  SendClock(WM_RBUTTONUP);
  ASSERT_NE(pFrame->Tray().PopupMenu(), nullptr);
  for (unsigned nId :
       {ID_CASCADE_WINDOWS, ID_TILE_HORIZONTALLY, ID_TILE_VERTICALLY, ID_MINIMIZE_ALL,
        ID_TASK_MANAGER, ID_ADJUST_DATETIME, ID_TASKBAR_PROPERTIES}) {
    QAction* pAction = TrayAction(nId);
    ASSERT_NE(pAction, nullptr) << nId;
    EXPECT_FALSE(pAction->isEnabled()) << nId;
    EXPECT_FALSE(pAction->toolTip().isEmpty()) << nId;
  }
  // The tip names the program whose absence greys the entry, so the user knows what to install.
  EXPECT_TRUE(TrayAction(ID_TASK_MANAGER)->toolTip().contains("gnome-system-monitor"));
  EXPECT_TRUE(TrayAction(ID_MINIMIZE_ALL)->toolTip().contains("wmctrl"));
  EXPECT_TRUE(TrayAction(ID_OPEN)->isEnabled());
  // The view gives the same answer as the menu for the same command.
  EXPECT_FALSE(pFrame->GetActiveView()->IsCommandEnabled(ID_CASCADE_WINDOWS));

  // With a window manager tool installed, its command comes alive.
  QFile tool(bin.filePath("wmctrl"));
  // An empty file with the execute bit is enough, because the tool is looked up here and not run.
  ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
  tool.close();
  ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
  // The menu is closed and opened again so that its entries are worked out with the tool in place.
  pFrame->Tray().PopupMenu()->close();
  SendClock(WM_RBUTTONUP);
  ASSERT_NE(TrayAction(ID_MINIMIZE_ALL), nullptr);
  EXPECT_TRUE(TrayAction(ID_MINIMIZE_ALL)->isEnabled());
  // wmctrl brings Minimize All to life but not Cascade, so each command depends on its own tool.
  EXPECT_FALSE(TrayAction(ID_CASCADE_WINDOWS)->isEnabled());
  EXPECT_TRUE(pFrame->GetActiveView()->IsCommandEnabled(ID_MINIMIZE_ALL));
}

TEST_F(MainFrame, TrayKeepsOnlyTheTipAndAsksTheClockToRefresh)
{
  CSystemTray& tray = pFrame->Tray();
  EXPECT_EQ(tray.m_nid.uID, IDR_TRAY_MENU);
  EXPECT_EQ(tray.m_nid.strTip, "Ringlox Pro");
  // Another icon than the flash's first, so the flash below must set it.
  EXPECT_TRUE(tray.SetTrayIcon(kTrayRingA, "Alarm Going OFF!"));
  EXPECT_EQ(tray.m_nid.strTip, "Alarm Going OFF!");
  EXPECT_EQ(tray.m_nid.nIconId, kTrayRingA);
  EXPECT_TRUE(tray.SetTipText(QString(200, 'x')));
  // The tip is cut to 127 characters, the room that the Windows tray structure leaves beside the
  // closing zero.
  EXPECT_EQ(tray.m_nid.strTip.size(), 127);
  // The firing's flash reaches the tray object.
  pFrame->GetActiveView()->StartAlarmSound(TYPE_ALARM);
  pFrame->GetActiveView()->OnTimer(TIMER_FLASH);
  EXPECT_EQ(tray.m_nid.strTip, "Alarm Going OFF!");
  // The first flash changes the icon from ring A, set above, to ring B, which shows that the
  // view's timer reaches the tray.
  EXPECT_EQ(tray.m_nid.nIconId, kTrayRingB);
  pFrame->GetActiveView()->StopAlarmSound();
  EXPECT_EQ(tray.m_nid.strTip, "In Sync");
  EXPECT_EQ(tray.m_nid.nIconId, kTrayIdle);

  // A changed clock look shows after the refresh request.
  platform::WriteProfileString("Clock", "ClTimeFormat", "HH:mm:ss");
  // With an empty date format the clock shows the time alone, so the two colons counted below can
  // come only from HH:mm:ss.
  platform::WriteProfileString("Clock", "ClDateFormat", "");
  tray.RefreshClock();
  // The request to refresh is handled in the event loop, so the clock's text is read after the
  // pending events have run.
  QCoreApplication::processEvents();
  ASSERT_NE(ClockWindow(), nullptr);
  EXPECT_EQ(ClockWindow()->Text().count(':'), 2) << ClockWindow()->Text().toStdString();
}

TEST_F(MainFrame, ExitAnsweredNoKeepsRunning)
{
  pFrame->show();
  QSignalSpy spy(pFrame.get(), &CMainFrame::exitConfirmed);
  // The answer is set before the command, because the scripted box replies at once and nothing
  // waits for a user.
  boxes.Answer(platform::IDNO);
  pFrame->OnCommand(ID_APP_EXIT);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText,
            "Alarms will NOT be displayed if you exit. Are you sure you want to exit?");
  EXPECT_EQ(boxes.Calls()[0].strCaption, "Exit");
  // The second button, No, is the default, so pressing Enter by habit keeps the alarms running.
  EXPECT_EQ(boxes.Calls()[0].nType,
            platform::MB_YESNO | platform::MB_DEFBUTTON2 | platform::MB_ICONSTOP);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(pFrame->isVisible());

  boxes.Answer(platform::IDYES);
  pFrame->OnCommand(ID_APP_EXIT);
  // Consent is told by a signal, so the test can see it without the program ending.
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(MainFrame, FirstTwoActivationRequestsStayHidden)
{
  // The frame's own creation used up the two the document framework makes.
  EXPECT_EQ(pFrame->m_nHiddenActivations, 0);
  EXPECT_FALSE(pFrame->isVisible());
  // Sets the count as it is before the document framework makes its requests. Both calls below are
  // then swallowed, although they carry different show commands.
  pFrame->m_nHiddenActivations = 2;
  pFrame->ActivateFrame(1);
  pFrame->ActivateFrame(-2);
  EXPECT_FALSE(pFrame->isVisible());
  pFrame->OnActivationRequest();  // a second start of the program
  EXPECT_TRUE(pFrame->isVisible());
}

TEST_F(MainFrame, StoredWindowPositionIsUsedAndWrittenBack)
{
  // The old frame must go before the values are written. Its end stores its own place and would
  // overwrite them.
  pFrame.reset();
  // Left 600 lies beyond Right 500, so the pair cannot describe a window. The frame expected below
  // starts at 50 and is 450 wide, which ends at 500.
  platform::WriteProfileInt("WindowPos", "Left", 600);
  platform::WriteProfileInt("WindowPos", "Right", 500);
  pFrame = std::make_unique<CMainFrame>(&doc);
  EXPECT_EQ(pFrame->geometry(), QRect(50, 50, 450, 450));
  pFrame->setGeometry(80, 90, 300, 200);
  pFrame.reset();
  EXPECT_EQ(platform::GetProfileInt("WindowPos", "Left", 0), 80);
  // Edges are stored, not sizes: top 90 plus height 200 gives 290.
  EXPECT_EQ(platform::GetProfileInt("WindowPos", "Bottom", 0), 290);
  EXPECT_EQ(platform::GetProfileInt("WindowPos", "Show", 0), 1);
  EXPECT_EQ(platform::GetProfileInt("WindowPos", "Split", 0), 200);
}

// The stored place is that of the whole window, title bar included, as the
// window manager places a window that is moved there: each start put the
// window one title bar lower than the last.
TEST_F(MainFrame, ShownWindowComesBackWhereItWas)
{
  pFrame.reset();
  platform::WriteProfileInt("WindowPos", "Left", 120);
  platform::WriteProfileInt("WindowPos", "Top", 100);
  platform::WriteProfileInt("WindowPos", "Right", 520);
  platform::WriteProfileInt("WindowPos", "Bottom", 400);
  // The second run reads what the first one wrote, so a shift of one title bar per start would
  // show up here.
  for (int nRun = 0; nRun < 2; ++nRun) {
    SCOPED_TRACE(nRun);
    pFrame = std::make_unique<CMainFrame>(&doc);
    pFrame->ActivateFrame(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
    // The position is that of the frame with its title bar, but the size is that of the inside:
    // 520 - 120 = 400 wide and 400 - 100 = 300 high.
    EXPECT_EQ(pFrame->frameGeometry().topLeft(), QPoint(120, 100));
    EXPECT_EQ(pFrame->size(), QSize(400, 300));
    pFrame.reset();
    EXPECT_EQ(platform::GetProfileInt("WindowPos", "Left", 0), 120);
    EXPECT_EQ(platform::GetProfileInt("WindowPos", "Top", 0), 100);
    EXPECT_EQ(platform::GetProfileInt("WindowPos", "Right", 0), 520);
    EXPECT_EQ(platform::GetProfileInt("WindowPos", "Bottom", 0), 400);
  }
}

}  // namespace

namespace {

TEST_F(MainFrame, DroppedFileBecomesTheListAndAnUnreadableOneKeepsTheOld)
{
  testenv::SetNow(1797588000);
  CRingloxDoc other;
  other.SetPathName(tmp.path() + "/other.vuz");
  other.AddAlarm(CAlarmInfo(QStringLiteral("From the other file"), TYPE_NOTE));
  doc.AddAlarm(CAlarmInfo(QStringLiteral("Mine"), TYPE_NOTE));
  // The view is filled first, so the check after the bad file can tell that its row was left
  // alone.
  pFrame->GetActiveView()->FillList(nullptr, LIST_ALL_KINDS);

  const QString strBad = tmp.path() + "/bad.vuz";
  QFile bad(strBad);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // A hundred equal bytes are not a list that the document can read. The file exists and opens, so
  // it is the content that fails.
  bad.write(QByteArray(100, '\x7f'));
  bad.close();
  EXPECT_FALSE(pFrame->OpenDroppedFile(strBad));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, "Unable to read the alarm file bad.vuz.");
  EXPECT_EQ(doc.GetPathName(), tmp.path() + "/alarms.vuz");
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  EXPECT_EQ(doc.GetAlarms().front()->GetDescription(), "Mine");
  EXPECT_EQ(pFrame->GetActiveView()->ShownItems().size(), 1);

  // A successful drop changes the path, the list, the rows shown and the recent files together.
  // The other file is already on disk, because adding the item saved it.
  EXPECT_TRUE(pFrame->OpenDroppedFile(other.GetPathName()));
  EXPECT_EQ(doc.GetPathName(), other.GetPathName());
  ASSERT_EQ(pFrame->GetActiveView()->ShownItems().size(), 1);
  EXPECT_EQ(pFrame->GetActiveView()->ShownItems().front()->GetDescription(), "From the other file");
  EXPECT_EQ(platform::GetRecentFile(1), other.GetPathName());
  testenv::ResetNow();
}

// Marking a note complete is not saved at once; a drop must not lose it,
// neither when the dropped file opens nor when it cannot be read.
TEST_F(MainFrame, DroppedFileKeepsTheUnsavedChangesOfTheOpenList)
{
  testenv::SetNow(1797588000);
  const QString strMine = doc.GetPathName();
  CRingloxDoc other;
  other.SetPathName(tmp.path() + "/other.vuz");
  other.AddAlarm(CAlarmInfo(QStringLiteral("From the other file"), TYPE_NOTE));
  CAlarmInfo* pNote = doc.AddAlarm(CAlarmInfo(QStringLiteral("Mine"), TYPE_NOTE));
  CRingloxView* pView = pFrame->GetActiveView();
  pView->FillList(nullptr, LIST_ALL_KINDS);

  // The command acts on the selected row, so the note is selected first.
  pView->SetRowSelected(pNote, true);
  pView->OnCommand(ID_MARK_COMPLETE);
  ASSERT_TRUE(pNote->IsComplete());
  EXPECT_TRUE(pFrame->OpenDroppedFile(other.GetPathName()));
  // A separate document reads the first file from disk, since doc holds the other list by now.
  CRingloxDoc reread;
  ASSERT_TRUE(reread.OpenFile(strMine));
  ASSERT_EQ(reread.GetAlarms().size(), 1u);
  EXPECT_TRUE(reread.GetAlarms().front()->IsComplete());

  // Back to the first list; the note marked open again, then a bad drop.
  ASSERT_TRUE(pFrame->OpenDroppedFile(strMine));
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  // Opening a file replaces the items, so the pointer from before the drops no longer belongs to
  // the list and is fetched again.
  pNote = doc.GetAlarms().front().get();
  pView->SetRowSelected(pNote, true);
  pView->OnCommand(ID_NOT_COMPLETE);
  ASSERT_FALSE(pNote->IsComplete());
  const QString strBad = tmp.path() + "/bad.vuz";
  QFile bad(strBad);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray(100, '\x7f'));
  bad.close();
  EXPECT_FALSE(pFrame->OpenDroppedFile(strBad));
  EXPECT_EQ(doc.GetPathName(), strMine);
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  // The change is still in memory after the failed drop: the note would be complete again if the
  // list had been reread from the state saved earlier.
  EXPECT_FALSE(doc.GetAlarms().front()->IsComplete());
  testenv::ResetNow();
}

}  // namespace

// F1 with nothing to open the help page says what could not be opened.
TEST_F(MainFrame, HelpWithNoOpenerNamesThePage)
{
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  // The page must exist, so that the message can come only from the missing opener.
  ASSERT_FALSE(HelpPagePath().isEmpty());
  // The command counts as handled even though nothing could be opened; the message box tells the
  // user.
  EXPECT_TRUE(pFrame->OnCommand(ID_HELP));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, platform::NoOpenerText(HelpPagePath()));
}

// The first start: every column wide enough for its text at the interface
// font, the whole list in view, the window within the screen's work area.
TEST_F(MainFrame, FirstStartShowsEveryColumnsTextWithinTheScreen)
{
  CRingloxView* pView = pFrame->GetActiveView();
  const QFontMetrics fm = pView->fontMetrics();
  const CTime t(2026, 9, 30, 22, 59, 59);
  CActions actions;
  // All three actions together give a long summary, so the last column is measured with more than
  // a single word.
  actions.m_dwFlags = ACTION_POPUP | ACTION_MEDIA | ACTION_PROGRAM;
  const QString texts[4] = {AppServices().FormatDate(t, false),
                            AppServices().FormatTime(t, false, true), "Description",
                            actions.GetSummary()};
  for (int i = 0; i < 4; ++i) EXPECT_GT(pView->columnWidth(i), fm.horizontalAdvance(texts[i])) << i;
  pFrame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
  // A scroll range of 0 means that all the columns fit in the view without scrolling.
  EXPECT_EQ(pView->horizontalScrollBar()->maximum(), 0);
  const QRect rcWork = pFrame->screen()->availableGeometry();
  EXPECT_TRUE(rcWork.contains(pFrame->frameGeometry()))
      << pFrame->frameGeometry().width() << "x" << pFrame->frameGeometry().height();
}

// The first start's window is fitted beside the clock's strip, here at the
// left edge, where the default place would put it under the clock.
TEST_F(MainFrame, FirstStartLeavesTheClocksStripFree)
{
  pFrame.reset();  // it kept its place: a first start again
  {
    // The block ends the QSettings object, which writes the removal out before the check below
    // looks for a stored place.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                QStringLiteral("Ringlox Pro"));
    s.remove(QStringLiteral("WindowPos"));
  }
  ASSERT_FALSE(HasStoredWindowPos());
  // The clock's place is written before the frame is made, because the frame's tray object starts
  // the clock.
  platform::WriteProfileInt(QStringLiteral("ClockWindow"), QStringLiteral("Left"), 0);
  platform::WriteProfileInt(QStringLiteral("ClockWindow"), QStringLiteral("Top"), 100);
  pFrame = std::make_unique<CMainFrame>(&doc);
  const clockhook::CClockWnd* pClock = clockhook::ClockWindow();
  ASSERT_NE(pClock, nullptr);
  ASSERT_EQ(pClock->pos(), QPoint(0, 100));
  EXPECT_EQ(pClock->ReservedStrut().edge, platform::ScreenStrut::Left);
  pFrame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
  const QRect rcFrame = pFrame->frameGeometry();
  // The work area leaves out the clock's strip over the whole height of the screen, so this asks
  // for more than not touching the clock itself, which is checked next.
  EXPECT_TRUE(clockhook::WorkAreaBesideClock(pFrame->screen()).contains(rcFrame));
  EXPECT_FALSE(rcFrame.intersects(pClock->geometry()))
      << rcFrame.x() << "," << rcFrame.y() << " " << rcFrame.width() << "x" << rcFrame.height();
}

TEST_F(MainFrame, TheDescriptionTakesTheRoomAndTheSortedColumnShowsIt)
{
  CRingloxView* pView = pFrame->GetActiveView();
  doc.AddAlarm(CAlarmInfo(QStringLiteral("Mine"), TYPE_NOTE));
  pFrame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
  int w[4];
  for (int i = 0; i < 4; ++i) w[i] = pView->columnWidth(i);
  pFrame->resize(pFrame->width() + 120, pFrame->height());
  // The header lays itself out after the resize, hence the wait. All 120 pixels must go to the
  // description, column 2.
  ASSERT_EVENTUALLY(pView->columnWidth(2) == w[2] + 120);
  EXPECT_EQ(pView->columnWidth(0), w[0]);
  EXPECT_EQ(pView->columnWidth(3), w[3]);

  QHeaderView* pHeader = pView->header();
  EXPECT_TRUE(pHeader->isSortIndicatorShown());
  EXPECT_EQ(pHeader->sortIndicatorSection(), 0);
  // By default a second click on a Qt header turns the sort arrow round. The list sorts upwards
  // only, so the arrow has to stay ascending.
  for (int nClicks = 0; nClicks < 2; ++nClicks) {
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                      QPoint(pHeader->sectionViewportPosition(2) + 5, pHeader->height() / 2));
    EXPECT_EQ(pHeader->sortIndicatorSection(), 2);
    EXPECT_EQ(pHeader->sortIndicatorOrder(), Qt::AscendingOrder);  // the sort is ascending
  }
}

// A right click on a row must not scroll the list sideways to the cell.
TEST_F(MainFrame, RightClickOnARowDoesNotScrollSideways)
{
  CRingloxView* pView = pFrame->GetActiveView();
  CAlarmInfo* pNote = doc.AddAlarm(CAlarmInfo(QStringLiteral("Mine"), TYPE_NOTE));
  pFrame->show();
  pFrame->resize(260, 300);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
  // The window is made too narrow on purpose: without a scroll range the value would stay 0
  // whatever the click did.
  ASSERT_EVENTUALLY(pView->horizontalScrollBar()->maximum() > 0);
  pView->horizontalScrollBar()->setValue(0);
  const QRect rcRow = pView->visualRect(pView->IndexOf(pNote));
  // A cell that reaches past the right edge.
  const QPoint pt(pView->viewport()->width() - 4, rcRow.center().y());
  QTest::mousePress(pView->viewport(), Qt::RightButton, {}, pt);
  QTest::mouseRelease(pView->viewport(), Qt::RightButton, {}, pt);
  QCoreApplication::processEvents();
  EXPECT_EQ(pView->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(pView->SelectedItem(), pNote);
  // The right click may leave its context menu open, and an open popup would take the input of
  // later tests.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* pMenu = qobject_cast<QMenu*>(w))
      pMenu->close();
}

// The ways back to the program while a notice is open (the clock's Open,
// its double click, and a second start) bring the notice up, not only the
// window it blocks.
TEST_F(MainFrame, TheWaysBackBringAnOpenNoticeToTheFront)
{
  // The double click has no row of its own, because it ends in the same ID_OPEN as the first one.
  const struct {
    const char* pszWay;
    std::function<void(CMainFrame&)> go;
  } ways[] = {
      {"the clock's Open", [](CMainFrame& f) { EXPECT_TRUE(f.OnCommand(ID_OPEN)); }},
      {"a second start", [](CMainFrame& f) { f.OnActivationRequest(); }},
  };
  pFrame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pFrame.get()));
  for (const auto& way : ways) {
    SCOPED_TRACE(way.pszWay);
    // Each way gets a new notice, so the second does not profit from the first having raised it.
    CAlarmDlg notice(pFrame.get(), 0);
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    // Minimised along with the main window, as a window manager does.
    notice.setWindowState(Qt::WindowMinimized);
    pFrame->hide();
    way.go(*pFrame);
    EXPECT_TRUE(pFrame->isVisible());
    EXPECT_FALSE(notice.isMinimized());
    // The window manager activates windows in its own time, so the notice gets up to two seconds
    // to become the active one.
    EXPECT_EVENTUALLY(QApplication::activeWindow() == &notice, 2000);
  }
}
