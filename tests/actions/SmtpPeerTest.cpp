// Delivery to a real SMTP server (aiosmtpd) on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "DialogAction.h"
#include "NetPeers.h"
#include "TestEnv.h"
#include "actions/CDlgEmail.h"
#include "actions/CSMTPConnection.h"
#include "actions/CSMTPSocket.h"
#include "model/CMsg.h"

namespace {
// Each message as aiosmtpd hands it over: envelope and the data after the
// server has removed the dot-stuffing.
// With the argument "no8bit" the server does not offer 8BITMIME. The
// message as Python's e-mail parser reads it comes along: subject and body
// decoded.
const QByteArray kServer = R"PY(
import asyncio, email, email.policy, json, sys
from aiosmtpd.smtp import SMTP

no8bit = "no8bit" in sys.argv[1:]

class Recorder:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if no8bit:
            responses = [r for r in responses if "8BITMIME" not in r]
            responses[-1] = "250 " + responses[-1][4:]
        return responses

    async def handle_DATA(self, server, session, envelope):
        parsed = email.message_from_bytes(envelope.original_content,
                                          policy=email.policy.default)
        rec = {"from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
               "helo": session.host_name, "body8": envelope.smtp_utf8 or "",
               "subject": str(parsed["subject"]), "text": parsed.get_content(),
               "id": str(parsed["message-id"]),
               "data": envelope.original_content.decode("latin-1")}
        print("MSG " + json.dumps(rec), flush=True)
        return "250 Message accepted"

async def main():
    loop = asyncio.get_running_loop()
    srv = await loop.create_server(lambda: SMTP(Recorder(), hostname="peer"),
                                   "127.0.0.1", 0)
    print("PORT %d" % srv.sockets[0].getsockname()[1], flush=True)
    await srv.serve_forever()

asyncio.run(main())
)PY";

// Runs a server process of its own for each test; m_peer ends it when the fixture is destroyed.
// Deliver sends through CSMTPConnection and returns what the server recorded, so a test compares
// the message it built with what came out at the other end. If the server cannot start, for
// example because aiosmtpd is not installed, the test is skipped rather than failed.
class SmtpPeer : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QString why;
    // Args is virtual, and SetUp runs after construction, so a derived fixture's override is the
    // one called here.
    if (!m_peer.Start(kServer, Args(), why))
      GTEST_SKIP() << "aiosmtpd peer could not start: " << why.toStdString();
    testenv::SetNow(1772719629);  // Thu, 05 Mar 2026 14:07:09 UTC
  }
  void TearDown() override { testenv::ResetNow(); }
  virtual QStringList Args() const { return {}; }

  // Sends one message over a new connection and returns the server's record of it. The checks are
  // EXPECT because ASSERT cannot be used in a function that returns a value; when no record
  // arrives the result is an empty object, and the caller's comparisons fail in turn.
  QJsonObject Deliver(const CMsg& msg)
  {
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), m_peer.Port(),
                         CSMTPTimeouts::All(30000));
    EXPECT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(msg), 1) << conn.GetError().toStdString();
    EXPECT_TRUE(conn.GetError().startsWith(QStringLiteral("250"))) << conn.GetError().toStdString();
    // The handler prints its record before it answers 250, so after a successful send the line is
    // already on its way. Each call takes one line, which keeps a second delivery in the same test
    // from reading the first one's record.
    const QByteArray line = m_peer.ReadLine(10000);
    EXPECT_TRUE(line.startsWith("MSG ")) << line.constData();
    // Skips the four characters of "MSG " so that the JSON starts at its brace.
    return QJsonDocument::fromJson(line.mid(4)).object();
  }

  netpeers::PythonPeer m_peer;
};

// Splits at CR LF only: a bare LF stays inside an item and spoils the comparison. Data that ends
// in a line end gives an empty last item, so "x\r\n\r\n" becomes x and two empty items, joined as
// "x||".
QStringList Lines(const QString& data)
{
  return data.split(QStringLiteral("\r\n"));
}
}  // namespace

TEST_F(SmtpPeer, OneRecipientWithEmptyNamesAndDotStuffedBody)
{
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  // Two lines begin with a dot, and the last is nothing but a dot: sent unstuffed, it would end
  // the data early.
  msg.m_strBody = QStringLiteral("First line\r\n.starts with a dot\r\nmid.dot\r\n.");
  const QJsonObject rec = Deliver(msg);
  // The empty reverse path, as the server writes it.
  EXPECT_EQ(rec[QStringLiteral("from")].toString(), QStringLiteral("<>"));
  EXPECT_EQ(rec[QStringLiteral("helo")].toString(), CSMTPSocket::LocalDomain());
  EXPECT_EQ(rec[QStringLiteral("rcpt")].toArray(), QJsonArray{QStringLiteral("to@example.com")});

  const QStringList lines = Lines(rec[QStringLiteral("data")].toString());
  // Five header lines, the blank line and four body lines make ten, enough for the indexes below;
  // the joined comparison then fixes the exact end.
  ASSERT_GE(lines.size(), 10);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Message-ID: <0305126140709.")));
  EXPECT_EQ(lines[1], QStringLiteral("Date: Thu, 05 Mar 2026 14:07:09 +0000"));
  EXPECT_EQ(lines[2], QStringLiteral("From:  <>"));
  EXPECT_EQ(lines[3], QStringLiteral("Subject: "));
  EXPECT_EQ(lines[4], QStringLiteral("To:  <to@example.com>"));
  EXPECT_EQ(lines[5], QString());
  // The server undoes the stuffing, so the body arrives as written, and the
  // message ends with one empty line.
  EXPECT_EQ(lines.mid(6).join(QLatin1Char('|')).toStdString(),
            "First line|.starts with a dot|mid.dot|.||");
}

TEST_F(SmtpPeer, CopyRecipientGetsTheSecondRcptAndACcLine)
{
  CMsg msg;
  msg.m_strFromName = QStringLiteral("Ann Example");
  msg.m_strFromAddress = QStringLiteral("ann@example.com");
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strCcAddress = QStringLiteral("cc@example.com");
  msg.m_strSubject = QStringLiteral("Reminder");
  msg.m_strBody = QStringLiteral("x");
  const QJsonObject rec = Deliver(msg);
  EXPECT_EQ(rec[QStringLiteral("rcpt")].toArray(),
            (QJsonArray{QStringLiteral("to@example.com"), QStringLiteral("cc@example.com")}));
  const QStringList lines = Lines(rec[QStringLiteral("data")].toString());
  ASSERT_GE(lines.size(), 8);
  // Skips Message-ID and Date. The first "||" is the blank line between headers and body, the
  // second the line end of "x" and the empty line after it.
  EXPECT_EQ(lines.mid(2).join(QLatin1Char('|')).toStdString(),
            "From: Ann Example <ann@example.com>|Subject: Reminder|To:  <to@example.com>|"
            "Cc: <cc@example.com>||x||");
}

namespace {
// The same tests' server, started with the argument that makes its EHLO reply leave out 8BITMIME.
// The script then rewrites the start of the last remaining reply line to "250 ", since a hyphen
// there would tell the client that more lines follow.
class SmtpPeerWithout8Bit : public SmtpPeer {
 protected:
  QStringList Args() const override { return {QStringLiteral("no8bit")}; }
};

// Text chosen to strain the encoders: letters of several scripts, emoji that take two UTF-16 units
// each in a QString, a "=" that quoted-printable must escape, bare LF line ends and a line holding
// only a dot. Each call builds an equal message, so a test can call it again for the expected
// subject.
CMsg Unicode()
{
  CMsg msg;
  msg.m_strFromName = QStringLiteral("Jörg Ærøskøbing");
  msg.m_strFromAddress = QStringLiteral("jorg@example.com");
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strSubject = QStringLiteral("Réveil ☕ будильник — напоминание о встрече 🚀🚀🚀 в пятницу");
  msg.m_strBody = QStringLiteral(
      "Привет, мир 🌍\n.\nstraße = ok; a line that is long enough "
      "to need a soft break when it is quoted-printable: ☕☕☕☕☕");
  return msg;
}

// What the reader sees: the body as sent, its line ends CR LF.
const QString kUnicodeText = QStringLiteral(
    "Привет, мир 🌍\r\n.\r\nstraße = ok; a line that is long enough to need a soft break when "
    "it is quoted-printable: ☕☕☕☕☕\r\n\r\n");
}  // namespace

TEST_F(SmtpPeer, UnicodeSubjectAndBodyArriveDecodedAsEightBit)
{
  const QJsonObject rec = Deliver(Unicode());
  EXPECT_EQ(rec[QStringLiteral("subject")].toString(), Unicode().m_strSubject);
  EXPECT_EQ(rec[QStringLiteral("text")].toString(), kUnicodeText);
  // The server decodes the raw bytes as Latin-1, one character per byte, so non-ASCII text looks
  // garbled here. This string serves for the ASCII header lines; the decoded text is compared
  // through "subject" and "text" above.
  const QString data = rec[QStringLiteral("data")].toString();
  EXPECT_TRUE(data.contains(QStringLiteral("Content-Type: text/plain; charset=UTF-8\r\n")));
  EXPECT_TRUE(data.contains(QStringLiteral("Content-Transfer-Encoding: 8bit\r\n")));
  EXPECT_TRUE(data.contains(QStringLiteral("From: =?UTF-8?B?")));
}

TEST_F(SmtpPeerWithout8Bit, UnicodeBodyGoesQuotedPrintableWhenEightBitIsNotOffered)
{
  const QJsonObject rec = Deliver(Unicode());
  EXPECT_EQ(rec[QStringLiteral("subject")].toString(), Unicode().m_strSubject);
  EXPECT_EQ(rec[QStringLiteral("text")].toString(), kUnicodeText);
  const QString data = rec[QStringLiteral("data")].toString();
  EXPECT_TRUE(data.contains(QStringLiteral("Content-Transfer-Encoding: quoted-printable\r\n")));
  // One character stands for one byte here, so a value below 0x80 means a 7-bit byte. ASSERT stops
  // at the first offender instead of reporting each one.
  for (QChar c : data) ASSERT_LT(c.unicode(), 0x80) << "8-bit byte on a 7-bit path";
  // Covers the header lines as well as the body, so the long encoded subject has to be folded too.
  // The split has removed the CR LF, which does not count towards the 78.
  for (const QString& line : data.split(QStringLiteral("\r\n")))
    EXPECT_LE(line.size(), 78) << line.toStdString();
}

// As a user would write it: in the e-mail dialog, with Enter between lines
// and a line holding only ".", and two addresses in To.
TEST_F(SmtpPeer, BodyFromTheDialogArrivesIntactWithCrLf)
{
  CDlgEmail dlg;
  dlg.show();
  auto* pTo = dlg.Item<QLineEdit>(IDC_EMAIL_TO);
  QTest::keyClicks(pTo, "a@example.com; b@example.com");
  auto* pBody = dlg.Item<QPlainTextEdit>(IDC_EMAIL_BODY);
  pBody->setFocus();
  QTest::keyClicks(pBody, "first");
  QTest::keyClick(pBody, Qt::Key_Return);
  QTest::keyClicks(pBody, ".");
  QTest::keyClick(pBody, Qt::Key_Return);
  // If the dot line above went out unstuffed, the message would end there and the server would
  // take this line as a command.
  QTest::keyClicks(pBody, "QUIT");
  QTest::mouseClick(dlg.GetDlgItem(DLG_IDOK), Qt::LeftButton);
  // Without an accepted dialog there is no point in delivering its message.
  ASSERT_EQ(dlg.result(), QDialog::Accepted);

  const QJsonObject first = Deliver(dlg.m_msg);
  // The single To field, split at the semicolon, has to become two envelope recipients in the
  // order typed.
  EXPECT_EQ(first[QStringLiteral("rcpt")].toArray(),
            (QJsonArray{QStringLiteral("a@example.com"), QStringLiteral("b@example.com")}));
  const QString data = first[QStringLiteral("data")].toString();
  // The blank line after the headers, the three typed lines, then one empty line at the end.
  EXPECT_TRUE(data.endsWith(QStringLiteral("\r\n\r\nfirst\r\n.\r\nQUIT\r\n\r\n")))
      << data.toStdString();
  // With each CR LF pair taken out, an LF that remains was sent without its CR. The replacement
  // works on a copy, as replace changes the string it is called on.
  EXPECT_FALSE(
      QString(data).replace(QStringLiteral("\r\n"), QString()).contains(QLatin1Char('\n')));

  // The same second, the same message: another identifier.
  const QJsonObject second = Deliver(dlg.m_msg);
  EXPECT_FALSE(first[QStringLiteral("id")].toString().isEmpty());
  // The clock stands still and the message is unchanged, so a difference shows that the identifier
  // is made anew for each delivery.
  EXPECT_NE(first[QStringLiteral("id")].toString(), second[QStringLiteral("id")].toString());
}
