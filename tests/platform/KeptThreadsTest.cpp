#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/KeptThreads.h"

using namespace platform;

namespace {

// Every job runs exactly once and all have run on return, for batches
// smaller and larger than the threads kept, given from several threads at
// once.
TEST(KeptThreads, EachJobRunsOnceBeforeTheCallReturns)
{
  constexpr int kCallers = 4;
  std::vector<std::thread> callers;
  std::atomic<int> nWrong{0};
  for (int c = 0; c < kCallers; ++c) {
    callers.emplace_back([&nWrong] {
      for (const std::size_t n : {0, 1, 2, 15, 16, 100, 3}) {
        std::vector<std::atomic<int>> runs(n);
        RunOnKeptThreads(n, [&](std::size_t i) {
          std::this_thread::yield();
          ++runs[i];
        });
        for (std::size_t i = 0; i < n; ++i)
          if (runs[i].load() != 1)
            ++nWrong;
      }
    });
  }
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(nWrong.load(), 0);
}

}  // namespace
