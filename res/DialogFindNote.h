/*
 * Names the find and note dialogs' controls and templates for the code that runs them.
 */
#pragma once
#include "Dialogs.h"

// Dialog 179 (find) and 177 (note).
enum : int {
  IDD_FIND = 179,
  IDC_FIND_TEXT = 1156,
  IDC_FIND_MATCHCASE = 1154,
  IDC_FIND_HIDDEN = 1155,

  IDD_NOTE = 177,
  IDC_NOTE_TEXT = 1151,
  IDC_NOTE_COMPLETE = 1152,
};

extern const DlgTemplate g_dlgFind;
extern const DlgTemplate g_dlgNote;
