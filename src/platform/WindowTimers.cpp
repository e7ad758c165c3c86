/*
 * Runs timers under caller-chosen ids by mapping each to a QObject timer id. SetTimer enters the
 * pair, timerEvent looks the Qt id up and calls the handler with the fixed id, and KillTimer
 * removes it. The create hook is shared by all instances.
 */
#include "platform/WindowTimers.h"

#include <QTimerEvent>

namespace platform {
namespace {
std::function<bool(unsigned)>& CreateHook()
{
  static std::function<bool(unsigned)> hook;
  return hook;
}
}  // namespace

WindowTimers::WindowTimers(Handler handler, QObject* pParent)
    : QObject(pParent), m_handler(std::move(handler))
{
}

WindowTimers::~WindowTimers() = default;

void WindowTimers::SetCreateHook(std::function<bool(unsigned nId)> hook)
{
  CreateHook() = std::move(hook);
}

bool WindowTimers::SetTimer(unsigned nId, int nElapseMs)
{
  if (CreateHook() && !CreateHook()(nId))
    return false;
  // Without this the old Qt timer would go on ticking with no entry left to stop it.
  KillTimer(nId);
  const int nQtId = startTimer(nElapseMs);
  if (nQtId == 0)
    return false;
  m_timers[nId] = nQtId;
  return true;
}

bool WindowTimers::KillTimer(unsigned nId)
{
  const auto it = m_timers.find(nId);
  if (it == m_timers.end())
    return false;
  killTimer(it->second);
  m_timers.erase(it);
  return true;
}

void WindowTimers::timerEvent(QTimerEvent* pEvent)
{
  for (const auto& [nId, nQtId] : m_timers) {
    if (nQtId == pEvent->timerId()) {
      // The handler may kill or start timers, so leave the loop first.
      const unsigned nFixed = nId;
      if (m_handler)
        m_handler(nFixed);
      return;
    }
  }
  QObject::timerEvent(pEvent);
}

}  // namespace platform
