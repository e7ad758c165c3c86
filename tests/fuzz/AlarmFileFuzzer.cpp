// Feeds arbitrary bytes to the alarm file reader under every stored version.
// Whatever reads must write out and read back to the same bytes; anything
// else must be a read error, never a crash, a hang or a huge allocation.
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
  for (int nVersion : {1, 2, 3, nSniffed}) {
    CAlarmFileContents c;
    if (!Load(bytes, nVersion, c))
      continue;
    const QByteArray once = Store(c);
    CAlarmFileContents again;
    if (!Load(once, 3, again))
      std::abort();  // our own output must read
    if (Store(again) != once)
      std::abort();  // and read back to the same contents
  }
  return 0;
}
