#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>

namespace testenv {
void SetTempHome(const QString& home);
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleMock(&argc, argv);
  // Each test runs in its own process under ctest: give it a settings and
  // data home of its own so no test sees another's (or the user's) files.
  QTemporaryDir home;
  const QByteArray h = home.path().toLocal8Bit();
  setenv("XDG_CONFIG_HOME", (h + "/config").constData(), 1);
  setenv("XDG_DATA_HOME", (h + "/data").constData(), 1);
  setenv("XDG_RUNTIME_DIR", (h + "/run").constData(), 1);
  setenv("HOME", h.constData(), 1);
  QDir().mkpath(home.path() + QStringLiteral("/run"));
  QDir().mkpath(home.path() + QStringLiteral("/config"));
  QDir().mkpath(home.path() + QStringLiteral("/data"));
  chmod((h + "/run").constData(), 0700);
  testenv::SetTempHome(home.path());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A known zone, whatever the machine's; zone tests set their own.
  setenv("TZ", "UTC", 1);
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(false);
  return RUN_ALL_TESTS();
}
