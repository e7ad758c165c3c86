#pragma once
#include <QString>
#include <cstdint>

#include "model/CTime.h"

class CArchive;

// Display styles of a date (m_nFormat and Format's nStyle).
inline constexpr int DATE_LONG = 0;
inline constexpr int DATE_SHORT = 1;
inline constexpr int DATE_LONG_NOYEAR = 2;
inline constexpr int DATE_SHORT_YY = 3;
inline constexpr int DATE_SHORT_YYYY = 4;
inline constexpr int DATE_SHORT_NOYEAR = 5;
inline constexpr int DATE_MONTH = 6;
inline constexpr int DATE_YEAR = 7;
inline constexpr int DATE_WEEKDAY = 8;

// A calendar date as a Julian day number (1 January 2000 is 2451545),
// proleptic Gregorian, no time of day and no zone. Day 0 means "no date".
class CDate {
 public:
  // Today's local date.
  CDate() : CDate(Today(), 0) {}
  explicit CDate(std::int32_t lJulian, int nFormat = 0) : m_lJulian(lJulian), m_nFormat(nFormat) {}
  // Today's local date with a display style.
  static CDate TodayWithStyle(int nFormat) { return CDate(Today(), nFormat); }
  // From components; day 0 when they do not form a date (two-digit years are
  // placed in a century like MakeJulian does).
  static CDate FromMDY(int nMonth, int nDay, int nYear)
  {
    return CDate(MakeJulian(nMonth, nDay, nYear));
  }
  // The local date of a moment (day 0 when it cannot be converted).
  static CDate FromTime(CTime t);
  CDate(const CDate&) = default;
  CDate& operator=(const CDate&) = default;
  virtual ~CDate() = default;

  // Today's local day number, from the replaceable clock.
  static std::int32_t Today();

  // Day number, or 0 when the month is not 1..12 or the day does not exist.
  // A year below 100 is placed within 50 years of today's year.
  static std::int32_t MakeJulian(int nMonth, int nDay, int nYear);
  // The plain formula, with no validity test and no century rule.
  static std::int32_t JulianOf(int nMonth, int nDay, int nYear);

  std::int32_t GetJulian() const { return m_lJulian; }
  void SetJulian(std::int32_t lJulian) { m_lJulian = lJulian; }
  bool IsNull() const { return m_lJulian == 0; }

  int GetMonth() const;
  int GetDay() const;
  int GetYear() const;
  void GetMDY(int& nMonth, int& nDay, int& nYear) const;
  int GetDayOfWeek() const;  // 1 Monday .. 7 Sunday
  int GetDayOfYear() const;  // 1..366
  int DaysInMonth() const;

  static bool IsLeapYear(int nYear);
  static int DaysInYear(int nYear);
  static int DaysInMonth(int nMonth, int nYear);  // 0 for a month outside 1..12
  static bool IsValidDay(int nMonth, int nDay, int nYear);

  CDate operator++(int)
  {
    CDate prev = *this;
    ++m_lJulian;
    return prev;
  }
  CDate& operator++()
  {
    ++m_lJulian;
    return *this;
  }
  CDate& operator-=(int nDays)
  {
    m_lJulian -= nDays;
    return *this;
  }
  CDate& operator+=(int nDays)
  {
    m_lJulian += nDays;
    return *this;
  }
  bool operator==(const CDate& o) const { return m_lJulian == o.m_lJulian; }
  auto operator<=>(const CDate& o) const { return m_lJulian <=> o.m_lJulian; }

  // True when the local midnight starting this date is later than t. Throws
  // CTimeError for a year before 1900 or a midnight the system cannot convert.
  bool IsAfter(CTime t) const;
  // Local midnight starting this date (throws like IsAfter).
  CTime GetMidnight() const;

  // Sets the date from typed text (0 when it is not a date). The reference
  // day supplies a missing month or year; 0 means today. Returns m_lJulian.
  std::int32_t Parse(const QString& strText, std::int32_t lReference = 0);

  // The date text in a style, as it would fit a buffer of nBufSize characters
  // (terminator included): the long styles need 28, otherwise they are empty.
  QString Format(int nStyle, int nBufSize = 80) const;
  QString Format() const { return Format(m_nFormat); }

  // Storage form: the day number as four bytes (defined with the archive).
  void Serialize(CArchive& ar);

  // Names in the user's language (English without a translation); empty
  // outside 1..12 / 1..7 (1 is Monday). The abbreviations are what the
  // short pictures ("MMM", "ddd") show.
  static QString MonthName(int n);
  static QString MonthAbbrev(int n);
  static QString DayName(int n);
  static QString DayAbbrev(int n);
  // 1..12 for a word of at least three letters that begins a month name
  // in the user's language or in English (any case), else 0.
  static int MonthFromName(const QString& strWord);

  std::int32_t m_lJulian = 0;
  int m_nFormat = 0;  // display style; not stored in files
};

// The rule of a date entry field: the text (first 29 characters) parsed
// against today must give a date in 1971..2035. On success the date's day
// number is set (its style is kept) and true returned; otherwise pError, if
// given, receives the message the field shows.
bool CheckDateEntry(const QString& strText, CDate& date, QString* pError = nullptr);
inline constexpr const char* kInvalidDateMessage =
    "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.";
