/*
 * Holds a set of actions as bits in m_dwFlags, with their parameters in separate members. Each
 * setter adds its bit and leaves the others, so actions combine. The summary looks at the bits
 * alone, while storing and comparing also cover the parameters of actions whose bit is clear.
 */
#include "model/CActions.h"

#include <QCoreApplication>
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
  // The row order fixes the word order: flags 0x05 give "Popup; Program" when untranslated.
  static const struct {
    std::uint32_t dwBit;
    const char* pszWord;
  } kWords[] = {
      {ACTION_POPUP, QT_TRANSLATE_NOOP("CActions", "Popup")},
      {ACTION_MEDIA, QT_TRANSLATE_NOOP("CActions", "Media")},
      {ACTION_PROGRAM, QT_TRANSLATE_NOOP("CActions", "Program")},
      {ACTION_EMAIL, QT_TRANSLATE_NOOP("CActions", "Email")},
      {ACTION_WEB, QT_TRANSLATE_NOOP("CActions", "Web")},
  };
  QStringList words;
  for (const auto& w : kWords)
    if (m_dwFlags & w.dwBit)
      words << QCoreApplication::translate("CActions", w.pszWord);
  // ACTION_DONE has no row, so flags of 0x80 alone also end here.
  if (words.isEmpty())
    return QCoreApplication::translate("CActions", "- none -");
  return words.join(QStringLiteral("; "));
}

// Every member is always read: the schema of the class record is not looked at.
void CActions::Serialize(CArchive& ar)
{
  // Both branches must list the members in the same order, because the values are stored in
  // sequence without names; m_msg comes last either way.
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
