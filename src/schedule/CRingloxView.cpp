#include "schedule/CRingloxView.h"

#include <QAction>
#include <QHeaderView>

#include "CommandIds.h"
#include "model/AppServices.h"
#include "model/CAlarmRegValues.h"
#include "model/WindowLayout.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/WindowTimers.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CViewFiring.h"

namespace {
const QString kSettings = QStringLiteral("Settings");

CAlarmInfo* ItemOf(const QTreeWidgetItem* pRow)
{
  return pRow ? static_cast<CAlarmInfo*>(pRow->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
}  // namespace

CRingloxView::CRingloxView(CRingloxDoc* pDoc, QWidget* pParent)
    : QTreeWidget(pParent),
      m_timeLastTick(CTime::GetCurrentTime()),
      m_pDoc(pDoc),
      m_pTimers(std::make_unique<platform::WindowTimers>([this](unsigned nId) { OnTimer(nId); }))
{
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  header()->setSectionsMovable(true);
  // The stored widths are the columns' own; a stretched last column would grow
  // at every run.
  header()->setStretchLastSection(false);
  setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Description"),
                   QStringLiteral("Action")});
  int w[4];
  LoadColumnWidths(w[0], w[1], w[2], w[3]);
  for (int i = 0; i < 4; ++i) setColumnWidth(i, w[i]);
  if (m_pDoc)
    m_pDoc->m_pView = this;
}

CRingloxView::~CRingloxView()
{
  m_pTimers.reset();
  m_pFiring.reset();
  int w[4];
  GetColumnWidths(w[0], w[1], w[2], w[3]);
  SaveColumnWidths(w[0], w[1], w[2], w[3]);
  if (m_pDoc) {
    m_pDoc->SaveAlarms();
    m_pDoc->m_pView = nullptr;
  }
}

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
  AppServices().RegisterSoundEvent(0);
  AppServices().RegisterSoundEvent(2);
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
  m_bStayOnTop = values.m_bAlwaysOnTop;
  m_bNotesOnly = values.m_bNotesOnly;
  CheckCommand(ID_NOTES_ONLY, m_bNotesOnly);
  FillList(nullptr, LIST_ALL_KINDS);

  m_bAppOnTop = platform::GetProfileInt(kSettings, QStringLiteral("AppOnTop"), 1) == 1;
  ApplyOnTop(m_bAppOnTop);

  const int nDue = m_pDoc->CountDue();
  if (nDue > 0) {
    const int nAnswer = platform::MessageBox(
        window(), QStringLiteral("There are %1 alarms due. Display alarms?").arg(nDue),
        QStringLiteral("Alarms Due"), platform::MB_YESNO);
    if (nAnswer == platform::IDNO) {
      m_pDoc->SkipPastDue();
      FillList(nullptr, LIST_ALL_KINDS);
    }
  }

  for (unsigned nId : {unsigned(TIMER_REFRESH), unsigned(TIMER_CHECK)}) {
    if (!m_pTimers->SetTimer(nId, 1000))
      platform::MessageBox(window(),
                           QStringLiteral("Unable to initialize timers - no alarms will sound!"),
                           QStringLiteral("Fatal Error"), platform::MB_OK | platform::MB_ICONSTOP);
  }
}

void CRingloxView::OnTimer(unsigned nId)
{
  switch (nId) {
    case TIMER_CHECK:
      CheckDue();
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

void CRingloxView::SetViewRange(unsigned nId)
{
  for (unsigned n = ID_VIEW_TODAY; n <= ID_VIEW_ALL; ++n) CheckCommand(n, n == nId);
  m_pDoc->m_nViewRange = static_cast<std::int32_t>(nId);
  FillList(nullptr, LIST_ALL_KINDS);
  platform::WriteProfileInt(kSettings, QStringLiteral("ViewRange"), static_cast<int>(nId));
}

void CRingloxView::FillList(CAlarmInfo* pSelect, int nKind)
{
  if (m_bNotesOnly && nKind == LIST_ALL_KINDS)
    nKind = TYPE_NOTE;
  if (!pSelect)
    pSelect = ItemOf(currentItem());
  clear();
  Firing().OnRowsCleared();
  const CTime now = CTime::GetCurrentTime();
  for (const auto& pItem : m_pDoc->GetAlarms()) {
    if (nKind != LIST_ALL_KINDS && pItem->GetType() != nKind)
      continue;
    auto* pRow = new QTreeWidgetItem(this);
    pRow->setData(0, Qt::UserRole, QVariant::fromValue<void*>(pItem.get()));
    for (int nColumn = 0; nColumn < 4; ++nColumn)
      pRow->setText(nColumn, CScheduler::GetColumnText(*pItem, nColumn, now));
    pRow->setIcon(0, CViewFiring::RowIcon(GetRowImage(*pItem)));
    Firing().OnRowAdded(pItem.get(), pRow);
    if (pItem.get() == pSelect) {
      setCurrentItem(pRow);
      pRow->setSelected(true);
    }
  }
}

void CRingloxView::DeleteRow(CAlarmInfo* pItem)
{
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (ItemOf(topLevelItem(i)) == pItem) {
      Firing().OnRowRemoved(pItem);
      delete takeTopLevelItem(i);
      return;
    }
  }
}

void CRingloxView::OnDocumentChanged()
{
  viewport()->update();
}

void CRingloxView::ApplyOnTop(bool bOnTop)
{
  CheckCommand(ID_ALWAYS_ON_TOP, bOnTop);
  QWidget* pMain = window();
  if (pMain == this || pMain->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == bOnTop)
    return;
  // Changing a window flag hides the window; show it again as it was.
  const bool bVisible = pMain->isVisible();
  pMain->setWindowFlag(Qt::WindowStaysOnTopHint, bOnTop);
  if (bVisible)
    pMain->show();
}

void CRingloxView::CheckCommand(unsigned nId, bool bChecked)
{
  const QString name = QString::number(nId);
  for (QAction* pAction : window()->findChildren<QAction*>(name)) {
    pAction->setCheckable(true);
    pAction->setChecked(bChecked);
  }
}
