#include "editing/CDateEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "model/CDate.h"

CDateEdit::CDateEdit(QLineEdit* pEdit, int nFormat, int nBuddyId)
    : QObject(pEdit), m_nFormat(nFormat), m_nBuddyId(nBuddyId), m_pEdit(pEdit)
{
  pEdit->installEventFilter(this);
}

QWidget* CDateEdit::GetBuddy() const
{
  if (!m_pEdit || m_nBuddyId == 0 || !m_pEdit->parentWidget())
    return nullptr;
  return m_pEdit->parentWidget()->findChild<QWidget*>(QString::number(m_nBuddyId));
}

void CDateEdit::Reformat()
{
  if (!m_pEdit)
    return;
  CDate date;
  if (CheckDateEntry(m_pEdit->text(), date))
    m_pEdit->setText(date.Format(m_nFormat, 80));
}

bool CDateEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  if (pWatched != m_pEdit)
    return false;
  QWidget* pBuddy = nullptr;
  switch (pEvent->type()) {
    case QEvent::FocusOut:
      // The drop-down opening over the field is no loss of focus.
      if (static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason)
        Reformat();
      break;
    case QEvent::EnabledChange:
      if ((pBuddy = GetBuddy()))
        pBuddy->setEnabled(m_pEdit->isEnabled());
      break;
    // The field's own showing and hiding, not that of the whole dialog; these
    // also come while the dialog is not shown yet (a form collapsed before it
    // opens), when plain Show and Hide events do not.
    case QEvent::ShowToParent:
      if ((pBuddy = GetBuddy()) && pBuddy->isHidden())
        pBuddy->show();
      break;
    case QEvent::HideToParent:
      if ((pBuddy = GetBuddy()))
        pBuddy->hide();
      break;
    default:
      break;
  }
  return false;
}
