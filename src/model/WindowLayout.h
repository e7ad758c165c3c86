#pragma once

// The main window's rectangle and the list's column widths in the settings
// store (section "WindowPos"). Here rather than in the application layer
// because the frame and the list view save their own layout as they close.
struct CLayoutRect {
  int left = 50;
  int top = 50;
  int right = 500;
  int bottom = 500;
  bool operator==(const CLayoutRect&) const = default;
};

// An off-screen or inverted rectangle becomes 50, 50, 500, 500; a split
// number outside 0..3000 becomes 150 (each independently).
void ClampWindowPos(CLayoutRect& rc, int& nSplit);
void LoadWindowPos(CLayoutRect& rc, int& nShow, int& nSplit);
void SaveWindowPos(const CLayoutRect& rc, int nShow, int nSplit);

// False until the window's place (or the column widths) were first saved:
// the first start sizes them to the interface font instead.
bool HasStoredWindowPos();
bool HasStoredColumnWidths();

// Widths above 4000 read as 100; negative widths pass unchanged.
void LoadColumnWidths(int& nDate, int& nTime, int& nDescription, int& nAction);
void SaveColumnWidths(int nDate, int nTime, int nDescription, int nAction);
