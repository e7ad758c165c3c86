/*
 * Turns calendar dates into Julian day numbers and back, reads typed dates and writes them as
 * text. JulianOf and Split are the two inverse formulas that the rest builds on: components go
 * through MakeJulian, which places short years and rejects impossible days, and the getters and
 * Format split the stored number again on each call. Parse walks the text with a Reader, then uses
 * the short order in the shared CDateFormat record to decide which number is the day and which the
 * month. Format takes its patterns and orders from that same record, so a reload of it changes
 * both. Day 0 is the failure result throughout.
 */
#include "model/CDate.h"

#include <QCoreApplication>
#include <cstdlib>

#include "model/CDateFormat.h"

namespace {

// In the user's language; English is still read. The abbreviations are
// words of their own: a language whose first three letters are not
// enough to tell two months apart says them otherwise.
const char* const kMonthNames[] = {
    QT_TRANSLATE_NOOP("CDate", "January"),   QT_TRANSLATE_NOOP("CDate", "February"),
    QT_TRANSLATE_NOOP("CDate", "March"),     QT_TRANSLATE_NOOP("CDate", "April"),
    QT_TRANSLATE_NOOP("CDate", "May"),       QT_TRANSLATE_NOOP("CDate", "June"),
    QT_TRANSLATE_NOOP("CDate", "July"),      QT_TRANSLATE_NOOP("CDate", "August"),
    QT_TRANSLATE_NOOP("CDate", "September"), QT_TRANSLATE_NOOP("CDate", "October"),
    QT_TRANSLATE_NOOP("CDate", "November"),  QT_TRANSLATE_NOOP("CDate", "December"),
};
const char* const kMonthAbbrevs[] = {
    QT_TRANSLATE_NOOP("CDate", "Jan"), QT_TRANSLATE_NOOP("CDate", "Feb"),
    QT_TRANSLATE_NOOP("CDate", "Mar"), QT_TRANSLATE_NOOP("CDate", "Apr"),
    QT_TRANSLATE_NOOP("CDate", "May"), QT_TRANSLATE_NOOP("CDate", "Jun"),
    QT_TRANSLATE_NOOP("CDate", "Jul"), QT_TRANSLATE_NOOP("CDate", "Aug"),
    QT_TRANSLATE_NOOP("CDate", "Sep"), QT_TRANSLATE_NOOP("CDate", "Oct"),
    QT_TRANSLATE_NOOP("CDate", "Nov"), QT_TRANSLATE_NOOP("CDate", "Dec"),
};
// Monday comes first, so the index is GetDayOfWeek's result less one.
const char* const kDayNames[] = {
    QT_TRANSLATE_NOOP("CDate", "Monday"),    QT_TRANSLATE_NOOP("CDate", "Tuesday"),
    QT_TRANSLATE_NOOP("CDate", "Wednesday"), QT_TRANSLATE_NOOP("CDate", "Thursday"),
    QT_TRANSLATE_NOOP("CDate", "Friday"),    QT_TRANSLATE_NOOP("CDate", "Saturday"),
    QT_TRANSLATE_NOOP("CDate", "Sunday"),
};
const char* const kDayAbbrevs[] = {
    QT_TRANSLATE_NOOP("CDate", "Mon"), QT_TRANSLATE_NOOP("CDate", "Tue"),
    QT_TRANSLATE_NOOP("CDate", "Wed"), QT_TRANSLATE_NOOP("CDate", "Thu"),
    QT_TRANSLATE_NOOP("CDate", "Fri"), QT_TRANSLATE_NOOP("CDate", "Sat"),
    QT_TRANSLATE_NOOP("CDate", "Sun"),
};
const int kDaysPerMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Longest run of characters Reader takes as one word; what follows stays in the text for the next
// read.
constexpr int kMaxWord = 30;
constexpr int kMaxEntry = 29;  // the date field is read into a 30-character buffer

// Today's local year, from the replaceable clock.
int CurrentYear()
{
  std::tm tm{};
  if (!CTime::GetCurrentTime().GetLocalTm(tm))
    return 1970;
  return tm.tm_year + 1900;
}

// A two-digit year goes to the century that puts it nearest today's year.
int PlaceInCentury(int nYear)
{
  const int nToday = CurrentYear();
  int nCentury = nToday / 100 * 100;
  const int r = nToday - nCentury;
  // With today in 2024, 80 is 56 away from 24 and becomes 1980, while 74 is exactly 50 away and
  // stays in this century as 2074. In 2080, 10 is 70 below and moves on to 2110.
  if (std::abs(r - nYear) > 50)
    nCentury += nYear < r ? 100 : -100;
  return nCentury + nYear;
}

struct Components {
  int nMonth, nDay, nYear;
};

// Inverse of JulianOf. It peels off 400-year cycles of 146097 days, then 4-year cycles of 1461
// days, then months, in years that begin on 1 March. The divisions truncate toward zero, so the
// result holds from day 1721120 (1 March of year 0) upward.
Components Split(std::int32_t lJulian)
{
  const std::int64_t j = 4 * (static_cast<std::int64_t>(lJulian) - 1721119) - 1;
  const std::int64_t c = j / 146097;
  const std::int64_t t = (j - 146097 * c) / 4;
  const std::int64_t ya = (4 * t + 3) / 1461;
  const std::int64_t dd = (4 * t - 1461 * ya + 7) / 4;
  const std::int64_t mm = (5 * dd - 3) / 153;
  const std::int64_t day = (5 * dd - 153 * mm + 2) / 5;
  std::int64_t year = 100 * c + ya;
  std::int64_t month;
  // Here mm counts months from March, so 10 and 11 are January and February of the next calendar
  // year. Day 2451545 gives year 1999, mm 10 and day 1, which becomes 1 January 2000.
  if (mm < 10) {
    month = mm + 3;
  } else {
    month = mm - 9;
    year += 1;
  }
  return {static_cast<int>(month), static_cast<int>(day), static_cast<int>(year)};
}

bool IsAlnum(QChar c)
{
  return c.isLetterOrNumber();
}

// Reading typed dates: a cursor over the text.
struct Reader {
  const QString& text;
  qsizetype pos = 0;
  const QString& strLong;

  bool AtEnd() const { return pos >= text.size(); }

  void SkipNonAlnum()
  {
    while (!AtEnd() && !IsAlnum(text[pos])) ++pos;
  }

  // A literal word of the long picture (a preposition, say) may stand
  // between the components.
  void SkipFiller()
  {
    while (!AtEnd() && text[pos] == QLatin1Char(' ')) ++pos;
    qsizetype end = pos;
    while (end < text.size() && end - pos < kMaxWord && IsAlnum(text[end])) ++end;
    if (end == pos)
      return;
    const QString word = text.mid(pos, end - pos);
    // With the long pattern "%d de %s de %d", the "de" in "5 de mayo" is found before a space and
    // skipped. The "5" is not in the pattern, so the cursor stays on it for Number.
    const qsizetype at = strLong.indexOf(word);
    if (at < 0)
      return;
    const qsizetype after = at + word.size();
    if (after == strLong.size() || strLong[after] == QLatin1Char(' '))
      pos = end;
  }

  // Text that has already ended is a success with value 0, which Parse counts as a missing
  // component. False means that no number above zero stands here; letters are left unread, so
  // MonthName can try the same place.
  bool Number(int& nValue)
  {
    nValue = 0;
    if (AtEnd())
      return true;
    SkipNonAlnum();
    // The limit is tested before each digit, so the value cannot pass 327679 and the int cannot
    // overflow.
    while (!AtEnd() && text[pos].isDigit() && nValue < 32768) {
      nValue = nValue * 10 + text[pos].digitValue();
      ++pos;
    }
    return nValue != 0;
  }

  bool MonthName(int& nValue)
  {
    nValue = 0;
    if (AtEnd())
      return true;
    SkipNonAlnum();
    const qsizetype start = pos;
    while (!AtEnd() && pos - start < kMaxWord && text[pos].isLetter()) ++pos;
    nValue = CDate::MonthFromName(text.mid(start, pos - start));
    return nValue != 0;
  }
};

}  // namespace

std::int32_t CDate::Today()
{
  // FromTime builds its result from an explicit day number, so the default constructor, which
  // calls Today, does not recurse.
  return FromTime(CTime::GetCurrentTime()).m_lJulian;
}

CDate CDate::FromTime(CTime t)
{
  std::tm tm{};
  if (!t.GetLocalTm(tm))
    return CDate(0);
  return CDate(JulianOf(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900));
}

std::int32_t CDate::JulianOf(int nMonth, int nDay, int nYear)
{
  std::int64_t m = nMonth, y = nYear;
  // Years are counted from March, which puts the leap day at the very end of a year. January 2000
  // is therefore month 10 of 1999.
  if (m > 2) {
    m -= 3;
  } else {
    m += 9;
    y -= 1;
  }
  const std::int64_t c = y / 100;
  const std::int64_t ya = y - 100 * c;
  // The term (153 * m + 2) / 5 is the number of days before month m: 0 for March, 31 for April, 61
  // for May.
  return static_cast<std::int32_t>((146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + nDay +
                                   1721119);
}

std::int32_t CDate::MakeJulian(int nMonth, int nDay, int nYear)
{
  // Components travel as unsigned 16-bit values.
  if (nYear < 0 || nYear > 0xFFFF)
    return 0;
  // The century must be settled before the day is checked, because whether 29 February exists
  // depends on the full year.
  if (nYear < 100)
    nYear = PlaceInCentury(nYear);
  if (!IsValidDay(nMonth, nDay, nYear))
    return 0;
  return JulianOf(nMonth, nDay, nYear);
}

int CDate::GetMonth() const
{
  return Split(m_lJulian).nMonth;
}
int CDate::GetDay() const
{
  return Split(m_lJulian).nDay;
}
int CDate::GetYear() const
{
  return Split(m_lJulian).nYear;
}

void CDate::GetMDY(int& nMonth, int& nDay, int& nYear) const
{
  const Components c = Split(m_lJulian);
  nMonth = c.nMonth;
  nDay = c.nDay;
  nYear = c.nYear;
}

int CDate::GetDayOfWeek() const
{
  const std::int64_t j = m_lJulian;
  // The inner remainder is 0 for a Sunday; adding 6 modulo 7 moves the 0 to Monday. Day 2451545
  // gives 6, then 5, then the result 6, a Saturday.
  return static_cast<int>(((j + 1) % 7 + 6) % 7) + 1;
}

int CDate::GetDayOfYear() const
{
  return static_cast<int>(m_lJulian - JulianOf(1, 1, GetYear())) + 1;
}

int CDate::DaysInMonth() const
{
  const Components c = Split(m_lJulian);
  return DaysInMonth(c.nMonth, c.nYear);
}

bool CDate::IsLeapYear(int nYear)
{
  return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

int CDate::DaysInYear(int nYear)
{
  return IsLeapYear(nYear) ? 366 : 365;
}

int CDate::DaysInMonth(int nMonth, int nYear)
{
  if (nMonth < 1 || nMonth > 12)
    return 0;
  // A month outside 1..12 has returned 0 above, which keeps the index in range and makes
  // IsValidDay refuse every day of such a month.
  return kDaysPerMonth[nMonth - 1] + (nMonth == 2 && IsLeapYear(nYear) ? 1 : 0);
}

bool CDate::IsValidDay(int nMonth, int nDay, int nYear)
{
  return nDay >= 1 && nDay <= DaysInMonth(nMonth, nYear);
}

CTime CDate::GetMidnight() const
{
  const Components c = Split(m_lJulian);
  return CTime(c.nYear, c.nMonth, c.nDay, 0, 0, 0);
}

bool CDate::IsAfter(CTime t) const
{
  return GetMidnight() > t;
}

std::int32_t CDate::Parse(const QString& strText, std::int32_t lReference)
{
  if (strText.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0) {
    m_lJulian = Today();
    return m_lJulian;
  }
  const Components ref = Split(lReference != 0 ? lReference : Today());
  const int nShortOrder = CDateFormat::Instance().m_nShortOrder;

  // Cleared before reading, so each early return below leaves the object at day 0 rather than at
  // its former date.
  m_lJulian = 0;
  Reader r{strText, 0, CDateFormat::Instance().m_szLong};
  int c[3] = {0, 0, 0};
  int nNamed = -1;  // which component holds a month name

  r.SkipFiller();
  if (!r.Number(c[0])) {
    if (!r.MonthName(c[0]))
      return 0;
    nNamed = 0;
  }
  r.SkipFiller();
  if (!r.Number(c[1])) {
    // A second month name is refused, so at most one component is a word.
    if (nNamed >= 0 || !r.MonthName(c[1]))
      return 0;
    nNamed = 1;
  }
  // Whatever follows the third number is not looked at.
  r.SkipFiller();
  if (!r.Number(c[2]))
    return 0;

  // A zero comes from text that has ended, so the nonzero values are always the first n of the
  // array. Empty text leaves n at 0 and is no date.
  int n = 0;
  for (int v : c)
    if (v != 0)
      ++n;

  int nMonth = 0, nDay = 0, nYear = ref.nYear;
  switch (n) {
    case 1:
      // A number alone is a day in the reference month; a month name alone is not a date.
      if (nNamed >= 0)
        return 0;
      nMonth = ref.nMonth;
      nDay = c[0];
      break;
    case 2:
      // A name settles the order whatever the regional setting: "5 Mar" gives c = {5, 3, 0} and
      // nNamed = 1, so the day is c[0].
      if (nNamed >= 0) {
        nMonth = c[nNamed];
        nDay = c[1 - nNamed];
      } else if (nShortOrder == 0) {
        nMonth = c[1];
        nDay = c[0];
      } else {
        nMonth = c[0];
        nDay = c[1];
      }
      break;
    case 3:
      // In year-first order "2024-3-15" is swapped to {15, 3, 2024}. A last number of 32 or more
      // cannot be a day, so "3/15/2024" is read there as month, day, year.
      if (nShortOrder == 1 && c[2] < 32) {
        std::swap(c[0], c[2]);
        nMonth = c[1];
        nDay = c[0];
      } else {
        const int m = nNamed >= 0 ? nNamed : nShortOrder == 0 ? 1 : 0;
        nMonth = c[m];
        nDay = c[1 - m];
      }
      nYear = c[2];
      break;
    default:
      return 0;
  }
  m_lJulian = MakeJulian(nMonth, nDay, nYear);
  return m_lJulian;
}

QString CDate::Format(int nStyle, int nBufSize) const
{
  const CDateFormat& f = CDateFormat::Instance();
  const Components c = Split(m_lJulian);

  QString monthText;
  switch (f.m_nMonthStyle) {
    case 1:
      monthText = QString::number(c.nMonth);
      break;
    case 2:
      monthText = QString::number(c.nMonth).rightJustified(2, QLatin1Char('0'));
      break;
    case 3:
      monthText = MonthAbbrev(c.nMonth);
      break;
    default:
      monthText = MonthName(c.nMonth);
      break;
  }

  QString out;
  switch (nStyle) {
    case DATE_LONG:
      if (nBufSize < 28)
        return QString();
      // FillPattern fills placeholders from left to right, so the arguments must follow the order
      // recorded for the pattern.
      if (f.m_nLongOrder == 0)
        out = CDateFormat::FillPattern(f.m_szLong, {c.nDay, monthText, c.nYear});
      else if (f.m_nLongOrder == 1)
        out = CDateFormat::FillPattern(f.m_szLong, {c.nYear, monthText, c.nDay});
      else
        out = CDateFormat::FillPattern(f.m_szLong, {monthText, c.nDay, c.nYear});
      break;
    case DATE_SHORT:
      // Resolved to one of the two explicit styles, so this recursion goes one level deep.
      return Format(f.m_bShortYear4 ? DATE_SHORT_YYYY : DATE_SHORT_YY, nBufSize);
    case DATE_LONG_NOYEAR:
      if (nBufSize < 28)
        return QString();
      if (f.m_nLongOrder == 0)
        out = CDateFormat::FillPattern(f.m_szLongNoYear, {c.nDay, monthText});
      else
        out = CDateFormat::FillPattern(f.m_szLongNoYear, {monthText, c.nDay});
      break;
    case DATE_SHORT_YY:
    case DATE_SHORT_YYYY: {
      const int y = nStyle == DATE_SHORT_YY ? c.nYear % 100 : c.nYear;
      if (f.m_nShortOrder == 0)
        out = CDateFormat::FillPattern(f.m_szShort, {c.nDay, c.nMonth, y});
      else if (f.m_nShortOrder == 1)
        out = CDateFormat::FillPattern(f.m_szShort, {y, c.nMonth, c.nDay});
      else
        out = CDateFormat::FillPattern(f.m_szShort, {c.nMonth, c.nDay, y});
      break;
    }
    case DATE_SHORT_NOYEAR:
      if (f.m_nShortOrder == 0)
        out = CDateFormat::FillPattern(f.m_szShortNoYear, {c.nDay, c.nMonth});
      else
        out = CDateFormat::FillPattern(f.m_szShortNoYear, {c.nMonth, c.nDay});
      break;
    case DATE_MONTH:
      out = monthText;
      break;
    case DATE_YEAR:
      out = QString::number(f.m_bShortYear4 ? c.nYear : c.nYear % 100);
      break;
    case DATE_WEEKDAY:
      out = f.m_bDayAbbrev ? DayAbbrev(GetDayOfWeek()) : DayName(GetDayOfWeek());
      break;
    default:
      return QString();
  }
  if (nBufSize <= 0)
    return QString();
  // One character is kept back for the terminator: a size of 5 leaves at most 4 characters.
  out.truncate(nBufSize - 1);
  return out;
}

QString CDate::MonthName(int n)
{
  if (n < 1 || n > 12)
    return QString();
  return QCoreApplication::translate("CDate", kMonthNames[n - 1]);
}

QString CDate::MonthAbbrev(int n)
{
  if (n < 1 || n > 12)
    return QString();
  return QCoreApplication::translate("CDate", kMonthAbbrevs[n - 1]);
}

QString CDate::DayName(int n)
{
  if (n < 1 || n > 7)
    return QString();
  return QCoreApplication::translate("CDate", kDayNames[n - 1]);
}

QString CDate::DayAbbrev(int n)
{
  if (n < 1 || n > 7)
    return QString();
  return QCoreApplication::translate("CDate", kDayAbbrevs[n - 1]);
}

int CDate::MonthFromName(const QString& strWord)
{
  if (strWord.size() < 3)
    return 0;
  for (bool bEnglish : {false, true}) {
    // Counting down lets the later month win when a beginning fits two: with French names "jui"
    // gives 7 for juillet, while "juin" fits only 6. The user's language is tried in full before
    // English.
    for (int m = 12; m >= 1; --m) {
      const QString name = bEnglish ? QString::fromLatin1(kMonthNames[m - 1]) : MonthName(m);
      if (strWord.size() <= name.size() && name.startsWith(strWord, Qt::CaseInsensitive))
        return m;
    }
  }
  return 0;
}

bool CheckDateEntry(const QString& strText, CDate& date, QString* pError)
{
  // Parsed into a local, so a refused entry leaves the caller's date untouched.
  CDate parsed(0);
  parsed.Parse(strText.left(kMaxEntry), 0);
  const int nYear = parsed.GetYear();
  if (parsed.m_lJulian == 0 || nYear < 1971 || nYear > 2035) {
    if (pError)
      *pError = QString::fromLatin1(kInvalidDateMessage);
    return false;
  }
  date.m_lJulian = parsed.m_lJulian;
  return true;
}
