#pragma once
#include <QString>

#include "model/CActions.h"
#include "model/CMsg.h"
#include "desktop/CDialog.h"

// Chooses what an item does when it rings. Openers call SetActions with the
// set being edited, run the dialog and, on OK, GetActions into the same set;
// Cancel leaves the set untouched.
class CDlgAction : public platform::CDialog {
  Q_OBJECT
 public:
  explicit CDlgAction(QWidget* pParent = nullptr);

  void SetActions(const CActions& actions);
  // Writes only the chosen actions, so the set keeps the texts of the others.
  // The sender's name and address are taken from the settings now.
  void GetActions(CActions& actions);

  bool m_bProgram = false;
  bool m_bEmail = false;
  bool m_bMedia = false;
  bool m_bPopup = false;
  bool m_bWeb = false;
  QString m_strProgram;
  QString m_strArguments;
  QString m_strMediaFile;
  QString m_strFormData;
  QString m_strUrl;
  QString m_strToText;
  QString m_strSubjectText;
  CMsg m_msg;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void OnOK() override;

 private:
  void OnCheckBox(int nId);
  void EnableFor(int nCheckId);
  void OnChooseFile(int nButtonId);
  void OnCreate();
};

// The Action button of an item dialog: runs the action dialog on the owner's
// set and, on OK, takes the chosen set and its summary. A field of the owner
// that fails its check keeps what was typed: then only the summary control
// (nSummaryId) is refreshed, not every field from the members.
void EditActionsOf(platform::CDialog& owner, CActions& actions, QString& strSummary,
                   int nSummaryId);
