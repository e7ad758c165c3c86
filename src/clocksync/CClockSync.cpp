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

bool CClockSync::SyncClock(const QString& strHostIn)
{
  QString strHost = strHostIn;
  if (strHost.isEmpty()) {
    CAlarmRegValues values;
    LoadSettings(values);
    strHost = values.m_strTimeServer;
  }

  if (platform::QueryTimeZone(platform::NowSeconds()).nState == platform::TimeZoneInfo::Failed) {
    Show(QStringLiteral("Unable to determine Time Zone"));
    return false;
  }

  const QString strNoConnect = QStringLiteral("Unable to Connect to %1").arg(strHost);
  platform::CBlockingSocket sock;
  sock.SetTimeout(m_nTimeoutMs);
  if (!sock.Create() || !sock.ConnectTo(strHost, m_nPort)) {
    Show(strNoConnect);
    return false;
  }
  // The server speaks first; TCP may hand the four bytes over in pieces.
  unsigned char reply[4] = {};
  int nGot = 0;
  while (nGot < 4) {
    const int n = sock.Receive(reinterpret_cast<char*>(reply) + nGot, 4 - nGot);
    if (n <= 0)
      break;
    nGot += n;
  }
  sock.Close();
  if (nGot < 4) {
    Show(QStringLiteral("No time received from %1").arg(strHost));
    return false;
  }

  const std::uint32_t nNumber = (std::uint32_t(reply[0]) << 24) | (std::uint32_t(reply[1]) << 16) |
                                (std::uint32_t(reply[2]) << 8) | std::uint32_t(reply[3]);
  const std::int64_t seconds = ServerSecondsToUnix(nNumber);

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
