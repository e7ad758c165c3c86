#pragma once
#include <QString>
#include <vector>

#include "calendar/ICalendar.h"
#include "model/CAlarmFile.h"

// The iCalendar UID and server ETag of each item live in a side file beside
// the alarm file ("<alarm file>.uids"), not in it: the Windows editions read
// every version of the alarm file and would reject new fields. Each entry
// names the item's place in the list and a check of its text and kind, so
// a list rewritten by another edition loses its UIDs rather than giving
// them to the wrong items.
QString CalendarIdsPath(const QString& strAlarmFile);

// An item deleted here whose deletion has not reached the server yet.
struct CCalDavTombstone {
  QString strUid;
  QString strHref;
  QString strETag;
};

// What the side file keeps of the calendar server between syncs.
struct CCalDavState {
  QString strAccount;     // the address the collection was found from
  QString strCollection;  // the calendar collection found there
  std::vector<CCalDavTombstone> deleted;
  bool IsEmpty() const { return strCollection.isEmpty() && deleted.empty(); }
};

// Removes the side file when no item has a UID and the state is empty.
// Written durably: a crash leaves the old file or the new one. False when it
// cannot be written.
bool SaveCalendarIds(const QString& strAlarmFile, const CAlarmList& list,
                     const CCalDavState& state = {}, QString* pError = nullptr);
// Gives the items their UIDs back; a missing, damaged or foreign side file
// gives none.
void LoadCalendarIds(const QString& strAlarmFile, CAlarmList& list, CCalDavState* pState = nullptr);

// Puts imported items into the list: an item with the same UID is updated in
// place (it keeps its own actions), the others come in at their time with
// the default actions. An updated item keeps where the server has it, so the
// change goes out as a change. Returns how many were updated.
int MergeImported(CAlarmList& list, const std::vector<CImportedItem>& items,
                  const CActions& actionsDefault);
