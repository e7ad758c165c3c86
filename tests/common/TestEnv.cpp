/*
 * Holds the process-wide state behind the test helpers: the pinned time, the home path and the
 * captured log lines. Each is a plain global without a lock.
 */
#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>
#include <ctime>

#include "platform/Clock.h"

namespace testenv {
namespace {
std::int64_t g_now = 0;
QString g_home;
}  // namespace

void SetNow(std::int64_t t)
{
  g_now = t;
  // Reads g_now at each call, so AdvanceNow takes effect without installing the clock again.
  platform::SetClock([] { return g_now; });
}

void AdvanceNow(std::int64_t seconds)
{
  g_now += seconds;
}

void ResetNow()
{
  platform::SetClock({});
}

void SetTimeZone(const char* tz)
{
  setenv("TZ", tz, 1);
  tzset();
}

QString ArtifactPath(const QString& name)
{
#ifdef RINGLOX_TEST_OUTPUT_DIR
  const QString dir = QStringLiteral(RINGLOX_TEST_OUTPUT_DIR);
#else
  const QString dir = QDir::tempPath() + QStringLiteral("/ringlox-artifacts");
#endif
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name;
}

QString TempHome()
{
  return g_home;
}

Eventually WaitFor(const std::function<Eventually()>& poll)
{
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    const Eventually now = poll();
    if (now.held)
      return now;
    // Looks once more, since the condition may have come true after the last poll.
    if (timer.elapsed() >= now.timeoutMs)
      return poll();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // processEvents alone doesn't carry out deleteLater, so those deletes are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(5);
  }
}

namespace {
QStringList g_captured;
QtMessageHandler g_previousHandler = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
  // Debug and info messages are dropped.
  if (type == QtWarningMsg || type == QtCriticalMsg)
    g_captured << QString::fromLatin1(context.category ? context.category : "default") +
                      QStringLiteral(": ") + msg;
}
}  // namespace

LogCapture::LogCapture()
{
  g_captured.clear();
  // There is one buffer and one saved handler, so captures must not overlap; a second would save
  // Capture as the handler to restore.
  g_previousHandler = qInstallMessageHandler(Capture);
}

LogCapture::~LogCapture()
{
  qInstallMessageHandler(g_previousHandler);
}

QString LogCapture::Text() const
{
  return g_captured.join(QLatin1Char('\n'));
}

void LogCapture::Clear()
{
  g_captured.clear();
}

void SetTempHome(const QString& home)
{
  g_home = home;
}

}  // namespace testenv
