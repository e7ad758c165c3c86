#include "shell/COptionsTarget.h"

#include "dialogs/COptionsPropSheet.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CalendarSync.h"
#include "shell/CMainFrame.h"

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
  m_view.CalendarSync().Configure(values);
  if (m_pFrame)
    m_pFrame->ShowPanelIcon(values.m_bTrayIcon);
}

bool COptionsTarget::SaveAlarms()
{
  CRingloxDoc* pDoc = m_view.GetDocument();
  return pDoc && pDoc->SaveAlarms();
}

void COptionsTarget::RefillList()
{
  m_view.FillList(nullptr, LIST_ALL_KINDS);
}

void COptionsTarget::SetDefaultTrayItem(bool bCalendar)
{
  if (!m_pFrame)
    return;
  m_pFrame->m_bCalendarDefault = bCalendar;
  m_pFrame->SetDefaultTrayItem(bCalendar);
}

void COptionsTarget::RefreshClock()
{
  if (m_pFrame)
    m_pFrame->Tray().RefreshClock();
}

void COptionsTarget::UpdateAllViews()
{
  m_view.OnDocumentChanged();
}

void InstallOptionsDialogs()
{
  CRingloxView::SetOptionsHook([](CRingloxView& view, int nPage) {
    COptionsTarget target(view, qobject_cast<CMainFrame*>(view.window()));
    return ShowOptions(target, &view, nPage) == platform::IDOK;
  });
}
