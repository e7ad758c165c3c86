#pragma once
#include <QTreeWidget>
#include <memory>

#include "model/CTime.h"
#include "schedule/IAlarmListView.h"

class CAlarmInfo;
class CRingloxDoc;
class CViewFiring;
namespace platform {
class WindowTimers;
}

// Heartbeat timers of the list view.
enum : unsigned {
  TIMER_CHECK = 1025,    // every second: fire the earliest due item
  TIMER_REFRESH = 1026,  // every second: shown time of running items
  TIMER_FLASH = 1027,    // every 700 ms, only while an item rings
};

// The main window's client: the report-style alarm list and the heartbeat.
class CRingloxView : public QTreeWidget, public IAlarmListView {
  Q_OBJECT
 public:
  CRingloxView(CRingloxDoc* pDoc, QWidget* pParent = nullptr);
  ~CRingloxView() override;

  CRingloxDoc* GetDocument() const { return m_pDoc; }

  // Once, at the end of the program's start-up.
  void StartUp();
  // Tick of one of the heartbeat timers; other ids are ignored.
  void OnTimer(unsigned nId);

  void SetViewRange(unsigned nId);
  void FillList(CAlarmInfo* pSelect, int nKind) override;
  void DeleteRow(CAlarmInfo* pItem) override;
  void OnDocumentChanged() override;
  void ApplyOnTop(bool bOnTop);
  // The heartbeat's firing rules (CScheduler); see there.
  void CheckDue();
  void RefreshRunning();
  void FireAlarm(CAlarmInfo* pItem, bool bReal, const QString& strCaption);
  void StartAlarmSound(int nKind);
  void StopAlarmSound();
  // Text of one list column now, and the row's image index (kind, +6 complete).
  QString GetColumnText(const CAlarmInfo& item, int nColumn) const;
  static int GetRowImage(const CAlarmInfo& item);
  // Scheduler glue: window side, rows by item, tray icon.
  CViewFiring& Firing();

  platform::WindowTimers& Timers() { return *m_pTimers; }
  // The column widths now (Date, Time, Description, Action).
  void GetColumnWidths(int& nDate, int& nTime, int& nDescription, int& nAction) const;

  bool m_bStayOnTop = false;
  bool m_bFlashPhase = false;
  CTime m_timeLastTick;
  bool m_bBusy = false;
  bool m_bAppOnTop = false;
  bool m_bNotesOnly = false;

 private:
  // Checks the menu or toolbar action whose objectName is the id, if any.
  void CheckCommand(unsigned nId, bool bChecked);

  CRingloxDoc* m_pDoc;
  std::unique_ptr<platform::WindowTimers> m_pTimers;
  std::unique_ptr<CViewFiring> m_pFiring;
};
