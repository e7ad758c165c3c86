/*
 * Builds per-name file paths in the user's runtime directory, falling back to the temporary
 * folder.
 */
#include "platform/RuntimeFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace platform {

QString RuntimeDir()
{
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty())
    dir = QDir::tempPath();
  return dir;
}

QString RuntimeFilePath(const QString& strPrefix, const QString& strName)
{
  // SHA-1 gives 40 hex digits; the first 16 are kept, and equal names give equal paths.
  const QByteArray hash =
      QCryptographicHash::hash(strName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return RuntimeDir() + QLatin1Char('/') + strPrefix + QString::fromLatin1(hash);
}

}  // namespace platform
