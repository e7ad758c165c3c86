// Delivery to a real SMTP server (aiosmtpd) on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "NetPeers.h"
#include "TestEnv.h"
#include "actions/CSMTPConnection.h"
#include "model/CMsg.h"

namespace {
// Each message as aiosmtpd hands it over: envelope and the data after the
// server has removed the dot-stuffing.
const QByteArray kServer = R"PY(
import asyncio, json, sys
from aiosmtpd.smtp import SMTP

class Recorder:
    async def handle_DATA(self, server, session, envelope):
        rec = {"from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
               "helo": session.host_name,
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

class SmtpPeer : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QString why;
    if (!m_peer.Start(kServer, {}, why))
      GTEST_SKIP() << "aiosmtpd peer could not start: " << why.toStdString();
    testenv::SetNow(1772719629);  // Thu, 05 Mar 2026 14:07:09 UTC
  }
  void TearDown() override { testenv::ResetNow(); }

  QJsonObject Deliver(const CMsg& msg)
  {
    CSMTPConnection conn(QStringLiteral("127.0.0.1"), QString(), m_peer.Port(),
                         CSMTPTimeouts::All(5000));
    EXPECT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(msg), 1) << conn.GetError().toStdString();
    EXPECT_TRUE(conn.GetError().startsWith(QStringLiteral("250"))) << conn.GetError().toStdString();
    const QByteArray line = m_peer.ReadLine(10000);
    EXPECT_TRUE(line.startsWith("MSG ")) << line.constData();
    return QJsonDocument::fromJson(line.mid(4)).object();
  }

  netpeers::PythonPeer m_peer;
};

QStringList Lines(const QString& data)
{
  return data.split(QStringLiteral("\r\n"));
}
}  // namespace

TEST_F(SmtpPeer, OneRecipientWithEmptyNamesAndDotStuffedBody)
{
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strBody = QStringLiteral("First line\r\n.starts with a dot\r\nmid.dot\r\n.");
  const QJsonObject rec = Deliver(msg);
  // The empty reverse path, as the server writes it.
  EXPECT_EQ(rec[QStringLiteral("from")].toString(), QStringLiteral("<>"));
  EXPECT_EQ(rec[QStringLiteral("helo")].toString(), CSMTPSocket::LocalDomain());
  EXPECT_EQ(rec[QStringLiteral("rcpt")].toArray(), QJsonArray{QStringLiteral("to@example.com")});

  const QStringList lines = Lines(rec[QStringLiteral("data")].toString());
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
  EXPECT_EQ(lines.mid(2).join(QLatin1Char('|')).toStdString(),
            "From: Ann Example <ann@example.com>|Subject: Reminder|To:  <to@example.com>|"
            "Cc: <cc@example.com>||x||");
}
