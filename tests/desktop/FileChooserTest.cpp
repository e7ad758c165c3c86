/*
 * Checks that bar-separated filter strings become Qt name filters and that a hook can answer a
 * file request without a dialog. The last test passes a converted filter to a real, non-native
 * QFileDialog and looks the files up in its model. The hook stays set after the call that installs
 * it, so the test that sets one clears it again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include "TestEnv.h"
#include "desktop/FileChooser.h"

using namespace platform;

TEST(FileChooser, BarFiltersBecomeQtFilters)
{
  // "*.*" is every file: also "bash" or "README", which have no dot.
  EXPECT_EQ(QtFilters("All files (*.*)|*.*||"), QStringList{"All files (*.*) (*)"});
  EXPECT_EQ(QtFilters("Mixed|*.exe;*.*||"), QStringList{"Mixed (*.exe *)"});
  EXPECT_EQ(QtFilters("MIDI Files|*.mid; *.midi; *.rmi|Shortcuts (*.lnk)|*.lnk||"),
            (QStringList{"MIDI Files (*.mid *.midi *.rmi)", "Shortcuts (*.lnk) (*.lnk)"}));
}

TEST(FileChooser, HookAnswersWithTheRequest)
{
  OpenFileRequest seen;
  SetOpenFileHook([&](const OpenFileRequest& r) {
    seen = r;
    return QString("/tmp/x.wav");
  });
  OpenFileRequest r;
  r.strTitle = "Choose File";
  EXPECT_EQ(GetOpenFileName(nullptr, r), "/tmp/x.wav");
  EXPECT_EQ(seen.strTitle, "Choose File");
  // The hook refers to this test's local variables, so it must be gone before they are.
  SetOpenFileHook({});
}

// What the user sees: the chooser's "All files" lists a program without a dot.
TEST(FileChooser, AllFilesListsNamesWithoutADot)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"prog", "song.mp3"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFileDialog dlg;
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setNameFilters(QtFilters("All Files (*.*)|*.*||"));
  bool bLoaded = false;
  auto* pModel = dlg.findChild<QFileSystemModel*>();
  ASSERT_NE(pModel, nullptr);
  // Connected before setDirectory, so that the load it starts cannot finish unnoticed.
  QObject::connect(pModel, &QFileSystemModel::directoryLoaded, [&] { bLoaded = true; });
  dlg.setDirectory(dir.path());
  ASSERT_EVENTUALLY(bLoaded);
  QCoreApplication::processEvents();
  EXPECT_TRUE(pModel->index(dir.filePath("song.mp3")).isValid());
  EXPECT_TRUE(pModel->index(dir.filePath("prog")).isValid());
}
