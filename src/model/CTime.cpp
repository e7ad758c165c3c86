/*
 * Turns local calendar fields into seconds since 1970 and back through the C library. The
 * constructor goes in by mktime; the component getters and Format come out through GetLocalTm, so
 * each getter call converts afresh.
 */
#include "model/CTime.h"

#include "platform/Clock.h"

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
  // The day is checked only against 31, so mktime carries a short month's surplus: 31 April
  // becomes 1 May.
  if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 ||
      nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59)
    throw CTimeError("time components out of range");
  std::tm tm{};
  tm.tm_year = nYear - 1900;
  tm.tm_mon = nMonth - 1;
  tm.tm_mday = nDay;
  tm.tm_hour = nHour;
  tm.tm_min = nMin;
  tm.tm_sec = nSec;
  tm.tm_isdst = nDST;
  // A successful mktime fills in 0..6, so a -1 that survives the call marks a failure.
  tm.tm_wday = -1;
  const std::time_t t = std::mktime(&tm);
  // mktime's -1 is also a valid moment (one second before 1970); tell them
  // apart by whether it normalised the fields.
  if (t == static_cast<std::time_t>(-1) && tm.tm_wday < 0)
    throw CTimeError("local time cannot be converted");
  m_time = static_cast<std::int64_t>(t);
}

CTime CTime::GetCurrentTime()
{
  return CTime(platform::NowSeconds());
}

bool CTime::GetLocalTm(std::tm& tm) const
{
  const std::time_t t = static_cast<std::time_t>(m_time);
  return localtime_r(&t, &tm) != nullptr;
}

int CTime::Component(int std::tm::*field, int add) const
{
  std::tm tm{};
  // A failed conversion gives a plain 0 without add, a value no real month or weekday has.
  if (!GetLocalTm(tm))
    return 0;
  return tm.*field + add;
}

int CTime::GetYear() const { return Component(&std::tm::tm_year, 1900); }
int CTime::GetMonth() const { return Component(&std::tm::tm_mon, 1); }
int CTime::GetDay() const { return Component(&std::tm::tm_mday); }
int CTime::GetHour() const { return Component(&std::tm::tm_hour); }
int CTime::GetMinute() const { return Component(&std::tm::tm_min); }
int CTime::GetSecond() const { return Component(&std::tm::tm_sec); }
int CTime::GetDayOfWeek() const { return Component(&std::tm::tm_wday, 1); }

QString CTime::Format(const char* pszFormat) const
{
  std::tm tm{};
  if (!GetLocalTm(tm))
    return QString();
  char buf[128];
  // strftime returns 0 when the text does not fit the buffer, which gives an empty string.
  const size_t n = std::strftime(buf, sizeof buf, pszFormat, &tm);
  return QString::fromLocal8Bit(buf, static_cast<qsizetype>(n));
}
