#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "NetPeers.h"
#include "TestEnv.h"
#include "actions/CSMTPConnection.h"
#include "actions/CSMTPSocket.h"
#include "model/CMsg.h"

using netpeers::ScriptedServer;
using Steps = std::vector<ScriptedServer::Step>;

namespace {
constexpr std::int64_t kThu5Mar2026_140709 = 1772719629;
constexpr int kShortWatchdogMs = 300;

// The identifier changes with every message; everything else is fixed by
// the pinned clock.
std::string MaskMessageId(std::string s)
{
  const QString masked = QString::fromStdString(s).replace(
      QRegularExpression(QStringLiteral("Message-ID: [^\r]*\r\n")),
      QStringLiteral("Message-ID: *\r\n"));
  return masked.toStdString();
}

CMsg SimpleMessage()
{
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strSubject = QStringLiteral("Hi");
  msg.m_strBody = QStringLiteral("Hello");
  return msg;
}

const std::string kHeaders =
    "Message-ID: *\r\n"
    "Date: Thu, 05 Mar 2026 14:07:09 +0000\r\n"
    "From:  <>\r\n"
    "Subject: Hi\r\n"
    "To:  <to@example.com>\r\n"
    "\r\n";

class SmtpScripted : public ::testing::Test {
 protected:
  void SetUp() override { testenv::SetNow(kThu5Mar2026_140709); }
  void TearDown() override { testenv::ResetNow(); }

  struct Outcome {
    int nResult;
    QString strError;
    std::string received;
  };

  Outcome Run(Steps steps, const CMsg& msg = SimpleMessage())
  {
    ScriptedServer server(std::move(steps));
    EXPECT_TRUE(server.Ok());
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), server.Port(), kShortWatchdogMs);
    EXPECT_TRUE(conn.Init());
    const int nResult = conn.SendMessage(msg);
    return {nResult, conn.GetError(), MaskMessageId(server.Received())};
  }
};

// Server side of a whole accepted exchange, with hooks for the replies.
Steps Accepting(const std::string& helo = "250 hello\r\n", const std::string& end = "250 ok\r\n")
{
  return {ScriptedServer::Send("220 ready\r\n"),
          ScriptedServer::Line(),
          ScriptedServer::Send(helo),
          ScriptedServer::Line(),
          ScriptedServer::Send("250 sender ok\r\n"),
          ScriptedServer::Line(),
          ScriptedServer::Send("250 rcpt ok\r\n"),
          ScriptedServer::Line(),
          ScriptedServer::Send("354 go ahead\r\n"),
          ScriptedServer::Data(),
          ScriptedServer::Send(end),
          ScriptedServer::Line(),
          ScriptedServer::Send("221 bye\r\n")};
}

const std::string kWholeExchange =
    "HELO 127.0.0.1\r\n"
    "MAIL FROM:<>\r\n"
    "RCPT TO:<to@example.com>\r\n"
    "DATA\r\n" +
    kHeaders + "Hello\r\n\r\n.\r\nQUIT\r\n";
}  // namespace

TEST_F(SmtpScripted, AcceptedMessageGoesOutByteForByte)
{
  const Outcome o = Run(Accepting());
  EXPECT_EQ(o.nResult, 1);
  EXPECT_EQ(o.received, kWholeExchange);
}

TEST_F(SmtpScripted, GreetingOtherThan220EndsBeforeHelo)
{
  const Outcome o = Run({ScriptedServer::Send("554 go away\r\n")});
  EXPECT_EQ(o.nResult, -1);
  EXPECT_EQ(o.strError, QStringLiteral("Unable to connect to SMTP socket."));
  EXPECT_EQ(o.received, "");
}

TEST_F(SmtpScripted, RefusedHeloDoesNotStopTheExchange)
{
  const Outcome o = Run(Accepting("501 who are you\r\n"));
  EXPECT_EQ(o.nResult, 1);
  EXPECT_EQ(o.received, kWholeExchange);
}

TEST_F(SmtpScripted, RefusedRecipientIsTheErrorTextNotTheQuitReply)
{
  const Outcome o = Run({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 hello\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 sender ok\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("550 no such user\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("221 bye\r\n")});
  EXPECT_EQ(o.nResult, -550);
  EXPECT_EQ(o.strError, QStringLiteral("550 no such user\r\n"));
  EXPECT_EQ(o.received, "HELO 127.0.0.1\r\nMAIL FROM:<>\r\nRCPT TO:<to@example.com>\r\nQUIT\r\n");
}

TEST_F(SmtpScripted, ReplySplitAfterTheFirstTwoDigitsIsOneReply)
{
  Steps steps = Accepting();
  // The HELO reply arrives as "25" and, a moment later, the rest.
  steps[2] = ScriptedServer::Send("25");
  steps.insert(steps.begin() + 3,
               {ScriptedServer::Pause(150), ScriptedServer::Send("0 hello\r\n")});
  const Outcome o = Run(steps);
  EXPECT_EQ(o.nResult, 1);
  EXPECT_EQ(o.received, kWholeExchange);
}

TEST_F(SmtpScripted, MultiLineReplyTakesTheCodeFromItsLastLine)
{
  const Outcome o = Run(Accepting("250 hello\r\n", "250-queued as 17\r\n250 ok\r\n"));
  EXPECT_EQ(o.nResult, 1);
  EXPECT_EQ(o.strError, QStringLiteral("250-queued as 17\r\n250 ok\r\n"));
}

TEST_F(SmtpScripted, SilenceAtMailFromEndsWithResultZeroAfterTheWatchdog)
{
  const Outcome o = Run({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 hello\r\n")});
  EXPECT_EQ(o.nResult, 0);
  EXPECT_EQ(o.strError, QString());
  EXPECT_EQ(o.received, "HELO 127.0.0.1\r\nMAIL FROM:<>\r\nQUIT\r\n");
}

TEST_F(SmtpScripted, SilentGreetingIsGivenUp)
{
  const Outcome o = Run({});
  EXPECT_EQ(o.nResult, -1);
  EXPECT_EQ(o.strError, QStringLiteral("Unable to connect to SMTP socket."));
  EXPECT_EQ(o.received, "");
}

TEST_F(SmtpScripted, RefusedDataSendsNoHeaders)
{
  Steps steps = Accepting();
  steps.resize(8);  // up to reading the DATA command
  steps.push_back(ScriptedServer::Send("554 no data today\r\n"));
  steps.push_back(ScriptedServer::Line());
  steps.push_back(ScriptedServer::Send("221 bye\r\n"));
  const Outcome o = Run(steps);
  EXPECT_EQ(o.nResult, -554);
  EXPECT_EQ(o.strError, QStringLiteral("554 no data today\r\n"));
  EXPECT_EQ(o.received,
            "HELO 127.0.0.1\r\nMAIL FROM:<>\r\nRCPT TO:<to@example.com>\r\nDATA\r\nQUIT\r\n");
}

TEST_F(SmtpScripted, RefusedEndOfDataIsTheResult)
{
  const Outcome o = Run(Accepting("250 hello\r\n", "452 mailbox full\r\n"));
  EXPECT_EQ(o.nResult, -452);
  EXPECT_EQ(o.strError, QStringLiteral("452 mailbox full\r\n"));
}

TEST_F(SmtpScripted, BodyShapes)
{
  struct Case {
    const char* body;
    const char* onWire;  // between the header block and the terminator
  };
  const Case cases[] = {
      {"x", "x\r\n"},
      {"", ""},
      {".a\r\nb.c\r\n..d", "..a\r\nb.c\r\n...d\r\n"},
      {"line\r\n", "line\r\n"},
      {"bare\n.lf", "bare\n.lf\r\n"},
  };
  for (const Case& c : cases) {
    CMsg msg = SimpleMessage();
    msg.m_strBody = QString::fromLatin1(c.body);
    const Outcome o = Run(Accepting(), msg);
    EXPECT_EQ(o.nResult, 1) << c.body;
    const std::string expected =
        "HELO 127.0.0.1\r\nMAIL FROM:<>\r\nRCPT TO:<to@example.com>\r\n"
        "DATA\r\n" +
        kHeaders + c.onWire + "\r\n.\r\nQUIT\r\n";
    EXPECT_EQ(o.received, expected) << c.body;
  }
}

TEST_F(SmtpScripted, CcAddsASecondRecipientAfterTo)
{
  CMsg msg = SimpleMessage();
  msg.m_strCcAddress = QStringLiteral("cc@example.com");
  Steps steps = Accepting();
  steps.insert(steps.begin() + 7, {ScriptedServer::Line(), ScriptedServer::Send("250 cc ok\r\n")});
  const Outcome o = Run(steps, msg);
  EXPECT_EQ(o.nResult, 1);
  std::string headers = kHeaders;
  headers.insert(headers.find("\r\n\r\n") + 2, "Cc: <cc@example.com>\r\n");
  EXPECT_EQ(o.received,
            "HELO 127.0.0.1\r\nMAIL FROM:<>\r\nRCPT TO:<to@example.com>\r\n"
            "RCPT TO:<cc@example.com>\r\nDATA\r\n" +
                headers + "Hello\r\n\r\n.\r\nQUIT\r\n");
}

TEST_F(SmtpScripted, SeveralAddressesInOneFieldGoWholeIntoOneRcpt)
{
  CMsg msg = SimpleMessage();
  msg.m_strToAddress = QStringLiteral("a@example.com, b@example.com");
  const Outcome o = Run(Accepting(), msg);
  EXPECT_EQ(o.nResult, 1);
  EXPECT_NE(o.received.find("MAIL FROM:<>\r\nRCPT TO:<a@example.com, b@example.com>\r\nDATA\r\n"),
            std::string::npos);
  EXPECT_NE(o.received.find("To:  <a@example.com, b@example.com>\r\n"), std::string::npos);
}

TEST_F(SmtpScripted, StoredEnvelopeSenderIsTheReversePathAndTheSenderHeader)
{
  CMsg msg = SimpleMessage();
  msg.m_strEnvelopeFrom = QStringLiteral("bounce@example.com");
  const Outcome o = Run(Accepting(), msg);
  EXPECT_EQ(o.nResult, 1);
  EXPECT_NE(o.received.find("MAIL FROM:<bounce@example.com>\r\n"), std::string::npos);
  EXPECT_NE(o.received.find("Subject: Hi\r\nSender: <bounce@example.com>\r\nTo:"),
            std::string::npos);
}

TEST_F(SmtpScripted, TranscriptStartsAtMailFrom)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("smtp.log"));
  {
    ScriptedServer server(Accepting());
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), path, server.Port(), kShortWatchdogMs);
    ASSERT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(SimpleMessage()), 1);
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray log = f.readAll();
  EXPECT_TRUE(log.startsWith("Sent: MAIL FROM:<>\r\n\r\nReceived: 250 sender ok\r\n(15)\r\n"))
      << log.constData();
  EXPECT_TRUE(log.endsWith("Sent: QUIT\r\n\r\nReceived: 221 bye\r\n(9)\r\n")) << log.constData();
}

TEST(Smtp, TranscriptThatCannotBeOpenedFailsInit)
{
  CSMTPConnection conn(QStringLiteral("127.0.0.1"), QStringLiteral("/nonexistent-dir/x/smtp.log"));
  EXPECT_FALSE(conn.Init());
}

TEST(Smtp, NobodyListeningGivesTheConnectText)
{
  CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), netpeers::ClosedPort(), 2000);
  ASSERT_TRUE(conn.Init());
  EXPECT_EQ(conn.SendMessage(SimpleMessage()), -1);
  EXPECT_EQ(conn.GetError(), QStringLiteral("Unable to connect to SMTP socket."));
}

// A line break in any value that reaches a command or a header line would
// let the text start a command or header of its own.
TEST(Smtp, LineBreaksInAddressesOrHeadersAreRefusedBeforeConnecting)
{
  struct Case {
    const char* name;
    QString CMsg::*member;
    const char* value;
  };
  const Case cases[] = {
      {"to", &CMsg::m_strToAddress, "a@x>\r\nRCPT TO:<b@y"},
      {"cc", &CMsg::m_strCcAddress, "c@x\nDATA"},
      {"envelope", &CMsg::m_strEnvelopeFrom, "e@x\r"},
      {"subject", &CMsg::m_strSubject, "hi\r\nBcc: evil@x"},
      {"from name", &CMsg::m_strFromName, "Me\nX-Evil: 1"},
      {"from address", &CMsg::m_strFromAddress, "me@x\r\n"},
      {"content type", &CMsg::m_strContentType, "text/plain\r\n\r\n.\r\nQUIT"},
      {"extra headers, bare LF", &CMsg::m_strExtraHeaders, "X-A: 1\nX-B: 2"},
      {"extra headers, dot line", &CMsg::m_strExtraHeaders, "X-A: 1\r\n.\r\nQUIT"},
      {"extra headers, empty line", &CMsg::m_strExtraHeaders, "X-A: 1\r\n\r\nbody"},
  };
  for (const Case& c : cases) {
    netpeers::Listener listener;
    CMsg msg = SimpleMessage();
    msg.m_strMimeVersion = QStringLiteral("1.0");
    msg.*(c.member) = QString::fromLatin1(c.value);
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), listener.Port(), 2000);
    ASSERT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(msg), -1) << c.name;
    EXPECT_TRUE(conn.GetError().startsWith(QStringLiteral("The message was not sent"))) << c.name;
    EXPECT_FALSE(listener.HadConnection()) << c.name;
  }
}

TEST_F(SmtpScripted, WholeExtraHeaderLinesAreSentUnchanged)
{
  CMsg msg = SimpleMessage();
  msg.m_strExtraHeaders = QStringLiteral("X-One: 1\r\nX-Two: 2");
  const Outcome o = Run(Accepting(), msg);
  EXPECT_EQ(o.nResult, 1);
  EXPECT_NE(o.received.find("To:  <to@example.com>\r\nX-One: 1\r\nX-Two: 2\r\n\r\nHello"),
            std::string::npos);
}

TEST(SmtpLines, StuffDotsOnlyAtLineStarts)
{
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {".", ".."},
      {"a.b", "a.b"},
      {".a\r\n.b\r\n", "..a\r\n..b\r\n"},
      {"a\r\n..\r\nb", "a\r\n...\r\nb"},
      {"a\n.b", "a\n.b"},
  };
  for (const Case& c : cases) EXPECT_EQ(CSMTPSocket::StuffDots(c.in), QByteArray(c.out)) << c.in;
}

TEST(SmtpLines, ReplyCodeFromTheLastLine)
{
  struct Case {
    const char* reply;
    int code;
  };
  const Case cases[] = {
      {"250 ok\r\n", 250},
      {"250-a\r\n250-b\r\n354 go\r\n", 354},
      {"  421 spaced\r\n", 421},
      {"no digits\r\n", 0},
      {"", 0},
      {"250 ok", 250},
      {"220-a\r\n\r\n", 0},
  };
  for (const Case& c : cases) {
    CSMTPSocket sock(QStringLiteral("x"));
    sock.m_szReply = c.reply;
    EXPECT_EQ(sock.GetReplyCode(), c.code) << c.reply;
    EXPECT_EQ(sock.m_strLastReply, QString::fromLatin1(c.reply));
    EXPECT_TRUE(sock.m_szReply.isEmpty());
  }
}
