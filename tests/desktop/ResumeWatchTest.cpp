/*
 * Plays logind on a private bus and counts how often the watch calls back. The sleep signal, and
 * the wake-up signal from another sender, must leave the count at 0; logind's own wake-up signal
 * must raise it to exactly 1.
 */
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QTest>

#include "NotificationPeers.h"
#include "TestEnv.h"
#include "desktop/ResumeWatch.h"

namespace {

// The one argument is true before the machine sleeps and false once it has woken.
QDBusMessage PrepareForSleep(bool bSleeping)
{
  QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                              QStringLiteral("PrepareForSleep"));
  m << bSleeping;
  return m;
}

// logind on a private bus: going to sleep does nothing, waking up calls back
// once, and the same signal from anyone but logind's owner is not heard.
TEST(ResumeWatch, WakingUpAsAnnouncedByLogindCallsBackOnce)
{
  testenv::PrivateBus bus;
  if (bus.Address().isEmpty())
    GTEST_SKIP() << "no private D-Bus: " << bus.Error().toStdString();
  QDBusConnection logind = bus.Connect(QStringLiteral("logind"));
  ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
  QDBusConnection impostor = bus.Connect(QStringLiteral("impostor"));

  int nResumed = 0;
  platform::CResumeWatch watch([&] { ++nResumed; }, bus.Connect(QStringLiteral("program")));
  ASSERT_TRUE(watch.IsWatching());

  ASSERT_TRUE(impostor.send(PrepareForSleep(false)));
  ASSERT_TRUE(logind.send(PrepareForSleep(true)));
  // A callback that must not come cannot be polled for, hence the fixed wait.
  QTest::qWait(300);
  EXPECT_EQ(nResumed, 0);
  ASSERT_TRUE(logind.send(PrepareForSleep(false)));
  ASSERT_EVENTUALLY(nResumed == 1);
  // Leaves time for a second, unwanted callback to show up.
  QTest::qWait(200);
  EXPECT_EQ(nResumed, 1);
}

TEST(ResumeWatch, WithoutABusNothingIsWatched)
{
  int nResumed = 0;
  platform::CResumeWatch watch(
      [&] { ++nResumed; }, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                         QStringLiteral("none")));
  EXPECT_FALSE(watch.IsWatching());
}

}  // namespace
