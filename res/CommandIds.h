#pragma once

// Command ids of menus, toolbar and accelerators. A QAction carries its id
// as its objectName, so code can find and check it by number.

// The view ranges; the document keeps the chosen one (m_nViewRange) in the
// settings, so these numbers are stored values too.
enum : int {
  ID_VIEW_TODAY = 32797,
  ID_VIEW_THISWEEK = 32798,
  ID_VIEW_THISMONTH = 32799,
  ID_VIEW_THISYEAR = 32800,
  ID_VIEW_ALL = 32801,
};

enum : unsigned {
  ID_OPTIONS = 32782,
  ID_NEW_ALARM = 32784,
  ID_NEW_TIMER = 32786,
  ID_MODIFY = 32787,
  ID_DELETE = 32788,
  ID_TEST = 32789,
  ID_NEW_COUNTDOWN = 32792,
  ID_STOP_TIMER = 32810,
  ID_START_TIMER = 32816,
  ID_OPEN = 32823,
  ID_SYNC_CLOCK = 32824,
  ID_ALWAYS_ON_TOP = 32832,
  ID_RESET_TIMER = 32837,
  ID_NEW_NOTE = 32844,
  ID_MARK_COMPLETE = 32847,
  ID_NOT_COMPLETE = 32849,
  ID_DEFAULT_ACTION = 32850,
  ID_NOTES_ONLY = 32851,
  ID_FIND_NEXT = 32854,
  ID_TASKBAR_PROPERTIES = 32855,
  ID_TASK_MANAGER = 32856,
  ID_ADJUST_DATETIME = 32857,
  ID_TILE_HORIZONTALLY = 32859,
  ID_MINIMIZE_ALL = 32861,
  ID_CASCADE_WINDOWS = 32862,
  ID_TILE_VERTICALLY = 32863,
  ID_CALENDAR = 32864,
  // Added in this edition, above the fixed range.
  ID_IMPORT_ICALENDAR = 32900,
  ID_EXPORT_ICALENDAR = 32901,
  ID_SYNC_CALENDAR = 32902,

  // The framework's own commands.
  ID_FILE_PRINT_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_FIND = 57636,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_HELP_FINDER = 57667,
  ID_CONTEXT_HELP = 57669,
  ID_HELP = 57670,
  ID_DEFAULT_HELP = 57671,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
};

// Menu resources.
enum : unsigned {
  IDR_MAINFRAME = 128,  // main menu, accelerators, toolbar
  IDR_ITEM_MENU = 161,  // the list's context menu
  IDR_TRAY_MENU = 169,  // the clock's menu
};
