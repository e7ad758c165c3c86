#pragma once
#include <QObject>
#include <functional>
#include <map>

// Window timers with fixed ids: each id maps to one QObject timer, and every
// tick is handed to the owner's handler with the fixed id.
namespace platform {

class WindowTimers : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(unsigned nId)>;
  explicit WindowTimers(Handler handler, QObject* pParent = nullptr);
  ~WindowTimers() override;

  // Starts (or restarts) the timer; false when it cannot be created.
  bool SetTimer(unsigned nId, int nElapseMs);
  bool KillTimer(unsigned nId);
  bool IsRunning(unsigned nId) const { return m_timers.count(nId) != 0; }

  // Test seam: while set, a SetTimer for which it returns false fails.
  static void SetCreateHook(std::function<bool(unsigned nId)> hook);

 protected:
  void timerEvent(QTimerEvent* pEvent) override;

 private:
  Handler m_handler;
  std::map<unsigned, int> m_timers;  // fixed id -> QObject timer id
};

}  // namespace platform
