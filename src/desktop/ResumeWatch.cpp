/*
 * Subscribes to logind's sleep signal in the constructor and passes wake-ups alone on to the
 * stored callback.
 */
#include "desktop/ResumeWatch.h"

namespace platform {

CResumeWatch::CResumeWatch(std::function<void()> onResume, QDBusConnection bus, QObject* pParent)
    : QObject(pParent), m_onResume(std::move(onResume))
{
  // An unconnected bus is not asked; otherwise the flag records whether the subscription was
  // accepted.
  m_bWatching = bus.isConnected() &&
                bus.connect(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
}

void CResumeWatch::OnPrepareForSleep(bool bSleeping)
{
  if (!bSleeping && m_onResume)
    m_onResume();
}

}  // namespace platform
