#pragma once
#include <cstddef>
#include <functional>

// Threads kept for the life of the program, for work split in parts that
// must be done at once (reading a long list). A thread started for each
// such piece of work made it take about twice as long as the same work done
// by a thread that had done some before (a fresh stack, a cold allocator
// arena). Idle, they wait on a condition and cost nothing.
namespace platform {

inline constexpr int kMaxKeptThreads = 16;  // with the calling thread

// Calls job(0) to job(n - 1), on kept threads and on the calling one, and
// returns when all have returned. Jobs must not throw. Threads are started
// on first need, up to kMaxKeptThreads - 1; with fewer than there are jobs
// (or none, when none can be started) the rest wait for a free thread.
void RunOnKeptThreads(std::size_t n, const std::function<void(std::size_t)>& job);

}  // namespace platform
