#pragma once
#include <QString>
#include <cstdint>

#include "model/CTime.h"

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
};

// Shows the notice modally. Closed without OK, the values stay as they came.
class INotice {
 public:
  virtual ~INotice() = default;
  virtual void Show(CNoticeValues& values) = 0;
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
};

// Plays one non-popup action; the default calls the action set's own methods.
class IActionPlayer {
 public:
  virtual ~IActionPlayer() = default;
  // nAction is one of ACTION_MEDIA, ACTION_PROGRAM, ACTION_EMAIL, ACTION_WEB.
  virtual bool Play(CActions& actions, std::uint32_t nAction);
};
IActionPlayer& DefaultActionPlayer();

// Sound events handed to PlayAlarmSound.
enum : int { SOUND_ALARM = 0, SOUND_COUNTDOWN = 2 };

// The tray icon while ringing and at rest.
inline constexpr unsigned kTrayRingA = 131;
inline constexpr unsigned kTrayRingB = 133;
inline constexpr unsigned kTrayIdle = 166;

// The view's state the firing rules read and write; the view owns the fields.
struct SchedulerState {
  bool& m_bBusy;
  CTime& m_timeLastTick;
  bool& m_bStayOnTop;
  bool& m_bAppOnTop;
  bool& m_bFlashPhase;
};

// The heartbeat's rules: which item rings, how it rings and how it moves on.
// Runs without a window: the notice, tray, window and actions are interfaces.
class CScheduler {
 public:
  CScheduler(CRingloxDoc& doc, SchedulerState state, INotice& notice, ITrayIcon& tray,
             ISchedulerWindow& window, IActionPlayer& player = DefaultActionPlayer());

  // Rings every item that is due now, earliest first, one after another;
  // does nothing while busy.
  void CheckDue();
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

  // Texts of the list's columns (0 Date, 1 Time, 2 Description, 3 Action),
  // at most 255 characters, at moment now.
  static QString GetColumnText(const CAlarmInfo& item, int nColumn, CTime now);
  QString GetColumnText(const CAlarmInfo& item, int nColumn) const;
  // Row image: the kind, plus 6 when complete.
  static int GetRowImage(const CAlarmInfo& item);
  // Hours (not limited to 24), minutes and seconds: "25:01.01".
  static QString FormatRunTime(std::int64_t nSeconds);

  // The notice values of the most recent firing (for the caller's tests and
  // the Test command's view of what was shown).
  const CNoticeValues& LastNotice() const { return m_lastNotice; }

 private:
  // One firing without the check that follows it.
  void Fire(CAlarmInfo* pItem, bool bReal, const QString& strCaption);
  void MoveOn(CAlarmInfo* pItem, const CNoticeValues& answer);

  CRingloxDoc& m_doc;
  SchedulerState m_state;
  INotice& m_notice;
  ITrayIcon& m_tray;
  ISchedulerWindow& m_window;
  IActionPlayer& m_player;
  CNoticeValues m_lastNotice;
  bool m_bInCheckDue = false;
};
