#include "clocksync/CClockSync.h"
#include "clocksync/Logging.h"

#include <QCoreApplication>
#include <ctime>

#include "model/CAlarmRegValues.h"
#include "model/CTime.h"
#include "platform/BlockingSocket.h"
#include "platform/Clock.h"
#include "desktop/ClockSetter.h"
#include "platform/LocalePictures.h"
#include "desktop/MessageBox.h"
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
    return QCoreApplication::translate("CClockSync", "Invalid DateTime");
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
    Show(QCoreApplication::translate("CClockSync", "Unable to determine Time Zone"));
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
  reply.strHost = strHost;
  platform::CBlockingSocket sock;
  sock.SetTimeout(m_nTimeoutMs);
  if (!sock.Create() || !sock.ConnectTo(strHost, m_nPort)) {
    qCWarning(lcClockSync).noquote() << "cannot reach the time server" << strHost << "port"
                                     << m_nPort << "-" << qt_error_string(sock.GetLastError());
    reply.strError =
        QCoreApplication::translate("CClockSync", "Unable to Connect to %1").arg(strHost);
    return reply;
  }
  // The server speaks when it has the connection, that is on the last packet
  // of our handshake: the exchange is timed from there, not from the name
  // lookup.
  const auto sent = std::chrono::steady_clock::now();
  // The server speaks first; TCP may hand the four bytes over in pieces.
  unsigned char bytes[4] = {};
  int nGot = 0;
  while (nGot < 4) {
    const int n = sock.Receive(reinterpret_cast<char*>(bytes) + nGot, 4 - nGot);
    if (n <= 0)
      break;
    nGot += n;
  }
  reply.received = std::chrono::steady_clock::now();
  sock.Close();
  if (nGot < 4) {
    qCWarning(lcClockSync).noquote()
        << "the time server" << strHost << "sent" << nGot << "of 4 bytes -"
        << (sock.GetLastError() ? qt_error_string(sock.GetLastError()) : QStringLiteral("closed"));
    reply.strError =
        QCoreApplication::translate("CClockSync", "No time received from %1").arg(strHost);
    return reply;
  }
  reply.nNumber = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                  (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
  reply.nSeconds = ServerSecondsToUnix(reply.nNumber);
  reply.nDelayMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(reply.received - sent).count() / 2;
  reply.bOk = true;
  return reply;
}

namespace {
// The server's time now, in milliseconds since 1970: what it sent, plus its
// time on the way, plus what has passed since it came (a question may have
// been open meanwhile).
std::int64_t ServerNowMs(const CClockSync::Reply& reply)
{
  const auto since = std::chrono::steady_clock::now() - reply.received;
  return reply.nSeconds * 1000 + reply.nDelayMs +
         std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}
}  // namespace

bool CClockSync::ApplyTime(const Reply& reply)
{
  if (!reply.bOk) {
    Show(reply.strError);
    return false;
  }
  // 0 is what a server that has no time sends; the modulo rule alone would
  // read it as 2036.
  if (reply.nNumber == 0 || reply.nSeconds < kEarliest || reply.nSeconds >= kLatest) {
    const QString strSent = reply.nNumber == 0
                                ? QStringLiteral("0 (%1)").arg(LocaleDateTime(reply.nSeconds))
                                : LocaleDateTime(reply.nSeconds);
    Show(QCoreApplication::translate(
             "CClockSync",
             "The time server %1 sent %2, which cannot be the time now. The clock was "
             "not changed.")
             .arg(reply.strHost, strSent));
    return false;
  }
  const std::int64_t machine = platform::NowSeconds();
  const std::int64_t nServerNow = ServerNowMs(reply) / 1000;
  if (nServerNow - machine > kAskBeyondSeconds || machine - nServerNow > kAskBeyondSeconds) {
    const QString strQuestion =
        QCoreApplication::translate(
            "CClockSync",
            "The time server %1 says it is\n\t%2\nbut this computer's clock says\n\t%3"
            "\n\nSet the clock to the server's time?")
            .arg(reply.strHost, LocaleDateTime(nServerNow), LocaleDateTime(machine));
    if (platform::AfxMessageBox(strQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION |
                                                 platform::MB_DEFBUTTON2) != platform::IDYES)
      return false;
  }

  const std::int64_t nTargetMs = ServerNowMs(reply);
  const std::int64_t seconds = nTargetMs / 1000;  // not negative: kEarliest holds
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
    st.wMilliseconds = static_cast<std::uint16_t>(nTargetMs % 1000);
  } else {
    st = platform::SystemTimeFromSeconds(INT64_MAX);
  }

  const std::int64_t oldLocal = platform::NowSeconds();
  if (!platform::SetSystemTime(st)) {
    Show(QCoreApplication::translate("CClockSync",
                                     "Unable to set system time!\nThe time to set was %1.")
             .arg(LocaleDateTime(seconds)));
    return false;
  }
  Show(QCoreApplication::translate("CClockSync", "Your clock was set from:\n\t%1\n\tTO\n\t%2")
           .arg(LocaleDateTime(oldLocal), LocaleDateTime(seconds)));
  return true;
}
