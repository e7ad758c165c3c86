#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// A UTC calendar moment in the form the system clock is set with. A field
// that cannot be represented carries 65535, which the setter refuses.
struct SystemTime {
  std::uint16_t wYear = 0;
  std::uint16_t wMonth = 0;  // 1..12
  std::uint16_t wDay = 0;    // 1..31
  std::uint16_t wHour = 0;
  std::uint16_t wMinute = 0;
  std::uint16_t wSecond = 0;
  std::uint16_t wMilliseconds = 0;
};

// Seconds since 1970 as a SystemTime; every field 65535 when the value has
// no calendar form.
SystemTime SystemTimeFromSeconds(std::int64_t t);

// Sets the system clock (UTC). Asks systemd-timedated over D-Bus first, so
// the desktop can ask the user for the right; falls back to clock_settime.
// False when the value is invalid or the system refuses.
bool SetSystemTime(const SystemTime& st);

// Tests replace the setter so that no test ever changes the real clock; an
// empty function restores the system setter.
void SetClockSetter(std::function<bool(const SystemTime&)> setter);

}  // namespace platform
