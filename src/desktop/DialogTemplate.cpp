/*
 * Builds dialogs from template tables in which controls have numeric ids and positions in dialog
 * units, and gives access to them by id. BuildDialog makes the widgets in template order, links
 * labels, boxes and arrows to the controls they serve, and then gives names for screen readers.
 * MakeControl stores the id as the object name, and GetDlgItem finds the control by it; the text
 * and radio functions rest on that. The widgets belong to the dialog. CUpDown is the pair of
 * arrows that steps the number in a line edit.
 */
#include "desktop/DialogTemplate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace platform {

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
  return QRect(X(x), Y(y), X(cx), Y(cy));
}

DialogUnits DialogBaseUnits(const QFont& font)
{
  const QFontMetrics fm(font);
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DialogUnits du;
  // The 52 letters divided by 26 give twice the mean width, so adding 1 and halving rounds it to
  // the nearest pixel: an advance of 390 gives 15, then 8.
  du.cxChar = (fm.horizontalAdvance(kLetters) / 26 + 1) / 2;
  du.cyChar = fm.height();
  if (du.cxChar < 1)
    du.cxChar = 1;
  if (du.cyChar < 1)
    du.cyChar = 1;
  return du;
}

DialogUnits DialogBaseUnits()
{
  return DialogBaseUnits(QApplication::font());
}

namespace {

// Texts are translated in the template's context; a template without one
// (a test's) shows its texts as written.
QString TemplateText(const char* psz, const char* pszContext)
{
  if (!psz)
    return QString();
  return pszContext ? QCoreApplication::translate(pszContext, psz) : QString::fromUtf8(psz);
}

// '&x' shows as an underlined x; "&&" is a literal ampersand.
QString StripMnemonic(const QString& str)
{
  QString out;
  out.reserve(str.size());
  // A '&' is skipped and the character after it copied, whatever it is: "&Save && quit" becomes
  // "Save & quit". A lone '&' at the end is dropped.
  for (qsizetype i = 0; i < str.size(); ++i) {
    if (str[i] == u'&' && i + 1 < str.size())
      ++i;
    else if (str[i] == u'&')
      continue;
    out += str[i];
  }
  return out;
}

bool HasMnemonic(const QString& str)
{
  // Pairs are stepped over together, so "R&&D" has no mnemonic, while "R&D" has one, the D. A '&'
  // at the end does not count.
  for (qsizetype i = 0; i + 1 < str.size(); ++i) {
    if (str[i] == u'&') {
      if (str[i + 1] != u'&')
        return true;
      ++i;
    }
  }
  return false;
}

bool TakesFocus(const DlgControl& c)
{
  return c.kind != DLG_STATIC && c.kind != DLG_GROUPBOX && c.kind != DLG_UPDOWN &&
         !(c.dwStyle & DLGS_NOTABSTOP);
}

// Without "want return", Enter belongs to the dialog's default button and
// Ctrl+Enter starts a new line, as in the classic multi-line edit.
class CMultiLineEdit : public QPlainTextEdit {
 public:
  CMultiLineEdit(QWidget* pParent, bool bWantReturn)
      : QPlainTextEdit(pParent), m_bWantReturn(bWantReturn)
  {
    // Tab would otherwise be typed into the text and the user could not leave the field with it.
    setTabChangesFocus(true);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override
  {
    const bool bEnter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (bEnter && !m_bWantReturn) {
      if (e->modifiers() & Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\n"));
        return;
      }
      // An ignored key goes on to the parent, where a QDialog presses its default button.
      e->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(e);
  }

 private:
  bool m_bWantReturn;
};

// The box's mnemonic moves the focus to the next control that takes it, as a
// label's does; the plain group box would look only among its own children,
// and the template's controls are the dialog's.
class CGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  // Set by BuildDialog. If the target is deleted the pointer turns null and the plain group box
  // behaviour applies.
  QPointer<QWidget> m_pBuddy;

 protected:
  bool event(QEvent* e) override
  {
    if (e->type() != QEvent::Shortcut || !m_pBuddy)
      return QGroupBox::event(e);
    QWidget* pTarget = m_pBuddy;
    // Into a radio group at its checked button, where Tab would land too.
    if (auto* pRadio = qobject_cast<QRadioButton*>(pTarget);
        pRadio && pRadio->group() && pRadio->group()->checkedButton())
      pTarget = pRadio->group()->checkedButton();
    pTarget->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
};

// Creates the widget of one template entry as a child of pDialog, which owns it, and applies the
// style bits. The mnemonic links and accessible names are left to BuildDialog, as they need the
// other controls.
QWidget* MakeControl(QWidget* pDialog, const DlgControl& c, const DialogUnits& du,
                     const char* pszContext)
{
  const QString strText = TemplateText(c.pszText, pszContext);
  QWidget* w = nullptr;
  switch (c.kind) {
    case DLG_STATIC: {
      auto* p = new QLabel(pDialog);
      p->setTextFormat(Qt::PlainText);
      Qt::Alignment a = Qt::AlignTop;
      a |= (c.dwStyle & DLGS_CENTER)  ? Qt::AlignHCenter
           : (c.dwStyle & DLGS_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
      p->setAlignment(a);
      p->setWordWrap(c.cy > 10);
      p->setText(strText);
      if (c.dwStyle & DLGS_BORDER)
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      w = p;
      break;
    }
    case DLG_EDIT:
      if (c.dwStyle & DLGS_MULTILINE) {
        auto* p = new CMultiLineEdit(pDialog, c.dwStyle & DLGS_WANTRETURN);
        p->setReadOnly(c.dwStyle & DLGS_READONLY);
        p->setPlainText(strText);
        w = p;
      } else {
        auto* p = new QLineEdit(pDialog);
        p->setReadOnly(c.dwStyle & DLGS_READONLY);
        if (c.dwStyle & DLGS_PASSWORD)
          p->setEchoMode(QLineEdit::Password);
        // The pattern also accepts an empty field. It filters what the user types; setText is not
        // held to it.
        if (c.dwStyle & DLGS_NUMBER)
          p->setValidator(
              new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), p));
        p->setFrame(c.dwStyle & DLGS_BORDER);
        p->setText(strText);
        w = p;
      }
      break;
    case DLG_BUTTON: {
      auto* p = new QPushButton(strText, pDialog);
      p->setAutoDefault(true);
      p->setDefault(c.dwStyle & DLGS_DEFAULT);
      w = p;
      break;
    }
    case DLG_CHECKBOX:
      w = new QCheckBox(strText, pDialog);
      break;
    case DLG_RADIO:
      w = new QRadioButton(strText, pDialog);
      break;
    case DLG_COMBO_LIST:
    case DLG_COMBO_EDIT: {
      auto* p = new QComboBox(pDialog);
      p->setEditable(c.kind == DLG_COMBO_EDIT);
      if (c.dwStyle & DLGS_SORT)
        p->setInsertPolicy(QComboBox::InsertAlphabetically);
      w = p;
      break;
    }
    case DLG_LISTBOX: {
      auto* p = new QListWidget(pDialog);
      p->setSortingEnabled(c.dwStyle & DLGS_SORT);
      w = p;
      break;
    }
    case DLG_GROUPBOX:
      w = new CGroupBox(strText, pDialog);
      break;
    case DLG_UPDOWN:
      w = new CUpDown(pDialog);
      break;
    case DLG_CUSTOM: {
      auto* p = new QFrame(pDialog);
      if (c.dwStyle & DLGS_BORDER)
        p->setFrameStyle(QFrame::Box);
      w = p;
      break;
    }
  }
  // A combo becomes as high as its size hint or 12 units, whichever is more, but not above the
  // template height: 150 pixels with a hint of 25 and 12 units of 24 gives 25.
  QRect r = du.ToPixels(c.x, c.y, c.cx, c.cy);
  // A combo's template height is that of its open list; closed it is one line.
  if (c.kind == DLG_COMBO_LIST || c.kind == DLG_COMBO_EDIT)
    r.setHeight(qMin(r.height(), qMax(w->sizeHint().height(), du.Y(12))));
  w->setGeometry(r);
  // GetDlgItem and the functions built on it look controls up by this name; renaming the widget
  // would hide it from them.
  w->setObjectName(QString::number(c.nId));
  if (c.dwStyle & DLGS_DISABLED)
    w->setEnabled(false);
  if (c.dwStyle & DLGS_HIDDEN)
    w->hide();
  if (c.dwStyle & DLGS_NOTABSTOP)
    w->setFocusPolicy(Qt::ClickFocus);
  return w;
}

// Qt names a combo box after its current item on this platform, which
// leaves an empty one unnamed and hides what it is for; ours says its name
// and gives the item as its value.
class CAccessibleCombo : public QAccessibleWidget {
 public:
  explicit CAccessibleCombo(QComboBox* p) : QAccessibleWidget(p, QAccessible::ComboBox) {}

  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Value)
      return Combo()->currentText();
    if (t == QAccessible::Name && Combo()->accessibleName().isEmpty())
      return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->isVisible() && Combo()->view()->isVisible();
    s.editable = Combo()->isEditable();
    return s;
  }
  // The list is child 0 and the line edit, present only in an editable combo, child 1; child and
  // indexOfChild keep to this numbering.
  int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int i) const override
  {
    if (i == 0)
      return QAccessible::queryAccessibleInterface(Combo()->view());
    if (i == 1 && Combo()->lineEdit())
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* p) const override
  {
    for (int i = 0; i < childCount(); ++i) {
      if (child(i) == p)
        return i;
    }
    return -1;
  }
  QStringList actionNames() const override
  {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& strAction) override
  {
    if (strAction == showMenuAction() || strAction == pressAction())
      Combo()->showPopup();
    else
      QAccessibleWidget::doAction(strAction);
  }
};

// The arrows with their edit's number: a spin button to a reader.
class CAccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit CAccessibleUpDown(CUpDown* p) : QAccessibleWidget(p, QAccessible::SpinBox) {}

  CUpDown* UpDown() const { return static_cast<CUpDown*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType t) override
  {
    if (t == QAccessible::ValueInterface)
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Value)
      return QString::number(UpDown()->GetPos());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return UpDown()->GetPos(); }
  void setCurrentValue(const QVariant& value) override { UpDown()->SetPos(value.toInt()); }
  QVariant maximumValue() const override
  {
    // A range may run downwards, as from 100 to 0, so the larger end is picked here and the
    // smaller one for the minimum.
    return qMax(UpDown()->GetLower(), UpDown()->GetUpper());
  }
  QVariant minimumValue() const override
  {
    return qMin(UpDown()->GetLower(), UpDown()->GetUpper());
  }
  QVariant minimumStepSize() const override { return 1; }
};

// Qt calls this with the class names of an object from the most derived up, so subclasses of
// QComboBox can match as well. Null passes the object on to Qt's other factories.
QAccessibleInterface* AccessibleFactory(const QString& strClass, QObject* pObject)
{
  if (strClass == QLatin1String("QComboBox"))
    if (auto* p = qobject_cast<QComboBox*>(pObject))
      return new CAccessibleCombo(p);
  if (strClass == QLatin1String(CUpDown::staticMetaObject.className()))
    if (auto* p = qobject_cast<CUpDown*>(pObject))
      return new CAccessibleUpDown(p);
  return nullptr;
}

// Tab enters a radio group at its checked button, so a reader says which
// choice is on; the arrows move within the group.
class CRadioTabEntry : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override
  {
    if (pEvent->type() == QEvent::FocusIn) {
      const auto r = static_cast<QFocusEvent*>(pEvent)->reason();
      auto* pRadio = qobject_cast<QRadioButton*>(pWatched);
      QAbstractButton* pChecked =
          pRadio && pRadio->group() ? pRadio->group()->checkedButton() : nullptr;
      // Only Tab and Shift+Tab are redirected; a click or a shortcut keeps its target. The test
      // against pRadio ends the matter when the checked button gets its own FocusIn, and a
      // disabled or hidden one could not take the focus.
      if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && pChecked &&
          pChecked != pRadio && pChecked->isEnabled() && pChecked->isVisible())
        pChecked->setFocus(r);
    }
    return QObject::eventFilter(pWatched, pEvent);
  }
};

// The control whose text a control's accessible name follows.
constexpr char kNamedBy[] = "ringloxNamedBy";

QString CaptionOf(const QWidget* w)
{
  if (auto* p = qobject_cast<const QLabel*>(w))
    return p->text();
  if (auto* p = qobject_cast<const QAbstractButton*>(w))
    return p->text();
  if (auto* p = qobject_cast<const QGroupBox*>(w))
    return p->title();
  return QString();
}

void NameAfter(QWidget* w, QWidget* pSource)
{
  // Remembered so that SetDlgItemText can renew the name when the source's text changes.
  w->setProperty(kNamedBy, QVariant::fromValue(static_cast<QObject*>(pSource)));
  // A label shows its '&' as such unless it leads to a control.
  auto* pLabel = qobject_cast<QLabel*>(pSource);
  const QString strCaption = CaptionOf(pSource);
  // BuildDialog has already stripped a label that leads nowhere, and a second pass would damage
  // it: "&Terms && fees" is by then "Terms & fees" and would lose its ampersand.
  w->setAccessibleName(
      (pLabel && !pLabel->buddy() ? strCaption : StripMnemonic(strCaption)).trimmed());
}

// Whose text names control i for a screen reader: captioned controls their
// own; a field the label that leads to it, else the text or radio button
// just before it in the template, else the box it sits in.
QWidget* NameSource(const DlgTemplate& tmpl, const std::vector<QWidget*>& widgets, int i)
{
  // The widgets run parallel to the template, and the label buddies must be set by now. Null means
  // that no text fits.
  const DlgControl& c = tmpl.pControls[i];
  switch (c.kind) {
    case DLG_STATIC:
    case DLG_BUTTON:
    case DLG_CHECKBOX:
    case DLG_RADIO:
    case DLG_GROUPBOX:
      return widgets[i];
    case DLG_UPDOWN:
      for (int j = 0; j < tmpl.nControls; ++j) {
        // The arrows take the name of their edit. Skipping i keeps an entry that names itself as
        // buddy from recursing without end.
        if (tmpl.pControls[j].nId == c.nBuddy && j != i)
          return NameSource(tmpl, widgets, j);
      }
      return nullptr;
    default:
      break;
  }
  for (QWidget* w : widgets) {
    if (auto* p = qobject_cast<QLabel*>(w); p && p->buddy() == widgets[i])
      return p;
  }
  // Arrows and boxes are passed over, a text with words ends the search, and a radio button or
  // check box counts only if it comes directly before. Another field stops the search: after
  // "Port:", an edit and its arrows, a second edit does not take that name too.
  for (int j = i - 1; j >= 0; --j) {
    const DlgControl& b = tmpl.pControls[j];
    if (b.kind == DLG_UPDOWN || b.kind == DLG_GROUPBOX)
      continue;
    if (b.kind == DLG_STATIC && !CaptionOf(widgets[j]).isEmpty())
      return widgets[j];
    if ((b.kind == DLG_RADIO || b.kind == DLG_CHECKBOX) && j == i - 1)
      return widgets[j];
    break;
  }
  QWidget* pBox = nullptr;
  // Picks the innermost box around the control: a candidate replaces the one held only if it lies
  // inside it. All are children of the dialog, so their geometries compare directly.
  for (int j = 0; j < tmpl.nControls; ++j) {
    if (tmpl.pControls[j].kind == DLG_GROUPBOX &&
        widgets[j]->geometry().contains(widgets[i]->geometry()) &&
        (!pBox || pBox->geometry().contains(widgets[j]->geometry())))
      pBox = widgets[j];
  }
  return pBox;
}

}  // namespace

void SetControlName(QWidget* pControl, const QString& strName)
{
  if (!pControl)
    return;
  // An invalid value removes the property, so that a later SetDlgItemText on the former source
  // does not overwrite this name.
  pControl->setProperty(kNamedBy, QVariant());
  pControl->setAccessibleName(strName);
}

// Runs in three passes. Links come after creation because they point to controls later in the
// template, and names come last because they depend on the label buddies and on the texts as the
// second pass leaves them.
void BuildDialog(QWidget* pDialog, const DlgTemplate& tmpl)
{
  static const bool bFactory = (QAccessible::installFactory(AccessibleFactory), true);
  Q_UNUSED(bFactory);
  const DialogUnits du = DialogBaseUnits();
  pDialog->setWindowTitle(TemplateText(tmpl.pszTitle, tmpl.pszContext));
  pDialog->setFixedSize(du.X(tmpl.cx), du.Y(tmpl.cy));

  std::vector<QWidget*> widgets;
  widgets.reserve(tmpl.nControls);
  QButtonGroup* pGroup = nullptr;
  int nInGroup = 0;
  auto* pRadioEntry = new CRadioTabEntry(pDialog);
  for (int i = 0; i < tmpl.nControls; ++i) {
    const DlgControl& c = tmpl.pControls[i];
    QWidget* w = MakeControl(pDialog, c, du, tmpl.pszContext);
    widgets.push_back(w);

    // A group mark on any kind of control ends the radio group. Without one, radio buttons stay
    // together even with other controls between them.
    if (c.dwStyle & DLGS_GROUP)
      pGroup = nullptr;
    if (c.kind == DLG_RADIO) {
      if (!pGroup) {
        pGroup = new QButtonGroup(pDialog);
        pGroup->setObjectName(QStringLiteral("group%1").arg(c.nId));
        pGroup->setExclusive(true);
        nInGroup = 0;
      }
      // The id is the button's position in its group, 0 for the first; DDX_Radio loads and saves
      // this number.
      pGroup->addButton(static_cast<QRadioButton*>(w), nInGroup++);
      w->installEventFilter(pRadioEntry);
    }
  }

  for (int i = 0; i < tmpl.nControls; ++i) {
    const DlgControl& c = tmpl.pControls[i];
    if (c.kind == DLG_GROUPBOX && HasMnemonic(TemplateText(c.pszText, tmpl.pszContext))) {
      for (int j = i + 1; j < tmpl.nControls; ++j) {
        if (TakesFocus(tmpl.pControls[j])) {
          static_cast<CGroupBox*>(widgets[i])->m_pBuddy = widgets[j];
          break;
        }
      }
    } else if (c.kind == DLG_STATIC && HasMnemonic(TemplateText(c.pszText, tmpl.pszContext))) {
      QWidget* pBuddy = nullptr;
      for (int j = i + 1; j < tmpl.nControls && !pBuddy; ++j) {
        if (TakesFocus(tmpl.pControls[j]))
          pBuddy = widgets[j];
      }
      auto* pLabel = static_cast<QLabel*>(widgets[i]);
      // A QLabel hides the '&' and underlines the letter only when it has a buddy; without one the
      // mark would show, so it is removed.
      if (pBuddy)
        pLabel->setBuddy(pBuddy);
      else
        pLabel->setText(StripMnemonic(pLabel->text()));
    } else if (c.kind == DLG_UPDOWN) {
      auto* pUpDown = static_cast<CUpDown*>(widgets[i]);
      auto* pBuddy = GetDlgItemAs<QLineEdit>(pDialog, c.nBuddy);
      if (!pBuddy)
        continue;
      pUpDown->SetBuddy(pBuddy, c.dwStyle & DLGS_ARROWKEYS);
      // The arrows sit inside the buddy's right edge: the edit gives up that room.
      QRect rb = pBuddy->geometry();
      const QRect ru = pUpDown->geometry();
      // (Give or take the few pixels dialog units round to.)
      if (ru.left() > rb.left() && ru.left() <= rb.right() && ru.right() >= rb.right() - 3) {
        // An edit from 10 to 109 with arrows from 95 to 108 passes the test, as 108 is at least
        // 106, and ends at 94.
        rb.setRight(ru.left() - 1);
        pBuddy->setGeometry(rb);
      }
      pUpDown->raise();
    }
  }
  for (int i = 0; i < tmpl.nControls; ++i) {
    // Boxes go to the bottom of the stack; one created after its controls would lie over them and
    // take their clicks.
    if (tmpl.pControls[i].kind == DLG_GROUPBOX)
      widgets[i]->lower();
    if (QWidget* pSource = NameSource(tmpl, widgets, i))
      NameAfter(widgets[i], pSource);
  }
}

QWidget* GetDlgItem(const QWidget* pDialog, int nId)
{
  if (!pDialog)
    return nullptr;
  // Direct children only, so the inner widgets of a control cannot be mistaken for one.
  return pDialog->findChild<QWidget*>(QString::number(nId), Qt::FindDirectChildrenOnly);
}

// Counts down from 28671 to the first id no widget carries, deeper children included, so with
// 28671 taken the answer is 28670. pDialog must not be null.
int FreeControlId(const QWidget* pDialog)
{
  constexpr int kFirstFreeId = 28671;
  constexpr int kLastFreeId = 28160;
  int nId = kFirstFreeId;
  while (nId > kLastFreeId && pDialog->findChild<QWidget*>(QString::number(nId))) --nId;
  return nId;
}

QString GetDlgItemText(const QWidget* pDialog, int nId)
{
  QWidget* w = GetDlgItem(pDialog, nId);
  if (auto* p = qobject_cast<QLineEdit*>(w))
    return p->text();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w))
    return p->toPlainText();
  if (auto* p = qobject_cast<QLabel*>(w))
    return p->text();
  if (auto* p = qobject_cast<QAbstractButton*>(w))
    return p->text();
  if (auto* p = qobject_cast<QComboBox*>(w))
    return p->currentText();
  if (auto* p = qobject_cast<QGroupBox*>(w))
    return p->title();
  return QString();
}

void SetDlgItemText(QWidget* pDialog, int nId, const QString& strText)
{
  QWidget* w = GetDlgItem(pDialog, nId);
  if (auto* p = qobject_cast<QLineEdit*>(w))
    p->setText(strText);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
    p->setPlainText(strText);
  else if (auto* p = qobject_cast<QLabel*>(w))
    p->setText(strText);
  else if (auto* p = qobject_cast<QAbstractButton*>(w))
    p->setText(strText);
  else if (auto* p = qobject_cast<QComboBox*>(w); p && p->isEditable())
    p->setEditText(strText);
  else if (auto* p = qobject_cast<QGroupBox*>(w))
    p->setTitle(strText);
  if (!w)
    return;
  // The controls named after this one's text say the new text.
  for (QWidget* c : pDialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c->property(kNamedBy).value<QObject*>() == w)
      NameAfter(c, w);
  }
}

void CheckRadioButton(QWidget* pDialog, int nFirst, int nLast, int nCheck)
{
  for (int id = nFirst; id <= nLast; ++id) {
    auto* p = GetDlgItemAs<QAbstractButton>(pDialog, id);
    if (!p)
      continue;
    // An exclusive group refuses to uncheck its checked button directly.
    QButtonGroup* g = p->group();
    const bool bExclusive = g && g->exclusive();
    if (bExclusive && id != nCheck && p->isChecked())
      g->setExclusive(false);
    p->setChecked(id == nCheck);
    if (bExclusive)
      g->setExclusive(true);
  }
}

int GetCheckedRadioButton(const QWidget* pDialog, int nFirst, int nLast)
{
  for (int id = nFirst; id <= nLast; ++id) {
    auto* p = GetDlgItemAs<QAbstractButton>(pDialog, id);
    if (p && p->isChecked())
      return id;
  }
  return 0;
}

CUpDown::CUpDown(QWidget* pParent) : QWidget(pParent)
{
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  m_pUp = new QToolButton(this);
  m_pDown = new QToolButton(this);
  for (QToolButton* b : {m_pUp, m_pDown}) {
    // A held arrow repeats its click and so keeps stepping. Without focus of their own the arrows
    // leave it in the edit, and the ignored size hints let the layout split the given height in
    // halves.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pLayout->addWidget(b);
  }
  m_pUp->setArrowType(Qt::UpArrow);
  m_pDown->setArrowType(Qt::DownArrow);
  m_pUp->setObjectName(QStringLiteral("up"));
  m_pDown->setObjectName(QStringLiteral("down"));
  m_pUp->setAccessibleName(tr("Up"));
  m_pDown->setAccessibleName(tr("Down"));
  connect(m_pUp, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CUpDown::SetBuddy(QLineEdit* pBuddy, bool bArrowKeys)
{
  // Calling again with the same edit and bArrowKeys false turns its arrow keys off; null detaches
  // the arrows.
  if (m_pBuddy)
    m_pBuddy->removeEventFilter(this);
  m_pBuddy = pBuddy;
  if (m_pBuddy && bArrowKeys)
    m_pBuddy->installEventFilter(this);
}

void CUpDown::SetRange(int nLower, int nUpper)
{
  // The position is not clamped here but at the next SetPos, so set the range first. nLower may
  // exceed nUpper.
  m_nLower = nLower;
  m_nUpper = nUpper;
}

void CUpDown::SetPos(int nPos)
{
  // qBound needs its limits in order: for a range of 10 to 0, a position of 12 becomes 10. The
  // signal goes out even if nothing changed.
  m_nPos = qBound(qMin(m_nLower, m_nUpper), nPos, qMax(m_nLower, m_nUpper));
  if (m_pBuddy)
    m_pBuddy->setText(QString::number(m_nPos));
  emit PositionChanged(m_nPos);
}

int CUpDown::GetPos() const
{
  // The user may have typed since the last SetPos, so the edit has priority; its number is not
  // held to the range. An empty or unreadable text gives the last set position.
  if (m_pBuddy) {
    bool bOk = false;
    const int n = m_pBuddy->text().trimmed().toInt(&bOk);
    if (bOk)
      return n;
  }
  return m_nPos;
}

void CUpDown::Step(int nDelta)
{
  if (!isEnabled())
    return;
  // In a range from 100 to 0, up leads towards 0: from 50 it gives 49. SetPos stops at the ends.
  const int nDir = m_nUpper >= m_nLower ? 1 : -1;
  SetPos(GetPos() + nDelta * nDir);
}

bool CUpDown::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  if (pWatched == m_pBuddy && pEvent->type() == QEvent::KeyPress) {
    const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
    if (nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
      Step(nKey == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(pWatched, pEvent);
}

void CUpDown::changeEvent(QEvent* pEvent)
{
  if (pEvent->type() == QEvent::EnabledChange) {
    // A child disabled explicitly stays so when its parent is enabled again, so both changes are
    // passed on.
    m_pUp->setEnabled(isEnabled());
    m_pDown->setEnabled(isEnabled());
  }
  QWidget::changeEvent(pEvent);
}

}  // namespace platform
