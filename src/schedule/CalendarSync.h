#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "calendar/CalDavClient.h"
#include "model/CAlarmRegValues.h"

class CRingloxDoc;
class QThread;
class QWidget;

// The list's sync with the calendar server: the "Sync now" command and the
// timer of "Sync every N minutes". The protocol runs asynchronously on the
// interface thread (CCalDavClient), the password comes from the keyring
// without a local loop, so the heartbeat never waits for either. A result
// that arrives while a notice or an editing dialog holds the heartbeat is
// applied once it is free.
class CCalendarSync : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<bool()> isBusy;
    // The status bar's calendar pane.
    std::function<void(const QString& strText)> showStatus;
  };
  CCalendarSync(CRingloxDoc& doc, QWidget* pWindow, Hooks hooks, QObject* pParent = nullptr);
  // Waits for the snapshot's thread, if one runs.
  ~CCalendarSync() override;

  // Follows the settings: the timer's period, or no timer for 0 minutes.
  void Configure(const CAlarmRegValues& values);
  // bByUser: the command; its failures are shown in a message as well as in
  // the status bar, and a sync already running is said to be.
  void SyncNow(bool bByUser);
  bool IsRunning() const { return m_bRunning; }
  int PeriodMinutes() const { return m_timer.isActive() ? m_timer.interval() / 60000 : 0; }
  CCalDavClient& Client() { return m_client; }

 signals:
  // After each sync, applied or failed; strText is what the status bar shows.
  void syncFinished(bool bOk, const QString& strText);

 private:
  void StartWith(const CAlarmRegValues& values, const QString& strPassword);
  void OnFinished(const CCalDavSyncResult& result);
  void ApplyWhenFree();
  void Report(bool bOk, const QString& strText, const QString& strMessage);

  CRingloxDoc& m_doc;
  QWidget* m_pWindow;
  Hooks m_hooks;
  CCalDavClient m_client;
  // Each item's calendar text is made here, on copies: at 100,000 items
  // that is seconds the heartbeat must not wait.
  std::unique_ptr<QThread> m_pSnapshot;
  QTimer m_timer;
  QTimer m_applyRetry;
  std::optional<CCalDavSyncResult> m_pending;
  QString m_strAccount;
  QString m_strDocPath;  // the list the running sync is about
  bool m_bRunning = false;
  bool m_bByUser = false;
  // A conflict's copy goes out with one more sync at once (only one).
  bool m_bFollowUp = false;
};
