#pragma once
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// One desktop notification through org.freedesktop.Notifications on the
// session bus. Every call is asynchronous: with no server, or a slow one,
// nothing waits and nothing breaks.
namespace platform {

struct NotificationRequest {
  QString strAppName;
  QString strSummary;
  QString strBody;  // plain text; escaped here when the server reads markup
  QString strIcon;  // an icon name of the theme
  QString strDesktopEntry;
  unsigned char nUrgency = 1;  // 0 low, 1 normal, 2 critical
  // Key and label; offered only when the server announces "actions".
  QList<QPair<QString, QString>> actions;
};

class DesktopNotification : public QObject {
  Q_OBJECT
 public:
  explicit DesktopNotification(QObject* pParent = nullptr);
  // Closes the notification if it is still up.
  ~DesktopNotification() override;

  void Show(const NotificationRequest& request);
  // Withdraws it; also when the server has not yet said which it is.
  void Close();
  // The server's id, 0 until it answered.
  quint32 Id() const { return m_nId; }

  // The bus the notifications go to; tests set a private one. nullopt is
  // the session bus.
  static void SetBus(std::optional<QDBusConnection> bus);

 signals:
  void shown(quint32 nId);
  // The user chose one of the request's actions.
  void actionInvoked(const QString& strKey);
  // No server answered.
  void failed();

 private slots:
  void OnActionInvoked(quint32 nId, const QString& strKey);
  void OnClosed(quint32 nId, quint32 nReason);

 private:
  void Notify(const QStringList& caps);
  void SendClose();
  void Disconnect();

  QDBusConnection m_bus;
  NotificationRequest m_request;
  quint32 m_nId = 0;
  bool m_bConnected = false;
  bool m_bWithdrawn = false;     // Close() was called
  bool m_bServerClosed = false;  // the server said it is gone
};

}  // namespace platform
