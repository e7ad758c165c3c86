/*
 * Stores, reads and deletes SMTP and CalDAV passwords in the system keyring through QtKeychain,
 * and keeps a separate in-memory table of passwords for the running program. The blocking calls go
 * through OnAppThread to the application's thread, where Run waits in a local event loop and
 * Finish hands over the outcome. Reading a CalDAV password differs: it returns at once and reports
 * through a callback. The in-memory table is guarded by g_sessionMutex and is not filled from the
 * keyring here.
 */
#include "actions/Keyring.h"
#include "actions/Logging.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
// Entries are looked up under this name, so changing it would make saved passwords unreachable.
const QString kService = QStringLiteral("Ringlox Pro");

QString Key(const QString& strUser, const QString& strServer)
{
  return QStringLiteral("smtp:%1@%2").arg(strUser, strServer.trimmed().toLower());
}

QString CalDavKey(const QString& strUser, const QString& strUrl)
{
  // The URL keeps its case, as paths can depend on it. The prefix keeps these entries apart from
  // the SMTP ones in the keyring and in the session table.
  return QStringLiteral("caldav:%1@%2").arg(strUser, strUrl.trimmed());
}

// Runs fn on the application's thread and waits for it.
bool OnAppThread(const std::function<void()>& fn)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app)
    return false;
  // A blocking queued call to the current thread would wait for itself, hence the direct call.
  // From another thread the application's event loop must be running, or the wait does not end.
  if (QThread::currentThread() == app->thread())
    fn();
  else
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
  return true;
}

// A keyring that does not answer must not hold a send for ever.
constexpr int kKeyringWaitMs = 30000;

// The defaults describe a timeout: Run returns them unchanged when no answer came.
struct Outcome {
  KeyringResult result = KeyringResult::Failed;
  QString strError = QCoreApplication::translate("Keyring", "The keyring did not answer.");
  QString strPassword;
};

Outcome OutcomeOf(QKeychain::Job* j)
{
  Outcome outcome;
  switch (j->error()) {
    case QKeychain::NoError:
      outcome.result = KeyringResult::Ok;
      // Only a read job carries a password; for writing and deleting the cast gives null and
      // strPassword stays empty.
      if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j))
        outcome.strPassword = r->textData();
      break;
    case QKeychain::EntryNotFound:
      outcome.result = KeyringResult::NotFound;
      break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      outcome.result = KeyringResult::NoKeyring;
      outcome.strError = j->errorString();
      qCWarning(lcActions).noquote() << "no keyring:" << outcome.strError;
      break;
    default:
      outcome.result = KeyringResult::Failed;
      outcome.strError = j->errorString();
      qCWarning(lcActions).noquote() << "keyring job failed:" << outcome.strError;
      break;
  }
  return outcome;
}

// Runs the job (which deletes itself once finished) in a local loop.
Outcome Run(QKeychain::Job* pJob)
{
  auto outcome = std::make_shared<Outcome>();
  pJob->setAutoDelete(true);
  // Without a keyring the job must fail rather than store the password unencrypted.
  pJob->setInsecureFallback(false);
  QEventLoop loop;
  // The loop is the context object, so an answer after the timeout finds the connection gone and
  // does not touch the dead loop.
  QObject::connect(pJob, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* j) {
    *outcome = OutcomeOf(j);
    loop.quit();
  });
  QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
  pJob->start();
  // User input is held back while waiting, but timers and other events still run, so other code
  // can be entered from here.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return *outcome;
}

// strError is written for real failures only. On Ok and NotFound it keeps its earlier text, so
// callers must look at the result first.
KeyringResult Finish(const Outcome& o, QString& strError)
{
  if (o.result != KeyringResult::Ok && o.result != KeyringResult::NotFound)
    strError = o.strError;
  return o.result;
}

// Hold this for each use of SessionPasswords, including reading through an iterator, since an
// insert from another thread may move the entries.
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
  // These values stand when OnAppThread finds no application object and never runs the lambda.
  // Capturing locals by reference is fine, as the call waits for its end.
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QCoreApplication::translate("Keyring", "No keyring is available.");
  OnAppThread([&] {
    auto* pJob = new QKeychain::ReadPasswordJob(kService);
    pJob->setKey(Key(strUser, strServer));
    const Outcome o = Run(pJob);
    result = Finish(o, strError);
    if (result == KeyringResult::Ok)
      strPassword = o.strPassword;
  });
  return result;
}

KeyringResult WriteSmtpPassword(const QString& strUser, const QString& strServer,
                                const QString& strPassword, QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QCoreApplication::translate("Keyring", "No keyring is available.");
  OnAppThread([&] {
    auto* pJob = new QKeychain::WritePasswordJob(kService);
    pJob->setKey(Key(strUser, strServer));
    pJob->setTextData(strPassword);
    result = Finish(Run(pJob), strError);
  });
  return result;
}

KeyringResult DeleteSmtpPassword(const QString& strUser, const QString& strServer,
                                 QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QCoreApplication::translate("Keyring", "No keyring is available.");
  OnAppThread([&] {
    auto* pJob = new QKeychain::DeletePasswordJob(kService);
    pJob->setKey(Key(strUser, strServer));
    result = Finish(Run(pJob), strError);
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

KeyringResult WriteCalDavPassword(const QString& strUser, const QString& strUrl,
                                  const QString& strPassword, QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QCoreApplication::translate("Keyring", "No keyring is available.");
  OnAppThread([&] {
    auto* pJob = new QKeychain::WritePasswordJob(kService);
    pJob->setKey(CalDavKey(strUser, strUrl));
    pJob->setTextData(strPassword);
    result = Finish(Run(pJob), strError);
  });
  return result;
}

KeyringResult DeleteCalDavPassword(const QString& strUser, const QString& strUrl, QString& strError)
{
  KeyringResult result = KeyringResult::NoKeyring;
  strError = QCoreApplication::translate("Keyring", "No keyring is available.");
  OnAppThread([&] {
    auto* pJob = new QKeychain::DeletePasswordJob(kService);
    pJob->setKey(CalDavKey(strUser, strUrl));
    result = Finish(Run(pJob), strError);
  });
  return result;
}

// The job runs in the calling thread, which needs an event loop. If pContext is destroyed first,
// done is never called.
void ReadCalDavPasswordLater(const QString& strUser, const QString& strUrl, QObject* pContext,
                             KeyringReadDone done)
{
  auto* pJob = new QKeychain::ReadPasswordJob(kService);
  pJob->setAutoDelete(true);
  pJob->setInsecureFallback(false);
  pJob->setKey(CalDavKey(strUser, strUrl));
  // A keyring that never answers must not hold the next sync off for ever.
  auto pDone = std::make_shared<KeyringReadDone>(std::move(done));
  // The answer and the timeout share one callback, and the first to come takes it. It is moved out
  // and cleared before the call, so the later one finds it empty and returns.
  auto answered = [pDone](const Outcome& o) {
    if (!*pDone)
      return;
    const KeyringReadDone fn = std::move(*pDone);
    *pDone = nullptr;
    fn(o.result, o.strPassword, o.result == KeyringResult::NotFound ? QString() : o.strError);
  };
  QObject::connect(pJob, &QKeychain::Job::finished, pContext,
                   [answered](QKeychain::Job* j) { answered(OutcomeOf(j)); });
  QTimer::singleShot(kKeyringWaitMs, pContext, [answered] { answered(Outcome()); });
  pJob->start();
}

void SetSessionCalDavPassword(const QString& strUser, const QString& strUrl,
                              const QString& strPassword)
{
  const QMutexLocker lock(&g_sessionMutex);
  SessionPasswords().insert(CalDavKey(strUser, strUrl), strPassword);
}

bool GetSessionCalDavPassword(const QString& strUser, const QString& strUrl, QString& strPassword)
{
  const QMutexLocker lock(&g_sessionMutex);
  const auto it = SessionPasswords().constFind(CalDavKey(strUser, strUrl));
  if (it == SessionPasswords().constEnd())
    return false;
  strPassword = *it;
  return true;
}
