/*
 * Collects the input for a new countdown or timer. DoDataExchange moves the values between the
 * public members and the controls, so the caller fills the members beforehand and reads them
 * afterwards.
 */
#include "editing/CCountDownDlg.h"

#include <QAbstractButton>
#include <QComboBox>

#include "DialogCountDown.h"
#include "actions/CDlgAction.h"
#include "editing/SpanUnits.h"

using namespace platform;

CCountDownDlg::CCountDownDlg(QWidget* pParent, int nDefCountdownUnits)
    : CDialog(g_dlgCountDown, pParent), m_nDefCountdownUnits(nDefCountdownUnits)
{
  if (auto* p = Item<QAbstractButton>(IDC_CD_ACTION))
    connect(p, &QAbstractButton::clicked, this, [this] { OnAction(); });
}

bool CCountDownDlg::OnInitDialog()
{
  UpdateData(false);
  if (auto* p = Item<CUpDown>(IDC_CD_SPIN))
    p->SetRange(1, 99);
  // Has to follow UpdateData: m_nUnits is still -1 at that point, and exchanging it after the fill
  // would clear the default selection.
  FillSpanUnits(Item<QComboBox>(IDC_CD_UNITS), m_nDefCountdownUnits);
  return true;
}

void CCountDownDlg::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_CD_AMOUNT, m_nAmount);
  // Same limits as the spin range; the initial amount 0 lies outside them.
  DDV_MinMaxUInt(dx, m_nAmount, 1, 99);
  DDX_Text(dx, IDC_CD_DESCRIPTION, m_strDescription);
  DDX_CBIndex(dx, IDC_CD_UNITS, m_nUnits);
  DDX_Text(dx, IDC_CD_ACTIONSUMMARY, m_strActionSummary);
}

void CCountDownDlg::OnAction()
{
  EditActionsOf(*this, m_actions, m_strActionSummary, IDC_CD_ACTIONSUMMARY);
}

CTimerDlg::CTimerDlg(QWidget* pParent) : CDialog(g_dlgTimer, pParent) {}

void CTimerDlg::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_TM_DESCRIPTION, m_strDescription);
}
