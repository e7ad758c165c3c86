#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// What the system says about the time zone at a moment, in the form of the
// old time-zone query: biases in minutes to add to local time to get UTC.
struct TimeZoneInfo {
  enum State { Failed, NoDaylightRules, Standard, Daylight };
  State nState = Failed;
  int nBias = 0;          // zone bias
  int nStandardBias = 0;  // added while standard time is in force
  int nDaylightBias = 0;  // added while daylight time is in force

  // The bias for the state in force: zone bias plus that state's shift.
  int EffectiveBias() const;
};

// The zone state at the moment t (seconds since 1970, UTC), from the C
// library's local time.
TimeZoneInfo QueryTimeZone(std::int64_t t);

// Tests replace the query; an empty function restores the C library's.
void SetTimeZoneQuery(std::function<TimeZoneInfo(std::int64_t)> query);

}  // namespace platform
