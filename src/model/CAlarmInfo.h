#pragma once
#include <QString>
#include <cstdint>

#include "model/CActions.h"
#include "model/CArchive.h"
#include "model/CDate.h"
#include "model/CTime.h"

// Kinds of item (m_nType).
inline constexpr int TYPE_ALARM = 0;
inline constexpr int TYPE_COUNTDOWN = 1;
inline constexpr int TYPE_TIMER = 2;
inline constexpr int TYPE_RECURRING = 3;
inline constexpr int TYPE_REMINDER = 4;  // a recurring alarm waiting in a "remind me again" delay
inline constexpr int TYPE_NOTE = 5;

// Recurrence rules (m_nRecurType).
inline constexpr int RECUR_MINUTES = 0;
inline constexpr int RECUR_HOURS = 1;
inline constexpr int RECUR_DAYS = 2;
inline constexpr int RECUR_WEEKLY = 3;
inline constexpr int RECUR_MONTHLY = 4;
inline constexpr int RECUR_YEARLY = 5;

// Units of AddSpan and of "remind me again".
inline constexpr int SPAN_MINUTES = 0;
inline constexpr int SPAN_HOURS = 1;
inline constexpr int SPAN_DAYS = 2;

// Weekday bits of m_byDays.
inline constexpr std::uint8_t DAY_SUNDAY = 0x01;
inline constexpr std::uint8_t DAY_MONDAY = 0x02;
inline constexpr std::uint8_t DAY_TUESDAY = 0x04;
inline constexpr std::uint8_t DAY_WEDNESDAY = 0x08;
inline constexpr std::uint8_t DAY_THURSDAY = 0x10;
inline constexpr std::uint8_t DAY_FRIDAY = 0x20;
inline constexpr std::uint8_t DAY_SATURDAY = 0x40;

// m_nWeekOrdinal values; WEEK_LAST is the fifth occurrence when the month has one.
inline constexpr int WEEK_FIRST = 0;
inline constexpr int WEEK_SECOND = 1;
inline constexpr int WEEK_THIRD = 2;
inline constexpr int WEEK_FOURTH = 3;
inline constexpr int WEEK_LAST = 4;

// The end date "Never": 4 February 2036.
inline constexpr std::int32_t DATE_NEVER = 2464728;

// One item of the alarm list: alarm, countdown, timer, recurring alarm, its
// "remind me again" instance, or note.
class CAlarmInfo : public CObject {
 public:
  CAlarmInfo();
  // From the alarm dialog: the date at the local time of day of tTime.
  // Throws CTimeError when the date cannot be placed (no date, before 1900);
  // so do SetAlarmTime and SetOccurrenceTime.
  CAlarmInfo(const CDate& date, CTime tTime, const QString& strDescription, int nType);
  // Countdowns and timers start at this exact moment; other kinds at the
  // current minute.
  CAlarmInfo(const QString& strDescription, int nType);
  CAlarmInfo(const CAlarmInfo& o);
  CAlarmInfo& operator=(const CAlarmInfo& o);
  ~CAlarmInfo() override = default;

  void SetRecurDefaults();

  bool IsDue(CTime now) const { return now >= m_timeAlarm; }
  bool IsSnoozed(CTime t) const { return t != m_timeAlarm; }

  int GetType() const { return m_nType; }
  void SetType(int nType) { m_nType = nType; }
  bool IsComplete() const { return m_bComplete; }
  void SetComplete(bool bComplete) { m_bComplete = bComplete; }

  // m_timeAlarm = the current local time with seconds 0.
  void SetToNow();
  // Adds minutes (0), hours (1) or days of 86400 s (2); other units do nothing.
  bool AddSpan(int nAmount, int nUnits);

  void SetAlarmTime(const CDate& date, CTime tTime);
  void SetOccurrenceTime(const CDate& date, CTime tTime);
  CDate GetAlarmDate() const { return CDate::FromTime(m_timeAlarm); }
  CDate GetOccurrenceDate() const { return CDate::FromTime(m_timeOccurrence); }
  CDate GetEndDate() const { return m_dateEnd; }
  void SetEndDate(CTime t) { m_dateEnd = CDate::FromTime(t); }
  void SetEndDate(const CDate& date) { m_dateEnd.m_lJulian = date.m_lJulian; }

  void SetDescription(const QString& str) { m_strDescription = str; }
  const QString& GetDescription() const { return m_strDescription; }
  const QString& GetOrigDescription() const { return m_strOrigDescription; }

  QString GetDateText() const;
  QString GetTimeText() const;
  QString GetTimeDateText() const;

  // One step of a recurring alarm to its next occurrence. Minutes and hours
  // are exact elapsed steps; the other rules keep the local time of day. A
  // time of day that a forward change skips rings when the gap ends (and
  // m_timeOccurrence keeps the skipped reading); a repeated one rings once,
  // at its first occurrence. Returns false when the rule's values cannot give
  // one (the item is then marked complete).
  bool ScheduleNext();
  // After a recurring alarm or reminder has gone off for good (or a reminder
  // is deleted), at reference moment r: step on once, or complete it when
  // its end date has come.
  void EndOccurrence(CTime r);
  // "Remind me again": ring again after the span, with the edited text.
  void RemindAgain(const QString& strText, int nAmount, int nUnits);

  // Timers: elapsed = m_timeOccurrence - m_timeAlarm.
  CTimeSpan GetElapsed() const { return m_timeOccurrence - m_timeAlarm; }
  bool IsTimerRunning() const { return m_nType == TYPE_TIMER && !m_bComplete; }
  // A countdown or timer whose shown time changes every second.
  bool IsRunning() const
  {
    return !m_bComplete && (m_nType == TYPE_COUNTDOWN || m_nType == TYPE_TIMER);
  }
  // Once a second while running.
  void UpdateTimer(CTime now)
  {
    if (IsTimerRunning())
      m_timeOccurrence = now;
  }
  void StopTimer(CTime now);
  void StartTimer(CTime now);
  void ResetTimer(CTime now);

  // Storage form, defined with the archive ("CAlarmInfo", schema 3). Records
  // with an older schema take their layout from the archive's file version.
  static const CRuntimeClass classCAlarmInfo;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCAlarmInfo; }
  void Serialize(CArchive& ar) override;

  bool operator==(const CAlarmInfo& o) const;

  // The fields the heartbeat reads of every item every second come first,
  // in the object's first cache line: the large action set follows them.
  int m_nType = TYPE_ALARM;
  bool m_bComplete = false;
  // The number the flag was read as: while the item stays complete it is
  // written back as read (2 stays 2), so the file keeps what it held.
  std::int32_t m_nStoredComplete = 0;
  CTime m_timeAlarm;
  QString m_strDescription;
  CTime m_timeOccurrence;
  QString m_strOrigDescription;
  int m_nRecurType = RECUR_DAYS;
  int m_nEvery = 1;
  std::uint8_t m_byDays = 0;
  int m_nDay = 0;
  int m_nWeekOrdinal = 0;
  CDate m_dateEnd{DATE_NEVER};
  int m_bValid = 1;  // not stored
  // Not stored, not compared: why an action of the last ringing failed
  // ("E-mail: ..."), shown on the item's row until it rings again or is edited.
  QString m_strActionError;
  // Not in the alarm file (older readers would reject new fields): the
  // iCalendar identity of an imported or exported item and the server's
  // version tag, kept in the side file beside it (CalendarIds.h).
  QString m_strUid;
  QString m_strETag;
  // Where the calendar server keeps the item, and a hash of the text it held
  // after the last sync: a different hash now is a change still to send.
  QString m_strHref;
  QString m_strSynced;

  CActions m_actions;

 private:
  // For reading from an archive, which sets every stored field: the clock
  // and calendar look-ups of the other constructors would be thrown away,
  // once per record of the file.
  struct BlankForReading {};
  explicit CAlarmInfo(BlankForReading) {}
  static std::unique_ptr<CObject> CreateForReading();

  // The rules by days, weeks, months and years step the local clock reading
  // (seconds counted as if the zone were UTC), so the time of day survives a
  // daylight-saving change; false when no next reading can be formed.
  bool OccurrenceReading(std::int64_t& nReading) const;
  bool StepWeekly(std::int64_t& nReading) const;
  bool StepMonthly(std::int64_t& nReading) const;
  bool StepYearly(std::int64_t& nReading) const;
  int OrdinalDay(int nYear, int nMonth) const;
  // The monthly and yearly rules' day in the month (fixed day or ordinal
  // weekday) at the hour and minute of tmTime, seconds 0.
  bool OnRuleDay(int nYear, int nMonth, const std::tm& tmTime, std::int64_t& nReading) const;
  int Interval() const;
};

// The record of the previous edition (no action set). Read from old files
// and turned into a CAlarmInfo with the pop-up notice as its only action.
class COldAlarmInfo : public CObject {
 public:
  COldAlarmInfo();
  ~COldAlarmInfo() override = default;

  // "COldAlarmInfo", schema 1; defined with the archive.
  static const CRuntimeClass classCOldAlarmInfo;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCOldAlarmInfo; }
  void Serialize(CArchive& ar) override;
  CAlarmInfo ToAlarmInfo() const;

  int m_nType = TYPE_ALARM;
  bool m_bComplete = false;
  // The number the flag was read as: while the item stays complete it is
  // written back as read (2 stays 2), so the file keeps what it held.
  std::int32_t m_nStoredComplete = 0;
  CTime m_timeAlarm;
  QString m_strDescription;
  CTime m_timeOccurrence;
  QString m_strOrigDescription;
  int m_nRecurType = RECUR_DAYS;
  int m_nEvery = 1;
  std::uint8_t m_byDays = 0;
  int m_nDay = 0;
  int m_nWeekOrdinal = 0;
  CDate m_dateEnd{DATE_NEVER};
  int m_bValid = 1;
};
