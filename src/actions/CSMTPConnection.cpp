#include "actions/CSMTPConnection.h"

#include "model/CMsg.h"

CSMTPConnection::CSMTPConnection(const QString& strServer, const QString& strLogFile,
                                 std::uint16_t nPort, int nWatchdogMs)
    : m_strLogFile(strLogFile), m_strServer(strServer), m_nPort(nPort), m_nWatchdogMs(nWatchdogMs)
{
}

CSMTPConnection::~CSMTPConnection()
{
  CloseSocket();
}

bool CSMTPConnection::Init()
{
  m_bLogOpen = false;
  if (!m_strLogFile.isEmpty()) {
    m_fileLog.setFileName(m_strLogFile);
    if (!m_fileLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      return false;
    m_bLogOpen = true;
  }
  return true;  // POSIX sockets need no start-up
}

QString CSMTPConnection::GetError() const
{
  return m_pSocket ? m_pSocket->m_strLastReply : m_strError;
}

void CSMTPConnection::SetError(const QString& strError)
{
  if (m_pSocket)
    m_pSocket->m_strLastReply = strError;
  else
    m_strError = strError;
}

void CSMTPConnection::CloseSocket()
{
  if (!m_pSocket)
    return;
  m_strError = m_pSocket->m_strLastReply;
  m_pSocket.reset();
}

int CSMTPConnection::SendMessage(const CMsg& msg)
{
  CloseSocket();
  // Refuse before any connection: nothing of such a message goes out.
  const QString strRefused = CSMTPSocket::CheckMessage(msg);
  if (!strRefused.isEmpty()) {
    SetError(strRefused);
    return -1;
  }
  m_pSocket = std::make_unique<CSMTPSocket>(m_strServer);
  if (!m_pSocket->Create()) {
    CloseSocket();
    SetError(QStringLiteral("Unable to create socket connection."));
    return -1;
  }
  m_pSocket->StartTimer(m_nWatchdogMs);
  if (m_pSocket->Connect(m_strServer, m_nPort) == -1) {
    SetError(QStringLiteral("Unable to connect to SMTP socket."));
    m_pSocket->StopTimer();
    CloseSocket();
    return -1;
  }
  const int nResult = m_pSocket->SendMail(msg, m_bLogOpen ? &m_fileLog : nullptr);
  m_pSocket->SendLine("QUIT");
  m_pSocket->ReadReply();
  m_pSocket->StopTimer();
  CloseSocket();
  return nResult;
}
