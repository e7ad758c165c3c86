// The desktop side of an item's actions: opening its media file and starting
// its program. Both stand in for the shell's "open".
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "actions/CActionsPlay.h"
#include "model/CActions.h"
#include "desktop/DesktopOpen.h"

namespace {

// A text with a scheme of two or more letters is an address; anything else
// (including "C:\...") is a file.
QUrl UrlOf(const QString& strTarget)
{
  const QUrl url(strTarget, QUrl::StrictMode);
  if (url.isValid() && url.scheme().size() > 1)
    return url;
  return QUrl::fromLocalFile(strTarget);
}

}  // namespace

QString ProgramWorkingDirectory(const QString& strProgram)
{
  // Both separators count: the stored text may come from a Windows edition.
  const qsizetype n = qMax(strProgram.lastIndexOf(u'\\'), strProgram.lastIndexOf(u'/'));
  if (n < 0)
    return QString();
  if (n == 0)
    return strProgram.left(1);  // a program in the root folder runs there
  return strProgram.left(n);
}

QStringList SplitProgramArguments(const QString& strArguments)
{
  return QProcess::splitCommand(strArguments);
}

bool PlayMedia(const CActions& actions)
{
  if (actions.m_strMediaFile.trimmed().isEmpty())
    return false;
  // The same opener as help and links, so a failure means the same there.
  return platform::OpenWithDesktop(UrlOf(actions.m_strMediaFile));
}

bool RunProgram(const CActions& actions)
{
  const QString strProgram = actions.m_strProgram.trimmed();
  if (strProgram.isEmpty())
    return false;
  const QFileInfo fi(strProgram);
  QString strDir = ProgramWorkingDirectory(strProgram);
  QString strExec = strProgram;
  if (!strDir.isEmpty()) {
    // Started from its own folder, a relative path would no longer lead to it.
    strDir = QFileInfo(strDir).absoluteFilePath();
    strExec = fi.absoluteFilePath();
  }
  // A document rather than a program: open it with the program for its type,
  // as the shell would (there is no way to hand it the arguments then).
  if (fi.exists() && fi.isFile() && !fi.isExecutable())
    return platform::OpenWithDesktop(QUrl::fromLocalFile(fi.absoluteFilePath()));
  // No shell: the arguments reach the program as typed, one by one.
  return QProcess::startDetached(strExec, SplitProgramArguments(actions.m_strArguments), strDir);
}
