// Saving and loading the alarm file, and the next-due scan, at list sizes
// from a heavy user's to far beyond.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "model/CAlarmFile.h"
#include "model/CArchive.h"
#include "platform/Clock.h"
#include "schedule/CRingloxDoc.h"

namespace {

// main() pins the clock to this value and MakeItem() counts its alarm times from it, so every run
// sees the same list at the same moment.
constexpr std::int64_t kNow = 1262340000;

// The result depends on i alone, so benchmarks given the same size work on equal lists.
CAlarmInfo MakeItem(int i)
{
  CAlarmInfo a;
  a.m_nType = i % 6;
  // 7919 shares no factor with 1000000, so the offsets jump about in list order and do not repeat
  // below a million items: item 126 lies 997794 seconds ahead, item 127 wraps round to 5713. The
  // product is int arithmetic; the highest index used here, 99999, gives 791892081, which still
  // fits.
  a.m_timeAlarm = CTime(kNow + (i * 7919) % 1000000);
  a.m_timeOccurrence = a.m_timeAlarm;
  a.m_strDescription = QStringLiteral("Reminder number %1").arg(i);
  a.m_strOrigDescription = a.m_strDescription;
  a.m_nRecurType = i % 6;
  a.m_actions.SetPopup();
  if (i % 4 == 0)
    a.m_actions.SetMedia(QStringLiteral("/home/user/sounds/bell.ogg"));
  // Item 10 gets an email but no media; item 20 passes both tests and carries both, next to the
  // popup that each item has.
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

// Resident memory figures of this process in KiB ("VmRSS", "VmHWM").
long StatusKb(const char* pszKey)
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  // A line looks like "VmRSS:", a tab, padding, the number and "kB". Skipping the key and one more
  // character, trimming and cutting at the first space leaves the number. A missing key ends in
  // -1, like a file that cannot be opened.
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(pszKey))
      return line.mid(static_cast<qsizetype>(std::strlen(pszKey)) + 1)
          .trimmed()
          .split(' ')[0]
          .toLong();
  return -1;
}

// A file of n items in dir, as the program saves it.
QString SavedList(const QTemporaryDir& dir, int n)
{
  const QString path = dir.filePath(QStringLiteral("bench.vuz"));
  CRingloxDoc doc;
  Fill(doc, n);
  doc.OnSaveDocument(path);
  return path;
}

void BM_SaveFile(benchmark::State& state)
{
  QTemporaryDir dir;
  CRingloxDoc doc;
  Fill(doc, static_cast<int>(state.range(0)));
  doc.SetPathName(dir.filePath(QStringLiteral("bench.vuz")));
  for (auto _ : state) {
    // The path stays the same, so from the second pass on a save meets the file of the pass
    // before.
    if (!doc.OnSaveDocument(doc.GetPathName()))
      state.SkipWithError("save failed");
  }
  // Taken from the file on disk after the loop, so the size query is not timed.
  state.counters["bytes"] = static_cast<double>(QFile(doc.GetPathName()).size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same for a list read from its file first, as the program saves: the
// reading leaves the allocator as it is after a start-up.
void BM_SaveLoadedFile(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = SavedList(dir, static_cast<int>(state.range(0)));
  CRingloxDoc doc;
  doc.m_nFileVersion = 3;
  if (!doc.OnOpenDocument(path))
    state.SkipWithError("open failed");
  for (auto _ : state) {
    if (!doc.OnSaveDocument(path))
      state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadFile(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = SavedList(dir, static_cast<int>(state.range(0)));
  CRingloxDoc doc;
  doc.m_nFileVersion = 3;
  for (auto _ : state) {
    if (!doc.OnOpenDocument(path))
      state.SkipWithError("open failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The resident size a load into an empty document adds, once: run alone,
// so that no earlier list left pages to reuse. Its time is that of the
// first list a process reads, as at start-up: the threads that read it are
// started, and every page it takes is new.
void BM_LoadMemory(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = SavedList(dir, static_cast<int>(state.range(0)));
  malloc_trim(0);
  double dRssMb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const long nBefore = StatusKb("VmRSS:");
    auto pDoc = std::make_unique<CRingloxDoc>();
    pDoc->m_nFileVersion = 3;
    state.ResumeTiming();
    if (!pDoc->OnOpenDocument(path))
      state.SkipWithError("open failed");
    state.PauseTiming();
    dRssMb = static_cast<double>(StatusKb("VmRSS:") - nBefore) / 1024.0;
    pDoc.reset();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = dRssMb;
}

// The same with a pause before each open, as a user opens files: the list
// replaced the time before has been freed meanwhile.
void BM_LoadFileSpaced(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = SavedList(dir, static_cast<int>(state.range(0)));
  CRingloxDoc doc;
  doc.m_nFileVersion = 3;
  doc.OnOpenDocument(path);
  for (auto _ : state) {
    state.PauseTiming();
    ::usleep(200000);
    state.ResumeTiming();
    if (!doc.OnOpenDocument(path))
      state.SkipWithError("open failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}


// Bytes the allocator has handed out and not had back, mapped blocks included.
std::size_t HeapInUse()
{
  const struct mallinfo2 mi = mallinfo2();
  return mi.uordblks + mi.hblkhd;
}

// The same into an empty document, as at start-up: the list read before is
// freed outside the timing.
void BM_LoadFileFresh(benchmark::State& state)
{
  QTemporaryDir dir;
  const QString path = SavedList(dir, static_cast<int>(state.range(0)));
  double dHeapMb = 0;
  for (auto _ : state) {
    // The heap's figures walk every arena: outside the timing.
    state.PauseTiming();
    const std::size_t nHeapBefore = HeapInUse();
    state.ResumeTiming();
    auto pDoc = std::make_unique<CRingloxDoc>();
    pDoc->m_nFileVersion = 3;
    if (!pDoc->OnOpenDocument(path))
      state.SkipWithError("open failed");
    state.PauseTiming();
    // What the loaded document holds of the heap.
    dHeapMb = static_cast<double>(HeapInUse() - nHeapBefore) / (1024.0 * 1024.0);
    pDoc.reset();
    state.ResumeTiming();
  }
  state.counters["heap_MB"] = dHeapMb;
  state.counters["item_bytes"] = static_cast<double>(sizeof(CAlarmInfo));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the file system alone costs for the same bytes, beside which the save
// and load above are judged: one write, fdatasync and rename over the old
// file; one read of the whole file.
QByteArray FileBytes(const QString& path, int n)
{
  CRingloxDoc doc;
  Fill(doc, n);
  // The file stays in place after the call. BM_RawRead reads it again, and the first rename in
  // BM_RawWriteSyncRename already finds an old file to replace.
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
    // The rename at the end of a pass takes the temporary name away, so each pass creates the file
    // anew.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The chain stops at the first step that fails, and a short write counts as a failure. The
    // sync comes before the rename, so the data is on its way to disk before the new file takes
    // over the old name.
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
  // Allocated once and left unfilled, because each read overwrites it; the loop then pays for
  // open, read and close, not for memory.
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
      // The writer is flushed and destroyed before the reading archive is made, so bytes is
      // complete by then.
      CArchive ar(&bytes);
      StoreAlarmFile(ar, 0, doc.m_listAlarms, doc.m_actionsDefault);
      ar.Flush();
    }
    // Declared inside the loop, so freeing the decoded list is part of the measured time.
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
  // Item 0 is set to exactly the pinned time and the others lie after it. Neither list nor clock
  // changes between passes, so each call faces the same state.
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

// Crafted files against the reader's memory: arg 0 is a 2 MB file listing
// its first record a million times more (each reference two bytes); arg 1
// the densest file the reader accepts, 2 MB of the smallest records of
// version 1. Reports the peak resident growth while reading.
void BM_LoadCraftedFile(benchmark::State& state)
{
  QByteArray bytes;
  {
    CArchive ar(&bytes);
    if (state.range(0) == 0) {
      constexpr std::uint32_t kRefs = 1000000;
      ar << std::int32_t(0);
      ar.WriteCount(kRefs + 1);
      CAlarmInfo a = MakeItem(0);
      ar.WriteObject(&a);
      // Classes and objects share one numbering in the archive: WriteObject() above gave the class
      // 1 and the item 2, so each 2 names that same item again.
      for (std::uint32_t i = 0; i < kRefs; ++i) ar << std::uint16_t(2);
      ar.WriteClass(&CActions::classCActions);
      CActions().Serialize(ar);
    } else {
      // A record takes 41 bytes: a two-byte class tag, nine four-byte values and three single
      // bytes. 2097152 / 41 gives 51150 items.
      constexpr std::uint32_t kItems = 2 * 1024 * 1024 / 41;
      ar << std::int32_t(0);
      ar.WriteCount(kItems);
      // The first item introduces its class: new-class mark, schema, name length and the ten
      // letters of the name, 16 bytes in place of the usual two.
      ar << std::uint16_t(0xFFFF) << std::uint16_t(1) << std::uint16_t(10);
      ar.Write("CAlarmInfo", 10);
      for (std::uint32_t i = 0; i < kItems; ++i) {
        // Later items refer back to class number 1, with the high bit marking a class rather than
        // an object.
        if (i > 0)
          ar << std::uint16_t(0x8001);
        ar << std::int32_t(0) << std::int32_t(0) << std::int32_t(kNow) << std::uint8_t(0)
           << std::int32_t(kNow) << std::uint8_t(0) << std::int32_t(0) << std::int32_t(1)
           << std::uint8_t(0) << std::int32_t(0) << std::int32_t(0) << std::int32_t(DATE_NEVER);
      }
    }
    ar.Flush();
  }
  // Must match the branch taken above: only the version 3 data ends with a CActions object.
  const int nVersion = state.range(0) == 0 ? 3 : 1;
  double dPeakMb = 0, dItems = 0;
  for (auto _ : state) {
    // Writing 5 resets the peak figure (VmHWM) to the current size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
      clear.write("5");
    // QFile buffers writes. Without the close the "5" could still be waiting when the base figure
    // is read, and the reset would come too late.
    clear.close();
    // Read after the reset and before the load, so that the peak minus this base is the growth
    // caused by reading.
    const long nBase = StatusKb("VmRSS:");
    CAlarmFileContents c;
    try {
      CArchive ar(bytes);
      LoadAlarmFile(ar, nVersion, c);
    } catch (const CArchiveException&) {
      // A refused file is a valid outcome here: it reports 0 items, while the peak reached before
      // the exception still counts.
      c.list.clear();
    }
    dItems = static_cast<double>(c.list.size());
    dPeakMb = static_cast<double>(StatusKb("VmHWM:") - nBase) / 1024.0;
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
  state.counters["items"] = dItems;
  state.counters["peak_MB"] = dPeakMb;
}

}  // namespace

BENCHMARK(BM_LoadCraftedFile)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadedFile)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFileFresh)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFileSpaced)->Arg(100000)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteSyncRename)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDecode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetNextDue)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountDue)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  // A private data home, so the benchmark never touches the user's files.
  QTemporaryDir home;
  // Set before the application object and any document exist, so that no path is worked out from
  // the real environment first.
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QCoreApplication app(argc, argv);
  platform::SetClock([] { return kNow; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
