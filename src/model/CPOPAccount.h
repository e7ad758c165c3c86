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
  bool operator==(const CPOPAccount&) const = default;

  QString m_strAccount1;
  QString m_strAccount2;
  QString m_strAccount3;
  QString m_strAccount4;
  std::int32_t m_nAccount1 = 0;
  std::int32_t m_nAccount2 = 0;
};
