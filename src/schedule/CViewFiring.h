#pragma once
#include <QHash>
#include <QIcon>
#include <QString>

#include "schedule/CAlarmNotice.h"
#include "schedule/CScheduler.h"
#include "schedule/CTrayRecorder.h"

class CAlarmInfo;
class CRingloxView;
class QTreeWidgetItem;

// The list view's side of the firing rules: it gives the scheduler the main
// window, the flash timer and the rows, and keeps the tray icon for the
// tray object.
class CViewFiring : public ISchedulerWindow, public ITrayIcon {
 public:
  explicit CViewFiring(CRingloxView& view);

  CScheduler& Scheduler() { return m_scheduler; }
  // The tray object that shows the clock's icon; nullptr keeps the recorder.
  void SetTray(ITrayIcon* pTray) { m_pTray = pTray; }
  const CTrayRecorder& Recorder() const { return m_recorder; }

  // The view's rows, so the refresh finds an item's row without a search.
  void OnRowAdded(CAlarmInfo* pItem, QTreeWidgetItem* pRow) { m_rows.insert(pItem, pRow); }
  void OnRowRemoved(CAlarmInfo* pItem) { m_rows.remove(pItem); }
  void OnRowsCleared() { m_rows.clear(); }
  QTreeWidgetItem* RowOf(CAlarmInfo* pItem) const { return m_rows.value(pItem); }
  // The row image of an index 0..11 (made once).
  static QIcon RowIcon(int nIndex);

  void ApplyOnTop(bool bOnTop) override;
  void ActivateFrame() override;
  void MinimizeFrame() override;
  void SetFlashTimer(bool bRunning) override;
  void SetRowTimeText(CAlarmInfo* pItem, const QString& strText) override;
  void SetTrayIcon(unsigned nIconId, const QString& strTip) override;

 private:
  CRingloxView& m_view;
  CTrayRecorder m_recorder;
  ITrayIcon* m_pTray = nullptr;
  CAlarmNotice m_notice;
  CScheduler m_scheduler;
  QHash<CAlarmInfo*, QTreeWidgetItem*> m_rows;
};
