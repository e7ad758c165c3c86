#pragma once

class CAlarmInfo;

// What the document needs from the list view. The real view implements it;
// tests use a recording stand-in, so the document runs without a window.
class IAlarmListView {
 public:
  virtual ~IAlarmListView() = default;

  // Rebuild the rows, selecting pSelect when given. nKind 0..5 shows one kind,
  // LIST_ALL_KINDS every kind.
  virtual void FillList(CAlarmInfo* pSelect, int nKind) = 0;
  // Remove the row whose item is pItem (the item is about to be deleted).
  virtual void DeleteRow(CAlarmInfo* pItem) = 0;
  // The document changed (the framework's update-all-views, no hint).
  virtual void OnDocumentChanged() = 0;
};

inline constexpr int LIST_ALL_KINDS = 8;
