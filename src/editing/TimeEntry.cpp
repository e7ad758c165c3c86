#include "editing/TimeEntry.h"

#include <cstdlib>
#include <limits>

#include "model/AppServices.h"

namespace {

// The first of a marker letter, trying the lower case before the upper case.
int FindMarker(const QString& s, QChar lower, QChar upper)
{
  int n = s.indexOf(lower);
  if (n < 0)
    n = s.indexOf(upper);
  return n;
}

QString StripBlanks(const QString& s)
{
  int b = 0;
  int e = s.size();
  while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
  return s.mid(b, e - b);
}

// The text in front of an AM/PM marker; nMeridiem 1 AM, 2 PM, 0 none.
QString WithoutMarker(const QString& strText, int& nMeridiem)
{
  nMeridiem = 0;
  int n = FindMarker(strText, u'p', u'P');
  if (n >= 0) {
    nMeridiem = 2;
    return strText.left(n);
  }
  n = FindMarker(strText, u'a', u'A');
  if (n >= 0) {
    nMeridiem = 1;
    return strText.left(n);
  }
  return strText;
}

// atoi: leading blanks, an optional sign, digits up to the first non-digit;
// no digits give 0. Values that do not fit an unsigned 16-bit part come back
// as -1 so they fail the range test instead of wrapping into range.
int ReadPart(const QString& s)
{
  int i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\n' || s[i] == u'\r' ||
                          s[i] == u'\v' || s[i] == u'\f'))
    ++i;
  bool bNegative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    bNegative = s[i] == u'-';
    ++i;
  }
  long long n = 0;
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
    n = n * 10 + (s[i].unicode() - u'0');
    if (n > std::numeric_limits<unsigned short>::max())
      return -1;
  }
  if (bNegative && n != 0)
    return -1;
  return static_cast<int>(n);
}

}  // namespace

bool ParseTime(const QString& strText, CTime& time)
{
  int nMeridiem = 0;
  const QString s = StripBlanks(WithoutMarker(strText, nMeridiem));

  QString strHour, strMinute, strSecond;
  const int nColon = s.indexOf(u':');
  if (nColon >= 0) {
    strHour = s.left(nColon);
    const int nDot = s.indexOf(u'.', nColon + 1);
    strMinute = nDot >= 0 ? s.mid(nColon + 1, nDot - nColon - 1) : s.mid(nColon + 1);
    if (strHour.size() > 5 || strMinute.size() > 5)
      return false;
    if (nDot >= 0 && nDot + 1 < s.size() && s.size() - nDot - 1 <= 5)
      strSecond = s.mid(nDot + 1);
  } else {
    if (s.size() > 5)
      return false;
    strHour = s;
  }

  int nHour = ReadPart(strHour);
  const int nMinute = ReadPart(strMinute);
  const int nSecond = ReadPart(strSecond);
  if (nHour < 0 || nHour > 23 || nMinute < 0 || nMinute > 59 || nSecond < 0 || nSecond > 59)
    return false;
  if (nHour <= 12) {
    if (nMeridiem == 1 && nHour == 12)
      nHour = 0;
    else if (nMeridiem == 2 && nHour < 12)
      nHour += 12;
  }

  const CTime now = CTime::GetCurrentTime();
  try {
    time = CTime(now.GetYear(), now.GetMonth(), now.GetDay(), nHour, nMinute, nSecond);
  } catch (const CTimeError&) {
    return false;
  }
  return true;
}

QString FormatTimeColon(CTime t, bool bSeconds)
{
  return AppServices().FormatTime(t, true, bSeconds);
}

TimePart TimePartAt(const QString& strText, int nCaret)
{
  int nMeridiem = 0;
  const QString s = StripBlanks(WithoutMarker(strText, nMeridiem));
  const int nColon = s.indexOf(u':');
  const int nDotFound = s.indexOf(u'.');
  const int nDot = nDotFound < 0 ? s.size() : nDotFound;
  if (nColon >= 0 && nColon < nCaret)
    return (nDotFound < 0 || nDot >= nCaret) ? TIME_PART_MINUTE : TIME_PART_SECOND;
  return TIME_PART_HOUR;
}

QString StepTimeText(const QString& strText, int nCaret, bool bUp, bool bSeconds,
                     CTime timeFallback)
{
  CTime t;
  if (!ParseTime(strText, t))
    return FormatTimeColon(timeFallback, false);
  static constexpr int kStep[] = {3600, 60, 1};
  const int nStep = kStep[TimePartAt(strText, nCaret)];
  // Seconds arithmetic passes midnight freely: 23:30 plus an hour is 0:30
  // (of the next day, which only the time of day shows).
  t += CTimeSpan(bUp ? nStep : -nStep);
  return FormatTimeColon(t, bSeconds);
}
