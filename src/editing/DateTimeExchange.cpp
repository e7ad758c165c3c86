/*
 * Moves a date or time between a dialog field and its variable, in the direction
 * m_bSaveAndValidate gives. Both functions do nothing once the pass has failed, so neither adds a
 * second error.
 */
#include "editing/DateTimeExchange.h"

#include <QCoreApplication>

#include "editing/TimeEntry.h"
#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"

namespace {
constexpr int kMaxFieldText = 29;  // what the fields were ever read with
}

void DDX_Date(platform::CDataExchange& dx, int nId, CDate& date)
{
  if (dx.Failed())
    return;
  dx.PrepareCtrl(nId);
  if (!dx.m_bSaveAndValidate) {
    platform::SetDlgItemText(dx.m_pDlgWnd, nId, date.Format(date.m_nFormat, 80));
    return;
  }
  QString strError;
  if (!CheckDateEntry(platform::GetDlgItemText(dx.m_pDlgWnd, nId), date, &strError))
    dx.Fail(strError, platform::MB_ICONSTOP);
}

void DDX_Time(platform::CDataExchange& dx, int nId, CTime& time)
{
  if (dx.Failed())
    return;
  dx.PrepareCtrl(nId);
  if (!dx.m_bSaveAndValidate) {
    std::tm tm{};
    // A time that cannot be converted also gets seconds; otherwise 7:05 exactly goes without them.
    const bool bSeconds = !time.GetLocalTm(tm) || tm.tm_sec != 0;
    platform::SetDlgItemText(dx.m_pDlgWnd, nId, FormatTimeColon(time, bSeconds));
    return;
  }
  // Parsed into a local, so a rejected text leaves the caller's time as it was.
  CTime t;
  if (!ParseTime(platform::GetDlgItemText(dx.m_pDlgWnd, nId).left(kMaxFieldText), t)) {
    dx.Fail(QCoreApplication::translate("TimeEntry", kInvalidTimeMessage), platform::MB_ICONSTOP);
    return;
  }
  time = t;
}
