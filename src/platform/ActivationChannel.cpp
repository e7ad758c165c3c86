#include "platform/ActivationChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

#include "platform/Logging.h"
#include "platform/RuntimeFiles.h"

namespace platform {
namespace {
// One request a line: "activate", or "open " and the percent-encoded path.
const QByteArray kRequest = "activate\n";
const QByteArray kOpen = "open ";
// A request line longer than this is no request of ours.
constexpr qsizetype kMaxLine = 64 * 1024;
}  // namespace

ActivationChannel::ActivationChannel(const QString& strName, QObject* pParent)
    : QObject(pParent), m_strName(strName)
{
}

ActivationChannel::~ActivationChannel() = default;

QString ActivationChannel::SocketPath(const QString& strName)
{
  return RuntimeFilePath(QStringLiteral("ringlox-msg-"), strName);
}

bool ActivationChannel::Listen()
{
  if (m_pServer)
    return true;
  auto* pServer = new QLocalServer(this);
  pServer->setSocketOptions(QLocalServer::UserAccessOption);
  // Many starts at once all queue here while the program is still starting.
  pServer->setMaxPendingConnections(256);
  const QString path = SocketPath(m_strName);
  // Only the holder of the instance marker listens, so a socket left here is
  // a crashed one's.
  QLocalServer::removeServer(path);
  if (!pServer->listen(path)) {
    // A second start then cannot reach this copy; the program runs on.
    qCWarning(lcPlatform).noquote() << "cannot listen for a second start at" << path << "-"
                                    << pServer->errorString();
    delete pServer;
    return false;
  }
  connect(pServer, &QLocalServer::newConnection, this, [this, pServer] {
    while (QLocalSocket* pSocket = pServer->nextPendingConnection()) {
      connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
      // A request may arrive in pieces; only whole lines count.
      auto pBuffer = std::make_shared<QByteArray>();
      connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket, pBuffer] {
        QByteArray& buffer = *pBuffer;
        buffer += pSocket->readAll();
        qsizetype nEnd;
        while ((nEnd = buffer.indexOf('\n')) >= 0) {
          const QByteArray line = buffer.left(nEnd);
          buffer.remove(0, nEnd + 1);
          if (line + '\n' == kRequest) {
            emit activated();
          } else if (line.startsWith(kOpen)) {
            const QString strFile =
                QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kOpen.size())));
            if (!strFile.isEmpty())
              emit openRequested(strFile);
          }
        }
        if (buffer.size() > kMaxLine) {
          buffer.clear();
          pSocket->abort();
        }
      });
    }
  });
  m_pServer = pServer;
  return true;
}

bool ActivationChannel::Broadcast(const QString& strName, int nTimeoutMs)
{
  return Send(strName, kRequest, nTimeoutMs);
}

bool ActivationChannel::BroadcastOpen(const QString& strName, const QString& strFile,
                                      int nTimeoutMs)
{
  return Send(strName, kOpen + strFile.toUtf8().toPercentEncoding() + '\n', nTimeoutMs);
}

bool ActivationChannel::Send(const QString& strName, const QByteArray& request, int nTimeoutMs)
{
  QLocalSocket socket;
  socket.connectToServer(SocketPath(strName));
  if (!socket.waitForConnected(nTimeoutMs))
    return false;
  socket.write(request);
  const bool bSent = socket.waitForBytesWritten(nTimeoutMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(nTimeoutMs);
  return bSent;
}

}  // namespace platform
