#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include <QMenu>
class QWidget;

// The program's presence on the desktop: a hidden receiver handed to the
// clock library, which forwards clicks on the clock to it. A right click
// opens the clock's menu (menu 169) with the default item in bold; a double
// click carries out the default item. The icon and tip are recorded and
// announced, so the panel icon can show them.
class CSystemTray : public QObject {
  Q_OBJECT
 public:
  // Notification record: only the menu id and the tip are ever read.
  struct NotifyRecord {
    QWidget* pOwner = nullptr;
    unsigned uID = 0;
    unsigned uFlags = 0;
    unsigned uCallbackMessage = 0;
    unsigned nIconId = 0;
    QString strTip;  // at most 127 characters
  };
  enum : unsigned { NIF_MESSAGE = 0x1, NIF_ICON = 0x2, NIF_TIP = 0x4 };

  // Where the menu's commands go: the owner's command routing.
  using CommandSink = std::function<void(unsigned nId)>;

  CSystemTray();
  ~CSystemTray() override;

  bool Create(QWidget* pOwner, unsigned nCallbackMsg, const QString& strTip, unsigned nIconId,
              unsigned nMenuId);
  void SetCommandSink(CommandSink sink) { m_sink = std::move(sink); }

  // The receiver's message handling; ptScreen is where the click was.
  virtual long WindowProc(unsigned nMsg, std::uintptr_t wParam, std::intptr_t lParam,
                          QPoint ptScreen = QPoint(), QObject* pWindow = nullptr);
  virtual long HandleClockClick(unsigned nMsg, std::uintptr_t wParam, std::intptr_t lParam,
                                QPoint ptScreen = QPoint());

  bool SetDefaultItem(unsigned nItem, bool bByPos);
  bool SetTipText(const QString& strTip);
  bool SetTrayIcon(unsigned nIconId, const QString& strTip);
  // Asks the clock to re-read its settings and redraw.
  void RefreshClock();

  // The clock's menu with the default item in bold, its actions sending
  // their commands to the owner; null when it cannot be loaded.
  QMenu* BuildTrayMenu(QWidget* pParent);
  // Carries out the default item, as a double click on the clock does;
  // false when the menu cannot be loaded.
  bool RunDefaultItem();

  QObject* Receiver() const { return m_pReceiver; }
  QObject* HookWnd() const { return m_hHookWnd.data(); }
  // The menu of the last right click while it is open.
  QMenu* PopupMenu() const { return m_pMenu.data(); }

  bool m_bActive = false;
  NotifyRecord m_nid;
  unsigned m_nDefaultItem = 0;
  bool m_bDefaultByPos = true;

 signals:
  void trayIconChanged(unsigned nIconId, const QString& strTip);
  void defaultItemChanged();

 private:
  // The clock's menu (the first submenu of the menu resource), with actions
  // that send their command to the owner; null when it cannot be loaded.
  QMenu* LoadTrayMenu(QWidget* pParent);
  // The command at a position of the menu (0 for a separator or submenu).
  unsigned CommandAt(QMenu& menu, unsigned nPos) const;
  void ForceForeground();
  void Send(unsigned nId);

  QObject* m_pReceiver = nullptr;
  QPointer<QObject> m_hHookWnd;
  QPointer<QMenu> m_pMenu;
  CommandSink m_sink;
};
