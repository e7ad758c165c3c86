#pragma once
#include <QString>
#include <chrono>
#include <cstdint>

// Sets the computer's clock from an RFC 868 time server and tells the user
// the old and the new time.
class CClockSync {
 public:
  static constexpr std::uint16_t kDefaultPort = 37;
  static constexpr int kDefaultTimeoutMs = 20000;

  // nPort and nTimeoutMs exist for tests; the program uses the defaults. The
  // time-out bounds the connect and the wait for the reply, so a server that
  // accepts and stays silent is given up.
  explicit CClockSync(std::uint16_t nPort = kDefaultPort, int nTimeoutMs = kDefaultTimeoutMs)
      : m_nPort(nPort), m_nTimeoutMs(nTimeoutMs)
  {
  }
  virtual ~CClockSync() = default;

  // An empty host means the TimeServer setting. Blocks for the exchange;
  // the program runs the three steps below instead, the middle one off the
  // interface thread.
  bool SyncClock(const QString& strHost);

  // A server time this far from the computer's clock is set only after a
  // question; times outside [kEarliest, kLatest) are refused.
  static constexpr std::int64_t kAskBeyondSeconds = 1000;
  static constexpr std::int64_t kEarliest = 1577836800;  // 2020-01-01 00:00:00 UTC
  static constexpr std::int64_t kLatest = 4133980800;    // 2101-01-01 00:00:00 UTC

  // What the server said: its time, or the message that says why not.
  struct Reply {
    bool bOk = false;
    QString strHost;
    std::uint32_t nNumber = 0;  // as received
    std::int64_t nSeconds = 0;  // seconds since 1970
    // Half the time from the connection to the fourth byte: how long the
    // time was on its way.
    std::int64_t nDelayMs = 0;
    std::chrono::steady_clock::time_point received;
    QString strError;
  };
  // The host the sync uses: strHost, or the TimeServer setting when empty.
  static QString HostOf(const QString& strHost);
  // Shows "Unable to determine Time Zone" and returns false when the zone
  // cannot be read.
  static bool CheckTimeZone();
  // The network part alone: shows nothing, safe on any thread.
  Reply FetchTime(const QString& strHost) const;
  // Sets the clock to the reply (or shows its error), and says so. Asks
  // first when the server is far from the computer's clock, and refuses a
  // time no clock of today can show. Interface thread: it asks and tells.
  static bool ApplyTime(const Reply& reply);

  // The server's 32-bit count of seconds since 1900 as seconds since 1970,
  // modulo 2^32 so that values after the 2036 wrap land before 2106.
  static std::int64_t ServerSecondsToUnix(std::uint32_t nServerSeconds);

 private:
  std::uint16_t m_nPort;
  int m_nTimeoutMs;
};
