// The classes an alarm file may name.
#include "model/CActions.h"
#include "model/CAlarmInfo.h"
#include "model/CArchive.h"
#include "model/CPOPAccount.h"

// Hands out a static array, valid for the whole run, and writes its length to pCount, which must
// not be null.
const CRuntimeClass* const* ModelSerialClasses(std::size_t* pCount)
{
  static const CRuntimeClass* const kClasses[] = {
      &CAlarmInfo::classCAlarmInfo,
      &CActions::classCActions,
      &COldAlarmInfo::classCOldAlarmInfo,
      &CPOPAccount::classCPOPAccount,
  };
  *pCount = std::size(kClasses);
  return kClasses;
}
