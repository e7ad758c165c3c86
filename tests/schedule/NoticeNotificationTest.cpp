// A ringing notice with its desktop notification, on a private session bus:
// the notification's actions answer the notice as its own controls do.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DialogNotice.h"
#include "NotificationPeers.h"
#include "TestEnv.h"
#include "model/CAlarmInfo.h"
#include "desktop/DesktopNotification.h"
#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"
#include "schedule/NoticeNotification.h"

namespace {

constexpr std::int64_t kMidnight = 1797552000;    // Friday 2026-12-18 00:00:00 UTC
// 36940 is 10 * 3600 + 15 * 60 + 40. The odd 40 seconds show whether a reminder counts from the
// full minute or from the exact second.
constexpr std::int64_t kNow = kMidnight + 36940;  // 10:15:40

enum class Answer { Remind, Dismiss };
enum class By { Notice, Notification };

// The defaulted comparison covers all three fields, so one EXPECT_EQ tells whether two ways of
// answering left the item in the same state.
struct Outcome {
  int nType;
  std::int64_t tAlarm;
  bool bComplete;
  bool operator==(const Outcome&) const = default;
};

class NoticeNotification : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (m_bus.Address().isEmpty())
      GTEST_SKIP() << m_bus.Error().toStdString();
    // Client and server get a connection each, so calls and signals travel over the bus as they
    // would between two programs.
    platform::DesktopNotification::SetBus(m_bus.Connect("client"));
    m_pServer = std::make_unique<testenv::RecordingNotificationServer>(
        m_bus.Connect("server"), QStringList{"actions", "body"});
    ASSERT_TRUE(m_pServer->IsRegistered());
    testenv::SetNow(kNow);
  }
  // The hook, the bus and the clock are set through static calls and outlast the fixture, so they
  // are put back here. This also runs when SetUp has skipped the test.
  void TearDown() override
  {
    platform::SetModalHook({});
    platform::DesktopNotification::SetBus(std::nullopt);
    testenv::ResetNow();
  }

  // One ringing of a fresh list with one item, answered one way; what became
  // of the item, in memory and in the saved file.
  Outcome Ring(int nType, Answer answer, By by, int nRemindUnits = 0)
  {
    QTemporaryDir tmp;
    CRingloxDoc doc;
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    // The amount is always 7 and the unit varies: 0 for minutes, 1 for hours, 2 for days.
    doc.m_nDefRemindAmt = 7;
    doc.m_nDefRemindUnits = nRemindUnits;
    QMainWindow frame;
    auto* pView = new CRingloxView(&doc, &frame);
    frame.setCentralWidget(pView);
    CAlarmInfo a(QStringLiteral("Tea"), nType);
    // Ten seconds in the past, so the item is due at the first check.
    a.m_timeAlarm = CTime(kNow - 10);
    a.SetRecurDefaults();
    a.m_actions.m_dwFlags = ACTION_POPUP;
    doc.AddAlarm(a);

    // m_notified keeps growing over the rings of one test, so the poll below looks for a change
    // from this count and not for a first entry.
    const std::size_t nBefore = m_pServer->m_notified.size();
    // The hook runs in place of the plain modal call, inside OnTimer. dlg.exec() keeps it there
    // until the notice is answered, so the captured references stay valid while the poll timer
    // fires.
    platform::SetModalHook([&](QDialog& dlg) {
      QTimer::singleShot(10000, &dlg, &QDialog::reject);  // never hang a run
      // Once the notification is up, the user answers in the window or in
      // the notification.
      QTimer* pPoll = new QTimer(&dlg);
      QObject::connect(pPoll, &QTimer::timeout, &dlg, [&, pPoll] {
        if (m_pServer->m_notified.size() == nBefore)
          return;
        // Stopped before the answer is given, so a later tick cannot answer a second time.
        pPoll->stop();
        if (by == By::Notification) {
          m_pServer->InvokeAction(m_pServer->m_notified.back().nId,
                                  answer == Answer::Remind ? "remind" : "dismiss");
          return;
        }
        // In the window the answer takes two steps, the radio button and then OK. In the
        // notification the action alone has to do both.
        platform::GetDlgItemAs<QRadioButton>(
            &dlg, answer == Answer::Remind ? IDC_ALARM_REMIND : IDC_ALARM_NOREMIND)
            ->click();
        platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
      });
      pPoll->start(20);
      return dlg.exec();
    });
    pView->OnTimer(TIMER_CHECK);
    platform::SetModalHook({});

    EXPECT_EQ(m_pServer->m_notified.size(), nBefore + 1) << "one notification per ring";
    // Read anew from the file, so the checks compare what was saved with what is in memory.
    CRingloxDoc saved;
    EXPECT_TRUE(saved.OpenFile(doc.GetPathName()));
    const CAlarmInfo* p = doc.GetAlarms().front().get();
    const CAlarmInfo* q = saved.GetAlarms().front().get();
    EXPECT_EQ(q->m_timeAlarm.GetTime(), p->m_timeAlarm.GetTime()) << "saved as it is";
    EXPECT_EQ(q->GetType(), p->GetType());
    // Values are copied out, because the document and its directory end with this call.
    return {p->GetType(), p->m_timeAlarm.GetTime(), p->IsComplete()};
  }

  // Declared before the server, so the bus is still there when the server is destroyed.
  testenv::PrivateBus m_bus;
  std::unique_ptr<testenv::RecordingNotificationServer> m_pServer;
  platform::ScriptedMessageBoxes m_boxes;
};

TEST_F(NoticeNotification, ItsActionsAnswerAsTheNoticeDoes)
{
  const struct {
    int nType;
    Answer answer;
    int nUnits;
  } cases[] = {
      {TYPE_ALARM, Answer::Remind, 0},     {TYPE_ALARM, Answer::Dismiss, 0},
      {TYPE_RECURRING, Answer::Remind, 1}, {TYPE_RECURRING, Answer::Dismiss, 0},
      {TYPE_COUNTDOWN, Answer::Remind, 2},
  };
  for (const auto& c : cases) {
    // Both calls start from a fresh list at the same fixed time, so a difference can come only
    // from the way of answering.
    const Outcome byNotice = Ring(c.nType, c.answer, By::Notice, c.nUnits);
    const Outcome byNotification = Ring(c.nType, c.answer, By::Notification, c.nUnits);
    EXPECT_EQ(byNotification, byNotice) << "type " << c.nType << " answer " << int(c.answer);
    if (c.answer == Answer::Remind) {
      // Answered at 10:15:40, the reminder counts from 10:15:00: 7 minutes give 10:22:00, 7 hours
      // give 17:15:00, and 7 days give 10:15:00 a week later.
      const std::int64_t nSpan = c.nUnits == 0 ? 7 * 60 : c.nUnits == 1 ? 7 * 3600 : 7 * 86400;
      // From the minute the notice was answered in.
      EXPECT_EQ(byNotification.tAlarm, kNow / 60 * 60 + nSpan);
      EXPECT_FALSE(byNotification.bComplete);
    }
  }
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(NoticeNotification, ShowsTheNoticesTextsAndGoesWhenTheNoticeIsAnswered)
{
  Ring(TYPE_ALARM, Answer::Dismiss, By::Notice, 1);
  ASSERT_EQ(m_pServer->m_notified.size(), 1u);
  const testenv::RecordedNotify& n = m_pServer->m_notified[0];
  EXPECT_EQ(n.strSummary, "Ringlox Pro");
  EXPECT_TRUE(n.strBody.endsWith("\nTea")) << n.strBody.toStdString();
  // The list alternates key and label. The keys are the ones that Ring passes to InvokeAction; the
  // label carries the document's default span, here 7 with unit 1.
  EXPECT_EQ(n.actions, QStringList({"remind", "Remind me again in 7 hours", "dismiss", "Dismiss"}));
  // In the desktop notification standard 2 is critical and 1 is normal.
  EXPECT_EQ(n.hints.value("urgency").toUInt(), 2u);
  // The request to close travels over the bus and may arrive after Ring has returned, hence the
  // wait.
  ASSERT_EVENTUALLY(m_pServer->m_closed.size() == std::size_t(1));
  EXPECT_EQ(m_pServer->m_closed[0], n.nId);

  Ring(TYPE_COUNTDOWN, Answer::Dismiss, By::Notice);
  ASSERT_EQ(m_pServer->m_notified.size(), 2u);
  EXPECT_EQ(m_pServer->m_notified[1].hints.value("urgency").toUInt(), 1u) << "countdowns: normal";
}

TEST_F(NoticeNotification, SettingOffShowsTheNoticeAlone)
{
  platform::WriteProfileInt("Settings", "Notifications", 0);
  CRingloxDoc doc;
  QTemporaryDir tmp;
  doc.SetPathName(tmp.path() + "/alarms.vuz");
  CRingloxView view(&doc);
  CAlarmInfo a(QStringLiteral("Tea"), TYPE_ALARM);
  a.m_timeAlarm = CTime(kNow - 10);
  a.m_actions.m_dwFlags = ACTION_POPUP;
  doc.AddAlarm(a);
  int nNotices = 0;
  platform::SetModalHook([&](QDialog& dlg) {
    ++nNotices;
    // The wait runs the event loop, so a notification sent by mistake would reach the server
    // before the list is checked.
    QTest::qWait(200);  // room for a notification that must not come
    dlg.reject();
    return dlg.result();
  });
  view.OnTimer(TIMER_CHECK);
  // Shows that the alarm did ring; without this the empty list below would prove nothing.
  EXPECT_EQ(nNotices, 1);
  EXPECT_TRUE(m_pServer->m_notified.empty());
}

// The real server: one notification for one ring, with the notice's texts,
// gone when the notice is answered in the window.
TEST(NoticeWithDunst, RingingAlarmShowsOneNotificationWithTheNoticesTexts)
{
  testenv::PrivateBus bus;
  if (bus.Address().isEmpty())
    GTEST_SKIP() << bus.Error().toStdString();
  testenv::DunstPeer dunst(bus.Address());
  if (!dunst.Running())
    GTEST_SKIP() << dunst.Error().toStdString();
  platform::DesktopNotification::SetBus(bus.Connect("client"));
  testenv::SetNow(kNow);
  platform::ScriptedMessageBoxes boxes;
  QTemporaryDir tmp;
  CRingloxDoc doc;
  doc.SetPathName(tmp.path() + "/alarms.vuz");
  doc.m_nDefRemindAmt = 5;
  CRingloxView view(&doc);
  CAlarmInfo a(QStringLiteral("Tea <hot> & milk"), TYPE_ALARM);
  a.m_timeAlarm = CTime(kNow - 10);
  a.m_actions.m_dwFlags = ACTION_POPUP;
  // What the notice shows as its time, made before the ringing moves the item.
  const QString strTimeDate = a.GetTimeDateText();
  doc.AddAlarm(a);

  // -1 tells a hook that never ran from one that saw no notification.
  int nShownWhileOpen = -1;
  int nResult = -1;
  platform::SetModalHook([&](QDialog& dlg) {
    QTimer::singleShot(15000, &dlg, &QDialog::reject);
    auto* pPoll = new QTimer(&dlg);
    QObject::connect(pPoll, &QTimer::timeout, &dlg, [&, pPoll] {
      nShownWhileOpen = dunst.DisplayedCount();
      if (nShownWhileOpen < 1)
        return;
      pPoll->stop();
      platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    });
    pPoll->start(100);
    nResult = dlg.exec();
    return nResult;
  });
  view.OnTimer(TIMER_CHECK);
  platform::SetModalHook({});
  // A plain TEST has no TearDown, so the shared state is put back before the first ASSERT that
  // could leave the test early.
  platform::DesktopNotification::SetBus(std::nullopt);
  testenv::ResetNow();

  EXPECT_EQ(nShownWhileOpen, 1);
  // Accepted comes from the OK button; the 15-second guard would have given Rejected.
  EXPECT_EQ(nResult, int(QDialog::Accepted)) << "answered in the window";
  EXPECT_TRUE(boxes.Calls().empty());
  // dunst moves a notification to its history when it leaves the screen, so the history is read
  // after the display is empty.
  ASSERT_EVENTUALLY(dunst.DisplayedCount() == 0);
  const std::vector<QVariantMap> history = dunst.HistoryEntries();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["summary"].toString(), "Ringlox Pro");
  // The body is read as markup, so the description's <, > and & must arrive escaped or they would
  // be taken for tags.
  EXPECT_EQ(history[0]["body"].toString(),
            strTimeDate + "\nTea &lt;hot&gt; &amp; milk");
}

TEST(NoticeSpanText, UnitsAndNumber)
{
  // Only the number 1 takes the singular; the second argument picks the unit.
  EXPECT_EQ(RemindSpanText(1, 0), "1 minute");
  EXPECT_EQ(RemindSpanText(5, 0), "5 minutes");
  EXPECT_EQ(RemindSpanText(1, 1), "1 hour");
  EXPECT_EQ(RemindSpanText(99, 2), "99 days");
}

}  // namespace
