#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The one source of "now" for the whole program, so tests can pin the time.
std::int64_t NowSeconds();

// Replace the clock; an empty function restores the system clock.
void SetClock(std::function<std::int64_t()> clock);

}  // namespace platform
