/*
 * Checks timers that report to one handler under ids chosen by the caller. The tests wait for
 * conditions instead of fixed times, and use a second timer's ticks as the clock when they must
 * show that a killed timer stays silent.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"

#include <QElapsedTimer>
#include <QTest>
#include <vector>

#include "platform/WindowTimers.h"

using namespace platform;

TEST(WindowTimers, TicksArriveWithTheFixedIds)
{
  std::vector<unsigned> ticks;
  WindowTimers timers([&](unsigned nId) { ticks.push_back(nId); });
  ASSERT_TRUE(timers.SetTimer(1025, 10));
  ASSERT_TRUE(timers.SetTimer(1026, 10));
  EXPECT_TRUE(timers.IsRunning(1025));
  ASSERT_EVENTUALLY(std::count(ticks.begin(), ticks.end(), 1025u) >= 2 && std::count(ticks.begin(), ticks.end(), 1026u) >= 2);
  for (unsigned id : ticks) EXPECT_TRUE(id == 1025 || id == 1026) << id;
}

TEST(WindowTimers, KilledTimerStopsAndRestartKeepsOneTimer)
{
  int n1027 = 0;
  int n1025 = 0;
  WindowTimers timers([&](unsigned nId) { ++(nId == 1027 ? n1027 : n1025); });
  ASSERT_TRUE(timers.SetTimer(1027, 5));
  ASSERT_TRUE(timers.SetTimer(1027, 5));  // restarted, not doubled
  ASSERT_TRUE(timers.SetTimer(1025, 5));
  ASSERT_EVENTUALLY(n1027 >= 1);
  EXPECT_TRUE(timers.KillTimer(1027));
  // Killing a timer that no longer runs reports false.
  EXPECT_FALSE(timers.KillTimer(1027));
  EXPECT_FALSE(timers.IsRunning(1027));
  const int nAtKill = n1027;
  // Five ticks of the 5 ms neighbour give the killed timer time to show itself if it were still
  // alive.
  ASSERT_EVENTUALLY(n1025 >= 5);
  EXPECT_EQ(n1027, nAtKill);
}

TEST(WindowTimers, HandlerMayKillItsOwnTimer)
{
  int n = 0;
  WindowTimers* pTimers = nullptr;
  // The handler reaches its owner through pTimers, which is set before the first timer starts and
  // so is never null in a tick.
  WindowTimers timers([&](unsigned nId) {
    ++n;
    pTimers->KillTimer(nId);
  });
  pTimers = &timers;
  ASSERT_TRUE(timers.SetTimer(1027, 1));
  ASSERT_EVENTUALLY(n == 1);
  // A killed 1 ms timer would have ticked again by the time a 1 ms witness
  // has ticked a few times.
  int nWitness = 0;
  WindowTimers witness([&](unsigned) { ++nWitness; });
  ASSERT_TRUE(witness.SetTimer(1028, 1));
  ASSERT_EVENTUALLY(nWitness >= 5);
  EXPECT_EQ(n, 1);
}

TEST(WindowTimers, CreateHookMakesATimerFail)
{
  // The hook is static and affects other WindowTimers objects too, so it is removed at the end.
  WindowTimers::SetCreateHook([](unsigned nId) { return nId != 1025; });
  WindowTimers timers([](unsigned) {});
  EXPECT_FALSE(timers.SetTimer(1025, 1000));
  EXPECT_FALSE(timers.IsRunning(1025));
  EXPECT_TRUE(timers.SetTimer(1026, 1000));
  WindowTimers::SetCreateHook({});
}
