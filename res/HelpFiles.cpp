/*
 * Finds the HTML help page and picks the file to show. HelpPageCandidates() lists the places in
 * order of preference, HelpPagePath() takes the first that is an existing file, and
 * HelpPageToOpen() may swap in a retitled copy. A failure while making that copy falls back to the
 * page found.
 */
#include "HelpFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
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

QString HelpPageToOpen()
{
  const QString strPath = HelpPagePath();
  static const char kTitle[] = QT_TRANSLATE_NOOP("HelpPage", "Ringlox Pro Help");
  const QString strTitle = QCoreApplication::translate("HelpPage", kTitle);
  // translate() returns its source text when it has no translation, so an equal title means no
  // copy is needed.
  if (strPath.isEmpty() || strTitle == QLatin1String(kTitle))
    return strPath;
  QFile page(strPath);
  if (!page.open(QIODevice::ReadOnly))
    return strPath;
  QString strPage = QString::fromUtf8(page.readAll());
  const QString strOld = QStringLiteral("<title>%1</title>").arg(QLatin1String(kTitle));
  if (!strPage.contains(strOld))
    return strPath;
  // Escaped because the title goes into HTML, where a plain '&' or '<' would be read as markup.
  strPage.replace(strOld, QStringLiteral("<title>%1</title>").arg(strTitle.toHtmlEscaped()));
  const QString strDir =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/ringlox/help";
  // The locale name, such as de_DE, keeps the copies for different languages apart.
  const QString strCopy = strDir + QStringLiteral("/index.%1.html").arg(QLocale().name());
  // QSaveFile replaces the target only on commit(), so a failed write leaves an earlier copy
  // whole.
  QSaveFile copy(strCopy);
  if (!QDir().mkpath(strDir) || !copy.open(QIODevice::WriteOnly) ||
      copy.write(strPage.toUtf8()) < 0 || !copy.commit())
    return strPath;
  return strCopy;
}
