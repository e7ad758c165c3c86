#pragma once

struct CAlarmRegValues;
namespace platform {
class CBusyCounter;
}

// What applying the options needs from the windows above this layer: the
// list view (busy mark, stay-on-top flag, refill), its document (settings
// copies and the alarm file) and the main frame's tray (default double-click
// item, clock refresh). The list view's COptionsTarget implements it over the
// view, its document and the frame, and passes itself to ShowOptions.
class IOptionsTarget {
 public:
  virtual ~IOptionsTarget() = default;

  // While a scope holds it, the list view's due check holds off.
  virtual platform::CBusyCounter& Busy() = 0;
  // The list view's flag that ringing items bring the window to the top.
  virtual void SetStayOnTop(bool bStayOnTop) = 0;
  // The document takes its copies of the settings.
  virtual void ApplySettings(const CAlarmRegValues& values) = 0;
  // The document writes the alarm file; a failure shows "Unable to save
  // data!" there and returns false.
  virtual bool SaveAlarms() = 0;
  // The list view shows every kind again.
  virtual void RefillList() = 0;
  // Double-clicking the clock opens the calendar (true) or the main window.
  virtual void SetDefaultTrayItem(bool bCalendar) = 0;
  // The clock re-reads its look and redraws.
  virtual void RefreshClock() = 0;
  // Every view of the document redraws.
  virtual void UpdateAllViews() = 0;
};
