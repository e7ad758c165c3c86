/*
 * Keeps the items' calendar identity in a JSON side file and merges imported items into the list
 * by UID. Saving writes the position and a hash of text and type beside each UID; loading gives
 * the values back where both still fit, so the list must be loaded, in its saved order, before the
 * side file is read. Merging keeps the list in order of alarm time, and updated objects stay at
 * their address.
 */
#include "calendar/CalendarIds.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <unordered_map>

#include "platform/DurableFile.h"

namespace {

// A larger file is ignored, since loading reads the whole of it into memory.
constexpr qint64 kMaxSideFile = 64 * 1024 * 1024;

// A reminder is hashed as TYPE_RECURRING, so an entry still fits when a recurring item has become
// a reminder, or the reverse, since the last save.
QString Check(const CAlarmInfo& item)
{
  QByteArray data = item.GetOrigDescription().toUtf8();
  data +=
      '\n' + QByteArray::number(item.GetType() == TYPE_REMINDER ? TYPE_RECURRING : item.GetType());
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

// The list has to be sorted already. The item goes before the first one that is not earlier: a new
// 10:00 in a list of 8:00, 10:00 and 12:00 lands at index 1, ahead of the other 10:00.
CAlarmList::iterator InsertInOrder(CAlarmList& list, std::unique_ptr<CAlarmInfo> pItem)
{
  auto it = list.begin();
  while (it != list.end() && (*it)->m_timeAlarm < pItem->m_timeAlarm) ++it;
  return list.insert(it, std::move(pItem));
}

}  // namespace

QString CalendarIdsPath(const QString& strAlarmFile)
{
  return strAlarmFile + QStringLiteral(".uids");
}

bool SaveCalendarIds(const QString& strAlarmFile, const CAlarmList& list, const CCalDavState& state,
                     QString* pError)
{
  QJsonArray entries;
  int nIndex = 0;
  for (const auto& pItem : list) {
    if (!pItem->m_strUid.isEmpty()) {
      QJsonObject o{{QStringLiteral("index"), nIndex},
                    {QStringLiteral("uid"), pItem->m_strUid},
                    {QStringLiteral("check"), Check(*pItem)}};
      if (!pItem->m_strETag.isEmpty())
        o.insert(QStringLiteral("etag"), pItem->m_strETag);
      if (!pItem->m_strHref.isEmpty())
        o.insert(QStringLiteral("href"), pItem->m_strHref);
      if (!pItem->m_strSynced.isEmpty())
        o.insert(QStringLiteral("synced"), pItem->m_strSynced);
      entries.append(o);
    }
    // Items without a UID are counted too, because LoadCalendarIds uses the index as a position in
    // the whole list.
    ++nIndex;
  }
  const QString strPath = CalendarIdsPath(strAlarmFile);
  // With nothing to keep, a file that does not exist counts as success.
  if (entries.isEmpty() && state.IsEmpty())
    return !QFile::exists(strPath) || QFile::remove(strPath);
  QJsonObject root{{QStringLiteral("version"), 1}, {QStringLiteral("items"), entries}};
  if (!state.IsEmpty()) {
    QJsonArray deleted;
    for (const CCalDavTombstone& t : state.deleted)
      deleted.append(QJsonObject{{QStringLiteral("uid"), t.strUid},
                                 {QStringLiteral("href"), t.strHref},
                                 {QStringLiteral("etag"), t.strETag}});
    root.insert(QStringLiteral("caldav"),
                QJsonObject{{QStringLiteral("account"), state.strAccount},
                            {QStringLiteral("collection"), state.strCollection},
                            {QStringLiteral("deleted"), deleted}});
  }
  // Durable: it holds the deletions still to send, which nothing else knows.
  return platform::WriteFileDurably(strPath, QJsonDocument(root).toJson(QJsonDocument::Compact),
                                    pError);
}

void LoadCalendarIds(const QString& strAlarmFile, CAlarmList& list, CCalDavState* pState)
{
  QFile file(CalendarIdsPath(strAlarmFile));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSideFile)
    return;
  // Damaged JSON gives an empty object, whose version reads as 0, so loading ends at the next
  // check with list and state untouched.
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  if (root.value(QStringLiteral("version")).toInt() != 1)
    return;
  std::vector<CAlarmInfo*> items;
  for (auto& pItem : list) items.push_back(pItem.get());
  for (const QJsonValue& v : root.value(QStringLiteral("items")).toArray()) {
    const QJsonObject o = v.toObject();
    // A missing or non-integer index becomes -1 and the entry is skipped.
    const qint64 nIndex = o.value(QStringLiteral("index")).toInteger(-1);
    if (nIndex < 0 || nIndex >= static_cast<qint64>(items.size()))
      continue;
    CAlarmInfo* pItem = items[static_cast<size_t>(nIndex)];
    // A mismatch drops this entry alone; the following ones are still tried.
    if (o.value(QStringLiteral("check")).toString() != Check(*pItem))
      continue;
    pItem->m_strUid = o.value(QStringLiteral("uid")).toString();
    pItem->m_strETag = o.value(QStringLiteral("etag")).toString();
    pItem->m_strHref = o.value(QStringLiteral("href")).toString();
    pItem->m_strSynced = o.value(QStringLiteral("synced")).toString();
  }
  if (!pState)
    return;
  const QJsonObject dav = root.value(QStringLiteral("caldav")).toObject();
  // When the file has no "caldav" object, these reads give empty values, so the passed state is
  // reset and does not keep what it held.
  pState->strAccount = dav.value(QStringLiteral("account")).toString();
  pState->strCollection = dav.value(QStringLiteral("collection")).toString();
  pState->deleted.clear();
  for (const QJsonValue& v : dav.value(QStringLiteral("deleted")).toArray()) {
    const QJsonObject o = v.toObject();
    CCalDavTombstone t{o.value(QStringLiteral("uid")).toString(),
                       o.value(QStringLiteral("href")).toString(),
                       o.value(QStringLiteral("etag")).toString()};
    // Without an href there is no resource on the server to delete.
    if (!t.strHref.isEmpty())
      pState->deleted.push_back(t);
  }
}

int MergeImported(CAlarmList& list, const std::vector<CImportedItem>& items,
                  const CActions& actionsDefault)
{
  // Items by UID as pointers: the list's own iterators do not survive an
  // insertion.
  std::unordered_map<QString, CAlarmInfo*> byUid;
  for (const auto& p : list)
    if (!p->m_strUid.isEmpty())
      byUid.emplace(p->m_strUid, p.get());
  int nUpdated = 0;
  for (const CImportedItem& imported : items) {
    auto found = byUid.find(imported.info.m_strUid);
    if (found == byUid.end()) {
      auto pNew = std::make_unique<CAlarmInfo>(imported.info);
      pNew->m_actions = actionsDefault;
      CAlarmInfo* pItem = pNew.get();
      InsertInOrder(list, std::move(pNew));
      // Entered at once, so a second imported item with the same UID updates this one and is
      // counted as an update.
      byUid.emplace(pItem->m_strUid, pItem);
      continue;
    }
    // Updated in place: the list's rows and the scheduler keep pointing at it.
    CAlarmInfo& item = *found->second;
    // The assignment below replaces the whole object, so what belongs to the local item and its
    // place on the server is saved first and put back after.
    const CActions actions = item.m_actions;
    const QString strETag = item.m_strETag;
    const QString strHref = item.m_strHref;
    const QString strSynced = item.m_strSynced;
    item = imported.info;
    item.m_actions = actions;
    item.m_strETag = strETag;
    item.m_strHref = strHref;
    item.m_strSynced = strSynced;
    // Moved to its place in time order, the object itself kept.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<CAlarmInfo>& p) { return p.get() == &item; });
    // Ownership is taken out before erase, which would otherwise destroy the object that item
    // refers to. The erase must come before InsertInOrder, which reads through each pointer it
    // passes and would meet the emptied one.
    std::unique_ptr<CAlarmInfo> pOwned = std::move(*it);
    list.erase(it);
    InsertInOrder(list, std::move(pOwned));
    ++nUpdated;
  }
  return nUpdated;
}
