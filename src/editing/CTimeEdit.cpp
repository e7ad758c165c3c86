/*
 * Turns a plain edit field into a time field by filtering its events and placing a pair of arrows
 * beside it. A click on an arrow is posted to the field as an Up or Down key; the filter catches
 * that key, like one from the keyboard, and has OnDeltaPos step the text. Both inputs thus take
 * one path. The field's text is the only current value, and the arrows follow its enabled and
 * visible state.
 */
#include "editing/CTimeEdit.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "editing/TimeEntry.h"
#include "desktop/DialogTemplate.h"

// --- arrows -----------------------------------------------------------------

namespace {
// The arrows step the field's time: a spin button to a reader, named as the field.
QAccessibleInterface* TimeSpinAccessible(const QString& strClass, QObject* pObject)
{
  if (strClass == QLatin1String(CTimeEditSpin::staticMetaObject.className()))
    if (auto* p = qobject_cast<CTimeEditSpin*>(pObject))
      return new QAccessibleWidget(p, QAccessible::SpinBox);
  // Null leaves the object to the other accessibility factories.
  return nullptr;
}
}  // namespace

CTimeEditSpin::CTimeEditSpin(CTimeEdit* pOwner) : m_pOwner(pOwner)
{
  // A static initialiser, so the factory is installed once, with the first arrows made.
  static const bool bFactory = (QAccessible::installFactory(TimeSpinAccessible), true);
  Q_UNUSED(bFactory);
  // A click must not take the focus from the field, as losing it would reformat the text.
  setFocusPolicy(Qt::NoFocus);
}

QLineEdit* CTimeEditSpin::GetBuddy() const
{
  return m_pOwner ? m_pOwner->GetEdit() : nullptr;
}

void CTimeEditSpin::OnDeltaPos(int nDelta)
{
  QLineEdit* pEdit = GetBuddy();
  if (!pEdit || nDelta == 0)
    return;
  const QString strText = pEdit->text();
  CTime t;
  if (!ParseTime(strText, t)) {
    // Text that is no time is replaced by the time held at Attach, without a step; the next press
    // steps from there.
    pEdit->setText(FormatTimeColon(m_pOwner->m_timeInitial, false));
    return;
  }
  int nStart = pEdit->cursorPosition();
  int nEnd = nStart;
  if (pEdit->hasSelectedText()) {
    // The caret may be at either end of a selection, so its start is taken. With "25" selected in
    // "10:25", the range is 3 to 5.
    nStart = pEdit->selectionStart();
    nEnd = nStart + pEdit->selectedText().size();
  }
  // Only the sign of nDelta counts. setText drops the selection and moves the caret to the end, so
  // both are put back below and repeated steps hit the same part.
  pEdit->setText(StepTimeText(strText, nStart, nDelta < 0, m_pOwner->m_bSeconds, 0));
  if (nEnd > nStart)
    pEdit->setSelection(nStart, nEnd - nStart);
  else
    pEdit->setCursorPosition(nStart);
}

void CTimeEditSpin::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  // The lower half takes the odd pixel: a height of 21 gives 10 and 11.
  const int nHalf = height() / 2;
  const QRect rcHalves[] = {QRect(0, 0, width(), nHalf),
                            QRect(0, nHalf, width(), height() - nHalf)};
  for (int i = 0; i < 2; ++i) {
    const bool bDown = m_nPressedKey == (i == 0 ? Qt::Key_Up : Qt::Key_Down);
    p.fillRect(rcHalves[i], palette().button());
    qDrawWinButton(&p, rcHalves[i], palette(), bDown);
    QStyleOption opt;
    opt.initFrom(this);
    opt.rect = rcHalves[i].adjusted(3, 2, -3, -2);
    if (bDown)
      opt.rect.translate(1, 1);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &opt, &p, this);
  }
}

void CTimeEditSpin::mousePressEvent(QMouseEvent* pEvent)
{
  QLineEdit* pEdit = GetBuddy();
  if (!pEdit)
    return;
  // Focus comes before the key, since the release is passed on only while the field has it.
  pEdit->setFocus(Qt::MouseFocusReason);
  // The press becomes the field's own arrow key, so the step happens where
  // the keyboard would make it.
  m_nPressedKey = pEvent->position().y() < height() / 2.0 ? Qt::Key_Up : Qt::Key_Down;
  QCoreApplication::postEvent(pEdit,
                              new QKeyEvent(QEvent::KeyPress, m_nPressedKey, Qt::NoModifier));
  update();
}

void CTimeEditSpin::mouseReleaseEvent(QMouseEvent*)
{
  QLineEdit* pEdit = GetBuddy();
  if (pEdit && m_nPressedKey && pEdit->hasFocus())
    QCoreApplication::postEvent(pEdit,
                                new QKeyEvent(QEvent::KeyRelease, m_nPressedKey, Qt::NoModifier));
  // Cleared even when no release was posted, or the arrow would stay drawn as pressed.
  m_nPressedKey = 0;
  update();
}

// --- field ------------------------------------------------------------------

CTimeEdit::~CTimeEdit()
{
  // The arrows hold a plain pointer to this object and must not outlive it. If their parent widget
  // has already deleted them, the QPointer is null and the delete does nothing.
  delete m_spin.data();
  if (m_pEdit)
    m_pEdit->removeEventFilter(this);
}

bool CTimeEdit::Attach(int nId, QWidget* pDialog, int nTimeFormat, bool bSeconds)
{
  if (!pDialog)
    return false;
  // Controls carry their id as object name, in decimal. Nothing has been changed yet when this
  // fails.
  auto* pEdit = pDialog->findChild<QLineEdit*>(QString::number(nId));
  if (!pEdit)
    return false;
  m_pEdit = pEdit;
  pEdit->installEventFilter(this);

  const int nSpinId = platform::FreeControlId(pDialog);
  auto* pSpin = new CTimeEditSpin(this);
  pSpin->setParent(pEdit->parentWidget() ? pEdit->parentWidget() : pDialog);
  pSpin->setObjectName(QString::number(nSpinId));
  pSpin->setAccessibleName(pEdit->accessibleName());
  // Aligned to the right of the field, which gives up that room.
  const QRect rc = pEdit->geometry();
  // A field 100 wide at x 50 shrinks to 80, and the arrows take x 130 to 149. The limit of 0 keeps
  // a narrower field from a negative width.
  pEdit->setGeometry(rc.x(), rc.y(), std::max(0, rc.width() - CTimeEditSpin::kWidth), rc.height());
  pSpin->setGeometry(rc.x() + rc.width() - CTimeEditSpin::kWidth, rc.y(), CTimeEditSpin::kWidth,
                     rc.height() > 0 ? rc.height() : CTimeEditSpin::kWidth);
  // isHidden rather than isVisible, which is false for every control until the dialog itself is
  // shown.
  pSpin->setVisible(!pEdit->isHidden());
  pSpin->setEnabled(pEdit->isEnabled());
  m_spin = pSpin;

  CTime t;
  m_timeInitial = ParseTime(pEdit->text(), t) ? t : CTime(0);
  m_nTimeFormat = nTimeFormat;
  m_pDialog = pDialog;
  m_bSeconds = bSeconds;
  return true;
}

void CTimeEdit::Reformat()
{
  CTime t;
  if (m_pEdit && ParseTime(m_pEdit->text(), t))
    m_pEdit->setText(FormatTimeColon(t, m_bSeconds));
}

bool CTimeEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  if (pWatched != m_pEdit)
    return false;
  switch (pEvent->type()) {
    case QEvent::KeyPress: {
      const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
      // Returning true keeps the key from the line edit. Without arrows the key goes on to the
      // field.
      if ((nKey == Qt::Key_Up || nKey == Qt::Key_Down) && m_spin) {
        m_spin->OnDeltaPos(nKey == Qt::Key_Up ? -1 : 1);
        return true;
      }
      break;
    }
    case QEvent::FocusOut:
      // A popup opening over the field, such as its context menu, must not rewrite a half-typed
      // time.
      if (static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason)
        Reformat();
      break;
    case QEvent::EnabledChange:
      if (m_spin)
        m_spin->setEnabled(m_pEdit->isEnabled());
      break;
    case QEvent::Show:
      if (m_spin && m_spin->isHidden())
        m_spin->show();
      break;
    case QEvent::Hide:
      // Hide also arrives when the whole dialog is hidden. Only a field hidden itself takes its
      // arrows along.
      if (m_spin && m_pEdit->isHidden())
        m_spin->hide();
      break;
    default:
      break;
  }
  return false;
}
