/*
 * Carries an alarm's rule, dates and texts between the dialog's members and a CAlarmInfo, in both
 * directions. The two sides store some values differently: the item keeps one recurrence type
 * where the dialog has a radio choice plus units, and it packs weekdays into bits and reuses
 * m_nEvery for the month of a yearly rule. FillAlarmDialog and ReadAlarmDialog must therefore stay
 * mirror images of each other.
 */
#include "editing/AlarmDialogMapping.h"

namespace {

// Weekday boxes by the bit of m_byDays: bit 0 Sunday .. bit 6 Saturday.
int CNewAlarmDlg::*const kDayMembers[7] = {
    &CNewAlarmDlg::m_bSun, &CNewAlarmDlg::m_bMon, &CNewAlarmDlg::m_bTue, &CNewAlarmDlg::m_bWed,
    &CNewAlarmDlg::m_bThu, &CNewAlarmDlg::m_bFri, &CNewAlarmDlg::m_bSat};

// Gives the first set day, so 0x0A (Monday and Wednesday) yields 1. An empty mask yields -1, which
// ReadAlarmDialog turns back into an empty mask.
int LowestDay(std::uint8_t byDays)
{
  for (int i = 0; i < 7; ++i) {
    if (byDays & (1u << i))
      return i;
  }
  return -1;
}

}  // namespace

void FillAlarmDialog(CNewAlarmDlg& dlg, const CAlarmInfo& item)
{
  dlg.m_nType = item.m_nType;
  dlg.m_date.m_lJulian = item.GetAlarmDate().m_lJulian;
  dlg.m_time = item.m_timeAlarm;
  dlg.m_strDescription = item.m_strDescription;
  dlg.m_nEvery = static_cast<unsigned>(item.m_nEvery);
  dlg.m_nOrdinal = item.m_nWeekOrdinal;
  dlg.m_strOrigDescription = item.m_strOrigDescription;
  dlg.m_timeOccurrence = item.m_timeOccurrence;
  dlg.m_actions = item.m_actions;

  dlg.m_nSimpleUnits = 0;
  switch (item.m_nRecurType) {
    case RECUR_MINUTES:
    case RECUR_HOURS:
    case RECUR_DAYS:
      dlg.m_nRecurRadio = CNewAlarmDlg::RULE_SIMPLE;
      // Relies on minutes, hours and days being consecutive recurrence types, giving units 0, 1
      // and 2. ReadAlarmDialog adds RECUR_MINUTES back on the same assumption.
      dlg.m_nSimpleUnits = item.m_nRecurType - RECUR_MINUTES;
      break;
    case RECUR_WEEKLY:
      dlg.m_nRecurRadio = CNewAlarmDlg::RULE_WEEKLY;
      break;
    case RECUR_MONTHLY:
      dlg.m_nRecurRadio = CNewAlarmDlg::RULE_MONTHLY;
      break;
    case RECUR_YEARLY:
      dlg.m_nRecurRadio = CNewAlarmDlg::RULE_YEARLY;
      break;
    default:
      // A rule from a damaged file: offer the default one.
      dlg.m_nRecurRadio = CNewAlarmDlg::RULE_SIMPLE;
      dlg.m_nSimpleUnits = RECUR_DAYS;
      break;
  }

  dlg.m_bNever = item.m_dateEnd.m_lJulian == DATE_NEVER;
  if (!dlg.m_bNever)
    dlg.m_dateEnd.m_lJulian = item.m_dateEnd.m_lJulian;

  if (item.m_nType == TYPE_REMINDER && item.IsSnoozed(item.m_timeOccurrence))
    dlg.m_bSplitDescription = item.m_strDescription != item.m_strOrigDescription;

  const CDate today;
  // A day of 0 in the item means the rule goes by ordinal and weekday instead of by day of the
  // month. The form that is not in use still gets a sensible proposal, from the alarm's weekday or
  // today's day.
  if (item.m_nDay != 0) {
    dlg.m_nDayForm = CNewAlarmDlg::DAYFORM_DAY;
    dlg.m_nDay = static_cast<unsigned>(item.m_nDay);
    dlg.m_nWeekday = item.m_timeAlarm.GetDayOfWeek() - 1;
  } else {
    dlg.m_nDayForm = CNewAlarmDlg::DAYFORM_ORDINAL;
    dlg.m_nWeekday = LowestDay(item.m_byDays);
    dlg.m_nDay = static_cast<unsigned>(today.GetDay());
  }

  // A yearly rule keeps its month in m_nEvery, counted from 1, while the dialog counts from 0:
  // March is 3 in the item and 2 here. Other rules propose the current month.
  dlg.m_nMonth = item.m_nRecurType == RECUR_YEARLY ? item.m_nEvery - 1 : today.GetMonth() - 1;

  for (int i = 0; i < 7; ++i) dlg.*kDayMembers[i] = 0;
  if (item.m_nRecurType == RECUR_WEEKLY) {
    for (int i = 0; i < 7; ++i) dlg.*kDayMembers[i] = (item.m_byDays >> i) & 1;
  } else {
    // Without a weekly rule the boxes propose today's weekday, in case the user switches to
    // weekly.
    const int nToday = CTime::GetCurrentTime().GetDayOfWeek() - 1;
    if (nToday >= 0 && nToday < 7)
      dlg.*kDayMembers[nToday] = 1;
  }
}

void ReadAlarmDialog(const CNewAlarmDlg& dlg, CAlarmInfo& item)
{
  // Stays at days when the radio or the units hold a value outside the known ones.
  int nRule = RECUR_DAYS;
  switch (dlg.m_nRecurRadio) {
    case CNewAlarmDlg::RULE_SIMPLE:
      if (dlg.m_nSimpleUnits >= 0 && dlg.m_nSimpleUnits <= 2)
        nRule = RECUR_MINUTES + dlg.m_nSimpleUnits;
      break;
    case CNewAlarmDlg::RULE_WEEKLY:
      nRule = RECUR_WEEKLY;
      break;
    case CNewAlarmDlg::RULE_MONTHLY:
      nRule = RECUR_MONTHLY;
      break;
    case CNewAlarmDlg::RULE_YEARLY:
      nRule = RECUR_YEARLY;
      break;
    default:
      break;
  }

  // Reads the item's own time and description, so both must already be set from the dialog before
  // this function runs.
  if (dlg.m_nType != TYPE_REMINDER) {
    item.m_timeOccurrence = item.m_timeAlarm;
    item.m_strOrigDescription = item.m_strDescription;
  } else {
    // The recurrence resumes from the occurrence the reminder belongs to,
    // with the recurring alarm's own text.
    item.m_timeOccurrence =
        dlg.m_timeOccurrence.GetTime() != 0 ? dlg.m_timeOccurrence : item.m_timeAlarm;
    item.m_strOrigDescription = dlg.m_strOrigDescription;
  }

  item.m_dateEnd.m_lJulian = dlg.m_bNever ? DATE_NEVER : dlg.m_dateEnd.m_lJulian;
  item.m_nDay = dlg.m_nDayForm == CNewAlarmDlg::DAYFORM_ORDINAL ? 0 : static_cast<int>(dlg.m_nDay);

  if (nRule == RECUR_WEEKLY) {
    std::uint8_t byDays = 0;
    for (int i = 0; i < 7; ++i) {
      if (dlg.*kDayMembers[i])
        byDays |= static_cast<std::uint8_t>(1u << i);
    }
    item.m_byDays = byDays;
    item.m_nEvery = static_cast<int>(dlg.m_nEvery);
  } else {
    // Rules other than weekly store their single weekday as one bit: weekday 2 becomes 0x04, which
    // LowestDay reads back as 2.
    item.m_byDays = dlg.m_nWeekday >= 0 && dlg.m_nWeekday < 7
                        ? static_cast<std::uint8_t>(1u << dlg.m_nWeekday)
                        : 0;
    item.m_nEvery = nRule == RECUR_YEARLY ? dlg.m_nMonth + 1 : static_cast<int>(dlg.m_nEvery);
  }
  item.m_nRecurType = nRule;
  item.m_nWeekOrdinal = dlg.m_nOrdinal;
  item.m_actions = dlg.m_actions;
}

CAlarmInfo MakeAlarmFromDialog(const CNewAlarmDlg& dlg)
{
  return CAlarmInfo(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nType);
}
