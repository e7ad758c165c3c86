#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

class QSslCertificate;
class QSslSocket;

namespace platform {

// A blocking TCP client in the manner of the old class library's socket:
// every call blocks the calling thread, and while it waits the socket calls
// OnMessagePending again and again, which may cancel the wait. An optional
// time limit bounds each single call, so a peer that accepts and then stays
// silent cannot hold the thread for ever.
class CBlockingSocket {
 public:
  CBlockingSocket();
  virtual ~CBlockingSocket();
  CBlockingSocket(const CBlockingSocket&) = delete;
  CBlockingSocket& operator=(const CBlockingSocket&) = delete;

  bool Create();
  // Resolves a name or dotted address; tries each address the name has.
  bool ConnectTo(const QString& strHost, std::uint16_t nPort);
  // Sends every byte; the byte count, or -1 on error or cancel.
  int SendAll(const QByteArray& data);
  // Up to nMax bytes; 0 when the peer closed, -1 on error, cancel or time-out.
  int Receive(char* pBuf, int nMax);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }

  // Turns the connected socket into a TLS client: handshake, then the
  // certificate chain and strPeerName are checked against the system's CAs
  // and those of TrustedCaCertificates. Every later send and receive is
  // encrypted and keeps the same waits and hook. False with the reason.
  bool StartTls(const QString& strPeerName, QString& strError);
  bool IsEncrypted() const { return m_pTls != nullptr; }
  // Extra trusted CAs: the file named by SSL_CERT_FILE, as OpenSSL programs
  // read it; empty when unset or unreadable.
  static QList<QSslCertificate> TrustedCaCertificates();

  // Ends the call that is waiting now (from within OnMessagePending).
  void CancelBlockingCall() { m_bCancel = true; }
  // Upper bound for one call in milliseconds; 0 = no bound.
  void SetTimeout(int nMilliseconds) { m_nTimeoutMs = nMilliseconds; }
  // errno-style code of the last failure (ECANCELED, ETIMEDOUT, ...).
  int GetLastError() const { return m_nLastError; }

 protected:
  // Called while a call waits. The default delivers pending repaints of the
  // application's windows and nothing else, so no input or timer handler can
  // run in the middle of an exchange.
  virtual bool OnMessagePending();

 private:
  enum class WaitResult { Ready, Cancelled, TimedOut, Failed };
  WaitResult Wait(short nEvents);
  // The same wait for the TLS socket: bReadable waits for data, else for
  // the written bytes to leave.
  WaitResult WaitTls(bool bReadable);
  // One round of the wait loop: the hook, a cancel, the time limit.
  WaitResult CheckWaiting(std::chrono::steady_clock::time_point deadline, int& nSliceMs);
  // A new non-blocking descriptor of the family in place of any open one.
  bool Open(int nFamily);
  bool ConnectOne(const void* pAddr, unsigned nAddrLen, int nFamily);

  // Owns m_fd once TLS has started.
  std::unique_ptr<QSslSocket> m_pTls;
  int m_fd = -1;
  int m_nFamily = 0;
  bool m_bCancel = false;
  int m_nTimeoutMs = 0;
  int m_nLastError = 0;
};

// Ends every blocking call of every socket, on any thread, and refuses new
// ones: for a program that must stop while a peer holds an exchange.
void CancelAllBlockingCalls();
bool AllBlockingCallsCancelled();
// Tests only: sockets work again.
void ResetBlockingCallsCancel();

}  // namespace platform
