#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#ifdef RINGLOX_TEST_WIDGETS
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/BlockingSocket.h"
#include "platform/StopRequest.h"
#include "platform/Translations.h"

#include "TestEnv.h"

namespace testenv {
void SetTempHome(const QString& home);
}

namespace {
// ctest runs every test in its own process; a test program run by hand runs
// them all in one, so each test still starts from an empty home.
class FreshHome : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshHome(QString home) : m_home(std::move(home)) {}
  void OnTestStart(const ::testing::TestInfo&) override
  {
    for (const char* sub : {"config", "data", "run"}) {
      QDir dir(m_home + QLatin1Char('/') + QLatin1String(sub));
      dir.removeRecursively();
      QDir().mkpath(dir.path());
    }
    chmod(QFile::encodeName(m_home + QStringLiteral("/run")).constData(), 0700);
    // A test that ended the program (Exit, a stop signal) leaves no stop behind.
    platform::ResetStopRequest();
    platform::ResetBlockingCallsCancel();
    testenv::SetTimeZone("UTC");
  }
  // A test that moved to another zone or put its own tools on PATH gives the
  // zone and PATH back, even when an assertion ended it early, so the next
  // test in this process starts as the first did.
  void OnTestEnd(const ::testing::TestInfo&) override
  {
    testenv::SetTimeZone("UTC");
    qputenv("PATH", m_path);
  }

 private:
  QString m_home;
  const QByteArray m_path = qgetenv("PATH");
};
// English texts and C pictures whatever the machine's locale; a test that
// checks a language starts a child with RINGLOX_TEST_KEEP_LANG and its LANG.
void PinLanguage()
{
  if (qEnvironmentVariableIsSet("RINGLOX_TEST_KEEP_LANG"))
    return;
  std::vector<std::string> names;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LC_", 3) == 0)
      names.emplace_back(*e, std::strcspn(*e, "="));
  }
  for (const std::string& name : names) unsetenv(name.c_str());
  unsetenv("LANGUAGE");
  setenv("LANG", "C.UTF-8", 1);
}
}  // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleMock(&argc, argv);
  PinLanguage();
  // Each test runs in its own process under ctest: give it a settings and
  // data home of its own so no test sees another's (or the user's) files.
  QTemporaryDir home;
  const QByteArray h = home.path().toLocal8Bit();
  setenv("XDG_CONFIG_HOME", (h + "/config").constData(), 1);
  setenv("XDG_DATA_HOME", (h + "/data").constData(), 1);
  setenv("XDG_RUNTIME_DIR", (h + "/run").constData(), 1);
  setenv("HOME", h.constData(), 1);
  // No session bus unless a test starts its own: the desktop's notification
  // server (or one it would start) is no test's business.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + h + "/run/no-session-bus").constData(), 1);
  testenv::SetTempHome(home.path());
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHome(home.path()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A known zone, whatever the machine's; zone tests set their own.
  setenv("TZ", "UTC", 1);
#ifdef RINGLOX_TEST_WIDGETS
  QApplication app(argc, argv);
#else
  QGuiApplication app(argc, argv);
#endif
  QStandardPaths::setTestModeEnabled(false);
  platform::InstallTranslations();
  return RUN_ALL_TESTS();
}
