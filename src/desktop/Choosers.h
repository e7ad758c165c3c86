#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

// The font and colour choosers. Each goes through one function with a hook
// that tests install to answer instead of the user.
namespace platform {

// What the font chooser starts with and, on OK, what was chosen. Colours are
// 0x00BBGGRR as the settings store them.
struct FontChoice {
  QString strFaceName;
  int nWeight = 400;  // 100..900
  bool bItalic = false;
  std::uint8_t byCharSet = 0;
  int nPointSize = 100;  // tenths of a point
  std::uint32_t crColor = 0;
};

// Screen fonts with the colour effect; underline and strike-out are offered
// disabled, since the caller has no place to keep them. True on OK.
bool ChooseFont(QWidget* pParent, FontChoice& choice);

// The colour chooser starting at cr, with the caller's 16 custom colours,
// which it reads and updates. True on OK.
using CustomColors = std::array<std::uint32_t, 16>;
bool ChooseColor(QWidget* pParent, std::uint32_t& cr, CustomColors& custom);

// While a hook is set it answers instead of the chooser; an empty function
// restores the real one.
void SetFontChooserHook(std::function<bool(FontChoice&)> hook);
void SetColorChooserHook(std::function<bool(std::uint32_t&, CustomColors&)> hook);

// The 16 colours of the font chooser's colour list (the classic palette).
const std::array<std::uint32_t, 16>& FontChooserColors();

// A stored 0x00BBGGRR colour as Qt's colour; the top byte is ignored.
QColor ColorFromRef(std::uint32_t cr);

}  // namespace platform
