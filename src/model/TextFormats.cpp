/*
 * Turns a moment or a span into display text by a numeric format code. The locale's own forms go
 * through ByPicture, which fills in the platform's pictures; the fixed forms go through strftime
 * in CTime::Format. Both paths give an empty text when the time has no local form. The alternate
 * and colon flags may first change the code, then a switch picks the format.
 */
#include "model/TextFormats.h"

#include "platform/LocalePictures.h"

namespace {
QString ByPicture(CTime t, QString (*pick)(const platform::LocalePictures&))
{
  std::tm tm{};
  if (!t.GetLocalTm(tm))
    return QString();
  const platform::LocalePictures pictures = platform::CurrentLocalePictures();
  return platform::FormatPicture(pick(pictures), tm, pictures);
}

QString Counted(long long n, const char* pszOne, const char* pszMany)
{
  return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? pszOne : pszMany);
}
}  // namespace

QString FormatDateText(CTime t, int nDateFormat, bool bAlternate)
{
  int nCode = nDateFormat;
  // The alternate form trades the locale's pictures for fixed ones, 0 to 2 and 1 to 4. Code 2
  // tests the flag again to drop the weekday.
  if (bAlternate && nCode == 0)
    nCode = 2;
  else if (bAlternate && nCode == 1)
    nCode = 4;
  switch (nCode) {
    case 0:
      return ByPicture(t, [](const platform::LocalePictures& p) { return p.strLongDate; });
    case 1:
      return ByPicture(t, [](const platform::LocalePictures& p) { return p.strShortDate; });
    case 2:
      return t.Format(bAlternate ? "%B %d, %Y" : "%A, %B %d, %Y");
    case 3:
      return t.Format("%b. %d, %Y");
    case 4:
      return t.Format("%m/%d/%Y");
    case 5:
      return t.Format("%m/%d/%y");
    default:
      return t.Format("%x");
  }
}

QString FormatTimeText(CTime t, int nTimeFormat, bool bColon, bool bSeconds)
{
  int nCode = nTimeFormat;
  if (nCode == 3 && bColon)
    nCode = 2;
  switch (nCode) {
    case 0:
      if (!bSeconds)
        return ByPicture(t, [](const platform::LocalePictures& p) {
          return platform::TimePictureWithoutSeconds(p.strTime);
        });
      else {
        QString s = ByPicture(t, [](const platform::LocalePictures& p) { return p.strTime; });
        const QString sep = platform::CurrentLocalePictures().strTimeSep;
        // The last separator is the one before the seconds, so with ":" the text 10:15:30 becomes
        // 10:15.30. An empty separator has no place to replace and is ruled out first.
        const qsizetype at = sep.isEmpty() ? -1 : s.lastIndexOf(sep);
        if (at >= 0)
          s.replace(at, sep.size(), QStringLiteral("."));
        return s;
      }
    case 1:
      return t.Format(bSeconds ? "%I:%M.%S %p" : "%I:%M %p");
    case 2:
      return t.Format(bSeconds ? "%H:%M.%S" : "%H:%M");
    case 3:
      return t.Format(bSeconds ? "%H%M.%S" : "%H%M");
    default:
      return t.Format("%X");
  }
}

QString FormatDurationText(CTimeSpan span)
{
  // Each part is the remainder left by the larger ones: 90061 seconds give "1 day, 1 hour, 1
  // minute, 1 second".
  return Counted(span.GetDays(), "day", "days") + QStringLiteral(", ") +
         Counted(span.GetHours(), "hour", "hours") + QStringLiteral(", ") +
         Counted(span.GetMinutes(), "minute", "minutes") + QStringLiteral(", ") +
         Counted(span.GetSeconds(), "second", "seconds");
}

int DateEntryStyleOf(int nDateFormat)
{
  switch (nDateFormat) {
    case 0:
    case 2:
    case 3:
      return 0;
    case 1:
      return 1;
    case 4:
      return 4;
    default:
      return nDateFormat >= 5 ? 3 : 0;
  }
}
