#pragma once
#include <QString>
#include <functional>

// The user's regional date pictures as the program reads them: the date
// separator, the short picture (e.g. "M/d/yy") and the long picture (e.g.
// "dddd, MMMM dd, yyyy").
struct DatePictures {
  QString sep;
  QString shortPicture;
  QString longPicture;
};

// The process-wide record that formats and parses dates, built from the
// regional pictures.
//
// Output patterns use the placeholders %d (number), %0.2d (number of at
// least two digits) and %s (month text); a literal percent sign of a picture
// is kept as %%. They are filled by FillPattern only, never by printf, so a
// picture cannot inject conversions.
class CDateFormat {
 public:
  CDateFormat();  // the built-in pictures "M/d/yy" and "MMMM dd, yyyy"

  // Rebuilds from the installed picture source (the user's locale unless a
  // test replaced it).
  void Load();
  // Rebuilds from explicit pictures. An unusable picture falls back to the
  // built-in one silently.
  void Load(const QString& strSep, const QString& strShortPicture, const QString& strLongPicture);

  // Rebuilds for the program's date setting (DateFormat): the dialogs read
  // and show dates in the order and with the separator the list shows.
  // 0 and 1 follow the user's locale (Load()); 2 to 5 are month first
  // with "/".
  void LoadForDateSetting(int nDateFormat);
  static DatePictures PicturesForDateSetting(int nDateFormat);

  // The one instance; built from the picture source on first use.
  static CDateFormat& Instance();

  // Where Load() takes its pictures from. An empty function restores the
  // default, LocalePictures().
  static void SetPictureSource(std::function<DatePictures()> source);
  // The user's date pictures (platform::CurrentLocalePictures, which tests
  // can also replace) with the separator derived from the short picture.
  static DatePictures LocalePictures();

  struct Arg {
    Arg(int n) : nValue(n), bText(false) {}             // NOLINT: implicit for brace lists
    Arg(const QString& s) : strText(s), bText(true) {}  // NOLINT
    int nValue = 0;
    QString strText;
    bool bText;
  };
  // Fills the placeholders in order; missing arguments give empty text and a
  // number placeholder given a text (or the reverse) shows it as it is.
  static QString FillPattern(const QString& strPattern, std::initializer_list<Arg> args);

  QString m_szSep;
  QString m_szShort;
  QString m_szShortNoYear;
  QString m_szLong;
  QString m_szLongNoYear;
  int m_nMonthStyle = 4;  // long date month: 1 number, 2 two digits, 3 abbreviated, 4 name
  bool m_bShortYear4 = true;
  bool m_bLongYear4 = true;
  bool m_bDayAbbrev = true;
  int m_nShortOrder = 2;  // 0 day first, 1 year first, 2 month first
  int m_nLongOrder = 2;

 private:
  bool BuildShort(const QString& strPicture);
  bool BuildLong(const QString& strPicture);
  void LoadShort(QString strPicture);
  void LoadLong(QString strPicture);
};
