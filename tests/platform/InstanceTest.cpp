#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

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
