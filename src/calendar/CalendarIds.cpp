/*
 * Keeps the calendar UIDs and ETags of alarm items in a JSON file beside the alarm file, and
 * merges imported items into a list by UID. Saving records the position of an item that has a UID,
 * with a hash of its text and type. Loading restores ids only where position and hash both match,
 * so the list must already be filled, in its saved order.
 */
#include "calendar/CalendarIds.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <unordered_map>

namespace {

constexpr qint64 kMaxSideFile = 64 * 1024 * 1024;

// A reminder hashes as a recurring item, so a switch between those two types keeps the ids;
// another change of type or original description drops them.
QString Check(const CAlarmInfo& item)
{
  QByteArray data = item.GetOrigDescription().toUtf8();
  data +=
      '\n' + QByteArray::number(item.GetType() == TYPE_REMINDER ? TYPE_RECURRING : item.GetType());
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

CAlarmList::iterator InsertInOrder(CAlarmList& list, std::unique_ptr<CAlarmInfo> pItem)
{
  // Stops at the first item that is not earlier: with times 9, 10, 10, a new 10 goes in at index
  // 1, ahead of its equals.
  auto it = list.begin();
  while (it != list.end() && (*it)->m_timeAlarm < pItem->m_timeAlarm) ++it;
  return list.insert(it, std::move(pItem));
}

}  // namespace

QString CalendarIdsPath(const QString& strAlarmFile)
{
  return strAlarmFile + QStringLiteral(".uids");
}

bool SaveCalendarIds(const QString& strAlarmFile, const CAlarmList& list)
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
      entries.append(o);
    }
    // Items without a UID count too: if only the second item has one, its entry says 1.
    ++nIndex;
  }
  const QString strPath = CalendarIdsPath(strAlarmFile);
  // With no ids to keep, a leftover side file is removed; having none already is success.
  if (entries.isEmpty())
    return !QFile::exists(strPath) || QFile::remove(strPath);
  QSaveFile file(strPath);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  const QJsonObject root{{QStringLiteral("version"), 1}, {QStringLiteral("items"), entries}};
  const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Compact);
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void LoadCalendarIds(const QString& strAlarmFile, CAlarmList& list)
{
  QFile file(CalendarIdsPath(strAlarmFile));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSideFile)
    return;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  // Unparsable JSON gives an empty object, whose version reads as 0, so it ends here too.
  if (root.value(QStringLiteral("version")).toInt() != 1)
    return;
  std::vector<CAlarmInfo*> items;
  for (auto& pItem : list) items.push_back(pItem.get());
  for (const QJsonValue& v : root.value(QStringLiteral("items")).toArray()) {
    const QJsonObject o = v.toObject();
    const qint64 nIndex = o.value(QStringLiteral("index")).toInteger(-1);
    if (nIndex < 0 || nIndex >= static_cast<qint64>(items.size()))
      continue;
    CAlarmInfo* pItem = items[static_cast<size_t>(nIndex)];
    if (o.value(QStringLiteral("check")).toString() != Check(*pItem))
      continue;
    pItem->m_strUid = o.value(QStringLiteral("uid")).toString();
    pItem->m_strETag = o.value(QStringLiteral("etag")).toString();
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
  // A new UID that occurs twice in the import is inserted, then updated, and adds one here.
  int nUpdated = 0;
  for (const CImportedItem& imported : items) {
    auto found = byUid.find(imported.info.m_strUid);
    if (found == byUid.end()) {
      auto pNew = std::make_unique<CAlarmInfo>(imported.info);
      pNew->m_actions = actionsDefault;
      CAlarmInfo* pItem = pNew.get();
      InsertInOrder(list, std::move(pNew));
      byUid.emplace(pItem->m_strUid, pItem);
      continue;
    }
    // Updated in place: the list's rows and the scheduler keep pointing at it.
    CAlarmInfo& item = *found->second;
    // The assignment below overwrites the whole item, so its own actions and ETag are set aside
    // first.
    const CActions actions = item.m_actions;
    const QString strETag = item.m_strETag;
    item = imported.info;
    item.m_actions = actions;
    item.m_strETag = strETag;
    // Moved to its place in time order, the object itself kept.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<CAlarmInfo>& p) { return p.get() == &item; });
    // This leaves a null slot, which must be erased before InsertInOrder dereferences the items it
    // passes.
    std::unique_ptr<CAlarmInfo> pOwned = std::move(*it);
    list.erase(it);
    InsertInOrder(list, std::move(pOwned));
    ++nUpdated;
  }
  return nUpdated;
}
