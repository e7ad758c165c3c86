// The action and e-mail dialogs driven through their controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "DialogAction.h"
#include "TestEnv.h"
#include "actions/CDlgAction.h"
#include "actions/CDlgEmail.h"
#include "model/AppServices.h"
#include "model/CAlarmRegValues.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// Answers the file chooser from a queue and records the types asked for.
class ChooserServices : public IAppServices {
 public:
  // The type is recorded before the queue is looked at, so a call that finds no answer left still
  // counts in m_types. An empty queue gives a null string, which is also how the tests play a
  // cancelled chooser.
  QString ChooseFile(int nType) override
  {
    m_types.push_back(nType);
    if (m_answers.empty())
      return QString();
    QString s = m_answers.front();
    m_answers.pop_front();
    return s;
  }
  std::deque<QString> m_answers;
  std::vector<int> m_types;
};

// A check box reacts to clicks on its indicator and label, not anywhere in
// its (wider) rectangle.
void ClickBox(QWidget* w)
{
  // ASSERT_NE returns from this helper only, not from the calling test, which goes on with a
  // failure recorded. Its use here is to keep a null widget from being dereferenced on the next
  // line.
  ASSERT_NE(w, nullptr);
  // Without a position mouseClick hits the centre of the widget, which in a wide box can lie to
  // the right of the label and toggle nothing. Six pixels from the left at half height, (6, 10)
  // for a box 20 high, lands on the indicator.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

void Click(QWidget* w)
{
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

// The pictures are for looking at; no test compares them with anything.
void SaveGrab(QWidget& w, const char* pszName)
{
  w.grab().save(testenv::ArtifactPath(QString::fromLatin1(pszName)));
}

class ActionDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppServices(&m_services); }
  void TearDown() override
  {
    // A hook can hold a pointer to a local of the test body, as AnswerEmail does with pSeenTo, so
    // it must not survive into the next test.
    SetModalHook({});
    SetAppServices(nullptr);
  }

  // Opens the dialog on a set, as the openers do.
  void Open(const CActions& actions)
  {
    // Calling Open again in one test replaces the earlier dialog, so anything the second one shows
    // must have come through the set and not from leftover controls.
    m_dlg = std::make_unique<CDlgAction>();
    m_dlg->SetActions(actions);
    m_dlg->show();
  }
  QWidget* Item(int nId) { return m_dlg->GetDlgItem(nId); }
  QLineEdit* Edit(int nId) { return m_dlg->Item<QLineEdit>(nId); }
  bool Checked(int nId) { return m_dlg->Item<QCheckBox>(nId)->isChecked(); }
  QString Text(int nId) { return GetDlgItemText(m_dlg.get(), nId); }

  ChooserServices m_services;
  ScriptedMessageBoxes m_boxes;
  // Declared last and so destroyed first: the dialog goes while the scripted boxes and the
  // services object still exist.
  std::unique_ptr<CDlgAction> m_dlg;
};

// The controls whose enabled state follows a check box. The To and Subject texts are left out on
// purpose of the check: they are expected to stay enabled even with e-mail off.
constexpr int kDependent[] = {
    IDC_ACTION_MEDIAFILE, IDC_ACTION_BROWSE_MEDIA,   IDC_ACTION_PROGRAMFILE,
    IDC_ACTION_ARGUMENTS, IDC_ACTION_BROWSE_PROGRAM, IDC_ACTION_CREATE,
    IDC_ACTION_URL,       IDC_ACTION_FORMDATA};

TEST_F(ActionDlgTest, PopupOnlyOpensWithEverythingElseDisabledAndNoMailTexts)
{
  CActions a(ACTION_POPUP);
  // Message texts exist but the e-mail action is not chosen: not shown.
  a.m_msg->m_strToAddress = "anna@example.org";
  a.m_msg->m_strSubject = "Hello";
  // The program is not chosen either, yet its path is expected in the disabled field below. Only
  // the mail texts are held back while their action is off.
  a.m_strProgram = "/usr/bin/true";
  Open(a);

  EXPECT_TRUE(Checked(IDC_ACTION_POPUP));
  for (int nId : {IDC_ACTION_MEDIA, IDC_ACTION_PROGRAM, IDC_ACTION_EMAIL, IDC_ACTION_WEB})
    EXPECT_FALSE(Checked(nId)) << nId;
  for (int nId : kDependent) EXPECT_FALSE(Item(nId)->isEnabled()) << nId;
  EXPECT_EQ(Text(IDC_ACTION_TO), "");
  EXPECT_EQ(Text(IDC_ACTION_SUBJECT), "");
  EXPECT_TRUE(Item(IDC_ACTION_TO)->isEnabled());
  EXPECT_EQ(Edit(IDC_ACTION_PROGRAMFILE)->text(), "/usr/bin/true");
  SaveGrab(*m_dlg, "action-dialog-popup.png");
}

// One row of the table: the box to click and those members of kDependent it must enable. A
// dependent control that is not listed must stay disabled in both passes.
struct EnableCase {
  int nCheck;
  std::vector<int> enabled;
};

class ActionEnableTable : public ActionDlgTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(ActionEnableTable, TickingABoxEnablesExactlyItsControls)
{
  const EnableCase& c = GetParam();
  Open(CActions());
  // The first pass ticks the box and the second unticks it, starting from a default set with the
  // box off. For the e-mail box, pass 0 expects IDC_ACTION_CREATE enabled and the other seven
  // controls disabled; pass 1 expects all eight disabled.
  for (int pass = 0; pass < 2; ++pass) {
    const bool bOn = pass == 0;
    ClickBox(Item(c.nCheck));
    // Stops here if the click did not toggle the box, as the comparisons below would then report
    // misleading failures for the controls.
    ASSERT_EQ(Checked(c.nCheck), bOn);
    for (int nId : kDependent) {
      const bool bMine = std::find(c.enabled.begin(), c.enabled.end(), nId) != c.enabled.end();
      EXPECT_EQ(Item(nId)->isEnabled(), bMine && bOn) << "control " << nId << " pass " << pass;
    }
  }
}

// The pop-up row has an empty list, which makes it a check that ticking that box enables none of
// the eight controls.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ActionEnableTable,
    ::testing::Values(EnableCase{IDC_ACTION_POPUP, {}},
                      EnableCase{IDC_ACTION_MEDIA, {IDC_ACTION_MEDIAFILE, IDC_ACTION_BROWSE_MEDIA}},
                      EnableCase{IDC_ACTION_PROGRAM,
                                 {IDC_ACTION_PROGRAMFILE, IDC_ACTION_ARGUMENTS,
                                  IDC_ACTION_BROWSE_PROGRAM}},
                      EnableCase{IDC_ACTION_EMAIL, {IDC_ACTION_CREATE}},
                      EnableCase{IDC_ACTION_WEB, {IDC_ACTION_URL, IDC_ACTION_FORMDATA}}));

TEST_F(ActionDlgTest, ProgramPathIsKeptWhileUncheckedAndShownDisabledNextTime)
{
  // ACTION_DONE is in the set from the start, so the flags read back show whether GetActions
  // replaces the whole flag word or only changes the bits that have a check box.
  CActions a(ACTION_POPUP | ACTION_PROGRAM | ACTION_DONE);
  a.SetProgram("/opt/tools/backup", "--all");
  Open(a);
  ClickBox(Item(IDC_ACTION_PROGRAM));
  Click(Item(DLG_IDOK));
  ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
  // The result goes into the same set the dialog was opened on, as it would be for a caller
  // editing an existing alarm.
  m_dlg->GetActions(a);

  EXPECT_EQ(a.m_dwFlags, ACTION_POPUP);  // ACTION_DONE cleared too
  EXPECT_EQ(a.m_strProgram, "/opt/tools/backup");
  EXPECT_EQ(a.m_strArguments, "--all");

  Open(a);
  EXPECT_FALSE(Checked(IDC_ACTION_PROGRAM));
  EXPECT_EQ(Edit(IDC_ACTION_PROGRAMFILE)->text(), "/opt/tools/backup");
  EXPECT_FALSE(Edit(IDC_ACTION_PROGRAMFILE)->isEnabled());
}

TEST_F(ActionDlgTest, NoActionAsksAndNoKeepsTheDialogOpen)
{
  Open(CActions(ACTION_POPUP));
  // Unticks the only chosen action, so that OK finds none.
  ClickBox(Item(IDC_ACTION_POPUP));
  // The answer has to be queued before the click, because the question is asked and answered while
  // the click is being handled.
  m_boxes.Answer(IDNO);
  Click(Item(DLG_IDOK));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  const MessageBoxCall& call = m_boxes.Calls()[0];
  EXPECT_EQ(call.strText,
            "You have not selected any action for this alarm.\r\nContinue with no action?");
  EXPECT_EQ(call.strCaption, "Action Required");
  EXPECT_EQ(call.nType, MB_YESNO | MB_ICONQUESTION);
  EXPECT_TRUE(m_dlg->isVisible());
  EXPECT_NE(m_dlg->result(), QDialog::Accepted);

  m_boxes.Answer(IDYES);
  Click(Item(DLG_IDOK));
  EXPECT_EQ(m_boxes.Calls().size(), 2u);
  EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
  // Starts with a flag set, so that the 0 expected below can only come from GetActions and not
  // from a fresh set.
  CActions out(ACTION_POPUP);
  m_dlg->GetActions(out);
  EXPECT_EQ(out.m_dwFlags, 0u);
}

TEST_F(ActionDlgTest, AnyActionClosesWithoutAsking)
{
  Open(CActions());
  // Ticking the box is enough: nothing is typed into its fields, and OK must still close the
  // dialog without a question.
  ClickBox(Item(IDC_ACTION_WEB));
  Click(Item(DLG_IDOK));
  EXPECT_TRUE(m_boxes.Calls().empty());
  EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

TEST_F(ActionDlgTest, ChosenFilesKeepWhatWasTypedElsewhere)
{
  Open(CActions(ACTION_MEDIA | ACTION_PROGRAM));
  QTest::keyClicks(Edit(IDC_ACTION_ARGUMENTS), "-v now");
  QTest::keyClicks(Edit(IDC_ACTION_URL), "typed while disabled?");  // ignored: disabled
  // The three browse clicks below take these in order: the media file, a cancel played by the
  // empty string, then the program.
  m_services.m_answers = {"/home/u/ring.wav", "", "/usr/bin/xmessage"};

  Click(Item(IDC_ACTION_BROWSE_MEDIA));
  EXPECT_EQ(Edit(IDC_ACTION_MEDIAFILE)->text(), "/home/u/ring.wav");
  EXPECT_EQ(Edit(IDC_ACTION_ARGUMENTS)->text(), "-v now");

  // A cancelled chooser changes nothing.
  Click(Item(IDC_ACTION_BROWSE_PROGRAM));
  EXPECT_EQ(Edit(IDC_ACTION_PROGRAMFILE)->text(), "");
  Click(Item(IDC_ACTION_BROWSE_PROGRAM));
  EXPECT_EQ(Edit(IDC_ACTION_PROGRAMFILE)->text(), "/usr/bin/xmessage");
  EXPECT_EQ(Edit(IDC_ACTION_MEDIAFILE)->text(), "/home/u/ring.wav");
  EXPECT_EQ(Edit(IDC_ACTION_ARGUMENTS)->text(), "-v now");
  // The media button asks with type 2 and the program button with type 4. The cancelled call is
  // recorded too, hence two 4s.
  EXPECT_EQ(m_services.m_types, (std::vector<int>{2, 4, 4}));

  Click(Item(DLG_IDOK));
  CActions out;
  m_dlg->GetActions(out);
  EXPECT_EQ(out.m_strMediaFile, "/home/u/ring.wav");
  EXPECT_EQ(out.m_strProgram, "/usr/bin/xmessage");
  EXPECT_EQ(out.m_strArguments, "-v now");
}

// Fills the e-mail dialog through its fields and presses OK or Cancel.
ModalHook AnswerEmail(const QString& strTo, const QString& strSubject, bool bOk,
                      QString* pSeenTo = nullptr)
{
  // Captures by value, so the texts stay valid when the hook runs after this function has
  // returned. pSeenTo is copied only as a pointer, and its target must live until then.
  return [=](QDialog& d) {
    auto* pMail = dynamic_cast<CDlgEmail*>(&d);
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. A wrong
    // dialog is therefore recorded as a failure and then answered as cancelled.
    EXPECT_NE(pMail, nullptr);
    if (!pMail)
      return int(QDialog::Rejected);
    pMail->show();
    auto* pTo = pMail->Item<QLineEdit>(IDC_EMAIL_TO);
    if (pSeenTo)
      *pSeenTo = pTo->text();
    // With the old text selected the first key replaces it; otherwise the new address would be
    // added to the old one. An empty strTo types no key and so leaves the old text in place.
    pTo->selectAll();
    QTest::keyClicks(pTo, strTo);
    auto* pSubject = pMail->Item<QLineEdit>(IDC_EMAIL_SUBJECT);
    pSubject->selectAll();
    QTest::keyClicks(pSubject, strSubject);
    QTest::mouseClick(pMail->GetDlgItem(bOk ? DLG_IDOK : DLG_IDCANCEL), Qt::LeftButton);
    return pMail->result();
  };
}

TEST_F(ActionDlgTest, CancelOfTheEmailDialogLeavesToAndSubjectAsTheyWere)
{
  CActions a;
  CMsg msg;
  msg.m_strToAddress = "bob@example.org";
  msg.m_strSubject = "Lunch";
  // SetEmail also chooses the e-mail action: the To text is shown afterwards, and the Create
  // button must be enabled for the click below.
  a.SetEmail(msg);
  Open(a);
  ASSERT_EQ(Text(IDC_ACTION_TO), "bob@example.org");

  QString strSeen;
  SetModalHook(AnswerEmail("eve@example.org", "Other", false, &strSeen));
  Click(Item(IDC_ACTION_CREATE));
  EXPECT_EQ(strSeen, "bob@example.org");
  EXPECT_EQ(Text(IDC_ACTION_TO), "bob@example.org");
  EXPECT_EQ(Text(IDC_ACTION_SUBJECT), "Lunch");
  // The message held by the dialog is checked besides the shown texts, since the labels could be
  // right while m_msg had already taken the cancelled values.
  EXPECT_EQ(m_dlg->m_msg.m_strToAddress, "bob@example.org");
}

TEST_F(ActionDlgTest, CreateThenOkCopiesTheSenderFromTheSettingsAtGetActions)
{
  CAlarmRegValues settings;
  LoadSettings(settings);
  settings.m_strName = "Early Name";
  settings.m_strEmailAddress = "early@example.org";
  // Stored before the dialog opens, so a sender copied at opening, at Create or at OK would show
  // up as "Early Name" in the last checks.
  SaveSettings(settings);

  Open(CActions());
  QTest::keyClicks(Edit(IDC_ACTION_URL), "x");  // disabled: nothing typed
  ClickBox(Item(IDC_ACTION_EMAIL));
  SetModalHook(AnswerEmail("carol@example.org", "Meeting", true));
  Click(Item(IDC_ACTION_CREATE));
  EXPECT_EQ(Text(IDC_ACTION_TO), "carol@example.org");
  EXPECT_EQ(Text(IDC_ACTION_SUBJECT), "Meeting");
  EXPECT_TRUE(Checked(IDC_ACTION_EMAIL));
  SaveGrab(*m_dlg, "action-dialog-email.png");

  Click(Item(DLG_IDOK));
  ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
  // The settings at the moment of GetActions count, not those at opening.
  settings.m_strName = "Carol's Friend";
  settings.m_strEmailAddress = "friend@example.org";
  SaveSettings(settings);
  CActions out;
  m_dlg->GetActions(out);
  EXPECT_EQ(out.m_dwFlags, ACTION_EMAIL);
  EXPECT_EQ(out.m_msg->m_strToAddress, "carol@example.org");
  EXPECT_EQ(out.m_msg->m_strSubject, "Meeting");
  EXPECT_EQ(out.m_msg->m_strFromName, "Carol's Friend");
  EXPECT_EQ(out.m_msg->m_strFromAddress, "friend@example.org");
}

TEST_F(ActionDlgTest, UncheckedActionsKeepTheirEarlierTextsInTheSet)
{
  CActions a(ACTION_WEB);
  a.SetWeb("http://old.example/", "a=1");
  a.m_msg->m_strToAddress = "kept@example.org";
  // The message is filled although e-mail is off. The sender must then stay as it is, whereas with
  // e-mail chosen GetActions overwrites it from the settings.
  a.m_msg->m_strFromName = "Old Sender";
  Open(a);
  ClickBox(Item(IDC_ACTION_WEB));
  // Has to come before the typing, because the media field ignores keys while its box is unticked.
  ClickBox(Item(IDC_ACTION_MEDIA));
  QTest::keyClicks(Edit(IDC_ACTION_MEDIAFILE), "/tmp/x.ogg");
  Click(Item(DLG_IDOK));
  m_dlg->GetActions(a);
  EXPECT_EQ(a.m_dwFlags, ACTION_MEDIA);
  EXPECT_EQ(a.m_strMediaFile, "/tmp/x.ogg");
  EXPECT_EQ(a.m_strUrl, "http://old.example/");
  EXPECT_EQ(a.m_strFormData, "a=1");
  EXPECT_EQ(a.m_msg->m_strFromName, "Old Sender");
}

TEST_F(ActionDlgTest, CancelLeavesTheMembersAsSet)
{
  CActions a(ACTION_POPUP);
  Open(a);
  ClickBox(Item(IDC_ACTION_MEDIA));
  // Sent to the dialog itself, where QDialog treats Escape as reject.
  QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
  EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
  EXPECT_TRUE(m_dlg->m_bPopup);
}

TEST(EmailDlgTest, OpensFromTheMessageAndWritesBackOnOk)
{
  CDlgEmail dlg;
  dlg.m_msg.m_strToAddress = "a@example.org";
  dlg.m_msg.m_strCcAddress = "b@example.org";
  dlg.m_msg.m_strSubject = "S";
  dlg.m_msg.m_strBody = "line 1";
  // Given a value to show that OK writes into the existing message and keeps this member.
  dlg.m_msg.m_strSpare4 = "untouched";
  dlg.show();
  EXPECT_EQ(GetDlgItemText(&dlg, IDC_EMAIL_CC), "b@example.org");
  SaveGrab(dlg, "email-dialog.png");

  auto* pTo = dlg.Item<QLineEdit>(IDC_EMAIL_TO);
  pTo->clear();  // an empty To is accepted
  auto* pBody = dlg.Item<QPlainTextEdit>(IDC_EMAIL_BODY);
  pBody->moveCursor(QTextCursor::End);
  QTest::keyClick(pBody, Qt::Key_Return);  // a new line, not OK
  QTest::keyClicks(pBody, "line 2");
  EXPECT_TRUE(dlg.isVisible());
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_msg.m_strToAddress, "");
  EXPECT_EQ(dlg.m_msg.m_strCcAddress, "b@example.org");
  EXPECT_EQ(dlg.m_msg.m_strBody, "line 1\nline 2");
  EXPECT_EQ(dlg.m_msg.m_strSpare4, "untouched");
}

}  // namespace
