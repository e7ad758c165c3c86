#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "Icons.h"
#include "TestEnv.h"
#include "app/CRingloxApp.h"
#include "desktop/MessageBox.h"
#include "shell/CMainFrame.h"

namespace {

QImage At32(const QIcon& icon)
{
  return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The desktop finds the program's entry by the name the program announces,
// and shows the program icon on every window that brings none of its own.
TEST(DesktopIdentity, StartUpAnnouncesTheInstalledEntryAndTheProgramIcon)
{
  testenv::SetNow(1173200709);
  platform::ScriptedMessageBoxes boxes;
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));

  const QString strName = QGuiApplication::desktopFileName();
  EXPECT_EQ(strName, QStringLiteral("ringlox"));
  // The file the build installs into share/applications.
  EXPECT_TRUE(QFileInfo::exists(QStringLiteral(RINGLOX_SOURCE_DIR "/res/") + strName +
                                QStringLiteral(".desktop")));

  ASSERT_FALSE(QApplication::windowIcon().isNull());
  const QImage expected = At32(AppIcon());
  EXPECT_EQ(At32(QApplication::windowIcon()), expected);
  QWidget plain;
  EXPECT_EQ(At32(plain.windowIcon()), expected);
  ASSERT_NE(app.GetMainFrame(), nullptr);
  EXPECT_EQ(At32(app.GetMainFrame()->windowIcon()), expected);

  app.CloseMainFrame();
  app.ExitInstance();
  testenv::ResetNow();
}

}  // namespace
