#include "actions/Keyring.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <functional>

namespace {
const QString kService = QStringLiteral("Ringlox Pro");

QString Key(const QString& strUser, const QString& strServer)
{
  return QStringLiteral("smtp:%1@%2").arg(strUser, strServer.trimmed().toLower());
}

// Runs fn on the application's thread and waits for it.
bool OnAppThread(const std::function<void()>& fn)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app)
    return false;
  if (QThread::currentThread() == app->thread())
    fn();
  else
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
  return true;
}

KeyringResult Run(QKeychain::Job& job, QString& strError)
{
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  switch (job.error()) {
    case QKeychain::NoError:
      return KeyringResult::Ok;
    case QKeychain::EntryNotFound:
      return KeyringResult::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      strError = job.errorString();
      return KeyringResult::NoKeyring;
    default:
      strError = job.errorString();
      return KeyringResult::Failed;
  }
}

QMutex g_sessionMutex;
QHash<QString, QString>& SessionPasswords()
{
  static QHash<QString, QString> passwords;
  return passwords;
}
}  // namespace

KeyringResult ReadSmtpPassword(const QString& strUser, const QString& strServer,
                               QString& strPassword, QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QStringLiteral("No keyring is available.");
  OnAppThread([&] {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(Key(strUser, strServer));
    result = Run(job, strError);
    if (result == KeyringResult::Ok)
      strPassword = job.textData();
  });
  return result;
}

KeyringResult WriteSmtpPassword(const QString& strUser, const QString& strServer,
                                const QString& strPassword, QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QStringLiteral("No keyring is available.");
  OnAppThread([&] {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(Key(strUser, strServer));
    job.setTextData(strPassword);
    result = Run(job, strError);
  });
  return result;
}

KeyringResult DeleteSmtpPassword(const QString& strUser, const QString& strServer,
                                 QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QStringLiteral("No keyring is available.");
  OnAppThread([&] {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(Key(strUser, strServer));
    result = Run(job, strError);
  });
  return result;
}

void SetSessionSmtpPassword(const QString& strUser, const QString& strServer,
                            const QString& strPassword)
{
  const QMutexLocker lock(&g_sessionMutex);
  SessionPasswords().insert(Key(strUser, strServer), strPassword);
}

bool GetSessionSmtpPassword(const QString& strUser, const QString& strServer, QString& strPassword)
{
  const QMutexLocker lock(&g_sessionMutex);
  const auto it = SessionPasswords().constFind(Key(strUser, strServer));
  if (it == SessionPasswords().constEnd())
    return false;
  strPassword = *it;
  return true;
}
