#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

// Icon resources: the numbers are the program's icon ids, the pictures are
// SVG files compiled into the resource library.
enum : unsigned {
  IDR_MAINFRAME_ICON = 128,  // program icon
  IDI_DOCUMENT = 129,        // ".vuz" alarm file
  IDI_CLOCK_RING_A = 131,    // clock while an item rings, first phase
  IDI_CLOCK_RING_B = 133,    // second phase
  IDI_TIMER_RUNNING = 139,
  IDI_COUNTDOWN = 141,
  IDI_ALARM_COMPLETE = 143,  // also a recurring or remind-again item that is complete
  IDI_RECURRING = 147,       // also a remind-again instance
  IDI_TIMER_STOPPED = 155,
  IDI_ALARM = 163,
  IDI_COUNTDOWN_COMPLETE = 164,
  IDI_CLOCK_SYNC = 166,  // the clock's normal state ("In Sync")
  IDI_NOTE = 176,
  IDI_NOTE_COMPLETE = 178,
  IDI_CALENDAR = 183,
};

// The list's row images (index = kind code, plus 6 when complete) and the
// toolbar strip (the fourteen buttons take 0..13; 15 is Stop Timer, 14 Reset
// Timer and 16 Find are spare).
constexpr int kRowImageCount = 12;
constexpr int kToolbarImageCount = 17;

// Registers the compiled-in icons; resources in a static library stay
// invisible until this runs. Safe to call more than once.
void InitIconResources();

// ":/icons/....svg" of an icon id; empty for an unknown id.
QString IconPath(unsigned nIconId);
QString RowIconPath(int nIndex);
QString ToolbarIconPath(int nIndex);

// Icons rendered from the SVG at the usual sizes; null for unknown ids.
QIcon LoadIconResource(unsigned nIconId);
QIcon RowIcon(int nIndex);
QIcon ToolbarIcon(int nIndex);
QIcon AppIcon();
QIcon DocumentIcon();

// One SVG rendered into a square image of nSize pixels; null when the file
// cannot be read.
QImage RenderSvgIcon(const QString& strPath, int nSize);
