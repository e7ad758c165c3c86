/*
 * Carries out an alarm's actions and reports those that fail on the interface thread. Start runs
 * media and program in the caller's thread, then hands e-mail and web post as one piece of work to
 * RunInBackground, which gives it a detached thread. The runner and its threads meet only in the
 * Shared block, whose mutex guards the running keys and whose condition variable wakes WaitForAll.
 * As no thread is ever joined, the destructor waits through StopAll and then clears bAlive, so
 * that a late thread finds its report unwanted.
 */
#include "schedule/CActionRunner.h"

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "actions/CActionsNet.h"
#include "actions/CActionsPlay.h"
#include "model/CActions.h"
#include "platform/BlockingSocket.h"
#include "desktop/DesktopOpen.h"

// Each thread and each posted report holds a reference of its own, so this block outlives the
// runner when a thread overruns the stop time.
struct CActionRunner::Shared {
  std::mutex mutex;
  std::condition_variable done;
  // The keys serve as identities only and are never dereferenced here.
  std::multiset<const void*> running;
  bool bAlive = true;  // false once the runner is gone: reports are dropped
};

namespace {
using Shared = CActionRunner::Shared;

// Hands a failure to the interface thread, as the network ones arrive: a
// report never runs inside the ringing that started the action.
void PostFailure(const std::shared_ptr<Shared>& pShared, const IActionRunner::Failed& failed,
                 std::uint32_t nAction, const QString& strError)
{
  if (!failed)
    return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [pShared, failed, nAction, strError] {
        if (pShared->bAlive)
          failed(nAction, strError);
      },
      Qt::QueuedConnection);
}

QString LocalFailure(const CActions& actions, std::uint32_t nAction)
{
  if (nAction == ACTION_MEDIA)
    return platform::NoOpenerText(actions.m_strMediaFile);
  return QCoreApplication::translate("CActionRunner", "Unable to start %1")
      .arg(actions.m_strProgram);
}
}  // namespace

CActionRunner::CActionRunner(int nStopWaitMs)
    : m_pShared(std::make_shared<Shared>()), m_nStopWaitMs(nStopWaitMs)
{
}

CActionRunner::~CActionRunner()
{
  StopAll();
  // Under the lock a finishing thread either posts its report before the flag falls or sees it
  // false; a report already posted tests the flag again when it is delivered.
  std::lock_guard lock(m_pShared->mutex);
  m_pShared->bAlive = false;
}

// With the default stop time this can block for about four seconds: 3000 ms of patience, then 1000
// ms after the cancel.
bool CActionRunner::StopAll()
{
  if (WaitForAll(m_nStopWaitMs))
    return true;
  // A peer still holds an exchange: end every blocking call, give the
  // threads a moment to notice, and leave any that do not.
  platform::CancelAllBlockingCalls();
  const bool bDone = WaitForAll(1000);
  platform::ResetBlockingCallsCancel();
  return bDone;
}

void CActionRunner::Start(const void* pKey, const CActions& actions, std::uint32_t dwActions,
                          Failed failed)
{
  // The background work captures this copy, so it does not depend on the caller's object living
  // on.
  CActions copy = actions;
  for (std::uint32_t nAction : {ACTION_MEDIA, ACTION_PROGRAM}) {
    if (!(dwActions & nAction))
      continue;
    const bool bOk = nAction == ACTION_MEDIA ? PlayMedia(copy) : RunProgram(copy);
    if (!bOk)
      PostFailure(m_pShared, failed, nAction, LocalFailure(copy, nAction));
  }

  const std::uint32_t dwNet = dwActions & (ACTION_EMAIL | ACTION_WEB);
  if (!dwNet)
    return;
  RunInBackground(pKey, [copy, dwNet, failed]() -> std::function<void()> {
    // Failures are reported in the actions' order, once all have run.
    std::vector<std::pair<std::uint32_t, QString>> failures;
    for (std::uint32_t nAction : {ACTION_EMAIL, ACTION_WEB}) {
      if (!(dwNet & nAction))
        continue;
      QString strError;
      const bool bOk =
          nAction == ACTION_EMAIL ? SendEmail(copy, strError) : PostToWeb(copy, strError);
      if (!bOk)
        failures.emplace_back(nAction, strError);
    }
    // An empty function tells RunInBackground that there is nothing to post.
    if (failures.empty() || !failed)
      return {};
    return [failures, failed] {
      for (const auto& [nAction, strError] : failures) failed(nAction, strError);
    };
  });
}

bool CActionRunner::RunInBackground(const void* pKey, Work work)
{
  {
    // The test and the insertion share one lock, so two callers cannot both start work for the
    // same key.
    std::lock_guard lock(m_pShared->mutex);
    if (m_pShared->running.count(pKey))
      return false;
    m_pShared->running.insert(pKey);
  }
  std::thread([pShared = m_pShared, pKey, work = std::move(work)] {
    // The work runs without the lock; a slow peer would otherwise block IsRunning and the start of
    // other keys.
    std::function<void()> then = work();
    std::lock_guard lock(pShared->mutex);
    if (then && pShared->bAlive) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [pShared, then] {
            if (pShared->bAlive)
              then();
          },
          Qt::QueuedConnection);
    }
    // The key goes only after the report is queued, under the same lock: once WaitForAll sees the
    // set empty, no thread has a report left to post.
    pShared->running.erase(pShared->running.find(pKey));
    pShared->done.notify_all();
  }).detach();
  return true;
}

bool CActionRunner::IsRunning(const void* pKey) const
{
  std::lock_guard lock(m_pShared->mutex);
  return m_pShared->running.count(pKey) > 0;
}

int CActionRunner::RunningCount() const
{
  std::lock_guard lock(m_pShared->mutex);
  return static_cast<int>(m_pShared->running.size());
}

bool CActionRunner::WaitForAll(int nMs)
{
  std::unique_lock lock(m_pShared->mutex);
  // The condition is tested before any waiting, so an empty set gives true at once, even for nMs
  // 0.
  return m_pShared->done.wait_for(lock, std::chrono::milliseconds(nMs),
                                  [this] { return m_pShared->running.empty(); });
}
