#pragma once
#include "desktop/CDialog.h"

class CHyperLink;

// Help > About: the program icon, version, a line about the program and the
// maker's web address as a link.
class CAboutDlg : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* pParent = nullptr);

  CHyperLink* Link() const { return m_pLink; }

 protected:
  bool OnInitDialog() override;

 private:
  CHyperLink* m_pLink;
};
