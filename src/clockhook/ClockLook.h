#pragma once
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <cstdint>

#include "desktop/Choosers.h"

// The clock's look as the "Clock" settings section describes it.
namespace clockhook {

struct CClockLook {
  QString m_strClDateFormat = QStringLiteral("ddd, M/d ");
  QString m_strClTimeFormat = QStringLiteral("h:mm");
  bool m_bTimeFirst = false;
  QString m_strFaceName = QStringLiteral("Arial");
  int m_nFontWeight = 400;
  std::uint8_t m_byItalic = 1;
  std::uint8_t m_byCharSet = 0;
  int m_nPointSize = 100;           // tenths of a point
  std::uint32_t m_crFontColor = 0;  // 0x00BBGGRR
  std::uint32_t m_crFontBkColor = 0xFFFFFF;
  bool m_bNoFontBkColor = true;
  bool m_bSysFont = true;
  int m_nVDiff = 0;            // moves the text down (negative: up), pixels
  int m_nExtraClockWidth = 0;  // pixels added to the clock's area
  int m_nExtraClockHeight = 0;
};

// Reads the "Clock" section; a missing value takes its default.
CClockLook LoadClockLook();

// Date part by the date picture, time part by the time picture, time first
// when asked, nothing in between; each part at most 79 characters.
QString FormatClockText(std::int64_t tMoment, const QString& strDatePicture,
                        const QString& strTimePicture, bool bTimeFirst);
QString FormatClockText(std::int64_t tMoment, const CClockLook& look);

// The settings' colour form, shared with the choosers.
using platform::ColorFromRef;
// The system's interface font when SysFont is set, else the chosen one with
// the point size in whole points (tenths dropped).
QFont ClockFont(const CClockLook& look);

// Room around the text inside the clock before the extra width and height.
constexpr int kClockMarginX = 4;
constexpr int kClockMarginY = 2;
// The smallest clock, however negative the extra width and height are.
constexpr int kClockMinSide = 8;

// The clock's size for a text in a font.
QSize ClockSizeFor(const QString& strText, const QFont& font, const CClockLook& look);

}  // namespace clockhook
