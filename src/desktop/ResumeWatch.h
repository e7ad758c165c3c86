#pragma once
#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace platform {

// Calls onResume when logind announces that the machine woke up
// (PrepareForSleep(false) from org.freedesktop.login1), so what fell due while
// it slept is handled at once rather than at the next tick. Only the name's
// owner is heard; without a bus or logind it watches nothing.
class CResumeWatch : public QObject {
  Q_OBJECT
 public:
  explicit CResumeWatch(std::function<void()> onResume,
                        QDBusConnection bus = QDBusConnection::systemBus(),
                        QObject* pParent = nullptr);
  bool IsWatching() const { return m_bWatching; }

 private slots:
  void OnPrepareForSleep(bool bSleeping);

 private:
  std::function<void()> m_onResume;
  bool m_bWatching = false;
};

}  // namespace platform
