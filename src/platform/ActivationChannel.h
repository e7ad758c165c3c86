#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// The activation message between two starts of the program: the running one
// listens on a local socket of the user; a second start connects and asks it
// to bring its window up, or to open a file and come up.
namespace platform {

class ActivationChannel : public QObject {
  Q_OBJECT
 public:
  explicit ActivationChannel(const QString& strName, QObject* pParent = nullptr);
  ~ActivationChannel() override;

  // Starts listening; false when the socket cannot be made.
  bool Listen();
  // Sends the activation request to a listener; false when none answered.
  static bool Broadcast(const QString& strName, int nTimeoutMs = 2000);
  // The same with a file for the listener to open (an absolute path).
  static bool BroadcastOpen(const QString& strName, const QString& strFile, int nTimeoutMs = 2000);

  // The socket's address for a name (in the user's runtime directory).
  static QString SocketPath(const QString& strName);

 signals:
  void activated();
  // A second start named a file (an absolute path).
  void openRequested(const QString& strFile);

 private:
  static bool Send(const QString& strName, const QByteArray& request, int nTimeoutMs);

  QString m_strName;
  QLocalServer* m_pServer = nullptr;
};

}  // namespace platform
