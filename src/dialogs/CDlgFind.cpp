/*
 * Swaps the search text and two check values between the find dialog's controls and its public
 * members.
 */
#include "dialogs/CDlgFind.h"

#include "DialogFindNote.h"

using namespace platform;

CDlgFind::CDlgFind(QWidget* pParent) : CDialog(g_dlgFind, pParent) {}

void CDlgFind::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_FIND_TEXT, m_strFind);
  DDX_Check(dx, IDC_FIND_MATCHCASE, m_bMatchCase);
  DDX_Check(dx, IDC_FIND_HIDDEN, m_bIncludeHidden);
}
