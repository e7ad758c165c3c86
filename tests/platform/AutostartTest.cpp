// The session's autostart entry, read back by the desktop's own tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "TestEnv.h"
#include "platform/Autostart.h"

using namespace platform;

namespace {

struct ToolRun {
  // Stays -1 when the tool does not start, runs longer than 60 seconds or crashes, so a check for
  // 0 fails in those cases too.
  int nExit = -1;
  QString strOut;
};

ToolRun RunTool(const QString& strProgram, const QStringList& args)
{
  QProcess p;
  // Error output joins strOut, so a warning printed there is seen as well.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(strProgram, args);
  ToolRun r;
  if (!p.waitForStarted() || !p.waitForFinished(60000))
    return r;
  r.nExit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.strOut = QString::fromLocal8Bit(p.readAll());
  return r;
}

// A stand-in program that writes its arguments, one a line, to strRecord.
void WriteRecorder(const QString& strPath, const QString& strRecord)
{
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(strPath).absolutePath()));
  QFile f(strPath);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // printf repeats its format for each argument, which gives the program's own path first and then
  // one line per argument. strRecord stands between single quotes in the script, so it must not
  // contain one itself.
  f.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + QFile::encodeName(strRecord) + "'\n");
  f.close();
  ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
}

TEST(Autostart, EntryIsWrittenValidatedStartsTheProgramHiddenAndIsRemoved)
{
  const QString strEntry = AutostartEntryPath();
  EXPECT_EQ(strEntry, testenv::TempHome() + "/config/autostart/ringlox.desktop");
  EXPECT_FALSE(QFileInfo::exists(strEntry)) << "a fresh profile has none";
  EXPECT_FALSE(IsAutostartEnabled());

  // Both tools are looked up before anything is written, so a skipped run leaves no entry behind.
  const QString strValidate = QStandardPaths::findExecutable("desktop-file-validate");
  const QString strGio = QStandardPaths::findExecutable("gio");
  if (strValidate.isEmpty() || strGio.isEmpty())
    GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) or gio (libglib2.0-bin) missing";

  // Every character the entry format must quote or escape is in the path.
  QTemporaryDir dir;
  const QString strRecord = dir.path() + "/args";
  // The double quote, dollar sign, backquote and backslash need escaping inside a quoted Exec
  // argument; the spaces, apostrophe, #, & and brackets only need the quotes. The percent sign has
  // its own test below.
  const QString strProgram = dir.path() + "/my programs/it's \"odd\" $HOME `x` \\ #1 & (b)/ringlox";
  WriteRecorder(strProgram, strRecord);
  ASSERT_TRUE(SetAutostart(true, strProgram));
  EXPECT_TRUE(IsAutostartEnabled());

  const ToolRun valid = RunTool(strValidate, {strEntry});
  EXPECT_EQ(valid.nExit, 0) << valid.strOut.toStdString();
  // The validator can print warnings and still exit with 0, so its output must be empty too.
  EXPECT_TRUE(valid.strOut.isEmpty()) << valid.strOut.toStdString();
  QFile f(strEntry);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.contains("\nX-GNOME-Autostart-enabled=true\n")) << text.constData();

  // GLib's reader starts what the session would start.
  const ToolRun launch = RunTool(strGio, {"launch", strEntry});
  EXPECT_EQ(launch.nExit, 0) << launch.strOut.toStdString();
  // The launcher may return before the script has run. The shell creates the record empty before
  // printf fills it, so the wait is for a size above 0, not for the file to exist.
  ASSERT_EVENTUALLY(QFileInfo(strRecord).size() > 0, 10000);
  QFile rec(strRecord);
  ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
  // A path split at a space or unescaped wrongly would show here as another first line or as extra
  // lines.
  EXPECT_EQ(QString::fromUtf8(rec.readAll()), strProgram + "\n--minimized\n");

  ASSERT_TRUE(SetAutostart(false, strProgram));
  EXPECT_FALSE(QFileInfo::exists(strEntry));
  EXPECT_FALSE(IsAutostartEnabled());
  EXPECT_TRUE(SetAutostart(false, strProgram)) << "nothing to remove is no failure";
}

TEST(Autostart, PercentInTheProgramPathIsEscaped)
{
  // GLib cannot start such a path, but the entry must still be valid.
  const QString strValidate = QStandardPaths::findExecutable("desktop-file-validate");
  if (strValidate.isEmpty())
    GTEST_SKIP() << "desktop-file-validate missing (package desktop-file-utils)";
  ASSERT_TRUE(SetAutostart(true, "/opt/100% sure/ringlox"));
  const ToolRun valid = RunTool(strValidate, {AutostartEntryPath()});
  EXPECT_EQ(valid.nExit, 0) << valid.strOut.toStdString();
  // A percent sign starts a field code in Exec, so a literal one is doubled. The quotes come from
  // the space: the path below has nothing special in it and stays bare.
  EXPECT_EQ(DesktopExecArgument("/opt/100% sure/ringlox"), "\"/opt/100%% sure/ringlox\"");
  EXPECT_EQ(DesktopExecArgument("/usr/bin/ringlox"), "/usr/bin/ringlox");
}

TEST(Autostart, EntryTheSessionWasToldToSkipCountsAsOff)
{
  const struct {
    const char* pszLines;
    bool bEnabled;
  } cases[] = {
      {"", true},
      {"Hidden=true\n", false},
      {"Hidden=false\n", true},
      {"X-GNOME-Autostart-enabled=false\n", false},
      {"X-GNOME-Autostart-enabled=true\n", true},
      // Another group's keys are not the entry's.
      {"[Desktop Action x]\nHidden=true\n", true},
  };
  ASSERT_TRUE(QDir().mkpath(QFileInfo(AutostartEntryPath()).absolutePath()));
  for (const auto& c : cases) {
    QFile f(AutostartEntryPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The case's lines follow the entry's own keys and so belong to [Desktop Entry], unless they
    // open another group first, as the last case does.
    f.write(QByteArray("[Desktop Entry]\nType=Application\nName=Ringlox Pro\nExec=ringlox\n") +
            c.pszLines);
    f.close();
    EXPECT_EQ(IsAutostartEnabled(), c.bEnabled) << c.pszLines;
  }
}

TEST(Autostart, EntryThatCannotBeWrittenFailsAndLeavesNothing)
{
  // The autostart folder's place is taken by a file.
  const QString strFolder = QFileInfo(AutostartEntryPath()).absolutePath();
  // A plain file in the folder's place stops the write even for root, whom missing permissions
  // would not stop.
  QFile blocker(strFolder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(SetAutostart(true, "/usr/bin/ringlox"));
  EXPECT_FALSE(IsAutostartEnabled());
  // With the blocker gone the folder can be made again, so the next refusal is due to the line
  // break alone.
  ASSERT_TRUE(QFile::remove(strFolder));
  // A line break cannot be put in an Exec value.
  EXPECT_FALSE(SetAutostart(true, "/tmp/two\nlines/ringlox"));
  EXPECT_FALSE(QFileInfo::exists(AutostartEntryPath()));
}

}  // namespace
