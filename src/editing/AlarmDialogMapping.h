#pragma once
#include "editing/CNewAlarmDlg.h"
#include "model/CAlarmInfo.h"

// The mapping between the alarm dialog and an item, for the New Alarm and
// Modify commands. Fill before running the dialog; after OK, make the item
// from the dialog (MakeAlarmFromDialog, or assign that to the item being
// changed) and then ReadAlarmDialog into it.
void FillAlarmDialog(CNewAlarmDlg& dlg, const CAlarmInfo& item);
void ReadAlarmDialog(const CNewAlarmDlg& dlg, CAlarmInfo& item);

// A new item from the dialog's date, time, description and kind.
CAlarmInfo MakeAlarmFromDialog(const CNewAlarmDlg& dlg);
