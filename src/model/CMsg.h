#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class CArchive;

// The e-mail an alarm's e-mail action sends. Stored with every alarm whether
// or not the action is chosen; most members are kept only so that files
// round-trip unchanged.
class CMsg {
 public:
  CMsg() = default;
  CMsg(const CMsg&) = default;
  CMsg(CMsg&&) noexcept = default;
  CMsg& operator=(const CMsg&) = default;
  CMsg& operator=(CMsg&&) noexcept = default;
  virtual ~CMsg() = default;

  // Data members, storage form: model/CMsg.cpp.
  virtual void Serialize(CArchive& ar);
  void Store(CArchive& ar) const;
  bool operator==(const CMsg&) const;
  // Equal to a default-constructed record.
  bool IsDefault() const;

  // The header block and encoded body made at sending time are the actions'
  // (actions/CMsgHeaders.h).

  QString m_strSpare4;
  QString m_strEnvelopeFrom;
  QString m_strSpare6;
  QString m_strFromAddress;
  QString m_strFromName;
  QString m_strSpare13;
  QString m_strSpare10;
  QString m_strResentFrom;
  QString m_strSpare11;
  QString m_strSpare2;
  QString m_strSpare9;
  QString m_strToAddress;
  QString m_strToName;
  QString m_strSpare12;
  QString m_strCcAddress;
  QString m_strSpare8;
  QString m_strSpare1;
  QString m_strSpare7;
  QString m_strSpare3;
  QString m_strSubject;
  std::int32_t m_nSpare1 = 0;
  std::int32_t m_nSpare2 = 0;
  std::int32_t m_nSpare3 = 0;
  std::int32_t m_nSpare4 = 0;
  QString m_strMimeVersion;
  QString m_strContentType;
  QString m_strTransferEncoding;
  QString m_strExtraHeaders;
  QString m_strBody;
  QString m_strSpare5;
  QString m_strSpare14;
  std::uint8_t m_bySpare1 = 0;
  std::uint8_t m_bySpare2 = 4;
};

// An action set's e-mail record, held only when it differs from a default
// CMsg: the record is most of an item's size and few items send e-mail.
// Reads give the shared default when none is held; the mutable accessors
// allocate one. Copies are deep, so the action set keeps value semantics.
class CMsgHolder {
 public:
  CMsgHolder() = default;
  CMsgHolder(const CMsgHolder& o) : m_p(o.m_p ? std::make_unique<CMsg>(*o.m_p) : nullptr) {}
  CMsgHolder(CMsgHolder&&) noexcept = default;
  CMsgHolder& operator=(const CMsgHolder& o)
  {
    if (this != &o)
      m_p = o.m_p ? std::make_unique<CMsg>(*o.m_p) : nullptr;
    return *this;
  }
  CMsgHolder& operator=(CMsgHolder&&) noexcept = default;
  // Holds nothing when msg equals the default record.
  CMsgHolder& operator=(const CMsg& msg);
  ~CMsgHolder() = default;

  static const CMsg& Default();
  const CMsg& Get() const { return m_p ? *m_p : Default(); }
  CMsg& Edit()
  {
    if (!m_p)
      m_p = std::make_unique<CMsg>();
    return *m_p;
  }
  const CMsg& operator*() const { return Get(); }
  CMsg& operator*() { return Edit(); }
  const CMsg* operator->() const { return &Get(); }
  CMsg* operator->() { return &Edit(); }
  bool IsHeld() const { return m_p != nullptr; }

  // The record's bytes either way; one read equal to the default is not kept.
  void Serialize(CArchive& ar);
  bool operator==(const CMsgHolder& o) const { return Get() == o.Get(); }
  bool operator==(const CMsg& o) const { return Get() == o; }

 private:
  std::unique_ptr<CMsg> m_p;
};
