#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <map>
#include <vector>

#include "TestEnv.h"
#include "model/CTime.h"
#include "platform/InstanceMarker.h"
#include "schedule/CRingloxDoc.h"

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
  // A marker file nobody holds (left by a crash) goes; one that a running
  // copy holds stays, so the switch cannot lead to a second copy.
  for (bool bHeld : {false, true}) {
    QDir().mkpath(QFileInfo(platform::AtomFilePath(kMarker)).absolutePath());
    {
      QFile f(platform::AtomFilePath(kMarker));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("12345\n");
    }
    if (bHeld) {
      ASSERT_TRUE(platform::GlobalAddAtom(kMarker));
    }
    QProcess p;
    p.setProcessEnvironment(WithoutDisplay());
    p.start(Program(), {"-r"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(QFile::exists(platform::AtomFilePath(kMarker)), bHeld);
    EXPECT_FALSE(QFile::exists(Config()));
  }
  platform::GlobalDeleteAtom(kMarker);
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
  EXPECT_TRUE(out.contains("[FILE]")) << out.toStdString();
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
  ASSERT_EVENTUALLY(MarkerOwner() == first.processId(), 20000);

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

// Starts n copies of the program that wait on one pipe and exec together
// when it is closed, as if 50 clicks landed at once.
class Barrier {
 public:
  Barrier(int n, const QString& strProgram, const QString& strLog)
  {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const QByteArray program = QFile::encodeName(strProgram);
    const QByteArray log = QFile::encodeName(strLog);
    for (int i = 0; i < n; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::close(fds[1]);
        char c;
        while (::read(fds[0], &c, 1) > 0) {
        }
        const int fd = ::open(log.constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (fd >= 0) {
          ::dup2(fd, 1);
          ::dup2(fd, 2);
        }
        ::execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      m_pids.push_back(pid);
    }
    ::close(fds[0]);
    m_release = fds[1];
  }
  void Release() { ::close(m_release); }
  const std::vector<pid_t>& Pids() const { return m_pids; }

 private:
  std::vector<pid_t> m_pids;
  int m_release = -1;
};

std::vector<pid_t> AliveOf(const std::vector<pid_t>& pids, std::map<pid_t, int>& exits)
{
  std::vector<pid_t> alive;
  for (pid_t pid : pids) {
    if (exits.count(pid) != 0)
      continue;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
      exits[pid] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    else
      alive.push_back(pid);
  }
  return alive;
}

// Starts released together left two or three running copies in 3 of 11
// rounds: the look for the marker and its creation were two steps.
TEST_F(Process, FiftyStartsAtOnceLeaveExactlyOneCopy)
{
  const QString log = testenv::TempHome() + "/starts.log";
  for (int nRound = 0; nRound < 20; ++nRound) {
    Barrier barrier(50, Program(), log);
    barrier.Release();
    std::map<pid_t, int> exits;
    std::vector<pid_t> alive = barrier.Pids();
    QElapsedTimer timer;
    timer.start();
    // Every second start hands over and ends; the running copy stays.
    while (alive.size() > 1 && timer.elapsed() < 60000) {
      QTest::qWait(20);
      alive = AliveOf(barrier.Pids(), exits);
    }
    ASSERT_EQ(alive.size(), 1u) << "round " << nRound;
    for (const auto& [pid, code] : exits) EXPECT_EQ(code, 0) << "round " << nRound;
    ASSERT_EVENTUALLY(MarkerOwner() == qint64(alive[0]), 20000);
    // Still one after the window of the race has long passed.
    QTest::qWait(200);
    EXPECT_EQ(AliveOf(barrier.Pids(), exits).size(), 1u) << "round " << nRound;
    ::kill(alive[0], SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(alive[0], &status, 0), alive[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << nRound;
    EXPECT_FALSE(platform::GlobalFindAtom(kMarker));
    if (HasFailure()) {
      QFile f(log);
      f.open(QIODevice::ReadOnly);
      ADD_FAILURE() << f.readAll().right(4000).toStdString();
      return;
    }
  }
}

// A second start that found the marker held but could not reach the copy
// behind it ended silently with status 0: the user thought it started.
TEST_F(Process, SecondStartThatCannotReachTheCopySaysSo)
{
  ASSERT_TRUE(platform::GlobalAddAtom(kMarker));  // held, but nobody listens
  QProcess p;
  p.setProcessEnvironment(WithoutDisplay());
  p.start(Program(), {});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 1);
  const QString err = QString::fromLocal8Bit(p.readAllStandardError());
  EXPECT_TRUE(err.contains("already running, but it does not answer")) << err.toStdString();
  platform::GlobalDeleteAtom(kMarker);
}

TEST_F(Process, SecondStartTakesOverWhenTheFirstHasGone)
{
  ASSERT_TRUE(platform::GlobalAddAtom(kMarker));
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(Program(), {});
  ASSERT_TRUE(p.waitForStarted());
  QTest::qWait(500);
  EXPECT_EQ(p.state(), QProcess::Running);  // still trying to reach it
  platform::GlobalDeleteAtom(kMarker);      // the holder ends
  ASSERT_EVENTUALLY(MarkerOwner() == p.processId(), 20000);
  EXPECT_EQ(p.state(), QProcess::Running);
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0);
}

// SIGTERM and SIGINT were blocked for the whole start-up, the "Alarms Due"
// question included: a logout waited more than 5 minutes.
TEST_F(Process, SigtermDuringTheAlarmsDueQuestionEndsTheProgram)
{
  const QString alarmFile = testenv::TempHome() + "/data/Tarnwick/Ringlox Pro/Ringlox Pro.vuz";
  testenv::ResetNow();
  const std::int64_t tDue = CTime::GetCurrentTime().GetTime() - 3600;
  {
    CRingloxDoc doc;
    doc.SetPathName(alarmFile);
    CAlarmInfo a(QStringLiteral("Overdue"), TYPE_ALARM);
    a.m_timeAlarm = CTime(tDue);
    doc.AddAlarm(a);
  }
  for (int nSignal : {SIGTERM, SIGINT}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(Program(), {});
    ASSERT_TRUE(p.waitForStarted());
    // The settings are written just before the question comes up.
    ASSERT_EVENTUALLY(QFile::exists(Config()) && MarkerOwner() == p.processId(), 20000);
    QTest::qWait(1000);
    ASSERT_EQ(p.state(), QProcess::Running);  // waiting for an answer
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(p.processId()), nSignal);
    ASSERT_TRUE(p.waitForFinished(2000)) << nSignal;
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(platform::AtomFilePath(kMarker)));
    // Not answered, so nothing was skipped: the alarm is still due.
    CRingloxDoc doc;
    ASSERT_TRUE(doc.OpenFile(alarmFile));
    ASSERT_EQ(doc.GetAlarms().size(), 1u);
    EXPECT_FALSE(doc.GetAlarms().front()->IsComplete()) << nSignal;
    QFile::remove(Config());
  }
}

// With a long list the window has work at every moment: reading and showing
// 100,000 items at start-up, then the running timers and countdowns every
// second. A stop must not wait behind it.
TEST_F(Process, SigtermWithALongListEndsTheProgramWithinASecond)
{
  const QString alarmFile = testenv::TempHome() + "/data/Tarnwick/Ringlox Pro/Ringlox Pro.vuz";
  constexpr int kItems = 100000;
  {
    const std::int64_t tNow = CTime::GetCurrentTime().GetTime();
    CRingloxDoc doc;
    doc.SetPathName(alarmFile);
    for (int i = 0; i < kItems; ++i) {
      const int nType = i % 8 == 0   ? TYPE_TIMER
                        : i % 8 == 1 ? TYPE_COUNTDOWN
                        : i % 10 < 6 ? TYPE_ALARM
                        : i % 10 < 9 ? TYPE_RECURRING
                                     : TYPE_NOTE;
      auto p = std::make_unique<CAlarmInfo>(QStringLiteral("Item %1").arg(i), nType);
      // Nothing falls due while the test runs; the timers run from the past.
      p->m_timeAlarm = CTime(nType == TYPE_TIMER ? tNow - 1000 - i : tNow + 86400 + i * 60);
      p->SetRecurDefaults();
      p->m_actions.SetPopup();
      doc.m_listAlarms.push_back(std::move(p));
    }
    ASSERT_TRUE(doc.SaveAlarms());
  }
  struct Case {
    const char* pszWhen;
    bool bAfterStart;  // signalled once the window runs, else while it starts
    int nWaitMs;
  };
  const Case cases[] = {
      {"while starting", false, 150},
      {"while starting, later", false, 400},
      {"with the heartbeat running", true, 2500},
  };
  for (const Case& c : cases) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(Program(), {});
    ASSERT_TRUE(p.waitForStarted()) << c.pszWhen;
    if (c.bAfterStart) {
      ASSERT_EVENTUALLY(MarkerOwner() == p.processId(), 20000);
    }
    QTest::qWait(c.nWaitMs);
    ASSERT_EQ(p.state(), QProcess::Running) << c.pszWhen;
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(5000)) << c.pszWhen;
    EXPECT_LT(timer.elapsed(), 1000) << c.pszWhen;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.pszWhen;
    EXPECT_EQ(p.exitCode(), 0) << c.pszWhen;
    EXPECT_FALSE(QFile::exists(platform::AtomFilePath(kMarker))) << c.pszWhen;
    // Whatever it was doing, the list is whole afterwards.
    CRingloxDoc doc;
    ASSERT_TRUE(doc.OpenFile(alarmFile)) << c.pszWhen;
    EXPECT_EQ(doc.GetAlarms().size(), static_cast<std::size_t>(kItems)) << c.pszWhen;
    QFile::remove(Config());
  }
}
}  // namespace
