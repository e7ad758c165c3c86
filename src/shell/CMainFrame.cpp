#include "shell/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "CommandIds.h"
#include "HelpFiles.h"
#include "Icons.h"
#include "Menus.h"
#include "Strings.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "clockhook/ClockMessages.h"
#include "dialogs/CAboutDlg.h"
#include "editing/CAlarmDlg.h"
#include "model/CAlarmRegValues.h"
#include "model/WindowLayout.h"
#include "desktop/DesktopOpen.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "platform/StopRequest.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"
#include "schedule/MenuBuilder.h"

// The firing's tray icon and tip reach the tray object through this.
class CTrayIconLink : public ITrayIcon {
 public:
  explicit CTrayIconLink(CSystemTray& tray) : m_tray(tray) {}
  void SetTrayIcon(unsigned nIconId, const QString& strTip) override
  {
    m_tray.SetTrayIcon(nIconId, strTip);
  }

 private:
  CSystemTray& m_tray;
};

namespace {

bool IsCheckable(unsigned nId)
{
  return nId == ID_ALWAYS_ON_TOP || nId == ID_NOTES_ONLY || nId == ID_VIEW_TOOLBAR ||
         nId == ID_VIEW_STATUS_BAR || (nId >= ID_VIEW_TODAY && nId <= ID_VIEW_ALL);
}
}  // namespace

CMainFrame::CMainFrame(CRingloxDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent), m_pDoc(pDoc), m_pView(new CRingloxView(pDoc, this))
{
  // Message boxes asked while no window is active still belong to the
  // program's window.
  platform::SetMainDialogOwner(this);
  // Only Exit ends the program; a closed notice or calendar while the window
  // is hidden must not.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setQuitOnLastWindowClosed(false);

  // Window position and the settings as stored.
  CAlarmRegValues values;
  LoadSettings(values);
  m_bCalendarDefault = values.m_bOpenToCal;
  CLayoutRect rc;
  int nShow = 1;
  LoadWindowPos(rc, nShow, m_nSplit);
  m_nShowCmd = nShow == 3 ? 3 : 1;
  // Left and Top place the whole window, title bar included, as they are
  // saved; a client-area place would come back one title bar lower each start.
  move(rc.left, rc.top);
  resize(rc.right - rc.left, rc.bottom - rc.top);
  const bool bFirstStart = !HasStoredWindowPos();

  setWindowTitle(LoadString(AFX_IDS_APP_TITLE));
  InitIconResources();
  setWindowIcon(AppIcon());
  setCentralWidget(m_pView);
  m_pView->SetFrame(this);
  setAcceptDrops(true);

  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  CreateAccelerators();

  m_tray.Create(this, clockhook::WM_TRAY_CALLBACK, LoadString(AFX_IDS_APP_TITLE), kTrayIdle,
                IDR_TRAY_MENU);
  // Once the clock is up, so the fit leaves its strip free.
  if (bFirstStart)
    FitFirstStart();
  m_tray.SetCommandSink([this](unsigned nId) { OnCommand(nId); });
  m_pPanelIcon = std::make_unique<CPanelIcon>(m_tray);
  ShowPanelIcon(values.m_bTrayIcon);
  m_pTrayLink = std::make_unique<CTrayIconLink>(m_tray);
  m_pView->Firing().SetTray(m_pTrayLink.get());
  SetDefaultTrayItem(m_bCalendarDefault);

  connect(m_pView, &CRingloxView::commandStateChanged, this, &CMainFrame::UpdateCommandUI);
  UpdateCommandUI();

  // The document framework activates a new frame as it creates the document
  // and again as it loads the file; the start-up decides itself whether the
  // window shows, so both are kept hidden.
  ActivateFrame(-1);
  ActivateFrame(-1);
}

CMainFrame::~CMainFrame()
{
  m_pView->Firing().SetTray(nullptr);
  // "Split" keeps the window's height, as it always has; nothing reads it.
  QRect n = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  n.moveTopLeft(n.topLeft() - (geometry().topLeft() - pos()));
  m_nSplit = n.height();
  SaveWindowPos(CLayoutRect{n.left(), n.top(), n.left() + n.width(), n.top() + n.height()},
                isMaximized() ? 3 : m_nShowCmd, m_nSplit);
  // The view saves the list and its columns as it goes; it must go while the
  // tray object it reports to still exists.
  delete m_pView;
  m_pView = nullptr;
}

QAction* CMainFrame::MakeAction(unsigned nId, const QString& strText)
{
  auto* pAction = new QAction(strText, this);
  pAction->setObjectName(QString::number(nId));
  pAction->setStatusTip(CommandPrompt(nId));
  pAction->setToolTip(CommandTip(nId));
  pAction->setIconVisibleInMenu(false);
  if (IsCheckable(nId))
    pAction->setCheckable(true);
  connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
  return pAction;
}

void CMainFrame::CreateMenus()
{
  BuildMenuBar(*menuBar(), LoadMenuResource(IDR_MAINFRAME),
               [this](unsigned nId, const QString& strText) {
                 QAction* pAction = MakeAction(nId, strText);
                 m_menuActions.insert(nId, pAction);
                 return pAction;
               });
  for (QMenu* pMenu : menuBar()->findChildren<QMenu*>())
    connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
  menuBar()->setAccessibleName(tr("Menu bar"));
}

void CMainFrame::CreateToolBar()
{
  m_pToolBar = new QToolBar(QCoreApplication::translate("CMainFrame", "Standard"), this);
  m_pToolBar->setObjectName(QStringLiteral("Toolbar128"));
  m_pToolBar->setIconSize(QSize(16, 15));
  m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_pToolBar->setMovable(true);
  const ToolbarResource tb = LoadToolbarResource();
  int nImage = 0;
  for (std::size_t i = 0; i < tb.nButtons; ++i) {
    const unsigned nId = tb.pButtons[i];
    if (nId == 0) {
      m_pToolBar->addSeparator();
      continue;
    }
    QAction* pAction = MakeAction(nId, CommandTip(nId));
    pAction->setIcon(ToolbarIcon(nImage++));
    m_toolActions.insert(nId, pAction);
    m_pToolBar->addAction(pAction);
  }
  // Stop Timer takes button 3's place while the selected timer runs.
  QAction* pStop = MakeAction(ID_STOP_TIMER, CommandTip(ID_STOP_TIMER));
  pStop->setIcon(ToolbarIcon(kStopTimerImage));
  m_toolActions.insert(ID_STOP_TIMER, pStop);
  addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
  QStatusBar* pBar = statusBar();
  if (auto* pGrip = pBar->findChild<QSizeGrip*>())
    pGrip->setAccessibleName(tr("Resize"));
  // Hidden until the first calendar sync says how it went.
  auto* pCalendar = new QLabel(pBar);
  pCalendar->setObjectName(QStringLiteral("CalendarStatus"));
  pCalendar->setMaximumWidth(260);
  pCalendar->hide();
  pBar->addPermanentWidget(pCalendar);
  for (const char* psz : {"CAP", "NUM", "SCRL"}) {
    auto* pLabel = new QLabel(QString::fromLatin1(psz), pBar);
    pLabel->setObjectName(QString::fromLatin1(psz));
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setFrameShape(QFrame::Panel);
    pLabel->setFrameShadow(QFrame::Sunken);
    // The lock keys' state is not known here; the panes stay greyed.
    pLabel->setEnabled(false);
    pBar->addPermanentWidget(pLabel);
  }
  const QString strReady = QCoreApplication::translate("CMainFrame", "Ready");
  pBar->showMessage(strReady);
  connect(pBar, &QStatusBar::messageChanged, pBar, [pBar, strReady](const QString& str) {
    if (str.isEmpty())
      pBar->showMessage(strReady);
  });
}

void CMainFrame::ShowCalendarStatus(const QString& strText)
{
  auto* pLabel = statusBar()->findChild<QLabel*>(QStringLiteral("CalendarStatus"));
  if (!pLabel)
    return;
  // The whole text in the tip: a conflict's names may not fit the pane.
  pLabel->setText(
      pLabel->fontMetrics().elidedText(strText, Qt::ElideRight, pLabel->maximumWidth()));
  pLabel->setToolTip(strText);
  pLabel->setAccessibleName(strText);
  pLabel->show();
}

void CMainFrame::CreateAccelerators()
{
  // The accelerator table works whatever the menus show, as on the old
  // system: one hidden action per command with all its keys.
  QHash<unsigned, QList<QKeySequence>> keys;
  QList<unsigned> order;
  const AccelTable table = LoadAccelTable();
  for (std::size_t i = 0; i < table.nEntries; ++i) {
    const AccelDef& a = table.pEntries[i];
    if (!keys.contains(a.nId))
      order.append(a.nId);
    keys[a.nId].append(QKeySequence(a.nKey));
    // Enter is either of the two keys that carry that name.
    if ((a.nKey & ~Qt::KeyboardModifierMask) == Qt::Key_Return)
      keys[a.nId].append(QKeySequence((a.nKey & Qt::KeyboardModifierMask) | Qt::Key_Enter));
  }
  for (unsigned nId : order) {
    auto* pAction = new QAction(this);
    pAction->setObjectName(QStringLiteral("accel%1").arg(nId));
    pAction->setShortcuts(keys.value(nId));
    pAction->setShortcutContext(Qt::WindowShortcut);
    connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
    addAction(pAction);
  }
}

unsigned CMainFrame::ToolbarCommand(int nIndex) const
{
  const QList<QAction*> actions = m_pToolBar->actions();
  if (nIndex < 0 || nIndex >= actions.size())
    return 0;
  return actions[nIndex]->objectName().toUInt();
}

void CMainFrame::SetTimerButton(unsigned nCommandId, int nImage)
{
  const QList<QAction*> actions = m_pToolBar->actions();
  if (kTimerButtonIndex >= actions.size())
    return;
  QAction* pCurrent = actions[kTimerButtonIndex];
  QAction* pNew = m_toolActions.value(nCommandId);
  if (!pNew) {
    pNew = MakeAction(nCommandId, CommandTip(nCommandId));
    m_toolActions.insert(nCommandId, pNew);
  }
  pNew->setIcon(ToolbarIcon(nImage));
  if (pNew == pCurrent)
    return;
  m_pToolBar->insertAction(pCurrent, pNew);
  m_pToolBar->removeAction(pCurrent);
  UpdateCommandUI();
}

bool CMainFrame::IsFrameCommand(unsigned nId) const
{
  switch (nId) {
    case ID_OPEN:
    case ID_APP_EXIT:
    case ID_APP_ABOUT:
    case ID_HELP_FINDER:
    case ID_HELP:
    case ID_CONTEXT_HELP:
    case ID_DEFAULT_HELP:
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
      return true;
    default:
      return false;
  }
}

void CMainFrame::UpdateCommandUI()
{
  if (!m_pView)
    return;
  for (QAction* pAction : findChildren<QAction*>()) {
    bool bOk = false;
    QString strName = pAction->objectName();
    if (strName.startsWith(QLatin1String("accel")))
      strName = strName.mid(5);
    const unsigned nId = strName.toUInt(&bOk);
    if (!bOk)
      continue;
    pAction->setEnabled(IsFrameCommand(nId) || m_pView->IsCommandEnabled(nId));
    if (nId == ID_VIEW_TOOLBAR)
      pAction->setChecked(m_pToolBar && !m_pToolBar->isHidden());
    else if (nId == ID_VIEW_STATUS_BAR)
      pAction->setChecked(!statusBar()->isHidden());
  }
}

bool CMainFrame::OnCommand(unsigned nId)
{
  switch (nId) {
    case ID_OPEN:
      ActivateFrame(m_nShowCmd);
      raise();
      activateWindow();
      // While an alarm rings, the way back leads to its notice.
      CAlarmDlg::BringOpenNoticeToFront();
      return true;
    case ID_APP_EXIT:
      if (ConfirmExit()) {
        m_bExiting = true;
        emit exitConfirmed();
        platform::RequestStop();
      }
      return true;
    case ID_APP_ABOUT: {
      CAboutDlg dlg(this);
      dlg.DoModal();
      return true;
    }
    case ID_HELP_FINDER:
    case ID_HELP:
    case ID_CONTEXT_HELP:
    case ID_DEFAULT_HELP:
      OpenHelp();
      return true;
    case ID_VIEW_TOOLBAR:
      m_pToolBar->setVisible(m_pToolBar->isHidden());
      UpdateCommandUI();
      return true;
    case ID_VIEW_STATUS_BAR:
      statusBar()->setVisible(statusBar()->isHidden());
      UpdateCommandUI();
      return true;
    default:
      break;
  }
  if (!m_pView)
    return false;
  const bool bHandled = m_pView->OnCommand(nId);
  if (m_pView)
    UpdateCommandUI();
  return bHandled;
}

void CMainFrame::FitFirstStart()
{
  // Wide enough for every column's text, within the screen's work area.
  const int nWidth = m_pView->FirstStartWidth() + 16;
  int nHeight = height();
  const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!pScreen) {
    resize(std::max(nWidth, width()), nHeight);
    return;
  }
  const QRect rcWork = clockhook::WorkAreaBesideClock(pScreen);
  // Room for the title bar and the frame the window manager adds.
  const int nMaxWidth = rcWork.width() - 2 * 16;
  const int nMaxHeight = rcWork.height() - 2 * 40;
  const QSize size(std::min(std::max(nWidth, width()), nMaxWidth), std::min(nHeight, nMaxHeight));
  resize(size);
  move(std::clamp(x(), rcWork.left(), std::max(rcWork.left(), rcWork.right() - size.width() - 16)),
       std::clamp(y(), rcWork.top(), std::max(rcWork.top(), rcWork.bottom() - size.height() - 40)));
}

void CMainFrame::OpenHelp()
{
  const QString strPath = HelpPageToOpen();
  if (strPath.isEmpty())
    platform::MessageBox(this,
                         QCoreApplication::translate("CMainFrame", "Unable to open the help page."),
                         QString(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
  else
    platform::OpenWithDesktopOrSay(this, QUrl::fromLocalFile(strPath));
}

bool CMainFrame::ConfirmExit()
{
  return platform::MessageBox(
             this,
             QCoreApplication::translate(
                 "CMainFrame",
                 "Alarms will NOT be displayed if you exit. Are you sure you want to exit?"),
             QCoreApplication::translate("CMainFrame", "Exit"),
             platform::MB_YESNO | platform::MB_DEFBUTTON2 | platform::MB_ICONSTOP) ==
         platform::IDYES;
}

void CMainFrame::SetDefaultTrayItem(bool bCalendar)
{
  m_bCalendarDefault = bCalendar;
  m_tray.SetDefaultItem(bCalendar ? ID_CALENDAR : ID_OPEN, false);
}

void CMainFrame::RefreshClock()
{
  m_tray.RefreshClock();
}

void CMainFrame::ShowPanelIcon(bool bShow)
{
  m_pPanelIcon->SetEnabled(bShow);
}

bool CMainFrame::HasWayBack() const
{
  const clockhook::CClockWnd* pClock = clockhook::ClockWindow();
  return (pClock && pClock->isVisible()) || m_pPanelIcon->IsShown();
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
  if (nCmdShow == -2)
    nCmdShow = m_nShowCmd;
  if (m_nHiddenActivations > 0) {
    --m_nHiddenActivations;
    nCmdShow = 0;
  }
  ShowWindow(nCmdShow);
}

void CMainFrame::ShowWindow(int nCmdShow)
{
  switch (nCmdShow) {
    case 0:
      hide();
      break;
    case 2:
    case 6:
    case 7:
      showMinimized();
      break;
    case 3:
      showMaximized();
      break;
    case -1:
      if (isMinimized() || !isVisible())
        m_nShowCmd == 3 ? showMaximized() : showNormal();
      else
        show();
      break;
    default:
      showNormal();
      break;
  }
}

void CMainFrame::OnActivationRequest()
{
  ActivateFrame(-1);
  raise();
  activateWindow();
  // A second start while an alarm rings leads to its notice, not to a
  // window its modal loop holds.
  CAlarmDlg::BringOpenNoticeToFront();
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
  QMainWindow::changeEvent(pEvent);
  if (pEvent->type() != QEvent::WindowStateChange)
    return;
  const Qt::WindowStates state = windowState();
  if (state & Qt::WindowMinimized) {
    // Hidden rather than minimised: the window comes back from the clock's
    // menu or the panel icon. Later, outside the state change the system is
    // delivering.
    QTimer::singleShot(0, this, [this] {
      if (isMinimized() && HasWayBack())
        hide();
    });
  } else if (state & Qt::WindowMaximized) {
    m_nShowCmd = 3;
  } else if (!(state & Qt::WindowFullScreen)) {
    m_nShowCmd = 1;
  }
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
  // The caption's close button (a close from the window system) only hides
  // the window. A close the program asks for itself, as when the
  // application quits after Exit or a stop request, goes through.
  if (m_bExiting || !pEvent->spontaneous()) {
    pEvent->accept();
    return;
  }
  pEvent->ignore();
  if (HasWayBack())
    hide();
  else
    showMinimized();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
  if (pEvent->mimeData()->hasUrls())
    pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
  // As the document framework does: the first dropped file becomes the document.
  const QList<QUrl> urls = pEvent->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile())
    return;
  OpenDroppedFile(urls.front().toLocalFile());
  pEvent->acceptProposedAction();
}

void CMainFrame::OpenRequestedFile(const QString& strPath)
{
  m_strPendingOpen = strPath;
  OnActivationRequest();
  OpenPendingFile();
}

void CMainFrame::OpenPendingFile()
{
  if (m_strPendingOpen.isEmpty())
    return;
  if (QApplication::activeModalWidget() || (m_pView && m_pView->IsBusy())) {
    if (!m_pPendingOpenTimer) {
      m_pPendingOpenTimer = new QTimer(this);
      m_pPendingOpenTimer->setSingleShot(true);
      m_pPendingOpenTimer->setInterval(250);
      connect(m_pPendingOpenTimer, &QTimer::timeout, this, &CMainFrame::OpenPendingFile);
    }
    m_pPendingOpenTimer->start();
    return;
  }
  const QString strPath = m_strPendingOpen;
  m_strPendingOpen.clear();
  OpenDroppedFile(strPath);
}

bool CMainFrame::OpenDroppedFile(const QString& strPath)
{
  // A calendar file adds to the list that is open rather than replacing it.
  if (CRingloxView::IsICalendarFile(strPath))
    return m_pView->ImportICalendarFile(strPath);
  const QString strOld = m_pDoc->GetPathName();
  // Some changes (a note marked complete) wait for the next save; the open
  // would drop them, and a failed open reopens the file as it was.
  if (!strOld.isEmpty())
    m_pDoc->SaveAlarms();
  // The rows point at the items the open is about to delete.
  m_pView->ClearRows();
  const bool bOpened = m_pDoc->OpenFile(strPath);
  if (bOpened) {
    m_pDoc->SetPathName(strPath);
    platform::AddToRecentFileList(strPath);
  } else {
    // A file that cannot be read must not leave an empty list that the next
    // save writes over the list that was open.
    platform::MessageBox(
        this,
        QCoreApplication::translate("CMainFrame", "Unable to read the alarm file %1.")
            .arg(QFileInfo(strPath).fileName()),
        QString(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    if (!strOld.isEmpty() && QFileInfo::exists(strOld))
      m_pDoc->OpenFile(strOld);
    m_pDoc->SetPathName(strOld);
  }
  m_pView->FillList(nullptr, LIST_ALL_KINDS);
  return bOpened;
}
