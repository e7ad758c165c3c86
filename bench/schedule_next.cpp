// ScheduleNext per recurrence rule: one step from a fixed occurrence, in a
// zone with daylight saving so the local-time conversions are real ones.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "model/CAlarmInfo.h"

namespace {

struct Rule {
  int nRecurType, nEvery;
  std::uint8_t byDays;
  int nDay, nOrdinal;
};

const Rule kRules[] = {
    {RECUR_MINUTES, 15, 0, 0, 0},
    {RECUR_HOURS, 2, 0, 0, 0},
    {RECUR_DAYS, 1, 0, 0, 0},
    {RECUR_WEEKLY, 2, DAY_MONDAY | DAY_THURSDAY, 0, 0},
    {RECUR_MONTHLY, 1, 0, 31, 0},          // day form
    {RECUR_MONTHLY, 1, DAY_FRIDAY, 0, 4},  // last Friday
    {RECUR_YEARLY, 2, 0, 29, 0},           // 29 February
    {RECUR_YEARLY, 5, DAY_MONDAY, 0, 4},   // last Monday of May
};

void BM_ScheduleNext(benchmark::State& state, int nRule)
{
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const Rule& r = kRules[nRule];
  CAlarmInfo a(QStringLiteral("bench"), TYPE_RECURRING);
  a.m_nRecurType = r.nRecurType;
  a.m_nEvery = r.nEvery;
  a.m_byDays = r.byDays;
  a.m_nDay = r.nDay;
  a.m_nWeekOrdinal = r.nOrdinal;
  const CTime start(2024, 2, 29, 9, 0, 0);
  for (auto _ : state) {
    a.m_timeOccurrence = start;
    benchmark::DoNotOptimize(a.ScheduleNext());
    benchmark::DoNotOptimize(a.m_timeAlarm);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_ScheduleNext, minutes, 0);
BENCHMARK_CAPTURE(BM_ScheduleNext, hours, 1);
BENCHMARK_CAPTURE(BM_ScheduleNext, days, 2);
BENCHMARK_CAPTURE(BM_ScheduleNext, weekly, 3);
BENCHMARK_CAPTURE(BM_ScheduleNext, monthly_day31, 4);
BENCHMARK_CAPTURE(BM_ScheduleNext, monthly_last_friday, 5);
BENCHMARK_CAPTURE(BM_ScheduleNext, yearly_29_february, 6);
BENCHMARK_CAPTURE(BM_ScheduleNext, yearly_last_monday, 7);

BENCHMARK_MAIN();
