#pragma once
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Builds archive bytes by hand, little-endian, for files the program itself
// would not write (older versions, damaged or crafted input).
class FileBytes {
 public:
  FileBytes& u8(std::uint8_t v)
  {
    m_data.append(static_cast<char>(v));
    return *this;
  }
  FileBytes& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  FileBytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  FileBytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
  FileBytes& i64(std::int64_t v)
  {
    const auto u = static_cast<std::uint64_t>(v);
    return u32(static_cast<std::uint32_t>(u)).u32(static_cast<std::uint32_t>(u >> 32));
  }
  FileBytes& time12(std::int64_t t) { return u32(0x8000000A).i64(t); }
  FileBytes& raw(std::string_view s)
  {
    m_data.append(s.data(), static_cast<qsizetype>(s.size()));
    return *this;
  }
  FileBytes& bytes(std::initializer_list<std::uint8_t> list)
  {
    for (auto b : list) u8(b);
    return *this;
  }
  // A short 8-bit string.
  FileBytes& str(std::string_view s) { return u8(static_cast<std::uint8_t>(s.size())).raw(s); }
  FileBytes& newClass(std::string_view name, std::uint16_t schema)
  {
    return u16(0xFFFF).u16(schema).u16(static_cast<std::uint16_t>(name.size())).raw(name);
  }
  // Fields 1 to 12 of a record, times in the 4-byte form of old files.
  FileBytes& oldRecordFields(std::int32_t nType, std::int32_t tAlarm, std::string_view desc,
                             std::int32_t nRecur, std::int32_t lEnd)
  {
    i32(nType).i32(0).i32(tAlarm).str(desc).i32(tAlarm).str(desc);
    return i32(nRecur).i32(1).u8(0x02).i32(0).i32(0).i32(lEnd);
  }
  // An action set with every text empty and the message's initial values.
  FileBytes& emptyActions(std::uint32_t flags = 0)
  {
    u32(flags);
    for (int i = 0; i < 5 + 27; ++i) u8(0);
    return u32(0).u32(0).u32(0).u32(0).u8(0).u8(4);
  }

  const QByteArray& data() const { return m_data; }
  operator const QByteArray&() const { return m_data; }  // NOLINT

 private:
  QByteArray m_data;
};

inline QByteArray Hex(const char* psz)
{
  return QByteArray::fromHex(psz);
}
