#pragma once
#include <QString>
#include <cstddef>

// Menus, accelerators and the toolbar as data; the shell and the list view
// build their widgets from these tables.

enum MenuDefKind : unsigned char {
  MENU_ITEM,  // a command
  MENU_SEPARATOR,
  MENU_POPUP,  // a submenu; its entries follow up to the matching MENU_END
  MENU_END,
};

struct MenuDef {
  MenuDefKind kind;
  unsigned nId;         // command id of MENU_ITEM
  const char* pszText;  // with '&' mnemonics and "\t" shortcut labels
};

struct MenuResource {
  const MenuDef* pEntries;
  std::size_t nEntries;
};

// Menu 128 (main menu), 161 (item context menu) or 169 (tray menu). The
// first entry of each is the top-level popup; 161 and 169 are used through
// their first submenu. nEntries is 0 for an unknown id.
MenuResource LoadMenuResource(unsigned nMenuId);
// An entry's text in the user's language.
QString MenuText(const MenuDef& entry);

// Accelerator table 128: key combinations in Qt's combined form.
struct AccelDef {
  int nKey;
  unsigned nId;
};
struct AccelTable {
  const AccelDef* pEntries;
  std::size_t nEntries;
};
AccelTable LoadAccelTable();

// Toolbar 128: command ids in button order, 0 for a separator. The buttons
// take the strip's images 0..13 in this order.
struct ToolbarResource {
  const unsigned* pButtons;
  std::size_t nButtons;
};
ToolbarResource LoadToolbarResource();
// The image of Stop Timer, which replaces Start Timer at button 3.
constexpr int kStopTimerImage = 15;
constexpr int kStartTimerImage = 3;
constexpr int kTimerButtonIndex = 3;

// The string-table entry of a command: status-bar prompt, a newline, and
// the tooltip. Empty for ids without one.
QString LoadCommandString(unsigned nId);
// The two halves.
QString CommandPrompt(unsigned nId);
QString CommandTip(unsigned nId);
