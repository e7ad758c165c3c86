#pragma once
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>

#include "actions/CSMTPSocket.h"

class CMsg;

// One SMTP exchange: owns the socket, the optional transcript and the error
// text that outlives the socket.
class CSMTPConnection {
 public:
  static constexpr std::uint16_t kDefaultPort = 25;

  // nPort and nWatchdogMs exist so tests can use loopback servers and a
  // short watchdog; the program always uses the defaults.
  CSMTPConnection(const QString& strServer, const QString& strLogFile,
                  std::uint16_t nPort = kDefaultPort,
                  int nWatchdogMs = CSMTPSocket::kDefaultWatchdogMs);
  ~CSMTPConnection();
  CSMTPConnection(const CSMTPConnection&) = delete;
  CSMTPConnection& operator=(const CSMTPConnection&) = delete;

  bool Init();
  int SendMessage(const CMsg& msg);
  QString GetError() const;
  void SetError(const QString& strError);
  void CloseSocket();

  std::unique_ptr<CSMTPSocket> m_pSocket;
  bool m_bLogOpen = false;
  QString m_strLogFile;
  QFile m_fileLog;
  QString m_strError;
  QString m_strServer;

 private:
  std::uint16_t m_nPort;
  int m_nWatchdogMs;
};
