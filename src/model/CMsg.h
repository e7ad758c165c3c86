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

  // Header block and header texts made at sending time: actions/CMsgHeaders.cpp.
  // Each line ends in CR LF; values with CR or LF are refused by the sender.
  // Text beyond ASCII goes out as UTF-8: encoded words in the subject and
  // names, the body 8-bit when the server takes it (b8BitMime), else
  // quoted-printable, with the MIME lines to say so.
  QStringList WriteHeaders(bool b8BitMime = false) const;
  QByteArray EncodeBody(bool b8BitMime = false) const;
  // The body would go out 8-bit (it is not ASCII and no stored MIME lines
  // say otherwise).
  bool NeedsEightBit() const;
  static QString FormatMailDate();
  static QString MakeMessageId();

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
