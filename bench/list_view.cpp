// The list view with a very large list, as a person uses it: start-up to an
// idle window, sorting by each column and back, a selection change with the
// enable rules the frame applies, Find, one heartbeat, an add that saves, and
// the processor time of an idle window whose timers run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

#include "CommandIds.h"
#include "model/CAlarmInfo.h"
#include "platform/Clock.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "shell/CMainFrame.h"

namespace {

constexpr std::int64_t kNow = 1797588940;  // 2026-12-18 10:15:40 UTC

// 60 % one-time alarms, 30 % recurring, 10 % notes, all in the future and in
// no time order. With bRunning, one in eight is a running timer and one in
// eight a countdown instead. Descriptions are unique, so Find of the last
// one walks the whole list.
CAlarmInfo MakeItem(int i, bool bRunning)
{
  int nType = i % 10 < 6 ? TYPE_ALARM : i % 10 < 9 ? TYPE_RECURRING : TYPE_NOTE;
  if (bRunning && i % 8 == 0)
    nType = TYPE_TIMER;
  else if (bRunning && i % 8 == 1)
    nType = TYPE_COUNTDOWN;
  CAlarmInfo a(QStringLiteral("Item %1;").arg(i), nType);
  // Many equal times, so the ties of the sort matter.
  a.m_timeAlarm = CTime(kNow + 60 + (static_cast<std::int64_t>(i) * 7919) % 500000 / 60 * 60);
  if (nType == TYPE_TIMER)
    a.m_timeAlarm = CTime(kNow - 1000 - i % 5000);
  a.SetRecurDefaults();
  a.m_actions.SetPopup();
  return a;
}

void Fill(CRingloxDoc& doc, int n, bool bRunning)
{
  // Straight into the list: AddAlarm would save after every item.
  for (int i = 0; i < n; ++i)
    doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(MakeItem(i, bRunning)));
}

void ProcessUntilIdle()
{
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A shown main window over a filled document.
struct Window {
  Window(int n, bool bRunning)
  {
    doc.SetPathName(dir.path() + QStringLiteral("/bench.vuz"));
    Fill(doc, n, bRunning);
    pFrame = new CMainFrame(&doc);
    pFrame->resize(800, 600);
    pFrame->show();
    View().FillList(nullptr, LIST_ALL_KINDS);
    ProcessUntilIdle();
  }
  ~Window() { delete pFrame; }
  CRingloxView& View() { return *pFrame->GetActiveView(); }

  QTemporaryDir dir;
  CRingloxDoc doc;
  CMainFrame* pFrame = nullptr;
};

void BM_StartUp(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.vuz"));
  {
    CRingloxDoc doc;
    Fill(doc, static_cast<int>(state.range(0)), true);
    doc.OnSaveDocument(path);
  }
  for (auto _ : state) {
    auto pDoc = std::make_unique<CRingloxDoc>();
    if (!pDoc->OpenFile(path)) {
      state.SkipWithError(
          QStringLiteral("open failed, version %1").arg(pDoc->m_nFileVersion).toUtf8().constData());
      break;
    }
    auto* pFrame = new CMainFrame(pDoc.get());
    pFrame->resize(800, 600);
    pFrame->show();
    pFrame->GetActiveView()->StartUp();
    ProcessUntilIdle();
    state.PauseTiming();
    delete pFrame;
    pDoc.reset();
    state.ResumeTiming();
  }
}

void BM_SortEachColumnAndBack(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    for (int nColumn : {1, 2, 3, 0}) w.View().SortItems(nColumn);
    ProcessUntilIdle();
  }
}

void BM_SortByDescription(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    w.View().SortItems(2);
    ProcessUntilIdle();
    state.PauseTiming();
    w.View().SortItems(0);
    state.ResumeTiming();
  }
}

// A click on another row: the selection moves and the frame re-applies every
// command's enable rule.
void BM_SelectionChange(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), false);
  QAbstractItemModel* pModel = w.View().model();
  int nRow = 0;
  for (auto _ : state) {
    nRow = (nRow + 7) % 40;
    w.View().selectionModel()->setCurrentIndex(
        pModel->index(nRow, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ProcessUntilIdle();
  }
}

void BM_FindLast(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), false);
  const QAbstractItemModel* pModel = w.View().model();
  const QString strLast = pModel->index(pModel->rowCount() - 1, 2).data().toString();
  for (auto _ : state) {
    if (!w.View().FindText(strLast, false, -1))
      state.SkipWithError("not found");
    ProcessUntilIdle();
  }
}

// Both timer ticks and the repaint they cause, with running timers and
// countdowns.
void BM_HeartbeatView(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    w.View().OnTimer(TIMER_CHECK);
    w.View().OnTimer(TIMER_REFRESH);
    ProcessUntilIdle();
  }
}

void BM_AddThatSaves(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), false);
  CAlarmInfo item = MakeItem(7, false);
  for (auto _ : state) {
    CAlarmInfo* p = w.doc.AddAlarm(item);
    ProcessUntilIdle();
    state.PauseTiming();
    w.doc.RemoveAlarm(p);
    state.ResumeTiming();
  }
}

double CpuSeconds()
{
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The share of one core an idle window takes while its timers run.
void BM_IdleCpu(benchmark::State& state)
{
  Window w(static_cast<int>(state.range(0)), true);
  w.View().StartUp();
  ProcessUntilIdle();
  double dCpu = 0;
  double dWall = 0;
  for (auto _ : state) {
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double dStart = CpuSeconds();
    loop.exec();
    dCpu += CpuSeconds() - dStart;
    dWall += static_cast<double>(wall.nsecsElapsed()) / 1e9;
  }
  state.counters["cpu_percent"] = 100.0 * dCpu / dWall;
}

}  // namespace

BENCHMARK(BM_StartUp)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortEachColumnAndBack)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByDescription)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionChange)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindLast)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeartbeatView)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddThatSaves)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleCpu)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The window saves its list, columns and place when it closes: keep that
  // out of the user's files.
  QTemporaryDir home;
  setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  // Nothing is due, so no start-up question waits for an answer.
  platform::SetClock([] { return kNow; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
