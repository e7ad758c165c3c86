/*
 * Builds an ordered list of places where the help page may be and returns the first that exists as
 * a file. The program's own prefix comes first, so an installed copy prefers its own page to one
 * from another installation.
 */
#include "HelpFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kHelpPage = QStringLiteral("ringlox/help/index.html");
}

QStringList HelpPageCandidates()
{
  QStringList paths;
#ifdef RINGLOX_BIN_TO_DATA
  // Relative to the program, so a copy installed under any prefix finds its own.
  if (QCoreApplication::instance())
    paths << QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                             QStringLiteral(RINGLOX_BIN_TO_DATA) + QLatin1Char('/') + kHelpPage);
#endif
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    paths << dir + QLatin1Char('/') + kHelpPage;
#ifdef RINGLOX_RES_SOURCE_DIR
  // Last, so the source tree serves only when no earlier candidate exists.
  paths << QStringLiteral(RINGLOX_RES_SOURCE_DIR "/help/index.html");
#endif
  return paths;
}

QString HelpPagePath()
{
  for (const QString& path : HelpPageCandidates()) {
    if (QFileInfo(path).isFile())
      return path;
  }
  return {};
}
