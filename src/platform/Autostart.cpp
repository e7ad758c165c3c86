/*
 * Switches starting with the session on and off through one desktop entry file. SetAutostart
 * writes or removes the file and builds its Exec value with DesktopExecArgument.
 * IsAutostartEnabled reads the file anew at each call, because the desktop's own settings may have
 * changed it since.
 */
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

QString AutostartEntryPath()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/ringlox.desktop");
}

bool IsAutostartEnabled()
{
  QFile f(AutostartEntryPath());
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return false;
  bool bInEntry = false;
  while (!f.atEnd()) {
    const QString strLine = QString::fromUtf8(f.readLine()).trimmed();
    if (strLine.startsWith(QLatin1Char('['))) {
      // Keys count only inside this group; the header of another group switches them off again.
      bInEntry = strLine == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!bInEntry)
      continue;
    const qsizetype nEq = strLine.indexOf(QLatin1Char('='));
    if (nEq < 0)
      continue;
    const QString strKey = strLine.left(nEq).trimmed();
    const QString strValue = strLine.mid(nEq + 1).trimmed();
    if ((strKey == QLatin1String("Hidden") && strValue == QLatin1String("true")) ||
        (strKey == QLatin1String("X-GNOME-Autostart-enabled") &&
         strValue == QLatin1String("false")))
      return false;
  }
  return true;
}

QString DesktopExecArgument(const QString& strArg)
{
  // A line break would end the Exec line, so such a path is refused; the empty result makes
  // SetAutostart fail before it touches the file.
  if (strArg.isEmpty() || strArg.contains(QLatin1Char('\n')) || strArg.contains(QLatin1Char('\r')))
    return QString();
  // Quoting first (the Exec rules), then the escapes every string value
  // takes; a field code's '%' is doubled.
  static const QString kReserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
  bool bQuote = false;
  for (const QChar c : strArg) bQuote = bQuote || kReserved.contains(c);
  QString strOut;
  if (bQuote) {
    strOut += QLatin1Char('"');
    for (const QChar c : strArg) {
      // These four need a backslash even inside the quotes; for the other reserved characters the
      // quotes are enough.
      if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
          c == QLatin1Char('\\'))
        strOut += QLatin1Char('\\');
      strOut += c;
    }
    strOut += QLatin1Char('"');
  } else {
    strOut = strArg;
  }
  // This second layer must follow the quoting, since it doubles the backslashes added there too: a
  // dollar sign ends up behind two backslashes, and one backslash in the path becomes four.
  strOut.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  strOut.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return strOut;
}

bool SetAutostart(bool bEnabled, const QString& strProgram)
{
  const QString strPath = AutostartEntryPath();
  // Turning off an entry that does not exist counts as success.
  if (!bEnabled)
    return !QFileInfo::exists(strPath) || QFile::remove(strPath);

  const QString strExec = DesktopExecArgument(QFileInfo(strProgram).absoluteFilePath());
  if (strExec.isEmpty())
    return false;
  if (!QDir().mkpath(QFileInfo(strPath).absolutePath()))
    return false;
  QSaveFile f(strPath);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
    return false;
  // Both values go in with a single arg call. Chained calls would search the inserted path again,
  // and a path containing %2 would have the switch put inside it.
  const QString strEntry = QStringLiteral(
                               "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Version=1.4\n"
                               "Name=Ringlox Pro\n"
                               "Comment=Alarms, countdowns, timers and notes that ring on time\n"
                               "Icon=ringlox\n"
                               "Exec=%1 %2\n"
                               "Terminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n")
                               .arg(strExec, QLatin1String(kMinimizedSwitch));
  f.write(strEntry.toUtf8());
  // QSaveFile writes to a temporary file and puts it in place only here, so a failed write leaves
  // the old entry as it was and shows up as false.
  return f.commit();
}

}  // namespace platform
