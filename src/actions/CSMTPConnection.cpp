/*
 * Carries one mail through a whole exchange on a socket made fresh for it: check, create, connect,
 * send, QUIT, close. Init opens the log beforehand. The error text lives in the socket while there
 * is one and in m_strError afterwards. A result of 1 means the server took the message; after a
 * negative one GetError tells the reason.
 */
#include "actions/CSMTPConnection.h"

#include <QCoreApplication>

#include "model/CMsg.h"

CSMTPConnection::CSMTPConnection(const QString& strServer, const QString& strLogFile,
                                 std::uint16_t nPort, const CSMTPTimeouts& timeouts)
    : m_strLogFile(strLogFile), m_strServer(strServer), m_nPort(nPort), m_timeouts(timeouts)
{
}

CSMTPConnection::~CSMTPConnection()
{
  // Members are destroyed in reverse order, m_fileLog before m_pSocket, and the socket may still
  // point to that log, so the socket has to go here.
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
    // CloseSocket overwrites m_strError with the socket's last reply, so the new text must be set
    // after it.
    CloseSocket();
    SetError(QCoreApplication::translate("CSMTPConnection", "Unable to create socket connection."));
    return -1;
  }
  m_pSocket->SetTimeouts(m_timeouts);
  m_pSocket->SetLogin(m_login);
  const int nConnect = m_pSocket->Connect(m_strServer, m_nPort);
  if (nConnect != 1) {
    // PeerGone is still false when no reply was ever awaited, as after a failed connect, so IsOpen
    // is asked too.
    if (m_pSocket->IsOpen() && !m_pSocket->PeerGone()) {
      // A server that still listens is told goodbye; its answer changes nothing.
      const QString strError = m_pSocket->m_strLastReply;
      m_pSocket->StartStep(m_timeouts.nQuitMs);
      m_pSocket->SendLine("QUIT");
      m_pSocket->ReadReply();
      m_pSocket->m_strLastReply = strError;
    }
    CloseSocket();
    return nConnect < 0 ? nConnect : -1;
  }
  const int nResult = m_pSocket->SendMail(msg, m_bLogOpen ? &m_fileLog : nullptr);
  if (!m_pSocket->PeerGone()) {
    const QString strDecisive = m_pSocket->m_strLastReply;
    m_pSocket->StartStep(m_timeouts.nQuitMs);
    m_pSocket->SendLine("QUIT");
    m_pSocket->ReadReply();
    m_pSocket->m_strLastReply = strDecisive;  // the QUIT reply decides nothing
  }
  CloseSocket();
  return nResult;
}
