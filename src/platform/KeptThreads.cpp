#include "platform/KeptThreads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {
namespace {

class KeptThreads {
 public:
  static KeptThreads& Instance()
  {
    static KeptThreads threads;
    return threads;
  }

  void Run(std::size_t n, const std::function<void(std::size_t)>& job)
  {
    if (n == 0)
      return;
    Batch batch{&job, n};
    {
      std::unique_lock lock(m_mutex);
      while (m_threads.size() + 1 < std::min<std::size_t>(n, kMaxKeptThreads)) {
        try {
          m_threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
          break;
        }
      }
      m_queue.push_back(&batch);
    }
    m_wake.notify_all();
    std::unique_lock lock(m_mutex);
    for (;;) {
      if (batch.nNext < batch.nJobs) {
        RunNext(lock, batch);
      } else if (batch.nDone < batch.nJobs) {
        m_done.wait(lock);
      } else {
        return;
      }
    }
  }

  KeptThreads(const KeptThreads&) = delete;
  KeptThreads& operator=(const KeptThreads&) = delete;

 private:
  struct Batch {
    const std::function<void(std::size_t)>* pJob;
    std::size_t nJobs;
    std::size_t nNext = 0;
    std::size_t nDone = 0;
  };

  KeptThreads() = default;
  ~KeptThreads()
  {
    {
      const std::lock_guard lock(m_mutex);
      m_bStop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }

  // Takes the batch's next job and runs it with the lock released.
  void RunNext(std::unique_lock<std::mutex>& lock, Batch& batch)
  {
    const std::size_t i = batch.nNext++;
    if (batch.nNext == batch.nJobs)
      m_queue.erase(std::find(m_queue.begin(), m_queue.end(), &batch));
    lock.unlock();
    (*batch.pJob)(i);
    lock.lock();
    if (++batch.nDone == batch.nJobs)
      m_done.notify_all();
  }

  void Serve()
  {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
      if (m_bStop)
        return;
      RunNext(lock, *m_queue.front());
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::deque<Batch*> m_queue;  // batches with jobs not yet taken
  std::vector<std::thread> m_threads;
  bool m_bStop = false;
};

}  // namespace

void RunOnKeptThreads(std::size_t n, const std::function<void(std::size_t)>& job)
{
  KeptThreads::Instance().Run(n, job);
}

namespace {

std::mutex g_stepsMutex;
int g_nStepScopes = 0;

#ifdef __GLIBC__
constexpr int kLargeStep = 16 * 1024 * 1024;
constexpr int kUsualStep = 128 * 1024;  // the allocator's own default

// A step the user chose for the allocator is left alone.
bool StepChosenByUser()
{
  const char* pszTunables = std::getenv("GLIBC_TUNABLES");
  return std::getenv("MALLOC_TOP_PAD_") != nullptr ||
         (pszTunables != nullptr && std::strstr(pszTunables, "top_pad") != nullptr);
}
#endif

}  // namespace

LargeHeapSteps::LargeHeapSteps()
{
  const std::lock_guard lock(g_stepsMutex);
#ifdef __GLIBC__
  if (g_nStepScopes == 0 && !StepChosenByUser())
    mallopt(M_TOP_PAD, kLargeStep);
#endif
  ++g_nStepScopes;
}

LargeHeapSteps::~LargeHeapSteps()
{
  const std::lock_guard lock(g_stepsMutex);
#ifdef __GLIBC__
  if (g_nStepScopes == 1 && !StepChosenByUser())
    mallopt(M_TOP_PAD, kUsualStep);
#endif
  --g_nStepScopes;
}

}  // namespace platform
