#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "DialogNotice.h"
#include "TestEnv.h"
#include "editing/CAlarmDlg.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// The recorder is declared before the dialog, so it is constructed first and destroyed last and
// covers the dialog's whole life. Keep this order.
struct Notice {
  ScriptedMessageBoxes boxes;
  // The 1 is the index of the units proposed at opening, here "hour(s)".
  CAlarmDlg dlg{nullptr, 1};
  Notice(unsigned nAmount = 5)
  {
    // The members are set before show(), so the controls open with these values.
    dlg.m_strTimeDate = "10:15 Friday, 18 December 2026";
    dlg.m_strDescription = "Call Anna";
    dlg.m_nRemindAmt = nAmount;
    dlg.show();
  }
  template <class T>
  T* Get(int nId)
  {
    return dlg.Item<T>(nId);
  }
  // click() delivers its signal directly, so the outcome can be checked on the next line without
  // running the event loop.
  void PressOk() { Get<QPushButton>(DLG_IDOK)->click(); }
};

// The controls that are enabled and disabled together with the radio choice.
const int kRemindControls[] = {IDC_ALARM_AMOUNT, IDC_ALARM_SPIN, IDC_ALARM_UNITS, IDC_ALARM_REPLAY};

}  // namespace

TEST(CAlarmDlg, OpensWithDontRemindChosenAndTheRemindControlsOff)
{
  Notice n;
  EXPECT_EQ(n.dlg.windowTitle(), "Alarm");
  EXPECT_EQ(n.Get<QLabel>(IDC_ALARM_TIMEDATE)->text(), "10:15 Friday, 18 December 2026");
  EXPECT_EQ(n.Get<QPlainTextEdit>(IDC_ALARM_DESCRIPTION)->toPlainText(), "Call Anna");
  EXPECT_TRUE(n.Get<QRadioButton>(IDC_ALARM_NOREMIND)->isChecked());
  EXPECT_FALSE(n.Get<QRadioButton>(IDC_ALARM_REMIND)->isChecked());
  EXPECT_EQ(n.Get<QLineEdit>(IDC_ALARM_AMOUNT)->text(), "5");
  auto* pUnits = n.Get<QComboBox>(IDC_ALARM_UNITS);
  ASSERT_EQ(pUnits->count(), 3);
  EXPECT_EQ(pUnits->itemText(0), "minute(s)");
  EXPECT_EQ(pUnits->itemText(1), "hour(s)");
  EXPECT_EQ(pUnits->itemText(2), "days(s)");
  EXPECT_EQ(pUnits->currentIndex(), 1);  // the list's default units
  auto* pSpin = n.Get<CUpDown>(IDC_ALARM_SPIN);
  EXPECT_EQ(pSpin->GetLower(), 1);
  EXPECT_EQ(pSpin->GetUpper(), 99);
  for (int nId : kRemindControls) EXPECT_FALSE(n.dlg.GetDlgItem(nId)->isEnabled()) << nId;
  EXPECT_FALSE(n.Get<QCheckBox>(IDC_ALARM_REPLAY)->isChecked());

  // Confirmed untouched: don't remind, the proposed amount and units, no replay.
  n.PressOk();
  EXPECT_EQ(n.dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(n.boxes.Calls().empty());
  // m_nRemind is the index of the chosen radio button: 0 reminds again, 1 does not, and -1 stands
  // until an OK is accepted.
  EXPECT_EQ(n.dlg.m_nRemind, 1);
  EXPECT_EQ(n.dlg.m_nRemindAmt, 5u);
  EXPECT_EQ(n.dlg.m_nRemindUnits, 1);
  EXPECT_EQ(n.dlg.m_bReplay, 0);
}

TEST(CAlarmDlg, RadioButtonsSwitchTheRemindControls)
{
  Notice n;
  n.Get<QRadioButton>(IDC_ALARM_REMIND)->click();
  for (int nId : kRemindControls) EXPECT_TRUE(n.dlg.GetDlgItem(nId)->isEnabled()) << nId;
  n.Get<QRadioButton>(IDC_ALARM_NOREMIND)->click();
  for (int nId : kRemindControls) EXPECT_FALSE(n.dlg.GetDlgItem(nId)->isEnabled()) << nId;

  // Keyboard: the mnemonic chooses the button too.
  n.dlg.activateWindow();
  // A mnemonic reaches its button only in the active window, so going on without activation would
  // prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&n.dlg));
  // The focus starts on OK, so the key press has to travel through the shortcut and not straight
  // to the radio button.
  n.Get<QPushButton>(DLG_IDOK)->setFocus();
  QTest::keyClick(n.Get<QPushButton>(DLG_IDOK), Qt::Key_R, Qt::AltModifier);
  // A mnemonic "animates" the click, which lands from the event loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return n.Get<QRadioButton>(IDC_ALARM_REMIND)->isChecked(); }));
  EXPECT_TRUE(n.dlg.GetDlgItem(IDC_ALARM_AMOUNT)->isEnabled());
}

TEST(CAlarmDlg, RemindAgainReturnsTheChosenSpanAndEditedText)
{
  Notice n;
  n.Get<QRadioButton>(IDC_ALARM_REMIND)->click();
  auto* pAmount = n.Get<QLineEdit>(IDC_ALARM_AMOUNT);
  pAmount->setFocus();
  // The keys go to the edit field, not to the spin control: two steps up from the proposed 5 give
  // 7.
  QTest::keyClick(pAmount, Qt::Key_Up);  // the up-down's arrow keys
  QTest::keyClick(pAmount, Qt::Key_Up);
  EXPECT_EQ(pAmount->text(), "7");
  // Index 2 differs from the opening index 1, so the value read back shows that the choice was
  // really taken.
  n.Get<QComboBox>(IDC_ALARM_UNITS)->setCurrentIndex(2);
  n.Get<QCheckBox>(IDC_ALARM_REPLAY)->click();
  n.Get<QPlainTextEdit>(IDC_ALARM_DESCRIPTION)->setPlainText("Call Anna back");
  n.PressOk();
  EXPECT_EQ(n.dlg.result(), QDialog::Accepted);
  EXPECT_EQ(n.dlg.m_nRemind, 0);
  EXPECT_EQ(n.dlg.m_nRemindAmt, 7u);
  EXPECT_EQ(n.dlg.m_nRemindUnits, 2);
  EXPECT_EQ(n.dlg.m_bReplay, 1);
  EXPECT_EQ(n.dlg.m_strDescription, "Call Anna back");
}

TEST(CAlarmDlg, AmountOutsideOneToNinetyNineIsRefusedWhenRemindingAgain)
{
  struct Case {
    bool bRemind;
    const char* pszTyped;  // nullptr: leave the proposed amount
    unsigned nProposed;
    const char* pszMessage;
  };
  // 0 and 100 lie just outside the range 1 to 99, and an empty field gets a different message
  // because it holds no number. The last case types nothing: an amount of 250 proposed by the
  // caller is refused like a typed one.
  const Case cases[] = {
      {true, "0", 5, "Please enter an integer between 1 and 99."},
      {true, "100", 5, "Please enter an integer between 1 and 99."},
      {true, "", 5, "Please enter a positive integer."},
      {true, nullptr, 250, "Please enter an integer between 1 and 99."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.bRemind << " " << (c.pszTyped ? c.pszTyped : "-") << " " << c.nProposed);
    Notice n(c.nProposed);
    // QApplication::focusWidget() reports only a widget of the active window, and the focus is
    // checked below.
    QApplication::setActiveWindow(&n.dlg);
    if (c.bRemind)
      n.Get<QRadioButton>(IDC_ALARM_REMIND)->click();
    if (c.pszTyped)
      n.Get<QLineEdit>(IDC_ALARM_AMOUNT)->setText(c.pszTyped);
    // Changes the text so that a partial read-back by the refused OK would show in
    // m_strDescription.
    n.Get<QPlainTextEdit>(IDC_ALARM_DESCRIPTION)->setPlainText("edited");
    n.PressOk();
    EXPECT_TRUE(n.dlg.isVisible());
    // Must be an ASSERT, as the next line indexes the first call.
    ASSERT_EQ(n.boxes.Calls().size(), 1u);
    EXPECT_EQ(n.boxes.Calls()[0].strText, c.pszMessage);
    if (c.bRemind) {
      EXPECT_EQ(QApplication::focusWidget(), n.dlg.GetDlgItem(IDC_ALARM_AMOUNT));
    }
    // The refused OK read nothing back for good.
    EXPECT_EQ(n.dlg.m_nRemind, -1);
    EXPECT_EQ(n.dlg.m_strDescription, "Call Anna");

    // Escape is still possible and leaves the members as the caller set them.
    QTest::keyClick(&n.dlg, Qt::Key_Escape);
    EXPECT_FALSE(n.dlg.isVisible());
    EXPECT_EQ(n.dlg.result(), QDialog::Rejected);
    EXPECT_EQ(n.dlg.m_nRemind, -1);
    EXPECT_EQ(n.dlg.m_nRemindAmt, c.nProposed);
    // The units given to the constructor only select the list entry; the member itself stays -1
    // until an accepted OK.
    EXPECT_EQ(n.dlg.m_nRemindUnits, -1);
    EXPECT_EQ(n.dlg.m_strDescription, "Call Anna");
  }
}

// The amount field is disabled while "Don't remind me again" is chosen;
// nothing in it may hold up that answer.
TEST(CAlarmDlg, DontRemindIsAcceptedWhateverTheDisabledAmountHolds)
{
  struct Case {
    const char* pszTyped;  // typed while reminding, then the choice is undone
    // With nullptr the remind button is never touched, so 0 and 250 test an out-of-range proposal
    // from the caller.
    unsigned nProposed;
  } const cases[] = {{"0", 5}, {"", 5}, {"100", 5}, {nullptr, 0}, {nullptr, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.pszTyped ? c.pszTyped : "-") << " " << c.nProposed);
    Notice n(c.nProposed);
    if (c.pszTyped) {
      n.Get<QRadioButton>(IDC_ALARM_REMIND)->click();
      n.Get<QLineEdit>(IDC_ALARM_AMOUNT)->setText(c.pszTyped);
      n.Get<QRadioButton>(IDC_ALARM_NOREMIND)->click();
      ASSERT_FALSE(n.Get<QLineEdit>(IDC_ALARM_AMOUNT)->isEnabled());
    }
    n.PressOk();
    // The streamed text is evaluated only when the expectation fails, so Calls()[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(n.boxes.Calls().empty()) << n.boxes.Calls()[0].strText.toStdString();
    EXPECT_FALSE(n.dlg.isVisible());
    EXPECT_EQ(n.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(n.dlg.m_nRemind, 1);
    EXPECT_EQ(n.dlg.m_nRemindAmt, c.nProposed);  // the unread field changed nothing
  }
}

TEST(CAlarmDlg, EscapeAfterEditingLeavesEveryMember)
{
  Notice n;
  n.Get<QRadioButton>(IDC_ALARM_REMIND)->click();
  n.Get<QLineEdit>(IDC_ALARM_AMOUNT)->setText("30");
  n.Get<QCheckBox>(IDC_ALARM_REPLAY)->click();
  n.Get<QPlainTextEdit>(IDC_ALARM_DESCRIPTION)->setPlainText("changed");
  // QDialog turns a close request into reject(), hence the Rejected result.
  n.dlg.close();  // the close box
  EXPECT_EQ(n.dlg.result(), QDialog::Rejected);
  EXPECT_EQ(n.dlg.m_nRemind, -1);
  EXPECT_EQ(n.dlg.m_nRemindAmt, 5u);
  EXPECT_EQ(n.dlg.m_bReplay, 0);
  EXPECT_EQ(n.dlg.m_strDescription, "Call Anna");
}

TEST(CAlarmDlg, TestCaptionBecomesTheTitle)
{
  ScriptedMessageBoxes boxes;
  CAlarmDlg dlg;
  dlg.m_strCaption = "TEST - Changes have no effect";
  dlg.m_nRemindAmt = 5;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "TEST - Changes have no effect");
  // Without a units argument the list opens on its first entry.
  EXPECT_EQ(dlg.Item<QComboBox>(IDC_ALARM_UNITS)->currentIndex(), 0);
}

// The notice is a dialog window of the main window: it cannot be minimised
// away (there is no button, and a minimise from the window manager is
// undone), and whatever leads back to the program brings it to the front.
TEST(CAlarmDlg, NoticeIsADialogWindowThatComesToTheFront)
{
  QWidget main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  EXPECT_FALSE(CAlarmDlg::BringOpenNoticeToFront());

  CAlarmDlg dlg(&main, 0);
  dlg.m_strDescription = "Ringing";
  bool bChecked = false;
  QTimer::singleShot(0, [&] {
    const Qt::WindowFlags f = dlg.windowFlags();
    EXPECT_EQ(dlg.windowType(), Qt::Dialog);
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dlg.windowHandle()->transientParent(), main.windowHandle());

    dlg.setWindowState(Qt::WindowMinimized);
    EXPECT_EVENTUALLY(!dlg.isMinimized(), 2000);
    // Another window got the focus; the notice is asked to the front.
    main.activateWindow();
    EXPECT_TRUE(CAlarmDlg::BringOpenNoticeToFront());
    EXPECT_FALSE(dlg.isMinimized());
    EXPECT_EVENTUALLY(QApplication::activeWindow() == &dlg, 2000);
    bChecked = true;
    dlg.reject();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(bChecked);
  EXPECT_FALSE(CAlarmDlg::BringOpenNoticeToFront());  // closed: nothing to bring
}

// (The alert event itself needs a real accessibility bridge: the AT-SPI
// test on a display sees it.)
TEST(CAlarmDlg, IsAnAlertToAssistiveTechnology)
{
  CAlarmDlg dlg(nullptr, 1);
  dlg.m_strTimeDate = "10:15 Friday, 18 December 2026";
  dlg.m_strDescription = "Call Anna";
  QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(&dlg);
  ASSERT_NE(pAcc, nullptr);
  EXPECT_EQ(pAcc->role(), QAccessible::AlertMessage);
  dlg.show();
  EXPECT_EQ(pAcc->text(QAccessible::Name), "Alarm");
  // The text field is named for what it holds, not after the time above it.
  EXPECT_EQ(dlg.GetDlgItem(IDC_ALARM_DESCRIPTION)->accessibleName(), "Description");
  EXPECT_EQ(dlg.GetDlgItem(IDC_ALARM_AMOUNT)->accessibleName(), "Remind me again in:");
}
