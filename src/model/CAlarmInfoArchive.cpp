// Storage forms of the alarm record, the previous edition's record and the
// date value (the file layout of the alarm list).
#include "model/CAlarmInfo.h"
#include "model/CArchive.h"
#include "model/CDate.h"

const CRuntimeClass CAlarmInfo::classCAlarmInfo{"CAlarmInfo", 3, &CAlarmInfo::CreateForReading};

std::unique_ptr<CObject> CAlarmInfo::CreateForReading()
{
  return std::unique_ptr<CObject>(new CAlarmInfo(BlankForReading{}));
}
const CRuntimeClass COldAlarmInfo::classCOldAlarmInfo{"COldAlarmInfo", 1,
                                                      &CreateSerial<COldAlarmInfo>};

namespace {

// Fields 1 to 12 of both record classes, in the stored order.
template <class T>
void SerializeRecordFields(CArchive& ar, T& r)
{
  if (ar.IsStoring()) {
    const std::int32_t nComplete =
        !r.m_bComplete ? 0 : (r.m_nStoredComplete != 0 ? r.m_nStoredComplete : 1);
    ar << static_cast<std::int32_t>(r.m_nType) << nComplete << r.m_timeAlarm << r.m_strDescription
       << r.m_timeOccurrence << r.m_strOrigDescription << static_cast<std::int32_t>(r.m_nRecurType)
       << static_cast<std::int32_t>(r.m_nEvery) << r.m_byDays << static_cast<std::int32_t>(r.m_nDay)
       << static_cast<std::int32_t>(r.m_nWeekOrdinal);
  } else {
    std::int32_t nType = 0, bComplete = 0, nRecurType = 0, nEvery = 0, nDay = 0, nOrdinal = 0;
    ar >> nType >> bComplete >> r.m_timeAlarm >> r.m_strDescription >> r.m_timeOccurrence >>
        r.m_strOrigDescription >> nRecurType >> nEvery >> r.m_byDays >> nDay >> nOrdinal;
    r.m_nType = nType;
    r.m_bComplete = bComplete != 0;
    r.m_nStoredComplete = bComplete;
    r.m_nRecurType = nRecurType;
    r.m_nEvery = nEvery;
    r.m_nDay = nDay;
    r.m_nWeekOrdinal = nOrdinal;
  }
  r.m_dateEnd.Serialize(ar);
}

}  // namespace

void CDate::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
    ar << m_lJulian;
  else
    ar >> m_lJulian;
}

void CAlarmInfo::Serialize(CArchive& ar)
{
  SerializeRecordFields(ar, *this);
  if (ar.IsStoring()) {
    ar.WriteClass(&CActions::classCActions);
    m_actions.Serialize(ar);
    return;
  }
  // Records of older schemas take the layout of the file they came in.
  unsigned v = ar.GetObjectSchema();
  if (v < 3)
    v = static_cast<unsigned>(ar.GetFileVersion());
  if (v <= 1) {
    // Version 1 had no action set and numbered its rules from days upwards.
    m_actions.m_dwFlags |= ACTION_POPUP;
    m_nRecurType = static_cast<int>(static_cast<std::uint32_t>(m_nRecurType) + 2);
    return;
  }
  if (v >= 3)
    ar.ReadClass(&CActions::classCActions);
  m_actions.Serialize(ar);
}

void COldAlarmInfo::Serialize(CArchive& ar)
{
  SerializeRecordFields(ar, *this);
}
