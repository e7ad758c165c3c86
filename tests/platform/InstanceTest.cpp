#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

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

TEST(InstanceMarker, MarkerOfAProcessThatNoLongerRunsCountsAsAbsent)
{
  QProcess child;
  child.start("/bin/sleep", {"30"});
  ASSERT_TRUE(child.waitForStarted());
  const qint64 pid = child.processId();
  {
    QFile f(AtomFilePath(kText));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(pid) + "\n");
  }
  EXPECT_TRUE(GlobalFindAtom(kText));  // its owner runs
  child.kill();
  child.waitForFinished();
  EXPECT_FALSE(GlobalFindAtom(kText));  // its owner crashed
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
  QTRY_COMPARE(opened.count(), 1);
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
  QTRY_COMPARE(activated.count(), 1);
  ASSERT_EQ(opened.count(), 2);
  EXPECT_EQ(opened[1][0].toString(), "/a.vuz");
  socket.disconnectFromServer();

  // Endless text without a line end is dropped, not kept.
  QLocalSocket flood;
  flood.connectToServer(ActivationChannel::SocketPath(name));
  ASSERT_TRUE(flood.waitForConnected(2000));
  flood.write(QByteArray(200 * 1024, 'x'));
  flood.waitForBytesWritten(2000);
  QTRY_COMPARE_WITH_TIMEOUT(flood.state(), QLocalSocket::UnconnectedState, 5000);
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
