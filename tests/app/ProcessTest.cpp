#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include "TestEnv.h"
#include "platform/InstanceMarker.h"

// The real program, started as a person would.
namespace {
const QString kMarker = "This string represents RingloxPro being currently loaded.";

QString Program()
{
  return QCoreApplication::applicationDirPath() + "/../src/app/ringlox";
}

qint64 MarkerOwner()
{
  QFile f(platform::AtomFilePath(kMarker));
  return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

QProcessEnvironment WithoutDisplay()
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
  return env;
}

class Process : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (!QFileInfo(Program()).isExecutable())
      GTEST_SKIP() << "the program is not built: " << Program().toStdString();
  }
  QString Config() const { return testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf"; }
};

TEST_F(Process, SwitchRNeedsNoDisplayAndLeavesNothingBehind)
{
  ASSERT_TRUE(platform::GlobalAddAtom(kMarker));
  QProcess p;
  p.setProcessEnvironment(WithoutDisplay());
  p.start(Program(), {"-r"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(platform::AtomFilePath(kMarker)));
  EXPECT_FALSE(QFile::exists(Config()));
}

TEST_F(Process, HelpPrintsTheUsageAndAnUnknownSwitchFailsWithItOnStandardError)
{
  // Neither needs a display nor touches the settings.
  QProcess help;
  help.setProcessEnvironment(WithoutDisplay());
  help.start(Program(), {"--help"});
  ASSERT_TRUE(help.waitForFinished(20000));
  EXPECT_EQ(help.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(help.exitCode(), 0);
  const QString out = QString::fromLocal8Bit(help.readAllStandardOutput());
  EXPECT_TRUE(out.startsWith("Usage: ringlox")) << out.toStdString();
  EXPECT_TRUE(out.contains("-r, /r")) << out.toStdString();
  EXPECT_TRUE(out.contains("--help")) << out.toStdString();
  EXPECT_TRUE(help.readAllStandardError().isEmpty());

  QProcess bad;
  bad.setProcessEnvironment(WithoutDisplay());
  bad.start(Program(), {"--frobnicate"});
  ASSERT_TRUE(bad.waitForFinished(20000));
  EXPECT_EQ(bad.exitCode(), 2);
  EXPECT_TRUE(bad.readAllStandardOutput().isEmpty());
  const QString err = QString::fromLocal8Bit(bad.readAllStandardError());
  EXPECT_TRUE(err.contains("--frobnicate")) << err.toStdString();
  EXPECT_TRUE(err.contains(out)) << err.toStdString();
  EXPECT_FALSE(QFile::exists(Config()));
}

TEST_F(Process, WithoutADisplayItSaysSoInOneLine)
{
  QProcess p;
  p.setProcessEnvironment(WithoutDisplay());
  p.start(Program(), {});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(p.exitCode(), 0);
  const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  EXPECT_TRUE(err.contains("display")) << err.toStdString();
  EXPECT_TRUE(err.contains("xvfb-run")) << err.toStdString();
  EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
}

TEST_F(Process, SecondStartEndsAtOnceAndSigtermShutsTheFirstDownInOrder)
{
  QProcess first;
  first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  first.start(Program(), {});
  ASSERT_TRUE(first.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(MarkerOwner() == first.processId(), 20000);

  QProcess second;
  second.start(Program(), {});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(MarkerOwner(), first.processId());

  const QString alarmFile = testenv::TempHome() + "/data/Tarnwick/Ringlox Pro/Ringlox Pro.vuz";
  EXPECT_FALSE(QFile::exists(alarmFile));
  first.terminate();  // SIGTERM
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  // The same order as a confirmed Exit: view and frame saved, marker removed.
  EXPECT_TRUE(QFile::exists(alarmFile));
  QSettings f(Config(), QSettings::IniFormat);
  EXPECT_TRUE(f.contains("WindowPos/Col1Width"));
  EXPECT_TRUE(f.contains("WindowPos/Left"));
  EXPECT_FALSE(QFile::exists(platform::AtomFilePath(kMarker)));
}
}  // namespace
