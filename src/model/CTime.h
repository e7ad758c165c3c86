#pragma once
#include <QString>
#include <cstdint>
#include <ctime>
#include <stdexcept>

// A span of seconds, signed 64-bit.
class CTimeSpan {
public:
  CTimeSpan() = default;
  explicit CTimeSpan(std::int64_t seconds) : m_span(seconds) {}
  CTimeSpan(std::int64_t days, int hours, int minutes, int seconds)
      : m_span(((days * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  std::int64_t GetTotalSeconds() const { return m_span; }
  std::int64_t GetTotalMinutes() const { return m_span / 60; }
  std::int64_t GetTotalHours() const { return m_span / 3600; }
  std::int64_t GetDays() const { return m_span / 86400; }
  int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
  int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
  int GetSeconds() const { return static_cast<int>(m_span - GetTotalMinutes() * 60); }

  CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_span + o.m_span); }
  CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_span - o.m_span); }
  auto operator<=>(const CTimeSpan&) const = default;

private:
  std::int64_t m_span = 0;
};

// Thrown when local components cannot form a time point.
class CTimeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A moment: signed 64-bit seconds since 1970-01-01 00:00:00 UTC. Local
// components go through the C library, so daylight saving is the system's.
class CTime {
public:
  CTime() = default;
  CTime(std::int64_t t) : m_time(t) {}  // NOLINT: implicit like the original
  // Local date and time; nDST < 0 lets the system decide. Throws CTimeError
  // for a year before 1900, components out of range or an unconvertible time.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

  static CTime GetCurrentTime();

  std::int64_t GetTime() const { return m_time; }

  // Local broken-down time; false when the C library cannot convert it.
  bool GetLocalTm(std::tm& tm) const;

  int GetYear() const;
  int GetMonth() const;      // 1..12
  int GetDay() const;        // 1..31
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 Sunday .. 7 Saturday

  // strftime on the local time; empty when the time cannot be converted.
  QString Format(const char* pszFormat) const;

  CTime operator+(CTimeSpan s) const { return CTime(m_time + s.GetTotalSeconds()); }
  CTime operator-(CTimeSpan s) const { return CTime(m_time - s.GetTotalSeconds()); }
  CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
  CTime& operator+=(CTimeSpan s) { m_time += s.GetTotalSeconds(); return *this; }
  CTime& operator-=(CTimeSpan s) { m_time -= s.GetTotalSeconds(); return *this; }
  auto operator<=>(const CTime&) const = default;

private:
  int Component(int std::tm::*field, int add = 0) const;

  std::int64_t m_time = 0;
};
