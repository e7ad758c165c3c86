#pragma once
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "schedule/IViewFrame.h"
#include "shell/CPanelIcon.h"
#include "shell/CSystemTray.h"

class CRingloxDoc;
class CRingloxView;
class QLabel;
class QTimer;
class QToolBar;

// The program's one top-level window: the alarm list with menus, toolbar,
// status bar and accelerators, and the tray object on the clock. Minimising
// or closing it only hides it, as alarms ring only while the program runs;
// Exit ends the program after a question.
class CMainFrame : public QMainWindow, public IViewFrame {
  Q_OBJECT
 public:
  // Creates the list view for the document as the frame's client.
  explicit CMainFrame(CRingloxDoc* pDoc, QWidget* pParent = nullptr);
  ~CMainFrame() override;

  CRingloxView* GetActiveView() const { return m_pView; }
  CSystemTray& Tray() { return m_tray; }
  CPanelIcon& PanelIcon() { return *m_pPanelIcon; }
  QToolBar* ToolBar() const { return m_pToolBar; }

  // Shows the window by a show command (0 hide, 1 normal, 2 minimised,
  // 3 maximised, -1 normal or restored).
  void ShowWindow(int nCmdShow);
  // A second start of the program asked this one to come up.
  void OnActivationRequest();

  // IViewFrame
  void ActivateFrame(int nCmdShow) override;
  void SetTimerButton(unsigned nCommandId, int nImage) override;
  void UpdateCommandUI() override;
  void ShowCalendarStatus(const QString& strText) override;
  // Double-clicking the clock opens the calendar or the main window.
  void SetDefaultTrayItem(bool bCalendar) override;
  // The panel icon on or off (the TrayIcon setting).
  void ShowPanelIcon(bool bShow) override;
  void RefreshClock() override;
  // The panel icon or the clock window is there to bring the window back;
  // without either, minimising and closing leave it in the taskbar.
  bool HasWayBack() const;
  // Command routing: the frame's own commands, then the view's. False for
  // an id nobody handles.
  bool OnCommand(unsigned nId);
  // A file dropped on the window becomes the document; one that cannot be
  // read leaves the open list as it was. False in that case.
  bool OpenDroppedFile(const QString& strPath);
  // A second start named a file: it becomes the document as a dropped one
  // does, and the window comes up. While a notice or another dialog is open
  // the open waits for it, as the items it works on must stay.
  void OpenRequestedFile(const QString& strPath);
  // The Exit question; true when the program is to end.
  bool ConfirmExit();

  // The main menu's action of a command (null when it has none).
  QAction* MenuAction(unsigned nId) const { return m_menuActions.value(nId); }
  // The command at toolbar button nIndex (separators count), 0 if none.
  unsigned ToolbarCommand(int nIndex) const;

  int m_nShowCmd = 1;  // how the window comes back when reopened: 1 or 3
  int m_nSplit = 1;
  int m_nHiddenActivations = 2;
  bool m_bCalendarDefault = false;

 signals:
  // Exit was confirmed; the application ends its run.
  void exitConfirmed();

 protected:
  void changeEvent(QEvent* pEvent) override;
  void closeEvent(QCloseEvent* pEvent) override;
  void dragEnterEvent(QDragEnterEvent* pEvent) override;
  void dropEvent(QDropEvent* pEvent) override;

 private:
  QAction* MakeAction(unsigned nId, const QString& strText);
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void CreateAccelerators();
  void OpenHelp();
  void FitFirstStart();
  bool IsFrameCommand(unsigned nId) const;
  void OpenPendingFile();

  CRingloxDoc* m_pDoc;
  CRingloxView* m_pView;
  CSystemTray m_tray;
  std::unique_ptr<CPanelIcon> m_pPanelIcon;
  std::unique_ptr<class CTrayIconLink> m_pTrayLink;
  QToolBar* m_pToolBar = nullptr;
  QHash<unsigned, QAction*> m_menuActions;
  QHash<unsigned, QAction*> m_toolActions;
  bool m_bExiting = false;
  QString m_strPendingOpen;
  QTimer* m_pPendingOpenTimer = nullptr;
};
