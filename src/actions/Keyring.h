#pragma once
#include <QString>
#include <functional>

class QObject;

// The mail password in the desktop's keyring (Secret Service on Linux,
// through QtKeychain). It is never written to the settings file.
//
// Every call may come from any thread: the keyring jobs are not safe to run
// on several threads, so they all run, one after another, on the
// application's thread with a local event loop, while the caller waits. The
// application's thread must therefore not wait for a thread that calls here.
enum class KeyringResult { Ok, NotFound, NoKeyring, Failed };

KeyringResult ReadSmtpPassword(const QString& strUser, const QString& strServer,
                               QString& strPassword, QString& strError);
KeyringResult WriteSmtpPassword(const QString& strUser, const QString& strServer,
                                const QString& strPassword, QString& strError);
KeyringResult DeleteSmtpPassword(const QString& strUser, const QString& strServer,
                                 QString& strError);

// Without a keyring the user types the password, and it is kept in memory
// for this run only.
void SetSessionSmtpPassword(const QString& strUser, const QString& strServer,
                            const QString& strPassword);
bool GetSessionSmtpPassword(const QString& strUser, const QString& strServer, QString& strPassword);

// The calendar server's password, under its own key. Write and delete as
// above; the read does not wait: done runs later on the application's
// thread (the caller's, which must be that one), not at all once context is
// gone, so a sync started from the heartbeat never runs a loop of its own.
KeyringResult WriteCalDavPassword(const QString& strUser, const QString& strUrl,
                                  const QString& strPassword, QString& strError);
KeyringResult DeleteCalDavPassword(const QString& strUser, const QString& strUrl,
                                   QString& strError);
using KeyringReadDone =
    std::function<void(KeyringResult result, const QString& strPassword, const QString& strError)>;
void ReadCalDavPasswordLater(const QString& strUser, const QString& strUrl, QObject* pContext,
                             KeyringReadDone done);
void SetSessionCalDavPassword(const QString& strUser, const QString& strUrl,
                              const QString& strPassword);
bool GetSessionCalDavPassword(const QString& strUser, const QString& strUrl,
                              QString& strPassword);
