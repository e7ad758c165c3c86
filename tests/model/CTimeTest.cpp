/*
 * Checks CTime's conversion between epoch seconds and local calendar parts, its refusal of parts
 * out of range, its replaceable clock, and how CTimeSpan splits seconds.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "model/CTime.h"

TEST(CTime, LocalComponentsFollowTheZone)
{
  testenv::SetTimeZone("Europe/Berlin");
  const CTime t(1262340000);  // 2010-01-01 10:00:00 UTC
  EXPECT_EQ(t.GetHour(), 11);
  // Days count from 1 for Sunday, which makes Friday 6.
  EXPECT_EQ(t.GetDayOfWeek(), 6);  // Friday
  EXPECT_EQ(CTime(2010, 1, 1, 11, 0, 0).GetTime(), 1262340000);
  // 2:30 on the spring-forward day does not exist; the system moves it on.
  const CTime gap(2025, 3, 30, 2, 30, 0);
  EXPECT_EQ(gap.GetHour(), 3);
}

TEST(CTime, RejectsComponentsOutOfRange)
{
  EXPECT_THROW(CTime(1899, 12, 31, 0, 0, 0), CTimeError);
  EXPECT_THROW(CTime(2020, 13, 1, 0, 0, 0), CTimeError);
  EXPECT_THROW(CTime(2020, 1, 1, 24, 0, 0), CTimeError);
  EXPECT_NO_THROW(CTime(1900, 1, 1, 0, 0, 0));
}

TEST(CTime, CurrentTimeComesFromTheReplaceableClock)
{
  testenv::SetNow(1000);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1000);
  testenv::AdvanceNow(5);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1005);
  // Back to the real clock, so the next check sees a time after 2023 and not 1005.
  testenv::ResetNow();
  EXPECT_GT(CTime::GetCurrentTime().GetTime(), 1700000000);
}

TEST(CTimeSpan, Components)
{
  // 86400 + 3600 + 60 + 1 seconds.
  const CTimeSpan s(90061);
  EXPECT_EQ(s.GetDays(), 1);
  EXPECT_EQ(s.GetHours(), 1);
  EXPECT_EQ(s.GetMinutes(), 1);
  EXPECT_EQ(s.GetSeconds(), 1);
}
