#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/CTime.h"

class QIODevice;
class CArchive;
class CObject;

// A class that can be written into an archive and created again by name.
//
// A serialisable class derives from CObject and declares
//
//   static const CRuntimeClass classCAlarmInfo;   // "class" + the class name
//   const CRuntimeClass* GetRuntimeClass() const override { return &classCAlarmInfo; }
//   void Serialize(CArchive& ar) override;
//
// and defines the runtime class next to its Serialize, e.g.
//
//   const CRuntimeClass CAlarmInfo::classCAlarmInfo{"CAlarmInfo", 3,
//                                                   &CreateSerial<CAlarmInfo>};
//
// Reading resolves class names through CRuntimeClass::FromName: the model's
// own classes are always known (SerialClasses.cpp), others can be added with
// Register.
struct CRuntimeClass {
  const char* m_lpszClassName;
  std::uint16_t m_wSchema;
  std::unique_ptr<CObject> (*m_pfnCreateObject)();  // null: not creatable by name

  std::unique_ptr<CObject> CreateObject() const;

  static const CRuntimeClass* FromName(std::string_view name);
  // For classes outside the model's own table (tests); a second class with
  // the same name is ignored.
  static void Register(const CRuntimeClass* pClass);
};

template <class T>
std::unique_ptr<CObject> CreateSerial()
{
  return std::make_unique<T>();
}

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const = 0;
  virtual void Serialize(CArchive& ar) = 0;
};

// Every problem met while reading or writing an archive. A damaged file is
// always one of these, never a crash or an allocation beyond the data.
class CArchiveException : public std::runtime_error {
 public:
  enum Cause {
    endOfFile,   // a read past the end of the data
    badIndex,    // a class or object index that was never introduced
    badClass,    // an unknown class name, a name of 64 or more characters, or a wrong kind
    badLength,   // a string length or count that cannot fit in the data left
    writeError,  // the device refused the bytes
  };
  CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

// The byte encoding of the alarm file: little-endian primitives, 12-byte
// times, length-prefixed strings, counts and the class/object tags with one
// shared index counter.
//
// Loading works on the whole input held in memory, so every length and count
// is checked against the bytes left before anything is allocated. Storing
// collects the bytes and hands them to the device in Flush (also called by
// the destructor, which cannot report a failure: call Flush yourself).
class CArchive {
 public:
  enum Mode { store, load };

  // Loading from bytes already in memory.
  explicit CArchive(QByteArray data);
  // Loading: reads the whole device now (from its current position). Storing:
  // writes to the device in Flush. The device must be open.
  CArchive(QIODevice* pDevice, Mode mode);
  // Storing into a byte array (appended to), no device. The room of an
  // empty array is used.
  explicit CArchive(QByteArray* pOut);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == store; }

  // Storing: hand the collected bytes to the device or array. Throws
  // CArchiveException(writeError) when the device takes fewer than all.
  void Flush();
  // Storing: room for about n more bytes, made at once.
  void ReserveOutput(std::size_t n);

  // Loading: bytes not yet read; the position in the input.
  std::int64_t BytesLeft() const { return m_data.size() - m_pos; }
  // Throws badLength unless at least n bytes are left.
  void CheckAvailable(std::uint64_t n) const;

  // The stored format version of the file being read (1, 2 or 3); records
  // with an old schema decide their layout by it. 3 unless set.
  int GetFileVersion() const { return m_nFileVersion; }
  void SetFileVersion(int nVersion) { m_nFileVersion = nVersion; }

  // Schema of the class record of the object whose Serialize runs now
  // (loading); the class's own schema when storing.
  unsigned GetObjectSchema() const { return m_nObjectSchema; }

  // Primitives.
  CArchive& operator<<(std::uint8_t by);
  CArchive& operator<<(std::uint16_t w);
  CArchive& operator<<(std::int32_t n);
  CArchive& operator<<(std::uint32_t dw);
  CArchive& operator<<(std::int64_t n);
  CArchive& operator<<(CTime t);  // 0x8000000A, then 64-bit seconds
  CArchive& operator<<(const QString& str)
  {
    WriteString(str);
    return *this;
  }
  // A record reads dozens of numbers: each a load, not a call.
  CArchive& operator>>(std::uint8_t& by)
  {
    by = TakeLittleEndian<std::uint8_t>();
    return *this;
  }
  CArchive& operator>>(std::uint16_t& w)
  {
    w = TakeLittleEndian<std::uint16_t>();
    return *this;
  }
  CArchive& operator>>(std::int32_t& n)
  {
    n = static_cast<std::int32_t>(TakeLittleEndian<std::uint32_t>());
    return *this;
  }
  CArchive& operator>>(std::uint32_t& dw)
  {
    dw = TakeLittleEndian<std::uint32_t>();
    return *this;
  }
  CArchive& operator>>(std::int64_t& n)
  {
    n = static_cast<std::int64_t>(TakeLittleEndian<std::uint64_t>());
    return *this;
  }
  CArchive& operator>>(CTime& t);  // both the 12-byte and the bare 32-bit form
  CArchive& operator>>(QString& str)
  {
    // Most texts of a record are empty: one byte, no call.
    if (m_pos < m_data.size() && m_data.constData()[m_pos] == 0) {
      ++m_pos;
      str = QString();
    } else {
      str = ReadString();
    }
    return *this;
  }

  // Raw bytes.
  void Write(const void* p, std::size_t n);
  void Read(void* p, std::size_t n);  // all n or endOfFile
  // Loading: passes over the bytes when they are exactly what comes next;
  // false, and nothing read, otherwise.
  bool SkipIfNext(const QByteArray& bytes);
  // Loading: room for n more objects in the index, for a list whose count
  // is known. The caller bounds n by what the bytes left can hold.
  void ReserveObjects(std::size_t n) { m_loadArray.reserve(m_loadArray.size() + n); }

  // Strings: 8-bit Windows-1252 when every character fits, otherwise the
  // 16-bit form, so nothing is lost.
  void WriteString(const QString& str)
  {
    // Most texts of a record are empty: one byte, no call.
    if (str.isEmpty())
      AppendByte(0);
    else
      WriteText(str);
  }
  QString ReadString();

  // Number of objects in a list.
  void WriteCount(std::uint32_t n);
  std::uint32_t ReadCount();

  // Class information alone (no object index is taken for it).
  void WriteClass(const CRuntimeClass* pClass);
  // Returns the class; *pSchema gets the schema of its class record. Throws
  // badClass when pRequested is given and the class is another one.
  const CRuntimeClass* ReadClass(const CRuntimeClass* pRequested = nullptr,
                                 unsigned* pSchema = nullptr);

  // A tagged object: null, a reference to an object already written, or the
  // class tag followed by the object's data.
  void WriteObject(const CObject* pObject);
  // The same for an object that this archive writes once only (the items
  // of a list each own theirs): the same bytes, without the look-up that
  // would find an earlier copy.
  void WriteObjectOnce(const CObject* pObject);

  struct ReadObjectResult {
    std::unique_ptr<CObject> pNew;  // set when the object was created by this read
    CObject* pObject = nullptr;     // the object read or referred to; null for the null tag
    const CRuntimeClass* pClass = nullptr;
  };
  // The created object is owned by the caller; a referenced one is still
  // owned by whoever took it from an earlier read.
  ReadObjectResult ReadObject();

  // Loading, for reading parts of a long list on several threads at once: a
  // reader of the same bytes from pos that knows the classes read here so
  // far and nothing else. A class record or a reference to an object met by
  // it throws (this reader would number or find them otherwise); the
  // objects it creates are not remembered.
  std::unique_ptr<CArchive> ForkAt(std::int64_t pos) const;
  std::int64_t Position() const { return m_pos; }
  const QByteArray& Data() const { return m_data; }
  // The table index of pClass when a class record of it was read, else 0;
  // *pSchema gets the record's schema.
  std::uint32_t ClassIndex(const CRuntimeClass* pClass, unsigned* pSchema) const;
  // Objects of pClass that forks read, in order, taken as if read here;
  // reading goes on at pos. Once only: the objects keep the indexes they
  // take, and what is read after them is numbered on from there.
  void AdoptForkedObjects(std::vector<CObject*> objects, const CRuntimeClass* pClass,
                          unsigned nSchema, std::int64_t pos);

 private:
  struct LoadEntry {
    const CRuntimeClass* pClass = nullptr;  // class entry when pObject is null
    CObject* pObject = nullptr;
    unsigned nSchema = 0;
  };

  void Need(std::size_t n) const;
  // Storing: room for n more bytes at the end of the output, to be written
  // through the pointer. One record writes dozens of fields, most of them
  // empty texts of one byte: each must cost a store, not a call.
  char* Extend(std::size_t n)
  {
    if (n > static_cast<std::size_t>(m_nOutCap - m_nOut))
      GrowOut(n);
    char* p = m_pOutBuf + m_nOut;
    m_nOut += static_cast<qsizetype>(n);
    return p;
  }
  void GrowOut(std::size_t n);
  void AppendByte(std::uint8_t by) { *Extend(1) = static_cast<char>(by); }
  template <class T>
  void AppendLittleEndian(T v)
  {
    char* p = Extend(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<char>(v >> (8 * i));
  }
  template <class T>
  T TakeLittleEndian()
  {
    if (static_cast<std::size_t>(BytesLeft()) < sizeof(T))
      Need(sizeof(T));
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.constData() + m_pos);
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<T>(p[i]) << (8 * i));
    m_pos += static_cast<std::int64_t>(sizeof(T));
    return v;
  }
  // The entry of an index, whether in the table or among the adopted
  // objects; false when the index names nothing.
  bool EntryAt(std::uint32_t index, LoadEntry* pEntry) const;
  std::uint32_t ReadTag(bool* pbNewClass);
  const CRuntimeClass* ReadNewClassRecord(unsigned* pSchema);
  const CRuntimeClass* ClassFromTag(std::uint32_t obTag, bool bNew, unsigned* pSchema);
  void WriteIndexTag(std::uint32_t index, bool bClass);
  void WriteNewObject(const CObject* pObject, bool bRemember);
  std::uint32_t NextIndex();
  std::uint64_t ReadStringLength(bool* pbWide);
  void WriteStringLength(std::uint64_t n);
  void WriteText(const QString& str);

  Mode m_mode;
  QIODevice* m_pDevice = nullptr;
  QByteArray* m_pOutArray = nullptr;
  QByteArray m_data;  // loading: the whole input
  std::int64_t m_pos = 0;
  // Storing: bytes not yet flushed are the first m_nOut of m_out, whose
  // size is the room made so far (m_nOutCap).
  QByteArray m_out;
  char* m_pOutBuf = nullptr;  // m_out's bytes
  qsizetype m_nOut = 0;
  qsizetype m_nOutCap = 0;
  int m_nFileVersion = 3;
  unsigned m_nObjectSchema = 0;
  bool m_bForked = false;

  // Loading: the last few texts read, with the bytes they came from. A
  // record's original description is mostly its description, and many
  // records name the same sound or address: those share one copy.
  struct RecentText {
    const char* p = nullptr;
    std::size_t nBytes = 0;
    bool bWide = false;
    QString str;
  };
  RecentText m_recent[4];
  unsigned m_nRecentNext = 0;

  // Shared index counter of classes and objects, starting at 1.
  std::uint32_t m_nMapCount = 1;
  std::unordered_map<const void*, std::uint32_t> m_storeMap;  // class or object -> index
  // Loading: index -> entry, but for the adopted objects, which are kept
  // apart (a table entry each would be written for nothing: a list's
  // items are not referred to again).
  std::vector<LoadEntry> m_loadArray;
  struct AdoptedObjects {
    std::uint32_t nFirst = 0;  // the index of objects[0]
    std::vector<CObject*> objects;
    const CRuntimeClass* pClass = nullptr;
    unsigned nSchema = 0;
  } m_adopted;
};

// Windows-1252, the 8-bit form of the file's texts. Undefined bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D map to the control characters of the same value
// so that every byte sequence survives a round trip.
namespace cp1252 {
QString Decode(const char* p, std::size_t n);
// False (and out unchanged) when a character has no 1252 byte.
bool Encode(const QString& str, QByteArray& out);
// The same into p, which has room for str.size() bytes.
bool EncodeTo(const QString& str, char* p);
}  // namespace cp1252
