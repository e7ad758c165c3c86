/*
 * Runs message boxes and modal dialogs with no user present: queued answers or a hook stand in for
 * them, and one test closes a real box from the event loop. Each replacement ends within its test,
 * by leaving the scope or by setting an empty hook.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/MessageBox.h"

using namespace platform;

TEST(MessageBoxHook, AnswersFromTheQueueThenWithTheDefaultButton)
{
  ScriptedMessageBoxes boxes;
  boxes.Answer(IDNO);
  EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNO), IDNO);
  // The queue held one answer, so this box gets its default button, Yes.
  EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBox(nullptr, "Stop", "Fatal Error", MB_OK | MB_ICONSTOP), IDOK);
  ASSERT_EQ(boxes.Calls().size(), 3u);
  EXPECT_EQ(boxes.Calls()[0].strText, "Delete?");
  EXPECT_EQ(boxes.Calls()[0].strCaption, "Ringlox Pro");  // no caption: the title
  EXPECT_EQ(boxes.Calls()[2].strCaption, "Fatal Error");
  EXPECT_EQ(boxes.Calls()[2].nType & MB_ICONMASK, unsigned(MB_ICONSTOP));
}

TEST(MessageBoxHook, RealBoxComesBackWhenTheHelperEnds)
{
  {
    ScriptedMessageBoxes boxes;
  }
  // With no hook a real box runs: close it from the event loop.
  QTimer::singleShot(0, [] {
    // The zero timer fires once the box runs its own event loop; rejecting the box then counts as
    // No.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
        d->reject();
  });
  EXPECT_EQ(AfxMessageBox("Real", MB_YESNO), IDNO);
}

TEST(ModalHook, ReplacesExecAndSeesTheDialog)
{
  QDialog dlg;
  dlg.setObjectName("probe");
  QString seen;
  SetModalHook([&](QDialog& d) {
    seen = d.objectName();
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(RunModal(dlg), int(QDialog::Accepted));
  EXPECT_EQ(seen, "probe");
  SetModalHook({});
}
