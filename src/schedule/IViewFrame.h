#pragma once
#include <QString>

// What the list view needs from the main frame it sits in: its activation
// and its toolbar. The frame lives in a higher layer, so the view reaches it
// only through this.
class IViewFrame {
 public:
  virtual ~IViewFrame() = default;
  // -2 the saved show state, -1 show normally (restore when minimised), or a
  // show command (0 hide, 1 normal, 3 maximised).
  virtual void ActivateFrame(int nCmdShow) = 0;
  // The toolbar button that starts or stops the selected timer.
  virtual void SetTimerButton(unsigned nCommandId, int nImage) = 0;
  // Menus and toolbar follow the commands' enable rules again.
  virtual void UpdateCommandUI() = 0;
  // The status bar's calendar pane: how the last calendar sync went.
  virtual void ShowCalendarStatus(const QString& strText) { (void)strText; }
  // What the options sheet changes in the frame: the panel icon (the
  // TrayIcon setting), what double-clicking the clock opens, the clock's look.
  virtual void ShowPanelIcon(bool bShow) { (void)bShow; }
  virtual void SetDefaultTrayItem(bool bCalendar) { (void)bCalendar; }
  virtual void RefreshClock() {}
};
