/*
 * Ids shared by the alarm notice's control table and by code that looks its widgets up.
 */
#pragma once
#include "Dialogs.h"

// Dialog 140, the alarm notice.
enum : int {
  IDD_ALARM = 140,
  IDC_ALARM_TIMEDATE = 1042,
  IDC_ALARM_DESCRIPTION = 1005,
  IDC_ALARM_REMIND = 1026,
  IDC_ALARM_AMOUNT = 1038,
  IDC_ALARM_SPIN = 1035,
  IDC_ALARM_UNITS = 1039,
  IDC_ALARM_REPLAY = 1137,
  IDC_ALARM_NOREMIND = 1031,
};

extern const DlgTemplate g_dlgAlarm;
