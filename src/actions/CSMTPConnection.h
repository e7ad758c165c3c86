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

  CSMTPConnection(const QString& strServer, const QString& strLogFile,
                  std::uint16_t nPort = kDefaultPort, const CSMTPTimeouts& timeouts = {});
  ~CSMTPConnection();
  CSMTPConnection(const CSMTPConnection&) = delete;
  CSMTPConnection& operator=(const CSMTPConnection&) = delete;

  bool Init();
  // Encryption and login for the next exchange; none by default.
  void SetLogin(const CSMTPLogin& login) { m_login = login; }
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
  CSMTPTimeouts m_timeouts;
  CSMTPLogin m_login;
};
