// The e-mail and web actions: settings and the error texts they return.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTimer>

#include "NetPeers.h"
#include "actions/CActionsNet.h"
#include "actions/Keyring.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"
#include "platform/AddressTable.h"
#include "desktop/MessageBox.h"

using netpeers::ScriptedServer;

// Tests read this only while running, after all globals are constructed, so the order in which the
// two source files initialise does not matter.
extern const QByteArray kHttpRecorder;  // WebPostTest.cpp

namespace {
// Both actions take their server details from state outside the action: e-mail from the saved
// settings, web posts from ActionsNetConfig() and the address table. SetUp and TearDown put that
// state in place around each test, and a test changes it before it calls the action.
class ActionsNet : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Loading first keeps the other fields at their stored values when the whole set is saved
    // back.
    CAlarmRegValues values;
    LoadSettings(values);
    values.m_strSMTPServer = QStringLiteral("127.0.0.1");
    SaveSettings(values);
    // SilentServerIsAFailureThatSaysSo has to wait out the SMTP limit, so a larger value makes
    // that test slower.
    ActionsNetConfig().smtpTimeouts = CSMTPTimeouts::All(300);
    ActionsNetConfig().nHttpTimeoutMs = 30000;
  }
  void TearDown() override
  {
    // A fresh config drops the HTTP port of a listener that no longer exists, and clearing the
    // source removes the address list a web test installed. Otherwise both would carry over into
    // the next test.
    ActionsNetConfig() = CActionsNetConfig();
    platform::SetAddressTableSource({});
  }

  // Call this once the server exists, since its port is known only then, and before SendEmail,
  // which is not given a port.
  static void UseSmtpPort(std::uint16_t nPort)
  {
    CAlarmRegValues values;
    LoadSettings(values);
    values.m_nSMTPPort = nPort;
    SaveSettings(values);
  }

  // Only recipient and body are set here; the recipient must match the RCPT TO line that
  // DeliveredEmailShowsNothing looks for.
  static CActions EmailAction()
  {
    CActions actions;
    CMsg msg;
    msg.m_strToAddress = QStringLiteral("to@example.com");
    msg.m_strBody = QStringLiteral("Wake up");
    actions.SetEmail(msg);
    return actions;
  }

  // The script of a whole SMTP session, where each Line() takes one client command before the next
  // reply goes out: greeting, hello, MAIL FROM, RCPT TO, DATA, the message, QUIT. rcptReply
  // answers the third command and must bring its own CRLF.
  static std::vector<ScriptedServer::Step> Upto(const char* rcptReply)
  {
    return {ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
            ScriptedServer::Send("250 hello\r\n"), ScriptedServer::Line(),
            ScriptedServer::Send("250 ok\r\n"),    ScriptedServer::Line(),
            ScriptedServer::Send(rcptReply),       ScriptedServer::Line(),
            ScriptedServer::Send("354 go\r\n"),    ScriptedServer::Data(),
            ScriptedServer::Send("250 done\r\n"),  ScriptedServer::Line(),
            ScriptedServer::Send("221 bye\r\n")};
  }

  // Records message boxes raised during the test. The tests expect none, because a failure is
  // returned in the error text instead.
  platform::ScriptedMessageBoxes m_boxes;
};
}  // namespace

TEST_F(ActionsNet, DeliveredEmailShowsNothing)
{
  ScriptedServer server(Upto("250 ok\r\n"));
  UseSmtpPort(server.Port());
  CActions actions = EmailAction();
  QString strError;
  EXPECT_TRUE(SendEmail(actions, strError));
  EXPECT_NE(server.Received().find("RCPT TO:<to@example.com>\r\n"), std::string::npos);
  EXPECT_TRUE(strError.isEmpty());
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(ActionsNet, RefusedEmailGivesTheServersReply)
{
  // After the 550 the script expects one more line and says goodbye, with no 354 step: a refused
  // recipient ends the session before DATA.
  ScriptedServer server({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 hello\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 ok\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("550 no such user\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("221 bye\r\n")});
  UseSmtpPort(server.Port());
  CActions actions = EmailAction();
  QString strError;
  EXPECT_FALSE(SendEmail(actions, strError));
  // The reply comes back unchanged, its line end included.
  EXPECT_EQ(strError, QStringLiteral("550 no such user\r\n"));
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(ActionsNet, NoServerGivesTheConnectText)
{
  UseSmtpPort(netpeers::ClosedPort());
  CActions actions = EmailAction();
  QString strError;
  EXPECT_FALSE(SendEmail(actions, strError));
  // Only the beginning is compared, so whatever follows the server name is left open.
  EXPECT_TRUE(strError.startsWith(QStringLiteral("Unable to connect to the SMTP server 127.0.0.1")))
      << strError.toStdString();
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(ActionsNet, SilentServerIsAFailureThatSaysSo)
{
  // The script runs out after the hello reply, so MAIL FROM is the first command without an
  // answer, and the error text names that step.
  ScriptedServer server({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 hello\r\n")});
  UseSmtpPort(server.Port());
  CActions actions = EmailAction();
  QString strError;
  EXPECT_FALSE(SendEmail(actions, strError));
  EXPECT_EQ(strError,
            QStringLiteral("The SMTP server 127.0.0.1 did not answer MAIL FROM in time."));
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(ActionsNet, WebPostRefusedWhenNotConnected)
{
  platform::SetAddressTableSource([] {
    return std::optional(std::vector<platform::IPv4Address>{{0, 0, 0, 0}, {127, 0, 0, 1}});
  });
  // A real listener stands at the target port, so an attempted post would reach it;
  // HadConnection() staying false shows that the refusal comes before any connection is made.
  netpeers::Listener listener;
  ActionsNetConfig().nHttpPort = listener.Port();
  CActions actions;
  actions.SetWeb(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("a=1"));
  QString strError;
  EXPECT_FALSE(PostToWeb(actions, strError));
  EXPECT_EQ(strError, QStringLiteral("Unable to post to the web - not connected"));
  EXPECT_TRUE(m_boxes.Calls().empty());
  EXPECT_FALSE(listener.HadConnection());
}

TEST_F(ActionsNet, WebPostSucceedsOnlyWith200AndShowsNothing)
{
  netpeers::PythonPeer peer;
  QString why;
  if (!peer.Start(kHttpRecorder, {}, why))
    GTEST_SKIP() << "Python HTTP peer could not start: " << why.toStdString();
  platform::SetAddressTableSource([] {
    return std::optional(std::vector<platform::IPv4Address>{{127, 0, 0, 1}, {192, 168, 1, 5}});
  });
  ActionsNetConfig().nHttpPort = peer.Port();

  CActions actions;
  actions.SetWeb(QStringLiteral("http://127.0.0.1/Alarm"), QStringLiteral("who=me&when=now"));
  QString strError;
  EXPECT_TRUE(PostToWeb(actions, strError));
  // mid(5) drops the five bytes in front of the JSON object. If no line arrives, the parse gives
  // an empty object and the comparisons below fail without a crash.
  const QJsonObject post = QJsonDocument::fromJson(peer.ReadLine(5000).mid(5)).object();
  EXPECT_EQ(post[QLatin1String("path")].toString(), QStringLiteral("/Alarm"));
  // The body travels as hex inside the JSON, so it is decoded before it is compared byte for byte.
  EXPECT_EQ(QByteArray::fromHex(post[QLatin1String("body")].toString().toLatin1()),
            QByteArray("who=me&when=now"));

  // The peer is still running, so this failure comes from its answer and not from a missing
  // connection.
  actions.SetWeb(QStringLiteral("http://127.0.0.1/missing"), QStringLiteral("a=1"));
  EXPECT_FALSE(PostToWeb(actions, strError));
  EXPECT_FALSE(strError.isEmpty());
  EXPECT_TRUE(m_boxes.Calls().empty());
}

// Without a keyring the password is typed when asked for and kept for the
// run; a cancelled prompt keeps nothing.
TEST_F(ActionsNet, TypedPasswordIsKeptForTheRun)
{
  // The session password is looked up by user and server together, so the name saved here must be
  // the "ann" asked for below.
  CAlarmRegValues values;
  LoadSettings(values);
  values.m_strSMTPUser = QStringLiteral("ann");
  SaveSettings(values);
  auto answer = [](const char* pszText, bool bAccept) {
    // AskSmtpPassword blocks in the dialog's own event loop. The answer is therefore queued
    // beforehand and fires inside that loop; it captures by value because it runs after this
    // lambda has returned.
    QTimer::singleShot(0, [=] {
      auto* pDlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(pDlg, nullptr);
      EXPECT_EQ(pDlg->textEchoMode(), QLineEdit::Password);
      pDlg->setTextValue(QString::fromLatin1(pszText));
      bAccept ? pDlg->accept() : pDlg->reject();
    });
  };
  QString strPassword;
  // Text is entered and then rejected, which shows that cancelling discards even a filled-in
  // password.
  answer("never kept", false);
  EXPECT_FALSE(AskSmtpPassword(nullptr));
  EXPECT_FALSE(
      GetSessionSmtpPassword(QStringLiteral("ann"), QStringLiteral("127.0.0.1"), strPassword));
  answer("typed one", true);
  EXPECT_TRUE(AskSmtpPassword(nullptr));
  ASSERT_TRUE(
      GetSessionSmtpPassword(QStringLiteral("ann"), QStringLiteral("127.0.0.1"), strPassword));
  EXPECT_EQ(strPassword, QStringLiteral("typed one"));
}
