/*
 * Writes objects as one little-endian byte stream and rebuilds them, spelling out a class by name
 * once and by number afterwards. Storing collects bytes in a growing buffer that leaves only
 * through Flush; loading moves a position through input held whole in memory and checks bounds
 * before it reads. Classes and objects draw their numbers from one counter, so reading must count
 * in exactly the order in which writing did. Forks read parts of the input without counting, and
 * the main reader numbers their objects afterwards in AdoptForkedObjects.
 */
#include "model/CArchive.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kTimeMarker = 0x8000000A;
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
// Escape for indexes that do not fit in 15 bits: the full 32-bit index follows, with kBigClassTag
// in place of kClassTag.
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000;
// Sits where a 16-bit string length would be, so WriteStringLength must stop using that form at
// 0xFFFD.
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kMaxClassNameLength = 64;  // exclusive
constexpr std::uint64_t kMaxStringLength = 0x7FFFFFFF;

// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes, which decode to
// the C1 control of the same value.
constexpr char16_t k1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// A function-local static is built on first use, so Register also works from static initialisers
// in other source files. Nothing locks the vector: finish registering before several threads read.
std::vector<const CRuntimeClass*>& ExtraClasses()
{
  static std::vector<const CRuntimeClass*> classes;
  return classes;
}

}  // namespace

// The model's own classes, defined in SerialClasses.cpp.
const CRuntimeClass* const* ModelSerialClasses(std::size_t* pCount);

namespace cp1252 {

QString Decode(const char* p, std::size_t n)
{
  // Texts without a byte of 0x80-0x9F are Latin-1, which Qt widens in bulk.
  unsigned char nHigh = 0;
  // Subtracting 0x80 in unsigned arithmetic makes one comparison cover both ends of the range:
  // 0x85 gives 5 and counts, while 0x41 wraps to a huge number and does not.
  for (std::size_t i = 0; i < n; ++i)
    nHigh |= static_cast<unsigned char>(static_cast<unsigned char>(p[i]) - 0x80u < 0x20u);
  if (nHigh == 0)
    return QString::fromLatin1(p, static_cast<qsizetype>(n));
  QString str;
  str.resize(static_cast<qsizetype>(n));
  QChar* out = str.data();
  for (std::size_t i = 0; i < n; ++i) {
    const auto by = static_cast<unsigned char>(p[i]);
    char16_t c = by;
    if (by >= 0x80 && by < 0xA0 && k1252High[by - 0x80] != 0)
      c = k1252High[by - 0x80];
    out[i] = QChar(c);
  }
  return str;
}

// On false, p may already hold part of the text, so callers must discard it: Encode drops its
// local array and WriteText moves its end of output back.
bool EncodeTo(const QString& str, char* p)
{
  for (qsizetype i = 0; i < str.size(); ++i) {
    const char16_t c = str.at(i).unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      p[i] = static_cast<char>(c);
      continue;
    }
    if (c >= 0x80 && c < 0xA0) {
      // Only the undefined bytes stand for themselves.
      if (k1252High[c - 0x80] != 0)
        return false;
      p[i] = static_cast<char>(c);
      continue;
    }
    // Here c is above 0xFF, so it cannot match the zero entries of the table. U+201C is found at
    // position 19 and becomes byte 0x93.
    const auto* hit = std::find(std::begin(k1252High), std::end(k1252High), c);
    if (hit == std::end(k1252High))
      return false;
    p[i] = static_cast<char>(0x80 + (hit - std::begin(k1252High)));
  }
  return true;
}

bool Encode(const QString& str, QByteArray& out)
{
  QByteArray bytes;
  bytes.resize(str.size());
  if (!EncodeTo(str, bytes.data()))
    return false;
  out = std::move(bytes);
  return true;
}

}  // namespace cp1252

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
  if (m_pfnCreateObject == nullptr)
    return nullptr;
  return m_pfnCreateObject();
}

// The model's table is searched first. Register relies on this function to detect duplicates, so a
// registered class can never replace one of the model's.
const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
  std::size_t n = 0;
  const CRuntimeClass* const* table = ModelSerialClasses(&n);
  for (std::size_t i = 0; i < n; ++i)
    if (name == table[i]->m_lpszClassName)
      return table[i];
  for (const CRuntimeClass* p : ExtraClasses())
    if (name == p->m_lpszClassName)
      return p;
  return nullptr;
}

// Only the pointer is kept, so the class description must live as long as names are looked up.
void CRuntimeClass::Register(const CRuntimeClass* pClass)
{
  if (pClass != nullptr && FromName(pClass->m_lpszClassName) == nullptr)
    ExtraClasses().push_back(pClass);
}

CArchive::CArchive(QByteArray data) : m_mode(load), m_data(std::move(data))
{
  // The table then has one entry and m_nMapCount starts at 1: as long as both advance together, an
  // entry's position is its index.
  m_loadArray.emplace_back();  // index 0: the null object
}

CArchive::CArchive(QIODevice* pDevice, Mode mode) : m_mode(mode), m_pDevice(pDevice)
{
  if (mode == load) {
    m_data = pDevice->readAll();
    m_loadArray.emplace_back();
  }
}

// The borrowed room is not counted in m_nOutCap yet; the first write goes through GrowOut to
// ReserveOutput, which picks up the array's capacity. The array must outlive the archive or its
// last Flush, since the bytes are handed back only there.
CArchive::CArchive(QByteArray* pOut) : m_mode(store), m_pOutArray(pOut)
{
  // An empty array lends its room: a caller that saves often keeps one.
  if (pOut->isEmpty())
    m_out = std::move(*pOut);
}

CArchive::~CArchive()
{
  if (m_mode == store && m_nOut > 0) {
    try {
      Flush();
    } catch (const CArchiveException&) {
      // A caller that cares about the outcome has called Flush itself.
    }
  }
}

void CArchive::Flush()
{
  if (m_mode != store || m_nOut == 0)
    return;
  // The array's size is the room made, not the bytes written, so the unwritten tail is cut off
  // first.
  m_out.truncate(m_nOut);
  // The buffer is detached and the counters reset before the device is touched. If the write
  // fails, the destructor then finds nothing pending and does not send the same bytes again. The
  // class and object numbers stay, so storing can go on after a flush.
  QByteArray out = std::move(m_out);
  m_out = QByteArray();
  m_pOutBuf = nullptr;
  m_nOut = 0;
  m_nOutCap = 0;
  if (m_pOutArray != nullptr) {
    if (m_pOutArray->isEmpty())
      *m_pOutArray = std::move(out);
    else
      m_pOutArray->append(out);
  } else if (m_pDevice != nullptr) {
    if (m_pDevice->write(out) != out.size())
      throw CArchiveException(CArchiveException::writeError, "archive: write failed");
  }
}

void CArchive::GrowOut(std::size_t n)
{
  // Doubling: a whole file is written into one buffer.
  const qsizetype nNeed = m_nOut + static_cast<qsizetype>(n);
  // ReserveOutput counts from the written end, hence the subtraction of m_nOut. From nothing, one
  // byte asks for 4096; with 4096 full, the next byte asks for a total of 12288.
  ReserveOutput(static_cast<std::size_t>(std::max<qsizetype>(nNeed, 2 * m_nOutCap + 4096) - m_nOut));
}

void CArchive::ReserveOutput(std::size_t n)
{
  const qsizetype nNeed = m_nOut + static_cast<qsizetype>(n);
  if (nNeed <= m_nOutCap)
    return;
  // The bytes beyond m_nOut are uninitialised room; pages never written
  // cost nothing.
  m_nOutCap = std::max(nNeed, m_out.capacity());
  m_out.resize(m_nOutCap);
  // Resizing may move the bytes, so the pointer is fetched anew. For the same reason a pointer
  // from Extend is good only until the next Extend.
  m_pOutBuf = m_out.data();
}

void CArchive::CheckAvailable(std::uint64_t n) const
{
  if (n > static_cast<std::uint64_t>(BytesLeft()))
    throw CArchiveException(CArchiveException::badLength, "archive: length beyond the data");
}

// Differs from CheckAvailable only in the cause reported: endOfFile for a plain read that runs
// out, badLength for a stored length that cannot be true.
void CArchive::Need(std::size_t n) const
{
  if (n > static_cast<std::uint64_t>(BytesLeft()))
    throw CArchiveException(CArchiveException::endOfFile, "archive: read past the end");
}

void CArchive::Write(const void* p, std::size_t n)
{
  if (n != 0)
    std::memcpy(Extend(n), p, n);
}

void CArchive::Read(void* p, std::size_t n)
{
  // Checked before anything moves, so a failed read leaves the position where it was.
  Need(n);
  if (n != 0)
    std::memcpy(p, m_data.constData() + m_pos, n);
  m_pos += static_cast<std::int64_t>(n);
}

bool CArchive::SkipIfNext(const QByteArray& bytes)
{
  if (BytesLeft() < bytes.size() ||
      std::memcmp(m_data.constData() + m_pos, bytes.constData(), bytes.size()) != 0)
    return false;
  m_pos += bytes.size();
  return true;
}

// Primitives, little-endian whatever the host.

CArchive& CArchive::operator<<(std::uint8_t by)
{
  AppendByte(by);
  return *this;
}

CArchive& CArchive::operator<<(std::uint16_t w)
{
  AppendLittleEndian(w);
  return *this;
}

CArchive& CArchive::operator<<(std::uint32_t dw)
{
  AppendLittleEndian(dw);
  return *this;
}

CArchive& CArchive::operator<<(std::int32_t n)
{
  return *this << static_cast<std::uint32_t>(n);
}

CArchive& CArchive::operator<<(std::int64_t n)
{
  AppendLittleEndian(static_cast<std::uint64_t>(n));
  return *this;
}

CArchive& CArchive::operator<<(CTime t)
{
  return *this << kTimeMarker << t.GetTime();
}

// The first 32-bit word decides the form. A bare word is sign-extended, so 0xFFFFFFFF becomes -1
// and not 4294967295; the one bare value that cannot be told apart is the marker itself.
CArchive& CArchive::operator>>(CTime& t)
{
  std::uint32_t dw = 0;
  *this >> dw;
  if (dw == kTimeMarker) {
    std::int64_t n = 0;
    *this >> n;
    t = CTime(n);
  } else {
    // Earlier editions stored a bare signed 32-bit count.
    t = CTime(static_cast<std::int64_t>(static_cast<std::int32_t>(dw)));
  }
  return *this;
}

// Strings.

void CArchive::WriteStringLength(std::uint64_t n)
{
  // The prefix takes 1, 3, 7 or 15 bytes, and a field of all ones means that a wider one follows.
  // Length 200 is C8, 300 is FF 2C 01, and 65534 already needs FF FF FF FE FF 00 00, because
  // 0xFFFE is taken by the wide marker.
  if (n < 0xFF) {
    *this << static_cast<std::uint8_t>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(n);
  } else {
    *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(0xFFFF);
    if (n < 0xFFFFFFFF) {
      *this << static_cast<std::uint32_t>(n);
    } else {
      *this << static_cast<std::uint32_t>(0xFFFFFFFF) << static_cast<std::int64_t>(n);
    }
  }
}

void CArchive::WriteText(const QString& str)
{
  // Straight into the output, without a copy per string; the 8-bit form has
  // one byte per character, so its length is known before the bytes.
  const qsizetype nBefore = m_nOut;
  WriteStringLength(static_cast<std::uint64_t>(str.size()));
  if (cp1252::EncodeTo(str, Extend(static_cast<std::size_t>(str.size()))))
    return;
  // Takes back the length and any characters already encoded. The place was kept as an offset
  // because Extend may have moved the buffer. A single U+2192 ends up as FF FE FF 01 92 21.
  m_nOut = nBefore;
  *this << static_cast<std::uint8_t>(0xFF) << kWideMarker;
  WriteStringLength(static_cast<std::uint64_t>(str.size()));
  char* p = Extend(2 * static_cast<std::size_t>(str.size()));
  for (QChar c : str) {
    *p++ = static_cast<char>(c.unicode() & 0xFF);
    *p++ = static_cast<char>(c.unicode() >> 8);
  }
}

// Returns a count of characters, not bytes; a wide text takes twice as many bytes. The 32-bit form
// is returned unchecked, and ReadString applies the limit to it.
std::uint64_t CArchive::ReadStringLength(bool* pbWide)
{
  *pbWide = false;
  std::uint8_t by = 0;
  *this >> by;
  if (by < 0xFF)
    return by;
  std::uint16_t w = 0;
  *this >> w;
  if (w == kWideMarker) {
    // The marker appears once; the prefix proper follows it.
    *pbWide = true;
    *this >> by;
    if (by < 0xFF)
      return by;
    *this >> w;
  }
  if (w < 0xFFFF)
    return w;
  std::uint32_t dw = 0;
  *this >> dw;
  if (dw < 0xFFFFFFFF)
    return dw;
  std::int64_t qw = 0;
  *this >> qw;
  if (qw < 0 || static_cast<std::uint64_t>(qw) > kMaxStringLength)
    throw CArchiveException(CArchiveException::badLength, "archive: string too long");
  return static_cast<std::uint64_t>(qw);
}

QString CArchive::ReadString()
{
  bool bWide = false;
  const std::uint64_t n = ReadStringLength(&bWide);
  if (n > kMaxStringLength)
    throw CArchiveException(CArchiveException::badLength, "archive: string too long");
  // With n at most 0x7FFFFFFF, doubling cannot overflow, and the check that follows comes before
  // any allocation.
  const std::uint64_t nBytes = bWide ? n * 2 : n;
  CheckAvailable(nBytes);
  const char* p = m_data.constData() + m_pos;
  m_pos += static_cast<std::int64_t>(nBytes);
  // Most of a record's texts are empty: no allocation for them.
  if (n == 0)
    return QString();
  // Raw bytes are compared, so a hit saves both decoding and allocation. The width must match too,
  // since the same bytes mean different text in each form. Unused slots have length 0 and cannot
  // match, as empty texts have returned already.
  for (const RecentText& r : m_recent) {
    if (r.nBytes == nBytes && r.bWide == bWide && std::memcmp(r.p, p, nBytes) == 0)
      return r.str;
  }
  QString str;
  if (!bWide) {
    str = cp1252::Decode(p, static_cast<std::size_t>(n));
  } else {
    str.resize(static_cast<qsizetype>(n));
    QChar* out = str.data();
    for (std::uint64_t i = 0; i < n; ++i) {
      const auto lo = static_cast<unsigned char>(p[2 * i]);
      const auto hi = static_cast<unsigned char>(p[2 * i + 1]);
      out[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
    }
  }
  // The four slots are refilled in turn, and a hit does not refresh its slot. The stored pointer
  // stays valid because m_data is not changed after construction.
  RecentText& slot = m_recent[m_nRecentNext++ % std::size(m_recent)];
  slot.p = p;
  slot.nBytes = static_cast<std::size_t>(nBytes);
  slot.bWide = bWide;
  slot.str = str;
  return str;
}

// Counts.

void CArchive::WriteCount(std::uint32_t n)
{
  // 0xFFFF is the escape, so 65534 is the largest short count; 65535 is written as FF FF FF FF 00
  // 00.
  if (n < 0xFFFF) {
    *this << static_cast<std::uint16_t>(n);
  } else {
    *this << static_cast<std::uint16_t>(0xFFFF) << n;
  }
}

// The count comes back as stored, without a check against the bytes left; a caller must bound it
// before allocating by it.
std::uint32_t CArchive::ReadCount()
{
  std::uint16_t w = 0;
  *this >> w;
  if (w != 0xFFFF)
    return w;
  std::uint32_t dw = 0;
  *this >> dw;
  return dw;
}

// Class and object tags.

std::uint32_t CArchive::NextIndex()
{
  // Bit 31 of a wide tag marks a class, so an index has only 31 bits.
  if (m_nMapCount >= 0x7FFFFFFF)
    throw CArchiveException(CArchiveException::badIndex, "archive: too many objects");
  return m_nMapCount++;
}

void CArchive::WriteIndexTag(std::uint32_t index, bool bClass)
{
  // Index 5 is written as 0x0005 for an object and 0x8005 for a class. 0x7FFF must take the long
  // form: as an object it would equal the escape, and as a class it would equal kNewClassTag.
  if (index < kBigObjectTag) {
    *this << static_cast<std::uint16_t>(bClass ? (kClassTag | index) : index);
  } else {
    *this << kBigObjectTag << (bClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteClass(const CRuntimeClass* pClass)
{
  const auto it = m_storeMap.find(pClass);
  if (it != m_storeMap.end()) {
    WriteIndexTag(it->second, true);
    return;
  }
  // ReadNewClassRecord refuses names of kMaxClassNameLength or more characters, so a class meant
  // to be read back needs a shorter one.
  const auto nLen = static_cast<std::uint16_t>(std::strlen(pClass->m_lpszClassName));
  *this << kNewClassTag << pClass->m_wSchema << nLen;
  Write(pClass->m_lpszClassName, nLen);
  m_storeMap.emplace(pClass, NextIndex());
}

void CArchive::WriteObject(const CObject* pObject)
{
  if (pObject == nullptr) {
    *this << kNullTag;
    return;
  }
  // Objects are recognised by address. One that has been written must stay alive while storing
  // goes on, or a new object at the same address would be written as a reference to it.
  const auto it = m_storeMap.find(pObject);
  if (it != m_storeMap.end()) {
    WriteIndexTag(it->second, false);
    return;
  }
  WriteNewObject(pObject, true);
}

void CArchive::WriteObjectOnce(const CObject* pObject)
{
  if (pObject == nullptr) {
    *this << kNullTag;
    return;
  }
  // The object still takes an index, which keeps the numbering the same, but a later WriteObject
  // of it would write a second full copy.
  WriteNewObject(pObject, false);
}

void CArchive::WriteNewObject(const CObject* pObject, bool bRemember)
{
  const CRuntimeClass* pClass = pObject->GetRuntimeClass();
  // The class is numbered before its object: the first object of a new class gives class 1 and
  // object 2, and a second one of that class is written as tag 0x8001 and becomes 3.
  WriteClass(pClass);
  // The object takes its index before its data, so classes introduced inside
  // the data are numbered after it.
  const std::uint32_t nIndex = NextIndex();
  // Entered before Serialize runs, so an object that refers back to itself within its data writes
  // a short reference instead of recursing without end.
  if (bRemember)
    m_storeMap.emplace(pObject, nIndex);
  const unsigned nSaved = m_nObjectSchema;
  m_nObjectSchema = pClass->m_wSchema;
  // Serialize serves both directions and therefore is not const; when storing, it must leave the
  // object as it is.
  const_cast<CObject*>(pObject)->Serialize(*this);
  m_nObjectSchema = nSaved;
}

// Returns the object tag (0x80000000 set for a class); *pbNewClass when a
// class record follows.
std::uint32_t CArchive::ReadTag(bool* pbNewClass)
{
  std::uint16_t w = 0;
  *this >> w;
  *pbNewClass = (w == kNewClassTag);
  // The class bit with index 0: callers must look at the flag first, since ClassFromTag rejects
  // index 0 as a reference.
  if (*pbNewClass)
    return kBigClassTag;
  if (w == kBigObjectTag) {
    std::uint32_t dw = 0;
    *this >> dw;
    return dw;
  }
  // Widens a short tag to the long layout, so callers test one bit only: 0x8005 becomes
  // 0x80000005, and 0x0005 stays 5.
  return (static_cast<std::uint32_t>(w & kClassTag) << 16) | (w & ~kClassTag);
}

const CRuntimeClass* CArchive::ReadNewClassRecord(unsigned* pSchema)
{
  if (m_bForked)
    throw CArchiveException(CArchiveException::badClass, "archive: class record in a part");
  std::uint16_t wSchema = 0;
  std::uint16_t nLen = 0;
  *this >> wSchema >> nLen;
  // Must come before the read, which fills a fixed buffer. The name has no terminator, so it is
  // passed on with its length.
  if (nLen >= kMaxClassNameLength)
    throw CArchiveException(CArchiveException::badClass, "archive: class name too long");
  char name[kMaxClassNameLength];
  Read(name, nLen);
  const CRuntimeClass* pClass = CRuntimeClass::FromName(std::string_view(name, nLen));
  if (pClass == nullptr)
    throw CArchiveException(CArchiveException::badClass, "archive: unknown class");
  // The counter and the table advance together here and in ReadObject; if one moved alone, later
  // indexes would name the wrong entries.
  NextIndex();
  LoadEntry entry;
  entry.pClass = pClass;
  entry.nSchema = wSchema;
  m_loadArray.push_back(entry);
  *pSchema = wSchema;
  return pClass;
}

const CRuntimeClass* CArchive::ClassFromTag(std::uint32_t obTag, bool bNew, unsigned* pSchema)
{
  if (bNew)
    return ReadNewClassRecord(pSchema);
  const std::uint32_t index = obTag & ~kBigClassTag;
  LoadEntry entry;
  // An index that names an object is refused here, just as ReadObject refuses one that names a
  // class.
  if (index == 0 || !EntryAt(index, &entry) || entry.pClass == nullptr || entry.pObject != nullptr)
    throw CArchiveException(CArchiveException::badIndex, "archive: bad class index");
  *pSchema = entry.nSchema;
  return entry.pClass;
}

bool CArchive::EntryAt(std::uint32_t index, LoadEntry* pEntry) const
{
  std::size_t nAt = index;
  // Entries read after the adopted run sit lower in the table by the run's length. With 100
  // objects adopted from index 10, indexes 10 to 109 come from the run and 110 is table entry 10.
  if (!m_adopted.objects.empty() && index >= m_adopted.nFirst) {
    const std::size_t nInRun = index - m_adopted.nFirst;
    if (nInRun < m_adopted.objects.size()) {
      pEntry->pClass = m_adopted.pClass;
      pEntry->pObject = m_adopted.objects[nInRun];
      pEntry->nSchema = m_adopted.nSchema;
      return true;
    }
    nAt -= m_adopted.objects.size();
  }
  if (nAt >= m_loadArray.size())
    return false;
  *pEntry = m_loadArray[nAt];
  return true;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pRequested, unsigned* pSchema)
{
  bool bNew = false;
  const std::uint32_t obTag = ReadTag(&bNew);
  if (!(obTag & kBigClassTag))
    throw CArchiveException(CArchiveException::badClass, "archive: object where a class belongs");
  unsigned nSchema = 0;
  const CRuntimeClass* pClass = ClassFromTag(obTag, bNew, &nSchema);
  // Comparing pointers is enough, because FromName gives the same description for a name every
  // time.
  if (pRequested != nullptr && pClass != pRequested)
    throw CArchiveException(CArchiveException::badClass, "archive: unexpected class");
  if (pSchema != nullptr)
    *pSchema = nSchema;
  return pClass;
}

CArchive::ReadObjectResult CArchive::ReadObject()
{
  ReadObjectResult result;
  bool bNew = false;
  const std::uint32_t obTag = ReadTag(&bNew);
  if (!(obTag & kBigClassTag)) {
    if (obTag == 0)
      return result;
    if (m_bForked)
      throw CArchiveException(CArchiveException::badIndex, "archive: reference in a part");
    LoadEntry entry;
    if (!EntryAt(obTag, &entry) || entry.pObject == nullptr)
      throw CArchiveException(CArchiveException::badIndex, "archive: bad object index");
    result.pObject = entry.pObject;
    result.pClass = entry.pClass;
    return result;
  }
  unsigned nSchema = 0;
  const CRuntimeClass* pClass = ClassFromTag(obTag, bNew, &nSchema);
  result.pNew = pClass->CreateObject();
  if (!result.pNew)
    throw CArchiveException(CArchiveException::badClass, "archive: class cannot be created");
  // The entry is made before Serialize, so data inside the object can refer to it and nested
  // objects are numbered after it. The table holds a plain pointer: the caller must keep the
  // object alive while later references may be read. A fork skips this, as its objects get their
  // numbers in AdoptForkedObjects.
  if (!m_bForked) {
    NextIndex();
    LoadEntry entry;
    entry.pClass = pClass;
    entry.pObject = result.pNew.get();
    entry.nSchema = nSchema;
    m_loadArray.push_back(entry);
  }
  // The schema comes from the file's class record, which may differ from the class's current one.
  // It is put back afterwards because an object read inside another replaces it.
  const unsigned nSaved = m_nObjectSchema;
  m_nObjectSchema = nSchema;
  result.pNew->Serialize(*this);
  m_nObjectSchema = nSaved;
  result.pObject = result.pNew.get();
  result.pClass = pClass;
  return result;
}

std::unique_ptr<CArchive> CArchive::ForkAt(std::int64_t pos) const
{
  // QByteArray shares its bytes, so the input is not duplicated. The class table is copied, and
  // the recent texts start empty, so the fork changes nothing in this reader.
  auto pFork = std::make_unique<CArchive>(m_data);
  pFork->m_pos = std::clamp<std::int64_t>(pos, 0, m_data.size());
  pFork->m_nFileVersion = m_nFileVersion;
  pFork->m_nMapCount = m_nMapCount;
  pFork->m_loadArray = m_loadArray;
  pFork->m_adopted = m_adopted;
  pFork->m_bForked = true;
  return pFork;
}

std::uint32_t CArchive::ClassIndex(const CRuntimeClass* pClass, unsigned* pSchema) const
{
  for (std::size_t i = 1; i < m_loadArray.size(); ++i) {
    if (m_loadArray[i].pObject == nullptr && m_loadArray[i].pClass == pClass) {
      *pSchema = m_loadArray[i].nSchema;
      // Turns a table position back into an index, the reverse of EntryAt: position 10 behind 100
      // objects adopted from 10 gives 110. The loop variable can be changed because the function
      // returns at once.
      if (!m_adopted.objects.empty() && i >= m_adopted.nFirst)
        i += m_adopted.objects.size();
      return static_cast<std::uint32_t>(i);
    }
  }
  return 0;
}

// Each object passed takes exactly one index, so the list must hold every object the forks
// created, in file order. Ownership stays outside: only pointers are kept, and EntryAt hands them
// out for later references.
void CArchive::AdoptForkedObjects(std::vector<CObject*> objects, const CRuntimeClass* pClass,
                                  unsigned nSchema, std::int64_t pos)
{
  if (!m_adopted.objects.empty())
    throw std::logic_error("archive: objects adopted twice");
  // Compared by subtraction, so a huge list cannot wrap the sum; NextIndex never lets the counter
  // pass 0x7FFFFFFF.
  if (objects.size() >= 0x7FFFFFFFu - m_nMapCount)
    throw CArchiveException(CArchiveException::badIndex, "archive: too many objects");
  // Entries are kept at the place of their index: the table holds those
  // before the adopted objects, and is numbered on after them.
  if (m_loadArray.size() != m_nMapCount)
    throw std::logic_error("archive: index out of step with its table");
  // Taken before the counter moves: with the counter at 10, 100 objects get 10 to 109 and the next
  // class or object gets 110.
  m_adopted.nFirst = m_nMapCount;
  m_nMapCount += static_cast<std::uint32_t>(objects.size());
  m_adopted.objects = std::move(objects);
  m_adopted.pClass = pClass;
  m_adopted.nSchema = nSchema;
  // Must lie within the data, since the bounds checks convert BytesLeft to an unsigned number and
  // a negative one would pass as huge.
  m_pos = pos;
}
