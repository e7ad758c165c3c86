// STARTTLS, implicit TLS and login against aiosmtpd on 127.0.0.1, with a
// certificate authority made for the test and trusted through SSL_CERT_FILE.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "NetPeers.h"
#include "TestEnv.h"
#include "actions/CActionsNet.h"
#include "actions/CSMTPConnection.h"
#include "actions/Keyring.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"

using netpeers::ScriptedServer;

namespace {
// The Python script below compares the login with these same two values, so changing one here
// without changing the script makes the authenticator report "ok": false.
const QString kUser = QStringLiteral("ann");
const QString kPassword = QStringLiteral("s3cret pass");

// Modes: "starttls" (STARTTLS and login required), "tls" (TLS from the
// first byte, login required), "plain" (neither offered).
const QByteArray kServer = R"PY(
import asyncio, json, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

mode, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)

class Recorder:
    async def handle_DATA(self, server, session, envelope):
        tls = (session.ssl is not None
               or server.transport.get_extra_info("sslcontext") is not None)
        print("MSG " + json.dumps({"from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
                                   "tls": tls,
                                   "data": envelope.original_content.decode("latin-1")}),
              flush=True)
        return "250 Message accepted"

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == b"ann"
          and auth_data.password == b"s3cret pass")
    print("AUTH " + json.dumps({"mechanism": mechanism, "ok": ok,
                                "tls": session.ssl is not None}), flush=True)
    return AuthResult(success=ok)

def factory():
    if mode == "starttls":
        return SMTP(Recorder(), hostname="peer", tls_context=ctx, require_starttls=True,
                    auth_required=True, auth_require_tls=True, authenticator=authenticator)
    if mode == "tls":
        return SMTP(Recorder(), hostname="peer", auth_required=True, auth_require_tls=False,
                    authenticator=authenticator)
    return SMTP(Recorder(), hostname="peer")

async def main():
    loop = asyncio.get_running_loop()
    srv = await loop.create_server(factory, "127.0.0.1", 0,
                                   ssl=ctx if mode == "tls" else None)
    print("PORT %d" % srv.sockets[0].getsockname()[1], flush=True)
    await srv.serve_forever()

asyncio.run(main())
)PY";

// Holds the certificates, the trust setting and one server for each test. Members are destroyed in
// reverse order of declaration, so the peer goes first, then the environment setting, and the CA
// whose file that setting names goes last.
class SmtpTls : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The || chain stops at the first failure, so why still holds the reason for that one. Each
    // bad certificate has a single flaw: "other" is issued by the CA but for a different name,
    // while "self" has the right name but is self-signed.
    QString why;
    if (!m_ca.Make(why) ||
        !m_ca.Issue(QStringLiteral("good"), QStringLiteral("localhost"), false, why) ||
        !m_ca.Issue(QStringLiteral("other"), QStringLiteral("other.example"), false, why) ||
        !m_ca.Issue(QStringLiteral("self"), QStringLiteral("localhost"), true, why))
      GTEST_SKIP() << "test certificates could not be made: " << why.toStdString();
    m_env = std::make_unique<netpeers::ScopedEnv>("SSL_CERT_FILE", m_ca.CaFile().toLocal8Bit());
    ActionsNetConfig().smtpTimeouts = CSMTPTimeouts::All(30000);
    // UseSettings saves a user and a server but no password, so the password is supplied here.
    // User and server must be the same pair that UseSettings writes.
    SetSessionSmtpPassword(kUser, QStringLiteral("localhost"), kPassword);
  }
  void TearDown() override { ActionsNetConfig() = CActionsNetConfig(); }

  // Returns false and leaves the reason in m_strSkip instead of skipping itself, because
  // GTEST_SKIP only returns from the function it stands in. The test body has to do the skipping.
  bool StartPeer(const char* pszMode, const char* pszCert = "good")
  {
    QString why;
    const QString base = m_ca.Path(QString::fromLatin1(pszCert));
    // The list becomes sys.argv[1] to [3] of the script. The certificate is passed even for
    // "plain", since the script loads it before it looks at the mode.
    if (!m_peer.Start(kServer, {QString::fromLatin1(pszMode), base + ".pem", base + ".key"}, why)) {
      m_strSkip = "aiosmtpd peer could not start: " + why.toStdString();
      return false;
    }
    return true;
  }

  // Call it after the peer has started: the script binds to port 0, so the port is known only once
  // the system has picked one. Loading first keeps the stored values of the fields that are not
  // set here.
  static void UseSettings(std::uint16_t nPort, int nSecurity, bool bLogin)
  {
    CAlarmRegValues v;
    LoadSettings(v);
    v.m_strSMTPServer = QStringLiteral("localhost");
    v.m_nSMTPPort = nPort;
    v.m_nSMTPSecurity = nSecurity;
    v.m_bSMTPLogin = bLogin;
    v.m_strSMTPUser = kUser;
    SaveSettings(v);
  }

  // No recipient name is set, which is why the expected To header has two spaces before the
  // address.
  static CActions Mail()
  {
    CMsg msg;
    msg.m_strFromName = QStringLiteral("Ann");
    msg.m_strFromAddress = QStringLiteral("ann@example.com");
    msg.m_strToAddress = QStringLiteral("to@example.com");
    msg.m_strSubject = QStringLiteral("Secure");
    msg.m_strBody = QStringLiteral("Over TLS");
    CActions actions;
    actions.SetEmail(msg);
    return actions;
  }

  // Takes one line off the peer's output, whatever its kind. Calls must follow the order in which
  // the server prints, AUTH before MSG: asking for "MSG" while an AUTH line is next uses that line
  // up and returns an empty object. Missing keys then read as false or empty text, so the checks
  // fail without a crash.
  QJsonObject Record(const char* pszKind, int nTimeoutMs = 5000)
  {
    const QByteArray line = m_peer.ReadLine(nTimeoutMs);
    const QByteArray prefix = QByteArray(pszKind) + ' ';
    if (!line.startsWith(prefix))
      return QJsonObject();
    return QJsonDocument::fromJson(line.mid(prefix.size())).object();
  }

  netpeers::TestCa m_ca;
  std::unique_ptr<netpeers::ScopedEnv> m_env;
  netpeers::PythonPeer m_peer;
  std::string m_strSkip;
};
}  // namespace

TEST_F(SmtpTls, StartTlsAndLoginDeliverWithTheRightHeaders)
{
  if (!StartPeer("starttls"))
    GTEST_SKIP() << m_strSkip;
  UseSettings(m_peer.Port(), SMTP_SECURITY_STARTTLS, true);
  QString strError;
  EXPECT_TRUE(SendEmail(Mail(), strError)) << strError.toStdString();
  // The authenticator takes "tls" from the session at the moment of login, so a true value shows
  // that the password went out after the switch to TLS.
  const QJsonObject auth = Record("AUTH");
  EXPECT_EQ(auth[QLatin1String("mechanism")].toString(), QStringLiteral("PLAIN"));
  EXPECT_TRUE(auth[QLatin1String("ok")].toBool());
  EXPECT_TRUE(auth[QLatin1String("tls")].toBool());
  const QJsonObject msg = Record("MSG");
  EXPECT_TRUE(msg[QLatin1String("tls")].toBool());
  EXPECT_EQ(msg[QLatin1String("from")].toString(), QStringLiteral("ann@example.com"));
  const QStringList lines = msg[QLatin1String("data")].toString().split(QStringLiteral("\r\n"));
  // Guards the indexing below: two headers checked by their start, three compared in full, and the
  // empty line that ends the headers.
  ASSERT_GE(lines.size(), 6);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Message-ID: <")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Date: ")));
  // mid(2, 4) takes From, Subject, To and the empty separator line. Joining that empty fourth item
  // is what puts the trailing '|' in the expected text.
  EXPECT_EQ(lines.mid(2, 4).join(QLatin1Char('|')),
            QStringLiteral("From: Ann <ann@example.com>|Subject: Secure|To:  <to@example.com>|"));
}

TEST_F(SmtpTls, ImplicitTlsOnItsOwnPort)
{
  if (!StartPeer("tls"))
    GTEST_SKIP() << m_strSkip;
  UseSettings(m_peer.Port(), SMTP_SECURITY_TLS, true);
  QString strError;
  EXPECT_TRUE(SendEmail(Mail(), strError)) << strError.toStdString();
  // Only the MSG record is asked about TLS here. aiosmtpd fills session.ssl on STARTTLS, and the
  // AUTH record looks at nothing else, whereas handle_DATA also checks the transport's sslcontext.
  EXPECT_TRUE(Record("AUTH")[QLatin1String("ok")].toBool());
  EXPECT_TRUE(Record("MSG")[QLatin1String("tls")].toBool());
}

// The transcript starts at MAIL FROM, but nothing of the login may reach it
// in any case.
TEST_F(SmtpTls, TranscriptHoldsNoPassword)
{
  if (!StartPeer("starttls"))
    GTEST_SKIP() << m_strSkip;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("smtp.log"));
  {
    // The inner block destroys the connection before the log is read back. The login is filled in
    // by hand because this test bypasses SendEmail and the saved settings.
    CSMTPConnection conn(QStringLiteral("localhost"), path, m_peer.Port(),
                         CSMTPTimeouts::All(30000));
    CSMTPLogin login;
    login.nSecurity = SMTP_SECURITY_STARTTLS;
    login.bLogin = true;
    login.strUser = kUser;
    login.strPassword = kPassword;
    conn.SetLogin(login);
    ASSERT_TRUE(conn.Init());
    EXPECT_EQ(conn.SendMessage(Mail().m_msg.Get()), 1) << conn.GetError().toStdString();
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray log = f.readAll();
  // Proves that the transcript was written at all; the absence checks below would also pass on an
  // empty log.
  EXPECT_TRUE(log.contains("MAIL FROM:<ann@example.com>")) << log.constData();
  // The password is looked for as plain text, as Base64 on its own as AUTH LOGIN sends it, and
  // inside the Base64 of NUL, user, NUL, password as AUTH PLAIN sends it. The first NUL is built
  // with QByteArray(1, '\0') because a C string literal would end there.
  for (const QByteArray& secret :
       {kPassword.toUtf8(), kPassword.toUtf8().toBase64(),
        (QByteArray(1, '\0') + "ann" + '\0' + kPassword.toUtf8()).toBase64()})
    EXPECT_FALSE(log.contains(secret)) << secret.constData();
}

// A certificate that does not prove the server's name fails the send with a
// message naming the server and the reason; nothing is delivered, and the
// next send to a proper server goes through.
TEST_F(SmtpTls, UnverifiedCertificatesFailTheSend)
{
  struct Case {
    const char* cert;
    int nSecurity;
    const char* reason;
  };
  // Both flawed certificates are tried with both ways of starting TLS, since verification has to
  // hold on each path.
  const Case cases[] = {
      {"other", SMTP_SECURITY_STARTTLS, "host name did not match"},
      {"self", SMTP_SECURITY_STARTTLS, "self-signed"},
      {"other", SMTP_SECURITY_TLS, "host name did not match"},
      {"self", SMTP_SECURITY_TLS, "self-signed"},
  };
  for (const Case& c : cases) {
    // A peer of its own for each case, because mode and certificate are fixed when the script
    // starts. m_peer stays free for the good send at the end.
    netpeers::PythonPeer peer;
    QString why;
    const QString base = m_ca.Path(QString::fromLatin1(c.cert));
    if (!peer.Start(kServer,
                    {QString::fromLatin1(c.nSecurity == SMTP_SECURITY_TLS ? "tls" : "starttls"),
                     base + ".pem", base + ".key"},
                    why))
      GTEST_SKIP() << "aiosmtpd peer could not start: " << why.toStdString();
    UseSettings(peer.Port(), c.nSecurity, true);
    QString strError;
    EXPECT_FALSE(SendEmail(Mail(), strError)) << c.cert;
    EXPECT_TRUE(strError.startsWith(
        QStringLiteral("The secure connection to the SMTP server localhost failed: ")))
        << strError.toStdString();
    EXPECT_TRUE(strError.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
        << strError.toStdString();
    EXPECT_TRUE(peer.ReadLine(500).isEmpty()) << c.cert;  // no login, no message
  }
  // Runs in the same process after the four failures, so any state left behind by a failed
  // verification would show here.
  if (!StartPeer("starttls"))
    GTEST_SKIP() << m_strSkip;
  UseSettings(m_peer.Port(), SMTP_SECURITY_STARTTLS, true);
  QString strError;
  EXPECT_TRUE(SendEmail(Mail(), strError)) << strError.toStdString();
}

// Asked for STARTTLS, a server without it gets nothing but EHLO and QUIT.
TEST_F(SmtpTls, ServerWithoutStartTlsGetsNothingInClearText)
{
  // The steps run in order: greeting, one line read, a reply that lists AUTH PLAIN but not
  // STARTTLS, one more line read, goodbye. Offering AUTH gives a client that ignored the missing
  // STARTTLS the chance to log in.
  ScriptedServer server({ScriptedServer::Send("220 ready\r\n"), ScriptedServer::Line(),
                         ScriptedServer::Send("250-peer\r\n250-8BITMIME\r\n250 AUTH PLAIN\r\n"),
                         ScriptedServer::Line(), ScriptedServer::Send("221 bye\r\n")});
  UseSettings(server.Port(), SMTP_SECURITY_STARTTLS, true);
  QString strError;
  EXPECT_FALSE(SendEmail(Mail(), strError));
  EXPECT_EQ(strError, QStringLiteral("The SMTP server localhost does not offer STARTTLS, which "
                                     "the settings ask for. Nothing was sent."));
  // Compares everything the server received, so a single AUTH or MAIL line would break the match.
  EXPECT_EQ(server.Received(), "EHLO " + CSMTPSocket::LocalDomain().toStdString() + "\r\nQUIT\r\n");
}

TEST_F(SmtpTls, LoginWithoutEncryptionOnlyWhenAllowed)
{
  if (!StartPeer("plain"))
    GTEST_SKIP() << m_strSkip;
  // Login is wanted but no encryption is chosen. The send has to stop with the reason, and the
  // silent peer below confirms that no message was accepted.
  UseSettings(m_peer.Port(), SMTP_SECURITY_NONE, true);
  QString strError;
  EXPECT_FALSE(SendEmail(Mail(), strError));
  EXPECT_TRUE(strError.contains(QLatin1String("the connection is not encrypted")))
      << strError.toStdString();
  EXPECT_TRUE(m_peer.ReadLine(300).isEmpty());
}
