// Saving and loading the alarm file, and the next-due scan, at list sizes
// from a heavy user's to far beyond.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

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

// What the file system alone costs for the same bytes, beside which the save
// and load above are judged: one write, fdatasync and rename over the old
// file; one read of the whole file.
QByteArray FileBytes(const QString& path, int n)
{
  CRingloxDoc doc;
  Fill(doc, n);
  doc.OnSaveDocument(path);
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void BM_RawWriteSyncRename(benchmark::State& state)
{
  QTemporaryDir dir;
  const QByteArray target = dir.filePath(QStringLiteral("raw.vuz")).toLocal8Bit();
  const QByteArray temp = target + ".new";
  const QByteArray bytes =
      FileBytes(QString::fromLocal8Bit(target), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 ||
        ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size() ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
        std::rename(temp.constData(), target.constData()) != 0)
      state.SkipWithError("raw write failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_RawRead(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("raw.vuz"));
  const QByteArray bytes = FileBytes(path, static_cast<int>(state.range(0)));
  QByteArray buffer(bytes.size(), Qt::Uninitialized);
  for (auto _ : state) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0 || ::read(fd, buffer.data(), static_cast<size_t>(buffer.size())) != buffer.size() ||
        ::close(fd) != 0)
      state.SkipWithError("raw read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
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
BENCHMARK(BM_RawWriteSyncRename)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Arg(100000)->Unit(benchmark::kMillisecond);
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
