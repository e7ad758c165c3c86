/*
 * Builds dialogs from control tables with BuildDialog and checks the result from outside:
 * position, type, radio grouping, keyboard movement, texts and the names a screen reader hears.
 * Most tests start from a new copy of one shared table and reach its controls by id through
 * GetDlgItem. Much of the behaviour depends on the order of the rows, because labels, group boxes
 * and radio groups act on the rows that follow them. Moving a row can therefore change mnemonics,
 * names and Tab order in several tests at once.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "desktop/DialogTemplate.h"

using namespace platform;

namespace {

// The row order is part of the fixture. Label 100 stands before edit 101, radios 102 and 103 form
// one group and 104 and 105 another, and the last field of the up-down 107 names its edit, 106.
// Edit 112 lies inside group box 111, and label 113 comes last so that no control follows it.
const DlgControl kControls[] = {
    {100, DLG_STATIC, "&Name:", 5, 5, 40, 8, 0, 0},
    {101, DLG_EDIT, nullptr, 50, 5, 60, 12, DLGS_BORDER, 0},
    {102, DLG_RADIO, "&One", 5, 20, 40, 10, DLGS_GROUP, 0},
    {103, DLG_RADIO, "&Two", 5, 30, 40, 10, 0, 0},
    {104, DLG_RADIO, "T&hree", 60, 20, 40, 10, DLGS_GROUP, 0},
    {105, DLG_RADIO, "&Four", 60, 30, 40, 10, 0, 0},
    {106, DLG_EDIT, nullptr, 5, 45, 30, 12, DLGS_NUMBER | DLGS_BORDER, 0},
    {107, DLG_UPDOWN, nullptr, 27, 45, 8, 12, DLGS_ARROWKEYS, 106},
    {108, DLG_COMBO_LIST, nullptr, 50, 45, 60, 50, 0, 0},
    {109, DLG_CHECKBOX, "&Check", 5, 60, 50, 10, 0, 0},
    {110, DLG_LISTBOX, nullptr, 5, 75, 50, 30, 0, 0},
    {111, DLG_GROUPBOX, "Group", 60, 60, 60, 50, 0, 0},
    {112, DLG_EDIT, nullptr, 65, 70, 50, 30, DLGS_MULTILINE | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, "OK", 5, 115, 50, 14, DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, "Cancel", 60, 115, 50, 14, 0, 0},
    {113, DLG_STATIC, "Tail && &x", 5, 132, 50, 8, 0, 0},
};
const DlgTemplate kTemplate = {900, "Sample",  130,
                               145, kControls, static_cast<int>(std::size(kControls))};

// A freshly built dialog for each test. The controls belong to dlg and are destroyed with it, so
// changes do not carry over to the next test.
struct Built {
  QWidget dlg;
  Built() { BuildDialog(&dlg, kTemplate); }
};

}  // namespace

TEST(DialogTemplate, PlacesEveryControlInDialogUnitsNamedByItsId)
{
  Built b;
  // The factors that turn template units into pixels. Expected values are computed from them
  // instead of written as pixels, since they vary with the font.
  const DialogUnits du = DialogBaseUnits();
  EXPECT_EQ(b.dlg.windowTitle(), "Sample");
  EXPECT_EQ(b.dlg.size(), QSize(du.X(130), du.Y(145)));
  for (const DlgControl& c : kControls) {
    SCOPED_TRACE(c.nId);
    QWidget* w = GetDlgItem(&b.dlg, c.nId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QString::number(c.nId));
    const QRect r = du.ToPixels(c.x, c.y, c.cx, c.cy);
    EXPECT_EQ(w->pos(), r.topLeft());
    // Combos are one line high when closed; the up-down's buddy gives up room.
    if (c.kind != DLG_COMBO_LIST && c.nId != 106) {
      EXPECT_EQ(w->size(), r.size());
    }
  }
  EXPECT_TRUE(GetDlgItemAs<QLabel>(&b.dlg, 100));
  EXPECT_TRUE(GetDlgItemAs<QLineEdit>(&b.dlg, 101));
  EXPECT_TRUE(GetDlgItemAs<QRadioButton>(&b.dlg, 102));
  EXPECT_TRUE(GetDlgItemAs<CUpDown>(&b.dlg, 107));
  auto* pCombo = GetDlgItemAs<QComboBox>(&b.dlg, 108);
  ASSERT_TRUE(pCombo);
  EXPECT_FALSE(pCombo->isEditable());
  // The 50 units in the template allow for the dropped list; the closed combo has to be shorter
  // than that.
  EXPECT_LT(pCombo->height(), du.Y(50));
  EXPECT_TRUE(GetDlgItemAs<QCheckBox>(&b.dlg, 109));
  EXPECT_TRUE(GetDlgItemAs<QListWidget>(&b.dlg, 110));
  EXPECT_TRUE(GetDlgItemAs<QGroupBox>(&b.dlg, 111));
  EXPECT_TRUE(GetDlgItemAs<QPlainTextEdit>(&b.dlg, 112));
  auto* pOk = GetDlgItemAs<QPushButton>(&b.dlg, DLG_IDOK);
  ASSERT_TRUE(pOk);
  EXPECT_TRUE(pOk->isDefault());
  // An id that is not in the dialog gives a null pointer, so callers have to check before using
  // the result.
  EXPECT_EQ(GetDlgItem(&b.dlg, 4242), nullptr);
}

TEST(DialogTemplate, UnitsFollowTheInterfaceFont)
{
  const QFont saved = QApplication::font();
  QFont small = saved;
  small.setPointSize(8);
  QFont large = saved;
  large.setPointSize(16);
  const DialogUnits a = DialogBaseUnits(small);
  const DialogUnits b = DialogBaseUnits(large);
  EXPECT_GT(b.cxChar, a.cxChar);
  EXPECT_GT(b.cyChar, a.cyChar);

  // The application font matters only while the dialog is being built. It is put back before the
  // checks, so a failed expectation cannot leave the large font to later tests.
  QApplication::setFont(large);
  QWidget dlg;
  BuildDialog(&dlg, kTemplate);
  QApplication::setFont(saved);
  EXPECT_EQ(dlg.width(), b.X(130));
  EXPECT_EQ(GetDlgItem(&dlg, 101)->x(), b.X(50));
}

TEST(DialogTemplate, RadioGroupsAreSeparateAndNumberedInOrder)
{
  Built b;
  auto* p1 = GetDlgItemAs<QRadioButton>(&b.dlg, 102);
  auto* p2 = GetDlgItemAs<QRadioButton>(&b.dlg, 103);
  auto* p3 = GetDlgItemAs<QRadioButton>(&b.dlg, 104);
  auto* p4 = GetDlgItemAs<QRadioButton>(&b.dlg, 105);
  ASSERT_TRUE(p1 && p2 && p3 && p4);
  ASSERT_NE(p1->group(), nullptr);
  EXPECT_EQ(p1->group(), p2->group());
  EXPECT_NE(p1->group(), p3->group());
  EXPECT_EQ(p3->group(), p4->group());
  // Ids inside a button group count from 0 in each group, so the second button of either group has
  // id 1.
  EXPECT_EQ(p1->group()->id(p2), 1);
  EXPECT_EQ(p3->group()->id(p4), 1);

  p2->click();
  p3->click();
  EXPECT_TRUE(p2->isChecked());
  EXPECT_TRUE(p3->isChecked());
  // Checking a button clears only its own group: p2 goes off while p3, in the other group, stays
  // on.
  p1->click();
  EXPECT_FALSE(p2->isChecked());
  EXPECT_TRUE(p3->isChecked());

  // The arguments are the first and last id of the group and then the one to check. The other
  // group keeps 102 from the click above.
  CheckRadioButton(&b.dlg, 104, 105, 105);
  EXPECT_EQ(GetCheckedRadioButton(&b.dlg, 104, 105), 105);
  EXPECT_EQ(GetCheckedRadioButton(&b.dlg, 102, 103), 102);
  // Clicks cannot leave an exclusive button group with nothing checked, so clearing it is a case
  // of its own, and 0 also stands for "none" when read back.
  CheckRadioButton(&b.dlg, 102, 103, 0);  // none
  EXPECT_EQ(GetCheckedRadioButton(&b.dlg, 102, 103), 0);
}

TEST(DialogTemplate, StaticMnemonicGoesToTheNextFocusableControl)
{
  Built b;
  auto* pName = GetDlgItemAs<QLabel>(&b.dlg, 100);
  EXPECT_EQ(pName->buddy(), GetDlgItem(&b.dlg, 101));
  EXPECT_EQ(pName->text(), "&Name:");
  // Nothing after it can take the focus: the text shows without the marker.
  auto* pTail = GetDlgItemAs<QLabel>(&b.dlg, 113);
  EXPECT_EQ(pTail->buddy(), nullptr);
  // With no buddy the mnemonic marker is removed from "&x", while the doubled "&&" still comes out
  // as one ampersand.
  EXPECT_EQ(pTail->text(), "Tail & x");
}

// A group box's mnemonic reaches the controls after it, which are the
// dialog's children and not the box's: into a radio group at its checked one.
TEST(DialogTemplate, GroupBoxMnemonicGoesToTheNextFocusableControl)
{
  const DlgControl controls[] = {
      {200, DLG_EDIT, nullptr, 5, 5, 60, 12, DLGS_BORDER, 0},
      {201, DLG_GROUPBOX, "&When", 5, 20, 60, 40, 0, 0},
      {202, DLG_RADIO, "Simple", 10, 30, 40, 10, DLGS_GROUP, 0},
      {203, DLG_RADIO, "Weekly", 10, 42, 40, 10, 0, 0},
      {204, DLG_GROUPBOX, "&Box", 70, 20, 60, 40, 0, 0},
      {205, DLG_EDIT, nullptr, 75, 30, 40, 12, DLGS_BORDER, 0},
  };
  const DlgTemplate tmpl = {901, "Groups", 140,
                            70,  controls, static_cast<int>(std::size(controls))};
  QWidget dlg;
  BuildDialog(&dlg, tmpl);
  // The second button is checked so that the test can tell a jump to the checked button from a
  // jump to the first one.
  CheckRadioButton(&dlg, 202, 203, 203);
  dlg.show();
  dlg.activateWindow();
  // Shortcuts and keyboard focus work only in an active window, so the keys must not be sent
  // before this succeeds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

  // Starts outside both boxes, so the focus found afterwards can only come from the shortcut.
  GetDlgItem(&dlg, 200)->setFocus();
  QTest::keyClick(&dlg, Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, 203));
  QTest::keyClick(&dlg, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, 205));
}

// Follows one number through the arrows, the keyboard and direct typing. The edit's text holds the
// value, and each step reads it again before applying the range.
TEST(DialogTemplate, UpDownStepsItsBuddyWithinTheRange)
{
  Built b;
  auto* pSpin = GetDlgItemAs<CUpDown>(&b.dlg, 107);
  auto* pEdit = GetDlgItemAs<QLineEdit>(&b.dlg, 106);
  ASSERT_TRUE(pSpin && pEdit);
  EXPECT_EQ(pSpin->GetBuddy(), pEdit);
  // In the template the edit spans units 5 to 35 while the arrows start at 27, so the edit has to
  // be narrowed to make room for them.
  EXPECT_LT(pEdit->geometry().right(), pSpin->geometry().left());

  pSpin->SetRange(1, 99);
  pSpin->SetPos(98);
  EXPECT_EQ(pEdit->text(), "98");
  QTest::keyClick(pEdit, Qt::Key_Up);
  EXPECT_EQ(pEdit->text(), "99");
  // A step at the upper end stays at 99 and does not wrap round to 1.
  pSpin->Step(+1);
  EXPECT_EQ(pEdit->text(), "99");

  pEdit->setText("1000");  // typed past the end: the next step brings it back
  pSpin->Step(+1);
  EXPECT_EQ(pEdit->text(), "99");

  pEdit->setText("3");
  // Three presses from 3 give 2, 1 and again 1, since the lower end holds as well.
  QTest::keyClick(pEdit, Qt::Key_Down);
  QTest::keyClick(pEdit, Qt::Key_Down);
  QTest::keyClick(pEdit, Qt::Key_Down);
  EXPECT_EQ(pEdit->text(), "1");

  pSpin->SetPos(5000);  // clamped to the range
  EXPECT_EQ(pEdit->text(), "99");
  pSpin->SetRange(0, 5000);
  pSpin->SetPos(4321);  // written without a thousands separator
  EXPECT_EQ(pEdit->text(), "4321");

  // A disabled control ignores steps made from code too, not only those from the mouse or
  // keyboard.
  pSpin->setEnabled(false);
  pSpin->Step(-1);
  EXPECT_EQ(pEdit->text(), "4321");
}

TEST(DialogTemplate, TextsOfEveryKindOfControl)
{
  Built b;
  SetDlgItemText(&b.dlg, 101, "plain");
  SetDlgItemText(&b.dlg, 112, "two\nlines");
  SetDlgItemText(&b.dlg, 111, "Frame");
  SetDlgItemText(&b.dlg, 108, "ignored");  // a drop-down list has no free text
  EXPECT_EQ(GetDlgItemText(&b.dlg, 101), "plain");
  EXPECT_EQ(GetDlgItemText(&b.dlg, 112), "two\nlines");
  EXPECT_EQ(GetDlgItemText(&b.dlg, 111), "Frame");
  EXPECT_EQ(GetDlgItemText(&b.dlg, 108), "");
  // The caption comes back as it was set, with its mnemonic marker, unlike the accessible names
  // tested further down.
  EXPECT_EQ(GetDlgItemText(&b.dlg, 109), "&Check");
  // A number edit takes digits only.
  auto* pNum = GetDlgItemAs<QLineEdit>(&b.dlg, 106);
  pNum->clear();
  // The letter and the minus sign are dropped as they are typed, leaving the digits 1 and 2.
  QTest::keyClicks(pNum, "1a-2");
  EXPECT_EQ(pNum->text(), "12");
}

// Free ids are searched downwards from 28671 to 28160, and a control's object name is what marks
// its id as taken.
TEST(DialogTemplate, FreeControlIdsComeFromTheTopDownSkippingNestedOnes)
{
  QWidget dlg;
  BuildDialog(&dlg, kTemplate);
  EXPECT_EQ(FreeControlId(&dlg), 28671);
  (new QWidget(&dlg))->setObjectName(QString::number(28671));
  // A control inside another one counts as well.
  (new QWidget(GetDlgItem(&dlg, 111)))->setObjectName(QString::number(28670));
  EXPECT_EQ(FreeControlId(&dlg), 28669);
  // Takes each id still free, down to the bottom. The result 28160 is then already in use, so a
  // caller cannot tell from the number alone that the range is full.
  for (int nId = 28669; nId >= 28160; --nId)
    (new QWidget(&dlg))->setObjectName(QString::number(nId));
  EXPECT_EQ(FreeControlId(&dlg), 28160);  // none left: the bottom of the range
}

TEST(DialogTemplate, EveryControlIsNamedByTheTextThatLabelsIt)
{
  Built b;
  // The expected names follow from the order of the template. Edit 106 comes right after the radio
  // "&Four" and takes its name, and list 110 follows the check box in the same way. Combo 108 is
  // left out because it has no label and is covered by its own test.
  const struct {
    int nId;
    const char* pszName;
  } kCases[] = {
      {100, "Name:"},  // a label says its text without the mnemonic
      {101, "Name:"},  // an edit its label's
      {103, "Two"},    // buttons their captions
      {104, "Three"},
      {106, "Four"},  // a field just after a radio button, that button's
      {107, "Four"},  // arrows their edit's
      {109, "Check"},
      {110, "Check"},
      {112, "Group"},  // a field with nothing before it, its box's title
      {DLG_IDCANCEL, "Cancel"},
      {113, "Tail & x"},  // "&&" is a literal ampersand
  };
  for (const auto& c : kCases) {
    QWidget* w = GetDlgItem(&b.dlg, c.nId);
    ASSERT_NE(w, nullptr) << c.nId;
    EXPECT_EQ(w->accessibleName(), c.pszName) << c.nId;
    // The name is read a second time through the accessibility interface, because that is what a
    // screen reader asks, not the widget's property.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), c.pszName)
        << c.nId;
  }
  // The arrows' own buttons are named too.
  for (QWidget* pArrow : GetDlgItem(&b.dlg, 107)->findChildren<QToolButton*>())
    EXPECT_FALSE(pArrow->accessibleName().isEmpty()) << pArrow->objectName().toStdString();
}

TEST(DialogTemplate, NamesFollowTheLabelsNewTextUnlessTheControlHasItsOwn)
{
  Built b;
  // One change of text must rename two controls: the label itself and the edit that takes its name
  // from it.
  SetDlgItemText(&b.dlg, 100, QStringLiteral("&Title:"));
  EXPECT_EQ(GetDlgItem(&b.dlg, 101)->accessibleName(), "Title:");
  EXPECT_EQ(GetDlgItem(&b.dlg, 100)->accessibleName(), "Title:");
  SetDlgItemText(&b.dlg, DLG_IDOK, QStringLiteral("&Save"));
  EXPECT_EQ(GetDlgItem(&b.dlg, DLG_IDOK)->accessibleName(), "Save");

  // A name given explicitly wins over the label from then on, so the label's next change no longer
  // reaches this edit.
  SetControlName(GetDlgItem(&b.dlg, 101), QStringLiteral("Person"));
  SetDlgItemText(&b.dlg, 100, QStringLiteral("&Name:"));
  EXPECT_EQ(GetDlgItem(&b.dlg, 101)->accessibleName(), "Person");
}

TEST(DialogTemplate, AComboSaysItsNameAndGivesItsItemAsValue)
{
  Built b;
  auto* pCombo = GetDlgItemAs<QComboBox>(&b.dlg, 108);
  ASSERT_NE(pCombo, nullptr);
  pCombo->addItems({QStringLiteral("minutes"), QStringLiteral("hours")});
  pCombo->setCurrentIndex(1);
  QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(pCombo);
  ASSERT_NE(pAcc, nullptr);
  EXPECT_EQ(pAcc->role(), QAccessible::ComboBox);
  // Nothing in the fixture labels it: it is read as its item, as Qt would.
  EXPECT_EQ(pAcc->text(QAccessible::Name), "hours");
  // The interface was fetched before this call, so the next check also shows that the name is
  // looked up on each request. Once a name is set, the item text is given as the value only.
  SetControlName(pCombo, QStringLiteral("Units"));
  EXPECT_EQ(pAcc->text(QAccessible::Name), "Units");
  EXPECT_EQ(pAcc->text(QAccessible::Value), "hours");
  EXPECT_TRUE(pAcc->state().expandable);
  EXPECT_FALSE(pAcc->state().expanded);
  EXPECT_FALSE(pAcc->state().editable);
  // Its drop-down list is its child, so a reader can walk the items.
  ASSERT_GE(pAcc->childCount(), 1);
  // The child is the combo's own view, and the index found for it has to lead back to the same
  // child.
  EXPECT_EQ(pAcc->child(0)->object(), pCombo->view());
  EXPECT_EQ(pAcc->indexOfChild(pAcc->child(0)), 0);
}

// The up-down has no number of its own to report: the value comes from the edit and the limits
// from SetRange.
TEST(DialogTemplate, UpDownReadsAsASpinButtonOverItsEditsNumber)
{
  Built b;
  auto* pUpDown = GetDlgItemAs<CUpDown>(&b.dlg, 107);
  ASSERT_NE(pUpDown, nullptr);
  pUpDown->SetRange(1, 99);
  pUpDown->SetPos(5);
  QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(pUpDown);
  ASSERT_NE(pAcc, nullptr);
  EXPECT_EQ(pAcc->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* pValue = pAcc->valueInterface();
  ASSERT_NE(pValue, nullptr);
  EXPECT_EQ(pValue->currentValue().toInt(), 5);
  EXPECT_EQ(pValue->minimumValue().toInt(), 1);
  EXPECT_EQ(pValue->maximumValue().toInt(), 99);
  // Typed into the edit, the number is what the reader hears.
  GetDlgItemAs<QLineEdit>(&b.dlg, 106)->setText(QStringLiteral("42"));
  EXPECT_EQ(pAcc->text(QAccessible::Value), "42");
  // A value set through accessibility obeys the range as well, so 150 ends up as 99 in the edit.
  pValue->setCurrentValue(150);
  EXPECT_EQ(GetDlgItemText(&b.dlg, 106), "99");
}

// A radio group is one Tab stop, entered at its checked button whichever way
// Tab comes in; the arrows still move (and check) within it.
TEST(DialogTemplate, TabEntersARadioGroupAtItsCheckedButton)
{
  Built b;
  b.dlg.show();
  b.dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b.dlg));
  // The second button is checked so that Tab has to pass over 102, the first in order, to land on
  // the right one.
  CheckRadioButton(&b.dlg, 102, 103, 103);
  GetDlgItem(&b.dlg, 101)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&b.dlg, 103));
  // An arrow key moves the focus and the check together, so Up leaves 102 focused and checked, and
  // Down returns both to 103.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&b.dlg, 102));
  EXPECT_EQ(GetCheckedRadioButton(&b.dlg, 102, 103), 102);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&b.dlg, 103));
  EXPECT_EQ(GetCheckedRadioButton(&b.dlg, 102, 103), 103);
  // Back into the group from the control after it.
  CheckRadioButton(&b.dlg, 104, 105, 104);
  GetDlgItem(&b.dlg, 104)->setFocus(Qt::OtherFocusReason);
  // Going backwards, 103 is also the nearest button, so this shows that the group is entered from
  // behind at its checked button and that focus leaves the second group in one step.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&b.dlg, 103));
}
