#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ActivationChannel.h"
#include "platform/InstanceMarker.h"

using namespace platform;

namespace {
const QString kText = "This string represents RingloxPro being currently loaded.";
}  // namespace

TEST(InstanceMarker, AddFindDelete)
{
  EXPECT_FALSE(GlobalFindAtom(kText));
  ASSERT_TRUE(GlobalAddAtom(kText));
  EXPECT_TRUE(GlobalFindAtom(kText));
  EXPECT_FALSE(GlobalFindAtom("another text"));
  GlobalDeleteAtom(kText);
  EXPECT_FALSE(GlobalFindAtom(kText));
  EXPECT_FALSE(QFile::exists(AtomFilePath(kText)));
}

// A process outside this one holding the marker's lock, as a running copy
// does: flock(1) keeps it while its command runs.
class OtherHolder {
 public:
  explicit OtherHolder(const QString& strText)
  {
    QDir().mkpath(QFileInfo(AtomFilePath(strText)).absolutePath());
    // -o: only flock itself holds the lock, not the sleep it runs.
    m_process.start("/usr/bin/flock", {"-n", "-o", AtomFilePath(strText), "/bin/sleep", "30"});
    EXPECT_TRUE(m_process.waitForStarted());
    EXPECT_EVENTUALLY(GlobalFindAtom(strText));
  }
  ~OtherHolder() { Kill(); }
  void Kill()
  {
    m_process.kill();
    m_process.waitForFinished();
  }

 private:
  QProcess m_process;
};

TEST(InstanceMarker, OnlyAHeldLockCounts)
{
  {
    OtherHolder holder(kText);
    EXPECT_TRUE(GlobalFindAtom(kText));
    EXPECT_EQ(InstanceLock::TryClaim(kText), nullptr);
    EXPECT_FALSE(GlobalAddAtom(kText));
    // The "r" switch cannot take a running copy's marker away.
    GlobalDeleteAtom(kText);
    EXPECT_TRUE(QFile::exists(AtomFilePath(kText)));
    EXPECT_TRUE(GlobalFindAtom(kText));
    // Killed without a chance to tidy up: the kernel lets go for it.
    holder.Kill();
  }
  EXPECT_FALSE(GlobalFindAtom(kText));
  auto pLock = InstanceLock::TryClaim(kText);
  ASSERT_NE(pLock, nullptr);
  EXPECT_TRUE(GlobalFindAtom(kText));
  // Within one process a second claim is refused too.
  EXPECT_EQ(InstanceLock::TryClaim(kText), nullptr);
  QFile f(AtomFilePath(kText));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().trimmed().toLongLong(), QCoreApplication::applicationPid());
  pLock.reset();
  EXPECT_FALSE(QFile::exists(AtomFilePath(kText)));
}

TEST(InstanceMarker, ProcessIdsInTheMarkerAreNotTrusted)
{
  // A live process that is not ours (a reused id), process 1, a zombie.
  QProcess live;
  live.start("/bin/sleep", {"30"});
  ASSERT_TRUE(live.waitForStarted());
  const pid_t zombie = fork();
  if (zombie == 0)
    _exit(0);
  ASSERT_GT(zombie, 0);
  QTest::qWait(100);  // not reaped until the end of the test
  for (qint64 pid : {live.processId(), qint64(1), qint64(zombie)}) {
    {
      QFile f(AtomFilePath(kText));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::number(pid) + "\n");
    }
    EXPECT_FALSE(GlobalFindAtom(kText)) << pid;
    auto pLock = InstanceLock::TryClaim(kText);
    EXPECT_NE(pLock, nullptr) << pid;
  }
  waitpid(zombie, nullptr, 0);
  live.kill();
  live.waitForFinished();
}

TEST(InstanceMarker, ClaimsRacingForOneMarkerLeaveOneHolder)
{
  // A holder that lets go (removing the marker) while others claim: each
  // round exactly one of the claims in flight wins.
  for (int nRound = 0; nRound < 50; ++nRound) {
    auto pFirst = InstanceLock::TryClaim(kText);
    ASSERT_NE(pFirst, nullptr);
    std::vector<std::unique_ptr<InstanceLock>> won;
    std::vector<std::thread> threads;
    std::mutex m;
    for (int i = 0; i < 8; ++i)
      threads.emplace_back([&] {
        for (int k = 0; k < 20; ++k) {
          if (auto p = InstanceLock::TryClaim(kText)) {
            std::lock_guard<std::mutex> g(m);
            won.push_back(std::move(p));
            return;
          }
          std::this_thread::yield();
        }
      });
    pFirst.reset();
    for (auto& t : threads) t.join();
    EXPECT_LE(won.size(), 1u) << nRound;
    won.clear();
  }
}

TEST(InstanceMarker, DamagedMarkerCountsAsAbsent)
{
  QFile f(AtomFilePath(kText));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a pid");
  f.close();
  EXPECT_FALSE(GlobalFindAtom(kText));
}

TEST(ActivationChannel, BroadcastReachesTheListener)
{
  ActivationChannel channel("Ringlox Application Registered String");
  QSignalSpy spy(&channel, &ActivationChannel::activated);
  EXPECT_FALSE(ActivationChannel::Broadcast("Ringlox Application Registered String", 200));
  ASSERT_TRUE(channel.Listen());
  EXPECT_TRUE(ActivationChannel::Broadcast("Ringlox Application Registered String"));
  EXPECT_TRUE(spy.wait(2000));
  EXPECT_EQ(spy.count(), 1);
  // Another name is another channel.
  EXPECT_FALSE(ActivationChannel::Broadcast("other", 200));
}

TEST(ActivationChannel, FileToOpenArrivesWholeWhateverItsCharactersAndPieces)
{
  const QString name = "Ringlox Application Registered String";
  ActivationChannel channel(name);
  QSignalSpy opened(&channel, &ActivationChannel::openRequested);
  QSignalSpy activated(&channel, &ActivationChannel::activated);
  ASSERT_TRUE(channel.Listen());
  const QString strOdd =
      QString::fromUtf8("/tmp/Liste f\xc3\xbcr\nzwei Zeilen %41 \xe2\x82\xac.vuz");
  EXPECT_TRUE(ActivationChannel::BroadcastOpen(name, strOdd));
  ASSERT_EVENTUALLY(opened.count() == 1);
  EXPECT_EQ(opened[0][0].toString(), strOdd);
  EXPECT_EQ(activated.count(), 0) << "the open request is not a plain activation";

  // Written in pieces, two requests on one connection.
  QLocalSocket socket;
  socket.connectToServer(ActivationChannel::SocketPath(name));
  ASSERT_TRUE(socket.waitForConnected(2000));
  for (const QByteArray& piece :
       {QByteArray("op"), QByteArray("en %2Fa"), QByteArray(".vuz\nacti"), QByteArray("vate\n")}) {
    socket.write(piece);
    socket.waitForBytesWritten(2000);
    QTest::qWait(20);
  }
  ASSERT_EVENTUALLY(activated.count() == 1);
  ASSERT_EQ(opened.count(), 2);
  EXPECT_EQ(opened[1][0].toString(), "/a.vuz");
  socket.disconnectFromServer();

  // Endless text without a line end is dropped, not kept.
  QLocalSocket flood;
  flood.connectToServer(ActivationChannel::SocketPath(name));
  ASSERT_TRUE(flood.waitForConnected(2000));
  flood.write(QByteArray(200 * 1024, 'x'));
  flood.waitForBytesWritten(2000);
  ASSERT_EVENTUALLY(flood.state() == QLocalSocket::UnconnectedState);
  EXPECT_EQ(opened.count(), 2);
  EXPECT_EQ(activated.count(), 1);
}

TEST(ActivationChannel, ListenerReplacesASocketLeftByACrash)
{
  const QString name = "Ringlox Application Registered String";
  QFile left(ActivationChannel::SocketPath(name));
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.close();
  ActivationChannel channel(name);
  QSignalSpy spy(&channel, &ActivationChannel::activated);
  ASSERT_TRUE(channel.Listen());
  EXPECT_TRUE(ActivationChannel::Broadcast(name));
  EXPECT_TRUE(spy.wait(2000));
}

// A copy that cannot listen runs on, but says why a second start will not reach it.
TEST(ActivationChannel, AFailedListenIsLoggedWithItsCause)
{
  const QString name = "Ringlox Application Registered String";
  // Something that is no socket and cannot be cleared away sits in its place.
  ASSERT_TRUE(QDir().mkpath(ActivationChannel::SocketPath(name) + "/in-the-way"));
  ActivationChannel channel(name);
  testenv::LogCapture log;
  EXPECT_FALSE(channel.Listen());
  EXPECT_THAT(log.Text().toStdString(),
              ::testing::MatchesRegex("ringlox.platform: cannot listen for a second start at .+ - "
                                      ".+"));
}
