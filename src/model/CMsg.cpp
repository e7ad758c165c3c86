/*
 * Reads, writes and compares the e-mail record, and lets a holder avoid allocating one that equals
 * the default. A single table of member pointers drives loading, storing and comparison of the
 * texts, so the three cannot disagree on which texts count. The holder writes the full record even
 * when it holds none, and on reading drops one that matches the default.
 */
#include "model/CMsg.h"

#include <array>
#include <tuple>

#include "model/CArchive.h"

namespace {

// The stored order of the texts, which is not the declaration order.
constexpr std::array<QString CMsg::*, 27> kStoredTexts = {
    &CMsg::m_strSpare1,           &CMsg::m_strBody,        &CMsg::m_strCcAddress,
    &CMsg::m_strTransferEncoding, &CMsg::m_strContentType, &CMsg::m_strSpare2,
    &CMsg::m_strFromAddress,      &CMsg::m_strFromName,    &CMsg::m_strSpare3,
    &CMsg::m_strSpare4,           &CMsg::m_strMimeVersion, &CMsg::m_strSpare5,
    &CMsg::m_strSpare6,           &CMsg::m_strSpare7,      &CMsg::m_strSpare8,
    &CMsg::m_strSpare9,           &CMsg::m_strResentFrom,  &CMsg::m_strSpare10,
    &CMsg::m_strSpare11,          &CMsg::m_strSpare12,     &CMsg::m_strEnvelopeFrom,
    &CMsg::m_strSpare13,          &CMsg::m_strSpare14,     &CMsg::m_strSubject,
    &CMsg::m_strToAddress,        &CMsg::m_strToName,      &CMsg::m_strExtraHeaders,
};

}  // namespace

void CMsg::Serialize(CArchive& ar)
{
  if (ar.IsStoring()) {
    Store(ar);
  } else {
    for (auto pm : kStoredTexts) ar >> this->*pm;
    // The numbers follow the texts in the same order and widths as in Store; a change to one side
    // must be made in both.
    ar >> m_nSpare1 >> m_nSpare2 >> m_nSpare3 >> m_nSpare4 >> m_bySpare1 >> m_bySpare2;
  }
}

void CMsg::Store(CArchive& ar) const
{
  for (auto pm : kStoredTexts) ar << this->*pm;
  ar << m_nSpare1 << m_nSpare2 << m_nSpare3 << m_nSpare4 << m_bySpare1 << m_bySpare2;
}

bool CMsg::operator==(const CMsg& o) const
{
  for (auto pm : kStoredTexts)
    if (this->*pm != o.*pm)
      return false;
  return std::tie(m_nSpare1, m_nSpare2, m_nSpare3, m_nSpare4, m_bySpare1, m_bySpare2) ==
         std::tie(o.m_nSpare1, o.m_nSpare2, o.m_nSpare3, o.m_nSpare4, o.m_bySpare1, o.m_bySpare2);
}

bool CMsg::IsDefault() const
{
  return *this == CMsgHolder::Default();
}

const CMsg& CMsgHolder::Default()
{
  static const CMsg kDefault;
  return kDefault;
}

CMsgHolder& CMsgHolder::operator=(const CMsg& msg)
{
  // The test comes first because msg may be the held record itself; after the reset it is not
  // touched again.
  if (msg.IsDefault())
    m_p.reset();
  else if (m_p)
    *m_p = msg;
  else
    m_p = std::make_unique<CMsg>(msg);
  return *this;
}

void CMsgHolder::Serialize(CArchive& ar)
{
  if (ar.IsStoring()) {
    Get().Store(ar);
    return;
  }
  // Nearly every record is the default one, byte for byte.
  static const QByteArray kDefaultBytes = [] {
    QByteArray bytes;
    // Built with the same Store that writes records, so the comparison bytes follow any change of
    // the layout.
    CArchive out(&bytes);
    Default().Store(out);
    out.Flush();
    return bytes;
  }();
  if (ar.SkipIfNext(kDefaultBytes)) {
    m_p.reset();
    return;
  }
  // Read into a local, so an exception halfway leaves the held record as it was.
  CMsg msg;
  msg.Serialize(ar);
  if (msg.IsDefault())
    m_p.reset();
  else
    m_p = std::make_unique<CMsg>(std::move(msg));
}
