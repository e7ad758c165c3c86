/*
 * Answers with the installed clock if there is one, else with the system's time in whole seconds
 * since 1970.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {
namespace {
std::function<std::int64_t()>& Current()
{
  static std::function<std::int64_t()> clock;
  return clock;
}
}  // namespace

std::int64_t NowSeconds()
{
  if (auto& c = Current())
    return c();
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SetClock(std::function<std::int64_t()> clock)
{
  Current() = std::move(clock);
}

}  // namespace platform
