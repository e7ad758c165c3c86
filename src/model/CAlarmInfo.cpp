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

// Local clock readings are counted in seconds as if the zone were UTC, so
// that whole days can be added to them without daylight saving in the way.
bool UtcOffset(std::int64_t t, long& nOffset)
{
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  if (static_cast<std::int64_t>(tt) != t || localtime_r(&tt, &tm) == nullptr)
    return false;
  nOffset = tm.tm_gmtoff;
  return true;
}

bool ReadingOf(CTime t, std::int64_t& nReading)
{
  long nOffset = 0;
  return UtcOffset(t.GetTime(), nOffset) &&
         !__builtin_add_overflow(t.GetTime(), std::int64_t{nOffset}, &nReading);
}

// The moment a local reading names. A reading that a forward change skips
// gives the first moment after the gap (bSkipped); one that a backward change
// repeats gives its first occurrence.
bool MomentOf(std::int64_t nReading, CTime& out, bool& bSkipped)
{
  constexpr std::int64_t kLimit = std::int64_t{1} << 56;
  if (nReading > kLimit || nReading < -kLimit)
    return false;
  // Offsets a day either side cover both sides of any change on that day.
  long nOffsets[2] = {};
  if (!UtcOffset(nReading - kDay, nOffsets[0]) || !UtcOffset(nReading + kDay, nOffsets[1]))
    return false;
  bool bFound = false;
  std::int64_t nBest = 0, nLow = INT64_MAX, nHigh = INT64_MIN;
  for (int i = 0; i < (nOffsets[0] == nOffsets[1] ? 1 : 2); ++i) {
    const long nOffset = nOffsets[i];
    long nOffsetThere = 0;
    const std::int64_t t = nReading - nOffset;
    if (!UtcOffset(t, nOffsetThere))
      return false;
    if (nOffsetThere == nOffset && (!bFound || t < nBest)) {
      nBest = t;
      bFound = true;
    }
    nLow = std::min(nLow, t);
    nHigh = std::max(nHigh, t);
  }
  if (bFound) {
    out = CTime(nBest);
    bSkipped = false;
    return true;
  }
  // Inside a gap the readings only rise: find the first moment past it.
  while (nLow < nHigh) {
    const std::int64_t nMid = nLow + (nHigh - nLow) / 2;
    long nOffset = 0;
    if (!UtcOffset(nMid, nOffset))
      return false;
    if (nMid + nOffset > nReading)
      nHigh = nMid;
    else
      nLow = nMid + 1;
  }
  out = CTime(nLow);
  bSkipped = true;
  return true;
}

bool ReadingTm(std::int64_t nReading, std::tm& tm)
{
  const std::time_t tt = static_cast<std::time_t>(nReading);
  return static_cast<std::int64_t>(tt) == nReading && gmtime_r(&tt, &tm) != nullptr;
}

// Weekday 1 Sunday .. 7 Saturday of a reading.
int WeekdayOf(std::int64_t nReading)
{
  const std::int64_t nDays = nReading >= 0 ? nReading / kDay : -((-nReading + kDay - 1) / kDay);
  return static_cast<int>(((nDays % 7) + 7 + 4) % 7) + 1;  // 1 January 1970 was a Thursday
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
  m_nStoredComplete = o.m_nStoredComplete;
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
  m_strHref = o.m_strHref;
  m_strSynced = o.m_strSynced;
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

bool CAlarmInfo::OccurrenceReading(std::int64_t& nReading) const
{
  // An occurrence whose time of day a forward change skipped rings where the
  // gap ends (m_timeAlarm) and keeps its own reading in m_timeOccurrence, as
  // that reading at the offset after the gap. A reminder may also ring right
  // at the gap's end, so its occurrence is read as it stands.
  if (m_nType != TYPE_REMINDER && m_timeOccurrence < m_timeAlarm) {
    long nOffset = 0;
    std::int64_t nCandidate = 0;
    CTime ring;
    bool bSkipped = false;
    if (UtcOffset(m_timeAlarm.GetTime(), nOffset) &&
        !__builtin_add_overflow(m_timeOccurrence.GetTime(), std::int64_t{nOffset}, &nCandidate) &&
        MomentOf(nCandidate, ring, bSkipped) && bSkipped && ring == m_timeAlarm) {
      nReading = nCandidate;
      return true;
    }
  }
  return ReadingOf(m_timeOccurrence, nReading);
}

bool CAlarmInfo::ScheduleNext()
{
  m_strDescription = m_strOrigDescription;
  const bool bWallClock = m_nRecurType >= RECUR_DAYS && m_nRecurType <= RECUR_YEARLY;
  std::int64_t nReading = 0;
  const bool bReading = bWallClock && OccurrenceReading(nReading);
  m_timeAlarm = m_timeOccurrence;

  CTime next = m_timeAlarm;
  CTime occurrence;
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
        bOk = bReading && !__builtin_add_overflow(nReading, kDay * Interval(), &nReading);
        break;
      case RECUR_WEEKLY:
        bOk = bReading && StepWeekly(nReading);
        break;
      case RECUR_MONTHLY:
        bOk = bReading && StepMonthly(nReading);
        break;
      case RECUR_YEARLY:
        bOk = bReading && StepYearly(nReading);
        break;
      default:
        bOk = false;  // no rule to step by: it would stay due for ever
        break;
    }
    bool bSkipped = false;
    if (bOk && bWallClock && (bOk = MomentOf(nReading, next, bSkipped))) {
      long nOffset = 0;
      occurrence = next;
      if (bSkipped && UtcOffset(next.GetTime(), nOffset))
        occurrence = CTime(nReading - nOffset);
    }
  } catch (const CTimeError&) {
    bOk = false;
  }
  if (!bOk) {
    m_bComplete = true;
    return false;
  }
  m_timeAlarm = next;
  m_timeOccurrence = bWallClock ? occurrence : m_timeAlarm;
  return true;
}

bool CAlarmInfo::StepWeekly(std::int64_t& nReading) const
{
  const int h = WeekdayOf(nReading);
  std::uint8_t mask = m_byDays & 0x7F;
  if (mask == 0)
    mask = DayBit(h);
  for (int d = h + 1; d <= 7; ++d)
    if (mask & DayBit(d))
      return !__builtin_add_overflow(nReading, (d - h) * kDay, &nReading);

  // Day m of the week N weeks on; the weekday is unchanged by whole weeks.
  int m = 1;
  while (!(mask & DayBit(m))) ++m;
  return !__builtin_add_overflow(nReading, 7 * kDay * Interval() + (m - h) * kDay, &nReading);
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

bool CAlarmInfo::StepMonthly(std::int64_t& nReading) const
{
  std::tm tm{};
  if (!ReadingTm(nReading, tm) || m_nDay < 0)
    return false;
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
  if (year > 0xFFFF)  // beyond what a date can hold
    return false;
  return OnRuleDay(static_cast<int>(year), static_cast<int>(month), tm, nReading);
}

bool CAlarmInfo::StepYearly(std::int64_t& nReading) const
{
  std::tm tm{};
  if (!ReadingTm(nReading, tm) || m_nDay < 0 || tm.tm_year + 1900 >= 0xFFFF)
    return false;
  return OnRuleDay(tm.tm_year + 1900 + 1, std::clamp(m_nEvery, 1, 12), tm, nReading);
}

bool CAlarmInfo::OnRuleDay(int nYear, int nMonth, const std::tm& tmTime,
                           std::int64_t& nReading) const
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
  std::tm tm{};
  tm.tm_year = nYear - 1900;
  tm.tm_mon = nMonth - 1;
  tm.tm_mday = nDay;
  tm.tm_hour = tmTime.tm_hour;
  tm.tm_min = tmTime.tm_min;
  nReading = static_cast<std::int64_t>(timegm(&tm));
  return true;
}

void CAlarmInfo::EndOccurrence(CTime r)
{
  bool bEndAhead = false;
  try {
    bEndAhead = m_dateEnd.IsAfter(r);
  } catch (const CTimeError&) {
    // An end date the calendar cannot place (a damaged file): treat it as passed.
  }
  // Step before the kind changes: the step reads a reminder's occurrence
  // differently.
  if (bEndAhead)
    ScheduleNext();
  else
    SetComplete(true);
  SetType(TYPE_RECURRING);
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
  info.m_nStoredComplete = m_nStoredComplete;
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
