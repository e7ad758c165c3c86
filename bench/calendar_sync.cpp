// The interface thread's share of a calendar sync: the snapshot taken when it
// starts (each item's calendar text and hash) and the apply of a result that
// confirms every item, at list sizes from a heavy user's to far beyond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "calendar/CalDavSync.h"

namespace {

constexpr std::int64_t kNow = 1262340000;

CAlarmList MakeList(int n)
{
  CAlarmList list;
  for (int i = 0; i < n; ++i) {
    auto a = std::make_unique<CAlarmInfo>();
    a->m_nType = i % 2 ? TYPE_RECURRING : TYPE_ALARM;
    // The multiplication scatters the times so the list is not in time order: item 126 lands
    // 997794 seconds after kNow, item 127 wraps round to 5713. The product stays within int at the
    // largest size used here, 10000 items, but would overflow from item 271182 on.
    a->m_timeAlarm = CTime(kNow + (i * 7919) % 1000000);
    a->m_strDescription = QStringLiteral("Reminder number %1").arg(i);
    a->SetRecurDefaults();
    // Set after the defaults, so that this value stands whatever they chose. Only odd items are
    // TYPE_RECURRING, so those get 1, 3 or 5.
    a->m_nRecurType = i % 6;
    list.push_back(std::move(a));
  }
  return list;
}

void BM_Snapshot(benchmark::State& state)
{
  CAlarmList list = MakeList(static_cast<int>(state.range(0)));
  // Like the list, this outlives the iterations: whatever one snapshot leaves in either is there
  // for the next.
  CCalDavState dav;
  for (auto _ : state) {
    bool bChanged = false;
    CCalDavSyncInput in =
        MakeCalDavInput(list, dav, {QStringLiteral("https://x/"), {}, {}}, bChanged);
    benchmark::DoNotOptimize(in.items.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Snapshot)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ApplyAllStored(benchmark::State& state)
{
  CAlarmList list = MakeList(static_cast<int>(state.range(0)));
  CCalDavState dav;
  bool bChanged = false;
  const CCalDavSyncInput in =
      MakeCalDavInput(list, dav, {QStringLiteral("https://x/"), {}, {}}, bChanged);
  CCalDavSyncResult result;
  result.bOk = true;
  // Each entry carries the hash from the snapshot, so the result describes the text the list still
  // has. The quotes are part of the third value, as in an HTTP ETag. Built before the loop,
  // outside the timing.
  for (const CCalDavLocal& l : in.items)
    result.stored.push_back(
        {l.strUid, l.strUid + QStringLiteral(".ics"), QStringLiteral("\"1\""), l.strHash});
  for (auto _ : state) {
    const CCalDavApplied a = ApplyCalDavResult(list, dav, QStringLiteral("https://x/"), result,
                                               CActions(), CTime(kNow), [](CAlarmInfo*) {});
    benchmark::DoNotOptimize(a.nSent);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ApplyAllStored)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
