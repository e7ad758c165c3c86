/*
 * Checks that the waiting macros pass once a Qt timer makes their condition true, and otherwise
 * fail with the condition's text and the time waited.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "TestEnv.h"

// The waiting checks must be able to fail, and must see what Qt's events do.
TEST(Eventually, HoldsOnceAQueuedEventMakesItTrue)
{
  bool bSet = false;
  QTimer::singleShot(30, [&] { bSet = true; });
  EXPECT_EVENTUALLY(bSet, 2000);
  EXPECT_TRUE(bSet);
}

TEST(Eventually, ReportsTheConditionWhenItNeverHolds)
{
  int n = 0;
  EXPECT_NONFATAL_FAILURE(EXPECT_EVENTUALLY(n == 1, 50) << "n was " << n,
                          "EXPECT_EVENTUALLY(n == 1, 50) still false");
  // EXPECT_FATAL_FAILURE cannot use the test's local variables, hence the constant condition.
  EXPECT_FATAL_FAILURE(ASSERT_EVENTUALLY(false, 50), "ASSERT_EVENTUALLY(false, 50) still false");
  EXPECT_NONFATAL_FAILURE(EXPECT_EVENTUALLY(false, 50), "after 50 ms");
}

TEST(Eventually, WaitsTheDefaultTimeWhenNoneIsGiven)
{
  bool bSet = false;
  // Passes only if the default wait is longer than 1.5 seconds.
  QTimer::singleShot(1500, [&] { bSet = true; });
  ASSERT_EVENTUALLY(bSet);
}
