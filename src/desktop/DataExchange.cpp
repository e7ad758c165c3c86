/*
 * Moves values between a dialog's variables and its controls, one DDX call per control, in the
 * direction m_bSaveAndValidate gives. A DDX call returns at once if the pass has failed, else it
 * records its control through PrepareCtrl and then loads or saves. A DDV call must directly follow
 * the DDX call of its value, because Fail focuses the control recorded last. A failed parse leaves
 * the variable as it was.
 */
#include "desktop/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <limits>

#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"

namespace platform {

QString DdxMessageInteger()
{
  return QCoreApplication::translate("DataExchange", "Please enter an integer.");
}
QString DdxMessagePositiveInteger()
{
  return QCoreApplication::translate("DataExchange", "Please enter a positive integer.");
}
QString DdxMessageNumber()
{
  return QCoreApplication::translate("DataExchange", "Please enter a number.");
}
QString DdxMessageIntRange(qint64 nMin, qint64 nMax)
{
  return QCoreApplication::translate("DataExchange", "Please enter an integer between %1 and %2.")
      .arg(nMin)
      .arg(nMax);
}
QString DdxMessageMaxChars(int nMax)
{
  return QCoreApplication::translate("DataExchange", "Please enter no more than %1 characters.")
      .arg(nMax);
}

namespace {
void ShowValidationMessage(QWidget* pParent, const QString& strMessage, unsigned nIcon)
{
  // The mask keeps only the icon bits, so nIcon cannot change the buttons.
  MessageBox(pParent, strMessage, QString(), MB_OK | (nIcon & MB_ICONMASK));
}
}  // namespace

QWidget* CDataExchange::PrepareCtrl(int nId)
{
  m_nIdLastControl = nId;
  return GetDlgItem(m_pDlgWnd, nId);
}

void CDataExchange::Fail(const QString& strMessage, unsigned nIcon)
{
  if (m_bFailed)
    return;
  // Set before the message shows, so calls on this pass while it is up return at once.
  m_bFailed = true;
  ShowValidationMessage(m_pDlgWnd, strMessage, nIcon);
  QWidget* w = GetDlgItem(m_pDlgWnd, m_nIdLastControl);
  if (!w)
    return;
  w->setFocus(Qt::OtherFocusReason);
  // With the text selected, the user's next typing replaces the refused entry.
  if (auto* p = qobject_cast<QLineEdit*>(w))
    p->selectAll();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
    p->selectAll();
}

namespace {

// Whole number in the text, or false. bSigned allows a leading sign.
bool ParseWhole(const QString& strText, bool bSigned, qint64 nMin, qint64 nMax, qint64& n)
{
  static const QRegularExpression kSigned(QStringLiteral("^[+-]?[0-9]+$"));
  static const QRegularExpression kUnsigned(QStringLiteral("^[0-9]+$"));
  const QString s = strText.trimmed();
  // The pattern refuses what is not plain digits, such as "1e3" or an empty field, before the
  // conversion, whose bOk then reports values beyond 64 bits.
  if (!(bSigned ? kSigned : kUnsigned).match(s).hasMatch())
    return false;
  bool bOk = false;
  n = s.toLongLong(&bOk);
  return bOk && n >= nMin && n <= nMax;
}

template <class T>
void TextWhole(CDataExchange& dx, int nId, T& value, bool bSigned, const QString& strError)
{
  if (dx.Failed())
    return;
  dx.PrepareCtrl(nId);
  if (!dx.m_bSaveAndValidate) {
    SetDlgItemText(dx.m_pDlgWnd, nId, QString::number(value));
    return;
  }
  qint64 n = 0;
  // The limits of T bound the parse, so the cast further down loses nothing: for an int 2147483647
  // passes and 2147483648 fails. Only a good parse reaches value.
  if (!ParseWhole(GetDlgItemText(dx.m_pDlgWnd, nId), bSigned, std::numeric_limits<T>::min(),
                  static_cast<qint64>(std::numeric_limits<T>::max()), n)) {
    dx.Fail(strError);
    return;
  }
  value = static_cast<T>(n);
}

}  // namespace

void DDX_Text(CDataExchange& dx, int nId, QString& value)
{
  if (dx.Failed())
    return;
  dx.PrepareCtrl(nId);
  if (dx.m_bSaveAndValidate)
    value = GetDlgItemText(dx.m_pDlgWnd, nId);
  else
    SetDlgItemText(dx.m_pDlgWnd, nId, value);
}

void DDX_Text(CDataExchange& dx, int nId, int& value)
{
  TextWhole(dx, nId, value, true, DdxMessageInteger());
}

void DDX_Text(CDataExchange& dx, int nId, unsigned& value)
{
  TextWhole(dx, nId, value, false, DdxMessagePositiveInteger());
}

void DDX_Text(CDataExchange& dx, int nId, qint64& value)
{
  TextWhole(dx, nId, value, true, DdxMessageInteger());
}

void DDX_Text(CDataExchange& dx, int nId, double& value)
{
  if (dx.Failed())
    return;
  dx.PrepareCtrl(nId);
  if (!dx.m_bSaveAndValidate) {
    // Fifteen significant digits show 0.1 as 0.1; seventeen would show 0.10000000000000001.
    SetDlgItemText(dx.m_pDlgWnd, nId, QString::number(value, 'g', 15));
    return;
  }
  bool bOk = false;
  const double d = GetDlgItemText(dx.m_pDlgWnd, nId).trimmed().toDouble(&bOk);
  if (!bOk) {
    dx.Fail(DdxMessageNumber());
    return;
  }
  value = d;
}

void DDX_Check(CDataExchange& dx, int nId, int& value)
{
  if (dx.Failed())
    return;
  auto* p = qobject_cast<QCheckBox*>(dx.PrepareCtrl(nId));
  if (!p)
    return;
  if (dx.m_bSaveAndValidate) {
    value = p->checkState() == Qt::Checked ? 1 : p->checkState() == Qt::PartiallyChecked ? 2 : 0;
  } else {
    // Turned on only for a value of 2; a box loaded with 0 or 1 keeps the setting it has.
    if (value == 2)
      p->setTristate(true);
    p->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }
}

void DDX_Check(CDataExchange& dx, int nId, bool& value)
{
  int n = value ? 1 : 0;
  // n starts from value, so a missing box leaves value as it is; the partly checked 2 is saved as
  // true.
  DDX_Check(dx, nId, n);
  if (dx.m_bSaveAndValidate && !dx.Failed())
    value = n != 0;
}

void DDX_Radio(CDataExchange& dx, int nFirstId, int& value)
{
  if (dx.Failed())
    return;
  auto* pFirst = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(nFirstId));
  QButtonGroup* g = pFirst ? pFirst->group() : nullptr;
  if (!g)
    return;
  if (dx.m_bSaveAndValidate) {
    // In a dialog made by BuildDialog the ids are indexes counted from 0; checkedId gives -1 when
    // no button is checked.
    value = g->checkedId();
    return;
  }
  const bool bExclusive = g->exclusive();
  // An exclusive group would refuse to uncheck its last button, so a value of -1 could not clear
  // it.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == value);
  g->setExclusive(bExclusive);
}

void DDX_CBIndex(CDataExchange& dx, int nId, int& value)
{
  if (dx.Failed())
    return;
  auto* p = qobject_cast<QComboBox*>(dx.PrepareCtrl(nId));
  if (!p)
    return;
  // Loading an index outside the list, such as 5 of 3 items, selects nothing.
  if (dx.m_bSaveAndValidate)
    value = p->currentIndex();
  else
    p->setCurrentIndex(value >= 0 && value < p->count() ? value : -1);
}

void DDX_LBIndex(CDataExchange& dx, int nId, int& value)
{
  if (dx.Failed())
    return;
  auto* p = qobject_cast<QListWidget*>(dx.PrepareCtrl(nId));
  if (!p)
    return;
  if (dx.m_bSaveAndValidate)
    value = p->currentRow();
  else
    p->setCurrentRow(value >= 0 && value < p->count() ? value : -1);
}

void DDV_MinMaxLongLong(CDataExchange& dx, qint64 value, qint64 nMin, qint64 nMax)
{
  if (dx.Failed() || !dx.m_bSaveAndValidate)
    return;
  if (value < nMin || value > nMax)
    dx.Fail(DdxMessageIntRange(nMin, nMax));
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int nMin, int nMax)
{
  DDV_MinMaxLongLong(dx, value, nMin, nMax);
}

void DDV_MinMaxUInt(CDataExchange& dx, unsigned value, unsigned nMin, unsigned nMax)
{
  // Every unsigned value fits qint64, so the comparison stays exact.
  DDV_MinMaxLongLong(dx, value, nMin, nMax);
}

void DDV_MaxChars(CDataExchange& dx, const QString& value, int nChars)
{
  if (dx.Failed())
    return;
  if (!dx.m_bSaveAndValidate) {
    // Loading limits the typing in a line edit instead. It acts on the control recorded last, and
    // setMaxLength cuts a longer text already in it.
    if (auto* p = qobject_cast<QLineEdit*>(GetDlgItem(dx.m_pDlgWnd, dx.LastControl())))
      p->setMaxLength(nChars);
    return;
  }
  if (value.size() > nChars)
    dx.Fail(DdxMessageMaxChars(nChars));
}

}  // namespace platform
