/*
 * Claims, probes and removes a lock file per text, with flock on Unix and QLockFile elsewhere.
 * TryClaim yields an object whose lifetime is the claim; GlobalAddAtom keeps such objects in a
 * process-wide map until GlobalDeleteAtom erases them. On Unix a lock counts only while the path
 * still names the locked file, because letting go of a claim deletes that file.
 */
#include "platform/InstanceMarker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <map>

#include "platform/RuntimeFiles.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#else
#include <QLockFile>
#endif

namespace platform {

#ifdef Q_OS_UNIX
struct InstanceLock::Impl {
  QByteArray path;
  int fd = -1;
  ~Impl()
  {
    // Removed while still held: a start that opened this file meanwhile
    // finds it unlinked once it gets the lock, and starts over.
    ::unlink(path.constData());
    ::close(fd);
  }
};

std::unique_ptr<InstanceLock> InstanceLock::TryClaim(const QString& strText)
{
  QDir().mkpath(RuntimeDir());
  const QByteArray path = QFile::encodeName(AtomFilePath(strText));
  // A few rounds at most: each one means the holder let go just now.
  for (int nTry = 0; nTry < 100; ++nTry) {
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and with it
    // a lock that would outlive this claim.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
      return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      if (errno == EINTR)
        continue;
      return nullptr;
    }
    // Say we opened inode 10 and its holder unlinked it before we got the lock: the path now names
    // nothing, or a newer inode 11. Keeping 10 would let another process claim 11 at the same
    // time, so device and inode must both match.
    struct stat held = {}, named = {};
    if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
      ::close(fd);  // the file was removed or replaced before we got it
      continue;
    }
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    // Emptied first, since "99" and a newline written over "12345" would leave "45" on a second
    // line. A failed write is let pass: the lock makes the claim, not the text.
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t n = ::pwrite(fd, pid.constData(), pid.size(), 0);
    }
    auto pImpl = std::make_unique<Impl>();
    pImpl->path = path;
    pImpl->fd = fd;
    return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(pImpl)));
  }
  return nullptr;
}

bool GlobalFindAtom(const QString& strText)
{
  const QByteArray path = QFile::encodeName(AtomFilePath(strText));
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  // A shared lock clashes with a claim's exclusive one but not with another probe, so two lookups
  // at once do not take each other for a holder.
  const bool bHeld = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return bHeld;
}

namespace {
// Removes the marker only when nobody holds it.
void RemoveUnheld(const QString& strText)
{
  const QByteArray path = QFile::encodeName(AtomFilePath(strText));
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return;
  // Unlinked while locked, so that nobody can claim the file between the test and the removal.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlink(path.constData());
  ::close(fd);
}
}  // namespace

#else
struct InstanceLock::Impl {
  explicit Impl(const QString& strPath) : lock(strPath) {}
  QLockFile lock;
};

std::unique_ptr<InstanceLock> InstanceLock::TryClaim(const QString& strText)
{
  QDir().mkpath(RuntimeDir());
  auto pImpl = std::make_unique<Impl>(AtomFilePath(strText));
  // Zero means that age alone does not make a lock stale, so a long-running holder keeps its
  // marker.
  pImpl->lock.setStaleLockTime(0);
  if (!pImpl->lock.tryLock(0))
    return nullptr;
  return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(pImpl)));
}

bool GlobalFindAtom(const QString& strText)
{
  QLockFile probe(AtomFilePath(strText));
  probe.setStaleLockTime(0);
  if (!probe.tryLock(0))
    return true;
  probe.unlock();
  return false;
}

namespace {
void RemoveUnheld(const QString& strText)
{
  QLockFile probe(AtomFilePath(strText));
  probe.setStaleLockTime(0);
  // Unlocking deletes the file, so taking the lock for a moment is the removal.
  if (probe.tryLock(0))
    probe.unlock();
}
}  // namespace
#endif

InstanceLock::InstanceLock(std::unique_ptr<Impl> pImpl) : m_pImpl(std::move(pImpl)) {}

InstanceLock::~InstanceLock() = default;

namespace {
// The claims made through GlobalAddAtom, by text.
std::map<QString, std::unique_ptr<InstanceLock>>& ProcessClaims()
{
  static std::map<QString, std::unique_ptr<InstanceLock>> claims;
  return claims;
}
}  // namespace

QString AtomFilePath(const QString& strText)
{
  return RuntimeFilePath(QStringLiteral("ringlox-atom-"), strText);
}

bool GlobalAddAtom(const QString& strText)
{
  auto& claims = ProcessClaims();
  // Looked up first because a second TryClaim would clash with this process's own lock and report
  // failure.
  if (claims.count(strText) != 0)
    return true;
  std::unique_ptr<InstanceLock> pLock = InstanceLock::TryClaim(strText);
  if (!pLock)
    return false;
  claims.emplace(strText, std::move(pLock));
  return true;
}

void GlobalDeleteAtom(const QString& strText)
{
  if (ProcessClaims().erase(strText) != 0)
    return;
  RemoveUnheld(strText);
}

}  // namespace platform
