/*
 * Builds a small dialog from a control table and checks how CDialog moves values between its
 * member variables and its controls. A single DoDataExchange pass serves both directions: showing
 * the dialog or calling UpdateData(false) loads the controls, while UpdateData(true) or an
 * accepted OK reads them back. Refused input must raise one message box, which
 * ScriptedMessageBoxes records so a test can read it afterwards. The dialog's starting values are
 * the baseline that the expectations compare against.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "desktop/CDialog.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

enum {
  ID_NAME = 200,
  ID_SIGNED,
  ID_COUNT,
  ID_FIRST,
  ID_SECOND,
  ID_CHECK,
  ID_COMBO,
  ID_LIST,
  ID_NOTE
};

// DLGS_GROUP on ID_FIRST opens the radio group, ID_SECOND joins it by having no such flag, and the
// flag on ID_CHECK starts the next group. DLGS_DEFAULT makes OK the button that Return presses,
// which the keyboard tests rely on.
const DlgControl kControls[] = {
    {ID_NAME, DLG_EDIT, nullptr, 5, 5, 80, 12, DLGS_BORDER, 0},
    {ID_SIGNED, DLG_EDIT, nullptr, 5, 20, 40, 12, DLGS_BORDER, 0},
    {ID_COUNT, DLG_EDIT, nullptr, 50, 20, 40, 12, DLGS_BORDER, 0},
    {ID_FIRST, DLG_RADIO, "&First", 5, 35, 40, 10, DLGS_GROUP, 0},
    {ID_SECOND, DLG_RADIO, "&Second", 50, 35, 40, 10, 0, 0},
    {ID_CHECK, DLG_CHECKBOX, "&Check", 5, 50, 40, 10, DLGS_GROUP, 0},
    {ID_COMBO, DLG_COMBO_LIST, nullptr, 50, 50, 40, 40, 0, 0},
    {ID_LIST, DLG_LISTBOX, nullptr, 5, 65, 40, 30, 0, 0},
    {ID_NOTE, DLG_EDIT, nullptr, 50, 65, 40, 30, DLGS_MULTILINE | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, "OK", 5, 100, 40, 14, DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, "Cancel", 50, 100, 40, 14, 0, 0},
};
// The control count is taken from the array itself, so a row added to the table needs no second
// edit here.
const DlgTemplate kTemplate = {901, "Exchange", 100,
                               120, kControls,  static_cast<int>(std::size(kControls))};

// The starting values differ from what an untouched control would show, mostly, so a load that
// skipped a field is noticed. The members are public because the tests set and read them directly.
class CSampleDlg : public CDialog {
 public:
  CSampleDlg() : CDialog(kTemplate) {}

  QString m_strName = "name";
  int m_nSigned = -7;
  unsigned m_nCount = 5;
  // Zero-based place within the radio group, not a control id: 0 is ID_FIRST, 1 is ID_SECOND, -1
  // is neither.
  int m_nChoice = 1;
  int m_nCheck = 1;
  int m_nCombo = 2;
  int m_nList = 0;
  QString m_strNote;

 protected:
  // The lists are filled before the base call so that the indexes 2 and 0 have rows to select when
  // the members are loaded. An index set on an empty combo selects nothing.
  bool OnInitDialog() override
  {
    Item<QComboBox>(ID_COMBO)->addItems({"a", "b", "c"});
    Item<QListWidget>(ID_LIST)->addItems({"x", "y"});
    return CDialog::OnInitDialog();
  }
  // The order of these calls is the order in which fields are read and checked, and a refusal ends
  // the pass there. Each DDV check directly follows the DDX call for its field, so it tests the
  // value just transferred and the focus returns to that field.
  void DoDataExchange(CDataExchange& dx) override
  {
    DDX_Text(dx, ID_NAME, m_strName);
    DDV_MaxChars(dx, m_strName, 8);
    DDX_Text(dx, ID_SIGNED, m_nSigned);
    DDX_Text(dx, ID_COUNT, m_nCount);
    // Both ends are allowed: the table below accepts 1 and 99 and refuses 0 and 100.
    DDV_MinMaxUInt(dx, m_nCount, 1, 99);
    DDX_Radio(dx, ID_FIRST, m_nChoice);
    DDX_Check(dx, ID_CHECK, m_nCheck);
    DDX_CBIndex(dx, ID_COMBO, m_nCombo);
    DDX_LBIndex(dx, ID_LIST, m_nList);
    DDX_Text(dx, ID_NOTE, m_strNote);
  }
};

QString Text(CDialog& d, int nId)
{
  return GetDlgItemText(&d, nId);
}

}  // namespace

TEST(DataExchange, LoadPutsEveryMemberIntoItsControl)
{
  CSampleDlg d;
  // Showing the dialog is enough to load it; no UpdateData call comes first.
  d.show();
  EXPECT_EQ(Text(d, ID_NAME), "name");
  EXPECT_EQ(Text(d, ID_SIGNED), "-7");
  EXPECT_EQ(Text(d, ID_COUNT), "5");
  EXPECT_FALSE(d.Item<QRadioButton>(ID_FIRST)->isChecked());
  EXPECT_TRUE(d.Item<QRadioButton>(ID_SECOND)->isChecked());
  EXPECT_TRUE(d.Item<QCheckBox>(ID_CHECK)->isChecked());
  EXPECT_EQ(d.Item<QComboBox>(ID_COMBO)->currentIndex(), 2);
  EXPECT_EQ(d.Item<QListWidget>(ID_LIST)->currentRow(), 0);
  // The length check limits the edit itself, so a longer text cannot be typed.
  EXPECT_EQ(d.Item<QLineEdit>(ID_NAME)->maxLength(), 8);

  d.m_nChoice = -1;  // none of the group
  d.m_nCombo = -1;
  // Members changed after the dialog is up reach the screen only through this call, here clearing
  // both radio buttons and the combo's selection.
  d.UpdateData(false);
  EXPECT_FALSE(d.Item<QRadioButton>(ID_FIRST)->isChecked());
  EXPECT_FALSE(d.Item<QRadioButton>(ID_SECOND)->isChecked());
  EXPECT_EQ(d.Item<QComboBox>(ID_COMBO)->currentIndex(), -1);
}

TEST(DataExchange, SaveReadsTheControlsBack)
{
  ScriptedMessageBoxes boxes;
  CSampleDlg d;
  d.show();
  // Spaces around a number are accepted, so this reads as -12.
  d.Item<QLineEdit>(ID_SIGNED)->setText(" -12 ");
  d.Item<QLineEdit>(ID_COUNT)->setText("99");
  d.Item<QRadioButton>(ID_FIRST)->click();
  // The box was loaded checked from m_nCheck = 1, so one click clears it and 0 is read back.
  d.Item<QCheckBox>(ID_CHECK)->click();
  d.Item<QComboBox>(ID_COMBO)->setCurrentIndex(0);
  d.Item<QListWidget>(ID_LIST)->setCurrentRow(1);
  d.Item<QPlainTextEdit>(ID_NOTE)->setPlainText("line 1\nline 2");
  ASSERT_TRUE(d.UpdateData(true));
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(d.m_nSigned, -12);
  EXPECT_EQ(d.m_nCount, 99u);
  EXPECT_EQ(d.m_nChoice, 0);
  EXPECT_EQ(d.m_nCheck, 0);
  EXPECT_EQ(d.m_nCombo, 0);
  EXPECT_EQ(d.m_nList, 1);
  EXPECT_EQ(d.m_strNote, "line 1\nline 2");
}

// One text typed into one numeric field, with the message it must produce.
struct NumberCase {
  int nId;
  const char* pszText;
  const char* pszMessage;  // nullptr: accepted
};

class DataExchangeNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DataExchangeNumbers, RefusedTextsShowTheFixedMessageAndKeepFocus)
{
  const NumberCase& c = GetParam();
  ScriptedMessageBoxes boxes;
  CSampleDlg d;
  d.show();
  // QApplication::focusWidget() reports a widget in the active window only, so the dialog is
  // activated before the focus is checked below.
  QApplication::setActiveWindow(&d);
  d.Item<QLineEdit>(c.nId)->setText(QString::fromUtf8(c.pszText));
  // Member and screen now disagree: the member says 1 while the clicked button would read back as
  // 0. A member still at 1 after the save shows that the pass never reached the radio group.
  d.m_nChoice = 1;
  d.Item<QRadioButton>(ID_FIRST)->click();  // changed on screen only
  const bool bOk = d.UpdateData(true);
  if (!c.pszMessage) {
    EXPECT_TRUE(bOk);
    EXPECT_TRUE(boxes.Calls().empty());
    return;
  }
  EXPECT_FALSE(bOk);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, QString::fromUtf8(c.pszMessage));
  EXPECT_EQ(boxes.Calls()[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
  EXPECT_EQ(QApplication::focusWidget(), d.GetDlgItem(c.nId));
  // The pass stopped at the refused field: the radio group after it was not read.
  EXPECT_EQ(d.m_nChoice, 1);
}

// Two kinds of refusal are covered. Text that is no number of the field's type, including
// 3000000000, which is past the largest 32-bit int, gets the message for that type. A number that
// parses but lies outside 1 to 99, such as 0, gets the range message.
INSTANTIATE_TEST_SUITE_P(
    Table, DataExchangeNumbers,
    ::testing::Values(NumberCase{ID_SIGNED, "42", nullptr}, NumberCase{ID_SIGNED, "+3", nullptr},
                      NumberCase{ID_SIGNED, "abc", "Please enter an integer."},
                      NumberCase{ID_SIGNED, "", "Please enter an integer."},
                      NumberCase{ID_SIGNED, "12x", "Please enter an integer."},
                      NumberCase{ID_SIGNED, "3000000000", "Please enter an integer."},
                      NumberCase{ID_COUNT, "1", nullptr}, NumberCase{ID_COUNT, " 99", nullptr},
                      NumberCase{ID_COUNT, "-1", "Please enter a positive integer."},
                      NumberCase{ID_COUNT, "1.5", "Please enter a positive integer."},
                      NumberCase{ID_COUNT, "99999999999", "Please enter a positive integer."},
                      NumberCase{ID_COUNT, "0", "Please enter an integer between 1 and 99."},
                      NumberCase{ID_COUNT, "100", "Please enter an integer between 1 and 99."}));

TEST(DataExchange, RefusedOkKeepsTheDialogOpenAndEscapeLeavesMembers)
{
  ScriptedMessageBoxes boxes;
  CSampleDlg d;
  d.show();
  // The count is below the minimum of 1, so the OK click must neither close the dialog nor pass
  // without a message.
  d.Item<QLineEdit>(ID_COUNT)->setText("0");
  d.Item<QLineEdit>(ID_NAME)->setText("other");
  d.Item<QPushButton>(DLG_IDOK)->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(boxes.Calls().size(), 1u);

  d.Item<QLineEdit>(ID_COUNT)->setText("7");
  QTest::keyClick(d.Item<QLineEdit>(ID_COUNT), Qt::Key_Return);  // the default button
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.m_nCount, 7u);
  EXPECT_EQ(d.m_strName, "other");

  // A second dialog is needed because the first has already been accepted. Both edits here are
  // valid, so only the Escape can be the reason the members keep "name" and 5.
  CSampleDlg e;
  e.show();
  e.Item<QLineEdit>(ID_NAME)->setText("changed");
  e.Item<QLineEdit>(ID_COUNT)->setText("42");
  QTest::keyClick(&e, Qt::Key_Escape);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.result(), QDialog::Rejected);
  EXPECT_EQ(e.m_strName, "name");
  EXPECT_EQ(e.m_nCount, 5u);
}

TEST(DataExchange, EnterInAMultiLineEditPressesTheDefaultButton)
{
  ScriptedMessageBoxes boxes;
  CSampleDlg d;
  d.show();
  auto* pNote = d.Item<QPlainTextEdit>(ID_NOTE);
  pNote->setFocus();
  QTest::keyClicks(pNote, "a");
  // Ctrl+Return is the way to type a line break in this edit, since plain Return goes to the
  // default button. The saved text "a\nb" shows that the first inserted a line and the second
  // added none.
  QTest::keyClick(pNote, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(pNote, "b");
  EXPECT_TRUE(d.isVisible());
  QTest::keyClick(pNote, Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.m_strNote, "a\nb");
}

TEST(DataExchange, DoModalGoesThroughTheModalHookWithTheControlsFilled)
{
  QString strSeen;
  // The hook receives the dialog in place of a user. It has to close the dialog itself, here by
  // clicking OK, and the result it returns is what DoModal reports.
  SetModalHook([&](QDialog& dlg) {
    strSeen = GetDlgItemText(&dlg, ID_COUNT);
    GetDlgItemAs<QLineEdit>(&dlg, ID_COUNT)->setText("12");
    GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  CSampleDlg d;
  const int nResult = d.DoModal();
  // The hook captures strSeen by reference, so it must be removed before this test returns or a
  // later modal dialog would call into a dead variable.
  SetModalHook({});
  EXPECT_EQ(strSeen, "5");
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(d.m_nCount, 12u);
}
