// The notification client against a recording server and against dunst, each
// on a private session bus.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "NotificationPeers.h"
#include "TestEnv.h"
#include "desktop/DesktopNotification.h"

using namespace platform;
using testenv::RecordingNotificationServer;

namespace {

// The body carries <, & and quotes so that a server reading markup and one reading plain text must
// receive different strings. Each action pairs the key that comes back when it is chosen with the
// label shown to the user.
NotificationRequest Request()
{
  NotificationRequest r;
  r.strAppName = "Ringlox Pro";
  r.strSummary = "Ringlox Pro";
  r.strBody = "5:00 PM 5/21/2018\nTea <hot> & \"milk\"";
  r.strIcon = "ringlox";
  r.strDesktopEntry = "ringlox";
  r.nUrgency = 2;
  r.actions = {{"remind", "Remind me again in 5 minutes"}, {"dismiss", "Dismiss"}};
  return r;
}

// Gives each test a private bus and points DesktopNotification at it. SetBus is static and
// outlives the notification objects, so TearDown has to undo it.
class Notification : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Without a bus there is nothing to test against, and a skip raised in SetUp also keeps the
    // test body from running.
    if (m_bus.Address().isEmpty())
      GTEST_SKIP() << m_bus.Error().toStdString();
    m_client = m_bus.Connect("client");
    ASSERT_TRUE(m_client.isConnected());
    DesktopNotification::SetBus(m_client);
  }
  void TearDown() override { DesktopNotification::SetBus(std::nullopt); }

  testenv::PrivateBus m_bus;
  // Starts as an unconnected placeholder until SetUp assigns the real connection. Declared after
  // m_bus, it is destroyed before it.
  QDBusConnection m_client{QString()};
};

TEST_F(Notification, ServerWithActionsAndMarkupGetsThemAndItsAnswerComesBack)
{
  RecordingNotificationServer server(m_bus.Connect("server"), {"actions", "body", "body-markup"});
  ASSERT_TRUE(server.IsRegistered());
  DesktopNotification n;
  QSignalSpy shown(&n, &DesktopNotification::shown);
  QSignalSpy action(&n, &DesktopNotification::actionInvoked);
  n.Show(Request());
  // The id is known only once the server's reply has come back over the bus, so the test waits for
  // the signal before comparing n.Id().
  ASSERT_TRUE(shown.wait(5000));
  ASSERT_EQ(server.m_notified.size(), 1u);
  const testenv::RecordedNotify& got = server.m_notified[0];
  EXPECT_EQ(got.strAppName, "Ringlox Pro");
  EXPECT_EQ(got.strSummary, "Ringlox Pro");
  EXPECT_EQ(got.strBody, "5:00 PM 5/21/2018\nTea &lt;hot&gt; &amp; &quot;milk&quot;");
  EXPECT_EQ(got.strIcon, "ringlox");
  EXPECT_EQ(got.actions,
            QStringList({"remind", "Remind me again in 5 minutes", "dismiss", "Dismiss"}));
  EXPECT_EQ(got.hints.value("urgency").toUInt(), 2u);
  EXPECT_EQ(got.hints.value("urgency").metaType().id(), QMetaType::UChar) << "a byte on the wire";
  EXPECT_EQ(got.hints.value("desktop-entry").toString(), "ringlox");
  EXPECT_EQ(got.nTimeout, 0) << "stays until the notice is answered";
  EXPECT_EQ(n.Id(), got.nId);

  // Another notification's action is not this one's.
  server.InvokeAction(got.nId + 7, "remind");
  // Sent after the foreign action with a different key. Had the client accepted the first one,
  // "remind" would be the first recorded value instead of "dismiss".
  server.InvokeAction(got.nId, "dismiss");
  ASSERT_TRUE(action.wait(5000));
  ASSERT_EQ(action.count(), 1);
  EXPECT_EQ(action[0][0].toString(), "dismiss");
}

TEST_F(Notification, PlainServerGetsPlainTextAndNoActionsAndCloseWithdrawsIt)
{
  // The server announces neither "actions" nor "body-markup", so the buttons are dropped and the
  // body is sent unescaped.
  RecordingNotificationServer server(m_bus.Connect("server"), {"body"});
  DesktopNotification n;
  QSignalSpy shown(&n, &DesktopNotification::shown);
  n.Show(Request());
  ASSERT_TRUE(shown.wait(5000));
  ASSERT_EQ(server.m_notified.size(), 1u);
  EXPECT_EQ(server.m_notified[0].strBody, Request().strBody);
  EXPECT_TRUE(server.m_notified[0].actions.isEmpty());
  n.Close();
  ASSERT_EVENTUALLY(server.m_closed.size() == std::size_t(1));
  EXPECT_EQ(server.m_closed[0], server.m_notified[0].nId);
  n.Close();
  // Leaves time for a stray second close call to arrive before the count is checked again.
  QTest::qWait(100);
  EXPECT_EQ(server.m_closed.size(), 1u) << "withdrawn once";
}

// Answered in the window before a slow server said which notification it
// made: withdrawn as soon as it does.
TEST_F(Notification, ClosedBeforeTheServerAnsweredIsWithdrawnWhenItDoes)
{
  RecordingNotificationServer server(m_bus.Connect("server"), {"actions"});
  // The server records the call but keeps back its reply, so the client has no id yet when Close
  // is called.
  server.HoldReplies(true);
  auto pNotification = std::make_unique<DesktopNotification>();
  pNotification->Show(Request());
  ASSERT_EVENTUALLY(server.m_notified.size() == std::size_t(1));
  pNotification->Close();
  QTest::qWait(100);
  // Nothing can be withdrawn without an id; the close request has to wait for the reply released
  // next.
  EXPECT_TRUE(server.m_closed.empty());
  server.ReplyPending();
  ASSERT_EVENTUALLY(server.m_closed.size() == std::size_t(1));
  EXPECT_EQ(server.m_closed[0], server.m_notified[0].nId);
}

TEST_F(Notification, NoServerOnTheBusFailsQuietly)
{
  // The bus itself works here, but no one owns the notification service on it. The failure
  // therefore arrives later as a signal, and the id stays 0.
  DesktopNotification n;
  QSignalSpy failed(&n, &DesktopNotification::failed);
  n.Show(Request());
  ASSERT_TRUE(failed.wait(10000));
  EXPECT_EQ(n.Id(), 0u);
  n.Close();
}

// Uses no fixture, so it runs even where a private bus cannot be started, and it must restore the
// bus setting itself at the end.
TEST(NotificationWithoutBus, NothingHappens)
{
  DesktopNotification::SetBus(QDBusConnection(QString()));
  DesktopNotification n;
  QSignalSpy failed(&n, &DesktopNotification::failed);
  n.Show(Request());
  // Checked without waiting: on an unconnected bus the failure is reported before Show returns.
  EXPECT_EQ(failed.count(), 1);
  n.Close();
  DesktopNotification::SetBus(std::nullopt);
}

TEST_F(Notification, DunstShowsItOnceAndClosesItWhenWithdrawn)
{
  testenv::DunstPeer dunst(m_bus.Address());
  if (!dunst.Running())
    GTEST_SKIP() << dunst.Error().toStdString();
  DesktopNotification n;
  QSignalSpy shown(&n, &DesktopNotification::shown);
  n.Show(Request());
  ASSERT_TRUE(shown.wait(10000));
  EXPECT_EQ(dunst.DisplayedCount(), 1);
  n.Close();
  ASSERT_EVENTUALLY(dunst.DisplayedCount() == 0);

  // Closed notifications move into dunst's history, where the texts it received can still be read.
  // A single entry shows that the notice was sent once.
  const std::vector<QVariantMap> history = dunst.HistoryEntries();
  ASSERT_EQ(history.size(), 1u);
  const QVariantMap& entry = history[0];
  EXPECT_EQ(entry["summary"].toString(), "Ringlox Pro");
  EXPECT_EQ(entry["appname"].toString(), "Ringlox Pro");
  EXPECT_EQ(entry["body"].toString(), "5:00 PM 5/21/2018\nTea &lt;hot&gt; &amp; &quot;milk&quot;")
      << "dunst reads markup";
  // The object still holds its id after Close, so it can be matched with the history entry.
  EXPECT_EQ(entry["id"].toInt(), int(n.Id()));
}

}  // namespace
