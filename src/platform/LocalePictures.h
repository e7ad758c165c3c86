#pragma once
#include <QString>
#include <ctime>
#include <optional>

class QLocale;

// The user's regional date and time pictures and a formatter for them.
//
// Picture syntax: d dd ddd dddd (day, two-digit day, short and long weekday),
// M MM MMM MMMM (month likewise), y yy yyyy (year without century, two-digit,
// full), h hh (12-hour), H HH (24-hour), m mm, s ss, t tt (first letter of
// the AM/PM marker, whole marker), text in single quotes taken literally
// ('' is a quote); any other character is copied.
namespace platform {

struct LocalePictures {
  QString strLongDate;   // e.g. "dddd, MMMM d, yyyy"
  QString strShortDate;  // e.g. "M/d/yy"
  QString strTime;       // with seconds, e.g. "h:mm:ss tt"
  QString strTimeSep;    // the time separator, e.g. ":"
  QString strAM = QStringLiteral("AM");
  QString strPM = QStringLiteral("PM");
};

// The pictures in force: derived from the user's QLocale, unless a test has
// set its own.
LocalePictures CurrentLocalePictures();
void SetLocalePictures(std::optional<LocalePictures> pictures);

// The pictures of a Qt locale, translated into the syntax above.
LocalePictures PicturesFromLocale(const QLocale& locale);

// The time picture without its seconds and the separator before them.
QString TimePictureWithoutSeconds(const QString& strPicture);

// Formats the broken-down local time by the picture; names come from the
// user's locale.
QString FormatPicture(const QString& strPicture, const std::tm& tm, const LocalePictures& pictures);

}  // namespace platform
