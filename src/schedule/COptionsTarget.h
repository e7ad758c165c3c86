#pragma once
#include "dialogs/IOptionsTarget.h"

class CRingloxView;
class IViewFrame;

// The options sheet's way to the list view, its document and the frame's
// tray and clock.
class COptionsTarget : public IOptionsTarget {
 public:
  // pFrame may be null (a view outside the main window): then the tray and
  // clock steps do nothing.
  COptionsTarget(CRingloxView& view, IViewFrame* pFrame) : m_view(view), m_pFrame(pFrame) {}

  platform::CBusyCounter& Busy() override;
  void SetStayOnTop(bool bStayOnTop) override;
  void ApplySettings(const CAlarmRegValues& values) override;
  bool SaveAlarms() override;
  void RefillList() override;
  void SetDefaultTrayItem(bool bCalendar) override;
  void RefreshClock() override;
  void UpdateAllViews() override;

 private:
  CRingloxView& m_view;
  IViewFrame* m_pFrame;
};
