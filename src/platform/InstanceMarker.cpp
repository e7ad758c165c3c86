#include "platform/InstanceMarker.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {
bool ProcessRuns(qint64 pid)
{
  if (pid <= 0)
    return false;
#ifdef Q_OS_UNIX
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
  return true;  // no cheap portable probe: a marker counts until removed
#endif
}

QString RuntimeDir()
{
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty())
    dir = QDir::tempPath();
  return dir;
}
}  // namespace

QString AtomFilePath(const QString& strText)
{
  const QByteArray hash =
      QCryptographicHash::hash(strText.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return RuntimeDir() + QStringLiteral("/ringlox-atom-") + QString::fromLatin1(hash);
}

bool GlobalFindAtom(const QString& strText)
{
  QFile f(AtomFilePath(strText));
  if (!f.open(QIODevice::ReadOnly))
    return false;
  bool bOk = false;
  const qint64 pid = f.readAll().trimmed().toLongLong(&bOk);
  return bOk && ProcessRuns(pid);
}

bool GlobalAddAtom(const QString& strText)
{
  QDir().mkpath(RuntimeDir());
  QSaveFile f(AtomFilePath(strText));
  if (!f.open(QIODevice::WriteOnly))
    return false;
  f.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
  return f.commit();
}

void GlobalDeleteAtom(const QString& strText)
{
  QFile::remove(AtomFilePath(strText));
}

}  // namespace platform
