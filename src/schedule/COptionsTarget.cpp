/*
 * Passes each step of the options sheet on to the view, its document or the frame. The document is
 * fetched from the view at each call and may be null, in which case the steps that need it are
 * left out.
 */
#include "schedule/COptionsTarget.h"

#include "dialogs/COptionsPropSheet.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CalendarSync.h"
#include "schedule/IViewFrame.h"

platform::CBusyCounter& COptionsTarget::Busy()
{
  return m_view.State().m_busy;
}

void COptionsTarget::SetStayOnTop(bool bStayOnTop)
{
  m_view.State().m_bStayOnTop = bStayOnTop;
}

void COptionsTarget::ApplySettings(const CAlarmRegValues& values)
{
  if (CRingloxDoc* pDoc = m_view.GetDocument())
    pDoc->ApplySettings(values);
  // The calendar sync and the tray icon follow the new values even when there is no document.
  m_view.CalendarSync().Configure(values);
  if (m_pFrame)
    m_pFrame->ShowPanelIcon(values.m_bTrayIcon);
}

bool COptionsTarget::SaveAlarms()
{
  CRingloxDoc* pDoc = m_view.GetDocument();
  // Without a document this counts as a failed save.
  return pDoc && pDoc->SaveAlarms();
}

void COptionsTarget::RefillList()
{
  m_view.FillList(nullptr, LIST_ALL_KINDS);
}

void COptionsTarget::SetDefaultTrayItem(bool bCalendar)
{
  if (m_pFrame)
    m_pFrame->SetDefaultTrayItem(bCalendar);
}

void COptionsTarget::RefreshClock()
{
  if (m_pFrame)
    m_pFrame->RefreshClock();
}

void COptionsTarget::UpdateAllViews()
{
  m_view.OnDocumentChanged();
}
