/*
 * Runs CClockSync against time servers on the local machine and checks which moment it hands to
 * the system clock and what it tells the user. The fixture pins the current time, fixes the date
 * format and installs a clock setter that records into m_set, so the machine's own clock stays as
 * it is. SyncWith plays a scripted server for one synchronisation; the tests then read m_set and
 * the recorded message boxes. Tests without the fixture check the number conversion, the zone
 * biases and the calendar fields directly, and the last test talks to a real inetd.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <thread>

#include "../actions/NetPeers.h"
#include "TestEnv.h"
#include "clocksync/CClockSync.h"
#include "model/CAlarmRegValues.h"
#include "desktop/ClockSetter.h"
#include "platform/LocalePictures.h"
#include "desktop/MessageBox.h"
#include "platform/TimeZoneInfo.h"

using netpeers::ScriptedServer;

namespace {
constexpr int kShortWaitMs = 300;
constexpr std::int64_t kOldNow = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr std::int64_t kServer = 1762547584;  // 0xECB8D600: 2025-11-07 20:33:04 UTC

// The server's number for a moment (seconds since 1970), modulo 2^32.
std::uint32_t ServerNumber(std::int64_t t)
{
  // The cast drops everything above 32 bits, which matters for late dates: 4133980800 (2101) plus
  // the offset is 6342969600 and goes out as 2048002304.
  return static_cast<std::uint32_t>(t + 2208988800LL);
}

std::string Text(const platform::SystemTime& st)
{
  // Large enough for out-of-range times too: six fields of 65535 with their separators and ".000"
  // take 39 characters.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u.%03u", st.wYear, st.wMonth, st.wDay,
                st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
  return buf;
}

// The milliseconds of a set time depend on how long the exchange took.
std::string ToSecond(const platform::SystemTime& st)
{
  // "2025-11-07 20:33:04" is 19 characters long, so this cuts off the dot and the milliseconds.
  return Text(st).substr(0, 19);
}

// Puts the number in network order, highest byte first: 0xECB8D600 becomes EC B8 D6 00.
std::string Bytes(std::uint32_t n)
{
  // The braces build the string from a list of characters, so zero bytes count like the others and
  // the length is always 4.
  return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

// Fixture for tests that run a whole synchronisation. What SetUp installs is global to the
// process, so TearDown has to undo it for the next test.
class ClockSync : public ::testing::Test {
 protected:
  void SetUp() override
  {
    testenv::SetNow(kOldNow);
    // The expected message texts spell out dates and times, so the formats are fixed here and
    // don't depend on the locale of the machine.
    platform::LocalePictures pictures;
    pictures.strShortDate = QStringLiteral("yyyy-MM-dd");
    pictures.strTime = QStringLiteral("HH:mm:ss");
    pictures.strTimeSep = QStringLiteral(":");
    platform::SetLocalePictures(pictures);
    // The setter records the attempt before it answers, so m_set also holds a time that was
    // refused. It captures this, which is why TearDown must remove it before the fixture goes
    // away.
    platform::SetClockSetter([this](const platform::SystemTime& st) {
      m_set.push_back(st);
      return m_bAccept;
    });
  }
  void TearDown() override
  {
    platform::SetClockSetter({});
    platform::SetLocalePictures(std::nullopt);
    platform::SetTimeZoneQuery({});
    testenv::ResetNow();
    testenv::SetTimeZone("UTC");
  }

  // Runs one synchronisation against a server that follows the given steps. It also expects that
  // the client did connect, so tests in which no connection is made build their own CClockSync.
  bool SyncWith(std::vector<ScriptedServer::Step> steps)
  {
    // The server comes first because the client needs its port.
    ScriptedServer server(std::move(steps));
    EXPECT_TRUE(server.Ok());
    CClockSync sync(server.Port(), kShortWaitMs);
    const bool ok = sync.SyncClock(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(server.Accepted());
    return ok;
  }

  // Checks that exactly one box was shown during the whole test and returns its text. Tests that
  // synchronise several times compare counts themselves.
  QString OnlyMessage()
  {
    EXPECT_EQ(m_boxes.Calls().size(), 1u);
    // EXPECT_EQ doesn't stop the function, so an empty list must be caught here before back() is
    // called.
    return m_boxes.Calls().empty() ? QString() : m_boxes.Calls().back().strText;
  }

  platform::ScriptedMessageBoxes m_boxes;
  // Grows over the whole test; loops clear it before each case so that a size of 1 means one
  // setting in that case.
  std::vector<platform::SystemTime> m_set;
  // What the recording setter answers; false plays a system that refuses the new time.
  bool m_bAccept = true;
};
}  // namespace

TEST(ClockSyncConversion, ServerSecondsModulo2To32)
{
  struct Case {
    std::uint32_t server;
    std::int64_t unix;
  };
  // From 2208988800 up, that offset is subtracted; smaller numbers belong to the next round of
  // 2^32 seconds. The two rounds join without a gap: 4294967295 gives 2085978495 and 0 gives
  // 2085978496.
  const Case cases[] = {
      {2208988800u, 0},
      {3971536384u, 1762547584},    // 0xECB8D600: 2025-11-07 20:33:04
      {0u, 2085978496},             // after the 2036 wrap: 2036-02-07 06:28:16
      {2208988799u, 4294967295LL},  // the last second before 2106-02-07 06:28:16
      {4294967295u, 2085978495},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CClockSync::ServerSecondsToUnix(c.server), c.unix) << c.server;
}

TEST_F(ClockSync, FourBytesSetTheClockAndTheMessageListsTheOldTimeFirst)
{
  // A difference of 100 s is small enough to be set without a question, so the report is the only
  // box.
  testenv::SetNow(kServer - 100);
  EXPECT_TRUE(SyncWith({ScriptedServer::Send(Bytes(0xECB8D600))}));
  ASSERT_EQ(m_set.size(), 1u);
  EXPECT_EQ(ToSecond(m_set[0]), "2025-11-07 20:33:04");
  EXPECT_EQ(OnlyMessage(), QStringLiteral("Your clock was set from:\n\t2025-11-07 20:31:24\n\tTO"
                                          "\n\t2025-11-07 20:33:04"));
  // nType can carry other flags besides the buttons, so only the button bits are compared.
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_TYPEMASK, platform::MB_OK);
}

// The computer's clock (pinned to January) is in standard time while the
// server's time falls in summer time: the bias is the one at the server's time.
TEST_F(ClockSync, UtcIsRightInZonesWithDaylightSaving)
{
  struct Case {
    const char* tz;
    std::uint32_t server;
    const char* utc;
  };
  // Berlin in July shows 14:00 when it is 12:00 UTC. Local time plus the July bias of -120 minutes
  // gives 12:00 again; January's -60 would give 13:00.
  const Case cases[] = {
      {"Europe/Berlin", 3971536384u, "2025-11-07 20:33:04"},
      {"Europe/Berlin", 3960705600u, "2025-07-05 12:00:00"},  // summer time
      {"America/New_York", 3960705600u, "2025-07-05 12:00:00"},
      {"Asia/Kolkata", 3971536384u, "2025-11-07 20:33:04"},
  };
  for (const Case& c : cases) {
    testenv::SetTimeZone(c.tz);
    m_set.clear();
    // Without a Yes the clock would not be set at all, as the server's time is far beyond the
    // limit for setting without a question.
    m_boxes.Answer(platform::IDYES);  // months from the computer's clock
    EXPECT_TRUE(SyncWith({ScriptedServer::Send(Bytes(c.server))})) << c.tz;
    ASSERT_EQ(m_set.size(), 1u) << c.tz;
    EXPECT_EQ(ToSecond(m_set[0]), c.utc) << c.tz;
  }
}

TEST_F(ClockSync, ValueBelow1970MapsPast2036)
{
  // The clock is pinned to the moment of number 0, 06:28:16, so the number 60 is just a minute
  // ahead and no question comes up.
  testenv::SetNow(2085978496);
  EXPECT_TRUE(SyncWith({ScriptedServer::Send(Bytes(60))}));
  ASSERT_EQ(m_set.size(), 1u);
  EXPECT_EQ(ToSecond(m_set[0]), "2036-02-07 06:29:16");
}

TEST_F(ClockSync, BiasFollowsTheZoneStateInForce)
{
  using TZ = platform::TimeZoneInfo;
  struct Case {
    const char* name;
    TZ zone;
    const char* utc;  // server local time (UTC here) plus the bias
  };
  // Biases are minutes, listed as general, standard and daylight bias, and are added to 20:33:04.
  // Daylight gives -60 - 60 = -120, so 18:33:04; standard with its own bias gives 300 + 30 = 330,
  // so 02:03:04 the next day. Without daylight rules the 30 is left out and 300 gives 01:33:04.
  const Case cases[] = {
      {"daylight -60 -60", {TZ::Daylight, -60, 0, -60}, "2025-11-07 18:33:04"},
      {"standard -60 +0", {TZ::Standard, -60, 0, -60}, "2025-11-07 19:33:04"},
      {"standard with standard bias", {TZ::Standard, 300, 30, -60}, "2025-11-08 02:03:04"},
      {"no daylight rules", {TZ::NoDaylightRules, 300, 30, -60}, "2025-11-08 01:33:04"},
  };
  for (const Case& c : cases) {
    // Answers with the same zone for any moment, while the C library stays in UTC, so the bias is
    // the one thing that shifts the result.
    platform::SetTimeZoneQuery([zone = c.zone](std::int64_t) { return zone; });
    m_set.clear();
    testenv::SetNow(kServer);
    EXPECT_TRUE(SyncWith({ScriptedServer::Send(Bytes(0xECB8D600))})) << c.name;
    ASSERT_EQ(m_set.size(), 1u) << c.name;
    EXPECT_EQ(ToSecond(m_set[0]), c.utc) << c.name;
  }
}

TEST_F(ClockSync, FailingZoneQueryStopsBeforeAnyConnection)
{
  // A default TimeZoneInfo stands for a query that failed.
  platform::SetTimeZoneQuery([](std::int64_t) { return platform::TimeZoneInfo{}; });
  // A bare listener is used because the point is that nobody connects; SyncWith would report that
  // as a failure.
  netpeers::Listener listener;
  CClockSync sync(listener.Port(), kShortWaitMs);
  EXPECT_FALSE(sync.SyncClock(QStringLiteral("127.0.0.1")));
  EXPECT_EQ(OnlyMessage(), QStringLiteral("Unable to determine Time Zone"));
  EXPECT_FALSE(listener.HadConnection());
  EXPECT_TRUE(m_set.empty());
}

TEST_F(ClockSync, NoServerMeansUnableToConnect)
{
  CClockSync sync(netpeers::ClosedPort(), kShortWaitMs);
  testenv::LogCapture log;
  EXPECT_FALSE(sync.SyncClock(QStringLiteral("127.0.0.1")));
  EXPECT_EQ(OnlyMessage(), QStringLiteral("Unable to Connect to 127.0.0.1"));
  // The message has no room for why; the log has.
  EXPECT_TRUE(log.Text().contains("ringlox.clocksync: cannot reach the time server 127.0.0.1") &&
              log.Text().contains(qt_error_string(ECONNREFUSED)))
      << log.Text().toStdString();
  EXPECT_TRUE(m_set.empty());
}

TEST_F(ClockSync, ShortOrMissingReplyLeavesTheClockAlone)
{
  const std::vector<std::vector<ScriptedServer::Step>> scripts = {
      {ScriptedServer::Send("\xEC\xB8"), ScriptedServer::CloseNow()},
      {ScriptedServer::CloseNow()},
      {},  // accepts and stays silent until the client gives up
  };
  // One entry for each script, in the same order.
  const char* const logged[] = {"sent 2 of 4 bytes", "sent 0 of 4 bytes", "sent 0 of 4 bytes"};
  for (size_t i = 0; i < scripts.size(); ++i) {
    const auto& script = scripts[i];
    // The boxes of earlier rounds stay in the list, so each round checks that it added exactly
    // one.
    const size_t nBefore = m_boxes.Calls().size();
    // A new capture starts empty. Otherwise the "sent 0 of 4 bytes" of the second round would also
    // satisfy the third.
    testenv::LogCapture log;
    EXPECT_FALSE(SyncWith(script));
    EXPECT_TRUE(log.Text().contains(logged[i])) << log.Text().toStdString();
    ASSERT_EQ(m_boxes.Calls().size(), nBefore + 1);
    EXPECT_EQ(m_boxes.Calls().back().strText, QStringLiteral("No time received from 127.0.0.1"));
    EXPECT_TRUE(m_set.empty());
  }
}

// The server's time is on its way for half the exchange: a reply whose last
// byte comes 240 ms after the connection is set 120 ms later than it says.
TEST_F(ClockSync, ReplyInPiecesIsOneNumberAndHalfTheExchangeIsAdded)
{
  testenv::SetNow(kServer);
  // The pause of 240 ms stays below the client's wait of 300 ms. The last piece needs its length
  // given, since a plain literal would end at the zero byte.
  EXPECT_TRUE(SyncWith({ScriptedServer::Send("\xEC"), ScriptedServer::Pause(240),
                        ScriptedServer::Send(std::string("\xB8\xD6\x00", 3))}));
  ASSERT_EQ(m_set.size(), 1u);
  EXPECT_EQ(ToSecond(m_set[0]), "2025-11-07 20:33:04");
  // Half of 240 is 120, the least that can be added. The upper bound leaves 100 ms for a slow
  // machine and still fails if the whole 240 ms were added. The pinned clock stands still, so
  // these milliseconds have to come from a separate measurement.
  EXPECT_GE(m_set[0].wMilliseconds, 120);
  EXPECT_LT(m_set[0].wMilliseconds, 220);
}

// The wait for the answer to the question is not lost: the clock is set to
// the server's time as it is when the answer comes.
TEST_F(ClockSync, TimeSpentOnTheQuestionIsAddedToTheServersTime)
{
  // Five hours apart, so the question is asked and the hook below gets its chance to delay the
  // answer.
  testenv::SetNow(kServer - 5 * 3600);
  platform::SetMessageBoxHook([](const platform::MessageBoxCall& call) {
    if ((call.nType & platform::MB_TYPEMASK) != platform::MB_YESNO)
      return platform::IDOK;
    // 1.3 s moves 20:33:04 on to 20:33:05 and leaves about 0.7 s of room before the next second
    // would spoil the comparison.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    return platform::IDYES;
  });
  EXPECT_TRUE(SyncWith({ScriptedServer::Send(Bytes(0xECB8D600))}));
  // Removed before the ASSERT, which would leave the test at once and keep the hook installed.
  platform::SetMessageBoxHook({});
  ASSERT_EQ(m_set.size(), 1u);
  EXPECT_EQ(ToSecond(m_set[0]), "2025-11-07 20:33:05");
}

TEST_F(ClockSync, RefusedSettingIsReportedWithTheTimeItTried)
{
  testenv::SetNow(kServer);
  m_bAccept = false;
  EXPECT_FALSE(SyncWith({ScriptedServer::Send(Bytes(0xECB8D600))}));
  // One entry means that the setting was tried, not that it succeeded.
  EXPECT_EQ(m_set.size(), 1u);
  EXPECT_EQ(OnlyMessage(),
            QStringLiteral("Unable to set system time!\nThe time to set was 2025-11-07 20:33:04."));
}

// What a server sends, against the computer's clock (2026-01-01 00:00:00):
// close enough is set at once, far off only after a question, and times no
// clock of today can show are refused with the server and its time named.
TEST_F(ClockSync, AWildTimeIsAskedAboutOrRefused)
{
  enum Outcome { SetAtOnce, Asks, Refused };
  struct Case {
    const char* what;
    std::uint32_t number;
    Outcome outcome;
    const char* sent;  // as the messages show it
  };
  // The rows sit on the edges: 1000 s is still set at once and 1001 s is asked about, while the
  // last second of 2019 is refused outright. The number 0 is refused as well, although a time a
  // few weeks earlier in 2036 is merely asked about.
  const Case cases[] = {
      {"+30 s", ServerNumber(kOldNow + 30), SetAtOnce, "2026-01-01 00:00:30"},
      {"-30 s", ServerNumber(kOldNow - 30), SetAtOnce, "2025-12-31 23:59:30"},
      {"+1000 s", ServerNumber(kOldNow + 1000), SetAtOnce, "2026-01-01 00:16:40"},
      {"-1001 s", ServerNumber(kOldNow - 1001), Asks, "2025-12-31 23:43:19"},
      {"+5 h", ServerNumber(kOldNow + 5 * 3600), Asks, "2026-01-01 05:00:00"},
      {"+10 years", ServerNumber(2082758400), Asks, "2036-01-01 00:00:00"},
      {"-30 years", ServerNumber(820454400), Refused, "1996-01-01 00:00:00"},
      {"the last second of 2019", ServerNumber(1577836799), Refused, "2019-12-31 23:59:59"},
      {"2101", ServerNumber(4133980800), Refused, "2101-01-01 00:00:00"},
      {"0", 0, Refused, "2036-02-07 06:28:16"},
  };
  for (const Case& c : cases) {
    for (const int answer : {platform::IDYES, platform::IDNO}) {
      // The answer matters just where a question is asked. The other outcomes run once, with Yes,
      // so a refusal can't be the result of a No.
      if (c.outcome != Asks && answer == platform::IDNO)
        continue;
      testenv::SetNow(kOldNow);
      m_set.clear();
      // A recorder for each run, so that calls[0] is the first box of this run and the counts
      // below start at zero.
      platform::ScriptedMessageBoxes boxes;
      boxes.Answer(answer);
      const bool ok = SyncWith({ScriptedServer::Send(Bytes(c.number))});
      const auto& calls = boxes.Calls();
      ASSERT_FALSE(calls.empty()) << c.what;
      const QString first = calls[0].strText;
      switch (c.outcome) {
        case SetAtOnce:
          EXPECT_TRUE(ok) << c.what;
          ASSERT_EQ(m_set.size(), 1u) << c.what;
          EXPECT_EQ(calls.size(), 1u) << c.what;
          EXPECT_TRUE(first.startsWith(QStringLiteral("Your clock was set from:"))) << c.what;
          break;
        case Asks:
          EXPECT_EQ(calls[0].nType & platform::MB_TYPEMASK, platform::MB_YESNO) << c.what;
          // The second button of a Yes/No box is No, so pressing Enter without reading leaves the
          // clock alone.
          EXPECT_EQ(calls[0].nType & platform::MB_DEFMASK, platform::MB_DEFBUTTON2) << c.what;
          EXPECT_TRUE(first.contains(QStringLiteral("127.0.0.1"))) << c.what;
          EXPECT_TRUE(first.contains(QString::fromLatin1(c.sent))) << first.toStdString();
          EXPECT_TRUE(first.contains(QStringLiteral("2026-01-01 00:00:00"))) << first.toStdString();
          EXPECT_EQ(ok, answer == platform::IDYES) << c.what;
          EXPECT_EQ(m_set.size(), answer == platform::IDYES ? 1u : 0u) << c.what;
          // After a Yes the report of the new time follows as a second box; after a No nothing
          // more is shown.
          EXPECT_EQ(calls.size(), answer == platform::IDYES ? 2u : 1u) << c.what;
          break;
        case Refused:
          EXPECT_FALSE(ok) << c.what;
          EXPECT_TRUE(m_set.empty()) << c.what;
          EXPECT_EQ(calls.size(), 1u) << c.what;
          EXPECT_EQ(calls[0].nType & platform::MB_TYPEMASK, platform::MB_OK) << c.what;
          EXPECT_TRUE(first.contains(QStringLiteral("127.0.0.1"))) << first.toStdString();
          EXPECT_TRUE(first.contains(QString::fromLatin1(c.sent))) << first.toStdString();
          break;
      }
    }
  }
}

TEST_F(ClockSync, TheQuestionShowsBothTimes)
{
  // With No the question stays the only box, which OnlyMessage relies on.
  m_boxes.Answer(platform::IDNO);
  EXPECT_FALSE(SyncWith({ScriptedServer::Send(Bytes(ServerNumber(kOldNow + 5 * 3600)))}));
  EXPECT_EQ(OnlyMessage(),
            QStringLiteral("The time server 127.0.0.1 says it is\n\t2026-01-01 05:00:00\nbut this "
                           "computer's clock says\n\t2026-01-01 00:00:00\n\nSet the clock to the "
                           "server's time?"));
  EXPECT_TRUE(m_set.empty());
}

TEST_F(ClockSync, EmptyHostUsesTheTimeServerSetting)
{
  CAlarmRegValues values;
  // Loads the settings first so that saving changes the time server and keeps the other values.
  LoadSettings(values);
  values.m_strTimeServer = QStringLiteral("127.0.0.1");
  SaveSettings(values);
  testenv::SetNow(kServer);
  ScriptedServer server({ScriptedServer::Send(Bytes(0xECB8D600))});
  CClockSync sync(server.Port(), kShortWaitMs);
  // SyncWith always passes an address, so the call with an empty host is made directly.
  EXPECT_TRUE(sync.SyncClock(QString()));
  EXPECT_EQ(m_set.size(), 1u);
}

TEST(TimeZoneQuery, StateAndBiasesFromTheCLibrary)
{
  using TZ = platform::TimeZoneInfo;
  struct Case {
    const char* tz;
    std::int64_t t;
    TZ::State state;
    int bias, daylightBias, effective;
  };
  // Negative biases lie east of Greenwich. The daylight bias is reported in winter too but counts
  // only in the daylight state: New York has 300 in January and 300 - 60 = 240 in July.
  const Case cases[] = {
      {"Europe/Berlin", 1782907200, TZ::Daylight, -60, -60, -120},  // July
      {"Europe/Berlin", 1768469400, TZ::Standard, -60, -60, -60},   // January
      {"America/New_York", 1768469400, TZ::Standard, 300, -60, 300},
      {"America/New_York", 1782907200, TZ::Daylight, 300, -60, 240},
      {"UTC", 1782907200, TZ::NoDaylightRules, 0, 0, 0},
      {"Asia/Kolkata", 1782907200, TZ::NoDaylightRules, -330, 0, -330},
  };
  for (const Case& c : cases) {
    testenv::SetTimeZone(c.tz);
    const TZ zone = platform::QueryTimeZone(c.t);
    EXPECT_EQ(zone.nState, c.state) << c.tz << " " << c.t;
    EXPECT_EQ(zone.nBias, c.bias) << c.tz << " " << c.t;
    EXPECT_EQ(zone.nDaylightBias, c.daylightBias) << c.tz << " " << c.t;
    EXPECT_EQ(zone.EffectiveBias(), c.effective) << c.tz << " " << c.t;
  }
}

TEST(ClockSetter, SecondsAsCalendarFields)
{
  EXPECT_EQ(Text(platform::SystemTimeFromSeconds(1762547584)), "2025-11-07 20:33:04.000");
  // A number of seconds with no calendar date gives 65535 in the date and time fields and 0
  // milliseconds, rather than a date that looks valid.
  EXPECT_EQ(Text(platform::SystemTimeFromSeconds(INT64_MAX)),
            "65535-65535-65535 65535:65535:65535.000");
}

// The machine's own time service, from inetd, on a private port: inetd's
// built-in services take their port from the services file, so it runs with
// a services file of its own bound over the system's in a private mount
// namespace.
TEST_F(ClockSync, InetdTimeServiceGivesTheMachinesTime)
{
  QTemporaryDir dir;
  const std::uint16_t port = netpeers::ClosedPort();
  QFile services(QStringLiteral("/etc/services"));
  QByteArray own;
  if (services.open(QIODevice::ReadOnly))
    own = services.readAll();
  QByteArray table;
  // Drops the system's own entry for the service, which could be found before ours. The tab or
  // space after the name keeps entries that merely begin with "time". If the services file can't
  // be read, the table holds just our entry.
  for (const QByteArray& line : own.split('\n')) {
    if (!line.startsWith("time\t") && !line.startsWith("time "))
      table += line + '\n';
  }
  table += "time\t" + QByteArray::number(port) + "/tcp\n";
  QFile fs(dir.filePath(QStringLiteral("services")));
  QFile fc(dir.filePath(QStringLiteral("inetd.conf")));
  ASSERT_TRUE(fs.open(QIODevice::WriteOnly) && fs.write(table) == table.size());
  ASSERT_TRUE(fc.open(QIODevice::WriteOnly) &&
              fc.write("127.0.0.1:time stream tcp nowait root internal\n") > 0);
  // Closing writes out what is still buffered; inetd must find both files complete when it starts.
  fs.close();
  fc.close();

  // exec lets inetd take the place of the shell, so that killing the QProcess ends inetd itself.
  const QString shell =
      QStringLiteral("mount --bind '%1' /etc/services && exec /usr/sbin/inetd -d '%2'")
          .arg(fs.fileName(), fc.fileName());
  QProcess inetd;
  inetd.setProcessChannelMode(QProcess::MergedChannels);
  QString why;
  bool bUp = false;
  // The first form becomes root inside a new user namespace and so works for an ordinary user
  // where the system allows it; the second needs real privileges.
  for (const QStringList& ns :
       {QStringList{QStringLiteral("--mount"), QStringLiteral("--map-root-user")},
        QStringList{QStringLiteral("--mount")}}) {
    inetd.start(QStringLiteral("unshare"),
                ns + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), shell});
    if (!inetd.waitForStarted(5000)) {
      why = inetd.errorString();
      continue;
    }
    // Collects output until inetd reports its service with "ADD:", or until it ends or stays
    // silent for 5 s. The channels are merged, so error output is seen as well.
    QByteArray out;
    while (!out.contains("ADD:") && inetd.waitForReadyRead(5000)) out += inetd.readAll();
    if (out.contains("ADD:")) {
      bUp = true;
      break;
    }
    why = QString::fromLocal8Bit(out + inetd.readAll());
    // The process must have ended before the next round, as a running QProcess can't be started
    // again.
    inetd.kill();
    inetd.waitForFinished(5000);
  }
  // A machine without inetd or without the right to make namespaces says nothing about the client,
  // so the test is skipped.
  if (!bUp)
    GTEST_SKIP() << "inetd time service could not start: " << why.toStdString();

  testenv::ResetNow();  // the real clock, which the service agrees with
  CClockSync sync(port, 5000);
  const std::int64_t before = std::time(nullptr);
  const bool ok = sync.SyncClock(QStringLiteral("127.0.0.1"));
  const std::int64_t after = std::time(nullptr);
  // Stopped before the ASSERTs, which may leave the test early.
  inetd.kill();
  inetd.waitForFinished(5000);
  ASSERT_TRUE(ok) << OnlyMessage().toStdString();
  ASSERT_EQ(m_set.size(), 1u);
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so 2025-11 becomes 125 and 10. timegm then reads
  // the fields as UTC, whatever the zone.
  tm.tm_year = m_set[0].wYear - 1900;
  tm.tm_mon = m_set[0].wMonth - 1;
  tm.tm_mday = m_set[0].wDay;
  tm.tm_hour = m_set[0].wHour;
  tm.tm_min = m_set[0].wMinute;
  tm.tm_sec = m_set[0].wSecond;
  const std::int64_t set = timegm(&tm);
  // Three seconds either way allow for the service sending whole seconds and for the correction
  // added for the exchange.
  EXPECT_GE(set, before - 3);
  EXPECT_LE(set, after + 3);
}
