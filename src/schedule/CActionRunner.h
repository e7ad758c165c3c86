#pragma once
#include <functional>
#include <memory>

#include "schedule/CScheduler.h"

// The real action runner. Media and program start at once (both only hand
// the work to the desktop); the e-mail and the web post, which wait on a
// peer, run in that order on a thread of their own per ringing, so neither
// the heartbeat nor the window waits for them.
class CActionRunner : public IActionRunner {
 public:
  // How long the program's end waits for network actions still running
  // before it cancels them.
  static constexpr int kStopWaitMs = 3000;

  explicit CActionRunner(int nStopWaitMs = kStopWaitMs);
  // Waits for running network actions (bounded), then ends them; their
  // reports are dropped.
  ~CActionRunner() override;
  CActionRunner(const CActionRunner&) = delete;
  CActionRunner& operator=(const CActionRunner&) = delete;

  void Start(const void* pKey, const CActions& actions, std::uint32_t dwActions,
             Failed failed) override;
  bool IsRunning(const void* pKey) const override;
  // Runs work on a thread of its own; the function it returns then runs on
  // the interface thread (not at all once the runner is gone). False, and
  // nothing runs, while work of the same key is still running.
  using Work = std::function<std::function<void()>()>;
  bool RunInBackground(const void* pKey, Work work);
  int RunningCount() const;
  // True when no network action is left running within nMs.
  bool WaitForAll(int nMs);
  // The program's end: waits the stop time for what runs, then cancels every
  // blocking call and waits a second more. True when nothing is left.
  bool StopAll();

  struct Shared;

 private:
  std::shared_ptr<Shared> m_pShared;
  int m_nStopWaitMs;
};
