/*
 * Works out the zone state and biases for a moment from the C library's local time, unless a
 * replacement query is set. SystemQuery turns offsets in seconds east of UTC into minutes with the
 * opposite sign, and EffectiveBias adds them up for the state. If the moment cannot be converted,
 * the result keeps its Failed state and zero biases.
 */
#include "platform/TimeZoneInfo.h"

#include <ctime>

namespace platform {
namespace {
std::function<TimeZoneInfo(std::int64_t)> g_query;

bool LocalAt(std::int64_t t, std::tm& tm)
{
  const std::time_t tt = static_cast<std::time_t>(t);
  return ::localtime_r(&tt, &tm) != nullptr;
}

TimeZoneInfo SystemQuery(std::int64_t t)
{
  TimeZoneInfo info;
  std::tm now{};
  if (!LocalAt(t, now))
    return info;
  tzset();
  // Probe both halves of the year to learn whether the zone has daylight
  // rules and what the other state's offset is.
  std::tm probe{};
  probe.tm_year = now.tm_year;
  probe.tm_mday = 1;
  probe.tm_hour = 12;
  long stdOff = now.tm_gmtoff;
  long dstOff = now.tm_gmtoff;
  bool bHasDst = now.tm_isdst > 0;
  // January and July fall in opposite seasons, so a zone with daylight rules normally shows both
  // offsets.
  for (int month : {0, 6}) {
    probe.tm_mon = month;
    const std::time_t pt = ::timegm(&probe);
    std::tm lt{};
    if (pt == static_cast<std::time_t>(-1) || !LocalAt(pt, lt))
      continue;
    if (lt.tm_isdst > 0) {
      bHasDst = true;
      if (now.tm_isdst <= 0)
        dstOff = lt.tm_gmtoff;
    } else if (now.tm_isdst > 0) {
      stdOff = lt.tm_gmtoff;
    }
  }
  const int nowBias = static_cast<int>(-now.tm_gmtoff / 60);
  if (!bHasDst) {
    info.nState = TimeZoneInfo::NoDaylightRules;
    info.nBias = nowBias;
  } else if (now.tm_isdst > 0) {
    info.nState = TimeZoneInfo::Daylight;
    info.nBias = static_cast<int>(-stdOff / 60);
    // In Central Europe in July the offsets are 7200 now and 3600 in January: nowBias is -120,
    // nBias -60 and nDaylightBias -60, which EffectiveBias adds back to -120.
    info.nDaylightBias = nowBias - info.nBias;
  } else {
    info.nState = TimeZoneInfo::Standard;
    info.nBias = nowBias;
    info.nDaylightBias = static_cast<int>(-dstOff / 60) - nowBias;
  }
  return info;
}
}  // namespace

int TimeZoneInfo::EffectiveBias() const
{
  switch (nState) {
    case Standard:
      return nBias + nStandardBias;
    case Daylight:
      return nBias + nDaylightBias;
    default:
      return nBias;
  }
}

TimeZoneInfo QueryTimeZone(std::int64_t t)
{
  return g_query ? g_query(t) : SystemQuery(t);
}

void SetTimeZoneQuery(std::function<TimeZoneInfo(std::int64_t)> query)
{
  g_query = std::move(query);
}

}  // namespace platform
