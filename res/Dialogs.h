#pragma once
#include <QtGlobal>
#include <cstdint>

// Dialog templates as data: every control placed in dialog units, as the
// resource editor laid them out. src/platform/DialogTemplate builds widgets
// from them. Each dialog has its ids and its table in its own res/Dialog*.h
// and .cpp, so adding one touches no shared file.

enum DlgKind : std::uint8_t {
  DLG_STATIC,      // text; '&' marks the mnemonic of the next control
  DLG_EDIT,        // single-line edit
  DLG_BUTTON,      // push button
  DLG_CHECKBOX,    // auto check box
  DLG_RADIO,       // auto radio button; DLGS_GROUP on the first of a group
  DLG_COMBO_LIST,  // drop-down list (not editable)
  DLG_COMBO_EDIT,  // drop-down combo with an edit field
  DLG_LISTBOX,     // single-selection list
  DLG_GROUPBOX,    // frame with a title
  DLG_UPDOWN,      // spin arrows bound to a buddy edit (DlgControl::nBuddy)
  DLG_CUSTOM,      // placeholder frame a dialog replaces with its own widget
};

// Style bits; only those the templates use.
enum : std::uint32_t {
  DLGS_GROUP = 0x0001,      // starts a new group (radio groups)
  DLGS_CENTER = 0x0002,     // centred text
  DLGS_RIGHT = 0x0004,      // right-aligned text
  DLGS_MULTILINE = 0x0008,  // edit: several lines, vertical scrolling
  DLGS_NUMBER = 0x0010,     // edit: digits only
  DLGS_READONLY = 0x0020,
  DLGS_PASSWORD = 0x0040,
  DLGS_DEFAULT = 0x0080,  // default push button
  DLGS_BORDER = 0x0100,
  DLGS_DISABLED = 0x0200,
  DLGS_HIDDEN = 0x0400,
  DLGS_NOTABSTOP = 0x0800,
  DLGS_SORT = 0x1000,       // list/combo kept sorted
  DLGS_ARROWKEYS = 0x2000,  // up-down: the buddy's arrow keys step it
  DLGS_NOTHOUSANDS = 0x4000,
  DLGS_WANTRETURN = 0x8000,  // multi-line edit takes Enter
};

struct DlgControl {
  int nId;  // -1 for statics nobody refers to
  DlgKind kind;
  const char* pszText;  // nullptr for none
  short x, y, cx, cy;   // dialog units
  std::uint32_t dwStyle;
  int nBuddy;  // up-down: id of its edit; 0 otherwise
};

struct DlgTemplate {
  int nId;
  const char* pszTitle;
  short cx, cy;  // dialog units
  const DlgControl* pControls;
  int nControls;
  // Translation context of the title and the control texts.
  const char* pszContext = nullptr;
};

// The standard button ids, as the tables write them (platform::IDOK and
// platform::IDCANCEL have the same values).
enum : int { DLG_IDOK = 1, DLG_IDCANCEL = 2, IDC_STATIC = -1 };
