/*
 * Carries out on the real window what the scheduler asks for. The scheduler is built over the
 * view's document and receives this object as several of its services; the calls then go on to the
 * view, its frame, its list model or its timers. Tray changes are also kept in a recorder, since
 * there may be no tray object yet.
 */
#include "schedule/CViewFiring.h"

#include <QApplication>
#include <QStyle>
#include <array>

#include "Icons.h"
#include "desktop/MessageBox.h"
#include "platform/WindowTimers.h"
#include "schedule/CAlarmListModel.h"
#include "schedule/CRingloxView.h"
#include "schedule/IViewFrame.h"

// The view must already have its document, which is dereferenced here.
CViewFiring::CViewFiring(CRingloxView& view)
    : m_view(view),
      m_notice(&view),
      m_scheduler(*view.GetDocument(), CSchedulerServices{SystemSchedulerClock(), AppAlarmSound(),
                                                          m_notice, *this, *this, *this, m_actions})
{
}

void CViewFiring::ApplyOnTop(bool bOnTop)
{
  m_view.ApplyOnTop(bOnTop);
}

void CViewFiring::ActivateFrame()
{
  // Back as it was before it was minimised, then in front.
  QWidget* pMain = m_view.window();
  if (IViewFrame* pFrame = m_view.GetFrame()) {
    pFrame->ActivateFrame(-2);
  } else {
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    if (pMain->isMinimized())
      pMain->setWindowState(pMain->windowState() & ~Qt::WindowMinimized);
    pMain->show();
  }
  pMain->raise();
  pMain->activateWindow();
}

void CViewFiring::MinimizeFrame()
{
  m_view.window()->showMinimized();
}

void CViewFiring::SetFlashTimer(bool bRunning)
{
  if (bRunning)
    m_view.Timers().SetTimer(TIMER_FLASH, 700);
  else
    m_view.Timers().KillTimer(TIMER_FLASH);
}

void CViewFiring::SetRowTimeText(CAlarmInfo* pItem, const QString&)
{
  // The row makes the same text from its item when it paints; it only needs
  // to know that it changed.
  m_view.Model().ItemChanged(pItem, 1, 1);
}

void CViewFiring::RunningRowsChanged()
{
  m_view.RunningRowsChanged();
}

void CViewFiring::UpdateRow(CAlarmInfo* pItem)
{
  m_view.Model().ItemChanged(pItem);
}

void CViewFiring::ShowMessage(const QString& strText, const QString& strCaption, unsigned nType)
{
  platform::ShowMessage(m_view.window(), strText, strCaption, nType);
}

void CViewFiring::SetTrayIcon(unsigned nIconId, const QString& strTip)
{
  m_recorder.SetTrayIcon(nIconId, strTip);
  if (m_pTray)
    m_pTray->SetTrayIcon(nIconId, strTip);
}

QIcon CViewFiring::RowIcon(int nIndex)
{
  // Built once, at the first call. The icon resources are initialised before any path is loaded
  // from them. An index outside the table gives an empty icon.
  static const auto icons = [] {
    InitIconResources();
    std::array<QIcon, kRowImageCount> a;
    for (int i = 0; i < kRowImageCount; ++i) a[i] = QIcon(RowIconPath(i));
    return a;
  }();
  return nIndex >= 0 && nIndex < kRowImageCount ? icons[nIndex] : QIcon();
}

QIcon CViewFiring::FailedActionIcon()
{
  return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}
