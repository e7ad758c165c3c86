// The find and note dialogs through their controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "DialogFindNote.h"
#include "TestEnv.h"
#include "dialogs/CDlgFind.h"
#include "dialogs/CDlgNote.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// The box is never shown, so the user cannot change it; the member must come back from OK with the
// value it went in with, 0 as well as 1.
TEST(FindDlgTest, HiddenBoxIsCarriedThroughWhateverItHolds)
{
  for (int nHidden : {0, 1}) {
    CDlgFind dlg;
    dlg.m_strFind = "dentist";
    dlg.m_bIncludeHidden = nHidden;
    dlg.show();
    auto* pHidden = dlg.Item<QCheckBox>(IDC_FIND_HIDDEN);
    ASSERT_NE(pHidden, nullptr);
    EXPECT_FALSE(pHidden->isVisible());
    EXPECT_EQ(dlg.windowTitle(), "Find");
    EXPECT_EQ(GetDlgItemText(&dlg, DLG_IDOK), "&Find Next");
    QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_bIncludeHidden, nHidden);
    EXPECT_EQ(dlg.m_strFind, "dentist");
  }
}

TEST(FindDlgTest, EmptyTextAndMatchCaseAreTakenAsTyped)
{
  // Records a message box instead of running it, so the empty list below proves that no complaint
  // about the empty text came up.
  ScriptedMessageBoxes boxes;
  CDlgFind dlg;
  dlg.m_strFind = "old";
  dlg.show();
  auto* pText = dlg.Item<QLineEdit>(IDC_FIND_TEXT);
  pText->selectAll();
  QTest::keyClick(pText, Qt::Key_Delete);
  QWidget* pCase = dlg.GetDlgItem(IDC_FIND_MATCHCASE);
  // The click lands 6 pixels from the left edge, on the box itself. The middle of a wide check box
  // can lie beyond its label, where a click does nothing.
  QTest::mouseClick(pCase, Qt::LeftButton, {}, QPoint(6, pCase->height() / 2));
  QTest::keyClick(pText, Qt::Key_Return);  // the default button
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(dlg.m_strFind, "");
  EXPECT_EQ(dlg.m_bMatchCase, 1);
}

// Forty lines of some 70 characters, enough to overflow the note field both ways.
QString LongNote()
{
  QString s;
  for (int i = 0; i < 40; ++i)
    s += QStringLiteral("Line %1 of a note that is long enough to need sideways scrolling here\n")
             .arg(i);
  return s;
}

TEST(NoteDlgTest, OpeningAndTabbingInLeaveNoSelection)
{
  CDlgNote dlg;
  dlg.m_strNote = LongNote();
  dlg.show();
  // Focus events reach only the active window.
  QApplication::setActiveWindow(&dlg);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  auto* pNote = dlg.Item<QPlainTextEdit>(IDC_NOTE_TEXT);
  ASSERT_NE(pNote, nullptr);
  EXPECT_EQ(pNote->toPlainText(), dlg.m_strNote);
  // The focus is given with the Tab reason, as the keyboard would give it.
  pNote->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(pNote->hasFocus());
  EXPECT_FALSE(pNote->textCursor().hasSelection());
  EXPECT_EQ(pNote->lineWrapMode(), QPlainTextEdit::NoWrap);
  dlg.grab().save(testenv::ArtifactPath(QStringLiteral("note-dialog.png")));

  // Focus leaves with everything selected and comes back by Tab.
  pNote->selectAll();
  dlg.GetDlgItem(IDC_NOTE_COMPLETE)->setFocus(Qt::TabFocusReason);
  // The selection has to outlast the loss of focus, or the final check would prove nothing about
  // coming back.
  ASSERT_TRUE(pNote->textCursor().hasSelection());
  ASSERT_FALSE(pNote->hasFocus());
  QTest::keyClick(dlg.GetDlgItem(IDC_NOTE_COMPLETE), Qt::Key_Backtab);
  ASSERT_TRUE(pNote->hasFocus());
  EXPECT_FALSE(pNote->textCursor().hasSelection());
}

TEST(NoteDlgTest, EnterStartsANewLineAndOkTakesTextAndMark)
{
  CDlgNote dlg;
  dlg.m_strNote = "Buy milk";
  dlg.m_bNoteComplete = 0;
  dlg.show();
  auto* pNote = dlg.Item<QPlainTextEdit>(IDC_NOTE_TEXT);
  // Without this the new text would go in front of "Buy milk".
  pNote->moveCursor(QTextCursor::End);
  QTest::keyClick(pNote, Qt::Key_Return);
  QTest::keyClicks(pNote, "and bread");
  // Return went into the note and did not press the default button.
  EXPECT_TRUE(dlg.isVisible());
  QWidget* pComplete = dlg.GetDlgItem(IDC_NOTE_COMPLETE);
  QTest::mouseClick(pComplete, Qt::LeftButton, {}, QPoint(6, pComplete->height() / 2));
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_strNote, "Buy milk\nand bread");
  EXPECT_EQ(dlg.m_bNoteComplete, 1);
}

// Only OK copies the controls into the members; after Cancel the caller still finds what it put
// in, although the field shows "Changed".
TEST(NoteDlgTest, CancelKeepsTheMembers)
{
  CDlgNote dlg;
  dlg.m_strNote = "Keep";
  dlg.m_bNoteComplete = 1;
  dlg.show();
  dlg.Item<QPlainTextEdit>(IDC_NOTE_TEXT)->setPlainText("Changed");
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDCANCEL), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(dlg.m_strNote, "Keep");
  EXPECT_EQ(dlg.m_bNoteComplete, 1);
}

}  // namespace
