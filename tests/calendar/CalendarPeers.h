#pragma once
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The independent iCalendar tools the calendar tests talk to: Debian's
// Python with icalendar and dateutil, and khal.
namespace calpeers {

inline QString PeerScript(const char* name)
{
  return QStringLiteral(RINGLOX_SOURCE_DIR "/tests/calendar/peers/") + QLatin1String(name);
}

// Empty when the Python reader can run; otherwise why not.
inline QString PythonMissing()
{
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QStringLiteral("import icalendar, dateutil")});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("python3-icalendar or python3-dateutil is not installed: ") +
           QString::fromLocal8Bit(p.readAllStandardError());
  return QString();
}

struct Run {
  bool bOk = false;
  QByteArray out;
  QString strError;
};

inline Run RunTool(const QString& program, const QStringList& args, int nTimeoutMs = 60000)
{
  Run r;
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(nTimeoutMs)) {
    r.strError = program + QStringLiteral(" did not finish: ") + p.errorString();
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.out = p.readAllStandardOutput();
  r.bOk = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!r.bOk)
    r.strError =
        program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

}  // namespace calpeers
