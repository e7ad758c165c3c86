#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "Dialogs.h"

class QFont;
class QToolButton;

namespace platform {

// Dialog base units of a font, in pixels: the average width of the Latin
// letters and the line height. One horizontal dialog unit is a quarter of
// the first, one vertical unit an eighth of the second.
struct DialogUnits {
  int cxChar = 0;
  int cyChar = 0;

  int X(int x) const { return (x * cxChar + 2) / 4; }
  int Y(int y) const { return (y * cyChar + 4) / 8; }
  QRect ToPixels(int x, int y, int cx, int cy) const;
};

// Units of the application's interface font, which takes the place of the
// templates' "MS Sans Serif".
DialogUnits DialogBaseUnits();
DialogUnits DialogBaseUnits(const QFont& font);

// Creates the template's controls as children of pDialog, absolutely placed,
// in template order (which is the tab order), each named by its numeric id.
// Sets the title and a fixed client size. Every control gets an accessible
// name from the text that labels it (see SetDlgItemText). Radio buttons are collected into
// one exclusive QButtonGroup per group, buttons numbered from 0 in template
// order. Statics with a '&' get the next focusable control as buddy.
void BuildDialog(QWidget* pDialog, const DlgTemplate& tmpl);

// The control with the given id, or nullptr.
QWidget* GetDlgItem(const QWidget* pDialog, int nId);
template <class T>
T* GetDlgItemAs(const QWidget* pDialog, int nId)
{
  return qobject_cast<T*>(GetDlgItem(pDialog, nId));
}

// An id no control of pDialog (at any depth) has yet, for controls added to a
// built dialog: taken from 28671 downwards, 28160 when all are in use.
int FreeControlId(const QWidget* pDialog);

// Text of a control: labels, edits (single and multi-line), buttons, editable
// combos. SetDlgItemText does nothing for controls without text.
QString GetDlgItemText(const QWidget* pDialog, int nId);
// SetDlgItemText also renames the controls named after that text.
void SetDlgItemText(QWidget* pDialog, int nId, const QString& strText);

// A name of its own for a control no text in the template names well; it no
// longer follows a label.
void SetControlName(QWidget* pControl, const QString& strName);

// Radio buttons nFirst..nLast (by id): check nCheck, uncheck the others.
void CheckRadioButton(QWidget* pDialog, int nFirst, int nLast, int nCheck);
// The id of the checked radio button among nFirst..nLast, or 0.
int GetCheckedRadioButton(const QWidget* pDialog, int nFirst, int nLast);

// Up-down arrows bound to a buddy edit whose text is the position, written
// without thousands separators. Steps stay within the range.
class CUpDown : public QWidget {
  Q_OBJECT
 public:
  explicit CUpDown(QWidget* pParent = nullptr);

  void SetBuddy(QLineEdit* pBuddy, bool bArrowKeys);
  QLineEdit* GetBuddy() const { return m_pBuddy; }
  void SetRange(int nLower, int nUpper);
  int GetLower() const { return m_nLower; }
  int GetUpper() const { return m_nUpper; }
  void SetPos(int nPos);
  // The buddy's number when it reads as one, otherwise the last position.
  int GetPos() const;
  // One step up (+1) or down (-1), as a click on the arrows.
  void Step(int nDelta);

 signals:
  void PositionChanged(int nPos);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  void changeEvent(QEvent* pEvent) override;

 private:
  QPointer<QLineEdit> m_pBuddy;
  QToolButton* m_pUp = nullptr;
  QToolButton* m_pDown = nullptr;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
};

}  // namespace platform
