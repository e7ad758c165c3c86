/*
 * Builds blocking calls on a non-blocking descriptor: an operation that cannot finish at once
 * waits in short slices, and between slices the hook, the cancel flags and the time limit are
 * consulted. Plain TCP waits in Wait with poll, TLS in WaitTls on a QSslSocket, and both share
 * CheckWaiting, as does the handshake loop. A connection starts with ConnectTo, which opens a
 * descriptor of the right family itself; StartTls may follow and hands that descriptor to the TLS
 * socket, after which SendAll and Receive take the TLS path.
 */
#include "platform/BlockingSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

namespace platform {
namespace {
using Clock = std::chrono::steady_clock;
// The longest single wait: a cancel from another thread is noticed after about this time even when
// the peer sends nothing.
constexpr int kSliceMs = 20;

bool SetNonBlocking(int fd)
{
  const int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}
}  // namespace

CBlockingSocket::CBlockingSocket() = default;

CBlockingSocket::~CBlockingSocket()
{
  Close();
}

bool CBlockingSocket::Create()
{
  return Open(AF_INET);
}

bool CBlockingSocket::Open(int nFamily)
{
  Close();
  m_fd = ::socket(nFamily, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_fd < 0 || !SetNonBlocking(m_fd)) {
    // errno is saved before Close, whose own system call could overwrite it.
    m_nLastError = errno;
    Close();
    return false;
  }
  m_nFamily = nFamily;
  return true;
}

void CBlockingSocket::Close()
{
  // Once TLS has started the QSslSocket closes the descriptor, so closing m_fd here as well would
  // close the same number twice.
  if (m_pTls) {
    m_pTls->abort();  // closes m_fd, which it owns
    m_pTls.reset();
  } else if (m_fd >= 0) {
    ::close(m_fd);
  }
  m_fd = -1;
}

namespace {
// Atomic because one thread sets it while others wait. It stays set until it is reset, whereas
// m_bCancel is used up by the wait it ends.
std::atomic<bool> g_bCancelAll{false};
}

void CancelAllBlockingCalls()
{
  g_bCancelAll = true;
}

bool AllBlockingCallsCancelled()
{
  return g_bCancelAll;
}

void ResetBlockingCallsCancel()
{
  g_bCancelAll = false;
}

bool CBlockingSocket::OnMessagePending()
{
  QCoreApplication* app = QCoreApplication::instance();
  // Only the application's own thread may deliver these events; a call waiting on another thread
  // skips them. CheckWaiting ignores the result, so an override cancels through
  // CancelBlockingCall, not by its return value.
  if (app && app->thread() == QThread::currentThread())
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  return false;
}

// One round between two slices. The hook runs first, so a cancel made inside it ends the wait in
// this same round. Ready here means only that the caller may wait for another nSliceMs.
CBlockingSocket::WaitResult CBlockingSocket::CheckWaiting(Clock::time_point deadline, int& nSliceMs)
{
  OnMessagePending();
  if (m_bCancel || AllBlockingCallsCancelled()) {
    m_bCancel = false;
    m_nLastError = ECANCELED;
    return WaitResult::Cancelled;
  }
  nSliceMs = kSliceMs;
  if (m_nTimeoutMs > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      m_nLastError = ETIMEDOUT;
      return WaitResult::TimedOut;
    }
    // The last slice shrinks to the time left: with 7 ms to go it is 7, not 20, so the limit is
    // not overrun by a full slice. A limit of 0 skips this block and the deadline is not looked
    // at.
    nSliceMs = static_cast<int>(std::min<long long>(nSliceMs, left));
  }
  return WaitResult::Ready;
}

CBlockingSocket::WaitResult CBlockingSocket::Wait(short nEvents)
{
  m_bCancel = false;
  pollfd pfd{m_fd, nEvents, 0};
  // A call that can complete at once does so without consulting the hook.
  int r = ::poll(&pfd, 1, 0);
  const auto deadline = Clock::now() + std::chrono::milliseconds(m_nTimeoutMs);
  for (;;) {
    // poll also returns a positive count for an error or a hang-up, so Ready means that the next
    // socket call will not block, not that it will succeed.
    if (r > 0)
      return WaitResult::Ready;
    // An interrupted poll counts as an empty round and goes on to CheckWaiting.
    if (r < 0 && errno != EINTR) {
      m_nLastError = errno;
      return WaitResult::Failed;
    }
    int slice = 0;
    const WaitResult w = CheckWaiting(deadline, slice);
    if (w != WaitResult::Ready)
      return w;
    pfd.revents = 0;
    r = ::poll(&pfd, 1, slice);
  }
}

CBlockingSocket::WaitResult CBlockingSocket::WaitTls(bool bReadable)
{
  m_bCancel = false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(m_nTimeoutMs);
  int slice = 0;
  for (;;) {
    // Buffered data is tested before the connection state, so bytes that came in before the peer
    // closed are still handed out.
    if (bReadable ? m_pTls->bytesAvailable() > 0 : m_pTls->bytesToWrite() == 0)
      return WaitResult::Ready;
    if (m_pTls->state() != QAbstractSocket::ConnectedState)
      return bReadable ? WaitResult::Ready : WaitResult::Failed;  // Receive sees the end
    const WaitResult w = CheckWaiting(deadline, slice);
    if (w != WaitResult::Ready)
      return w;
    // The results are ignored because the loop tests the socket's state again. These calls also
    // drive the socket's reading and writing, which would otherwise need an event loop.
    if (bReadable)
      m_pTls->waitForReadyRead(slice);
    else
      m_pTls->waitForBytesWritten(slice);
  }
}

QList<QSslCertificate> CBlockingSocket::TrustedCaCertificates()
{
  const QByteArray file = qgetenv("SSL_CERT_FILE");
  if (file.isEmpty())
    return {};
  return QSslCertificate::fromPath(QString::fromLocal8Bit(file), QSsl::Pem);
}

bool CBlockingSocket::StartTls(const QString& strPeerName, QString& strError)
{
  if (m_fd < 0 || m_pTls) {
    strError = QCoreApplication::translate("BlockingSocket", "The connection is not open.");
    return false;
  }
  if (!QSslSocket::supportsSsl()) {
    strError = QCoreApplication::translate("BlockingSocket", "TLS is not available on this system.");
    return false;
  }
  m_pTls = std::make_unique<QSslSocket>();
  if (!m_pTls->setSocketDescriptor(m_fd, QAbstractSocket::ConnectedState)) {
    strError = m_pTls->errorString();
    m_pTls.reset();
    return false;
  }
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  const QList<QSslCertificate> extra = TrustedCaCertificates();
  // Setting a CA list replaces the configured one, so the system's certificates are joined with
  // the extra ones.
  if (!extra.isEmpty())
    config.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
  config.setPeerVerifyMode(QSslSocket::VerifyPeer);
  config.setProtocol(QSsl::SecureProtocols);
  m_pTls->setSslConfiguration(config);
  // The socket was adopted from a descriptor and knows no host name, so the name to check the
  // certificate against is given here. It and the configuration must be set before the handshake
  // starts.
  m_pTls->setPeerVerifyName(strPeerName);
  m_pTls->startClientEncryption();

  m_bCancel = false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(m_nTimeoutMs);
  int slice = 0;
  while (!m_pTls->isEncrypted()) {
    const QList<QSslError> errors = m_pTls->sslHandshakeErrors();
    if (!errors.isEmpty()) {
      QStringList texts;
      for (const QSslError& e : errors) texts << e.errorString();
      texts.removeDuplicates();
      strError = texts.join(QStringLiteral("; "));
      return false;
    }
    if (m_pTls->state() != QAbstractSocket::ConnectedState) {
      strError = m_pTls->errorString();
      return false;
    }
    const WaitResult w = CheckWaiting(deadline, slice);
    // Cancel and time-out share one text; GetLastError still tells them apart as ECANCELED and
    // ETIMEDOUT.
    if (w == WaitResult::Cancelled || w == WaitResult::TimedOut) {
      strError = QCoreApplication::translate("BlockingSocket",
                                             "The secure connection was not set up in time.");
      return false;
    }
    m_pTls->waitForEncrypted(slice);
  }
  return true;
}

bool CBlockingSocket::ConnectOne(const void* pAddr, unsigned nAddrLen, int nFamily)
{
  // A descriptor left by Create is reused when its family fits; an IPv6 address after Create,
  // which opens IPv4, gets a new one.
  if ((m_fd < 0 || m_nFamily != nFamily) && !Open(nFamily))
    return false;
  if (::connect(m_fd, static_cast<const sockaddr*>(pAddr), nAddrLen) == 0)
    return true;
  if (errno != EINPROGRESS) {
    m_nLastError = errno;
    return false;
  }
  if (Wait(POLLOUT) != WaitResult::Ready)
    return false;
  // Writability says only that the connection attempt has ended. SO_ERROR holds its outcome, 0 for
  // success or an errno such as ECONNREFUSED.
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
    err = errno;
  if (err != 0) {
    m_nLastError = err;
    return false;
  }
  return true;
}

bool CBlockingSocket::ConnectTo(const QString& strHost, std::uint16_t nPort)
{
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const QByteArray host = strHost.toUtf8();
  const QByteArray port = QByteArray::number(nPort);
  if (host.isEmpty() || ::getaddrinfo(host.constData(), port.constData(), &hints, &list) != 0) {
    m_nLastError = EHOSTUNREACH;
    return false;
  }
  bool ok = false;
  // Addresses are tried in the resolver's order until one connects. Each attempt has a Wait of its
  // own, and so a fresh time limit.
  for (addrinfo* p = list; p && !ok; p = p->ai_next) {
    ok = ConnectOne(p->ai_addr, p->ai_addrlen, p->ai_family);
    if (!ok && m_nLastError == ECANCELED)
      break;  // a cancelled connect ends the whole call
    if (!ok) {
      Close();  // a failed connect leaves the descriptor unusable
      m_nFamily = 0;
    }
  }
  ::freeaddrinfo(list);
  if (ok)
    m_nLastError = 0;  // an address that failed before this one is no cause of what follows
  return ok;
}

int CBlockingSocket::SendAll(const QByteArray& data)
{
  if (m_fd < 0) {
    m_nLastError = ENOTCONN;
    return -1;
  }
  if (m_pTls) {
    if (m_pTls->write(data) != data.size() || WaitTls(false) != WaitResult::Ready) {
      m_nLastError = EPIPE;
      return -1;
    }
    return static_cast<int>(data.size());
  }
  qsizetype sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data: if 4096 of 10000 bytes go out, the next round starts at
    // offset 4096 with 5904 left. MSG_NOSIGNAL turns a closed peer into EPIPE instead of a signal
    // that would end the process.
    const ssize_t n = ::send(m_fd, data.constData() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (Wait(POLLOUT) != WaitResult::Ready)
        return -1;
      continue;
    }
    m_nLastError = n < 0 ? errno : EPIPE;
    return -1;
  }
  return static_cast<int>(sent);
}

int CBlockingSocket::Receive(char* pBuf, int nMax)
{
  if (m_fd < 0) {
    m_nLastError = ENOTCONN;
    return -1;
  }
  if (m_pTls) {
    if (WaitTls(true) != WaitResult::Ready)
      return -1;
    // Ready with nothing to read: the peer has closed.
    if (m_pTls->bytesAvailable() <= 0)
      return 0;
    return static_cast<int>(std::max<qint64>(0, m_pTls->read(pBuf, nMax)));
  }
  // Reading comes before waiting, so data already there is returned without calling the hook. A
  // result of 0 is the peer's orderly close and is passed on as such.
  for (;;) {
    const ssize_t n = ::recv(m_fd, pBuf, nMax, 0);
    if (n >= 0)
      return static_cast<int>(n);
    if (errno == EINTR)
      continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      m_nLastError = errno;
      return -1;
    }
    if (Wait(POLLIN) != WaitResult::Ready)
      return -1;
  }
}

}  // namespace platform
