/*
 * Describes the account record's class by its archive name and moves four texts, then two numbers,
 * in one order both ways.
 */
#include "model/CPOPAccount.h"

const CRuntimeClass CPOPAccount::classCPOPAccount{"CPOPAccount", 3, &CreateSerial<CPOPAccount>};

void CPOPAccount::Serialize(CArchive& ar)
{
  if (ar.IsStoring()) {
    ar << m_strAccount1 << m_strAccount2 << m_strAccount3 << m_strAccount4 << m_nAccount1
       << m_nAccount2;
  } else {
    ar >> m_strAccount1 >> m_strAccount2 >> m_strAccount3 >> m_strAccount4 >> m_nAccount1 >>
        m_nAccount2;
  }
}
