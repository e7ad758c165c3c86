#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "calendar/CalDavClient.h"
#include "model/CActions.h"
#include "model/CAlarmFile.h"

// The list's side of a CalDAV sync: what goes into one, and how its result
// comes back into the list. Nothing of the list is lost: an item changed on
// both sides is kept twice, one changed while the sync ran stays to be sent.

// The item's text as it goes to the server.
QByteArray CalDavItemText(const CAlarmInfo& item);

// The sync's view of the list (timers have no calendar form). Items get a
// UID when they have none; when the account is another one than the state's,
// the items' and the state's knowledge of the old server is dropped, so
// nothing is taken for deleted there. bChanged: the list or state changed
// (save them).
CCalDavSyncInput MakeCalDavInput(CAlarmList& list, CCalDavState& state,
                                 const CCalDavAccount& account, bool& bChanged);
// The same in two steps, so the slow one (each item's text) can run off the
// interface thread on copies: the UIDs and the account check (true: the
// list or state changed), then one item's view.
bool PrepareCalDavInput(CAlarmList& list, CCalDavState& state, const CCalDavAccount& account);
CCalDavLocal MakeCalDavLocal(const CAlarmInfo& item);

// An item with a place on the server leaves a tombstone, so its deletion
// goes out with the next sync.
void NoteCalDavDeletion(CCalDavState& state, const CAlarmInfo& item);

struct CCalDavApplied {
  int nSent = 0;
  int nReceived = 0;           // new or changed items from the server
  int nRemoved = 0;            // deleted here because they were deleted there
  int nDeleted = 0;            // deletions that reached the server
  QStringList listConflicts;   // names of items kept twice
  QStringList listUnreadable;  // server items that gave no item
  bool bChanged = false;
};

// Applies a sync's result. Items deleted on the server go through remove
// (the caller's own deletion, which must not leave a tombstone).
CCalDavApplied ApplyCalDavResult(CAlarmList& list, CCalDavState& state, const QString& strAccount,
                                 const CCalDavSyncResult& result, const CActions& actionsDefault,
                                 CTime now, const std::function<void(CAlarmInfo*)>& remove);

// "3 sent, 1 received, 1 conflict: ..." for the status bar.
QString CalDavSummary(const CCalDavApplied& applied);

// What a conflict's server copy is called.
QString CalDavCopyName(const QString& strDescription);
