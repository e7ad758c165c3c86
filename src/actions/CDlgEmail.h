#pragma once
#include <QString>

#include "model/CMsg.h"
#include "desktop/CDialog.h"

// Composes the message of the e-mail action. The caller sets m_msg before
// showing it and reads it after OK; nothing is validated.
class CDlgEmail : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CDlgEmail(QWidget* pParent = nullptr);

  QString m_strBody;
  QString m_strCc;
  QString m_strSubject;
  QString m_strTo;
  CMsg m_msg;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void OnOK() override;
};
