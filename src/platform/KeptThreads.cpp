#include "platform/KeptThreads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#include <pthread.h>
#endif

namespace platform {
namespace {

// While a thread is started, the allocator's heaps are made with 16 MB of
// room at once (glibc's top pad; its usual step is put back after). A kept
// thread's arena is made at its start and then has room for its part of a
// long list: grown a little at a time instead, each step stopped every
// other thread's page faults, and the first long list read in a process
// took three times as long. The room is address space only until used.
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

void EnterLargeSteps()
{
  const std::lock_guard lock(g_stepsMutex);
#ifdef __GLIBC__
  if (g_nStepScopes == 0 && !StepChosenByUser())
    mallopt(M_TOP_PAD, kLargeStep);
#endif
  ++g_nStepScopes;
}

void LeaveLargeSteps()
{
  const std::lock_guard lock(g_stepsMutex);
#ifdef __GLIBC__
  if (g_nStepScopes == 1 && !StepChosenByUser())
    mallopt(M_TOP_PAD, kUsualStep);
#endif
  --g_nStepScopes;
}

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
      const std::lock_guard lock(m_mutex);
      StartUpTo(n);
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

  // Enough threads for n jobs with the caller's, as far as they can be had.
  void StartUpTo(std::size_t n)
  {
    while (m_threads.size() + 1 < std::min<std::size_t>(n, kMaxKeptThreads)) {
      // Held until the thread has its arena, which is then made large.
      EnterLargeSteps();
      try {
        m_threads.emplace_back([this] { Serve(); });
      } catch (const std::system_error&) {
        LeaveLargeSteps();
        break;
      }
    }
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
#ifdef __GLIBC__
    // So that a thread list or a profile tells them from the others.
    pthread_setname_np(pthread_self(), "ringlox-kept");
#endif
    // The allocator gives a thread its arena at its first allocation: here,
    // rather than in the middle of the first work given it, and with room
    // for that work.
    void* volatile p = std::malloc(1);
    std::free(p);
    LeaveLargeSteps();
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

}  // namespace platform
