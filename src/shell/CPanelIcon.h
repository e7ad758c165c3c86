#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>

class CSystemTray;
class QMenu;

// The program's icon in the desktop panel's notification area, beside the
// clock window: it shows the tray object's icon and tip, opens the clock's
// menu on a right click and carries out its default item when activated.
class CPanelIcon : public QObject {
  Q_OBJECT
 public:
  explicit CPanelIcon(CSystemTray& tray, QObject* pParent = nullptr);
  ~CPanelIcon() override;

  // The TrayIcon setting. Without a panel to show it in the icon waits and
  // appears once a panel starts.
  void SetEnabled(bool bEnabled);
  bool IsEnabled() const { return m_bEnabled; }
  // Enabled and a panel is there to show it.
  bool IsShown() const;

  unsigned IconId() const { return m_nIconId; }
  QSystemTrayIcon& Icon() { return m_icon; }
  QMenu* Menu() const { return m_pMenu.get(); }

  // One click or a double click, as the panel reports it.
  void OnActivated(QSystemTrayIcon::ActivationReason reason);

 private:
  void ShowTrayIcon(unsigned nIconId, const QString& strTip);
  void RebuildMenu();

  CSystemTray& m_tray;
  QSystemTrayIcon m_icon;
  std::unique_ptr<QMenu> m_pMenu;
  unsigned m_nIconId = 0;
  bool m_bEnabled = false;
  QElapsedTimer m_lastRun;
};
