// Saving and loading the alarm file, and the next-due scan, at list sizes
// from a heavy user's to far beyond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "model/CAlarmFile.h"
#include "model/CArchive.h"
#include "platform/Clock.h"
#include "schedule/CRingloxDoc.h"

namespace {

constexpr std::int64_t kNow = 1262340000;

CAlarmInfo MakeItem(int i)
{
  CAlarmInfo a;
  a.m_nType = i % 6;
  a.m_timeAlarm = CTime(kNow + (i * 7919) % 1000000);
  a.m_timeOccurrence = a.m_timeAlarm;
  a.m_strDescription = QStringLiteral("Reminder number %1").arg(i);
  a.m_strOrigDescription = a.m_strDescription;
  a.m_nRecurType = i % 6;
  a.m_actions.SetPopup();
  if (i % 4 == 0)
    a.m_actions.SetMedia(QStringLiteral("/home/user/sounds/bell.ogg"));
  if (i % 10 == 0) {
    CMsg msg;
    msg.m_strToAddress = QStringLiteral("someone@example.invalid");
    msg.m_strSubject = QStringLiteral("Alarm");
    msg.m_strBody = QStringLiteral("Time to go.\r\n");
    a.m_actions.SetEmail(msg);
  }
  return a;
}

void Fill(CRingloxDoc& doc, int n)
{
  // Straight into the list: AddAlarm would save after every item.
  for (int i = 0; i < n; ++i) doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(MakeItem(i)));
}

void BM_SaveFile(benchmark::State& state)
{
  QTemporaryDir dir;
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  doc.SetPathName(dir.filePath(QStringLiteral("bench.vuz")));
  for (auto _ : state) {
    if (!doc.OnSaveDocument(doc.GetPathName()))
      state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(QFile(doc.GetPathName()).size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadFile(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.vuz"));
  {
    CRingloxDoc doc;
    Fill(doc, static_cast<int>(state.range(0)));
    doc.OnSaveDocument(path);
  }
  CRingloxDoc doc;
  doc.m_nFileVersion = 3;
  for (auto _ : state) {
    if (!doc.OnOpenDocument(path))
      state.SkipWithError("open failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The encoding alone, without the file system.
void BM_EncodeDecode(benchmark::State& state)
{
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QByteArray bytes;
    {
      CArchive ar(&bytes);
      StoreAlarmFile(ar, 0, doc.m_listAlarms, doc.m_actionsDefault);
      ar.Flush();
    }
    CAlarmFileContents c;
    CArchive in(bytes);
    LoadAlarmFile(in, 3, c);
    benchmark::DoNotOptimize(c.list.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GetNextDue(benchmark::State& state)
{
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(doc.GetNextDue());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CountDue(benchmark::State& state)
{
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(doc.CountDue());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDecode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetNextDue)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountDue)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  // A private data home, so the benchmark never touches the user's files.
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QCoreApplication app(argc, argv);
  platform::SetClock([] { return kNow; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
