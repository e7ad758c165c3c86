#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/AppServices.h"
#include "model/CTime.h"
#include "platform/BusyCounter.h"

class CActions;
class CAlarmInfo;
class CRingloxDoc;

// What the alarm notice shows and answers; the members of CAlarmDlg.
struct CNoticeValues {
  QString m_strCaption;
  QString m_strTimeDate;
  QString m_strDescription;
  int m_nRemind = -1;  // 0 remind again; anything else don't remind
  unsigned m_nRemindAmt = 0;
  int m_nRemindUnits = -1;
  int m_nDefRemindUnits = 0;  // the units the notice proposes
  int m_bReplay = 0;
  int m_nType = -1;  // the ringing item's kind (TYPE_...)
};

// How a notice ended.
enum class NoticeOutcome {
  Answered,   // OK, with the choice in the values
  Dismissed,  // Escape or the close box: the values stay as they came
  Aborted,    // the program is being stopped: nobody saw it through
};

// Shows the notice modally and tells how it ended.
class INotice {
 public:
  virtual ~INotice() = default;
  virtual NoticeOutcome Show(CNoticeValues& values) = 0;
};

// The icon and tip the tray object shows for the clock.
class ITrayIcon {
 public:
  virtual ~ITrayIcon() = default;
  virtual void SetTrayIcon(unsigned nIconId, const QString& strTip) = 0;
};

// The window side of a firing: the main window and the view's rows and timer.
class ISchedulerWindow {
 public:
  virtual ~ISchedulerWindow() = default;
  // Topmost or not, with the Always on top menu item checked to match.
  virtual void ApplyOnTop(bool bOnTop) = 0;
  // Brings the main window up with its saved show state, in the foreground.
  virtual void ActivateFrame() = 0;
  virtual void MinimizeFrame() = 0;
  // TIMER_FLASH (700 ms) on or off.
  virtual void SetFlashTimer(bool bRunning) = 0;
  // Column 1 of the item's row, if it has one.
  virtual void SetRowTimeText(CAlarmInfo* pItem, const QString& strText) = 0;
  // A window that makes the rows' texts itself when it paints gets one
  // RunningRowsChanged per refresh instead of a text per running item: with
  // a long list most of those rows are out of sight.
  virtual bool MakesRowTexts() const { return false; }
  virtual void RunningRowsChanged() {}
  // The item's row shows it as it is now (its last action's failure).
  virtual void UpdateRow(CAlarmInfo* pItem) = 0;
};

// Starts an item's actions other than the popup and reports each failure.
// Start returns at once: what could wait on a peer runs off the interface
// thread. Reports arrive later, on the interface thread, in the actions'
// order; an action of the same key that is still running is not started again.
class IActionRunner {
 public:
  using Failed = std::function<void(std::uint32_t nAction, const QString& strError)>;
  virtual ~IActionRunner() = default;
  // dwActions: ACTION_MEDIA, ACTION_PROGRAM, ACTION_EMAIL, ACTION_WEB.
  virtual void Start(const void* pKey, const CActions& actions, std::uint32_t dwActions,
                     Failed failed) = 0;
  virtual bool IsRunning(const void* pKey) const = 0;
};

// The current time, as the scheduler sees it.
class ISchedulerClock {
 public:
  virtual ~ISchedulerClock() = default;
  virtual CTime Now() const = 0;
};
// CTime::GetCurrentTime, that is the program's replaceable clock.
ISchedulerClock& SystemSchedulerClock();

// Plays (bPlay) or stops the sound of an event.
class IAlarmSound {
 public:
  virtual ~IAlarmSound() = default;
  // nSound: a SoundKind.
  virtual void PlayAlarmSound(int nSound, bool bPlay) = 0;
};
// The application's sound scheme and player (AppServices).
IAlarmSound& AppAlarmSound();

// Messages the heartbeat reports: shown without a modal loop, so ringing
// goes on while they are open.
class ISchedulerMessages {
 public:
  virtual ~ISchedulerMessages() = default;
  virtual void ShowMessage(const QString& strText, const QString& strCaption, unsigned nType) = 0;
};

// Everything a scheduler uses besides the document.
struct CSchedulerServices {
  ISchedulerClock& clock;
  IAlarmSound& sound;
  INotice& notice;
  ISchedulerMessages& messages;
  ITrayIcon& tray;
  ISchedulerWindow& window;
  IActionRunner& actions;
};

// The tray icon while ringing and at rest.
inline constexpr unsigned kTrayRingA = 131;
inline constexpr unsigned kTrayRingB = 133;
inline constexpr unsigned kTrayIdle = 166;

// The heartbeat's state, in one place: the scheduler owns it, the view and
// the options ask it. Busy holds the due check off (see CBusyScope).
struct CHeartbeatState {
  platform::CBusyCounter m_busy;
  CTime m_timeLastTick;
  bool m_bStayOnTop = false;  // ringing brings the window to the top
  bool m_bAppOnTop = false;   // Always on top is on
  bool m_bFlashPhase = false;
};

// The heartbeat's rules: which item rings, how it rings and how it moves on.
// Runs without a window: the notice, tray, window and actions are interfaces.
class CScheduler {
 public:
  CScheduler(CRingloxDoc& doc, const CSchedulerServices& services);

  CHeartbeatState& State() { return m_state; }
  const CHeartbeatState& State() const { return m_state; }

  // Rings every item that is due now, earliest first, one after another;
  // does nothing while busy. After a forward jump of the clock (more than
  // two heartbeats since the last check: resume, a clock step, a stopped
  // process) it first asks about what fell due, as the start-up does.
  void CheckDue();
  // The heartbeat's tick of the due check: CheckDue, whose walk of the list
  // also brings the running timers to now, as the refresh does; a refresh
  // in the same second then need not walk the list again.
  void CheckDueOnTick();
  // Rings one item. bReal false is the Test command: the item is not changed
  // and nothing is saved.
  void FireAlarm(CAlarmInfo* pItem, bool bReal, const QString& strCaption);
  void StartAlarmSound(int nKind);
  void StopAlarmSound();
  // TIMER_FLASH tick.
  void OnFlashTimer();
  // TIMER_REFRESH tick: running timers to now, the time column of countdowns
  // and timers.
  void RefreshRunning();
  // The list was rebuilt: items may have come in whose timers the due check
  // has not brought to now.
  void ForgetTimerWalk()
  {
    m_bWalkKnown = false;
  }

  // Texts of the list's columns (0 Date, 1 Time, 2 Description, 3 Action),
  // at most 255 characters, at moment now.
  static QString GetColumnText(const CAlarmInfo& item, int nColumn, CTime now);
  QString GetColumnText(const CAlarmInfo& item, int nColumn) const;
  // Row image: the kind, plus 6 when complete.
  static int GetRowImage(const CAlarmInfo& item);
  // Hours (not limited to 24), minutes and seconds: "25:01.01".
  static QString FormatRunTime(std::int64_t nSeconds);

  // Names an action in a failure's text: "E-mail", "Web post", ...
  static QString ActionName(std::uint32_t nAction);

 private:
  // One firing without the check that follows it.
  void Fire(CAlarmInfo* pItem, bool bReal, const QString& strCaption);
  void StartActions(CAlarmInfo* pItem, std::uint32_t dwActions);
  void OnActionFailed(const CAlarmInfo* pItem, std::uint32_t nAction, const QString& strError);
  void MoveOn(CAlarmInfo* pItem, const CNoticeValues& answer);
  // The "Alarms Due" question after a jump: Yes leaves the items to ring,
  // No moves them past now.
  void AskAboutMissed();

  CRingloxDoc& m_doc;
  CSchedulerServices m_services;
  CHeartbeatState m_state;
  bool m_bInCheckDue = false;
  // Every check, nested ones too, so a long notice is no jump.
  CTime m_timeLastBeat;
  bool m_bMissedPending = false;
  // The due check's walk brings the running timers to now as well.
  bool m_bTimersOnWalk = false;  // set for the walk of CheckDueOnTick
  // What the tick's last walk found: while the document has not changed and
  // the earliest item is not yet due, the next tick need not walk again.
  bool WalkStillHolds(CTime now) const;
  bool m_bWalkKnown = false;
  std::uint64_t m_nWalkGeneration = 0;
  const void* m_pWalkList = nullptr;
  std::size_t m_nWalkSize = 0;
  bool m_bWalkFoundDue = false;
  CTime m_timeWalkDue;
  int m_nTicksSinceWalk = 0;
};
