#include "model/CAlarmFile.h"

#include <QFile>
#include <string>
#include <vector>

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
  CAlarmFileContents read;
  read.actionsDefault = contents.actionsDefault;
  ar >> read.nChangeCount;
  const std::uint32_t nCount = ar.ReadCount();
  // Every entry takes at least its two-byte tag.
  ar.CheckAvailable(static_cast<std::uint64_t>(nCount) * 2);
  read.list.reserve(nCount);
  // Old records are converted; they stay alive to the end, so that no later
  // entry's index can name a freed object.
  std::vector<std::unique_ptr<CObject>> oldRecords;
  for (std::uint32_t i = 0; i < nCount; ++i) {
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
