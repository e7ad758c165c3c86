#pragma once
#include <QString>

#include "model/CTime.h"

// The program's date, time and duration texts, by the DateFormat and
// TimeFormat codes of the settings. Pure functions: the caller passes the
// codes (the application takes them from the active document).
//
// Date codes: 0 locale long, 1 locale short, 2 weekday with full date,
// 3 abbreviated month, 4 m/d/yyyy, 5 m/d/yy, other the locale's %x.
// Time codes: 0 locale, 1 12-hour, 2 24-hour, 3 24-hour without colon,
// other the locale's %X. Seconds are always set off by ".".
QString FormatDateText(CTime t, int nDateFormat, bool bAlternate);
QString FormatTimeText(CTime t, int nTimeFormat, bool bColon, bool bSeconds);
// "D days, H hours, M minutes, S seconds", singular where the number is 1.
QString FormatDurationText(CTimeSpan span);
// The date entry order handed to the date edit controls.
int DateEntryStyleOf(int nDateFormat);
