/*
 * Gives the code behind the countdown and timer dialogs their control ids and templates.
 */
#pragma once
#include "Dialogs.h"

// Dialogs 145 (new countdown), 149 (new timer) and 156 (modify timer).
enum : int {
  IDD_COUNTDOWN = 145,
  IDC_CD_AMOUNT = 1051,
  IDC_CD_SPIN = 1048,
  IDC_CD_UNITS = 1054,
  IDC_CD_ACTION = 1113,
  IDC_CD_ACTIONSUMMARY = 1112,
  IDC_CD_DESCRIPTION = 1005,

  IDD_TIMER = 149,
  // Equal to IDC_CD_DESCRIPTION, which works because the two never share a table.
  IDC_TM_DESCRIPTION = 1005,

  IDD_MODIFYTIMER = 156,
  IDC_MT_STARTDATE = 1067,
  IDC_MT_STARTTIME = 1068,
  IDC_MT_ENDDATE = 1008,
  IDC_MT_ENDTIME = 1006,
  IDC_MT_ELAPSED = 1069,
  IDC_MT_DESCRIPTION = 1011,
};

// extern is needed: a const at namespace scope is otherwise local to its source file.
extern const DlgTemplate g_dlgCountDown;
extern const DlgTemplate g_dlgTimer;
extern const DlgTemplate g_dlgModifyTimer;
