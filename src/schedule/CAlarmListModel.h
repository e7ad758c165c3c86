#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <vector>

class CAlarmInfo;
class CRingloxDoc;

// The list's rows: pointers to the document's items in display order. Texts,
// icons and tips are made when the view asks for them, so a row costs nothing
// until it is painted; the items stay the document's.
class CAlarmListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum { COLUMN_COUNT = 4 };
  // The item of a row (any column), for the view and its tests.
  static constexpr int ItemRole = Qt::UserRole;

  explicit CAlarmListModel(QObject* pParent = nullptr);
  // Running timers show the time the document's heartbeat left them at.
  void SetDocument(const CRingloxDoc* pDoc) { m_pDoc = pDoc; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
  QVariant headerData(int nSection, Qt::Orientation orientation,
                      int nRole = Qt::DisplayRole) const override;

  // A new row set, in the given order.
  void SetItems(std::vector<CAlarmInfo*> items);
  void Clear() { SetItems({}); }
  void RemoveItem(const CAlarmInfo* pItem);
  // Sort order of the columns: Date and Time by alarm time, Description by
  // its bytes; the Action column leaves the order as it is.
  // The kind of item and whether it is complete, as the row's icon shows it.
  static QString KindText(const CAlarmInfo& item);
  static int Compare(const CAlarmInfo& a, const CAlarmInfo& b, int nColumn);
  // A stable sort by Compare: rows that compare equal keep their order,
  // and the selection and current row stay with their items.
  void Sort(int nColumn);

  CAlarmInfo* ItemAt(int nRow) const;
  // -1 when the item has no row.
  int RowOf(const CAlarmInfo* pItem) const;
  const std::vector<CAlarmInfo*>& Items() const { return m_items; }

  // The row shows its item as it is now: columns from nFirst to nLast.
  void ItemChanged(const CAlarmInfo* pItem, int nFirst = 0, int nLast = COLUMN_COUNT - 1);
  // Rows nFirst to nLast of one column show their items as they are now.
  void RowsChanged(int nFirst, int nLast, int nColumn);

 private:
  void IndexRows() const;

  std::vector<CAlarmInfo*> m_items;
  const CRingloxDoc* m_pDoc = nullptr;
  // Built when first asked after a change: commands and the scheduler look
  // items up by pointer.
  mutable QHash<const CAlarmInfo*, int> m_rowOf;
  mutable bool m_bRowsIndexed = false;
};
