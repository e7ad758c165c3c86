/*
 * Turns seconds since 1970 into UTC calendar fields and sets the system clock from such fields.
 * SetSystemTime hands the fields to the function in g_setter if there is one, else to
 * SystemSetter. That checks and converts them through ToSeconds, tries the D-Bus time service and
 * turns to clock_settime when that does not succeed.
 */
#include "desktop/ClockSetter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <ctime>

namespace platform {
namespace {
std::function<bool(const SystemTime&)> g_setter;

bool ToSeconds(const SystemTime& st, std::int64_t& t)
{
  // With 1970 as the first year, no accepted date comes out as -1, so further down -1 can only
  // mean that timegm failed. Fields of 65535 stop here.
  if (st.wYear < 1970 || st.wYear > 9999 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 ||
      st.wDay > 31 || st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59 || st.wMilliseconds > 999)
    return false;
  std::tm tm{};
  tm.tm_year = st.wYear - 1900;
  tm.tm_mon = st.wMonth - 1;
  tm.tm_mday = st.wDay;
  tm.tm_hour = st.wHour;
  tm.tm_min = st.wMinute;
  tm.tm_sec = st.wSecond;
  // timegm reads the fields as UTC and normalises them in place: 31 February 2023 becomes 3 March,
  // so tm_mday is 3 and no longer equals wDay.
  const std::time_t tt = ::timegm(&tm);
  if (tt == static_cast<std::time_t>(-1) || tm.tm_mday != st.wDay)
    return false;  // e.g. 31 February
  t = tt;
  return true;
}

bool SetThroughTimedated(std::int64_t t, int nMilliseconds)
{
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected())
    return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
      QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("SetTime"));
  // The service takes microseconds: 10 s and 250 ms give 10250000.
  const qlonglong usec = static_cast<qlonglong>(t) * 1000000 + nMilliseconds * 1000LL;
  call << usec << false << true;  // absolute time, may ask the user
  call.setInteractiveAuthorizationAllowed(true);
  // Blocks for up to 60 seconds, which leaves the user time to answer the authorization prompt; an
  // error reply or a timeout gives false.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 60000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool SystemSetter(const SystemTime& st)
{
  std::int64_t t = 0;
  if (!ToSeconds(st, t))
    return false;
  if (SetThroughTimedated(t, st.wMilliseconds))
    return true;
  timespec ts{};
  ts.tv_sec = static_cast<std::time_t>(t);
  ts.tv_nsec = st.wMilliseconds * 1000000L;
  return ::clock_settime(CLOCK_REALTIME, &ts) == 0;
}
}  // namespace

SystemTime SystemTimeFromSeconds(std::int64_t t)
{
  SystemTime st;
  std::tm tm{};
  const std::time_t tt = static_cast<std::time_t>(t);
  if (!::gmtime_r(&tt, &tm) || tm.tm_year + 1900 < 0 || tm.tm_year + 1900 > 65534) {
    st.wYear = st.wMonth = st.wDay = st.wHour = st.wMinute = st.wSecond = 65535;
    return st;
  }
  st.wYear = static_cast<std::uint16_t>(tm.tm_year + 1900);
  st.wMonth = static_cast<std::uint16_t>(tm.tm_mon + 1);
  st.wDay = static_cast<std::uint16_t>(tm.tm_mday);
  st.wHour = static_cast<std::uint16_t>(tm.tm_hour);
  st.wMinute = static_cast<std::uint16_t>(tm.tm_min);
  st.wSecond = static_cast<std::uint16_t>(tm.tm_sec);
  return st;
}

bool SetSystemTime(const SystemTime& st)
{
  return g_setter ? g_setter(st) : SystemSetter(st);
}

void SetClockSetter(std::function<bool(const SystemTime&)> setter)
{
  g_setter = std::move(setter);
}

}  // namespace platform
