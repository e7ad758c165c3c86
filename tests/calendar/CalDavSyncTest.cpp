/*
 * Runs the calendar sync end to end against a real local CalDAV server and then compares the list
 * with what the server holds. The fixture keeps one list, one sync state and one account per test,
 * and its Sync() takes them through snapshot, network and apply, so later calls build on what
 * earlier ones left behind. The server side is read and changed through a second, independent
 * client. The fixture's tests are skipped when the server cannot be started; the login address
 * test at the end runs without one.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "RadicalePeer.h"
#include "TestEnv.h"
#include "calendar/CalDavClient.h"
#include "calendar/CalDavSync.h"
#include "calendar/CalendarIds.h"

namespace {

// nDay is the day in March 2031, so it has to stay within 1 to 31; the time is 09:30 local.
CAlarmInfo Item(int nType, const char* pszText, int nDay)
{
  CAlarmInfo item;
  item.m_nType = nType;
  item.m_timeAlarm = CTime(2031, 3, nDay, 9, 30, 0);
  item.m_strDescription = QString::fromUtf8(pszText);
  item.SetRecurDefaults();
  // Set after SetRecurDefaults(), so the weekly type stands whatever the defaults put there.
  if (nType == TYPE_RECURRING)
    item.m_nRecurType = RECUR_WEEKLY;
  return item;
}

// The list owns the copy. The returned pointer survives growth of the list, since the items live
// on the heap, but not the erasing of its item.
CAlarmInfo* Add(CAlarmList& list, const CAlarmInfo& item)
{
  list.push_back(std::make_unique<CAlarmInfo>(item));
  return list.back().get();
}

// Gives the first item with exactly this text, or null. Callers that use the result directly count
// on the text being there and being unique.
CAlarmInfo* ByText(CAlarmList& list, const QString& str)
{
  for (auto& p : list)
    if (p->GetDescription() == str)
      return p.get();
  return nullptr;
}

// Sorted, so that a comparison does not depend on list order. Duplicates stay in, and an item that
// was doubled by a sync therefore fails the comparison.
std::vector<QString> Texts(const CAlarmList& list)
{
  std::vector<QString> v;
  for (const auto& p : list) v.push_back(p->GetDescription());
  std::sort(v.begin(), v.end());
  return v;
}

// The map is ordered by uid, so the summaries need a sort of their own. Two uids with the same
// summary give two entries.
std::vector<QString> Summaries(const std::map<QString, QString>& items)
{
  std::vector<QString> v;
  for (const auto& [uid, summary] : items) v.push_back(summary);
  std::sort(v.begin(), v.end());
  return v;
}

class CalDavSyncTest : public ::testing::Test {
 protected:
  // Each test gets a new fixture and so a server with an empty calendar. The skip returns from
  // here and the test body does not run, so the account is filled in only when there is a server
  // to use.
  void SetUp() override
  {
    const QString strWhy = m_server.Start();
    if (!strWhy.isEmpty())
      GTEST_SKIP() << "No CalDAV server for the sync tests: " << strWhy.toStdString();
    m_account = {m_server.Url(), m_server.strUser, m_server.strPassword};
  }

  // Kept as a pair because a failed sync can still have done work: result then holds the error and
  // applied counts what got through before it.
  struct Outcome {
    CCalDavSyncResult result;
    CCalDavApplied applied;
  };

  // One sync of the list as the program runs it: snapshot, network, apply.
  Outcome Sync(const std::function<void(CCalDavClient&)>& prepare = {})
  {
    bool bChanged = false;
    const CCalDavSyncInput in = MakeCalDavInput(m_list, m_state, m_account, bChanged);
    CCalDavClient client;
    client.SetTimeout(20000);
    // Called before Start(), so a signal connected here sees the very first write.
    if (prepare)
      prepare(client);
    Outcome o;
    QEventLoop loop;
    bool bFinished = false;
    // The result is copied out of the signal because it is needed after the loop has ended. The
    // loop is the context object, so the connection ends with it.
    QObject::connect(&client, &CCalDavClient::finished, &loop, [&](const CCalDavSyncResult& r) {
      o.result = r;
      bFinished = true;
      loop.quit();
    });
    // A watchdog: after two minutes the loop ends even without an answer, bFinished is still
    // false, and the check below reports it instead of the test hanging.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    EXPECT_TRUE(client.Start(in));
    loop.exec();
    EXPECT_TRUE(bFinished) << "the sync never finished";
    // Applied after failures as well, so that writes which did reach the server are recorded. The
    // callback is how an item deleted on the server leaves the list; it finds the item by address
    // and frees it.
    o.applied =
        ApplyCalDavResult(m_list, m_state, m_account.strUrl, o.result, CActions(),
                          CTime::GetCurrentTime(), [this](CAlarmInfo* p) {
                            std::erase_if(m_list, [p](const auto& q) { return q.get() == p; });
                          });
    return o;
  }

  // The deletion is noted first because that reads the item, which the erase then destroys. The
  // caller's pointer is dead afterwards.
  void Delete(CAlarmInfo* p)
  {
    NoteCalDavDeletion(m_state, *p);
    std::erase_if(m_list, [p](const auto& q) { return q.get() == p; });
  }

  RadicalePeer m_server;
  CCalDavAccount m_account;
  CAlarmList m_list;
  // Carries over from one sync to the next: the collection found and the deletions still to be
  // sent.
  CCalDavState m_state;
};

TEST_F(CalDavSyncTest, AddChangeAndDeleteHereReachTheServer)
{
  Add(m_list, Item(TYPE_ALARM, "Dentist", 3));
  Add(m_list, Item(TYPE_RECURRING, "Piano lesson", 4));
  Add(m_list, Item(TYPE_NOTE, "Buy stamps", 5));
  Add(m_list, Item(TYPE_TIMER, "Tea", 6));

  // Found from the server's root: principal, calendar home, first calendar.
  Outcome o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  EXPECT_EQ(m_state.strCollection, m_server.CalendarUrl());
  EXPECT_EQ(o.applied.nSent, 3) << "the timer has no calendar form";
  std::map<QString, QString> server = m_server.Items();
  EXPECT_EQ(Summaries(server), (std::vector<QString>{"Buy stamps", "Dentist", "Piano lesson"}));
  for (const auto& p : m_list) {
    // The timer was not sent, so it has neither a counterpart on the server nor a version to keep.
    if (p->GetType() == TYPE_TIMER)
      continue;
    EXPECT_TRUE(server.count(p->m_strUid)) << p->GetDescription().toStdString();
    EXPECT_FALSE(p->m_strETag.isEmpty()) << "the server's version is kept";
  }

  // Nothing changed: nothing goes out again.
  o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  EXPECT_EQ(o.applied.nSent, 0);
  EXPECT_EQ(o.applied.nReceived, 0);

  ByText(m_list, "Dentist")->SetDescription("Dentist, bring the X-rays");
  Delete(ByText(m_list, "Piano lesson"));
  o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  // The changed text counts as sent and the removal as deleted, one each; the untouched note adds
  // to neither.
  EXPECT_EQ(o.applied.nSent, 1);
  EXPECT_EQ(o.applied.nDeleted, 1);
  EXPECT_TRUE(m_state.deleted.empty()) << "the deletion is done";
  EXPECT_EQ(Summaries(m_server.Items()),
            (std::vector<QString>{"Buy stamps", "Dentist, bring the X-rays"}));
}

TEST_F(CalDavSyncTest, AddChangeAndDeleteOnTheServerReachTheList)
{
  Add(m_list, Item(TYPE_ALARM, "Keep me", 3));
  Add(m_list, Item(TYPE_ALARM, "Rename me", 4));
  Add(m_list, Item(TYPE_ALARM, "Delete me", 5));
  // The collection's own address works as well as the server's.
  m_account.strUrl = m_server.CalendarUrl();
  ASSERT_TRUE(Sync().result.bOk);
  // Both uids are read now: after the next sync the old text of one item and the whole of the
  // other are gone, so a lookup by text would find neither.
  const QString strRename = ByText(m_list, "Rename me")->m_strUid;
  const QString strDelete = ByText(m_list, "Delete me")->m_strUid;

  ASSERT_TRUE(
      m_server.Peer({"add", "peer-1@example.org", "Call the plumber", "20310310T080000Z"}).bOk);
  ASSERT_TRUE(m_server.Peer({"rename", strRename, "Renamed on the phone"}).bOk);
  ASSERT_TRUE(m_server.Peer({"delete", strDelete}).bOk);

  const Outcome o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  EXPECT_EQ(Texts(m_list),
            (std::vector<QString>{"Call the plumber", "Keep me", "Renamed on the phone"}));
  // The new event and the renamed one make two; the deletion is counted apart, as removed.
  EXPECT_EQ(o.applied.nReceived, 2);
  EXPECT_EQ(o.applied.nRemoved, 1);
  EXPECT_TRUE(o.applied.listConflicts.isEmpty());
  CAlarmInfo* pNew = ByText(m_list, "Call the plumber");
  ASSERT_NE(pNew, nullptr);
  EXPECT_EQ(pNew->m_strUid, "peer-1@example.org");
  // The peer's 20310310T080000Z is 08:00 UTC on 10 March, which is also local time here.
  EXPECT_EQ(pNew->m_timeAlarm, CTime(2031, 3, 10, 8, 0, 0)) << "at its time (the tests run in UTC)";
  EXPECT_EQ(ByText(m_list, "Renamed on the phone")->m_strUid, strRename) << "updated in place";
  EXPECT_TRUE(m_state.deleted.empty()) << "a deletion from there is no deletion to send";

  // What came from the server is not sent back as a change.
  const Outcome again = Sync();
  EXPECT_EQ(again.applied.nSent, 0);
  EXPECT_EQ(again.applied.nReceived, 0);
}

// When both sides changed the same item, ours keeps the uid and the text, and the server's text
// comes in as a separate item with a suffix. Neither edit is lost.
TEST_F(CalDavSyncTest, ChangedOnBothSidesKeepsBoth)
{
  Add(m_list, Item(TYPE_ALARM, "Meeting", 3));
  ASSERT_TRUE(Sync().result.bOk);
  const QString strUid = m_list.front()->m_strUid;

  ASSERT_TRUE(m_server.Peer({"rename", strUid, "Meeting in room 4"}).bOk);
  m_list.front()->SetDescription("Meeting moved online");

  Outcome o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  // The conflict is listed under our text, not the server's.
  EXPECT_EQ(o.applied.listConflicts, QStringList{"Meeting moved online"});
  EXPECT_TRUE(CalDavSummary(o.applied).contains("server's version kept as a copy"))
      << CalDavSummary(o.applied).toStdString();
  EXPECT_EQ(Texts(m_list),
            (std::vector<QString>{"Meeting in room 4 (server copy)", "Meeting moved online"}));
  EXPECT_EQ(ByText(m_list, "Meeting moved online")->m_strUid, strUid) << "ours keeps its place";

  // The copy goes out with the next sync: both on both sides.
  o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  EXPECT_EQ(Summaries(m_server.Items()),
            (std::vector<QString>{"Meeting in room 4 (server copy)", "Meeting moved online"}));
  EXPECT_TRUE(Sync().applied.listConflicts.isEmpty()) << "settled";
}

TEST_F(CalDavSyncTest, ServerStoppedDuringASyncLosesNothing)
{
  constexpr int kItems = 12;
  // Padding to two digits gives "Item 00" to "Item 11", so sorting by text is also sorting by
  // number.
  for (int i = 0; i < kItems; ++i)
    Add(m_list, Item(TYPE_ALARM,
                     QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(),
                     1 + i));
  int nWrites = 0;
  Outcome o = Sync([&](CCalDavClient& client) {
    QObject::connect(&client, &CCalDavClient::writeDone, [&] {
      // The server is killed while the fourth write is being reported, so four items are stored
      // and eight are still to go.
      if (++nWrites == 4)
        m_server.Stop();
    });
  });
  EXPECT_FALSE(o.result.bOk);
  EXPECT_FALSE(o.result.strError.isEmpty());
  EXPECT_EQ(o.applied.nSent, 4) << o.result.strError.toStdString();
  EXPECT_EQ(m_list.size(), static_cast<size_t>(kItems));
  const auto nSynced = std::count_if(m_list.begin(), m_list.end(),
                                     [](const auto& p) { return !p->m_strHref.isEmpty(); });
  EXPECT_EQ(nSynced, 4) << "the others wait for the next sync";

  // While the server is away: a change and a deletion queue up.
  ByText(m_list, "Item 00")->SetDescription("Item 00 changed offline");
  Delete(ByText(m_list, "Item 01"));
  o = Sync();
  EXPECT_FALSE(o.result.bOk);
  EXPECT_TRUE(o.result.strError.contains("Unable to reach")) << o.result.strError.toStdString();
  EXPECT_EQ(m_state.deleted.size(), 1u) << "the deletion stays queued";

  // The queue survives the program's end in the side file.
  QTemporaryDir dir;
  const QString strFile = dir.filePath("list.vuz");
  ASSERT_TRUE(SaveCalendarIds(strFile, m_list, m_state));
  CCalDavState reloaded;
  // Cleared first, so that an href found after loading can only have come from the file.
  for (auto& p : m_list) p->m_strHref.clear();
  LoadCalendarIds(strFile, m_list, &reloaded);
  ASSERT_EQ(reloaded.deleted.size(), 1u);
  EXPECT_EQ(reloaded.deleted.front().strHref, m_state.deleted.front().strHref);
  EXPECT_EQ(reloaded.strCollection, m_state.strCollection);
  // Four items had an href before Item 01, one of them, was deleted.
  EXPECT_EQ(std::count_if(m_list.begin(), m_list.end(),
                          [](const auto& p) { return !p->m_strHref.isEmpty(); }),
            3);
  // From here the test goes on with the state read from the file, as a newly started program
  // would.
  m_state = reloaded;

  // The restarted server keeps its port and storage, so the stored collection and item addresses
  // still hold.
  ASSERT_EQ(m_server.Restart(), QString());
  o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  std::vector<QString> expected;
  for (int i = 2; i < kItems; ++i)
    expected.push_back(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
  // "Item 00 changed offline" sorts before "Item 02", so putting it in front keeps the expected
  // list sorted. It has 11 entries: 12 items less the deleted one.
  expected.insert(expected.begin(), "Item 00 changed offline");
  EXPECT_EQ(Summaries(m_server.Items()), expected);
  EXPECT_EQ(Texts(m_list), expected);
  EXPECT_TRUE(m_state.deleted.empty());

  // A PUT the server took but whose answer never came: the next sync finds
  // it where it was sent and neither doubles nor copies it.
  CAlarmInfo* pLost = ByText(m_list, "Item 05");
  // With these three fields empty the item looks as if it had never been sent, while the server
  // still holds it under the same uid.
  pLost->m_strHref.clear();
  pLost->m_strETag.clear();
  pLost->m_strSynced.clear();
  o = Sync();
  ASSERT_TRUE(o.result.bOk) << o.result.strError.toStdString();
  EXPECT_TRUE(o.applied.listConflicts.isEmpty());
  EXPECT_EQ(m_server.Items().size(), expected.size());
  EXPECT_EQ(m_list.size(), expected.size());
}

TEST_F(CalDavSyncTest, RefusedLoginIsAFailureThatKeepsEverything)
{
  Add(m_list, Item(TYPE_ALARM, "Dentist", 3));
  m_account.strPassword = "wrong";
  // Has to exist before the sync, or the warning would be logged with nothing to catch it.
  testenv::LogCapture log;
  const Outcome o = Sync();
  EXPECT_FALSE(o.result.bOk);
  EXPECT_TRUE(o.result.strError.contains("refused the user name or password"))
      << o.result.strError.toStdString();
  EXPECT_TRUE(log.Text().contains("ringlox.calendar: calendar sync failed:") &&
              log.Text().contains("refused the user name or password"))
      << log.Text().toStdString();
  // No href means the item still counts as unsent and can go out once the login is right.
  EXPECT_TRUE(m_list.front()->m_strHref.isEmpty());
  EXPECT_EQ(m_list.size(), 1u);
}

// Addresses refused before anything is sent; no server needed.
TEST(CalDavAccountTest, PasswordNeverTravelsInTheClear)
{
  // Plain http is refused for this host, although the tests above sync over http with 127.0.0.1.
  // The last case has no scheme at all.
  const struct {
    const char* pszUrl;
    const char* pszError;
  } cases[] = {
      {"http://calendar.example.org/dav/", "must start with https://"},
      {"ftp://calendar.example.org/", "not an http:// or https:// address"},
      {"calendar.example.org", "not an http:// or https:// address"},
  };
  for (const auto& c : cases) {
    CCalDavClient client;
    CCalDavSyncInput in;
    in.account = {QString::fromLatin1(c.pszUrl), "alice", "secret"};
    CCalDavSyncResult result;
    // Starts as true, so the check below also fails if the finished signal never arrives.
    result.bOk = true;
    QEventLoop loop;
    QObject::connect(&client, &CCalDavClient::finished, &loop, [&](const CCalDavSyncResult& r) {
      result = r;
      loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Start() takes the job even with a bad address; the refusal comes through finished, like
    // other failures.
    ASSERT_TRUE(client.Start(in));
    loop.exec();
    EXPECT_FALSE(result.bOk) << c.pszUrl;
    EXPECT_TRUE(result.strError.contains(QLatin1String(c.pszError)))
        << c.pszUrl << ": " << result.strError.toStdString();
  }
}

}  // namespace
