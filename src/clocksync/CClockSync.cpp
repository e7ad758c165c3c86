#include "clocksync/CClockSync.h"

#include <ctime>

#include "model/CAlarmRegValues.h"
#include "model/CTime.h"
#include "platform/BlockingSocket.h"
#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "platform/LocalePictures.h"
#include "platform/MessageBox.h"
#include "platform/TimeZoneInfo.h"

namespace {
void Show(const QString& strText)
{
  platform::AfxMessageBox(strText, platform::MB_OK);
}

// Date and time as the user's locale writes them: short date, then the
// time with seconds.
QString LocaleDateTime(std::int64_t t)
{
  std::tm tm{};
  const std::time_t tt = static_cast<std::time_t>(t);
  if (!::localtime_r(&tt, &tm))
    return QStringLiteral("Invalid DateTime");
  const platform::LocalePictures pictures = platform::CurrentLocalePictures();
  return platform::FormatPicture(pictures.strShortDate, tm, pictures) + QLatin1Char(' ') +
         platform::FormatPicture(pictures.strTime, tm, pictures);
}
}  // namespace

std::int64_t CClockSync::ServerSecondsToUnix(std::uint32_t nServerSeconds)
{
  return static_cast<std::uint32_t>(nServerSeconds + 2085978496u);
}

QString CClockSync::HostOf(const QString& strHost)
{
  if (!strHost.isEmpty())
    return strHost;
  CAlarmRegValues values;
  LoadSettings(values);
  return values.m_strTimeServer;
}

bool CClockSync::CheckTimeZone()
{
  if (platform::QueryTimeZone(platform::NowSeconds()).nState == platform::TimeZoneInfo::Failed) {
    Show(QStringLiteral("Unable to determine Time Zone"));
    return false;
  }
  return true;
}

bool CClockSync::SyncClock(const QString& strHostIn)
{
  const QString strHost = HostOf(strHostIn);
  return CheckTimeZone() && ApplyTime(FetchTime(strHost));
}

CClockSync::Reply CClockSync::FetchTime(const QString& strHost) const
{
  Reply reply;
  platform::CBlockingSocket sock;
  sock.SetTimeout(m_nTimeoutMs);
  if (!sock.Create() || !sock.ConnectTo(strHost, m_nPort)) {
    reply.strError = QStringLiteral("Unable to Connect to %1").arg(strHost);
    return reply;
  }
  // The server speaks first; TCP may hand the four bytes over in pieces.
  unsigned char bytes[4] = {};
  int nGot = 0;
  while (nGot < 4) {
    const int n = sock.Receive(reinterpret_cast<char*>(bytes) + nGot, 4 - nGot);
    if (n <= 0)
      break;
    nGot += n;
  }
  sock.Close();
  if (nGot < 4) {
    reply.strError = QStringLiteral("No time received from %1").arg(strHost);
    return reply;
  }
  const std::uint32_t nNumber = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                                (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
  reply.nSeconds = ServerSecondsToUnix(nNumber);
  reply.bOk = true;
  return reply;
}

bool CClockSync::ApplyTime(const Reply& reply)
{
  if (!reply.bOk) {
    Show(reply.strError);
    return false;
  }
  const std::int64_t seconds = reply.nSeconds;
  // The server's time as local calendar fields, then back to UTC through
  // the zone bias, as the clock is set in UTC. The bias is the one in force
  // at the server's time: a clock that is wrong across a daylight-saving
  // change would otherwise be set an hour off.
  platform::TimeZoneInfo zone = platform::QueryTimeZone(seconds);
  if (zone.nState == platform::TimeZoneInfo::Failed)
    zone = platform::QueryTimeZone(platform::NowSeconds());
  const int nBias = zone.EffectiveBias();
  std::tm local{};
  const std::time_t tt = static_cast<std::time_t>(seconds);
  platform::SystemTime st;
  if (::localtime_r(&tt, &local)) {
    const std::int64_t localAsUtc = ::timegm(&local);
    st = platform::SystemTimeFromSeconds(localAsUtc + std::int64_t(nBias) * 60);
  } else {
    st = platform::SystemTimeFromSeconds(INT64_MAX);
  }

  const std::int64_t oldLocal = platform::NowSeconds();
  if (!platform::SetSystemTime(st)) {
    Show(QStringLiteral("Unable to set system time!"));
    return false;
  }
  Show(QStringLiteral("Your clock was set from:\n\t%1\n\tTO\n\t%2")
           .arg(LocaleDateTime(oldLocal), LocaleDateTime(seconds)));
  return true;
}
