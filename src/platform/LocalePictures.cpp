/*
 * Derives date and time pictures from a Qt locale and formats a std::tm by them. The time picture
 * is first translated from Qt's letters into the program's own, and the separator is then read
 * from the translated form. A set of pictures stored by SetLocalePictures replaces the derived
 * ones until it is cleared with an empty optional. FormatPicture takes AM and PM from the pictures
 * it is given, but weekday and month names from the default QLocale.
 */
#include "platform/LocalePictures.h"

#include <QLocale>

namespace platform {
namespace {
std::optional<LocalePictures>& Override()
{
  static std::optional<LocalePictures> pictures;
  return pictures;
}

// i must be a valid index. The result is at least 1, which keeps FormatPicture's loop moving.
int RunLength(const QString& s, int i)
{
  int n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}

// Qt writes 24-hour as h when no AM/PM marker is present, AP for the marker
// and t for the time zone; our syntax has H, tt and no zone.
QString FromQtTime(const QString& qt)
{
  // Without a marker h counts the hours of the whole day, so "h:mm:ss t" becomes "H:mm:ss", while
  // "h:mm:ss AP t" becomes "h:mm:ss tt".
  const bool b12 = qt.contains(QLatin1String("AP"), Qt::CaseInsensitive) ||
                   qt.contains(QLatin1Char('A')) || qt.contains(QLatin1Char('a'));
  QString out;
  bool bQuoted = false;
  for (int i = 0; i < qt.size(); ++i) {
    const QChar c = qt[i];
    if (c == QLatin1Char('\'')) {
      bQuoted = !bQuoted;
      out += c;
      continue;
    }
    if (bQuoted) {
      out += c;
      continue;
    }
    if (c == QLatin1Char('h')) {
      out += b12 ? QStringLiteral("h") : QStringLiteral("H");
    } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
      // Steps over the P of a two-letter marker, which would otherwise be copied; a lone A gives
      // the same tt.
      if (i + 1 < qt.size() && (qt[i + 1] == QLatin1Char('P') || qt[i + 1] == QLatin1Char('p')))
        ++i;
      out += QStringLiteral("tt");
    } else if (c == QLatin1Char('t')) {
      // The zone goes together with the blanks before it. The last letter of the run is left to
      // the loop's own step.
      i += RunLength(qt, i) - 1;
      while (out.endsWith(QLatin1Char(' '))) out.chop(1);
    } else {
      out += c;
    }
  }
  // A zone at the front leaves behind the blank that followed it.
  return out.trimmed();
}

// "h:mm:ss tt" gives ":" and "HH.mm.ss" gives ".". A picture without an hour field, or with a
// letter or quote right after it, falls back to ":".
QString TimeSeparatorOf(const QString& picture)
{
  // The characters after the first hour field up to the next field.
  int i = 0;
  while (i < picture.size() && picture[i].toLower() != QLatin1Char('h')) ++i;
  while (i < picture.size() && picture[i].toLower() == QLatin1Char('h')) ++i;
  QString sep;
  while (i < picture.size() && !picture[i].isLetter() && picture[i] != QLatin1Char('\''))
    sep += picture[i++];
  return sep.isEmpty() ? QStringLiteral(":") : sep;
}

QString Padded(int n, int width)
{
  return QString::number(n).rightJustified(width, QLatin1Char('0'));
}
}  // namespace

LocalePictures PicturesFromLocale(const QLocale& locale)
{
  LocalePictures p;
  p.strLongDate = locale.dateFormat(QLocale::LongFormat);
  p.strShortDate = locale.dateFormat(QLocale::ShortFormat);
  // The date pictures are kept as Qt gives them; the time must be translated before the next line
  // reads the separator from it.
  p.strTime = FromQtTime(locale.timeFormat(QLocale::LongFormat));
  p.strTimeSep = TimeSeparatorOf(p.strTime);
  // A locale without marker texts keeps the defaults of the struct.
  if (!locale.amText().isEmpty())
    p.strAM = locale.amText();
  if (!locale.pmText().isEmpty())
    p.strPM = locale.pmText();
  return p;
}

LocalePictures CurrentLocalePictures()
{
  if (Override())
    return *Override();
  return PicturesFromLocale(QLocale());
}

void SetLocalePictures(std::optional<LocalePictures> pictures)
{
  Override() = std::move(pictures);
}

QString TimePictureWithoutSeconds(const QString& strPicture)
{
  QString out;
  bool bQuoted = false;
  for (int i = 0; i < strPicture.size(); ++i) {
    const QChar c = strPicture[i];
    if (c == QLatin1Char('\''))
      bQuoted = !bQuoted;
    // "h:mm:ss tt" has been copied as "h:mm:" when the first s comes up; the colon is chopped, ss
    // is skipped and " tt" follows, giving "h:mm tt". Chopping stops at a letter or a quote, so
    // fields and literals stay.
    if (!bQuoted && c == QLatin1Char('s')) {
      // Drop the separator that led to the seconds as well.
      while (!out.isEmpty() && !out.back().isLetter() && out.back() != QLatin1Char('\''))
        out.chop(1);
      i += RunLength(strPicture, i) - 1;
      continue;
    }
    out += c;
  }
  return out;
}

QString FormatPicture(const QString& strPicture, const std::tm& tm, const LocalePictures& pictures)
{
  const QLocale loc;
  QString out;
  for (int i = 0; i < strPicture.size();) {
    const QChar c = strPicture[i];
    // "h 'o''clock'" at nine gives "9 o'clock". A quote left open takes the rest of the picture as
    // text.
    if (c == QLatin1Char('\'')) {
      // Quoted literal; '' inside or outside quotes is one quote.
      ++i;
      if (i < strPicture.size() && strPicture[i] == QLatin1Char('\'')) {
        out += c;
        ++i;
        continue;
      }
      while (i < strPicture.size()) {
        if (strPicture[i] == QLatin1Char('\'')) {
          if (i + 1 < strPicture.size() && strPicture[i + 1] == QLatin1Char('\'')) {
            out += QLatin1Char('\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += strPicture[i++];
      }
      continue;
    }
    const int n = RunLength(strPicture, i);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    const QString& marker = tm.tm_hour < 12 ? pictures.strAM : pictures.strPM;
    switch (c.unicode()) {
      // tm counts weekdays from Sunday as 0; Qt has Monday as 1 and Sunday as 7.
      case 'd':
        if (n == 1)
          out += QString::number(tm.tm_mday);
        else if (n == 2)
          out += Padded(tm.tm_mday, 2);
        else
          out += loc.dayName(tm.tm_wday == 0 ? 7 : tm.tm_wday,
                             n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        break;
      // tm counts months from 0 and Qt from 1, hence the added one.
      case 'M':
        if (n == 1)
          out += QString::number(tm.tm_mon + 1);
        else if (n == 2)
          out += Padded(tm.tm_mon + 1, 2);
        else
          out += loc.monthName(tm.tm_mon + 1, n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        break;
      case 'y': {
        // For 2005 tm_year is 105: y gives "5", yy gives "05", and three or more letters give
        // "2005".
        const int year = tm.tm_year + 1900;
        if (n == 1)
          out += QString::number(year % 100);
        else if (n == 2)
          out += Padded(year % 100, 2);
        else
          out += Padded(year, 4);
        break;
      }
      case 'h':
        out += n == 1 ? QString::number(hour12) : Padded(hour12, 2);
        break;
      case 'H':
        out += n == 1 ? QString::number(tm.tm_hour) : Padded(tm.tm_hour, 2);
        break;
      case 'm':
        out += n == 1 ? QString::number(tm.tm_min) : Padded(tm.tm_min, 2);
        break;
      case 's':
        out += n == 1 ? QString::number(tm.tm_sec) : Padded(tm.tm_sec, 2);
        break;
      case 't':
        out += n == 1 ? marker.left(1) : marker;
        break;
      default:
        // The whole run is copied, since i moves past all of it below.
        out += QString(n, c);
        break;
    }
    i += n;
  }
  return out;
}

}  // namespace platform
