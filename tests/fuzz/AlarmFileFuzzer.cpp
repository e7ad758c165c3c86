// Feeds arbitrary bytes to the alarm file reader under every stored version,
// and to the reader that finds the version itself. Whatever reads must hold
// no more items than the bytes can, and write out and read back to the same
// bytes; anything else must be a read error, never a crash, a hang or a huge
// allocation.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "model/CAlarmFile.h"
#include "model/CArchive.h"

namespace {

QByteArray Store(const CAlarmFileContents& c)
{
  QByteArray out;
  CArchive ar(&out);
  StoreAlarmFile(ar, c.nChangeCount, c.list, c.actionsDefault);
  ar.Flush();
  return out;
}

bool Load(const QByteArray& bytes, int nVersion, CAlarmFileContents& c)
{
  try {
    CArchive ar(bytes);
    LoadAlarmFile(ar, nVersion, c);
    return true;
  } catch (const CArchiveException&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const int nSniffed = SniffFileVersionOfBytes(bytes);
  if (nSniffed < -128 || nSniffed > 127)
    std::abort();
  // The smallest record a list can hold: its tag and fields 1 to 12 in the
  // oldest form (4-byte times, empty texts). More items than this allows
  // means the reader made items the bytes never held.
  constexpr std::size_t kMinRecordBytes = 2 + 39;
  for (int nVersion : {1, 2, 3, nSniffed, 0}) {
    CAlarmFileContents c;
    if (nVersion == 0) {
      try {
        nVersion = LoadAlarmFileAnyVersion(bytes, nSniffed, c);
      } catch (const CArchiveException&) {
        continue;
      }
    } else if (!Load(bytes, nVersion, c)) {
      continue;
    }
    if (c.list.size() * kMinRecordBytes > size)
      std::abort();
    const QByteArray once = Store(c);
    CAlarmFileContents again;
    if (!Load(once, 3, again))
      std::abort();  // our own output must read
    if (Store(again) != once)
      std::abort();  // and read back to the same contents
  }
  return 0;
}
