/*
 * Opens a URL through Qt's desktop services and, on Unix other than macOS, through xdg-open when
 * Qt cannot. OpenWithDesktopOrSay adds a message box when that fails too.
 */
#include "desktop/DesktopOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "desktop/MessageBox.h"

namespace platform {

bool OpenWithDesktop(const QUrl& url)
{
  if (QDesktopServices::openUrl(url))
    return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // Not every window system plugin offers the desktop's services; the
  // freedesktop opener does the same from any of them.
  const QString strOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // A local file goes as a path, unless it has a fragment, which a path would lose: /a/b.html#top
  // stays a URL. True means only that the opener was started.
  if (!strOpener.isEmpty())
    return QProcess::startDetached(
        strOpener, {url.isLocalFile() && !url.hasFragment() ? url.toLocalFile()
                                                            : url.toString(QUrl::FullyEncoded)});
#endif
  return false;
}

QString NoOpenerText(const QString& strTarget)
{
  return QCoreApplication::translate(
             "DesktopOpen",
             "Unable to open\n\n%1\n\nNo program to open it was found. Install a web "
             "browser, or a program for this type of file.")
      .arg(strTarget);
}

bool OpenWithDesktopOrSay(QWidget* pParent, const QUrl& url)
{
  if (OpenWithDesktop(url))
    return true;
  // The target is shown as a path or decoded, for reading.
  MessageBox(pParent,
             NoOpenerText(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyDecoded)),
             QString(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace platform
