// The Sync Calendar Now command and the sync timer, against Radicale.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "../calendar/RadicalePeer.h"
#include "CommandIds.h"
#include "TestEnv.h"
#include "actions/Keyring.h"
#include "platform/BusyCounter.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CalendarSync.h"
#include "schedule/IViewFrame.h"

namespace {

// Takes the frame's place for the view. ShowCalendarStatus alone keeps what it is given, so a test
// reads the newest status line as texts.back().
struct StatusFrame : IViewFrame {
  void ActivateFrame(int) override {}
  void SetTimerButton(unsigned, int) override {}
  void UpdateCommandUI() override {}
  void ShowCalendarStatus(const QString& str) override { texts << str; }
  QStringList texts;
};

CAlarmInfo Item(const char* psz, int nDay)
{
  CAlarmInfo a(QString::fromUtf8(psz), TYPE_ALARM);
  a.m_timeAlarm = CTime(2031, 5, nDay, 8, 0, 0);
  a.SetRecurDefaults();
  return a;
}

class CalendarSyncCommand : public ::testing::Test {
 protected:
  void SetUp() override
  {
    doc.SetPathName(tmp.filePath(QStringLiteral("alarms.vuz")));
    doc.m_actionsDefault = CActions(ACTION_POPUP);
    pView = new CRingloxView(&doc, &main);
    pView->SetFrame(&frame);
    main.setCentralWidget(pView);
  }

  // Returns false with the reason in strSkip instead of skipping here, because GTEST_SKIP leaves
  // just the function it stands in. The caller therefore has to test the result and skip itself.
  bool StartServer()
  {
    const QString strWhy = server.Start();
    if (!strWhy.isEmpty()) {
      strSkip = "No CalDAV server: " + strWhy.toStdString();
      return false;
    }
    // The settings are loaded, changed in two fields and stored whole, so the other values keep
    // what they had.
    CAlarmRegValues v;
    LoadSettings(v);
    v.m_strCalDavUrl = server.Url();
    v.m_strCalDavUser = server.strUser;
    SaveSettings(v);
    // No keyring in this test's session: the password typed for this run.
    SetSessionCalDavPassword(server.strUser, server.Url(), server.strPassword);
    return true;
  }

  // Waits for the next sync to end; its outcome.
  std::pair<bool, QString> WaitForSync()
  {
    // This value comes back if the 60-second timer ends the loop first, so a sync that hangs turns
    // into a failed check with a readable text.
    std::pair<bool, QString> outcome{false, QStringLiteral("(no sync ended)")};
    QEventLoop loop;
    // The connection is made after the caller has given the command. That works because
    // syncFinished arrives through the event loop; a signal sent from inside OnCommand would be
    // missed and the wait would time out.
    auto c = QObject::connect(&pView->CalendarSync(), &CCalendarSync::syncFinished, &loop,
                              [&](bool bOk, const QString& str) {
                                outcome = {bOk, str};
                                loop.quit();
                              });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    // The lambda writes to locals of this call, so the connection must not outlive it.
    QObject::disconnect(c);
    return outcome;
  }

  // Declared first and so destroyed last: the directory with the alarm file stays until the
  // document is gone.
  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  RadicalePeer server;
  std::string strSkip;
  CRingloxDoc doc;
  StatusFrame frame;
  // Declared after doc and frame, so it is destroyed before them and takes the view, its central
  // widget, along while both still exist.
  QMainWindow main;
  CRingloxView* pView = nullptr;
};

TEST_F(CalendarSyncCommand, SyncNowReturnsAtOnceAndBringsBothSidesTogether)
{
  if (!StartServer())
    GTEST_SKIP() << strSkip;
  doc.AddAlarm(Item("Haircut", 3));
  ASSERT_TRUE(server.Peer({"add", "peer-7@example.org", "Team lunch", "20310504T110000Z"}).bOk);

  ASSERT_TRUE(pView->HandlesCommand(ID_SYNC_CALENDAR));
  pView->OnCommand(ID_SYNC_CALENDAR);
  EXPECT_TRUE(pView->CalendarSync().IsRunning())
      << "the command only starts the sync; the heartbeat goes on meanwhile";
  // The team lunch added on the server is not in the list yet, as the event loop has not run since
  // the command.
  EXPECT_EQ(doc.GetAlarms().size(), 1u);

  const auto [bOk, strText] = WaitForSync();
  ASSERT_TRUE(bOk) << strText.toStdString();
  EXPECT_EQ(strText, "Calendar synced: 1 sent, 1 received.");
  EXPECT_EQ(frame.texts.back(), strText);
  EXPECT_TRUE(boxes.Calls().empty()) << "a plain sync asks nothing";
  ASSERT_EQ(doc.GetAlarms().size(), 2u);
  const std::map<QString, QString> items = server.Items();
  EXPECT_EQ(items.size(), 2u);

  // The server's places and versions are in the side file: reopened, a
  // second sync has nothing to send or fetch.
  CRingloxDoc reopened;
  ASSERT_TRUE(reopened.OpenFile(doc.GetPathName()));
  for (const auto& p : reopened.GetAlarms())
    EXPECT_FALSE(p->m_strHref.isEmpty()) << p->GetDescription().toStdString();
  // This sync runs on doc, not on the reopened copy, which just proves that the places were
  // written to the file.
  pView->OnCommand(ID_SYNC_CALENDAR);
  EXPECT_EQ(WaitForSync().second, "Calendar synced: 0 sent, 0 received.");

  // A deletion in the list goes out with the next sync.
  doc.RemoveAlarm(doc.m_listAlarms.front().get());
  // The removed item had already been sent, so its deletion has to be remembered until the server
  // is told. The next sync then reports 1 deleted and leaves one of the two items there.
  ASSERT_EQ(doc.CalDavState().deleted.size(), 1u);
  pView->OnCommand(ID_SYNC_CALENDAR);
  EXPECT_EQ(WaitForSync().second, "Calendar synced: 0 sent, 0 received, 1 deleted.");
  EXPECT_EQ(server.Items().size(), 1u);
}

TEST_F(CalendarSyncCommand, AConflictWaitsForTheHeartbeatThenKeepsBothAndSaysSo)
{
  if (!StartServer())
    GTEST_SKIP() << strSkip;
  CAlarmInfo* pItem = doc.AddAlarm(Item("Call mum", 6));
  // The first sync puts the item on the server, so the rename by its uid finds it. Changing the
  // description on both sides afterwards is what makes the conflict.
  pView->OnCommand(ID_SYNC_CALENDAR);
  ASSERT_TRUE(WaitForSync().first);
  ASSERT_TRUE(server.Peer({"rename", pItem->m_strUid, "Call mum and dad"}).bOk);
  pItem->SetDescription("Call mum at six");
  doc.SaveAlarms();

  {
    // A notice is open: the items stay as they are until it closes.
    const platform::CBusyScope busy(pView->State().m_busy);
    pView->OnCommand(ID_SYNC_CALENDAR);
    QEventLoop loop;
    // Three seconds of running events give the exchange time to end while the busy scope is held.
    // IsRunning stays true because the result has not been applied.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(pView->CalendarSync().IsRunning()) << "finished, but not applied";
    EXPECT_EQ(doc.GetAlarms().size(), 1u);
  }
  // The scope above has closed, so the held result can be applied during this wait.
  const auto [bOk, strText] = WaitForSync();
  ASSERT_TRUE(bOk) << strText.toStdString();
  EXPECT_TRUE(strText.contains("server's version kept as a copy: Call mum at six"))
      << strText.toStdString();
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_TRUE(boxes.Calls()[0].bModeless) << "nothing waits for the answer";
  EXPECT_TRUE(boxes.Calls()[0].strText.contains("(server copy)"));
  std::vector<QString> texts;
  for (const auto& p : doc.GetAlarms()) texts.push_back(p->GetDescription());
  // Sorted because the order in the list is not what is tested. "Call mum and" comes before "Call
  // mum at", since n sorts before t.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<QString>{"Call mum and dad (server copy)", "Call mum at six"}));

  // The copy goes out at once with one more sync.
  ASSERT_TRUE(WaitForSync().first);
  // No command was given for this second sync. The wait above would run into its timeout if
  // applying the conflict did not start one by itself.
  EXPECT_EQ(server.Items().size(), 2u);
}

TEST_F(CalendarSyncCommand, FailuresSayWhatIsMissingAndLoseNothing)
{
  // With no server set the command answers at once with a message box, so there is no sync to wait
  // for.
  pView->OnCommand(ID_SYNC_CALENDAR);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_TRUE(boxes.Calls()[0].strText.startsWith("No calendar server is set."));

  // A server that is not there: the item stays to be sent.
  doc.AddAlarm(Item("Haircut", 3));
  CAlarmRegValues v;
  LoadSettings(v);
  v.m_strCalDavUrl = QStringLiteral("http://127.0.0.1:9/");
  SaveSettings(v);
  pView->OnCommand(ID_SYNC_CALENDAR);
  const auto [bOk, strText] = WaitForSync();
  EXPECT_FALSE(bOk);
  EXPECT_TRUE(strText.contains("the changes wait for the next sync")) << strText.toStdString();
  ASSERT_EQ(boxes.Calls().size(), 2u) << "the command's failure is told";
  EXPECT_TRUE(boxes.Calls()[1].bModeless);
  // An empty place means that the server does not hold the item yet, so it is still there to be
  // sent.
  EXPECT_TRUE(doc.GetAlarms().front()->m_strHref.isEmpty());

  // The timer's failures only show in the status bar.
  pView->CalendarSync().SyncNow(false);
  EXPECT_FALSE(WaitForSync().first);
  // SyncNow(false) fails like the command did, but the count stays at the two boxes from before.
  EXPECT_EQ(boxes.Calls().size(), 2u);
}

TEST(CalendarSyncTimer, FollowsTheSettings)
{
  // The period is 0, meaning no timer, when either the minutes or the address is missing. Large
  // values are cut to one day: 100000 minutes become 1440.
  const struct {
    const char* pszUrl;
    int nMinutes;
    int nPeriod;
  } cases[] = {{"https://dav.example.org/", 15, 15},
               {"https://dav.example.org/", 0, 0},
               {"", 15, 0},
               {"https://dav.example.org/", 100000, 24 * 60}};
  CRingloxDoc doc;
  // One object goes through all the cases, so Configure must also replace an earlier period: the
  // second case has to bring 15 down to 0.
  CCalendarSync sync(doc, nullptr, {});
  for (const auto& c : cases) {
    CAlarmRegValues v;
    v.m_strCalDavUrl = QString::fromLatin1(c.pszUrl);
    v.m_nCalDavSyncMinutes = c.nMinutes;
    sync.Configure(v);
    EXPECT_EQ(sync.PeriodMinutes(), c.nPeriod) << c.pszUrl << " " << c.nMinutes;
  }
}

}  // namespace
