/*
 * Edits a timer's start, end and description, with a single calendar serving both date fields.
 * OnInitDialog sets the date formats, then fills the controls, then attaches the calendar and time
 * helpers.
 */
#include "editing/CModifyTimerDlg.h"

#include "DialogCountDown.h"
#include "editing/DateTimeExchange.h"
#include "model/AppServices.h"

using namespace platform;

CModifyTimerDlg::CModifyTimerDlg(QWidget* pParent) : CDialog(g_dlgModifyTimer, pParent) {}

CModifyTimerDlg::~CModifyTimerDlg() = default;

bool CModifyTimerDlg::OnInitDialog()
{
  const int nStyle = AppServices().GetDateEntryStyle();
  // Both dates need the entry style before UpdateData writes them to their fields.
  m_dateStart.m_nFormat = nStyle;
  m_dateEnd.m_nFormat = nStyle;
  UpdateData(false);
  // If creation fails, the date fields stay plain edits and DoDataExchange still handles them.
  if (m_calendar.Create(this, false)) {
    m_calendar.AttachDateEdit(IDC_MT_STARTDATE, nStyle);
    m_calendar.AttachDateEdit(IDC_MT_ENDDATE, nStyle);
  }
  const int nTimeFormat = AppServices().GetTimeFormat();
  m_editStartTime.Attach(IDC_MT_STARTTIME, this, nTimeFormat, true);
  m_editEndTime.Attach(IDC_MT_ENDTIME, this, nTimeFormat, true);
  return true;
}

void CModifyTimerDlg::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_MT_ELAPSED, m_strElapsed);
  DDX_Date(dx, IDC_MT_ENDDATE, m_dateEnd);
  DDX_Time(dx, IDC_MT_ENDTIME, m_timeEnd);
  DDX_Date(dx, IDC_MT_STARTDATE, m_dateStart);
  DDX_Time(dx, IDC_MT_STARTTIME, m_timeStart);
  DDX_Text(dx, IDC_MT_DESCRIPTION, m_strDescription);
}
