#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "desktop/MessageBox.h"

using namespace platform;

TEST(MessageBoxHook, AnswersFromTheQueueThenWithTheDefaultButton)
{
  ScriptedMessageBoxes boxes;
  boxes.Answer(IDNO);
  EXPECT_EQ(AfxMessageBox("Delete?", MB_YESNO), IDNO);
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

namespace {
// Window flags a dialog window must have and must not have.
void ExpectDialogWindow(const QWidget& w)
{
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_EQ(w.windowType(), Qt::Dialog);
  EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  // Without the customize hint the window system may add the buttons back.
  EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
}
}  // namespace

TEST(DialogWindow, ModalDialogsAndMessageBoxesAreOwnedDialogWindows)
{
  QWidget main;
  main.setWindowTitle("main");
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  SetMainDialogOwner(&main);

  // A parentless dialog (as a lower layer opens one) run through RunModal.
  QDialog dlg;
  dlg.setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
  QTimer::singleShot(0, [&] {
    ExpectDialogWindow(dlg);
    ASSERT_NE(dlg.windowHandle(), nullptr);
    EXPECT_EQ(dlg.windowHandle()->transientParent(), main.windowHandle());
    dlg.reject();
  });
  RunModal(dlg);

  bool bSeen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* pBox = qobject_cast<QMessageBox*>(w);
      if (!pBox || !pBox->isVisible())
        continue;
      bSeen = true;
      ExpectDialogWindow(*pBox);
      EXPECT_EQ(pBox->windowHandle()->transientParent(), main.windowHandle());
      pBox->reject();
    }
  });
  AfxMessageBox("Owned", MB_OK);
  EXPECT_TRUE(bSeen);
  SetMainDialogOwner(nullptr);
}

// Minimising a modal dialog through the window manager would leave its
// blocked owner with nothing to answer: it comes straight back.
TEST(DialogWindow, AMinimisedModalDialogIsRestored)
{
  QWidget main;
  main.show();
  QDialog dlg(&main);
  bool bRestored = false;
  QTimer::singleShot(0, [&] {
    dlg.setWindowState(Qt::WindowMinimized);
    EXPECT_EVENTUALLY(!dlg.isMinimized(), 2000);
    bRestored = dlg.isVisible() && !dlg.isMinimized();
    dlg.reject();
  });
  RunModal(dlg);
  EXPECT_TRUE(bRestored);
}
