#include "platform/InstanceMarker.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

#include "platform/RuntimeFiles.h"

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
}  // namespace

QString AtomFilePath(const QString& strText)
{
  return RuntimeFilePath(QStringLiteral("ringlox-atom-"), strText);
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
