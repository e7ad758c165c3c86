/*
 * Compiles date pictures into fill patterns plus flags for component order, month style and year
 * length, which callers read when they format or parse. Pictures come from an installed source,
 * the locale or a fixed date setting; the three-argument Load resets the record and hands the
 * short and the long picture to separate builders. When a builder rejects its picture, it is run
 * again with the built-in one. FillPattern later puts the caller's values into the placeholders,
 * strictly from left to right.
 */
#include "model/CDateFormat.h"

#include <QStringList>

#include "platform/LocalePictures.h"

namespace {

// Functions, not globals: the instance may be built during another file's
// static initialisation.
QString BuiltinShort()
{
  return QStringLiteral("M/d/yy");
}
QString BuiltinLong()
{
  return QStringLiteral("MMMM dd, yyyy");
}
constexpr int kMaxPicture = 49;  // the regional values are read into 50-byte buffers
constexpr int kRepeats = 3;

std::function<DatePictures()>& PictureSource()
{
  static std::function<DatePictures()> source;
  return source;
}

// Doubles percent signs, so that separators and literals survive FillPattern, which turns each
// pair back into one.
QString Escaped(const QString& str)
{
  QString out = str;
  out.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return out;
}

bool IsDateLetter(QChar c)
{
  const QChar l = c.toLower();
  return l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y');
}

// A piece of the short picture: one letter repeated. Returns the letter
// (lower case) and the run length, or 0.
char PieceKind(const QString& piece, int& nLen)
{
  nLen = static_cast<int>(piece.size());
  if (piece.isEmpty())
    return 0;
  const QChar first = piece[0].toLower();
  for (QChar c : piece)
    if (c.toLower() != first)
      return 0;
  if (first == QLatin1Char('m') && nLen <= 4)
    return 'm';
  if (first == QLatin1Char('d') && nLen <= 2)
    return 'd';
  if (first == QLatin1Char('y') && (nLen == 2 || nLen == 4))
    return 'y';
  return 0;
}

}  // namespace

CDateFormat::CDateFormat()
{
  Load(QStringLiteral("/"), BuiltinShort(), BuiltinLong());
}

CDateFormat& CDateFormat::Instance()
{
  // The object is not deleted here, so it still exists while other statics are destroyed at exit.
  static CDateFormat* pInstance = [] {
    auto* p = new CDateFormat;
    p->Load();
    return p;
  }();
  return *pInstance;
}

void CDateFormat::SetPictureSource(std::function<DatePictures()> source)
{
  // Only stores the source. An instance that already exists keeps its patterns until Load() is
  // called again.
  PictureSource() = std::move(source);
}

DatePictures CDateFormat::LocalePictures()
{
  const platform::LocalePictures locale = platform::CurrentLocalePictures();
  DatePictures pictures;
  pictures.shortPicture = locale.strShortDate;
  pictures.longPicture = locale.strLongDate;
  // Direction marks (right-to-left locales put them around the separators)
  // are neither picture letters nor separators.
  pictures.shortPicture.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
  // The separator is the first character of the short picture outside
  // quotes that is neither a picture letter nor a blank.
  bool bQuoted = false;
  for (QChar c : pictures.shortPicture) {
    if (c == QLatin1Char('\'')) {
      bQuoted = !bQuoted;
      continue;
    }
    if (!bQuoted && !c.isLetterOrNumber() && !c.isSpace()) {
      pictures.sep = c;
      break;
    }
  }
  if (pictures.sep.isEmpty())
    pictures.sep = QStringLiteral("/");
  return pictures;
}

void CDateFormat::Load()
{
  const DatePictures p = PictureSource() ? PictureSource()() : LocalePictures();
  Load(p.sep, p.shortPicture, p.longPicture);
}

DatePictures CDateFormat::PicturesForDateSetting(int nDateFormat)
{
  const QString strSlash = QStringLiteral("/");
  switch (nDateFormat) {
    case 2:  // "Friday, December 18, 2026"
    case 3:  // "Dec. 18, 2026"
      return DatePictures{strSlash, BuiltinShort(), BuiltinLong()};
    case 4:  // "12/18/2026"
      return DatePictures{strSlash, QStringLiteral("MM/dd/yyyy"), BuiltinLong()};
    case 5:  // "12/18/26"
      return DatePictures{strSlash, QStringLiteral("MM/dd/yy"), BuiltinLong()};
    default:
      return PictureSource() ? PictureSource()() : LocalePictures();
  }
}

void CDateFormat::LoadForDateSetting(int nDateFormat)
{
  const DatePictures p = PicturesForDateSetting(nDateFormat);
  Load(p.sep, p.shortPicture, p.longPicture);
}

void CDateFormat::Load(const QString& strSep, const QString& strShortPicture,
                       const QString& strLongPicture)
{
  // The separator must be in place before LoadShort, which splits the picture on it and may reset
  // it to "/".
  m_szSep = strSep.isEmpty() ? QStringLiteral("/") : strSep.left(1);
  m_szShort.clear();
  m_szShortNoYear.clear();
  m_szLong.clear();
  m_szLongNoYear.clear();
  m_nMonthStyle = 4;
  m_bShortYear4 = true;
  m_bLongYear4 = true;
  m_bDayAbbrev = true;
  LoadShort(strShortPicture.left(kMaxPicture));
  LoadLong(strLongPicture.left(kMaxPicture));
}

void CDateFormat::LoadShort(QString strPicture)
{
  for (int attempt = 0; attempt <= kRepeats; ++attempt) {
    if (BuildShort(strPicture))
      return;
    // The separator is reset together with the picture; otherwise BuildShort would replace the
    // slashes of "M/d/yy" with the old separator.
    m_szSep = QStringLiteral("/");
    strPicture = BuiltinShort();
  }
  m_szShortNoYear = QStringLiteral("%0.2d/%0.2d");
  m_szShort = m_szShortNoYear + QStringLiteral("/%0.2d");
  m_nShortOrder = 0;
}

bool CDateFormat::BuildShort(const QString& strPicture)
{
  m_szShort.clear();
  m_szShortNoYear.clear();
  QString picture = strPicture;
  // If the picture does not contain the separator, its first character that is not a date letter
  // is taken for it: with "/", "d-M-yyyy" becomes "d/M/yyyy". The loop must end right after the
  // replacement, which changes the string being walked.
  if (!picture.contains(m_szSep)) {
    for (QChar c : picture) {
      if (!IsDateLetter(c)) {
        picture.replace(c, m_szSep[0]);
        break;
      }
    }
  }
  // Empty parts are dropped, so the last dot of "yyyy. M. d." adds no piece. Pieces after the
  // third are ignored.
  const QStringList pieces = picture.split(m_szSep, Qt::SkipEmptyParts);
  if (pieces.size() < 3)
    return false;
  const QString sep = Escaped(m_szSep);
  bool bMonth = false, bDay = false, bYear = false;
  for (int i = 0; i < 3; ++i) {
    // Blanks around a piece ("d. M. yyyy") are not part of it.
    int nLen = 0;
    const char kind = PieceKind(pieces[i].trimmed(), nLen);
    const QString number = nLen == 1 ? QStringLiteral("%d") : QStringLiteral("%0.2d");
    // Each kind is accepted once, so three accepted pieces are a month, a day and a year in some
    // order.
    if (kind == 'm' && !bMonth) {
      bMonth = true;
      m_szShort += number;
      m_szShortNoYear += number;
    } else if (kind == 'd' && !bDay) {
      bDay = true;
      m_szShort += number;
      m_szShortNoYear += number;
    } else if (kind == 'y' && !bYear) {
      bYear = true;
      m_szShort += QStringLiteral("%0.2d");
      m_bShortYear4 = nLen == 4;
    } else {
      return false;
    }
    // The no-year pattern gets its single separator between month and day. "M/d/yy" adds it at i
    // 0; "yyyy-MM-dd" has nothing to separate at i 0 and adds the dash at i 1.
    if (i == 0) {
      m_nShortOrder = kind == 'm' ? 2 : kind == 'd' ? 0 : 1;
      m_szShort += sep;
      if (!m_szShortNoYear.isEmpty())
        m_szShortNoYear += sep;
    } else if (i == 1) {
      m_szShort += sep;
      if (bYear && kind != 'y')
        m_szShortNoYear += sep;
    }
  }
  return true;
}

void CDateFormat::LoadLong(QString strPicture)
{
  for (int attempt = 0; attempt <= kRepeats; ++attempt) {
    if (BuildLong(strPicture))
      return;
    strPicture = BuiltinLong();
  }
  m_szLongNoYear = QStringLiteral("%0.2d %s");
  m_szLong = m_szLongNoYear + QStringLiteral(" %0.2d");
  m_nLongOrder = 0;
}

// Walks the picture once, turning letter runs into placeholders and the rest into literals. "dddd,
// MMMM dd, yyyy" gives "%s %0.2d, %0.2d" and, without the year, "%s %0.2d". A false result can
// leave partly built patterns, which LoadLong's next attempt clears.
bool CDateFormat::BuildLong(const QString& strPicture)
{
  m_szLong.clear();
  m_szLongNoYear.clear();
  m_nMonthStyle = 4;
  m_bLongYear4 = true;
  m_bDayAbbrev = true;
  if (strPicture.isEmpty())
    return false;

  bool bMonth = false, bDay = false, bYear = false;
  bool bOrderSet = false;
  bool bAfterLeadingWeekday = false;
  // No-year length before the literals that precede the year, so that the
  // no-year pattern never ends with the year's separator.
  qsizetype nCut = 0;
  bool bPrevLiteral = false;
  const qsizetype n = strPicture.size();
  qsizetype pos = 0;
  while (pos < n) {
    const QChar c = strPicture[pos];
    if (c == QLatin1Char('M') || c == QLatin1Char('d') || c == QLatin1Char('y')) {
      qsizetype run = 0;
      while (pos + run < n && strPicture[pos + run] == c) ++run;
      pos += run;
      bAfterLeadingWeekday = false;
      bPrevLiteral = false;
      if (c == QLatin1Char('M')) {
        if (bMonth || run > 4)
          return false;
        bMonth = true;
        m_szLong += QStringLiteral("%s");
        m_szLongNoYear += QStringLiteral("%s");
        // The run length is itself the style code that CDate::Format switches on, from 1 for a
        // number to 4 for the full name.
        m_nMonthStyle = static_cast<int>(run);
      } else if (c == QLatin1Char('d')) {
        if (run > 4)
          return false;
        // Three or four d are the weekday, which gets no placeholder and does not decide the
        // order. If it leads the picture, the literal after it, such as ", ", is dropped too.
        if (run >= 3) {
          m_bDayAbbrev = run == 3;
          if (!bOrderSet)
            bAfterLeadingWeekday = true;
          continue;
        }
        bDay = true;
        const QString number = run == 1 ? QStringLiteral("%d") : QStringLiteral("%0.2d");
        m_szLong += number;
        m_szLongNoYear += number;
      } else {
        if (bYear || (run != 2 && run != 4))
          return false;
        bYear = true;
        m_szLong += QStringLiteral("%0.2d");
        m_bLongYear4 = run == 4;
        // Removes the literals between the previous component and the year: "%s %0.2d, " is cut
        // back to its first 8 characters, "%s %0.2d".
        m_szLongNoYear.truncate(nCut);
      }
      if (!bOrderSet) {
        bOrderSet = true;
        m_nLongOrder = c == QLatin1Char('M') ? 2 : c == QLatin1Char('d') ? 0 : 1;
      }
      continue;
    }

    // A literal is a quoted text, or a stretch without blanks or date letters, plus the blanks
    // that follow. An unclosed quote runs to the end. Each pass takes at least one character, so
    // the outer loop ends.
    QString literal;
    if (c == QLatin1Char('\'')) {
      const qsizetype close = strPicture.indexOf(QLatin1Char('\''), pos + 1);
      const qsizetype end = close < 0 ? n : close;
      literal = strPicture.mid(pos + 1, end - pos - 1);
      pos = close < 0 ? n : close + 1;
    } else {
      while (pos < n && strPicture[pos] != QLatin1Char(' ') &&
             strPicture[pos] != QLatin1Char('M') && strPicture[pos] != QLatin1Char('d') &&
             strPicture[pos] != QLatin1Char('y'))
        literal += strPicture[pos++];
    }
    while (pos < n && strPicture[pos] == QLatin1Char(' ')) literal += strPicture[pos++];

    if (bAfterLeadingWeekday) {
      bAfterLeadingWeekday = false;
      continue;
    }
    if (m_szLong.isEmpty()) {
      qsizetype lead = 0;
      while (lead < literal.size() && literal[lead] == QLatin1Char(' ')) ++lead;
      literal.remove(0, lead);
    }
    // Only the first of several literals in a row marks the cut. Before the year in "MMMM 'de'
    // yyyy" stand " " and "de ", and both must go.
    if (!bYear && !bPrevLiteral)
      nCut = m_szLongNoYear.size();
    bPrevLiteral = true;
    m_szLong += Escaped(literal);
    m_szLongNoYear += Escaped(literal);
  }
  return bMonth && bDay && bYear;
}

QString CDateFormat::FillPattern(const QString& strPattern, std::initializer_list<Arg> args)
{
  QString out;
  auto next = args.begin();
  const qsizetype n = strPattern.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = strPattern[i];
    if (c != QLatin1Char('%')) {
      out += c;
      continue;
    }
    const QStringView rest = QStringView(strPattern).mid(i);
    int nWidth = 0;
    if (rest.startsWith(u"%%")) {
      out += QLatin1Char('%');
      i += 1;
      continue;
    } else if (rest.startsWith(u"%d") || rest.startsWith(u"%s")) {
      i += 1;
    } else if (rest.startsWith(u"%0.2d")) {
      nWidth = 2;
      i += 4;
    } else {
      // A percent sign that starts no known placeholder is copied as it is.
      out += c;
      continue;
    }
    if (next == args.end())
      continue;
    const Arg& a = *next++;
    // The sign stays outside the padding, so -5 at width 2 gives "-05", and the 64-bit step lets
    // the lowest int be negated. Padding only widens: %0.2d turns 5 into "05" but leaves 2026
    // whole, so it serves both year lengths.
    if (a.bText)
      out += a.strText;
    else if (a.nValue < 0)
      out +=
          QLatin1Char('-') +
          QString::number(-static_cast<qint64>(a.nValue)).rightJustified(nWidth, QLatin1Char('0'));
    else
      out += QString::number(a.nValue).rightJustified(nWidth, QLatin1Char('0'));
  }
  return out;
}
