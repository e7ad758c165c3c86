#include "schedule/CRingloxView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstring>
#include <vector>

#include "CommandIds.h"
#include "Menus.h"
#include "model/AppServices.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"
#include "model/WindowLayout.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "desktop/ResumeWatch.h"
#include "platform/WindowTimers.h"
#include "schedule/CAlarmListModel.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"
#include "schedule/CalendarSync.h"
#include "schedule/IViewFrame.h"
#include "schedule/MenuBuilder.h"

namespace {
const QString kSettings = QStringLiteral("Settings");
constexpr std::int64_t kDay = 86400;

// An empty text counts as ASCII, since there is no character to fail the test.
bool IsAscii(const QString& str)
{
  return std::all_of(str.begin(), str.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Midnight and 23:59:00 of a moment's local date.
CTime StartOfDay(CTime t)
{
  return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
}
CTime EndOfDay(CTime t)
{
  return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 23, 59, 0);
}
}  // namespace

CRingloxView::CRingloxView(CRingloxDoc* pDoc, QWidget* pParent)
    : QTreeView(pParent),
      m_pDoc(pDoc),
      m_pModel(new CAlarmListModel(this)),
      m_pTimers(std::make_unique<platform::WindowTimers>([this](unsigned nId) { OnTimer(nId); }))
{
  m_pModel->SetDocument(pDoc);
  setModel(m_pModel);
  setAccessibleName(tr("Alarms"));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setIconSize(QSize(16, 16));
  setSortingEnabled(false);
  header()->setSectionsMovable(true);
  header()->setSectionsClickable(true);
  // The stored widths are the columns' own; a stretched last column would grow
  // at every run.
  header()->setStretchLastSection(false);
  int w[4];
  if (HasStoredColumnWidths())
    LoadColumnWidths(w[0], w[1], w[2], w[3]);
  else
    DefaultColumnWidths(w);
  for (int i = 0; i < 4; ++i) setColumnWidth(i, w[i]);
  // The list starts in alarm-time order, which the date column shows.
  header()->setSortIndicatorShown(true);
  header()->setSortIndicator(0, Qt::AscendingOrder);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int nColumn) {
    SortItems(nColumn);
    // The sort is always ascending; the header's own flip would say otherwise.
    header()->setSortIndicator(nColumn, Qt::AscendingOrder);
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CRingloxView::OnSelectionChanged);
  // New rows or a new order: the selected items are worked out again.
  const auto forget = [this] { m_bSelectedKnown = false; };
  connect(m_pModel, &QAbstractItemModel::modelReset, this, forget);
  connect(m_pModel, &QAbstractItemModel::layoutChanged, this, forget);
  connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, forget);
  if (m_pDoc)
    m_pDoc->m_pView = this;
}

CRingloxView::~CRingloxView()
{
  m_pTimers.reset();
  m_pCalendarSync.reset();
  m_pFiring.reset();
  int w[4];
  GetColumnWidths(w[0], w[1], w[2], w[3]);
  SaveColumnWidths(w[0], w[1], w[2], w[3]);
  if (m_pDoc) {
    m_pDoc->SaveAlarms();
    m_pDoc->m_pView = nullptr;
  }
}

// Each column gets the wider of its sample and its header text with the sort indicator, plus
// padding. With a sample 150 wide, a header text of 40, a font height of 16, an average character
// of 7 and a margin of 4, that is max(150, 56) + 21 + 8 = 179.
void CRingloxView::DefaultColumnWidths(int w[4]) const
{
  const QFontMetrics fm = fontMetrics();
  // Long samples of what the columns show: a long weekday and month, a
  // two-digit hour with seconds, every action.
  const CTime t(2026, 9, 30, 22, 59, 59);
  CActions actions;
  actions.m_dwFlags = ACTION_POPUP | ACTION_MEDIA | ACTION_PROGRAM;
  const QString samples[4] = {AppServices().FormatDate(t, false),
                              AppServices().FormatTime(t, false, true),
                              QString(32, QLatin1Char('x')), actions.GetSummary()};
  const int nPad = 3 * fm.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
  for (int i = 0; i < 4; ++i) {
    const QString strHeader = m_pModel->headerData(i, Qt::Horizontal).toString();
    // The indicator takes room beside the header's text.
    const int nHeader = fm.horizontalAdvance(strHeader) + fm.height();
    w[i] = std::max(fm.horizontalAdvance(samples[i]), nHeader) + nPad;
  }
  // The first column needs room for an icon beside its text, 16 pixels as the constructor sets it.
  w[0] += iconSize().width();
}

// The width at which all columns fit without scrolling sideways: both frame edges, a vertical
// scroll bar and the columns as they are now. With a frame of 1, a scroll bar of 14 and columns
// adding up to 500 it gives 516.
int CRingloxView::FirstStartWidth() const
{
  int nWidth = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int i = 0; i < m_pModel->columnCount(); ++i) nWidth += columnWidth(i);
  return nWidth;
}

// A wider window gives its room to the description (and a narrower one
// takes it from there); the column stays the user's to size.
void CRingloxView::resizeEvent(QResizeEvent* pEvent)
{
  QTreeView::resizeEvent(pEvent);
  // The first resize has no valid old size (-1), and taking a difference from it would spoil the
  // stored widths. Later, going from 600 to 650 makes a description column of 200 into 250;
  // shrinking stops at the header's minimum section size.
  const int nOld = pEvent->oldSize().width();
  const int nDelta = pEvent->size().width() - nOld;
  if (nOld > 0 && nDelta != 0)
    setColumnWidth(2, std::max(header()->minimumSectionSize(), columnWidth(2) + nDelta));
}

// A click on a row brings the row into view, never the clicked cell: a
// right click near the edge would scroll the list sideways.
void CRingloxView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
  const int nHorizontal = horizontalScrollBar()->value();
  QTreeView::scrollTo(index, hint);
  horizontalScrollBar()->setValue(nHorizontal);
}

// Widths go by logical column, so they stay with their columns when the user drags the headers
// into another order.
void CRingloxView::GetColumnWidths(int& nDate, int& nTime, int& nDescription, int& nAction) const
{
  nDate = columnWidth(0);
  nTime = columnWidth(1);
  nDescription = columnWidth(2);
  nAction = columnWidth(3);
}

void CRingloxView::StartUp()
{
  // Both events must exist in the sound scheme before anything rings.
  AppServices().RegisterSoundEvent(SOUND_ALARM);
  AppServices().RegisterSoundEvent(SOUND_COUNTDOWN);
  switch (m_pDoc->m_nViewRange) {
    case ID_VIEW_TODAY:
    case ID_VIEW_THISWEEK:
    case ID_VIEW_THISMONTH:
    case ID_VIEW_THISYEAR:
      SetViewRange(static_cast<unsigned>(m_pDoc->m_nViewRange));
      break;
    default:
      SetViewRange(ID_VIEW_ALL);
      break;
  }

  CAlarmRegValues values;
  LoadSettings(values);
  State().m_bStayOnTop = values.m_bAlwaysOnTop;
  m_bNotesOnly = values.m_bNotesOnly;
  CheckCommand(ID_NOTES_ONLY, m_bNotesOnly);
  FillList(nullptr, LIST_ALL_KINDS);

  CalendarSync().Configure(values);
  State().m_bAppOnTop = platform::GetProfileInt(kSettings, QStringLiteral("AppOnTop"), 1) == 1;
  ApplyOnTop(State().m_bAppOnTop);

  const int nDue = m_pDoc->CountDue();
  if (nDue > 0) {
    const int nAnswer = platform::MessageBox(
        window(),
        QCoreApplication::translate("CRingloxView", "There are %1 alarms due. Display alarms?")
            .arg(nDue),
        QCoreApplication::translate("CRingloxView", "Alarms Due"), platform::MB_YESNO);
    if (nAnswer == platform::IDNO) {
      m_pDoc->SkipPastDue();
      FillList(nullptr, LIST_ALL_KINDS);
    }
  }

  // The due check first: its walk of the list brings the running timers to
  // now, so the refresh right after it need not walk the list again.
  for (unsigned nId : {unsigned(TIMER_CHECK), unsigned(TIMER_REFRESH)}) {
    if (!m_pTimers->SetTimer(nId, 1000))
      platform::MessageBox(
          window(),
          QCoreApplication::translate("CRingloxView",
                                      "Unable to initialize timers - no alarms will sound!"),
          QCoreApplication::translate("CRingloxView", "Fatal Error"),
          platform::MB_OK | platform::MB_ICONSTOP);
  }
  // After a suspend the due check runs as soon as logind says so; the jump
  // it then sees is asked about as at start-up.
  if (!m_pResumeWatch)
    m_pResumeWatch =
        new platform::CResumeWatch([this] { CheckDue(); }, QDBusConnection::systemBus(), this);
}

void CRingloxView::OnTimer(unsigned nId)
{
  switch (nId) {
    case TIMER_CHECK:
      Firing().Scheduler().CheckDueOnTick();
      break;
    case TIMER_REFRESH:
      RefreshRunning();
      break;
    case TIMER_FLASH:
      Firing().Scheduler().OnFlashTimer();
      break;
    default:
      break;
  }
}

CHeartbeatState& CRingloxView::State()
{
  return Firing().Scheduler().State();
}

bool CRingloxView::IsBusy()
{
  return State().m_busy.IsBusy();
}

CCalendarSync& CRingloxView::CalendarSync()
{
  if (!m_pCalendarSync) {
    CCalendarSync::Hooks hooks;
    hooks.isBusy = [this] { return IsBusy(); };
    hooks.showStatus = [this](const QString& str) {
      if (m_pFrame)
        m_pFrame->ShowCalendarStatus(str);
    };
    m_pCalendarSync = std::make_unique<CCalendarSync>(*m_pDoc, window(), hooks);
  }
  return *m_pCalendarSync;
}

// Made at first use and kept until the destructor, so even a plain question such as IsBusy() or
// State() may create it. References from State() are good only as long as this object lives.
CViewFiring& CRingloxView::Firing()
{
  if (!m_pFiring)
    m_pFiring = std::make_unique<CViewFiring>(*this);
  return *m_pFiring;
}

void CRingloxView::CheckDue()
{
  Firing().Scheduler().CheckDue();
}

void CRingloxView::RefreshRunning()
{
  Firing().Scheduler().RefreshRunning();
}

void CRingloxView::RunningRowsChanged()
{
  // Rows out of sight make their texts when they come into view: only the
  // few in sight are looked at, whatever the length of the list.
  if (!isVisible())
    return;
  const QModelIndex first = indexAt(QPoint(0, 0));
  if (!first.isValid())
    return;
  const QModelIndex last = indexAt(QPoint(0, viewport()->height() - 1));
  const int nLast = last.isValid() ? last.row() : m_pModel->rowCount() - 1;
  // One notice per run of running rows: the rows between keep their cells.
  int nFrom = -1;
  for (int nRow = first.row(); nRow <= nLast + 1; ++nRow) {
    const CAlarmInfo* pItem = nRow <= nLast ? m_pModel->ItemAt(nRow) : nullptr;
    const bool bRunning = pItem && pItem->IsRunning();
    if (bRunning && nFrom < 0)
      nFrom = nRow;
    if (!bRunning && nFrom >= 0) {
      m_pModel->RowsChanged(nFrom, nRow - 1, 1);
      nFrom = -1;
    }
  }
}

void CRingloxView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles)
{
  // The tree view looks for each changed row from the last one it showed, a
  // walk through the list per cell. Rows out of sight need nothing: they
  // are one line high and have no children, and are asked again when they
  // come into view.
  if (topLeft.column() > 0) {
    if (!isVisible())
      return;  // all of it is painted when it shows
    const QModelIndex first = indexAt(QPoint(0, 0));
    const QModelIndex last = indexAt(QPoint(0, viewport()->height() - 1));
    const int nLast = last.isValid() ? last.row() : m_pModel->rowCount() - 1;
    if (!first.isValid())
      return;
    const int nFrom = std::max(topLeft.row(), first.row());
    const int nTo = std::min(bottomRight.row(), nLast);
    if (nFrom > nTo)
      return;
    // Rows are all one height: the changed cells in sight are one band,
    // found from the first row in sight without looking any row up.
    const QRect firstRect = visualRect(first);
    const int nHeight = firstRect.height();
    const int nLeft = columnViewportPosition(topLeft.column());
    const int nRight =
        columnViewportPosition(bottomRight.column()) + columnWidth(bottomRight.column());
    viewport()->update(QRect(nLeft, firstRect.top() + (nFrom - first.row()) * nHeight,
                             nRight - nLeft, (nTo - nFrom + 1) * nHeight));
    return;
  }
  QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void CRingloxView::FireAlarm(CAlarmInfo* pItem, bool bReal, const QString& strCaption)
{
  Firing().Scheduler().FireAlarm(pItem, bReal, strCaption);
}

void CRingloxView::StartAlarmSound(int nKind)
{
  Firing().Scheduler().StartAlarmSound(nKind);
}

void CRingloxView::StopAlarmSound()
{
  Firing().Scheduler().StopAlarmSound();
}

QString CRingloxView::GetColumnText(const CAlarmInfo& item, int nColumn) const
{
  return CScheduler::GetColumnText(item, nColumn, CTime::GetCurrentTime());
}

int CRingloxView::GetRowImage(const CAlarmInfo& item)
{
  return CScheduler::GetRowImage(item);
}

// Both ends start at now, are moved by whole days to the first and last day of the range, and are
// then widened to the start and end of those days. For today no move is needed.
void CRingloxView::GetViewRange(CTime& from, CTime& to) const
{
  const CTime now = CTime::GetCurrentTime();
  from = now;
  to = now;
  std::tm tm = {};
  now.GetLocalTm(tm);
  switch (m_pDoc->m_nViewRange) {
    case ID_VIEW_TODAY:
      break;
    case ID_VIEW_THISWEEK: {
      const int nWeekday = now.GetDayOfWeek();  // 1 Sunday .. 7 Saturday
      // On a Wednesday (4) this goes back 3 days to Sunday and forward 3 to Saturday.
      from = now - CTimeSpan((nWeekday - 1) * kDay);
      to = now + CTimeSpan((7 - nWeekday) * kDay);
      break;
    }
    case ID_VIEW_THISMONTH: {
      const int nDay = now.GetDay();
      const int nDays = QDate(now.GetYear(), now.GetMonth(), 1).daysInMonth();
      // On the 10th of a 30-day month this goes back 9 days to the 1st and forward 20 to the 30th.
      from = now - CTimeSpan((nDay - 1) * kDay);
      to = now + CTimeSpan((nDays - nDay) * kDay);
      break;
    }
    case ID_VIEW_THISYEAR: {
      // tm_yday counts from 0, so 1 January becomes day 1 and moves back by nothing.
      const int nDayOfYear = tm.tm_yday + 1;
      const int nDays = QDate::isLeapYear(now.GetYear()) ? 366 : 365;
      from = now - CTimeSpan((nDayOfYear - 1) * kDay);
      to = now + CTimeSpan((nDays - nDayOfYear) * kDay);
      break;
    }
    default:
      // Showing all is still a bounded range: FillList compares alarm times with these two ends as
      // it does for the others.
      from = CTime(1971, 1, 1, 0, 0, 0);
      to = CTime(2035, 2, 4, 0, 0, 0);
      break;
  }
  from = StartOfDay(from);
  to = EndOfDay(to);
}

void CRingloxView::SetViewRange(unsigned nId)
{
  // Exactly one range is checked at a time. The loop depends on the range ids being consecutive,
  // ID_VIEW_TODAY first and ID_VIEW_ALL last.
  for (unsigned n = ID_VIEW_TODAY; n <= ID_VIEW_ALL; ++n) CheckCommand(n, n == nId);
  // Must be set before FillList, which reads the range from the document. The profile value
  // written afterwards is what the document's constructor loads in the next run.
  m_pDoc->m_nViewRange = static_cast<std::int32_t>(nId);
  FillList(nullptr, LIST_ALL_KINDS);
  platform::WriteProfileInt(kSettings, QStringLiteral("ViewRange"), static_cast<int>(nId));
}

void CRingloxView::FillList(CAlarmInfo* pSelect, int nKind)
{
  if (m_bNotesOnly && nKind == LIST_ALL_KINDS)
    nKind = TYPE_NOTE;
  CTime from, to;
  GetViewRange(from, to);
  if (!pSelect)
    pSelect = m_pModel->ItemAt(currentIndex().row());
  std::vector<CAlarmInfo*> rows;
  rows.reserve(m_pDoc->GetAlarms().size());
  for (const auto& pItem : m_pDoc->GetAlarms()) {
    if (pItem->m_timeAlarm < from || pItem->m_timeAlarm > to)
      continue;
    if (nKind != LIST_ALL_KINDS && pItem->GetType() != nKind)
      continue;
    rows.push_back(pItem.get());
  }
  m_pModel->SetItems(std::move(rows));
  if (m_pFiring)
    m_pFiring->Scheduler().ForgetTimerWalk();
  SortItems(0);
  SelectRow(m_pModel->RowOf(pSelect));
  emit commandStateChanged();
}

int CRingloxView::CompareItems(const CAlarmInfo& a, const CAlarmInfo& b, int nColumn)
{
  return CAlarmListModel::Compare(a, b, nColumn);
}

void CRingloxView::SortItems(int nColumn)
{
  m_pModel->Sort(nColumn);
}

// RemoveAlarm calls this while the item still exists. An item outside the shown range or kind has
// no row, and then nothing happens.
void CRingloxView::DeleteRow(CAlarmInfo* pItem)
{
  if (m_pModel->RowOf(pItem) < 0)
    return;
  m_pModel->RemoveItem(pItem);
  emit commandStateChanged();
}

void CRingloxView::ClearRows()
{
  m_pModel->Clear();
}

// A repaint is enough for changed contents, since texts are made when a row is painted. It does
// not add or drop rows, which is why AddAlarm also calls FillList.
void CRingloxView::OnDocumentChanged()
{
  viewport()->update();
}

void CRingloxView::RedrawRows()
{
  viewport()->update();
  emit commandStateChanged();
}

void CRingloxView::ApplyOnTop(bool bOnTop)
{
  CheckCommand(ID_ALWAYS_ON_TOP, bOnTop);
  QWidget* pMain = window();
  // Without a frame around the view there is no main window to change, and when the flag is
  // already right the hide and show are spared.
  if (pMain == this || pMain->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == bOnTop)
    return;
  // Changing a window flag hides the window; show it again as it was.
  const bool bVisible = pMain->isVisible();
  pMain->setWindowFlag(Qt::WindowStaysOnTopHint, bOnTop);
  if (bVisible) {
    pMain->show();
    // The calendar (top-most itself) and any open dialog stay above it.
    platform::RaiseOwnedDialogs(pMain);
  }
}

// Actions are found by object name, which is the command id as text, anywhere below the window;
// the context menu names its actions the same way. setChecked does not emit triggered, so this
// never runs the command.
void CRingloxView::CheckCommand(unsigned nId, bool bChecked)
{
  m_checks.insert(nId, bChecked);
  const QString name = QString::number(nId);
  for (QAction* pAction : window()->findChildren<QAction*>(name)) {
    pAction->setCheckable(true);
    pAction->setChecked(bChecked);
  }
}

QList<CAlarmInfo*> CRingloxView::ShownItems() const
{
  const std::vector<CAlarmInfo*>& items = m_pModel->Items();
  return QList<CAlarmInfo*>(items.begin(), items.end());
}

void CRingloxView::OnSelectionChanged()
{
  // Cleared before the signal, so that a receiver asking for SelectedItems gets the new selection.
  m_bSelectedKnown = false;
  emit commandStateChanged();
}

// Worked out at most once per change of selection or rows. The result refers to the view's own
// cache, which a later call may refill, so a caller that removes items while walking through it
// needs a copy.
const QList<CAlarmInfo*>& CRingloxView::SelectedItems() const
{
  if (!m_bSelectedKnown) {
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows.push_back(i.row());
    // The selection model gives rows in no promised order; sorted, rows picked as 7 and then 2
    // come out as 2, 7, and SelectedItem is the topmost one.
    std::sort(rows.begin(), rows.end());
    m_selected.clear();
    m_selected.reserve(static_cast<qsizetype>(rows.size()));
    for (int nRow : rows) m_selected.append(m_pModel->ItemAt(nRow));
    m_bSelectedKnown = true;
  }
  return m_selected;
}

CAlarmInfo* CRingloxView::SelectedItem() const
{
  const QList<CAlarmInfo*>& items = SelectedItems();
  return items.isEmpty() ? nullptr : items.front();
}

int CRingloxView::RowIndexOf(const CAlarmInfo* pItem) const
{
  return m_pModel->RowOf(pItem);
}

QModelIndex CRingloxView::IndexOf(const CAlarmInfo* pItem, int nColumn) const
{
  const int nRow = m_pModel->RowOf(pItem);
  return nRow >= 0 ? m_pModel->index(nRow, nColumn) : QModelIndex();
}

// Takes the -1 of RowOf without harm. Making the row current also selects it alone, as the
// extended selection mode does.
void CRingloxView::SelectRow(int nRow)
{
  if (nRow < 0 || nRow >= m_pModel->rowCount())
    return;
  const QModelIndex index = m_pModel->index(nRow, 0);
  setCurrentIndex(index);
  scrollTo(index);
}

void CRingloxView::SetRowSelected(const CAlarmInfo* pItem, bool bSelected)
{
  const QModelIndex index = IndexOf(pItem);
  if (index.isValid())
    selectionModel()->select(
        index, (bSelected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                   QItemSelectionModel::Rows);
}

// Only a single selected item can be modified, and not while it is a running timer.
bool CRingloxView::CanModify() const
{
  const QList<CAlarmInfo*>& items = SelectedItems();
  return items.size() == 1 && !items.front()->IsTimerRunning();
}

// A timer marked complete is one that is not running, so the button offers to start it; otherwise
// it offers to stop it. With no selection or another kind of item the button stays as it was.
void CRingloxView::UpdateTimerButton()
{
  const CAlarmInfo* pItem = SelectedItem();
  if (!pItem || pItem->GetType() != TYPE_TIMER || !m_pFrame)
    return;
  if (pItem->IsComplete())
    m_pFrame->SetTimerButton(ID_START_TIMER, kStartTimerImage);
  else
    m_pFrame->SetTimerButton(ID_STOP_TIMER, kStopTimerImage);
}

// Searches the shown rows below nStart and selects the first match; 4 starts at row 5, -1 at the
// top. It does not wrap round, and since the old selection is cleared first, a miss returns null
// with nothing selected.
CAlarmInfo* CRingloxView::FindText(const QString& strText, bool bMatchCase, int nStart)
{
  clearSelection();
  const QString strFind = bMatchCase ? strText : strText.toLower();
  // Between plain ASCII texts, Qt's case-blind search is the same as
  // lower-casing both, without a copy of every description.
  const bool bFindAscii = IsAscii(strFind);
  const std::vector<CAlarmInfo*>& items = m_pModel->Items();
  for (int i = std::max(nStart + 1, 0); i < static_cast<int>(items.size()); ++i) {
    CAlarmInfo* pItem = items[static_cast<std::size_t>(i)];
    const QString& strDescription = pItem->GetDescription();
    bool bFound = false;
    if (bMatchCase)
      bFound = strDescription.contains(strFind);
    else if (bFindAscii && IsAscii(strDescription))
      bFound = strDescription.contains(strFind, Qt::CaseInsensitive);
    else
      bFound = strDescription.toLower().contains(strFind);
    if (bFound) {
      SelectRow(i);
      return pItem;
    }
  }
  return nullptr;
}

void CRingloxView::contextMenuEvent(QContextMenuEvent* pEvent)
{
  // popup() returns at once, so the menu cannot live on the stack; it deletes itself when closed
  // and takes its actions along as their parent.
  auto* pMenu = new QMenu(this);
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  BuildFirstSubmenu(*pMenu, LoadMenuResource(IDR_ITEM_MENU),
                    [this, pMenu](unsigned nId, const QString& strText) {
                      auto* pAction = new QAction(strText, pMenu);
                      pAction->setObjectName(QString::number(nId));
                      pAction->setEnabled(IsCommandEnabled(nId));
                      connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
                      return pAction;
                    });
  pMenu->popup(pEvent->globalPos());
  pEvent->accept();
}

void CRingloxView::mouseReleaseEvent(QMouseEvent* pEvent)
{
  // The base class goes first, so the button is set from the selection as this click leaves it.
  QTreeView::mouseReleaseEvent(pEvent);
  if (pEvent->button() == Qt::LeftButton)
    UpdateTimerButton();
}

void CRingloxView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
  QTreeView::mouseDoubleClickEvent(pEvent);
  if (pEvent->button() == Qt::LeftButton && CanModify())
    OnCommand(ID_MODIFY);
}

void CRingloxView::keyReleaseEvent(QKeyEvent* pEvent)
{
  // The base class moved the selection when the key was pressed, so by the release the button can
  // follow it.
  if (pEvent->key() == Qt::Key_Up || pEvent->key() == Qt::Key_Down)
    UpdateTimerButton();
  QTreeView::keyReleaseEvent(pEvent);
}
