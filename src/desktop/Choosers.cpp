/*
 * Runs the modal font and colour choosers on Qt's own dialogs and translates between Qt's values
 * and the caller's: colours as 0x00BBGGRR, font sizes in tenths of a point. An installed hook
 * replaces the whole dialog, and its result is returned as it is. When the font dialog is
 * cancelled the caller's choice stays untouched.
 */
#include "desktop/Choosers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <cmath>

#include "desktop/MessageBox.h"

namespace platform {
namespace {

std::function<bool(FontChoice&)>& FontHook()
{
  static std::function<bool(FontChoice&)> hook;
  return hook;
}

std::function<bool(std::uint32_t&, CustomColors&)>& ColorHook()
{
  static std::function<bool(std::uint32_t&, CustomColors&)> hook;
  return hook;
}

std::uint32_t ToRef(const QColor& c)
{
  // The reverse of ColorFromRef, with red in the lowest byte: red 255, green 128, blue 0 gives
  // 0x0080FF. Alpha is dropped.
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

// Qt's font dialog has no colour list: put one into its "Effects" group,
// where the classic chooser had it, and disable the effects the caller
// cannot keep.
QComboBox* AdaptFontDialog(QFontDialog& dlg, std::uint32_t crColor)
{
  QGroupBox* pEffects = nullptr;
  // Its only check boxes are Strikeout and Underline; their texts are in the
  // user's language, so they are found by kind.
  for (QCheckBox* b : dlg.findChildren<QCheckBox*>()) {
    auto* pGroup = qobject_cast<QGroupBox*>(b->parentWidget());
    if (!pGroup)
      continue;
    b->setChecked(false);
    b->setEnabled(false);
    if (!pEffects)
      pEffects = pGroup;
  }
  // The parent widget owns the combo box, so the returned pointer is good only while the dialog
  // lives.
  auto* pCombo = new QComboBox(pEffects ? static_cast<QWidget*>(pEffects) : &dlg);
  pCombo->setObjectName(QStringLiteral("fontColor"));
  int nCurrent = -1;
  const auto& colors = FontChooserColors();
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    QPixmap swatch(24, 12);
    swatch.fill(ColorFromRef(colors[i]));
    pCombo->addItem(QIcon(swatch), ColorFromRef(colors[i]).name(), QVariant::fromValue(colors[i]));
    if (colors[i] == crColor)
      nCurrent = i;
  }
  // A colour outside the list gets an entry of its own, so that accepting the dialog without
  // touching the colour returns it unchanged. With the 16 listed colours it lands at index 16.
  if (nCurrent < 0) {
    QPixmap swatch(24, 12);
    swatch.fill(ColorFromRef(crColor));
    pCombo->addItem(QIcon(swatch), QCoreApplication::translate("Choosers", "Custom"),
                    QVariant::fromValue(crColor));
    nCurrent = pCombo->count() - 1;
  }
  pCombo->setCurrentIndex(nCurrent);
  if (pEffects && pEffects->layout()) {
    auto* pLabel = new QLabel(QCoreApplication::translate("Choosers", "&Color:"), pEffects);
    pLabel->setBuddy(pCombo);
    pEffects->layout()->addWidget(pLabel);
    pEffects->layout()->addWidget(pCombo);
  }
  return pCombo;
}

}  // namespace

QColor ColorFromRef(std::uint32_t cr)
{
  // For example, 0x000080 becomes red 128 with no green or blue, a dark red rather than a dark
  // blue.
  return QColor(static_cast<int>(cr & 0xFF), static_cast<int>((cr >> 8) & 0xFF),
                static_cast<int>((cr >> 16) & 0xFF));
}

const std::array<std::uint32_t, 16>& FontChooserColors()
{
  static const std::array<std::uint32_t, 16> colors = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
      0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return colors;
}

bool ChooseFont(QWidget* pParent, FontChoice& choice)
{
  if (FontHook())
    return FontHook()(choice);

  QFont font(choice.strFaceName);
  // A weight of zero or less counts as unset and becomes 400; others are held within 1 to 1000,
  // the range Qt accepts.
  font.setWeight(
      static_cast<QFont::Weight>(qBound(1, choice.nWeight <= 0 ? 400 : choice.nWeight, 1000)));
  font.setItalic(choice.bItalic);
  // Whole points only: 105 opens the dialog at 10. Below 10 the division would give 0, which Qt
  // rejects, so the font keeps its default size.
  if (choice.nPointSize >= 10)
    font.setPointSize(choice.nPointSize / 10);
  font.setUnderline(false);
  font.setStrikeOut(false);

  QFontDialog dlg(font, pParent);
  // AdaptFontDialog works on child widgets, which only Qt's own dialog has.
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  dlg.setWindowTitle(QCoreApplication::translate("Choosers", "Font"));
  QComboBox* pColor = AdaptFontDialog(dlg, choice.crColor);
  if (RunModal(dlg) != QDialog::Accepted)
    return false;
  const QFont chosen = dlg.currentFont();
  choice.strFaceName = chosen.family();
  choice.nWeight = chosen.weight();
  choice.bItalic = chosen.italic();
  // pointSizeF() is -1 for a font sized in pixels; the old size then stays. Rounding keeps 10.5
  // points as 105 despite floating-point error.
  if (chosen.pointSizeF() > 0)
    choice.nPointSize = static_cast<int>(std::lround(chosen.pointSizeF() * 10));
  choice.crColor = pColor->currentData().value<std::uint32_t>();
  return true;
}

bool ChooseColor(QWidget* pParent, std::uint32_t& cr, CustomColors& custom)
{
  if (ColorHook())
    return ColorHook()(cr, custom);

  // Qt keeps one set of custom colours for the process; the caller's set is
  // the one that counts, so load it before and take it back after.
  for (int i = 0; i < static_cast<int>(custom.size()); ++i)
    QColorDialog::setCustomColor(i, ColorFromRef(custom[i]));
  QColorDialog dlg(ColorFromRef(cr), pParent);
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  dlg.setWindowTitle(QCoreApplication::translate("Choosers", "Color"));
  const bool bOk = RunModal(dlg) == QDialog::Accepted;
  // Done after a cancel too, so custom colours defined in the dialog are kept even when no colour
  // is chosen; cr changes only on acceptance.
  for (int i = 0; i < static_cast<int>(custom.size()); ++i)
    custom[i] = ToRef(QColorDialog::customColor(i));
  if (bOk)
    cr = ToRef(dlg.currentColor());
  return bOk;
}

// Passing an empty function removes the hook and brings the dialog back, since ChooseFont tests
// whether it holds a target.
void SetFontChooserHook(std::function<bool(FontChoice&)> hook)
{
  FontHook() = std::move(hook);
}

void SetColorChooserHook(std::function<bool(std::uint32_t&, CustomColors&)> hook)
{
  ColorHook() = std::move(hook);
}

}  // namespace platform
