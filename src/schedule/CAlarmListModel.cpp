/*
 * Presents alarm items as a four-column table, making each answer to the view from the item as it
 * is at that moment. The model does not own the items, so a row has to be removed before its item
 * is destroyed. SetItems, RemoveItem and Sort change the rows; each wraps the change in the
 * signals a view relies on and marks the pointer-to-row index stale, and RowOf rebuilds it on the
 * next lookup. ItemChanged and RowsChanged only announce new contents, so they leave the index
 * valid.
 */
#include "schedule/CAlarmListModel.h"

#include <QCoreApplication>
#include <QIcon>
#include <algorithm>
#include <cstring>
#include <numeric>

#include "model/CAlarmInfo.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"

namespace {

// A row is one line high: a multi-line description (a note typed with Enter)
// shows its lines side by side. The rows share one height, taken from the
// first, so a two-line text there would make every row twice as high.
QString OneLine(QString str)
{
  // The pair goes first: replaced one by one, its two characters would leave two spaces between
  // the lines.
  str.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  str.replace(u'\n', u' ');
  str.replace(u'\r', u' ');
  return str;
}

// The shared length decides first, then the shorter text comes first: "ab" before "abc". Bytes
// compare as unsigned values without regard to language, so "Zoo" comes before "apple".
int CompareBytes(const QByteArray& x, const QByteArray& y)
{
  const int n = std::memcmp(x.constData(), y.constData(),
                            static_cast<std::size_t>(std::min(x.size(), y.size())));
  if (n != 0)
    return n < 0 ? -1 : 1;
  return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

}  // namespace

CAlarmListModel::CAlarmListModel(QObject* pParent) : QAbstractTableModel(pParent) {}

int CAlarmListModel::rowCount(const QModelIndex& parent) const
{
  // Cells of a table have no children, so a valid parent has to give 0.
  return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int CAlarmListModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString CAlarmListModel::KindText(const CAlarmInfo& item)
{
  QString str;
  switch (item.GetType()) {
    case TYPE_COUNTDOWN:
      str = tr("Countdown");
      break;
    case TYPE_TIMER:
      str = tr("Timer");
      break;
    case TYPE_RECURRING:
      str = tr("Recurring alarm");
      break;
    case TYPE_REMINDER:
      str = tr("Reminder");
      break;
    case TYPE_NOTE:
      str = tr("Note");
      break;
    default:
      str = tr("Alarm");
      break;
  }
  return item.IsComplete() ? tr("%1, complete").arg(str) : str;
}

QVariant CAlarmListModel::data(const QModelIndex& index, int nRole) const
{
  // An invalid index has row -1, for which ItemAt gives null, so it ends here too.
  const CAlarmInfo* pItem = ItemAt(index.row());
  if (!pItem || index.column() < 0 || index.column() >= COLUMN_COUNT)
    return {};
  const int nColumn = index.column();
  switch (nRole) {
    case Qt::DisplayRole:
      // A running timer's own fields can lag behind the moment the document has noted, so the
      // document is asked for the elapsed time. Without a document the general text below is used.
      if (nColumn == 1 && m_pDoc && pItem->IsTimerRunning())
        return CScheduler::FormatRunTime(m_pDoc->RunningElapsed(*pItem).GetTotalSeconds());
      return OneLine(CScheduler::GetColumnText(*pItem, nColumn, CTime::GetCurrentTime()));
    case Qt::DecorationRole:
      if (nColumn == 0)
        return CViewFiring::RowIcon(CScheduler::GetRowImage(*pItem));
      // An action that failed at the last ringing marks the Action column,
      // and its tip says which and why.
      if (nColumn == 3 && !pItem->m_strActionError.isEmpty())
        return CViewFiring::FailedActionIcon();
      return {};
    case Qt::ToolTipRole:
      if (nColumn == 3 && !pItem->m_strActionError.isEmpty())
        return pItem->m_strActionError;
      return {};
    // What the row's icon and the failure mark show, for a screen reader.
    case Qt::AccessibleDescriptionRole:
      if (nColumn == 0)
        return KindText(*pItem);
      if (nColumn == 3 && !pItem->m_strActionError.isEmpty())
        return pItem->m_strActionError;
      return {};
    case ItemRole:
      // The variant holds a plain void pointer, so the reader must cast it back to CAlarmInfo*.
      return QVariant::fromValue<void*>(const_cast<CAlarmInfo*>(pItem));
    default:
      return {};
  }
}

QVariant CAlarmListModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
  // The titles are only marked for translation here and looked up at each call; translating them
  // in this static table would fix them in the language of the first call.
  static const char* const kTitles[COLUMN_COUNT] = {
      QT_TRANSLATE_NOOP("CAlarmListModel", "Date"), QT_TRANSLATE_NOOP("CAlarmListModel", "Time"),
      QT_TRANSLATE_NOOP("CAlarmListModel", "Description"),
      QT_TRANSLATE_NOOP("CAlarmListModel", "Action")};
  if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole || nSection < 0 ||
      nSection >= COLUMN_COUNT)
    return {};
  return QCoreApplication::translate("CAlarmListModel", kTitles[nSection]);
}

void CAlarmListModel::SetItems(std::vector<CAlarmInfo*> items)
{
  beginResetModel();
  m_items = std::move(items);
  // Cleared before endResetModel, because a slot answering that signal may already ask RowOf.
  m_bRowsIndexed = false;
  endResetModel();
}

void CAlarmListModel::RemoveItem(const CAlarmInfo* pItem)
{
  const int nRow = RowOf(pItem);
  if (nRow < 0)
    return;
  beginRemoveRows(QModelIndex(), nRow, nRow);
  m_items.erase(m_items.begin() + nRow);
  // Every later row has moved up by one, so the whole index is stale and not just this item's
  // entry.
  m_bRowsIndexed = false;
  endRemoveRows();
}

int CAlarmListModel::Compare(const CAlarmInfo& a, const CAlarmInfo& b, int nColumn)
{
  switch (nColumn) {
    case 0:
    case 1:
      // Both columns compare the full moment, so sorting by Time does not group by time of day:
      // 20:00 today comes before 8:00 tomorrow.
      return a.m_timeAlarm < b.m_timeAlarm ? -1 : a.m_timeAlarm > b.m_timeAlarm ? 1 : 0;
    case 2:
      return CompareBytes(a.GetDescription().toUtf8(), b.GetDescription().toUtf8());
    default:
      return 0;
  }
}

void CAlarmListModel::Sort(int nColumn)
{
  // The Action column compares every row equal: the order stays.
  if (nColumn < 0 || nColumn > 2 || m_items.size() < 2)
    return;
  // Row numbers are sorted instead of the items, since the old row of each item is needed
  // afterwards to move the persistent indexes. order[i] is the old row that ends up at row i.
  std::vector<int> order(m_items.size());
  std::iota(order.begin(), order.end(), 0);
  if (nColumn == 2) {
    // Each description is encoded once, not once per comparison.
    std::vector<QByteArray> keys;
    keys.reserve(m_items.size());
    for (const CAlarmInfo* p : m_items) keys.push_back(p->GetDescription().toUtf8());
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return CompareBytes(keys[a], keys[b]) < 0; });
  } else {
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
      return m_items[a]->m_timeAlarm < m_items[b]->m_timeAlarm;
    });
  }
  // Views save their selection as persistent indexes on this signal, so it has to come before the
  // rows move.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The inverse of order: for order {2, 0, 1} it becomes {1, 2, 0}, so what was in row 0 is now in
  // row 1.
  std::vector<int> newRowOf(order.size());
  std::vector<CAlarmInfo*> sorted(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted[i] = m_items[order[i]];
    newRowOf[order[i]] = static_cast<int>(i);
  }
  m_items = std::move(sorted);
  m_bRowsIndexed = false;
  // The selection and the current row follow their items.
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& i : from) to.append(index(newRowOf[i.row()], i.column()));
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

CAlarmInfo* CAlarmListModel::ItemAt(int nRow) const
{
  return nRow >= 0 && nRow < static_cast<int>(m_items.size()) ? m_items[nRow] : nullptr;
}

// Callable from the const RowOf because the index is mutable. If a pointer stood in two rows, the
// later row would win, as insert overwrites.
void CAlarmListModel::IndexRows() const
{
  m_rowOf.clear();
  m_rowOf.reserve(static_cast<qsizetype>(m_items.size()));
  for (std::size_t i = 0; i < m_items.size(); ++i) m_rowOf.insert(m_items[i], static_cast<int>(i));
  m_bRowsIndexed = true;
}

// The first lookup after a change walks all rows; further ones are single hash lookups.
int CAlarmListModel::RowOf(const CAlarmInfo* pItem) const
{
  if (!pItem)
    return -1;
  if (!m_bRowsIndexed)
    IndexRows();
  return m_rowOf.value(pItem, -1);
}

// An item that has no row is passed over, so a caller need not check first whether it is listed.
void CAlarmListModel::ItemChanged(const CAlarmInfo* pItem, int nFirst, int nLast)
{
  const int nRow = RowOf(pItem);
  if (nRow < 0)
    return;
  emit dataChanged(index(nRow, nFirst), index(nRow, nLast));
}

// A range that does not lie wholly within the list is ignored, not clipped: with five rows, 3 to 5
// announces nothing.
void CAlarmListModel::RowsChanged(int nFirst, int nLast, int nColumn)
{
  if (nFirst < 0 || nLast < nFirst || nLast >= rowCount())
    return;
  emit dataChanged(index(nFirst, nColumn), index(nLast, nColumn));
}
