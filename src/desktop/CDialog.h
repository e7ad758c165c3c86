#pragma once
#include <QDialog>

#include "Dialogs.h"
#include "desktop/DataExchange.h"
#include "desktop/DialogTemplate.h"

namespace platform {

// A modal dialog built from a template, with the classic life cycle:
// OnInitDialog when it is first shown (the default loads the members into
// the controls), OK runs OnOK (save and validate; close only when that
// passes), Escape and the close box run OnCancel (close, members untouched).
class CDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CDialog(const DlgTemplate& tmpl, QWidget* pParent = nullptr);

  // Runs the dialog modally; IDOK or IDCANCEL.
  virtual int DoModal();
  // Exchanges members and controls; false when a check failed.
  bool UpdateData(bool bSaveAndValidate = true);

  QWidget* GetDlgItem(int nId) const { return platform::GetDlgItem(this, nId); }
  template <class T>
  T* Item(int nId) const
  {
    return platform::GetDlgItemAs<T>(this, nId);
  }
  // Runs OnInitDialog unless it has run; showing the dialog does this too.
  void EnsureInitDialog();

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx);
  virtual void OnOK();
  virtual void OnCancel();

  void showEvent(QShowEvent* pEvent) override;

 private:
  bool m_bInitDone = false;
};

}  // namespace platform
