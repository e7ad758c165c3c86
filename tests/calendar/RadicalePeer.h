/*
 * Runs a private Radicale server as a child process and works on its calendar through a Python
 * script, as a second client would. Start() comes first: it writes the user file and picks the
 * port that the launch, the addresses and the script calls depend on. After that the server may be
 * stopped and restarted at will, since port and storage belong to the object and not to the
 * process. Start() and Restart() return an empty string on success and the reason otherwise.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "CalendarPeers.h"

// A real CalDAV server for the sync tests: Debian's Radicale on 127.0.0.1,
// a free port, a storage folder and a plain htpasswd user of its own, and
// python3-caldav as the other client on the same calendar.
class RadicalePeer {
 public:
  const QString strUser = QStringLiteral("alice");
  const QString strPassword = QStringLiteral("correct horse");

  // Ends the server before the members go, and with them the temporary folder it writes to.
  ~RadicalePeer() { Stop(); }

  // Empty when the server runs with a calendar "reminders"; otherwise why not.
  QString Start()
  {
    const QString strRadicale = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    if (strRadicale.isEmpty())
      return QStringLiteral("radicale is not installed");
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import caldav, icalendar")});
    // A missing interpreter ends here too, because a process that did not start makes the wait
    // return false.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
      return QStringLiteral("python3-caldav is not installed");
    if (!m_dir.isValid())
      return QStringLiteral("no temporary folder");
    QFile users(m_dir.filePath(QStringLiteral("users")));
    if (!users.open(QIODevice::WriteOnly))
      return QStringLiteral("cannot write the htpasswd file");
    // One name:password line in plain text, matching the "plain" encryption option given in
    // Launch().
    users.write((strUser + QLatin1Char(':') + strPassword + QLatin1Char('\n')).toUtf8());
    users.close();
    {
      // Port 0 lets the system pick a free one. The inner scope closes this listener again before
      // Launch(), as the server could not bind the port while it is held.
      QTcpServer free;
      if (!free.listen(QHostAddress::LocalHost, 0))
        return QStringLiteral("no free port");
      m_nPort = free.serverPort();
    }
    QString strWhy = Launch(strRadicale);
    if (!strWhy.isEmpty())
      return strWhy;
    // Goes over the network, so it can only come after Launch() has seen the server listening.
    const calpeers::Run run = Peer({QStringLiteral("mkcal"), QStringLiteral("reminders")});
    if (!run.bOk)
      return QStringLiteral("cannot make the calendar: ") + run.strError;
    return QString();
  }

  // Kills the server at once, as a crash or a pulled cable would.
  void Stop()
  {
    // Does nothing if no server was launched or it has already ended, so repeated calls are fine.
    // Waiting for the end matters to Restart(), which needs the port free again.
    if (m_pProcess && m_pProcess->state() != QProcess::NotRunning) {
      m_pProcess->kill();
      m_pProcess->waitForFinished(10000);
    }
  }

  // The same server again: same port, storage and user.
  QString Restart()
  {
    Stop();
    return Launch(QStandardPaths::findExecutable(QStringLiteral("radicale")));
  }

  QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_nPort); }
  QString CalendarUrl() const { return Url() + strUser + QStringLiteral("/reminders/"); }

  // The script gets address, user and password first and then the command with its arguments, such
  // as "rename", a uid and the new text.
  calpeers::Run Peer(const QStringList& args)
  {
    return calpeers::RunTool(
        QStringLiteral("/usr/bin/python3"),
        QStringList{calpeers::PeerScript("caldav_peer.py"), Url(), strUser, strPassword} + args);
  }

  // uid -> summary of what the server holds, as python3-caldav reads it.
  std::map<QString, QString> Items(bool* pOk = nullptr)
  {
    std::map<QString, QString> items;
    const calpeers::Run run = Peer({QStringLiteral("list")});
    // A failed run gives an empty map, just as an empty calendar does; pOk is the way to tell them
    // apart.
    if (pOk)
      *pOk = run.bOk;
    for (const QJsonValue& v : QJsonDocument::fromJson(run.out).array())
      items[v[QStringLiteral("uid")].toString()] = v[QStringLiteral("summary")].toString();
    return items;
  }

 private:
  QString Launch(const QString& strRadicale)
  {
    m_pProcess = std::make_unique<QProcess>();
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of earlier launches in the log when the server is restarted.
    m_pProcess->setStandardOutputFile(m_dir.filePath(QStringLiteral("radicale.log")),
                                      QIODevice::Append);
    // The empty configuration file keeps settings of the machine out, so only these options count.
    // With no auth delay a refused login is answered at once.
    m_pProcess->start(
        strRadicale,
        {QStringLiteral("-C"), QStringLiteral("/dev/null"), QStringLiteral("--server-hosts"),
         QStringLiteral("127.0.0.1:%1").arg(m_nPort), QStringLiteral("--auth-type"),
         QStringLiteral("htpasswd"), QStringLiteral("--auth-htpasswd-filename"),
         m_dir.filePath(QStringLiteral("users")), QStringLiteral("--auth-htpasswd-encryption"),
         QStringLiteral("plain"), QStringLiteral("--auth-delay"), QStringLiteral("0"),
         QStringLiteral("--rights-type"), QStringLiteral("owner_only"),
         QStringLiteral("--storage-filesystem-folder"), m_dir.filePath(QStringLiteral("store"))});
    if (!m_pProcess->waitForStarted(10000))
      return QStringLiteral("radicale does not start: ") + m_pProcess->errorString();
    // A started process is not yet a listening one, so the port is tried until it answers. If each
    // try is refused at once, 200 rounds with 50 ms pauses last about 10 seconds.
    for (int i = 0; i < 200; ++i) {
      QTcpSocket s;
      s.connectToHost(QHostAddress::LocalHost, m_nPort);
      if (s.waitForConnected(200))
        return QString();
      // A server that has already exited will not listen any more, so the log is reported without
      // sitting out the remaining tries.
      if (m_pProcess->state() == QProcess::NotRunning)
        break;
      QThread::msleep(50);
    }
    QFile log(m_dir.filePath(QStringLiteral("radicale.log")));
    log.open(QIODevice::ReadOnly);
    return QStringLiteral("radicale does not listen: ") + QString::fromLocal8Bit(log.readAll());
  }

  // Holds the user file, the log and the calendar storage, and is removed with the object.
  QTemporaryDir m_dir;
  quint16 m_nPort = 0;
  std::unique_ptr<QProcess> m_pProcess;
};
