#pragma once
// Peers for the network tests, all on 127.0.0.1: a scripted server thread
// for byte-exact exchanges, a listener that only tells whether anyone
// connected, and real servers run on the system's Python.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace netpeers {

inline int ListenLoopback(std::uint16_t& nPort)
{
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    ::close(fd);
    return -1;
  }
  nPort = ntohs(a.sin_port);
  return fd;
}

// A port on 127.0.0.1 where nothing listens (bound and closed again).
inline std::uint16_t ClosedPort()
{
  std::uint16_t port = 0;
  const int fd = ListenLoopback(port);
  if (fd >= 0)
    ::close(fd);
  return port;
}

// Listens without ever accepting: a client that connects leaves a pending
// connection behind, which HadConnection sees.
class Listener {
 public:
  Listener() { m_fd = ListenLoopback(m_nPort); }
  ~Listener()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  std::uint16_t Port() const { return m_nPort; }
  bool HadConnection() const
  {
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

 private:
  int m_fd = -1;
  std::uint16_t m_nPort = 0;
};

// Serves one connection by a script and records every byte it receives.
class ScriptedServer {
 public:
  struct Step {
    enum Kind { Send, ReadLine, ReadData, Pause, Close } kind;
    std::string bytes;
    int ms = 0;
  };
  static Step Send(std::string s) { return {Step::Send, std::move(s), 0}; }
  static Step Line() { return {Step::ReadLine, {}, 0}; }
  static Step Data() { return {Step::ReadData, {}, 0}; }
  static Step Pause(int ms) { return {Step::Pause, {}, ms}; }
  static Step CloseNow() { return {Step::Close, {}, 0}; }

  explicit ScriptedServer(std::vector<Step> script) : m_script(std::move(script))
  {
    m_listen = ListenLoopback(m_nPort);
    if (m_listen >= 0)
      m_thread = std::thread([this] { Run(); });
  }
  ~ScriptedServer() { Join(); }
  bool Ok() const { return m_listen >= 0; }
  std::uint16_t Port() const { return m_nPort; }

  // Waits until the client has closed (or the server gave up) and returns
  // everything received.
  std::string Received()
  {
    Join();
    return m_received;
  }
  bool Accepted()
  {
    Join();
    return m_bAccepted;
  }

 private:
  static constexpr int kGiveUpMs = 15000;

  void Join()
  {
    if (m_thread.joinable())
      m_thread.join();
    if (m_listen >= 0)
      ::close(m_listen);
    m_listen = -1;
  }

  // Reads more bytes; false at end of stream or after the give-up time.
  bool More(int fd)
  {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kGiveUpMs) <= 0)
      return false;
    char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0)
      return false;
    m_received.append(buf, static_cast<size_t>(n));
    m_pending.append(buf, static_cast<size_t>(n));
    return true;
  }

  bool ReadUntil(int fd, const std::string& end)
  {
    for (;;) {
      const size_t at = m_pending.find(end);
      if (at != std::string::npos) {
        m_pending.erase(0, at + end.size());
        return true;
      }
      if (!More(fd))
        return false;
    }
  }

  void Run()
  {
    pollfd p{m_listen, POLLIN, 0};
    if (::poll(&p, 1, kGiveUpMs) <= 0)
      return;
    const int fd = ::accept(m_listen, nullptr, nullptr);
    if (fd < 0)
      return;
    m_bAccepted = true;
    bool bOpen = true;
    for (const Step& s : m_script) {
      if (!bOpen)
        break;
      switch (s.kind) {
        case Step::Send:
          ::send(fd, s.bytes.data(), s.bytes.size(), MSG_NOSIGNAL);
          break;
        case Step::ReadLine:
          bOpen = ReadUntil(fd, "\r\n");
          break;
        case Step::ReadData:
          // The data may have ended a line already read as part of the last
          // command; look at what came before too.
          bOpen = ReadUntil(fd, "\r\n.\r\n");
          break;
        case Step::Pause:
          std::this_thread::sleep_for(std::chrono::milliseconds(s.ms));
          break;
        case Step::Close:
          bOpen = false;
          break;
      }
    }
    while (bOpen && More(fd)) {
    }
    ::close(fd);
  }

  std::vector<Step> m_script;
  int m_listen = -1;
  std::uint16_t m_nPort = 0;
  std::thread m_thread;
  std::string m_received;
  std::string m_pending;
  bool m_bAccepted = false;
};

// A server written in Python, run on the system's interpreter (where the
// peer packages are installed). The script prints "PORT <n>" once it
// listens; further lines on its output are records the test reads.
class PythonPeer {
 public:
  static constexpr const char* kPython = "/usr/bin/python3";

  ~PythonPeer()
  {
    if (m_proc.state() != QProcess::NotRunning) {
      m_proc.kill();
      m_proc.waitForFinished(5000);
    }
  }

  // False with a reason when the peer cannot start.
  bool Start(const QByteArray& script, const QStringList& args, QString& strWhy)
  {
    if (!QFile::exists(QString::fromLatin1(kPython))) {
      strWhy = QStringLiteral("%1 not found").arg(QString::fromLatin1(kPython));
      return false;
    }
    QFile f(m_dir.filePath(QStringLiteral("peer.py")));
    if (!f.open(QIODevice::WriteOnly) || f.write(script) != script.size()) {
      strWhy = QStringLiteral("cannot write the peer script");
      return false;
    }
    f.close();
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    m_proc.start(QString::fromLatin1(kPython), QStringList{f.fileName()} + args);
    if (!m_proc.waitForStarted(10000)) {
      strWhy = QStringLiteral("python did not start: %1").arg(m_proc.errorString());
      return false;
    }
    const QByteArray first = ReadLine(15000);
    if (!first.startsWith("PORT ")) {
      m_proc.kill();
      m_proc.waitForFinished(5000);
      strWhy = QStringLiteral("peer did not come up: %1 %2")
                   .arg(QString::fromUtf8(first), QString::fromUtf8(m_proc.readAllStandardError()));
      return false;
    }
    m_nPort = static_cast<std::uint16_t>(first.mid(5).trimmed().toUInt());
    return m_nPort != 0;
  }

  std::uint16_t Port() const { return m_nPort; }
  QString Dir() const { return m_dir.path(); }

  // The next line the peer printed, without its ending; empty on time-out.
  QByteArray ReadLine(int nTimeoutMs)
  {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (!m_proc.canReadLine()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0 || m_proc.state() == QProcess::NotRunning)
        break;
      m_proc.waitForReadyRead(static_cast<int>(left));
    }
    if (!m_proc.canReadLine())
      return QByteArray();
    return m_proc.readLine().trimmed();
  }

 private:
  QTemporaryDir m_dir;
  QProcess m_proc;
  std::uint16_t m_nPort = 0;
};

// A certificate authority made for one test with openssl, and server
// certificates it signs (or that sign themselves, trusted by nobody).
class TestCa {
 public:
  // False with the reason when openssl is missing or fails.
  bool Make(QString& strWhy)
  {
    if (!m_dir.isValid()) {
      strWhy = QStringLiteral("no temporary folder");
      return false;
    }
    return Run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                "-nodes", "-keyout", Path("ca.key"), "-out", CaFile(), "-days", "2", "-subj",
                "/CN=Ringlox Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"},
               strWhy);
  }
  QString CaFile() const { return Path("ca.pem"); }

  // A certificate for strName signed by the CA (or by itself); its PEM file
  // and key are <base>.pem and <base>.key.
  bool Issue(const QString& strBase, const QString& strName, bool bSelfSigned, QString& strWhy)
  {
    const QString key = Path(strBase + ".key");
    const QString pem = Path(strBase + ".pem");
    const QString san = QStringLiteral("subjectAltName=DNS:%1").arg(strName);
    if (bSelfSigned)
      return Run(
          {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
           "-keyout", key, "-out", pem, "-days", "2", "-subj", "/CN=" + strName, "-addext", san},
          strWhy);
    QFile ext(Path(strBase + ".ext"));
    if (!ext.open(QIODevice::WriteOnly) ||
        ext.write((san + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n").toUtf8()) <
            0) {
      strWhy = QStringLiteral("cannot write the extension file");
      return false;
    }
    ext.close();
    return Run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", key, "-out", Path(strBase + ".csr"), "-subj", "/CN=" + strName},
               strWhy) &&
           Run({"x509", "-req", "-in", Path(strBase + ".csr"), "-CA", CaFile(), "-CAkey",
                Path("ca.key"), "-CAcreateserial", "-out", pem, "-days", "2", "-extfile",
                ext.fileName()},
               strWhy);
  }
  QString Path(const QString& strName) const { return m_dir.filePath(strName); }

 private:
  bool Run(const QStringList& args, QString& strWhy)
  {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000)) {
      strWhy = QStringLiteral("openssl did not start: %1").arg(p.errorString());
      return false;
    }
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      strWhy =
          QStringLiteral("openssl %1 failed: %2").arg(args.first(), QString::fromUtf8(p.readAll()));
      return false;
    }
    return true;
  }

  QTemporaryDir m_dir;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* pszName, const QByteArray& value)
      : m_name(pszName), m_bHad(qEnvironmentVariableIsSet(pszName)), m_old(qgetenv(pszName))
  {
    qputenv(pszName, value);
  }
  ~ScopedEnv()
  {
    if (m_bHad)
      qputenv(m_name.constData(), m_old);
    else
      qunsetenv(m_name.constData());
  }

 private:
  QByteArray m_name;
  bool m_bHad;
  QByteArray m_old;
};

}  // namespace netpeers
