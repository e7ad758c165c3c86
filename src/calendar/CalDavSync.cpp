#include "calendar/CalDavSync.h"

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
  if (nEnd < 0)
    return strDescription + QStringLiteral(" (server copy)");
  return strDescription.left(nEnd) + QStringLiteral(" (server copy)") + strDescription.mid(nEnd);
}

CCalDavSyncInput MakeCalDavInput(CAlarmList& list, CCalDavState& state,
                                 const CCalDavAccount& account, bool& bChanged)
{
  bChanged = false;
  if (!state.strAccount.isEmpty() && state.strAccount != account.strUrl) {
    state = CCalDavState();
    for (auto& p : list) {
      p->m_strHref.clear();
      p->m_strETag.clear();
      p->m_strSynced.clear();
    }
    bChanged = true;
  }
  CCalDavSyncInput in;
  in.account = account;
  in.state = state;
  for (auto& p : list) {
    if (p->GetType() == TYPE_TIMER)
      continue;
    if (p->m_strUid.isEmpty()) {
      p->m_strUid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@ringlox");
      bChanged = true;
    }
    CCalDavLocal l;
    l.strUid = p->m_strUid;
    l.strName = p->GetDescription().section(QLatin1Char('\n'), 0, 0);
    l.strHref = p->m_strHref;
    l.strETag = p->m_strETag;
    l.strSynced = p->m_strSynced;
    l.ics = CalDavItemText(*p);
    l.strHash = CalDavHash(l.ics);
    in.items.push_back(std::move(l));
  }
  return in;
}

void NoteCalDavDeletion(CCalDavState& state, const CAlarmInfo& item)
{
  if (!item.m_strHref.isEmpty())
    state.deleted.push_back({item.m_strUid, item.m_strHref, item.m_strETag});
}

namespace {

QString HashOf(const CAlarmInfo& item)
{
  return CalDavHash(CalDavItemText(item));
}

CAlarmInfo* Find(CAlarmList& list, const QString& strUid)
{
  for (auto& p : list)
    if (p->m_strUid == strUid)
      return p.get();
  return nullptr;
}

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

  // What came from the server first: what we sent in the same sync is newer.
  for (const CCalDavRemote& r : result.received) {
    CImportResult imported = ImportICalendar(r.ics, now);
    if (!imported.bOk || imported.items.empty()) {
      a.listUnreadable << r.strHref;
      continue;
    }
    CImportedItem item = imported.items.front();
    CAlarmInfo* pLocal =
        !r.strLocalUid.isEmpty() ? Find(list, r.strLocalUid) : Find(list, item.info.m_strUid);
    // Changed here while the sync ran counts as changed here.
    const bool bConflict =
        pLocal && (r.bConflict || (!r.strLocalUid.isEmpty() && HashOf(*pLocal) != r.strLocalHash));
    a.bChanged = true;
    if (bConflict) {
      item.info.m_strUid =
          QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@ringlox");
      item.info.SetDescription(CalDavCopyName(item.info.GetDescription()));
      if (!item.info.GetOrigDescription().isEmpty())
        item.info.m_strOrigDescription = CalDavCopyName(item.info.GetOrigDescription());
      MergeImported(list, {item}, actionsDefault);
      a.listConflicts << pLocal->GetDescription().section(QLatin1Char('\n'), 0, 0);
      // Ours goes over theirs at the next PUT, unless this sync's PUT did.
      pLocal->m_strHref = r.strHref;
      pLocal->m_strETag = r.strETag;
      continue;
    }
    if (pLocal)
      item.info.m_strUid = pLocal->m_strUid;
    MergeImported(list, {item}, actionsDefault);
    if (CAlarmInfo* p = Find(list, item.info.m_strUid)) {
      p->m_strHref = r.strHref;
      p->m_strETag = r.strETag;
      p->m_strSynced = HashOf(*p);
    }
    ++a.nReceived;
  }

  for (const CCalDavSyncResult::Stored& s : result.stored) {
    a.bChanged = true;
    ++a.nSent;
    CAlarmInfo* p = Find(list, s.strUid);
    if (!p) {
      // Deleted here while it was on its way.
      state.deleted.push_back({s.strUid, s.strHref, s.strETag});
      continue;
    }
    p->m_strHref = s.strHref;
    p->m_strETag = s.strETag;
    p->m_strSynced = s.strHash;
  }

  for (const QString& strHref : result.deletedDone) {
    a.bChanged = true;
    std::erase_if(state.deleted, [&](const CCalDavTombstone& t) { return t.strHref == strHref; });
  }
  a.nDeleted = result.nDeleted;

  for (const auto& [strUid, strHash] : result.removed) {
    CAlarmInfo* p = Find(list, strUid);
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
    p->m_strHref.clear();  // no tombstone
    remove(p);
    ++a.nRemoved;
  }
  return a;
}

QString CalDavSummary(const CCalDavApplied& a)
{
  QStringList parts;
  parts << QStringLiteral("%1 sent").arg(a.nSent) << QStringLiteral("%1 received").arg(a.nReceived);
  if (a.nDeleted || a.nRemoved)
    parts << QStringLiteral("%1 deleted").arg(a.nDeleted + a.nRemoved);
  QString str = QStringLiteral("Calendar synced: ") + parts.join(QStringLiteral(", "));
  if (!a.listConflicts.isEmpty())
    str += QStringLiteral("; changed on both sides, the server's version kept as a copy: ") +
           a.listConflicts.join(QStringLiteral(", "));
  if (!a.listUnreadable.isEmpty())
    str += QStringLiteral("; %1 server item(s) could not be read").arg(a.listUnreadable.size());
  return str + QLatin1Char('.');
}
