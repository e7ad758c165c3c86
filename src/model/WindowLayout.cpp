/*
 * Keeps the main window's rectangle, show state, split and column widths as integers in the
 * settings store. Window positions pass through ClampWindowPos on reading and on writing, so a bad
 * stored value is replaced on load and a bad current one is not saved. Column widths are checked
 * only on reading.
 */
#include "model/WindowLayout.h"

#include "platform/Profile.h"

namespace {
const QString kWindowPos = QStringLiteral("WindowPos");

int Get(const char* entry, int nDefault)
{
  return platform::GetProfileInt(kWindowPos, QLatin1String(entry), nDefault);
}

void Put(const char* entry, int n)
{
  platform::WriteProfileInt(kWindowPos, QLatin1String(entry), n);
}

bool OffScreen(int n)
{
  return n < 0 || n > 3000;
}

int ColumnWidth(const char* entry)
{
  const int n = Get(entry, 100);
  return n > 4000 ? 100 : n;
}
}  // namespace

void ClampWindowPos(CLayoutRect& rc, int& nSplit)
{
  // One bad edge resets the whole rectangle: a left of 3200 discards the other three as well.
  // Equal edges pass.
  if (OffScreen(rc.left) || OffScreen(rc.top) || OffScreen(rc.right) || OffScreen(rc.bottom) ||
      rc.left > rc.right || rc.top > rc.bottom)
    rc = CLayoutRect{};
  if (OffScreen(nSplit))
    nSplit = 150;
}

void LoadWindowPos(CLayoutRect& rc, int& nShow, int& nSplit)
{
  const platform::ProfileBatch batch;
  rc.left = Get("Left", 50);
  rc.top = Get("Top", 50);
  rc.right = Get("Right", 500);
  rc.bottom = Get("Bottom", 500);
  nShow = Get("Show", 1);
  // A missing entry reads as 1, which is in range and stays; 150 comes only from a value out of
  // range.
  nSplit = Get("Split", 1);
  ClampWindowPos(rc, nSplit);
}

void SaveWindowPos(const CLayoutRect& rcIn, int nShow, int nSplitIn)
{
  const platform::ProfileBatch batch;
  CLayoutRect rc = rcIn;
  int nSplit = nSplitIn;
  ClampWindowPos(rc, nSplit);
  Put("Left", rc.left);
  Put("Top", rc.top);
  Put("Right", rc.right);
  Put("Bottom", rc.bottom);
  Put("Show", nShow);
  Put("Split", nSplit);
}

void LoadColumnWidths(int& nDate, int& nTime, int& nDescription, int& nAction)
{
  const platform::ProfileBatch batch;
  nDate = ColumnWidth("Col1Width");
  nTime = ColumnWidth("Col2Width");
  nDescription = ColumnWidth("Col3Width");
  nAction = ColumnWidth("Col4Width");
}

void SaveColumnWidths(int nDate, int nTime, int nDescription, int nAction)
{
  const platform::ProfileBatch batch;
  Put("Col1Width", nDate);
  Put("Col2Width", nTime);
  Put("Col3Width", nDescription);
  Put("Col4Width", nAction);
}

bool HasStoredWindowPos()
{
  // Saved edges are clamped to 0..3000, so -1 can only mean that the entry is missing.
  return Get("Right", -1) != -1;
}

bool HasStoredColumnWidths()
{
  return Get("Col1Width", -1) != -1;
}
