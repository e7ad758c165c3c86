#pragma once
#include <QHash>
#include <QList>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

#include "model/CTime.h"
#include "schedule/IAlarmListView.h"

class CAlarmInfo;
class CAlarmListModel;
class CRingloxDoc;
struct CHeartbeatState;
class CViewFiring;
class CCalendarSync;
class IViewFrame;
class QPainter;
class QPrinter;
namespace platform {
class CResumeWatch;
class WindowTimers;
}  // namespace platform

// Heartbeat timers of the list view.
enum : unsigned {
  TIMER_CHECK = 1025,    // every second: fire the earliest due item
  TIMER_REFRESH = 1026,  // every second: shown time of running items
  TIMER_FLASH = 1027,    // every 700 ms, only while an item rings
};

// The main window's client: the report-style alarm list, the heartbeat and
// the list commands of menus, toolbar, context menu and tray menu. The rows
// are a model over the document's items (CAlarmListModel).
class CRingloxView : public QTreeView, public IAlarmListView {
  Q_OBJECT
 public:
  CRingloxView(CRingloxDoc* pDoc, QWidget* pParent = nullptr);
  ~CRingloxView() override;

  CRingloxDoc* GetDocument() const { return m_pDoc; }
  void SetFrame(IViewFrame* pFrame) { m_pFrame = pFrame; }
  IViewFrame* GetFrame() const { return m_pFrame; }

  // Once, at the end of the program's start-up.
  void StartUp();
  // Tick of one of the heartbeat timers; other ids are ignored.
  void OnTimer(unsigned nId);

  void GetViewRange(CTime& from, CTime& to) const;
  void SetViewRange(unsigned nId);
  void FillList(CAlarmInfo* pSelect, int nKind) override;
  void DeleteRow(CAlarmInfo* pItem) override;
  void OnDocumentChanged() override;
  void ApplyOnTop(bool bOnTop);
  // Exactly one row selected and it is not a running timer.
  bool CanModify() const;
  // The toolbar's timer button follows the first selected timer.
  void UpdateTimerButton();
  // Selects the first shown row after nStart (-1: from the top) whose
  // description contains the text; null when none.
  CAlarmInfo* FindText(const QString& strText, bool bMatchCase, int nStart);
  // Sort order of the columns: Date and Time by alarm time, Description by
  // its bytes; the Action column leaves the order as it is.
  static int CompareItems(const CAlarmInfo& a, const CAlarmInfo& b, int nColumn);
  // A stable sort of the rows; the selection and focus stay with their items.
  void SortItems(int nColumn);

  // The heartbeat's firing rules (CScheduler); see there.
  void CheckDue();
  void RefreshRunning();
  // The refresh's notice: the Time column of the running countdowns and
  // timers in sight is painted again.
  void RunningRowsChanged();
  void FireAlarm(CAlarmInfo* pItem, bool bReal, const QString& strCaption);
  void StartAlarmSound(int nKind);
  void StopAlarmSound();
  // Text of one list column now, and the row's image index (kind, +6 complete).
  QString GetColumnText(const CAlarmInfo& item, int nColumn) const;
  static int GetRowImage(const CAlarmInfo& item);
  // Scheduler glue: window side, rows by item, tray icon.
  CViewFiring& Firing();
  // The heartbeat's state (busy, last tick, on top, flash), the scheduler's.
  CHeartbeatState& State();
  bool IsBusy();

  // iCalendar files (CViewCalendar.cpp): export the selected items (all
  // when none is selected), import a file and say what came in.
  void OnExportICalendar();
  void OnImportICalendar();
  bool ImportICalendarFile(const QString& strPath);
  static bool IsICalendarFile(const QString& strPath);
  // The sync with the calendar server (made on first use; its timer follows
  // the settings from StartUp on).
  CCalendarSync& CalendarSync();

  // Commands. OnCommand ignores ids it does not handle and commands whose
  // enable rule is not met; it returns whether the view handles the id.
  bool OnCommand(unsigned nId);
  bool HandlesCommand(unsigned nId) const;
  bool IsCommandEnabled(unsigned nId) const;
  // The check mark the view last gave a command's menu item.
  bool IsCommandChecked(unsigned nId) const { return m_checks.value(nId, false); }

  // Runs the options sheet on the given page.
  void ShowOptions(int nPage);

  // Printing: every item of the document in list order, filters aside.
  void PrintPage(QPainter& painter) const;
  void PrintTo(QPrinter& printer) const;
  QPrinter& Printer();

  CAlarmListModel& Model() const { return *m_pModel; }
  // Rows in display order; the selected ones in display order (worked out
  // once per change of the selection).
  QList<CAlarmInfo*> ShownItems() const;
  const QList<CAlarmInfo*>& SelectedItems() const;
  // The first selected row's item.
  CAlarmInfo* SelectedItem() const;
  int RowIndexOf(const CAlarmInfo* pItem) const;
  // The cell of an item's row; invalid when it has no row.
  QModelIndex IndexOf(const CAlarmInfo* pItem, int nColumn = 0) const;
  // Selects and focuses a row, and scrolls to it.
  void SelectRow(int nRow);
  void SetRowSelected(const CAlarmInfo* pItem, bool bSelected);
  // No rows (before the items they show are deleted).
  void ClearRows();

  platform::WindowTimers& Timers() { return *m_pTimers; }
  // The column widths now (Date, Time, Description, Action).
  // The width the list needs to show each column's text at the interface
  // font, for the main window's first start.
  int FirstStartWidth() const;
  void GetColumnWidths(int& nDate, int& nTime, int& nDescription, int& nAction) const;

  bool m_bNotesOnly = false;
  QString m_strFindText;
  bool m_bFindMatchCase = false;
  bool m_bFindHidden = false;

 signals:
  // Selection or rows changed: the frame re-applies the enable rules.
  void commandStateChanged();

 protected:
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void resizeEvent(QResizeEvent* pEvent) override;

 public:
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void keyReleaseEvent(QKeyEvent* pEvent) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  // The list commands' table (CViewCommands.cpp).
  enum class CommandRule;
  struct Command;
  static const Command* FindCommand(unsigned nId);

  void DefaultColumnWidths(int w[4]) const;
  // Checks the menu or toolbar actions whose objectName is the id, if any.
  void CheckCommand(unsigned nId, bool bChecked);
  void RedrawRows();
  void OnSelectionChanged();

  void OnNewAlarm();
  void OnNewCountdown();
  void OnNewTimer();
  void OnNewNote();
  void OnModify();
  void OnDelete();
  void OnCopy();
  void OnStartTimer();
  void OnStopTimer();
  void OnResetTimer();
  void OnMark(bool bComplete);
  void OnFind();
  void OnFindNext();
  void OnNotesOnly();
  void OnAlwaysOnTop();
  void OnDefaultAction();
  void OnSyncClock();
  void OnCalendar();
  void OnFilePrint();
  void OnFilePrintPreview();
  void OnFilePrintSetup();
  void NotFound(int nRemembered);

  CRingloxDoc* m_pDoc;
  CAlarmListModel* m_pModel;
  IViewFrame* m_pFrame = nullptr;
  mutable QList<CAlarmInfo*> m_selected;
  mutable bool m_bSelectedKnown = false;
  std::unique_ptr<platform::WindowTimers> m_pTimers;
  platform::CResumeWatch* m_pResumeWatch = nullptr;  // a child: Qt deletes it
  std::unique_ptr<CViewFiring> m_pFiring;
  std::unique_ptr<CCalendarSync> m_pCalendarSync;
  std::unique_ptr<QPrinter> m_pPrinter;
  QHash<unsigned, bool> m_checks;
};
