#include "platform/ActivationChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/RuntimeFiles.h"

namespace platform {
namespace {
const QByteArray kRequest = "activate\n";
}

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
  const QString path = SocketPath(m_strName);
  // Only one instance owns the marker, so a socket left here is a crashed one's.
  QLocalServer::removeServer(path);
  if (!pServer->listen(path)) {
    delete pServer;
    return false;
  }
  connect(pServer, &QLocalServer::newConnection, this, [this, pServer] {
    while (QLocalSocket* pSocket = pServer->nextPendingConnection()) {
      connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
      connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
        if (pSocket->readAll().contains(kRequest))
          emit activated();
      });
    }
  });
  m_pServer = pServer;
  return true;
}

bool ActivationChannel::Broadcast(const QString& strName, int nTimeoutMs)
{
  QLocalSocket socket;
  socket.connectToServer(SocketPath(strName));
  if (!socket.waitForConnected(nTimeoutMs))
    return false;
  socket.write(kRequest);
  const bool bSent = socket.waitForBytesWritten(nTimeoutMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(nTimeoutMs);
  return bSent;
}

}  // namespace platform
