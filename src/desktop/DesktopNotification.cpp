/*
 * Shows one notification through the desktop's notification service by a chain of asynchronous
 * calls. Show subscribes to the service's signals and asks for its capabilities; the answer leads
 * to Notify, whose answer brings the id in m_nId. Until then the id is 0 and no signal from the
 * service matches. Close may come at any stage: it sets m_bWithdrawn, and the step that is waiting
 * then stops or closes what it just got.
 */
#include "desktop/DesktopNotification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace platform {
namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that does not answer in this time is taken as absent.
constexpr int kCallTimeoutMs = 5000;

// Built on first use and shared by all objects; it is read only when one is constructed, so SetBus
// does not move existing ones.
std::optional<QDBusConnection>& BusOverride()
{
  static std::optional<QDBusConnection> bus;
  return bus;
}

QDBusConnection CurrentBus()
{
  return BusOverride() ? *BusOverride() : QDBusConnection::sessionBus();
}
}  // namespace

void DesktopNotification::SetBus(std::optional<QDBusConnection> bus)
{
  BusOverride() = std::move(bus);
}

DesktopNotification::DesktopNotification(QObject* pParent) : QObject(pParent), m_bus(CurrentBus())
{
}

DesktopNotification::~DesktopNotification()
{
  Close();
}

void DesktopNotification::Show(const NotificationRequest& request)
{
  m_request = request;
  if (!m_bus.isConnected()) {
    // Emitted inside Show, before it returns, so receivers must be connected by then.
    emit failed();
    return;
  }
  // Listening before the notification exists, so no answer is missed.
  m_bConnected = m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                               SLOT(OnActionInvoked(quint32, QString))) &&
                 m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                               this, SLOT(OnClosed(quint32, quint32)));
  QDBusMessage msg = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                    QStringLiteral("GetCapabilities"));
  // With this object as parent and context, the callback cannot run after its destruction.
  auto* pWatcher = new QDBusPendingCallWatcher(m_bus.asyncCall(msg, kCallTimeoutMs), this);
  connect(pWatcher, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* pCall) {
            pCall->deleteLater();
            const QDBusPendingReply<QStringList> reply = *pCall;
            if (reply.isError()) {
              Disconnect();
              emit failed();
              return;
            }
            if (!m_bWithdrawn)
              Notify(reply.value());
          });
}

void DesktopNotification::Notify(const QStringList& caps)
{
  QStringList actions;
  if (caps.contains(QLatin1String("actions"))) {
    // The service expects one flat list: two actions become key, label, key, label.
    for (const auto& [strKey, strLabel] : m_request.actions) actions << strKey << strLabel;
  }
  const QString strBody = caps.contains(QLatin1String("body-markup"))
                              ? m_request.strBody.toHtmlEscaped()
                              : m_request.strBody;
  QVariantMap hints;
  // The notification standard wants urgency as a byte; a plain int would go out as another D-Bus
  // type.
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(m_request.nUrgency));
  if (!m_request.strDesktopEntry.isEmpty())
    hints.insert(QStringLiteral("desktop-entry"), m_request.strDesktopEntry);

  // The casts fix the D-Bus types of the arguments; the 0 after the application name means a new
  // notification, not a replacement.
  QDBusMessage msg =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  // Never expires: it stands for a notice that waits for an answer.
  msg << m_request.strAppName << quint32(0) << m_request.strIcon << m_request.strSummary << strBody
      << actions << hints << qint32(0);
  auto* pWatcher = new QDBusPendingCallWatcher(m_bus.asyncCall(msg, kCallTimeoutMs), this);
  connect(pWatcher, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* pCall) {
            pCall->deleteLater();
            const QDBusPendingReply<quint32> reply = *pCall;
            // An id of 0 counts as a failure, since m_nId uses 0 for no notification yet.
            if (reply.isError() || reply.value() == 0) {
              Disconnect();
              emit failed();
              return;
            }
            m_nId = reply.value();
            // Answered in the window before the server told the id.
            if (m_bWithdrawn) {
              // Close found no id to send, so the closing is done here, and shown is not emitted.
              SendClose();
              Disconnect();
              return;
            }
            emit shown(m_nId);
          });
}

void DesktopNotification::Close()
{
  if (m_bWithdrawn)
    return;
  m_bWithdrawn = true;
  // Without an id there is nothing to name to the service; the pending callback sees m_bWithdrawn
  // instead.
  if (m_nId != 0) {
    SendClose();
    Disconnect();
  }
}

void DesktopNotification::SendClose()
{
  if (m_bServerClosed || m_nId == 0)
    return;
  QDBusMessage msg = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                    QStringLiteral("CloseNotification"));
  msg << m_nId;
  m_bus.send(msg);
  m_bServerClosed = true;
}

void DesktopNotification::Disconnect()
{
  if (!m_bConnected)
    return;
  m_bConnected = false;
  m_bus.disconnect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                   SLOT(OnActionInvoked(quint32, QString)));
  m_bus.disconnect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                   SLOT(OnClosed(quint32, quint32)));
}

void DesktopNotification::OnActionInvoked(quint32 nId, const QString& strKey)
{
  // The signals may report other programs' notifications as well, so the id must match; after
  // Close a late choice is dropped.
  if (nId != 0 && nId == m_nId && !m_bWithdrawn)
    emit actionInvoked(strKey);
}

void DesktopNotification::OnClosed(quint32 nId, quint32)
{
  // Keeps SendClose from asking for a notification that is already gone.
  if (nId != 0 && nId == m_nId)
    m_bServerClosed = true;
}

}  // namespace platform
