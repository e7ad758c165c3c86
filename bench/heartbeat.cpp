// One heartbeat as the list view runs it every second: the due check with
// nothing due, then the refresh of running countdowns and timers.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "model/CAlarmInfo.h"
#include "platform/Clock.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "SchedulerStandIns.h"

namespace {

constexpr std::int64_t kNow = 1797588940;  // 2026-12-18 10:15:40 UTC

// A list like a heavy user's, scaled: mostly future alarms, some recurring,
// countdowns, running and stopped timers, notes and complete items. Nothing
// is due.
CAlarmInfo MakeItem(int i)
{
  static const int kTypes[] = {TYPE_ALARM, TYPE_RECURRING, TYPE_ALARM,     TYPE_COUNTDOWN,
                               TYPE_NOTE,  TYPE_TIMER,     TYPE_RECURRING, TYPE_ALARM};
  CAlarmInfo a(QStringLiteral("Item %1").arg(i), kTypes[i % 8]);
  a.m_timeAlarm = CTime(kNow + 60 + (i * 7919) % 2000000);
  if (a.m_nType == TYPE_TIMER)
    a.m_timeAlarm = CTime(kNow - 1000 - i);
  a.SetRecurDefaults();
  a.m_actions.SetPopup();
  if (i % 13 == 0)
    a.SetComplete(true);
  return a;
}

void Fill(CRingloxDoc& doc, int n)
{
  // Straight into the list: AddAlarm would save after every item.
  for (int i = 0; i < n; ++i) doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(MakeItem(i)));
}

struct CountingWindow : ISchedulerWindow {
  void ApplyOnTop(bool) override {}
  void ActivateFrame() override {}
  void MinimizeFrame() override {}
  void SetFlashTimer(bool) override {}
  void SetRowTimeText(CAlarmInfo*, const QString& str) override { nChars += str.size(); }
  void UpdateRow(CAlarmInfo*) override {}
  qsizetype nChars = 0;
};

// The rules alone, rows written to a counter.
void BM_HeartbeatRules(benchmark::State& state)
{
  platform::SetClock([] { return kNow; });
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  standins::NullNotice notice;
  standins::NullSound sound;
  standins::NullMessages messages;
  standins::NullTray tray;
  CountingWindow window;
  standins::NullActions actions;
  CScheduler sched(doc, CSchedulerServices{SystemSchedulerClock(), sound, notice, messages, tray,
                                           window, actions});
  for (auto _ : state) {
    sched.CheckDue();
    sched.RefreshRunning();
    benchmark::DoNotOptimize(window.nChars);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  platform::SetClock({});
}
BENCHMARK(BM_HeartbeatRules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The real list view: both timer ticks, rows of a filled list.
void BM_HeartbeatView(benchmark::State& state)
{
  platform::SetClock([] { return kNow; });
  QTemporaryDir dir;
  CRingloxDoc doc;
  doc.SetPathName(dir.path() + QStringLiteral("/bench.vuz"));
  Fill(doc, static_cast<int>(state.range(0)));
  {
    CRingloxView view(&doc);
    view.FillList(nullptr, LIST_ALL_KINDS);
    for (auto _ : state) {
      view.OnTimer(TIMER_CHECK);
      view.OnTimer(TIMER_REFRESH);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
  }
  platform::SetClock({});
}
BENCHMARK(BM_HeartbeatView)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The view saves its list and column widths when it closes: keep that out
  // of the user's files.
  QTemporaryDir home;
  setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
