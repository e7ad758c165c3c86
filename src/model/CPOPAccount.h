#pragma once
#include <QString>
#include <cstdint>

#include "model/CArchive.h"

// A stored mail-account record of the same family as CMsg. Nothing creates or
// shows one; it is known by name so that archives holding one can be read.
class CPOPAccount : public CObject {
 public:
  static const CRuntimeClass classCPOPAccount;

  const CRuntimeClass* GetRuntimeClass() const override { return &classCPOPAccount; }
  void Serialize(CArchive& ar) override;
  bool operator==(const CPOPAccount& o) const
  {
    return m_strAccount1 == o.m_strAccount1 && m_strAccount2 == o.m_strAccount2 &&
           m_strAccount3 == o.m_strAccount3 && m_strAccount4 == o.m_strAccount4 &&
           m_nAccount1 == o.m_nAccount1 && m_nAccount2 == o.m_nAccount2;
  }

  QString m_strAccount1;
  QString m_strAccount2;
  QString m_strAccount3;
  QString m_strAccount4;
  std::int32_t m_nAccount1 = 0;
  std::int32_t m_nAccount2 = 0;
};
