/*
 * Ties the link object to its control and fits the program icon to its label on construction, then
 * gives the link its target when the dialog initialises.
 */
#include "dialogs/CAboutDlg.h"

#include <QLabel>

#include "DialogOptions.h"
#include "Icons.h"
#include "dialogs/CHyperLink.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(g_dlgAbout, pParent), m_pLink(new CHyperLink)
{
  m_pLink->SubclassDlgItem(IDC_ABOUT_LINK, this);
  if (auto* p = Item<QLabel>(IDC_ABOUT_ICON)) {
    // The shorter side keeps the icon within the label: 48 by 32 asks for 32.
    const int n = qMin(p->width(), p->height());
    p->setPixmap(AppIcon().pixmap(n, n));
  }
}

bool CAboutDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_pLink->SetTarget(QString::fromLatin1(kMakerWebAddress));
  m_pLink->SetUnderlineMode(1);
  return true;
}
