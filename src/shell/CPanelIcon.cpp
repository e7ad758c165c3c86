/*
 * Mirrors the tray object's icon, tip and menu in the panel. The constructor copies the present
 * state, then the tray object's signals keep it current, while activation goes back the other way
 * to its default item. The tray object is held by reference and must outlive this one.
 */
#include "shell/CPanelIcon.h"

#include <QApplication>
#include <QMenu>

#include "Icons.h"
#include "shell/CSystemTray.h"

CPanelIcon::CPanelIcon(CSystemTray& tray, QObject* pParent) : QObject(pParent), m_tray(tray)
{
  m_icon.setObjectName(QStringLiteral("PanelIcon"));
  ShowTrayIcon(tray.m_nid.nIconId, tray.m_nid.strTip);
  RebuildMenu();
  connect(&tray, &CSystemTray::trayIconChanged, this, &CPanelIcon::ShowTrayIcon);
  connect(&tray, &CSystemTray::defaultItemChanged, this, &CPanelIcon::RebuildMenu);
  connect(&m_icon, &QSystemTrayIcon::activated, this, &CPanelIcon::OnActivated);
}

CPanelIcon::~CPanelIcon()
{
  // m_pMenu is declared after m_icon and so is destroyed first; taking the menu off beforehand
  // keeps the icon from holding it.
  m_icon.hide();
  m_icon.setContextMenu(nullptr);
}

void CPanelIcon::SetEnabled(bool bEnabled)
{
  m_bEnabled = bEnabled;
  m_icon.setVisible(bEnabled);
}

bool CPanelIcon::IsShown() const
{
  return m_bEnabled && m_icon.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void CPanelIcon::ShowTrayIcon(unsigned nIconId, const QString& strTip)
{
  if (nIconId != m_nIconId) {
    const QIcon icon = LoadIconResource(nIconId);
    m_icon.setIcon(icon.isNull() ? AppIcon() : icon);
    m_nIconId = nIconId;
  }
  m_icon.setToolTip(strTip);
}

void CPanelIcon::RebuildMenu()
{
  // The bold default item follows the option; the menu is made anew.
  std::unique_ptr<QMenu> pOld = std::move(m_pMenu);
  m_pMenu.reset(m_tray.BuildTrayMenu(nullptr));
  m_icon.setContextMenu(m_pMenu.get());
  // Deleted from the event loop, in case the old menu is still running the action that led here.
  if (pOld)
    pOld.release()->deleteLater();
}

void CPanelIcon::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
  if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
    return;
  // An XEmbed double click arrives as a click and then a double click: one
  // command, not two.
  if (m_lastRun.isValid() && m_lastRun.elapsed() < QApplication::doubleClickInterval())
    return;
  // Started for accepted activations alone, so a dropped click does not lengthen the wait.
  m_lastRun.start();
  m_tray.RunDefaultItem();
}
