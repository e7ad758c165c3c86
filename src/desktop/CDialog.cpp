/*
 * Runs the life cycle of template-built dialogs. The buttons, and accept() and reject(), all lead
 * to the virtual OnOK and OnCancel, while UpdateData passes one exchange object through
 * DoDataExchange in either direction.
 */
#include "desktop/CDialog.h"

#include <QPushButton>

#include "desktop/MessageBox.h"

namespace platform {

CDialog::CDialog(const DlgTemplate& tmpl, QWidget* pParent)
    : QDialog(pParent)
{
  BuildDialog(this, tmpl);
  if (auto* p = Item<QPushButton>(IDOK))
    connect(p, &QPushButton::clicked, this, [this] { OnOK(); });
  if (auto* p = Item<QPushButton>(IDCANCEL))
    connect(p, &QPushButton::clicked, this, [this] { OnCancel(); });
}

int CDialog::DoModal()
{
  // A test's modal hook may answer without showing the dialog; it must
  // still find the controls filled.
  EnsureInitDialog();
  return RunModal(*this) == QDialog::Accepted ? IDOK : IDCANCEL;
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

bool CDialog::OnInitDialog()
{
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::OnOK()
{
  if (!UpdateData(true))
    return;
  // The qualified call is needed: the overridden accept() calls OnOK and would recurse without
  // end.
  QDialog::accept();
}

void CDialog::OnCancel()
{
  QDialog::reject();
}

void CDialog::EnsureInitDialog()
{
  if (!m_bInitDone) {
    // Set before the call, so an OnInitDialog that shows the dialog does not start itself again.
    m_bInitDone = true;
    OnInitDialog();
  }
}

void CDialog::showEvent(QShowEvent* pEvent)
{
  EnsureInitDialog();
  QDialog::showEvent(pEvent);
}

}  // namespace platform
