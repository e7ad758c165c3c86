/*
 * Turns the alarm list into the input of a CalDAV sync and folds the sync's result back into the
 * list and the saved state. On the way out the account is checked and UIDs are given first, then
 * each item gets its text and hash. On the way back received items come first, then stored ones,
 * finished tombstones and removals. The hash of an item's text ties the two together: when it no
 * longer equals the snapshot's, the item was edited while the sync ran. Items and state change
 * together, so both have to be saved when a change is reported.
 */
#include "calendar/CalDavSync.h"

#include <QCoreApplication>
#include <QUuid>
#include <unordered_map>

#include "calendar/ICalendar.h"

QByteArray CalDavItemText(const CAlarmInfo& item)
{
  return ExportICalendar({&item}).data;
}

QString CalDavCopyName(const QString& strDescription)
{
  // The first line is what the list shows.
  const qsizetype nEnd = strDescription.indexOf(QLatin1Char('\n'));
  // indexOf gives -1 for text of one line. Otherwise the suffix goes in before the newline:
  // "Call\nroom 4" becomes "Call (server copy)\nroom 4".
  if (nEnd < 0)
    return strDescription + QStringLiteral(" (server copy)");
  return strDescription.left(nEnd) + QStringLiteral(" (server copy)") + strDescription.mid(nEnd);
}

bool PrepareCalDavInput(CAlarmList& list, CCalDavState& state, const CCalDavAccount& account)
{
  bool bChanged = false;
  // An empty strAccount means there is no earlier server to compare with, so nothing is dropped.
  // Addresses are compared as text, so another spelling of the same server counts as another
  // account.
  if (!state.strAccount.isEmpty() && state.strAccount != account.strUrl) {
    // This drops the tombstones as well, since their hrefs belong to the other server.
    state = CCalDavState();
    for (auto& p : list) {
      p->m_strHref.clear();
      p->m_strETag.clear();
      p->m_strSynced.clear();
    }
    bChanged = true;
  }
  for (auto& p : list) {
    // The UID must be in the list itself. ExportICalendar would otherwise make one the list does
    // not know, and ApplyCalDavResult could not find the item again.
    if (p->GetType() != TYPE_TIMER && p->m_strUid.isEmpty()) {
      p->m_strUid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@ringlox");
      bChanged = true;
    }
  }
  return bChanged;
}

CCalDavLocal MakeCalDavLocal(const CAlarmInfo& item)
{
  CCalDavLocal l;
  l.strUid = item.m_strUid;
  l.strName = item.GetDescription().section(QLatin1Char('\n'), 0, 0);
  l.strHref = item.m_strHref;
  l.strETag = item.m_strETag;
  l.strSynced = item.m_strSynced;
  l.ics = CalDavItemText(item);
  l.strHash = CalDavHash(l.ics);
  return l;
}

CCalDavSyncInput MakeCalDavInput(CAlarmList& list, CCalDavState& state,
                                 const CCalDavAccount& account, bool& bChanged)
{
  // Has to run before the state and items are copied, as it may reset the one and give UIDs to the
  // other.
  bChanged = PrepareCalDavInput(list, state, account);
  CCalDavSyncInput in;
  in.account = account;
  in.state = state;
  for (const auto& p : list)
    if (p->GetType() != TYPE_TIMER)
      in.items.push_back(MakeCalDavLocal(*p));
  return in;
}

void NoteCalDavDeletion(CCalDavState& state, const CAlarmInfo& item)
{
  // An item deleted while its first PUT is under way has no href yet; ApplyCalDavResult adds that
  // tombstone when a stored entry finds no item.
  if (!item.m_strHref.isEmpty())
    state.deleted.push_back({item.m_strUid, item.m_strHref, item.m_strETag});
}

namespace {

QString HashOf(const CAlarmInfo& item)
{
  return CalDavHash(CalDavItemText(item));
}

// Items by UID; the objects stay where they are when the list is merged
// into, so the pointers hold.
struct UidIndex {
  explicit UidIndex(CAlarmList& list) : m_list(list) { Rebuild(); }
  CAlarmInfo* Find(const QString& strUid) const
  {
    const auto it = m_map.find(strUid);
    return it == m_map.end() ? nullptr : it->second;
  }
  // Needed after a merge, which can add items the map lacks. Of items with the same UID, emplace
  // keeps the first in list order.
  void Rebuild()
  {
    m_map.clear();
    for (auto& p : m_list)
      if (!p->m_strUid.isEmpty())
        m_map.emplace(p->m_strUid, p.get());
  }

 private:
  CAlarmList& m_list;
  std::unordered_map<QString, CAlarmInfo*> m_map;
};

}  // namespace

CCalDavApplied ApplyCalDavResult(CAlarmList& list, CCalDavState& state, const QString& strAccount,
                                 const CCalDavSyncResult& result, const CActions& actionsDefault,
                                 CTime now, const std::function<void(CAlarmInfo*)>& remove)
{
  CCalDavApplied a;
  if (!result.strCollection.isEmpty()) {
    a.bChanged = a.bChanged || state.strCollection != result.strCollection;
    state.strCollection = result.strCollection;
    state.strAccount = strAccount;
  }

  UidIndex index(list);
  // What came from the server first: what we sent in the same sync is newer.
  // All of it goes into the list in one merge.
  std::vector<CImportedItem> merged;
  std::vector<const CCalDavRemote*> mergedFrom;
  for (const CCalDavRemote& r : result.received) {
    CImportResult imported = ImportICalendar(r.ics, now);
    if (!imported.bOk || imported.items.empty()) {
      a.listUnreadable << r.strHref;
      continue;
    }
    CImportedItem item = imported.items.front();
    // A match by href, given in strLocalUid, goes before the UID in the received text, which may
    // be a different one.
    CAlarmInfo* pLocal = index.Find(r.strLocalUid.isEmpty() ? item.info.m_strUid : r.strLocalUid);
    // Changed here while the sync ran counts as changed here.
    const bool bConflict =
        pLocal && (r.bConflict || (!r.strLocalUid.isEmpty() && HashOf(*pLocal) != r.strLocalHash));
    a.bChanged = true;
    if (bConflict) {
      // With its old UID, MergeImported would take the copy for an update and overwrite the local
      // edit.
      item.info.m_strUid =
          QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@ringlox");
      item.info.SetDescription(CalDavCopyName(item.info.GetDescription()));
      // A recurring item is exported from its original text, so the suffix has to be there too.
      if (!item.info.GetOrigDescription().isEmpty())
        item.info.m_strOrigDescription = CalDavCopyName(item.info.GetOrigDescription());
      merged.push_back(item);
      mergedFrom.push_back(nullptr);  // a new item, not on the server yet
      a.listConflicts << pLocal->GetDescription().section(QLatin1Char('\n'), 0, 0);
      // Ours goes over theirs at the next PUT, unless this sync's PUT did.
      pLocal->m_strHref = r.strHref;
      // m_strSynced is left alone, because this item has not taken over the server's text.
      pLocal->m_strETag = r.strETag;
      continue;
    }
    // The local UID replaces the one in the text, so the merge updates this item and does not add
    // a second.
    if (pLocal)
      item.info.m_strUid = pLocal->m_strUid;
    merged.push_back(item);
    mergedFrom.push_back(&r);
    ++a.nReceived;
  }
  if (!merged.empty()) {
    MergeImported(list, merged, actionsDefault);
    index.Rebuild();
    // merged and mergedFrom run in parallel. A null entry is a conflict copy, which stays without
    // an href. For the others MergeImported kept the old href, ETag and hash, so the new ones are
    // set here.
    for (size_t i = 0; i < merged.size(); ++i) {
      CAlarmInfo* p = index.Find(merged[i].info.m_strUid);
      if (!p || !mergedFrom[i])
        continue;
      p->m_strHref = mergedFrom[i]->strHref;
      p->m_strETag = mergedFrom[i]->strETag;
      // Hashed from the item as it would be exported, not from the received text: the import may
      // have simplified it, and later comparisons use the export.
      p->m_strSynced = HashOf(*p);
    }
  }

  for (const CCalDavSyncResult::Stored& s : result.stored) {
    a.bChanged = true;
    ++a.nSent;
    CAlarmInfo* p = index.Find(s.strUid);
    if (!p) {
      // Deleted here while it was on its way.
      state.deleted.push_back({s.strUid, s.strHref, s.strETag});
      continue;
    }
    p->m_strHref = s.strHref;
    p->m_strETag = s.strETag;
    // This is the hash of the text sent, not of the item now, so an edit made meanwhile still
    // shows as a difference.
    p->m_strSynced = s.strHash;
  }

  for (const QString& strHref : result.deletedDone) {
    a.bChanged = true;
    std::erase_if(state.deleted, [&](const CCalDavTombstone& t) { return t.strHref == strHref; });
  }
  a.nDeleted = result.nDeleted;

  for (const auto& [strUid, strHash] : result.removed) {
    CAlarmInfo* p = index.Find(strUid);
    if (!p)
      continue;
    a.bChanged = true;
    if (HashOf(*p) != strHash) {
      // Changed here meanwhile: it goes back as a new item.
      p->m_strHref.clear();
      p->m_strETag.clear();
      p->m_strSynced.clear();
      continue;
    }
    // NoteCalDavDeletion skips items without an href, so clearing it first keeps the removal from
    // being sent back to the server. The item may be freed by remove and is not touched
    // afterwards.
    p->m_strHref.clear();  // no tombstone
    remove(p);
    ++a.nRemoved;
  }
  return a;
}

QString CalDavSummary(const CCalDavApplied& a)
{
  QStringList parts;
  parts << QCoreApplication::translate("CalDavSync", "%1 sent").arg(a.nSent)
        << QCoreApplication::translate("CalDavSync", "%1 received").arg(a.nReceived);
  // Both directions are added up: one deletion sent and two items removed here read "3 deleted".
  if (a.nDeleted || a.nRemoved)
    parts << QCoreApplication::translate("CalDavSync", "%1 deleted").arg(a.nDeleted + a.nRemoved);
  QString str = QCoreApplication::translate("CalDavSync", "Calendar synced: ") +
                parts.join(QStringLiteral(", "));
  if (!a.listConflicts.isEmpty())
    str += QCoreApplication::translate(
               "CalDavSync", "; changed on both sides, the server's version kept as a copy: ") +
           a.listConflicts.join(QStringLiteral(", "));
  if (!a.listUnreadable.isEmpty())
    str += QCoreApplication::translate("CalDavSync", "; %1 server item(s) could not be read")
               .arg(a.listUnreadable.size());
  return str + QLatin1Char('.');
}
