/*
 * Asks the user for a file to open through Qt's dialog, after turning a bar-separated filter
 * string into Qt's name filters. Once a hook is set, it answers in the dialog's place and no
 * window appears. A cancelled dialog gives an empty string.
 */
#include "platform/FileChooser.h"

#include <QFileDialog>

namespace platform {
namespace {
std::function<QString(const OpenFileRequest&)>& Hook()
{
  static std::function<QString(const OpenFileRequest&)> hook;
  return hook;
}
}  // namespace

QStringList QtFilters(const QString& strBarFilter)
{
  const QStringList parts = strBarFilter.split(QLatin1Char('|'));
  QStringList filters;
  // Parts go in pairs of name and patterns: "Text|*.txt;*.log|All|*.*||" gives "Text (*.txt
  // *.log)" and "All (*)". A last name without patterns is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty())
      break;  // "||" ends the list
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString t = p.trimmed();
      // "*.*" means every file, as on Windows; to Qt it would hide the names
      // without a dot, which most programs on Linux have.
      if (t == QLatin1String("*.*"))
        patterns << QStringLiteral("*");
      else if (!t.isEmpty())
        patterns << t;
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

QString GetOpenFileName(QWidget* pParent, const OpenFileRequest& request)
{
  if (Hook())
    return Hook()(request);
  QFileDialog dlg(pParent, request.strTitle);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(request.bMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dlg.setNameFilters(QtFilters(request.strFilter));
  QString ext = request.strDefaultExt;
  // Both "*.txt" and ".txt" become "txt"; with nothing left, no suffix is set.
  ext.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
  if (!ext.isEmpty())
    dlg.setDefaultSuffix(ext);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return QString();
  return dlg.selectedFiles().front();
}

void SetOpenFileHook(std::function<QString(const OpenFileRequest&)> hook)
{
  Hook() = std::move(hook);
}

}  // namespace platform
