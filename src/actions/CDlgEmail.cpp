#include "actions/CDlgEmail.h"

#include "DialogAction.h"

using namespace platform;

CDlgEmail::CDlgEmail(QWidget* pParent) : CDialog(g_dlgEmail, pParent)
{
  SetControlName(GetDlgItem(IDC_EMAIL_BODY), tr("Message"));
}

bool CDlgEmail::OnInitDialog()
{
  // Filled before the base call, so that the fields start with these texts.
  m_strTo = m_msg.m_strToAddress;
  m_strCc = m_msg.m_strCcAddress;
  m_strSubject = m_msg.m_strSubject;
  m_strBody = m_msg.m_strBody;
  return CDialog::OnInitDialog();
}

void CDlgEmail::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_EMAIL_BODY, m_strBody);
  DDX_Text(dx, IDC_EMAIL_CC, m_strCc);
  DDX_Text(dx, IDC_EMAIL_SUBJECT, m_strSubject);
  DDX_Text(dx, IDC_EMAIL_TO, m_strTo);
}

void CDlgEmail::OnOK()
{
  // When the read fails, m_msg stays as it was and the dialog stays open.
  if (!UpdateData(true))
    return;
  m_msg.m_strToAddress = m_strTo;
  m_msg.m_strCcAddress = m_strCc;
  m_msg.m_strSubject = m_strSubject;
  m_msg.m_strBody = m_strBody;
  QDialog::accept();
}
