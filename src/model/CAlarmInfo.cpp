#include "model/CAlarmInfo.h"

#include <algorithm>

#include "model/AppServices.h"

// Values outside the limits the dialog keeps (they can come from the
// interval and day fields, or from a damaged file) are given a defined
// meaning, so that one step always makes progress or completes the item and
// a catch-up loop that repeats the step while the item is due always ends:
// - an interval below 1 (rules 0 to 4) counts as 1;
// - a yearly month outside 1..12 is clamped into 1..12;
// - a day above 31 counts as 31; a negative day completes the item;
// - an ordinal outside 0..4 is clamped (above 4 is "last");
// - an empty weekday mask (weekly rule, ordinal form) means the weekday of
//   the occurrence the step starts from;
// - an unknown rule, or a result the calendar cannot form (a time that the
//   C library cannot convert, a year beyond its range), completes the item.

namespace {

constexpr std::int64_t kDay = 86400;

CTime AtMinute(CTime t)
{
  std::tm tm{};
  if (!t.GetLocalTm(tm))
    return t;
  return CTime(t.GetTime() - tm.tm_sec);
}

CTime NowAtMinute()
{
  return AtMinute(CTime::GetCurrentTime());
}

// The date at the local time of day of tTime.
CTime Combine(const CDate& date, CTime tTime)
{
  int nMonth = 0, nDay = 0, nYear = 0;
  date.GetMDY(nMonth, nDay, nYear);
  std::tm tm{};
  if (!tTime.GetLocalTm(tm))
    throw CTimeError("time of day cannot be converted");
  return CTime(nYear, nMonth, nDay, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

bool AddSeconds(CTime t, std::int64_t nSeconds, CTime& out)
{
  std::int64_t r = 0;
  if (__builtin_add_overflow(t.GetTime(), nSeconds, &r))
    return false;
  out = CTime(r);
  return true;
}

// Weekday bit of a local weekday 1 Sunday .. 7 Saturday.
std::uint8_t DayBit(int nWeekday)
{
  return static_cast<std::uint8_t>(1u << (nWeekday - 1));
}

}  // namespace

CAlarmInfo::CAlarmInfo() : m_timeAlarm(NowAtMinute())
{
  SetRecurDefaults();
}

CAlarmInfo::CAlarmInfo(const CDate& date, CTime tTime, const QString& strDescription, int nType)
    : m_nType(nType), m_timeAlarm(Combine(date, tTime)), m_strDescription(strDescription)
{
  SetRecurDefaults();
}

CAlarmInfo::CAlarmInfo(const QString& strDescription, int nType)
    : m_nType(nType),
      m_timeAlarm(nType == TYPE_COUNTDOWN || nType == TYPE_TIMER ? CTime::GetCurrentTime()
                                                                 : NowAtMinute()),
      m_strDescription(strDescription)
{
  SetRecurDefaults();
}

CAlarmInfo::CAlarmInfo(const CAlarmInfo& o) : CObject()
{
  *this = o;
}

CAlarmInfo& CAlarmInfo::operator=(const CAlarmInfo& o)
{
  m_actions = o.m_actions;
  m_nType = o.m_nType;
  m_bComplete = o.m_bComplete;
  m_timeAlarm = o.m_timeAlarm;
  m_strDescription = o.m_strDescription;
  m_timeOccurrence = o.m_timeOccurrence;
  m_strOrigDescription = o.m_strOrigDescription;
  m_nRecurType = o.m_nRecurType;
  m_nEvery = o.m_nEvery;
  m_byDays = o.m_byDays;
  m_nDay = o.m_nDay;
  m_nWeekOrdinal = o.m_nWeekOrdinal;
  m_dateEnd = o.m_dateEnd;
  m_bValid = 1;
  m_strActionError = o.m_strActionError;
  m_strUid = o.m_strUid;
  m_strETag = o.m_strETag;
  return *this;
}

bool CAlarmInfo::operator==(const CAlarmInfo& o) const
{
  return m_actions == o.m_actions && m_nType == o.m_nType && m_bComplete == o.m_bComplete &&
         m_timeAlarm == o.m_timeAlarm && m_strDescription == o.m_strDescription &&
         m_timeOccurrence == o.m_timeOccurrence && m_strOrigDescription == o.m_strOrigDescription &&
         m_nRecurType == o.m_nRecurType && m_nEvery == o.m_nEvery && m_byDays == o.m_byDays &&
         m_nDay == o.m_nDay && m_nWeekOrdinal == o.m_nWeekOrdinal &&
         m_dateEnd.m_lJulian == o.m_dateEnd.m_lJulian;
}

void CAlarmInfo::SetRecurDefaults()
{
  m_nRecurType = RECUR_DAYS;
  m_nEvery = 1;
  m_nDay = 0;
  m_nWeekOrdinal = 0;
  m_byDays = DayBit(m_timeAlarm.GetDayOfWeek());
  m_dateEnd = CDate(DATE_NEVER);
  m_timeOccurrence = m_timeAlarm;
  m_strOrigDescription = m_strDescription;
}

void CAlarmInfo::SetToNow()
{
  m_timeAlarm = NowAtMinute();
}

bool CAlarmInfo::AddSpan(int nAmount, int nUnits)
{
  static const std::int64_t kUnit[] = {60, 3600, kDay};
  if (nUnits >= 0 && nUnits <= 2)
    AddSeconds(m_timeAlarm, static_cast<std::int64_t>(nAmount) * kUnit[nUnits], m_timeAlarm);
  return m_bValid;
}

void CAlarmInfo::SetAlarmTime(const CDate& date, CTime tTime)
{
  m_timeAlarm = Combine(date, tTime);
}

void CAlarmInfo::SetOccurrenceTime(const CDate& date, CTime tTime)
{
  m_timeOccurrence = Combine(date, tTime);
}

QString CAlarmInfo::GetDateText() const
{
  return AppServices().FormatDate(m_timeAlarm, false);
}

QString CAlarmInfo::GetTimeText() const
{
  return AppServices().FormatTime(m_timeAlarm, false, false);
}

QString CAlarmInfo::GetTimeDateText() const
{
  return GetTimeText() + QLatin1Char(' ') + GetDateText();
}

int CAlarmInfo::Interval() const
{
  return std::max(m_nEvery, 1);
}

bool CAlarmInfo::ScheduleNext()
{
  m_strDescription = m_strOrigDescription;
  m_timeAlarm = m_timeOccurrence;

  CTime next = m_timeAlarm;
  bool bOk = true;
  try {
    switch (m_nRecurType) {
      case RECUR_MINUTES:
        bOk = AddSeconds(m_timeAlarm, std::int64_t{60} * Interval(), next);
        break;
      case RECUR_HOURS:
        bOk = AddSeconds(m_timeAlarm, std::int64_t{3600} * Interval(), next);
        break;
      case RECUR_DAYS:
        bOk = AddSeconds(m_timeAlarm, kDay * Interval(), next);
        break;
      case RECUR_WEEKLY:
        next = StepWeekly(m_timeAlarm, bOk);
        break;
      case RECUR_MONTHLY:
        next = StepMonthly(m_timeAlarm, bOk);
        break;
      case RECUR_YEARLY:
        next = StepYearly(m_timeAlarm, bOk);
        break;
      default:
        bOk = false;  // no rule to step by: it would stay due for ever
        break;
    }
  } catch (const CTimeError&) {
    bOk = false;
  }
  if (!bOk) {
    m_bComplete = true;
    return false;
  }
  m_timeAlarm = next;
  m_timeOccurrence = m_timeAlarm;
  return true;
}

CTime CAlarmInfo::StepWeekly(CTime t, bool& bOk) const
{
  std::tm tm{};
  if (!t.GetLocalTm(tm)) {
    bOk = false;
    return t;
  }
  const int h = tm.tm_wday + 1;  // 1 Sunday .. 7 Saturday
  std::uint8_t mask = m_byDays & 0x7F;
  if (mask == 0)
    mask = DayBit(h);
  for (int d = h + 1; d <= 7; ++d)
    if (mask & DayBit(d))
      return CTime(t.GetTime() + (d - h) * kDay);

  int m = 1;
  while (!(mask & DayBit(m))) ++m;
  CTime u;
  if (!AddSeconds(t, 7 * kDay * Interval(), u) || !u.GetLocalTm(tm)) {
    bOk = false;
    return t;
  }
  const int w = tm.tm_wday + 1;
  return CTime(u.GetTime() - (w - 1) * kDay + (m - 1) * kDay);
}

int CAlarmInfo::OrdinalDay(int nYear, int nMonth) const
{
  // Bits tested Monday first, Sunday last; CDate numbers Monday 1 .. Sunday 7.
  static const std::uint8_t kOrder[] = {DAY_MONDAY, DAY_TUESDAY,  DAY_WEDNESDAY, DAY_THURSDAY,
                                        DAY_FRIDAY, DAY_SATURDAY, DAY_SUNDAY};
  std::uint8_t mask = m_byDays & 0x7F;
  if (mask == 0)
    mask = DayBit(m_timeAlarm.GetDayOfWeek());
  int nWeekday = 1;
  while (!(mask & kOrder[nWeekday - 1])) ++nWeekday;

  const CDate first(CDate::JulianOf(nMonth, 1, nYear));
  int nDay = 1 + (nWeekday - first.GetDayOfWeek() + 7) % 7;
  const int nOrdinal = std::clamp(m_nWeekOrdinal, 0, WEEK_LAST);
  nDay += 7 * std::min(nOrdinal, 3);
  if (nOrdinal == WEEK_LAST && nDay + 7 <= CDate::DaysInMonth(nMonth, nYear))
    nDay += 7;
  return nDay;
}

CTime CAlarmInfo::StepMonthly(CTime t, bool& bOk) const
{
  std::tm tm{};
  if (!t.GetLocalTm(tm) || m_nDay < 0) {
    bOk = false;
    return t;
  }
  const int n = Interval();
  std::int64_t year = tm.tm_year + 1900;
  std::int64_t month = tm.tm_mon + 1;
  if (n < 13) {
    month += n;
  } else {
    year += n / 12;
    month += n % 12;
  }
  if (month > 12) {
    month -= 12;
    ++year;
  }
  if (year > 0xFFFF) {  // beyond what a date can hold
    bOk = false;
    return t;
  }
  return OnRuleDay(static_cast<int>(year), static_cast<int>(month), tm);
}

CTime CAlarmInfo::StepYearly(CTime t, bool& bOk) const
{
  std::tm tm{};
  if (!t.GetLocalTm(tm) || m_nDay < 0 || tm.tm_year + 1900 >= 0xFFFF) {
    bOk = false;
    return t;
  }
  return OnRuleDay(tm.tm_year + 1900 + 1, std::clamp(m_nEvery, 1, 12), tm);
}

CTime CAlarmInfo::OnRuleDay(int nYear, int nMonth, const std::tm& tmTime) const
{
  int nDay;
  if (m_nDay != 0) {
    nDay = std::min(m_nDay, 31);
    if (!CDate::IsValidDay(nMonth, nDay, nYear)) {
      // The month lacks the day: move on a month rather than clamp.
      if (++nMonth > 12) {
        nMonth = 1;
        ++nYear;
      }
    }
  } else {
    nDay = OrdinalDay(nYear, nMonth);
  }
  return CTime(nYear, nMonth, nDay, tmTime.tm_hour, tmTime.tm_min, 0);
}

void CAlarmInfo::EndOccurrence(CTime r)
{
  SetType(TYPE_RECURRING);
  bool bEndAhead = false;
  try {
    bEndAhead = m_dateEnd.IsAfter(r);
  } catch (const CTimeError&) {
    // An end date the calendar cannot place (a damaged file): treat it as passed.
  }
  if (bEndAhead)
    ScheduleNext();
  else
    SetComplete(true);
  if (m_dateEnd.m_lJulian < GetAlarmDate().m_lJulian)
    SetComplete(true);
}

void CAlarmInfo::RemindAgain(const QString& strText, int nAmount, int nUnits)
{
  SetToNow();
  SetDescription(strText);
  AddSpan(nAmount, nUnits);
  if (m_nType == TYPE_RECURRING)
    m_nType = TYPE_REMINDER;
}

void CAlarmInfo::UpdateTimer(CTime now)
{
  if (IsTimerRunning())
    m_timeOccurrence = now;
}

void CAlarmInfo::StopTimer(CTime now)
{
  m_bComplete = true;
  SetEndDate(now);
}

void CAlarmInfo::StartTimer(CTime now)
{
  // Move the start on by the stopped span so the pause is not counted.
  m_timeAlarm += now - m_timeOccurrence;
  m_timeOccurrence = now;
  m_bComplete = false;
}

void CAlarmInfo::ResetTimer(CTime now)
{
  m_bComplete = true;
  m_timeAlarm = now;
  m_timeOccurrence = now;
}

COldAlarmInfo::COldAlarmInfo() : m_timeAlarm(NowAtMinute())
{
  m_byDays = DayBit(m_timeAlarm.GetDayOfWeek());
  m_timeOccurrence = m_timeAlarm;
}

CAlarmInfo COldAlarmInfo::ToAlarmInfo() const
{
  CAlarmInfo info;
  info.m_actions = CActions(ACTION_POPUP);
  info.m_nType = m_nType;
  info.m_bComplete = m_bComplete;
  info.m_timeAlarm = m_timeAlarm;
  info.m_strDescription = m_strDescription;
  info.m_timeOccurrence = m_timeOccurrence;
  info.m_strOrigDescription = m_strOrigDescription;
  info.m_nRecurType = m_nRecurType;
  info.m_nEvery = m_nEvery;
  info.m_byDays = m_byDays;
  info.m_nDay = m_nDay;
  info.m_nWeekOrdinal = m_nWeekOrdinal;
  info.m_dateEnd = m_dateEnd;
  return info;
}
