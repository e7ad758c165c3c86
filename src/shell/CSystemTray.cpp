/*
 * Turns messages from the clock into menus and commands, and announces changes of icon, tip and
 * default item. Create fills the notification record and hands a receiver to the clock library;
 * clicks then pass from the receiver through WindowProc to HandleClockClick. Menus are loaded
 * afresh from the resource each time, so Create must have set the menu id first. Chosen commands
 * leave through the sink.
 */
#include "shell/CSystemTray.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "Menus.h"
#include "clockhook/ClockHook.h"
#include "clockhook/ClockMessages.h"
#include "schedule/MenuBuilder.h"
#include "schedule/TaskbarCommands.h"

using namespace clockhook;

namespace {

// The hidden window the clock talks to: every clock message goes to the
// tray object's WindowProc.
class CTrayReceiver : public QObject {
 public:
  explicit CTrayReceiver(CSystemTray& tray) : m_tray(tray) {}

  bool event(QEvent* pEvent) override
  {
    if (const CClockMessage* pMsg = AsClockMessage(pEvent)) {
      m_tray.WindowProc(pMsg->Message(), pMsg->WParam(), pMsg->LParam(), pMsg->Pos(),
                        pMsg->Window());
      return true;
    }
    return QObject::event(pEvent);
  }

 private:
  CSystemTray& m_tray;
};

constexpr int kMaxTip = 127;

}  // namespace

CSystemTray::CSystemTray() = default;

CSystemTray::~CSystemTray()
{
  // The hook ends before the receiver is deleted, so the clock library is not left with a receiver
  // that is gone. Without Create there is nothing to end.
  if (m_pReceiver) {
    HookEnd();
    m_bActive = false;
    delete m_pReceiver;
    m_pReceiver = nullptr;
  }
  // Null if the popup has already closed and deleted itself; deleting null does nothing.
  delete m_pMenu.data();
}

bool CSystemTray::Create(QWidget* pOwner, unsigned nCallbackMsg, const QString& strTip,
                         unsigned nIconId, unsigned nMenuId)
{
  // Every desktop this runs on is new enough for the clock.
  m_bActive = true;
  m_pReceiver = new CTrayReceiver(*this);
  m_pReceiver->setObjectName(QStringLiteral("CSystemTrayReceiver"));
  m_nid.pOwner = pOwner;
  m_nid.uID = nMenuId;
  m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  m_nid.uCallbackMessage = nCallbackMsg;
  m_nid.nIconId = nIconId;
  // A tip of 130 characters loses its last 3; one of 127 or fewer is kept whole.
  m_nid.strTip = strTip.left(kMaxTip);
  // Last, so that the record is complete before the first clock message can arrive.
  HookStart(m_pReceiver);
  return true;
}

long CSystemTray::WindowProc(unsigned nMsg, std::uintptr_t wParam, std::intptr_t lParam,
                             QPoint ptScreen, QObject* pWindow)
{
  switch (nMsg) {
    case WM_CONTEXTMENU:
    case WM_LBUTTONDBLCLK:
      return HandleClockClick(nMsg, wParam, lParam, ptScreen);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return 0;
    case WM_CLOCK_HOOKWND:
      // Held in a QPointer, which turns null by itself if the clock's window is destroyed.
      m_hHookWnd = pWindow;
      return 0;
    case WM_RBUTTONUP:
      // As the system's default handling does: a right-button release
      // comes back as a context-menu request.
      return WindowProc(WM_CONTEXTMENU, wParam, lParam, ptScreen, pWindow);
    default:
      return 0;
  }
}

QMenu* CSystemTray::LoadTrayMenu(QWidget* pParent)
{
  auto* pMenu = new QMenu(pParent);
  const bool bLoaded = BuildFirstSubmenu(
      *pMenu, LoadMenuResource(m_nid.uID), [this, pMenu](unsigned nId, const QString& strText) {
        // The object name carries the command id as decimal text; CommandAt and BuildTrayMenu turn
        // it back into a number to find a command.
        auto* pAction = new QAction(strText, pMenu);
        pAction->setObjectName(QString::number(nId));
        pAction->setStatusTip(CommandPrompt(nId));
        // A taskbar command with nothing on this desktop to carry it out is
        // greyed, and its tool tip says why.
        if (const int nCode = TaskbarCodeOfCommand(nId)) {
          const QString strWhy = TaskbarCommandUnavailableReason(nCode);
          pAction->setEnabled(strWhy.isEmpty());
          if (!strWhy.isEmpty())
            pAction->setToolTip(strWhy);
        }
        connect(pAction, &QAction::triggered, this, [this, nId] { Send(nId); });
        return pAction;
      });
  // Qt menus don't show their actions' tool tips unless told to, and the reason for a greyed
  // command is in one. Submenus need the same setting of their own.
  pMenu->setToolTipsVisible(true);
  for (QMenu* pSub : pMenu->findChildren<QMenu*>()) pSub->setToolTipsVisible(true);
  if (!bLoaded) {
    delete pMenu;
    return nullptr;
  }
  return pMenu;
}

unsigned CSystemTray::CommandAt(QMenu& menu, unsigned nPos) const
{
  const QList<QAction*> actions = menu.actions();
  if (nPos >= static_cast<unsigned>(actions.size()))
    return 0;
  // A position past the end, a separator and a submenu all give 0, which Send drops.
  const QAction* pAction = actions[static_cast<int>(nPos)];
  if (pAction->isSeparator() || pAction->menu())
    return 0;
  return pAction->objectName().toUInt();
}

void CSystemTray::ForceForeground()
{
  QWidget* pMain = m_nid.pOwner;
  // A hidden main window stays hidden; it is not shown just to come forward.
  if (pMain && pMain->isVisible()) {
    pMain->raise();
    pMain->activateWindow();
  }
}

void CSystemTray::Send(unsigned nId)
{
  if (m_sink && nId != 0)
    m_sink(nId);
}

QMenu* CSystemTray::BuildTrayMenu(QWidget* pParent)
{
  QMenu* pMenu = LoadTrayMenu(pParent);
  if (!pMenu)
    return nullptr;
  const QList<QAction*> actions = pMenu->actions();
  QAction* pDefault = nullptr;
  // Positions count from 0 and include separators: in a menu of command, separator, command,
  // position 2 is the second command. An id is looked for in the top level, not in submenus.
  if (m_bDefaultByPos) {
    if (m_nDefaultItem < static_cast<unsigned>(actions.size()))
      pDefault = actions[static_cast<int>(m_nDefaultItem)];
  } else {
    for (QAction* pAction : actions) {
      if (!pAction->isSeparator() && pAction->objectName().toUInt() == m_nDefaultItem)
        pDefault = pAction;
    }
  }
  if (pDefault) {
    pMenu->setDefaultAction(pDefault);
    QFont font = pDefault->font();
    font.setBold(true);
    pDefault->setFont(font);
  }
  return pMenu;
}

bool CSystemTray::RunDefaultItem()
{
  ForceForeground();
  unsigned nId = m_nDefaultItem;
  // A position means nothing without the menu, so one is loaded just to read the command there; an
  // id can be sent as it is.
  if (m_bDefaultByPos) {
    QMenu* pMenu = LoadTrayMenu(nullptr);
    if (!pMenu)
      return false;
    nId = CommandAt(*pMenu, m_nDefaultItem);
    delete pMenu;
  }
  Send(nId);
  return true;
}

long CSystemTray::HandleClockClick(unsigned nMsg, std::uintptr_t, std::intptr_t, QPoint ptScreen)
{
  if (nMsg == WM_CONTEXTMENU) {
    QMenu* pMenu = BuildTrayMenu(m_nid.pOwner);
    if (!pMenu)
      return 0;
    // At most one popup is kept: a second right click removes the one before it.
    delete m_pMenu.data();
    m_pMenu = pMenu;
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // A null point means that no position came with the message. QPoint counts (0, 0) as null, so
    // a click exactly there uses the cursor's position too.
    const QPoint pt = ptScreen.isNull() ? QCursor::pos() : ptScreen;
    ForceForeground();
    pMenu->popup(pt);
    return 1;
  }
  if (nMsg == WM_LBUTTONDBLCLK)
    return RunDefaultItem() ? 1 : 0;
  return 1;
}

bool CSystemTray::SetDefaultItem(unsigned nItem, bool bByPos)
{
  // An unchanged default sends no signal, which spares listeners a needless rebuild of their menu.
  if (m_nDefaultItem == nItem && m_bDefaultByPos == bByPos)
    return true;
  m_nDefaultItem = nItem;
  m_bDefaultByPos = bByPos;
  // Sent after both fields are set, because listeners call BuildTrayMenu, which reads them.
  emit defaultItemChanged();
  // A trial load for the return value; the new default is kept even when it fails.
  QMenu* pMenu = LoadTrayMenu(nullptr);
  if (!pMenu)
    return false;
  delete pMenu;
  return true;
}

bool CSystemTray::SetTipText(const QString& strTip)
{
  if (!m_bActive)
    return false;
  m_nid.strTip = strTip.left(kMaxTip);
  emit trayIconChanged(m_nid.nIconId, m_nid.strTip);
  return true;
}

bool CSystemTray::SetTrayIcon(unsigned nIconId, const QString& strTip)
{
  // The clock draws itself; the panel icon shows what is kept here.
  if (!m_bActive)
    return false;
  m_nid.nIconId = nIconId;
  // A null string keeps the present tip, while an empty one that is not null clears it. SetTipText
  // sends the signal itself, with the icon id stored above, so returning here avoids announcing
  // the change twice.
  if (!strTip.isNull())
    return SetTipText(strTip);
  emit trayIconChanged(m_nid.nIconId, m_nid.strTip);
  return true;
}

void CSystemTray::RefreshClock()
{
  PostClockRefresh(m_hHookWnd.data());
}
