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
// Seconds since 1970 in UTC. The Date line in kHeaders spells out the same instant, so the two
// must change together.
constexpr std::int64_t kThu5Mar2026_140709 = 1772719629;
// The trickle case below depends on this value: its pauses of 600 are shorter than 1000 one by one
// but longer together.
const CSMTPTimeouts kShortWaits = CSMTPTimeouts::All(1000);

// The identifier changes with every message; everything else is fixed by
// the pinned clock.
std::string MaskMessageId(std::string s)
{
  // The class [^\r]* stops at the end of the line, so the headers after the identifier stay in the
  // comparison.
  const QString masked = QString::fromStdString(s).replace(
      QRegularExpression(QStringLiteral("Message-ID: [^\r]*\r\n")),
      QStringLiteral("Message-ID: *\r\n"));
  return masked.toStdString();
}

// Leaves the sender fields empty, which is why the expected texts hold "From:  <>" and "MAIL
// FROM:<>".
CMsg SimpleMessage()
{
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strSubject = QStringLiteral("Hi");
  msg.m_strBody = QStringLiteral("Hello");
  return msg;
}

// The two blanks after From: enclose an empty display name; with the name "Ann" the line reads
// "From: Ann <...>". The last CRLF is the empty line that ends the header block.
const std::string kHeaders =
    "Message-ID: *\r\n"
    "Date: Thu, 05 Mar 2026 14:07:09 +0000\r\n"
    "From:  <>\r\n"
    "Subject: Hi\r\n"
    "To:  <to@example.com>\r\n"
    "\r\n";

// Takes the name from LocalDomain(), so no machine name is fixed in the expected text.
std::string Ehlo()
{
  return "EHLO " + CSMTPSocket::LocalDomain().toStdString() + "\r\n";
}

class SmtpScripted : public ::testing::Test {
 protected:
  void SetUp() override { testenv::SetNow(kThu5Mar2026_140709); }
  void TearDown() override { testenv::ResetNow(); }

  // strError is filled on success too: it then holds the server's reply to the end of the message,
  // as MultiLineReplyTakesTheCodeFromItsLastLine checks.
  struct Outcome {
    int nResult;
    QString strError;
    std::string received;
  };

  Outcome Run(Steps steps, const CMsg& msg = SimpleMessage())
  {
    // The server has to exist before the connection, which needs its port. The empty string passed
    // to the connection is the transcript path.
    ScriptedServer server(std::move(steps));
    EXPECT_TRUE(server.Ok());
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), server.Port(), kShortWaits);
    EXPECT_TRUE(conn.Init());
    const int nResult = conn.SendMessage(msg);
    return {nResult, conn.GetError(), MaskMessageId(server.Received())};
  }
};

// Server side of a whole accepted exchange, with hooks for the replies.
Steps Accepting(const std::string& ehlo = "250 hello\r\n", const std::string& end = "250 ok\r\n")
{
  // Tests address these steps by index: 0 greeting, 1 and 2 EHLO and its reply, 3 and 4 MAIL, 5
  // and 6 RCPT, 7 and 8 DATA, 9 the message, 10 its reply, 11 and 12 QUIT. Adding or removing a
  // step here shifts every insert and upTo() count below.
  return {ScriptedServer::Send("220 ready\r\n"),
          ScriptedServer::Line(),
          ScriptedServer::Send(ehlo),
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

// The terminator brings its own CRLF, so a body that ends in CRLF is followed by an empty line:
// "Hello\r\n\r\n.\r\n". Callers pass the body as it looks on the wire, dots already doubled.
std::string WholeExchange(const std::string& body = "Hello\r\n")
{
  return Ehlo() +
         "MAIL FROM:<>\r\n"
         "RCPT TO:<to@example.com>\r\n"
         "DATA\r\n" +
         kHeaders + body + "\r\n.\r\nQUIT\r\n";
}
}  // namespace

TEST_F(SmtpScripted, AcceptedMessageGoesOutByteForByte)
{
  const Outcome o = Run(Accepting());
  // 1 means the server accepted the message; failures are negative.
  EXPECT_EQ(o.nResult, 1);
  EXPECT_EQ(o.received, WholeExchange());
}

TEST_F(SmtpScripted, ServerWithoutEhloGetsHelo)
{
  Steps steps = Accepting("502 unknown command\r\n");
  // Index 3 lies between the EHLO reply and the reading of MAIL FROM, so the server takes one more
  // line, the HELO, and answers it.
  steps.insert(steps.begin() + 3, {ScriptedServer::Line(), ScriptedServer::Send("250 hi\r\n")});
  const Outcome o = Run(steps);
  EXPECT_EQ(o.nResult, 1) << o.strError.toStdString();
  const std::string helo = "HELO " + CSMTPSocket::LocalDomain().toStdString() + "\r\n";
  // WholeExchange() begins with the EHLO line; substr() cuts it off so that HELO can stand between
  // EHLO and MAIL FROM.
  EXPECT_EQ(o.received, Ehlo() + helo + WholeExchange().substr(Ehlo().size()));
}

TEST_F(SmtpScripted, RefusedHeloDoesNotStopTheExchange)
{
  Steps steps = Accepting("502 unknown command\r\n");
  // Same place as in the test above, but HELO is answered with 501. The client must still go on to
  // MAIL FROM and deliver.
  steps.insert(steps.begin() + 3,
               {ScriptedServer::Line(), ScriptedServer::Send("501 who are you\r\n")});
  const Outcome o = Run(steps);
  EXPECT_EQ(o.nResult, 1) << o.strError.toStdString();
}

// Every way a server can fail the exchange before it accepted the final
// "." ends as a failure whose text names what happened.
TEST_F(SmtpScripted, MisbehavingServersAreFailuresThatSayWhy)
{
  using S = ScriptedServer;
  // Keeps the first nSteps steps, so the script stops just after the server has read a command: 4
  // after MAIL, 6 after RCPT, 8 after DATA, 10 after the message. 9 stops one step earlier, after
  // the 354 reply. A script that has run out leaves the connection open and silent, which the
  // "silent" rows use.
  auto upTo = [](int nSteps) {
    Steps s = Accepting();
    s.resize(static_cast<size_t>(nSteps));
    return s;
  };
  auto with = [](Steps s, std::vector<S::Step> more) {
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  struct Case {
    const char* name;
    Steps steps;
    // A refused command or message gives the negated reply code, so 550 becomes -550. Timeouts,
    // closed connections, unreadable replies and a refused greeting give -1.
    int nResult;
    const char* text;  // part of the error text
  };
  // In "trickle" the reply "250 ok" comes in pieces with three pauses of 600, 1800 in all against
  // a limit of 1000. A limit that started again with each byte would let it pass, so the wait must
  // cover the whole reply. The 4xx and 5xx rows read one more line, the QUIT, and never answer it;
  // the refusal must remain the result even so.
  std::vector<Case> cases = {
      {"silent greeting", {}, -1, "did not answer the greeting in time"},
      {"554 greeting", {S::Send("554 go away\r\n")}, -1, "refused the connection: 554 go away"},
      {"close after greeting",
       {S::Send("220 ready\r\n"), S::CloseNow()},
       -1,
       "closed the connection at EHLO"},
      {"silent after EHLO", upTo(4), -1, "did not answer MAIL FROM in time"},
      {"close after EHLO", with(upTo(4), {S::CloseNow()}), -1,
       "closed the connection at MAIL FROM"},
      {"trickle",
       with(upTo(4), {S::Send("2"), S::Pause(600), S::Send("5"), S::Pause(600), S::Send("0"),
                      S::Pause(600), S::Send(" ok\r\n")}),
       -1, "did not answer MAIL FROM in time"},
      {"garbage", with(upTo(4), {S::Send("hello there\r\n")}), -1,
       "unexpected reply to MAIL FROM: hello there"},
      {"451 at MAIL", with(upTo(4), {S::Send("451 try later\r\n"), S::Line()}), -451,
       "451 try later"},
      {"550 at RCPT", with(upTo(6), {S::Send("550 no such user\r\n"), S::Line()}), -550,
       "550 no such user"},
      {"554 at DATA", with(upTo(8), {S::Send("554 no data today\r\n"), S::Line()}), -554,
       "554 no data today"},
      {"close in DATA", with(upTo(9), {S::Line(), S::CloseNow()}), -1,
       "closed the connection at the end of the message"},
      {"silent after the data", with(upTo(10), {}), -1,
       "did not answer the end of the message in time"},
      {"452 after the data", with(upTo(10), {S::Send("452 mailbox full\r\n"), S::Line()}), -452,
       "452 mailbox full"},
  };
  // Not const, because the steps are moved out of the row into Run().
  for (Case& c : cases) {
    const Outcome o = Run(std::move(c.steps));
    EXPECT_EQ(o.nResult, c.nResult) << c.name;
    EXPECT_TRUE(o.strError.contains(QString::fromLatin1(c.text)))
        << c.name << ": " << o.strError.toStdString();
  }
}

TEST_F(SmtpScripted, RefusedRecipientIsTheErrorTextNotTheQuitReply)
{
  const Outcome o = Run({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 hello\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250 sender ok\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("550 no such user\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("221 bye\r\n")});
  EXPECT_EQ(o.nResult, -550);
  // The "221 bye" arrives after the refusal and must not replace it. The text is the raw reply,
  // CRLF included.
  EXPECT_EQ(o.strError, QStringLiteral("550 no such user\r\n"));
  // With its one recipient refused, the client skips DATA and goes straight to QUIT.
  EXPECT_EQ(o.received, Ehlo() + "MAIL FROM:<>\r\nRCPT TO:<to@example.com>\r\nQUIT\r\n");
}

TEST_F(SmtpScripted, RepliesSplitAcrossPacketsStayInStep)
{
  Steps steps = Accepting();
  // The EHLO reply arrives as "25", then the rest of a two-line reply, its
  // lines in separate packets; the MAIL reply must still be read as its own.
  steps[2] = ScriptedServer::Send("25");
  // Taking the first CRLF as the end of the reply would leave "250 SIZE 1000" to be read as the
  // answer to MAIL FROM, and each later reply would be one command late. The two pauses add up to
  // 200, well within the limit.
  steps.insert(steps.begin() + 3,
               {ScriptedServer::Pause(100), ScriptedServer::Send("0-hello\r\n"),
                ScriptedServer::Pause(100), ScriptedServer::Send("250 SIZE 1000\r\n")});
  const Outcome o = Run(steps);
  EXPECT_EQ(o.nResult, 1) << o.strError.toStdString();
  EXPECT_EQ(o.received, WholeExchange());
}

TEST_F(SmtpScripted, MultiLineReplyTakesTheCodeFromItsLastLine)
{
  const Outcome o = Run(Accepting("250 hello\r\n", "250-queued as 17\r\n250 ok\r\n"));
  EXPECT_EQ(o.nResult, 1);
  // The text keeps all lines of the reply, not just the one that gave the code.
  EXPECT_EQ(o.strError, QStringLiteral("250-queued as 17\r\n250 ok\r\n"));
}

TEST_F(SmtpScripted, BodyShapes)
{
  struct Case {
    const char* body;
    const char* onWire;  // between the header block and the terminator
  };
  // Line ends become CRLF before dots are doubled. In "bare\n.\nlf" the dot stands at the start of
  // a line only after that step; StuffDots() alone does not count a bare LF as a line start. A
  // missing final CRLF is added, an existing one is not doubled, and an empty body stays empty.
  const Case cases[] = {
      {"x", "x\r\n"},
      {"", ""},
      {".a\r\nb.c\r\n..d", "..a\r\nb.c\r\n...d\r\n"},
      {"line\r\n", "line\r\n"},
      // As typed in the dialog: LF only; the lone "." must not end the data.
      {"bare\n.\nlf", "bare\r\n..\r\nlf\r\n"},
      {"cr\r.", "cr\r\n..\r\n"},
  };
  for (const Case& c : cases) {
    CMsg msg = SimpleMessage();
    msg.m_strBody = QString::fromLatin1(c.body);
    const Outcome o = Run(Accepting(), msg);
    EXPECT_EQ(o.nResult, 1) << c.body;
    EXPECT_EQ(o.received, WholeExchange(c.onWire)) << c.body;
  }
}

TEST_F(SmtpScripted, EachAddressOfToAndCcIsItsOwnRecipient)
{
  CMsg msg = SimpleMessage();
  msg.m_strFromAddress = QStringLiteral("me@example.com");
  msg.m_strToAddress = QStringLiteral("a@example.com, b@example.com");
  msg.m_strCcAddress = QStringLiteral("c@example.com;");
  Steps steps = Accepting();
  // Index 7 follows the first RCPT reply. The two added pairs serve the second To address and the
  // Cc address; the trailing ";" in Cc must not produce a fourth recipient.
  steps.insert(steps.begin() + 7, {ScriptedServer::Line(), ScriptedServer::Send("250 ok\r\n"),
                                   ScriptedServer::Line(), ScriptedServer::Send("250 ok\r\n")});
  const Outcome o = Run(steps, msg);
  EXPECT_EQ(o.nResult, 1) << o.strError.toStdString();
  EXPECT_NE(o.received.find("MAIL FROM:<me@example.com>\r\nRCPT TO:<a@example.com>\r\n"
                            "RCPT TO:<b@example.com>\r\nRCPT TO:<c@example.com>\r\nDATA\r\n"),
            std::string::npos)
      << o.received;
  // To: has a second blank for its empty name, Cc: has one blank.
  EXPECT_NE(o.received.find("To:  <a@example.com>, <b@example.com>\r\nCc: <c@example.com>\r\n"),
            std::string::npos)
      << o.received;
}

TEST_F(SmtpScripted, StoredEnvelopeSenderIsTheReversePathAndTheSenderHeader)
{
  CMsg msg = SimpleMessage();
  msg.m_strFromAddress = QStringLiteral("me@example.com");
  // When this field is empty, MAIL FROM uses the From address and no Sender header is written.
  msg.m_strEnvelopeFrom = QStringLiteral("bounce@example.com");
  const Outcome o = Run(Accepting(), msg);
  EXPECT_EQ(o.nResult, 1);
  EXPECT_NE(o.received.find("MAIL FROM:<bounce@example.com>\r\n"), std::string::npos);
  EXPECT_NE(o.received.find("Subject: Hi\r\nSender: <bounce@example.com>\r\nTo:"),
            std::string::npos);
}

TEST_F(SmtpScripted, TranscriptStartsAtMailFromAndHoldsNoPassword)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("smtp.log"));
  {
    // The inner block destroys the connection before the log is read.
    ScriptedServer server(Accepting());
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), path, server.Port(), kShortWaits);
    ASSERT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(SimpleMessage()), 1);
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray log = f.readAll();
  // The number in brackets is the length of the reply with its CRLF: "250 sender ok" has 13
  // characters, so 15. EHLO and its reply come earlier in the exchange and are absent here.
  EXPECT_TRUE(log.startsWith("Sent: MAIL FROM:<>\r\n\r\nReceived: 250 sender ok\r\n(15)\r\n"))
      << log.constData();
  EXPECT_TRUE(log.endsWith("Sent: QUIT\r\n\r\nReceived: 221 bye\r\n(9)\r\n")) << log.constData();
}

TEST(Smtp, TranscriptThatCannotBeOpenedFailsInit)
{
  CSMTPConnection conn(QStringLiteral("127.0.0.1"), QStringLiteral("/nonexistent-dir/x/smtp.log"));
  // Init() opens the transcript, so a bad path shows up before any connection is tried.
  EXPECT_FALSE(conn.Init());
}

TEST(Smtp, NobodyListeningGivesTheConnectText)
{
  const std::uint16_t nPort = netpeers::ClosedPort();
  CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), nPort, CSMTPTimeouts::All(2000));
  // Init() succeeds with nobody listening; the connection is made in SendMessage().
  ASSERT_TRUE(conn.Init());
  EXPECT_EQ(conn.SendMessage(SimpleMessage()), -1);
  EXPECT_EQ(conn.GetError(),
            QStringLiteral("Unable to connect to the SMTP server 127.0.0.1 on port %1: "
                           "Connection refused.")
                .arg(nPort));
}

// A line break in any value that reaches a command or a header line would
// let the text start a command or header of its own.
TEST(Smtp, UnsafeAddressesOrHeadersAreRefusedBeforeConnecting)
{
  struct Case {
    const char* name;
    // A pointer to member lets one table put its value into any QString field of the message.
    QString CMsg::*member;
    const char* value;
  };
  // Address fields take bare addresses only, so brackets, inner blanks, control characters and
  // "Ann <a@x>" are refused as well as line breaks. Extra headers may hold CRLF between lines, but
  // no bare LF, no empty line and no line that is just a dot. A list made of separators alone
  // counts as having no recipient.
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
      {"bracket in to", &CMsg::m_strToAddress, "a@x> NOTIFY=NEVER"},
      {"name with address", &CMsg::m_strToAddress, "Ann <a@x>"},
      {"blank inside", &CMsg::m_strCcAddress, "c @x"},
      {"control character", &CMsg::m_strFromAddress, "me\x01@x"},
      {"bracket in from", &CMsg::m_strFromAddress, "me@x>"},
      {"no recipient", &CMsg::m_strToAddress, " ; , "},
  };
  for (const Case& c : cases) {
    // A new listener for each row, so a connection seen here can only come from this row's
    // message.
    netpeers::Listener listener;
    CMsg msg = SimpleMessage();
    msg.m_strMimeVersion = QStringLiteral("1.0");
    msg.*(c.member) = QString::fromLatin1(c.value);
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), listener.Port(),
                         CSMTPTimeouts::All(2000));
    ASSERT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(msg), -1) << c.name;
    EXPECT_TRUE(conn.GetError().startsWith(QStringLiteral("The message was not sent"))) << c.name;
    EXPECT_FALSE(listener.HadConnection()) << c.name;
  }
}

TEST_F(SmtpScripted, WholeExtraHeaderLinesAreSentUnchanged)
{
  CMsg msg = SimpleMessage();
  // The last line has no CRLF; the client adds it and then the empty line that ends the headers.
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
  // One dot is added whatever number the line starts with, so ".." becomes "...". The last row
  // shows that callers must turn bare LF into CRLF first.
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
  // The last line decides: "220-a" followed by an empty line gives 0, as does a reply without
  // digits. Leading blanks are skipped, and a missing final CRLF does no harm.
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
    // The reply is put straight into the buffer, so no connection is needed.
    sock.m_szReply = c.reply;
    EXPECT_EQ(sock.GetReplyCode(), c.code) << c.reply;
    // GetReplyCode() also moves the text to m_strLastReply and empties the buffer, so that the
    // next reply starts from nothing.
    EXPECT_EQ(sock.m_strLastReply, QString::fromLatin1(c.reply));
    EXPECT_TRUE(sock.m_szReply.isEmpty());
  }
}
