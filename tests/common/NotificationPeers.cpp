/*
 * Starts and steers the other side of the desktop notifications: a private dbus-daemon, a
 * recording notification service and a real dunst on a virtual X display. The bus has to be up
 * first, since the recorder takes a connection to it and DunstPeer its address. Failures in the
 * constructors are kept as state for the caller to check before use. In the recorder, D-Bus calls
 * arrive at the adaptor, which passes them to the server object to be recorded, and signals go
 * back out through the same adaptor. DunstPeer is queried by running dunstctl and reading its
 * output.
 */
#include "NotificationPeers.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace testenv {

// ---------------------------------------------------------------------------

PrivateBus::PrivateBus()
{
  const QString strDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (strDaemon.isEmpty()) {
    m_strError = QStringLiteral("dbus-daemon is not installed (package dbus-daemon)");
    return;
  }
  const QString strConfig = m_dir.path() + QStringLiteral("/bus.conf");
  QFile f(strConfig);
  if (!f.open(QIODevice::WriteOnly)) {
    m_strError = QStringLiteral("cannot write the bus configuration");
    return;
  }
  // The socket lies in the temporary directory, apart from the user's session bus. The policy lets
  // any connection own any name, which the recording server needs to take the notification name.
  f.write(
      "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
      "<busconfig><type>session</type><listen>unix:dir=" +
      QFile::encodeName(m_dir.path()) +
      "</listen><auth>EXTERNAL</auth>"
      "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
  // Closing writes out the buffer, so the daemon started next finds the whole configuration.
  f.close();
  // With --nofork the daemon stays the direct child, so the destructor can stop it, and
  // --print-address=1 sends its address to standard output, where it is read below.
  m_daemon.start(strDaemon, {QStringLiteral("--config-file=") + strConfig,
                             QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!m_daemon.waitForStarted(5000)) {
    m_strError = QStringLiteral("dbus-daemon did not start");
    return;
  }
  // Waits in short slices for a complete line, so that half an address is not taken for the whole.
  QDeadlineTimer deadline(10000);
  while (!m_daemon.canReadLine() && !deadline.hasExpired()) m_daemon.waitForReadyRead(200);
  m_strAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
  if (m_strAddress.isEmpty())
    m_strError = QStringLiteral("dbus-daemon gave no address");
}

// The connections are closed while the daemon still runs, so they do not see their bus vanish. The
// daemon then gets three seconds to end by itself before it is killed; the last wait collects it
// after the kill and returns at once if it has already ended.
PrivateBus::~PrivateBus()
{
  for (const QString& strName : m_connections) QDBusConnection::disconnectFromBus(strName);
  if (m_daemon.state() != QProcess::NotRunning) {
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
      m_daemon.kill();
    m_daemon.waitForFinished(3000);
  }
}

QDBusConnection PrivateBus::Connect(const QString& strName)
{
  // The destructor disconnects by these names. Qt hands back the existing connection for a name
  // already in use, so each separate connection needs a name of its own.
  m_connections << strName;
  return QDBusConnection::connectToBus(m_strAddress, strName);
}

// ---------------------------------------------------------------------------

namespace {
// Qt derives the D-Bus signatures from the slots and signals, so their parameter types and order
// are the wire format and must match what notification clients send.
class NotificationsAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  explicit NotificationsAdaptor(RecordingNotificationServer* pServer)
      : QDBusAbstractAdaptor(pServer), m_pServer(pServer)
  {
  }

 public slots:
  QStringList GetCapabilities() { return m_pServer->m_caps; }
  // The trailing QDBusMessage is not a D-Bus argument: Qt fills it with the call itself, which
  // OnNotify needs to delay the answer. The 0 in the record stands in for the id until OnNotify
  // assigns one.
  quint32 Notify(const QString& strApp, quint32 nReplaces, const QString& strIcon,
                 const QString& strSummary, const QString& strBody, const QStringList& actions,
                 const QVariantMap& hints, qint32 nTimeout, const QDBusMessage& msg)
  {
    return m_pServer->OnNotify(
        {strApp, nReplaces, strIcon, strSummary, strBody, actions, hints, nTimeout, 0}, msg);
  }
  void CloseNotification(quint32 nId) { m_pServer->OnClose(nId); }
  // The return value is the first D-Bus result, and the reference parameters follow as further
  // ones.
  QString GetServerInformation(QString& strVendor, QString& strVersion, QString& strSpec)
  {
    strVendor = QStringLiteral("test");
    strVersion = QStringLiteral("1");
    strSpec = QStringLiteral("1.2");
    return QStringLiteral("recorder");
  }

 signals:
  void ActionInvoked(quint32 nId, const QString& strKey);
  void NotificationClosed(quint32 nId, quint32 nReason);

 private:
  RecordingNotificationServer* m_pServer;
};
}  // namespace

RecordingNotificationServer::RecordingNotificationServer(QDBusConnection bus, QStringList caps)
    : m_caps(std::move(caps)), m_bus(std::move(bus))
{
  // Owned by this object as its child, which is also how registerObject finds it to export.
  new NotificationsAdaptor(this);
  // The object goes up before the name, so a client that sees the name finds something behind it.
  // If either step fails, for example because the name is already taken, IsRegistered stays false.
  m_bRegistered = m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this) &&
                  m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

RecordingNotificationServer::~RecordingNotificationServer()
{
  m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
  m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

quint32 RecordingNotificationServer::OnNotify(const RecordedNotify& n, const QDBusMessage& msg)
{
  RecordedNotify r = n;
  // Ids count up from 1, and a call that asks to replace a notification gets a new one too;
  // nReplaces is just recorded.
  r.nId = m_nNextId++;
  m_notified.push_back(r);
  if (m_bHold) {
    // Tells Qt not to send the slot's return value, so the 0 below never reaches the client. The
    // stored reply already carries the real id.
    msg.setDelayedReply(true);
    m_pending.push_back(msg.createReply(QVariant::fromValue(r.nId)));
    return 0;
  }
  return r.nId;
}

// Answers the held calls in the order they came, then forgets them so that none is answered twice.
// HoldReplies(false) does not send them by itself.
void RecordingNotificationServer::ReplyPending()
{
  for (const QDBusMessage& reply : m_pending) m_bus.send(reply);
  m_pending.clear();
}

void RecordingNotificationServer::OnClose(quint32 nId)
{
  m_closed.push_back(nId);
  // Reason 3 is the notification specification's code for a close that the client asked for.
  emit findChild<NotificationsAdaptor*>()->NotificationClosed(nId, 3);
}

// The action is signalled before the close, so the client still knows the notification when the
// key arrives. Reason 2 stands for dismissed by the user.
void RecordingNotificationServer::InvokeAction(quint32 nId, const QString& strKey)
{
  auto* pAdaptor = findChild<NotificationsAdaptor*>();
  emit pAdaptor->ActionInvoked(nId, strKey);
  emit pAdaptor->NotificationClosed(nId, 2);
}

// ---------------------------------------------------------------------------

DunstPeer::DunstPeer(const QString& strBusAddress) : m_strBus(strBusAddress)
{
  // dunstctl is required as well, because the check that dunst is up depends on it.
  const QString strXvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString strDunst = QStandardPaths::findExecutable(QStringLiteral("dunst"));
  if (strXvfb.isEmpty() || strDunst.isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("dunstctl")).isEmpty()) {
    m_strError = QStringLiteral("Xvfb or dunst is not installed (packages xvfb, dunst)");
    return;
  }
  // -displayfd: the server picks a free display and says which.
  m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
  // The display number comes on standard output, and separate channels keep the server's log lines
  // out of it.
  m_xvfb.start(strXvfb,
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
  QDeadlineTimer deadline(15000);
  while (!m_xvfb.canReadLine() && !deadline.hasExpired() && m_xvfb.state() != QProcess::NotRunning)
    m_xvfb.waitForReadyRead(200);
  const QString strNumber = QString::fromUtf8(m_xvfb.readLine()).trimmed();
  if (strNumber.isEmpty()) {
    m_strError = QStringLiteral("Xvfb did not start");
    return;
  }
  m_strDisplay = QLatin1Char(':') + strNumber;

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), m_strDisplay);
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strBus);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());  // no user dunstrc
  // Otherwise dunst could pick the developer's Wayland desktop over the virtual X display.
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  m_dunst.setProcessEnvironment(env);
  m_dunst.setProcessChannelMode(QProcess::MergedChannels);
  m_dunst.start(strDunst, {});
  if (!m_dunst.waitForStarted(5000)) {
    m_strError = QStringLiteral("dunst did not start");
    return;
  }
  // Up once it answers on the bus.
  for (QDeadlineTimer up(15000); !up.hasExpired(); QThread::msleep(100)) {
    if (m_dunst.state() == QProcess::NotRunning)
      break;
    // An empty answer means dunstctl failed, while an idle dunst answers "0", which is not empty
    // and so counts as up.
    if (!Dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).isEmpty()) {
      m_bRunning = true;
      return;
    }
  }
  m_strError = QStringLiteral("dunst did not come up on the bus: ") +
               QString::fromLocal8Bit(m_dunst.readAll());
}

DunstPeer::~DunstPeer()
{
  // dunst goes first because it is a client of the X server.
  for (QProcess* p : {&m_dunst, &m_xvfb}) {
    if (p->state() == QProcess::NotRunning)
      continue;
    p->terminate();
    if (!p->waitForFinished(3000))
      p->kill();
    p->waitForFinished(3000);
  }
}

// Runs dunstctl once on the private bus. A timeout or a non-zero exit code gives an empty string,
// on which the callers rely to tell failure from an answer.
QString DunstPeer::Dunstctl(const QStringList& args)
{
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strBus);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("dunstctl"), args);
  if (!p.waitForFinished(10000) || p.exitCode() != 0)
    return QString();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

int DunstPeer::DisplayedCount()
{
  bool bOk = false;
  const int n = Dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt(&bOk);
  // -1 keeps a failed query apart from a real count of 0.
  return bOk ? n : -1;
}

QString DunstPeer::History()
{
  return Dunstctl({QStringLiteral("history")});
}

std::vector<QVariantMap> DunstPeer::HistoryEntries()
{
  // {"type": "aa{sv}", "data": [[{"summary": {"type": "s", "data": "..."}, ...}]]}
  std::vector<QVariantMap> entries;
  // The entries sit in the first element of the outer "data" array. Each step yields an empty
  // value when its part is absent, so a failed dunstctl ends in an empty list.
  const QJsonArray list = QJsonDocument::fromJson(History().toUtf8())
                              .object()[QStringLiteral("data")]
                              .toArray()
                              .at(0)
                              .toArray();
  for (const QJsonValue& v : list) {
    QVariantMap entry;
    const QJsonObject o = v.toObject();
    // Strips the type wrapper from each field: {"summary": {"type": "s", "data": "Hi"}} becomes
    // "summary" with the value "Hi".
    for (auto it = o.begin(); it != o.end(); ++it)
      entry.insert(it.key(), it.value().toObject()[QStringLiteral("data")].toVariant());
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace testenv

#include "NotificationPeers.moc"
