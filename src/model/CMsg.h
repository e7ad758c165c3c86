#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class CArchive;

// The e-mail an alarm's e-mail action sends. Stored with every alarm whether
// or not the action is chosen; most members are kept only so that files
// round-trip unchanged.
class CMsg {
 public:
  CMsg() = default;
  CMsg(const CMsg&) = default;
  CMsg& operator=(const CMsg&) = default;
  virtual ~CMsg() = default;

  // Data members, storage form: model/CMsg.cpp.
  virtual void Serialize(CArchive& ar);
  bool operator==(const CMsg&) const;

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
