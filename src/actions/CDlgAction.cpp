#include "actions/CDlgAction.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>

#include "DialogAction.h"
#include "actions/CDlgEmail.h"
#include "model/AppServices.h"
#include "model/CAlarmRegValues.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {
// A check box and the controls that follow its state; a 0 fills an unused slot and is skipped by
// EnableFor.
struct EnableRule {
  int nCheck;
  int aIds[3];
};
// In the order they are applied on opening.
constexpr EnableRule kRules[] = {
    {IDC_ACTION_MEDIA, {IDC_ACTION_MEDIAFILE, IDC_ACTION_BROWSE_MEDIA, 0}},
    {IDC_ACTION_PROGRAM, {IDC_ACTION_PROGRAMFILE, IDC_ACTION_ARGUMENTS, IDC_ACTION_BROWSE_PROGRAM}},
    {IDC_ACTION_EMAIL, {IDC_ACTION_CREATE, 0, 0}},
    {IDC_ACTION_WEB, {IDC_ACTION_URL, IDC_ACTION_FORMDATA, 0}},
};
}  // namespace

// Wires the buttons to their handlers. The lambdas capture nId by value, since the loop variable
// is gone when a click arrives.
CDlgAction::CDlgAction(QWidget* pParent) : CDialog(g_dlgAction, pParent)
{
  for (int nId :
       {IDC_ACTION_POPUP, IDC_ACTION_MEDIA, IDC_ACTION_PROGRAM, IDC_ACTION_EMAIL, IDC_ACTION_WEB}) {
    if (auto* p = Item<QAbstractButton>(nId))
      connect(p, &QAbstractButton::clicked, this, [this, nId] { OnCheckBox(nId); });
  }
  for (int nId : {IDC_ACTION_BROWSE_MEDIA, IDC_ACTION_BROWSE_PROGRAM}) {
    if (auto* p = Item<QAbstractButton>(nId))
      connect(p, &QAbstractButton::clicked, this, [this, nId] { OnChooseFile(nId); });
  }
  if (auto* p = Item<QAbstractButton>(IDC_ACTION_CREATE))
    connect(p, &QAbstractButton::clicked, this, [this] { OnCreate(); });
}

void CDlgAction::SetActions(const CActions& actions)
{
  const std::uint32_t dw = actions.m_dwFlags;
  m_bPopup = dw & ACTION_POPUP;
  m_bMedia = dw & ACTION_MEDIA;
  m_bProgram = dw & ACTION_PROGRAM;
  m_bEmail = dw & ACTION_EMAIL;
  m_bWeb = dw & ACTION_WEB;
  m_strProgram = actions.m_strProgram;
  m_strArguments = actions.m_strArguments;
  m_strMediaFile = actions.m_strMediaFile;
  m_strFormData = actions.m_strFormData;
  m_strUrl = actions.m_strUrl;
  m_msg = actions.m_msg.Get();
  if (m_bEmail) {
    m_strToText = m_msg.m_strToAddress;
    m_strSubjectText = m_msg.m_strSubject;
  }
}

void CDlgAction::GetActions(CActions& actions)
{
  // Cleared first, so an action that was unticked drops out; the calls below add the chosen ones
  // again.
  actions.m_dwFlags = 0;
  if (m_bPopup)
    actions.SetPopup();
  if (m_bMedia)
    actions.SetMedia(m_strMediaFile);
  if (m_bProgram)
    actions.SetProgram(m_strProgram, m_strArguments);
  if (m_bEmail) {
    CAlarmRegValues settings;
    LoadSettings(settings);
    m_msg.m_strFromName = settings.m_strName;
    m_msg.m_strFromAddress = settings.m_strEmailAddress;
    actions.SetEmail(m_msg);
  }
  if (m_bWeb)
    actions.SetWeb(m_strUrl, m_strFormData);
}

bool CDlgAction::OnInitDialog()
{
  CDialog::OnInitDialog();
  // Runs after the base call because EnableFor reads the check boxes themselves, not the members.
  for (const EnableRule& r : kRules) EnableFor(r.nCheck);
  return true;
}

void CDlgAction::DoDataExchange(CDataExchange& dx)
{
  DDX_Check(dx, IDC_ACTION_PROGRAM, m_bProgram);
  DDX_Check(dx, IDC_ACTION_EMAIL, m_bEmail);
  DDX_Check(dx, IDC_ACTION_MEDIA, m_bMedia);
  DDX_Check(dx, IDC_ACTION_POPUP, m_bPopup);
  DDX_Check(dx, IDC_ACTION_WEB, m_bWeb);
  DDX_Text(dx, IDC_ACTION_PROGRAMFILE, m_strProgram);
  DDX_Text(dx, IDC_ACTION_ARGUMENTS, m_strArguments);
  DDX_Text(dx, IDC_ACTION_MEDIAFILE, m_strMediaFile);
  DDX_Text(dx, IDC_ACTION_FORMDATA, m_strFormData);
  DDX_Text(dx, IDC_ACTION_URL, m_strUrl);
  DDX_Text(dx, IDC_ACTION_TO, m_strToText);
  DDX_Text(dx, IDC_ACTION_SUBJECT, m_strSubjectText);
}

void CDlgAction::EnableFor(int nCheckId)
{
  for (const EnableRule& r : kRules) {
    if (r.nCheck != nCheckId)
      continue;
    bool bOn = false;
    if (auto* p = Item<QCheckBox>(nCheckId))
      bOn = p->isChecked();
    for (int nId : r.aIds) {
      if (QWidget* w = nId ? GetDlgItem(nId) : nullptr)
        w->setEnabled(bOn);
    }
  }
}

void CDlgAction::OnCheckBox(int nId)
{
  UpdateData(true);
  EnableFor(nId);
}

void CDlgAction::OnChooseFile(int nButtonId)
{
  const bool bMedia = nButtonId == IDC_ACTION_BROWSE_MEDIA;
  const QString strPath = AppServices().ChooseFile(bMedia ? FILE_MEDIA : FILE_PROGRAM);
  if (strPath.isEmpty())
    return;
  // Keep what was typed into the other fields.
  UpdateData(true);
  (bMedia ? m_strMediaFile : m_strProgram) = strPath;
  UpdateData(false);
}

// Edits a copy of the message, so Cancel leaves m_msg alone. The controls are read before the new
// recipient and subject are set, or their old texts would replace them.
void CDlgAction::OnCreate()
{
  CDlgEmail dlg(this);
  dlg.m_msg = m_msg;
  if (dlg.DoModal() != IDOK)
    return;
  UpdateData(true);
  m_msg = dlg.m_msg;
  m_strToText = dlg.m_strTo;
  m_strSubjectText = dlg.m_strSubject;
  UpdateData(false);
}

void CDlgAction::OnOK()
{
  if (!UpdateData(true))
    return;
  CActions probe;
  GetActions(probe);
  if (probe.m_dwFlags == 0 &&
      MessageBox(this,
                 QCoreApplication::translate("CDlgAction",
                                             "You have not selected any action for this alarm.\r\n"
                                             "Continue with no action?"),
                 QCoreApplication::translate("CDlgAction", "Action Required"),
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  QDialog::accept();
}

void EditActionsOf(CDialog& owner, CActions& actions, QString& strSummary, int nSummaryId)
{
  CDlgAction dlg(&owner);
  dlg.SetActions(actions);
  if (dlg.DoModal() != IDOK)
    return;
  // The owner's fields are read before strSummary is set, so the read cannot put an old summary
  // back, and the full refresh below then shows what was typed.
  const bool bRead = owner.UpdateData(true);
  dlg.GetActions(actions);
  strSummary = actions.GetSummary();
  if (bRead)
    owner.UpdateData(false);
  else
    SetDlgItemText(&owner, nSummaryId, strSummary);
}
