#pragma once
#include <QIcon>
#include <QString>

#include "schedule/CActionRunner.h"
#include "schedule/CAlarmNotice.h"
#include "schedule/CScheduler.h"
#include "schedule/CTrayRecorder.h"

class CAlarmInfo;
class CRingloxView;

// The list view's side of the firing rules: it gives the scheduler the main
// window, the flash timer, the rows and the messages, keeps the tray icon for
// the tray object, and owns the real notice and action runner.
class CViewFiring : public ISchedulerWindow, public ITrayIcon, public ISchedulerMessages {
 public:
  explicit CViewFiring(CRingloxView& view);

  CScheduler& Scheduler() { return m_scheduler; }
  const CScheduler& Scheduler() const { return m_scheduler; }
  CActionRunner& Actions() { return m_actions; }
  // The tray object that shows the clock's icon; nullptr keeps the recorder.
  void SetTray(ITrayIcon* pTray) { m_pTray = pTray; }
  const CTrayRecorder& Recorder() const { return m_recorder; }

  // The row image of an index 0..11 (made once).
  static QIcon RowIcon(int nIndex);
  // The mark of a row whose last action failed.
  static QIcon FailedActionIcon();

  void ApplyOnTop(bool bOnTop) override;
  void ActivateFrame() override;
  void MinimizeFrame() override;
  void SetFlashTimer(bool bRunning) override;
  void SetRowTimeText(CAlarmInfo* pItem, const QString& strText) override;
  bool MakesRowTexts() const override { return true; }
  void RunningRowsChanged() override;
  void UpdateRow(CAlarmInfo* pItem) override;
  void SetTrayIcon(unsigned nIconId, const QString& strTip) override;
  void ShowMessage(const QString& strText, const QString& strCaption, unsigned nType) override;

 private:
  CRingloxView& m_view;
  CTrayRecorder m_recorder;
  ITrayIcon* m_pTray = nullptr;
  CAlarmNotice m_notice;
  // Before the scheduler, so it outlives it: the runner's end waits for the
  // actions still running and drops their reports.
  CActionRunner m_actions;
  CScheduler m_scheduler;
};
