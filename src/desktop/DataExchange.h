#pragma once
#include <QString>
#include <cstdint>

class QWidget;

namespace platform {

// One pass of data exchange between a dialog's members and its controls
// (by numeric id). Loading puts the members into the controls; saving reads
// them back and validates. The first failed check shows its message, gives
// that field the focus and marks the pass failed; every later call of the
// same pass does nothing, so members after the failing one keep their values.
class CDataExchange {
 public:
  CDataExchange(QWidget* pDlgWnd, bool bSaveAndValidate)
      : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate)
  {
  }

  QWidget* m_pDlgWnd;
  bool m_bSaveAndValidate;

  bool Failed() const { return m_bFailed; }
  // The control of the most recent exchange call; validations that follow
  // it report on that control.
  int LastControl() const { return m_nIdLastControl; }
  // Remembers nId as the field later checks refer to; the control or nullptr.
  QWidget* PrepareCtrl(int nId);
  // Shows strMessage (OK; nIcon a message-box icon, exclamation unless
  // given), focuses the last control (selecting an edit's text) and fails
  // the pass.
  void Fail(const QString& strMessage, unsigned nIcon = 0x0030);

 private:
  int m_nIdLastControl = 0;
  bool m_bFailed = false;
};

// The fixed validation texts.
QString DdxMessageInteger();                              // "Please enter an integer."
QString DdxMessagePositiveInteger();                      // "Please enter a positive integer."
QString DdxMessageNumber();                               // "Please enter a number."
QString DdxMessageIntRange(qint64 nMin, qint64 nMax);     // "...integer between %1 and %2."
QString DdxMessageMaxChars(int nMax);                     // "...no more than %1 characters."

// Texts of edits, statics, buttons and editable combos.
void DDX_Text(CDataExchange& dx, int nId, QString& value);
// Whole numbers: an optional sign for int and qint64, none for the unsigned
// forms; surrounding blanks are allowed, anything else fails.
void DDX_Text(CDataExchange& dx, int nId, int& value);
void DDX_Text(CDataExchange& dx, int nId, unsigned& value);
void DDX_Text(CDataExchange& dx, int nId, qint64& value);
void DDX_Text(CDataExchange& dx, int nId, double& value);
// Check box: 0 unchecked, 1 checked, 2 partly checked.
void DDX_Check(CDataExchange& dx, int nId, int& value);
void DDX_Check(CDataExchange& dx, int nId, bool& value);
// Radio group starting at nFirstId: index of the checked button, -1 none.
void DDX_Radio(CDataExchange& dx, int nFirstId, int& value);
// Combo box or list: selected index, -1 none.
void DDX_CBIndex(CDataExchange& dx, int nId, int& value);
void DDX_LBIndex(CDataExchange& dx, int nId, int& value);

// Range and length checks on the member just exchanged; only when saving.
void DDV_MinMaxInt(CDataExchange& dx, int value, int nMin, int nMax);
void DDV_MinMaxUInt(CDataExchange& dx, unsigned value, unsigned nMin, unsigned nMax);
void DDV_MinMaxLongLong(CDataExchange& dx, qint64 value, qint64 nMin, qint64 nMax);
void DDV_MaxChars(CDataExchange& dx, const QString& value, int nChars);

}  // namespace platform
