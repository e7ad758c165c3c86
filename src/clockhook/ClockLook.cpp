/*
 * Turns the stored clock settings into what the clock window draws: a look, a text, a font and a
 * size. LoadClockLook copies the settings into a CClockLook and the other functions work from
 * their arguments, so a changed setting shows only after another load. CClockWnd::Refresh loads
 * the look, builds font and text from it, then measures that text in that font; a tick formats the
 * text again and measures it only when it changed.
 */
#include "clockhook/ClockLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <ctime>

#include "platform/LocalePictures.h"
#include "platform/Profile.h"

namespace clockhook {
namespace {
const QString kSection = QStringLiteral("Clock");

int Number(const char* pszEntry, int nDefault)
{
  return platform::GetProfileInt(kSection, QLatin1String(pszEntry), nDefault);
}

QString Text(const char* pszEntry, const QString& strDefault)
{
  return platform::GetProfileString(kSection, QLatin1String(pszEntry), strDefault);
}

QString FormatPart(const QString& strPicture, const std::tm& tm,
                   const platform::LocalePictures& pictures)
{
  return platform::FormatPicture(strPicture, tm, pictures).left(79);
}
}  // namespace

CClockLook LoadClockLook()
{
  // An untouched look supplies the fallbacks, so they follow the struct's initialisers, except
  // where a plain 0 is passed below.
  const CClockLook d;
  CClockLook look;
  look.m_strClDateFormat = Text("ClDateFormat", d.m_strClDateFormat);
  look.m_strClTimeFormat = Text("ClTimeFormat", d.m_strClTimeFormat);
  look.m_bTimeFirst = Number("TimeFirst", d.m_bTimeFirst) != 0;
  look.m_strFaceName = Text("FaceName", d.m_strFaceName);
  look.m_nFontWeight = Number("FontWeight", d.m_nFontWeight);
  // Only the low byte is kept: a stored 256 becomes 0, which ClockFont takes as not italic.
  look.m_byItalic = static_cast<std::uint8_t>(Number("Italic", d.m_byItalic) & 0xFF);
  look.m_byCharSet = static_cast<std::uint8_t>(Number("CharSet", d.m_byCharSet) & 0xFF);
  look.m_nPointSize = Number("PointSize", d.m_nPointSize);
  look.m_crFontColor = static_cast<std::uint32_t>(Number("FontColor", 0));
  look.m_crFontBkColor =
      static_cast<std::uint32_t>(Number("FontBKColor", static_cast<int>(d.m_crFontBkColor)));
  look.m_bNoFontBkColor = Number("NoFontBkColor", d.m_bNoFontBkColor) != 0;
  look.m_bSysFont = Number("SysFont", d.m_bSysFont) != 0;
  look.m_nExtraClockWidth = Number("ExtraClockWidth", 0);
  look.m_nExtraClockHeight = Number("ExtraClockHeight", 0);
  look.m_nVDiff = Number("VDiff", 0);
  return look;
}

QString FormatClockText(std::int64_t tMoment, const QString& strDatePicture,
                        const QString& strTimePicture, bool bTimeFirst)
{
  const std::time_t t = static_cast<std::time_t>(tMoment);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  const platform::LocalePictures pictures = platform::CurrentLocalePictures();
  const QString strDate = FormatPart(strDatePicture, tm, pictures);
  const QString strTime = FormatPart(strTimePicture, tm, pictures);
  // The pictures must bring their own gap: the default date picture ends in a space, so date first
  // reads "Mon, 3/4 9:05", while time first runs together as "9:05Mon, 3/4 ".
  return bTimeFirst ? strTime + strDate : strDate + strTime;
}

QString FormatClockText(std::int64_t tMoment, const CClockLook& look)
{
  return FormatClockText(tMoment, look.m_strClDateFormat, look.m_strClTimeFormat,
                         look.m_bTimeFirst);
}

QFont ClockFont(const CClockLook& look)
{
  // The system font is returned as it is; face, weight, italic and point size have no effect on
  // it.
  if (look.m_bSysFont)
    return QApplication::font();
  QFont font(look.m_strFaceName.left(31));
  // The stored weights are the 100..900 scale Qt uses as well; 0 means "any".
  const int nWeight = look.m_nFontWeight <= 0 ? 400 : std::min(look.m_nFontWeight, 1000);
  font.setWeight(static_cast<QFont::Weight>(nWeight));
  font.setItalic(look.m_byItalic != 0);
  // Whole division: 95 gives 9 points, and anything below 10 gives 0, which leaves the font's
  // default size.
  const int nPoints = look.m_nPointSize / 10;
  if (nPoints > 0)
    font.setPointSize(nPoints);
  return font;
}

QSize ClockSizeFor(const QString& strText, const QFont& font, const CClockLook& look)
{
  const QFontMetrics fm(font);
  const int w = fm.horizontalAdvance(strText) + 2 * kClockMarginX + look.m_nExtraClockWidth;
  const int h = fm.height() + 2 * kClockMarginY + look.m_nExtraClockHeight;
  // With a text 40 wide and an extra width of -100, w is 40 + 8 - 100 = -52, so the minimum side
  // of 8 is used.
  return {std::max(w, kClockMinSide), std::max(h, kClockMinSide)};
}

}  // namespace clockhook
