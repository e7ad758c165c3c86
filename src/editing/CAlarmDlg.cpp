#include "editing/CAlarmDlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHideEvent>
#include <QPointer>
#include <QRadioButton>

#include "DialogNotice.h"
#include "editing/SpanUnits.h"

using namespace platform;

namespace {
// To a screen reader the notice is an alert, which it reads out as it opens.
QAccessibleInterface* NoticeAccessible(const QString& strClass, QObject* pObject)
{
  if (strClass == QLatin1String(CAlarmDlg::staticMetaObject.className()))
    if (auto* p = qobject_cast<CAlarmDlg*>(pObject))
      return new QAccessibleWidget(p, QAccessible::AlertMessage);
  return nullptr;
}

QPointer<CAlarmDlg>& OpenNotice()
{
  static QPointer<CAlarmDlg> p;
  return p;
}
}  // namespace

CAlarmDlg::CAlarmDlg(QWidget* pParent, int nDefRemindUnits)
    : CDialog(g_dlgAlarm, pParent), m_nDefRemindUnits(nDefRemindUnits)
{
  static const bool bFactory = (QAccessible::installFactory(NoticeAccessible), true);
  Q_UNUSED(bFactory);
  // The line above the text is the time, not a label.
  SetControlName(GetDlgItem(IDC_ALARM_DESCRIPTION), tr("Description"));
  if (auto* p = Item<QRadioButton>(IDC_ALARM_REMIND))
    connect(p, &QRadioButton::toggled, this, [this](bool bOn) { EnableRemindControls(bOn); });
}

bool CAlarmDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  if (!m_strCaption.isEmpty())
    setWindowTitle(m_strCaption);
  if (auto* p = Item<CUpDown>(IDC_ALARM_SPIN))
    p->SetRange(1, 99);
  FillSpanUnits(Item<QComboBox>(IDC_ALARM_UNITS), m_nDefRemindUnits);
  CheckRadioButton(this, IDC_ALARM_NOREMIND, IDC_ALARM_NOREMIND, IDC_ALARM_NOREMIND);
  EnableRemindControls(false);
  return true;
}

void CAlarmDlg::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_ALARM_TIMEDATE, m_strTimeDate);
  DDX_Text(dx, IDC_ALARM_DESCRIPTION, m_strDescription);
  DDX_Radio(dx, IDC_ALARM_REMIND, m_nRemind);
  // The amount counts only when reminding again: whatever is left in the
  // disabled field must not hold up "Don't remind me again".
  if (!dx.m_bSaveAndValidate || m_nRemind == 0) {
    DDX_Text(dx, IDC_ALARM_AMOUNT, m_nRemindAmt);
    DDV_MinMaxUInt(dx, m_nRemindAmt, 1, 99);
  }
  DDX_CBIndex(dx, IDC_ALARM_UNITS, m_nRemindUnits);
  DDX_Check(dx, IDC_ALARM_REPLAY, m_bReplay);
}

void CAlarmDlg::OnOK()
{
  // A refused OK leaves the members as they were, so a later Escape still
  // means "not answered" with the caller's values.
  const QString strTimeDate = m_strTimeDate;
  const QString strDescription = m_strDescription;
  const int nRemind = m_nRemind;
  const unsigned nRemindAmt = m_nRemindAmt;
  const int nRemindUnits = m_nRemindUnits;
  const int bReplay = m_bReplay;
  if (!UpdateData(true)) {
    m_strTimeDate = strTimeDate;
    m_strDescription = strDescription;
    m_nRemind = nRemind;
    m_nRemindAmt = nRemindAmt;
    m_nRemindUnits = nRemindUnits;
    m_bReplay = bReplay;
    return;
  }
  QDialog::accept();
}

void CAlarmDlg::EnableRemindControls(bool bEnable)
{
  for (int nId : {IDC_ALARM_AMOUNT, IDC_ALARM_SPIN, IDC_ALARM_UNITS, IDC_ALARM_REPLAY}) {
    if (QWidget* w = GetDlgItem(nId))
      w->setEnabled(bEnable);
  }
}

void CAlarmDlg::showEvent(QShowEvent* pEvent)
{
  CDialog::showEvent(pEvent);
  OpenNotice() = this;
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void CAlarmDlg::hideEvent(QHideEvent* pEvent)
{
  CDialog::hideEvent(pEvent);
  // A minimised notice gets a hide from the window system: it is still open.
  if (!pEvent->spontaneous() && OpenNotice() == this)
    OpenNotice() = nullptr;
}

bool CAlarmDlg::BringOpenNoticeToFront()
{
  CAlarmDlg* p = OpenNotice();
  if (!p || !p->isVisible())
    return false;
  p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
  p->raise();
  p->activateWindow();
  return true;
}
