#pragma once
#include <QString>
#include <cstdint>
#include <thread>
#include <vector>

#include "CommandIds.h"
#include "calendar/CalDavSync.h"
#include "calendar/ICalendar.h"
#include "model/CActions.h"
#include "model/CAlarmFile.h"
#include "model/CAlarmInfo.h"
#include "model/CAlarmRegValues.h"
#include "schedule/IAlarmListView.h"

class CArchive;

// The program's one document: owns every item, the default action set and
// the copies of the settings the scheduler and the list need. Writes itself
// to the alarm file after every change.
class CRingloxDoc {
 public:
  CRingloxDoc();
  CRingloxDoc(const CRingloxDoc&) = delete;
  CRingloxDoc& operator=(const CRingloxDoc&) = delete;
  ~CRingloxDoc();

  // Inserts a copy before the first item due at the same time or later,
  // saves, and rebuilds the view with it selected. Returns the document's copy.
  CAlarmInfo* AddAlarm(const CAlarmInfo& item);
  // pItem must be in the list; it is deleted.
  void RemoveAlarm(CAlarmInfo* pItem);
  // Earliest item that is neither complete, a timer nor a note (first in
  // list order among equal times), due or not; null when none.
  CAlarmInfo* GetNextDue() const;
  // The same, and on the way every running timer's time to now: the
  // heartbeat's two needs in one walk of the list.
  CAlarmInfo* UpdateTimersAndGetNextDue(CTime now);
  // Running timers stand at the last heartbeat. A heartbeat with nothing
  // else to do only notes that moment: the items take it when something
  // reads them whole (a save, a command, the next walk), so an idle second
  // writes to none of the far-apart items. A moment before the one noted
  // (the clock went back) is written to every timer at once, as a walk would.
  void NoteTimersAt(CTime now);
  // Every running timer to now, as the heartbeat's walk does.
  void BringTimersTo(CTime now);
  // Every running timer to the moment noted, never back.
  void BringTimersUpToDate();
  // A running timer's elapsed time as the last heartbeat left it, whether
  // or not the item has taken that moment yet.
  CTimeSpan RunningElapsed(const CAlarmInfo& item) const;
  // Moves on with every change of the items or of the list, saved or not.
  // What the heartbeat learnt from its last walk holds only while this stays.
  std::uint64_t Generation() const { return m_nGeneration; }
  void NoteChanged() { ++m_nGeneration; }
  // Items that can ring and are due at now (the current time when not given).
  int CountDue() const;
  int CountDue(CTime now) const;
  // Moves every overdue item on without ringing it: recurring alarms and
  // reminders to their first occurrence after now (or complete), all other
  // kinds complete.
  void SkipPastDue();
  void SkipPastDue(CTime now);
  // One recurring alarm or reminder on to its first occurrence after now,
  // or complete; saves nothing.
  static void StepPastNow(CAlarmInfo& item, CTime now);
  // Saves to the current path (the default path when none is set). A failed
  // save shows "Unable to save data!" and returns false; the items stay.
  bool SaveAlarms();
  // While one is open, SaveAlarms only notes that a save is due; the
  // outermost one saves once as it closes. For commands that change many
  // items: one write of the file, one message if it fails.
  class SaveBatch {
   public:
    explicit SaveBatch(CRingloxDoc& doc);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    CRingloxDoc& m_doc;
  };
  // Imported calendar items: same UID updates, others are added; saves once
  // and rebuilds the view. Returns how many were updated.
  int MergeCalendarItems(const std::vector<CImportedItem>& items);
  // Copies of the items a calendar sync works on (saves when items got
  // UIDs), and its result applied: saved once, the view rebuilt.
  std::vector<CAlarmInfo> PrepareCalDavSync(const CCalDavAccount& account);
  CCalDavApplied ApplyCalDavSync(const CCalDavSyncResult& result, const QString& strAccount);
  // What the side file keeps of the calendar server: the collection and the
  // deletions still to send.
  const CCalDavState& CalDavState() const { return m_calDav; }
  void ApplySettings(const CAlarmRegValues& values);
  void ReloadSettings();

  // The framework's document services.
  bool OnNewDocument();
  // Reads the file with the layout of m_nFileVersion, or of another version
  // when that one does not read the file to its end (m_nFileVersion is then
  // the one used). On failure the list is empty, the default action set and
  // path are unchanged, and false returned.
  bool OnOpenDocument(const QString& strPath);
  // m_nFileVersion = SniffFileVersion(strPath), then OnOpenDocument.
  bool OpenFile(const QString& strPath);
  bool OnSaveDocument(const QString& strPath);
  // Empties the list; a long one is freed by a worker (nothing points into a
  // list once it is replaced), which the next hand-over, the next open and
  // the destructor wait for. An open hands the list over once it has read.
  void DeleteContents();
  // Top level of the file, both directions. Throws CArchiveException; when
  // loading fails nothing of the file is kept.
  void Serialize(CArchive& ar);

  const QString& GetPathName() const { return m_strPathName; }
  void SetPathName(const QString& strPath) { m_strPathName = strPath; }
  // The alarm file in the user's data directory.
  static QString DefaultPathName();

  static int SniffFileVersion(const QString& strPath) { return ::SniffFileVersion(strPath); }

  const CAlarmList& GetAlarms() const { return m_listAlarms; }

  IAlarmListView* m_pView = nullptr;
  CAlarmList m_listAlarms;
  bool m_bAutoDelete = false;
  bool m_bAutoMinimize = false;
  std::int32_t m_nChangeCount = 0;
  std::int32_t m_nDefRemindAmt = 0;
  std::int32_t m_nDefRemindUnits = 0;
  std::int32_t m_nDefCountdownAmt = 0;
  std::int32_t m_nDefCountdownUnits = 0;
  CActions m_actionsDefault;
  std::int32_t m_nDateFormat = 0;
  std::int32_t m_nTimeFormat = 0;
  std::int32_t m_nViewRange = ID_VIEW_ALL;
  bool m_bCycleSound = false;
  std::int32_t m_nFileVersion = 1;

 private:
  void UpdateAllViews();

  QString m_strPathName;
  CCalDavState m_calDav;
  QByteArray m_saveBuffer;
  int m_nSaveBatch = 0;
  std::uint64_t m_nGeneration = 0;
  bool m_bSavePending = false;
  CTime m_timeTimersAt;
  bool m_bTimersBehind = false;
  // Frees the list DeleteContents replaced.
  std::thread m_freeing;
};
