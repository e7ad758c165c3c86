#pragma once
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <vector>

// Peers for the desktop notifications: a private D-Bus session bus, a
// recording stand-in for the notification server on it, and dunst (on a
// virtual X display) as the real one.
namespace testenv {

// A dbus-daemon of its own with no activatable services, so an absent
// server stays absent. Empty Address() when dbus-daemon cannot start.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  QString Address() const { return m_strAddress; }
  QString Error() const { return m_strError; }
  // A new connection of this process to the bus.
  QDBusConnection Connect(const QString& strName);

 private:
  QTemporaryDir m_dir;
  QProcess m_daemon;
  QString m_strAddress;
  QString m_strError;
  QStringList m_connections;
};

struct RecordedNotify {
  QString strAppName;
  quint32 nReplaces = 0;
  QString strIcon;
  QString strSummary;
  QString strBody;
  QStringList actions;
  QVariantMap hints;
  qint32 nTimeout = -1;
  quint32 nId = 0;
};

// Takes the server's name on its own connection and records what it is sent.
class RecordingNotificationServer : public QObject {
  Q_OBJECT
 public:
  RecordingNotificationServer(QDBusConnection bus, QStringList caps);
  ~RecordingNotificationServer() override;
  bool IsRegistered() const { return m_bRegistered; }

  // The user clicks an action of notification nId.
  void InvokeAction(quint32 nId, const QString& strKey);
  // Notify answers only when told to (ReplyPending), to see what a slow
  // server does.
  void HoldReplies(bool bHold) { m_bHold = bHold; }
  void ReplyPending();

  std::vector<RecordedNotify> m_notified;
  std::vector<quint32> m_closed;
  QStringList m_caps;

  // Called by the adaptor.
  quint32 OnNotify(const RecordedNotify& n, const QDBusMessage& msg);
  void OnClose(quint32 nId);

 private:
  QDBusConnection m_bus;
  bool m_bRegistered = false;
  bool m_bHold = false;
  quint32 m_nNextId = 1;
  std::vector<QDBusMessage> m_pending;
};

// dunst on Xvfb on the bus: the real server. Running() false (with the
// reason in Error()) when either cannot start.
class DunstPeer {
 public:
  explicit DunstPeer(const QString& strBusAddress);
  ~DunstPeer();
  bool Running() const { return m_bRunning; }
  QString Error() const { return m_strError; }
  // dunstctl's answers: the notifications shown now, and the history of
  // those that were closed as JSON text.
  int DisplayedCount();
  QString History();
  // The history's entries, each key with its value ("summary": "...").
  std::vector<QVariantMap> HistoryEntries();

 private:
  QString Dunstctl(const QStringList& args);

  QString m_strBus;
  QTemporaryDir m_dir;
  QProcess m_xvfb;
  QProcess m_dunst;
  QString m_strDisplay;
  bool m_bRunning = false;
  QString m_strError;
};

}  // namespace testenv
