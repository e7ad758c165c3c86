/*
 * Ties a date field to a calendar: Create records the pair and lays the button over the field,
 * painting borrows the calendar's faces, and a click drops the calendar with the field's style.
 */
#include "editing/CBuddyButton.h"

#include <QLineEdit>
#include <QPainter>

#include "editing/CCalendarWnd.h"

CBuddyButton::CBuddyButton()
{
  // The field keeps the focus while the calendar is open.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, &CBuddyButton::OnClicked);
}

bool CBuddyButton::Create(int nId, QLineEdit* pEdit, int nStyle, CCalendarWnd* pCalendar)
{
  m_pEdit = pEdit;
  m_nStyle = nStyle;
  m_pCalendar = pCalendar;
  QWidget* pDialog = pEdit ? pEdit->parentWidget() : nullptr;
  if (!pCalendar || !pDialog || !pEdit)
    return false;
  const QRect rcEdit = pEdit->geometry();
  if (rcEdit.isEmpty() || rcEdit == QRect(0, 0, 0, 0))
    return false;
  if (pCalendar->NormalFace().isNull())
    return false;

  // The text keeps a few pixels clear of the button.
  pEdit->setTextMargins(0, 0, kFaceSize + 4, 0);
  const int nRight = rcEdit.x() + rcEdit.width();
  setParent(pDialog);
  setObjectName(QString::number(nId));
  setText(QStringLiteral("Buddy"));
  // Named for its field: a dialog may have several.
  QString strField = pEdit->accessibleName();
  if (strField.endsWith(u':'))
    strField.chop(1);
  setAccessibleName(strField.isEmpty() ? tr("Calendar") : tr("Calendar for %1").arg(strField));
  // A field at x 10 and 100 wide gives nRight 110, so the 19-pixel button starts at 89 and leaves
  // two pixels free at the right, as it does above and below.
  setGeometry(nRight - 21, rcEdit.y() + 2, kFaceSize, rcEdit.height() - 4);
  setEnabled(pEdit->isEnabled());
  // isHidden is asked because isVisible is also false for a field whose dialog has not been shown
  // yet.
  setVisible(!pEdit->isHidden());
  // The button is a sibling of the field, so it must be stacked above it to be seen and clicked.
  raise();
  return true;
}

void CBuddyButton::paintEvent(QPaintEvent*)
{
  if (!m_pCalendar)
    return;
  const QPixmap* pFace = &m_pCalendar->NormalFace();
  if (isDown() && !m_pCalendar->PressedFace().isNull())
    pFace = &m_pCalendar->PressedFace();
  else if (!isEnabled() && !m_pCalendar->DisabledFace().isNull())
    pFace = &m_pCalendar->DisabledFace();
  QPainter p(this);
  p.drawPixmap(0, 0, *pFace);
}

void CBuddyButton::OnClicked()
{
  if (m_pCalendar && m_pEdit)
    m_pCalendar->Show(m_pEdit, m_nStyle, nullptr);
}
