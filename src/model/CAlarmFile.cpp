#include "model/CAlarmFile.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/KeptThreads.h"

namespace {

constexpr int kMaxThreads = platform::kMaxKeptThreads;
// Parts are handed to whichever thread is free: with several for each
// thread, one that runs slower (its page faults wait on the others') takes
// fewer, and the last to finish finishes sooner.
constexpr int kPartsPerThread = 4;

std::atomic<int> g_nReadThreads{0};
std::atomic<std::uint32_t> g_nReadInPartsFrom{16384};
std::atomic<int> g_nLastParts{0};

// What one thread read of the list: the entries from nStart on (null for a
// null entry) and the offset after each.
struct ListPart {
  std::int64_t nStart = 0;
  std::int64_t nLimit = 0;
  std::vector<std::unique_ptr<CAlarmInfo>> items;
  std::vector<std::int64_t> ends;
};

void ReadPart(const CArchive& ar, std::size_t nMax, ListPart& part)
{
  try {
    const std::unique_ptr<CArchive> pPart = ar.ForkAt(part.nStart);
    // A record takes more than 32 bytes.
    const auto nGuess =
        std::min<std::size_t>(nMax, static_cast<std::size_t>(part.nLimit - part.nStart) / 32 + 1);
    part.items.reserve(nGuess);
    part.ends.reserve(nGuess);
    while (pPart->Position() < part.nLimit && part.items.size() < nMax) {
      CArchive::ReadObjectResult r = pPart->ReadObject();
      if (r.pObject != nullptr) {
        if (!r.pNew || r.pClass != &CAlarmInfo::classCAlarmInfo)
          return;
        part.items.emplace_back(static_cast<CAlarmInfo*>(r.pNew.release()));
      } else {
        part.items.emplace_back();
      }
      part.ends.push_back(pPart->Position());
    }
  } catch (const std::exception&) {
    // The part ends where it could not go on; whether that matters is
    // decided when the parts are joined.
  }
}

// Where a record of the class with tag wTag seems to begin in [nFrom, nTo):
// the tag, two 32-bit fields and the marker of the alarm time. Only a guess:
// a text can hold the same bytes, and the join checks every guess.
std::int64_t FindRecordStart(const QByteArray& data, std::int64_t nFrom, std::int64_t nTo,
                             std::uint16_t wTag)
{
  static constexpr unsigned char kTimeMarker[4] = {0x0A, 0x00, 0x00, 0x80};
  const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
  const std::int64_t nSize = data.size();
  const auto lo = static_cast<unsigned char>(wTag & 0xFF);
  const auto hi = static_cast<unsigned char>(wTag >> 8);
  for (std::int64_t i = nFrom; i < nTo && i + 14 <= nSize; ++i) {
    const void* pHit = std::memchr(p + i, lo, static_cast<std::size_t>(std::min(nTo, nSize) - i));
    if (pHit == nullptr)
      return -1;
    i = static_cast<const unsigned char*>(pHit) - p;
    if (i + 14 > nSize)
      return -1;
    if (p[i + 1] == hi && std::memcmp(p + i + 10, kTimeMarker, 4) == 0)
      return i;
  }
  return -1;
}

// The list entries after the first, read on several threads from guessed
// record starts, then joined: each part must begin exactly where the one
// before it ended, so the result is the one a single reader gets. False
// when it is not (a wrong guess, damage, a record the parts cannot read
// alone): the caller then reads on by itself, with nothing changed.
bool ReadRestInParts(CArchive& ar, std::uint32_t nRest, int nParts,
                     std::vector<std::unique_ptr<CAlarmInfo>>& out)
{
  unsigned nSchema = 0;
  const std::uint32_t nClass = ar.ClassIndex(&CAlarmInfo::classCAlarmInfo, &nSchema);
  if (nClass == 0 || nClass >= 0x7FFF)
    return false;
  const auto wTag = static_cast<std::uint16_t>(0x8000 | nClass);
  const QByteArray& data = ar.Data();
  const std::int64_t nBegin = ar.Position();
  const std::int64_t nEnd = data.size();
  std::vector<ListPart> parts(1);
  parts[0].nStart = nBegin;
  for (int k = 1; k < nParts; ++k) {
    const std::int64_t nFrom = nBegin + (nEnd - nBegin) * k / nParts;
    const std::int64_t nTo = nBegin + (nEnd - nBegin) * (k + 1) / nParts;
    const std::int64_t nAt = FindRecordStart(data, std::max(nFrom, parts.back().nStart + 1), nTo, wTag);
    if (nAt < 0)
      continue;
    parts.emplace_back();
    parts.back().nStart = nAt;
  }
  g_nLastParts = 0;
  if (parts.size() < 2)
    return false;
  for (std::size_t i = 0; i < parts.size(); ++i)
    parts[i].nLimit = i + 1 < parts.size() ? parts[i + 1].nStart : nEnd;
  platform::RunOnKeptThreads(parts.size(), [&](std::size_t i) { ReadPart(ar, nRest, parts[i]); });
  // Each part must begin where the entries taken before it ended.
  std::int64_t nPos = nBegin;
  std::size_t nNeed = nRest;
  std::vector<std::size_t> take(parts.size(), 0);
  for (std::size_t i = 0; i < parts.size() && nNeed > 0; ++i) {
    const ListPart& part = parts[i];
    if (part.nStart != nPos || part.items.empty())
      return false;
    take[i] = std::min(nNeed, part.items.size());
    nPos = part.ends[take[i] - 1];
    nNeed -= take[i];
  }
  if (nNeed > 0)
    return false;
  std::vector<CObject*> objects;
  objects.reserve(nRest);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t k = 0; k < take[i]; ++k) {
      std::unique_ptr<CAlarmInfo>& p = parts[i].items[k];
      if (p) {
        objects.push_back(p.get());
        out.push_back(std::move(p));
      }
    }
  }
  ar.AdoptForkedObjects(std::move(objects), &CAlarmInfo::classCAlarmInfo, nSchema, nPos);
  g_nLastParts = static_cast<int>(parts.size());
  return true;
}

}  // namespace

void SetListReadThreads(int nThreads, std::uint32_t nFromEntries)
{
  g_nReadThreads = nThreads;
  g_nReadInPartsFrom = nFromEntries;
}

int LastListReadParts()
{
  return g_nLastParts;
}

void StoreAlarmFile(CArchive& ar, std::int32_t nChangeCount, const CAlarmList& list,
                    const CActions& actionsDefault)
{
  // About the size of a record with a few short texts: one buffer for the
  // whole list, the rest grows if it must.
  ar.ReserveOutput(list.size() * 256 + 4096);
  ar << nChangeCount;
  ar.WriteCount(static_cast<std::uint32_t>(list.size()));
  // Each item is its list entry's own: none is written twice.
  for (const auto& pItem : list) ar.WriteObjectOnce(pItem.get());
  ar.WriteClass(&CActions::classCActions);
  const_cast<CActions&>(actionsDefault).Serialize(ar);
}

void LoadAlarmFile(CArchive& ar, int nFileVersion, CAlarmFileContents& contents)
{
  ar.SetFileVersion(nFileVersion);
  g_nLastParts = 0;
  CAlarmFileContents read;
  read.actionsDefault = contents.actionsDefault;
  ar >> read.nChangeCount;
  const std::uint32_t nCount = ar.ReadCount();
  // Every entry takes at least its two-byte tag.
  ar.CheckAvailable(static_cast<std::uint64_t>(nCount) * 2);
  read.list.reserve(nCount);
  // The index grows by one entry per record; the smallest record takes more
  // than 32 bytes, so a crafted count reserves no more than the data holds.
  ar.ReserveObjects(static_cast<std::size_t>(
      std::min<std::uint64_t>(nCount, static_cast<std::uint64_t>(ar.BytesLeft()) / 32)));
  // Old records are converted; they stay alive to the end, so that no later
  // entry's index can name a freed object.
  std::vector<std::unique_ptr<CObject>> oldRecords;
  for (std::uint32_t i = 0; i < nCount; ++i) {
    if (i == 1 && nCount >= g_nReadInPartsFrom && read.list.size() == 1) {
      // A long list of alarm records is read in parts at once, each part
      // some thousands of entries.
      int nThreads = g_nReadThreads;
      if (nThreads <= 0)
        nThreads = static_cast<int>(
            std::min<unsigned>(kMaxThreads, std::max(1u, std::thread::hardware_concurrency())));
      const std::uint32_t nPerPart =
          std::max<std::uint32_t>(1, g_nReadInPartsFrom / (kMaxThreads * kPartsPerThread));
      const auto nParts = static_cast<int>(std::min<std::uint32_t>(
          static_cast<std::uint32_t>(nThreads) * kPartsPerThread, (nCount - 1) / nPerPart + 1));
      if (nThreads > 1 && nParts > 1 && ReadRestInParts(ar, nCount - 1, nParts, read.list))
        break;
    }
    CArchive::ReadObjectResult r = ar.ReadObject();
    if (r.pObject == nullptr)
      continue;  // a null entry holds no item
    // The program writes every record once. A reference costs two bytes but
    // would make a whole item, so a small crafted file could fill the memory.
    if (!r.pNew)
      throw CArchiveException(CArchiveException::badIndex, "alarm file: a record listed twice");
    if (r.pClass == &CAlarmInfo::classCAlarmInfo) {
      auto* pItem = static_cast<CAlarmInfo*>(r.pObject);
      r.pNew.release();
      read.list.emplace_back(pItem);
    } else if (r.pClass == &COldAlarmInfo::classCOldAlarmInfo) {
      const auto* pOld = static_cast<const COldAlarmInfo*>(r.pObject);
      read.list.push_back(std::make_unique<CAlarmInfo>(pOld->ToAlarmInfo()));
      oldRecords.push_back(std::move(r.pNew));
    } else {
      throw CArchiveException(CArchiveException::badClass, "alarm file: not an alarm record");
    }
  }
  if (nFileVersion >= 3) {
    ar.ReadClass(&CActions::classCActions);
    read.actionsDefault.Serialize(ar);
  } else if (nFileVersion == 2) {
    read.actionsDefault.Serialize(ar);
  }
  contents = std::move(read);
}

namespace {

// The schema of the first record's class record, or 0 when the list does
// not start with one.
unsigned FirstRecordSchema(const QByteArray& data)
{
  try {
    CArchive ar(data);
    std::int32_t nChangeCount = 0;
    ar >> nChangeCount;
    if (ar.ReadCount() == 0)
      return 0;
    std::uint16_t wTag = 0, wSchema = 0;
    ar >> wTag >> wSchema;
    return wTag == 0xFFFF ? wSchema : 0;
  } catch (const CArchiveException&) {
    return 0;
  }
}

}  // namespace

int LoadAlarmFileAnyVersion(const QByteArray& data, int nFirst, CAlarmFileContents& contents)
{
  // A sniffed version can be wrong (a count of 65535 or more puts its bytes
  // where the sniffer looks; a long first description moves what it walks
  // over). The version that reads the data to its very end is the file's.
  int nLeftOver = 0;  // nFirst when it read with bytes to spare
  CAlarmFileContents leftOver;
  // Only version 3 writes records of schema 3, and its files end in a
  // default action set: reading one as an older version could take a file
  // cut after its list for a whole one.
  const bool bVersion3Records = FirstRecordSchema(data) >= 3;
  const int candidates[] = {nFirst, 3, 2, 1};
  std::string strFirstFailure;
  for (int i = 0; i < 4; ++i) {
    const int nVersion = candidates[i];
    if (i > 0 && (nVersion == nFirst || (bVersion3Records && nVersion < 3)))
      continue;
    CAlarmFileContents read;
    read.actionsDefault = contents.actionsDefault;
    try {
      CArchive ar(data);
      LoadAlarmFile(ar, nVersion, read);
      if (ar.BytesLeft() == 0) {
        contents = std::move(read);
        return nVersion;
      }
    } catch (const CArchiveException& e) {
      // The reason the most likely version gave is the one worth telling.
      if (strFirstFailure.empty())
        strFirstFailure = "version " + std::to_string(nVersion) + ": " + e.what();
      continue;
    }
    if (nVersion == nFirst) {
      nLeftOver = nVersion;
      leftOver = std::move(read);
    }
  }
  if (nLeftOver == 0) {
    if (strFirstFailure.empty())
      strFirstFailure = "bytes left after the list";
    throw CArchiveException(
        CArchiveException::badClass,
        ("alarm file: no version reads it (" + strFirstFailure + ")").c_str());
  }
  // As before: the sniffed version, though the file goes on after the list.
  contents = std::move(leftOver);
  return nLeftOver;
}

namespace {

// Reads sequentially from the start of the data, like raw file reads.
class CByteReader {
 public:
  explicit CByteReader(const QByteArray& data)
      : m_p(reinterpret_cast<const unsigned char*>(data.constData())), m_nSize(data.size())
  {
  }
  bool Read(char* p, int n)
  {
    if (n < 0 || m_nSize - m_pos < n)
      return false;
    for (int i = 0; i < n; ++i) p[i] = static_cast<char>(m_p[m_pos + i]);
    m_pos += n;
    return true;
  }

 private:
  const unsigned char* m_p;
  qsizetype m_nSize;
  qsizetype m_pos = 0;
};

// Sizes of empty files of versions 1 and 2 decide at once; 0 means "look
// at the bytes".
int SniffBySize(qint64 nSize)
{
  if (nSize == 6)
    return 1;
  if (nSize == 60)
    return 2;
  if (nSize < 61)
    return 1;
  return 0;
}

// The head of a file of at least 61 bytes.
int SniffHead(QByteArray data)
{
  // From 65,535 items on, the list's count is 0xFFFF and four more bytes:
  // without them the head has the layout of a shorter list.
  if (data.size() >= 10 && static_cast<unsigned char>(data[4]) == 0xFF &&
      static_cast<unsigned char>(data[5]) == 0xFF)
    data.remove(6, 4);
  CByteReader in(data);
  char buf[256];
  if (!in.Read(buf, 34))
    return 1;
  // Byte 8 is the low byte of the first class record's schema.
  if (static_cast<signed char>(buf[8]) > 1)
    return static_cast<signed char>(buf[8]);
  // A schema-1 record of version 1 or 2: walk over its fields to the bytes
  // after it, which are the next record's tag in version 1 and the action
  // set in version 2.
  auto skipString = [&]() {
    char len = 0;
    if (!in.Read(&len, 1))
      return false;
    // A negative count cannot be read; treat the file as the oldest form.
    const int n = static_cast<signed char>(len) + 1;
    return n >= 0 && in.Read(buf, n);
  };
  if (!skipString() || !in.Read(buf, 3) || !skipString() || !in.Read(buf, 20) || !in.Read(buf, 6))
    return 1;
  if (static_cast<unsigned char>(buf[0]) == 0x01 && static_cast<unsigned char>(buf[1]) == 0x80)
    return 1;
  return 2;
}

}  // namespace

int SniffFileVersionOfBytes(const QByteArray& data)
{
  const int nBySize = SniffBySize(data.size());
  return nBySize != 0 ? nBySize : SniffHead(data);
}

int SniffFileVersion(const QString& strPath)
{
  if (strPath.isEmpty())
    return 1;
  QFile file(strPath);
  if (!file.open(QIODevice::ReadOnly))
    return 1;
  const int nBySize = SniffBySize(file.size());
  if (nBySize != 0)
    return nBySize;
  // The longest walk over the head: 34 + 1 + 128 + 3 + 1 + 128 + 20 + 6 bytes,
  // and 4 for a long list's count.
  const QByteArray head = file.read(325);
  if (file.error() != QFileDevice::NoError)
    return 1;
  return SniffHead(head);
}
