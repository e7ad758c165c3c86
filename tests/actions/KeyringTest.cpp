// The mail password in a real keyring: gnome-keyring-daemon on a private
// D-Bus session bus, and a send from a worker thread that reads it back.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "NetPeers.h"
#include "TestEnv.h"
#include "actions/CActionsNet.h"
#include "actions/Keyring.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"

namespace {
const QString kServerName = QStringLiteral("127.0.0.1");
const QString kUser = QStringLiteral("anna");
const QString kPassword = QStringLiteral("k3yring pass");

// Plain SMTP with a login that need not be encrypted: the keyring's
// password is what the server checks.
const QByteArray kServer = R"PY(
import asyncio, json
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

class Recorder:
    async def handle_DATA(self, server, session, envelope):
        print("MSG " + json.dumps({"rcpt": envelope.rcpt_tos}), flush=True)
        return "250 Message accepted"

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == b"anna"
          and auth_data.password == b"k3yring pass")
    print("AUTH " + json.dumps({"ok": ok}), flush=True)
    return AuthResult(success=ok)

async def main():
    loop = asyncio.get_running_loop()
    srv = await loop.create_server(
        lambda: SMTP(Recorder(), hostname="peer", auth_required=True, auth_require_tls=False,
                     authenticator=authenticator), "127.0.0.1", 0)
    print("PORT %d" % srv.sockets[0].getsockname()[1], flush=True)
    await srv.serve_forever()

asyncio.run(main())
)PY";

// A daemon that ends with this process, however it ends: a shell starts
// it and stops it once its input, a pipe from here, reaches its end. The
// bus must outlive every test of the process, as GLib ends a process whose
// session bus goes away.
QProcess* StartBound(const QString& strCommand, const QString& strProgram)
{
  auto* p = new QProcess;  // kept to the end of the process, see above
  p->start(QStringLiteral("/bin/sh"),
           {QStringLiteral("-c"), strCommand + QStringLiteral(" & d=$!; cat >/dev/null; kill $d"),
            QStringLiteral("sh"), strProgram});
  if (!p->waitForStarted(10000))
    return nullptr;
  return p;
}

// A private session bus with an unlocked gnome-keyring on it, once per
// process; its address, or empty with the reason.
QByteArray PrivateKeyring(std::string& strWhy)
{
  static QByteArray address;
  static std::string why;
  static bool bTried = false;
  if (bTried) {
    strWhy = why;
    return address;
  }
  bTried = true;
  const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
  if (bus.isEmpty() || keyring.isEmpty()) {
    strWhy = why = "dbus-daemon or gnome-keyring-daemon not installed";
    return {};
  }
  QProcess* pBus = StartBound(QStringLiteral("\"$1\" --session --nofork --print-address=1"), bus);
  if (!pBus || !pBus->waitForReadyRead(10000)) {
    strWhy = why = "private session bus did not start";
    return {};
  }
  const QByteArray busAddress = pBus->readLine().trimmed();
  qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
  // The daemon reads the password to unlock with up to the end of input.
  QProcess* pKeyring = StartBound(
      QStringLiteral("printf ringlox-test | \"$1\" --foreground --unlock --components=secrets"),
      keyring);
  if (!pKeyring) {
    strWhy = why = "gnome-keyring-daemon did not start";
    return {};
  }
  QDBusConnection probe =
      QDBusConnection::connectToBus(QString::fromLatin1(busAddress), QStringLiteral("probe"));
  bool bUp = false;
  for (int i = 0; i < 100 && !bUp; ++i) {
    bUp = probe.isConnected() &&
          probe.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
    if (!bUp)
      QThread::msleep(100);
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
  if (!bUp) {
    strWhy = why = "the keyring did not appear on the session bus: " +
                   pKeyring->readAllStandardError().toStdString();
    return {};
  }
  address = busAddress;
  return address;
}

class Keyring : public ::testing::Test {
 protected:
  void SetUp() override
  {
    std::string why;
    if (PrivateKeyring(why).isEmpty())
      GTEST_SKIP() << why;
  }
  void TearDown() override { ActionsNetConfig() = CActionsNetConfig(); }
};
}  // namespace

TEST_F(Keyring, PasswordIsStoredReadBackForASendAndAbsentFromTheSettings)
{
  QString strError;
  ASSERT_EQ(WriteSmtpPassword(kUser, kServerName, kPassword, strError), KeyringResult::Ok)
      << strError.toStdString();
  QString strRead;
  ASSERT_EQ(ReadSmtpPassword(kUser, kServerName, strRead, strError), KeyringResult::Ok)
      << strError.toStdString();
  EXPECT_EQ(strRead, kPassword);
  EXPECT_EQ(ReadSmtpPassword(QStringLiteral("nobody"), kServerName, strRead, strError),
            KeyringResult::NotFound);

  netpeers::PythonPeer peer;
  QString why;
  if (!peer.Start(kServer, {}, why))
    GTEST_SKIP() << "aiosmtpd peer could not start: " << why.toStdString();
  CAlarmRegValues v;
  LoadSettings(v);
  v.m_strSMTPServer = kServerName;
  v.m_nSMTPPort = peer.Port();
  v.m_bSMTPLogin = true;
  v.m_strSMTPUser = kUser;
  v.m_bSMTPAllowPlainLogin = true;
  SaveSettings(v);
  ActionsNetConfig().smtpTimeouts = CSMTPTimeouts::All(30000);
  EXPECT_FALSE(SmtpPasswordNeeded());

  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  msg.m_strBody = QStringLiteral("From the keyring");
  CActions actions;
  actions.SetEmail(msg);
  // As the scheduler will: on a worker thread, while this thread's loop runs.
  bool bSent = false;
  QString strSendError;
  std::unique_ptr<QThread> worker(
      QThread::create([&] { bSent = SendEmail(actions, strSendError); }));
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec();
  worker->wait();
  EXPECT_TRUE(bSent) << strSendError.toStdString();
  EXPECT_TRUE(
      QJsonDocument::fromJson(peer.ReadLine(5000).mid(5)).object()[QLatin1String("ok")].toBool());
  EXPECT_TRUE(peer.ReadLine(5000).startsWith("MSG "));

  QFile f(testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray settings = f.readAll();
  EXPECT_TRUE(settings.contains("SMTPUser=anna")) << settings.constData();
  EXPECT_FALSE(settings.contains(kPassword.toUtf8()));
}

TEST_F(Keyring, MissingPasswordIsAFailureThatSaysWhere)
{
  CAlarmRegValues v;
  LoadSettings(v);
  v.m_strSMTPServer = kServerName;
  v.m_bSMTPLogin = true;
  v.m_strSMTPUser = QStringLiteral("nobody");
  SaveSettings(v);
  EXPECT_TRUE(SmtpPasswordNeeded());
  netpeers::Listener listener;
  v.m_nSMTPPort = listener.Port();
  SaveSettings(v);
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  CActions actions;
  actions.SetEmail(msg);
  QString strError;
  EXPECT_FALSE(SendEmail(actions, strError));
  EXPECT_TRUE(strError.startsWith(QStringLiteral("No password is stored for the login nobody")))
      << strError.toStdString();
  EXPECT_FALSE(listener.HadConnection());
}

// The calendar's password is read without a local loop: the answer comes
// later through the caller's own loop.
TEST_F(Keyring, CalendarPasswordIsReadLaterWithoutWaiting)
{
  const QString strUrl = QStringLiteral("https://dav.example.org/");
  QString strError;
  ASSERT_EQ(WriteCalDavPassword(kUser, strUrl, kPassword, strError), KeyringResult::Ok)
      << strError.toStdString();
  QObject context;
  struct Answer {
    bool bDone = false;
    KeyringResult result = KeyringResult::Failed;
    QString strPassword;
  };
  auto read = [&](const QString& strUser) {
    Answer a;
    QEventLoop loop;
    ReadCalDavPasswordLater(strUser, strUrl, &context,
                            [&](KeyringResult r, const QString& strPw, const QString&) {
                              a = {true, r, strPw};
                              loop.quit();
                            });
    EXPECT_FALSE(a.bDone) << "answered before the caller's loop ran";
    QTimer::singleShot(40000, &loop, &QEventLoop::quit);
    loop.exec();
    return a;
  };
  const Answer found = read(kUser);
  ASSERT_TRUE(found.bDone);
  EXPECT_EQ(found.result, KeyringResult::Ok);
  EXPECT_EQ(found.strPassword, kPassword);
  const Answer missing = read(QStringLiteral("nobody"));
  ASSERT_TRUE(missing.bDone);
  EXPECT_EQ(missing.result, KeyringResult::NotFound);
  QString strSmtp;
  EXPECT_EQ(ReadSmtpPassword(kUser, strUrl, strSmtp, strError), KeyringResult::NotFound)
      << "a key of its own, apart from the mail password";
}
