/*
 * Records which actions an item has as bits in m_dwFlags, with the details of an action beside
 * them. The setters store details and add their bit; none clears another, so actions add up.
 * GetSummary goes by the bits alone, while comparison covers bits and details.
 */
#include "model/CActions.h"

#include <QStringList>

const CRuntimeClass CActions::classCActions{"CActions", 3, &CreateSerial<CActions>};

void CActions::SetMedia(const QString& strFile)
{
  m_dwFlags |= ACTION_MEDIA;
  m_strMediaFile = strFile;
}

void CActions::SetProgram(const QString& strFile, const QString& strArguments)
{
  m_dwFlags |= ACTION_PROGRAM;
  m_strProgram = strFile;
  m_strArguments = strArguments;
}

void CActions::SetEmail(const CMsg& msg)
{
  m_dwFlags |= ACTION_EMAIL;
  m_msg = msg;
}

void CActions::SetWeb(const QString& strUrl, const QString& strFormData)
{
  m_dwFlags |= ACTION_WEB;
  m_strUrl = strUrl;
  m_strFormData = strFormData;
}

QString CActions::GetSummary() const
{
  static const struct {
    std::uint32_t dwBit;
    const char* pszWord;
  } kWords[] = {
      {ACTION_POPUP, "Popup"}, {ACTION_MEDIA, "Media"}, {ACTION_PROGRAM, "Program"},
      {ACTION_EMAIL, "Email"}, {ACTION_WEB, "Web"},
  };
  QStringList words;
  // Words follow the table order: flags 0x22 give "Media; Email". ACTION_DONE has no entry, so
  // alone it yields "- none -".
  for (const auto& w : kWords)
    if (m_dwFlags & w.dwBit)
      words << QString::fromLatin1(w.pszWord);
  if (words.isEmpty())
    return QStringLiteral("- none -");
  return words.join(QStringLiteral("; "));
}

// Every member is always read: the schema of the class record is not looked at.
void CActions::Serialize(CArchive& ar)
{
  // Both branches must list the fields in the same order, or stored records would be read into the
  // wrong members; the message follows in either direction.
  if (ar.IsStoring()) {
    ar << m_dwFlags << m_strProgram << m_strArguments << m_strMediaFile << m_strFormData
       << m_strUrl;
  } else {
    ar >> m_dwFlags >> m_strProgram >> m_strArguments >> m_strMediaFile >> m_strFormData >>
        m_strUrl;
  }
  m_msg.Serialize(ar);
}

bool CActions::operator==(const CActions& o) const
{
  return m_dwFlags == o.m_dwFlags && m_strMediaFile == o.m_strMediaFile &&
         m_strProgram == o.m_strProgram && m_strArguments == o.m_strArguments && m_msg == o.m_msg &&
         m_strUrl == o.m_strUrl && m_strFormData == o.m_strFormData;
}
