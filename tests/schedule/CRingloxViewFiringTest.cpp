#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "../actions/NetPeers.h"
#include "CommandIds.h"
#include "DialogNotice.h"
#include "TestEnv.h"
#include "actions/CActionsNet.h"
#include "model/CAlarmInfo.h"
#include "model/CAlarmRegValues.h"
#include "desktop/DesktopOpen.h"
#include "desktop/DialogTemplate.h"
#include "desktop/MessageBox.h"
#include "platform/WindowTimers.h"
#include "schedule/CActionRunner.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"

namespace {

constexpr std::int64_t kMidnight = 1797552000;    // Friday 2026-12-18 00:00:00 UTC
constexpr std::int64_t kNow = kMidnight + 36940;  // 10:15:40

// The flags go straight into m_actions, so an item can carry an action bit without its details;
// the mail test adds the address afterwards.
CAlarmInfo Item(int nType, std::int64_t t, std::uint32_t dwFlags, const char* psz)
{
  CAlarmInfo a(QString::fromUtf8(psz), nType);
  a.m_timeAlarm = CTime(t);
  a.SetRecurDefaults();
  a.m_actions.m_dwFlags = dwFlags;
  return a;
}

// Reads the display text through the model index, as the list does. An item without a row gives an
// invalid index, whose data is an empty string.
QString Text(CRingloxView& view, const CAlarmInfo* p, int nColumn)
{
  return view.IndexOf(p, nColumn).data().toString();
}

// Members are destroyed in reverse order: frame goes before doc, and takes the view with it while
// the document the view points to still exists.
class ViewFiring : public ::testing::Test {
 protected:
  ViewFiring()
  {
    testenv::SetNow(kNow);
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    doc.m_nDefRemindAmt = 5;
    doc.m_nDefRemindUnits = 0;
    pView = new CRingloxView(&doc, &frame);
    // From here the frame owns the view, so nothing in the fixture deletes pView.
    frame.setCentralWidget(pView);
    frame.show();
  }
  ~ViewFiring() override
  {
    // The hooks capture locals of a test body by reference, and those are gone by now, so the hook
    // must not outlive the test.
    platform::SetModalHook({});
    testenv::ResetNow();
  }

  // The heartbeat as it comes: once a second (a longer step is a jump).
  void Ticks(int nSeconds)
  {
    for (int i = 0; i < nSeconds; ++i) {
      // The clock moves before the check, so an item due at kNow + 10 rings within Ticks(10), on
      // its last step.
      testenv::AdvanceNow(1);
      pView->OnTimer(TIMER_CHECK);
    }
  }

  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  QMainWindow frame;
  CRingloxView* pView;
};

TEST_F(ViewFiring, RowsShowTheColumnTextsAndRefreshFollowsTheClock)
{
  CAlarmInfo* pCountdown = doc.AddAlarm(Item(TYPE_COUNTDOWN, kNow + 3725, ACTION_POPUP, "Tea"));
  CAlarmInfo* pTimer = doc.AddAlarm(Item(TYPE_TIMER, kNow - 59, 0, "Run"));
  ASSERT_TRUE(pView->IndexOf(pCountdown).isValid());
  EXPECT_EQ(Text(*pView, pCountdown, 1), "1:02.05");
  EXPECT_EQ(Text(*pView, pCountdown, 2), "Tea");
  EXPECT_EQ(Text(*pView, pCountdown, 3), "Popup");
  EXPECT_EQ(Text(*pView, pCountdown, 0), pCountdown->GetDateText());

  testenv::AdvanceNow(5);
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(Text(*pView, pCountdown, 1), "1:02.00");
  EXPECT_EQ(Text(*pView, pTimer, 1), "0:01.04");
  // Ticks that find nothing to do leave the items as they are; the rows
  // still show each second.
  for (const char* pszShown : {"0:01.05", "0:01.06", "0:01.07"}) {
    testenv::AdvanceNow(1);
    pView->OnTimer(TIMER_CHECK);
    pView->OnTimer(TIMER_REFRESH);
    EXPECT_EQ(Text(*pView, pTimer, 1), pszShown);
  }

  doc.RemoveAlarm(pTimer);  // its row goes with it; the refresh must not touch it
  EXPECT_FALSE(pView->IndexOf(pTimer).isValid());
  pView->OnTimer(TIMER_REFRESH);
}

// A long list has thousands of running rows; only those in sight need
// painting again, and only their Time column: notices for the running rows
// in sight only, wherever the list is scrolled.
TEST_F(ViewFiring, RefreshTellsTheTimeColumnOfTheRunningRowsInSightOnly)
{
  constexpr int kRows = 300;
  for (int i = 0; i < kRows; ++i) {
    // Every third a running countdown; row 3 a finished one.
    const int nType = i % 3 == 0 ? TYPE_COUNTDOWN : TYPE_ALARM;
    doc.m_listAlarms.push_back(
        std::make_unique<CAlarmInfo>(Item(nType, kNow + 60 + i * 60, ACTION_POPUP, "Row")));
  }
  doc.m_listAlarms[3]->SetComplete(true);
  frame.resize(400, 300);
  pView->FillList(nullptr, LIST_ALL_KINDS);
  QSignalSpy spy(pView->model(), &QAbstractItemModel::dataChanged);
  for (bool bBottom : {false, true}) {
    SCOPED_TRACE(bBottom);
    if (bBottom)
      pView->scrollToBottom();
    QApplication::processEvents();
    const int nFirst = pView->indexAt(QPoint(0, 0)).row();
    QModelIndex last = pView->indexAt(QPoint(0, pView->viewport()->height() - 1));
    const int nLast = last.isValid() ? last.row() : kRows - 1;
    ASSERT_GE(nFirst, 0);
    ASSERT_LT(nLast - nFirst, kRows / 4);  // most of the list is out of sight
    std::vector<int> running;
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
      if (nRow % 3 == 0 && nRow != 3)
        running.push_back(nRow);
    ASSERT_FALSE(running.empty());

    spy.clear();
    testenv::AdvanceNow(1);
    pView->OnTimer(TIMER_REFRESH);
    // The notices name the Time cells of the running rows in sight, each
    // once, and no other cell.
    std::vector<int> told;
    for (const QList<QVariant>& notice : spy) {
      const auto from = notice[0].value<QModelIndex>();
      const auto to = notice[1].value<QModelIndex>();
      EXPECT_EQ(from.column(), 1);
      EXPECT_EQ(to.column(), 1);
      for (int nRow = from.row(); nRow <= to.row(); ++nRow) told.push_back(nRow);
    }
    EXPECT_EQ(told, running);
  }
}

TEST_F(ViewFiring, TheNoticeRingsModallyWhileTheViewIsBusyAndFlashing)
{
  // Both alarms are overdue at 10:15:40, one since 10:15:00 and one since 10:15:30, so a single
  // tick has to ring both.
  CAlarmInfo* p = doc.AddAlarm(Item(TYPE_ALARM, kMidnight + 36900, ACTION_POPUP, "Call Anna"));
  CAlarmInfo* pSecond = doc.AddAlarm(Item(TYPE_ALARM, kMidnight + 36930, ACTION_POPUP, "Second"));
  int nNotices = 0;
  bool bBusyInside = false;
  bool bFlashInside = false;
  QString strTitle;
  QString strText;
  platform::SetModalHook([&](QDialog& dlg) {
    ++nNotices;
    bBusyInside = pView->IsBusy();
    bFlashInside = pView->Timers().IsRunning(TIMER_FLASH);
    strTitle = dlg.windowTitle();
    strText = platform::GetDlgItemText(&dlg, IDC_ALARM_DESCRIPTION);
    // A tick while the notice is open rings nothing more.
    pView->OnTimer(TIMER_CHECK);
    // The first notice is snoozed with the proposed 5 minutes, the second is closed as with
    // Escape, which completes its alarm. The captured values are overwritten each time, so the
    // checks below see those of the second notice.
    if (nNotices == 1) {
      platform::GetDlgItemAs<QRadioButton>(&dlg, IDC_ALARM_REMIND)->click();
      platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    } else {
      dlg.reject();
    }
    return dlg.result();
  });
  pView->OnTimer(TIMER_CHECK);
  EXPECT_EQ(nNotices, 2);  // both, back to back
  EXPECT_TRUE(bBusyInside);
  EXPECT_TRUE(bFlashInside);
  EXPECT_EQ(strTitle, "Alarm");
  EXPECT_EQ(strText, "Second");
  EXPECT_FALSE(pView->IsBusy());
  EXPECT_FALSE(pView->Timers().IsRunning(TIMER_FLASH));
  EXPECT_EQ(pView->Firing().Recorder().m_nIconId, kTrayIdle);
  // Five minutes after 10:15:40 is 10:20:40; the seconds are dropped, which leaves 10:20:00.
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + 10 * 3600 + 20 * 60);
  EXPECT_FALSE(p->IsComplete());
  EXPECT_TRUE(pSecond->IsComplete());
  // The rows were rebuilt with the new state.
  EXPECT_EQ(Text(*pView, pSecond, 1), pSecond->GetTimeText());
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ViewFiring, TestCommandShowsTheTestCaption)
{
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow, ACTION_POPUP, "A note"));
  // A full copy taken before the ringing. The hook chooses to be reminded and presses OK, which
  // would change the item in a real ringing.
  const CAlarmInfo before = *pNote;
  QString strTitle;
  platform::SetModalHook([&](QDialog& dlg) {
    strTitle = dlg.windowTitle();
    platform::GetDlgItemAs<QRadioButton>(&dlg, IDC_ALARM_REMIND)->click();
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  pView->FireAlarm(pNote, false, "TEST - Changes have no effect");
  EXPECT_EQ(strTitle, "TEST - Changes have no effect");
  EXPECT_TRUE(*pNote == before);
}

TEST_F(ViewFiring, FlashTicksAlternateTheTrayIcon)
{
  pView->StartAlarmSound(TYPE_ALARM);
  EXPECT_TRUE(pView->Timers().IsRunning(TIMER_FLASH));
  // The first flash tick shows picture B and the second picture A; stopping brings back the idle
  // tip whichever picture was up.
  pView->OnTimer(TIMER_FLASH);
  EXPECT_EQ(pView->Firing().Recorder().m_nIconId, kTrayRingB);
  EXPECT_EQ(pView->Firing().Recorder().m_strTip, "Alarm Going OFF!");
  pView->OnTimer(TIMER_FLASH);
  EXPECT_EQ(pView->Firing().Recorder().m_nIconId, kTrayRingA);
  pView->StopAlarmSound();
  EXPECT_FALSE(pView->Timers().IsRunning(TIMER_FLASH));
  EXPECT_EQ(pView->Firing().Recorder().m_strTip, "In Sync");
}

}  // namespace

namespace {

// The real action runner and a peer that greets and then says nothing: the
// heartbeat goes on while the mail waits, the next alarm rings on time, and
// the failure is shown without a modal loop, holding nothing up.
TEST_F(ViewFiring, ASilentMailPeerHoldsUpNeitherTheNextAlarmNorItsFailureMessage)
{
  netpeers::ScriptedServer server({netpeers::ScriptedServer::Send("220 ready\r\n"),
                                   netpeers::ScriptedServer::Pause(1500),
                                   netpeers::ScriptedServer::CloseNow()});
  CAlarmRegValues values;
  LoadSettings(values);
  values.m_strSMTPServer = QStringLiteral("127.0.0.1");
  values.m_nSMTPPort = server.Port();
  SaveSettings(values);

  CAlarmInfo* pMail = doc.AddAlarm(Item(TYPE_ALARM, kNow, ACTION_EMAIL, "Send report"));
  pMail->m_actions.m_msg->m_strToAddress = QStringLiteral("boss@example.com");
  CAlarmInfo* pLater = doc.AddAlarm(Item(TYPE_ALARM, kNow + 10, ACTION_POPUP, "Later"));
  CAlarmInfo* pLast = doc.AddAlarm(Item(TYPE_ALARM, kNow + 20, ACTION_POPUP, "Last"));
  QStringList shown;
  bool bMailRunning = false;
  platform::SetModalHook([&](QDialog& dlg) {
    shown << platform::GetDlgItemText(&dlg, IDC_ALARM_DESCRIPTION);
    bMailRunning = pView->Firing().Actions().IsRunning(pMail);
    dlg.reject();
    return dlg.result();
  });

  pView->OnTimer(TIMER_CHECK);
  EXPECT_TRUE(pMail->IsComplete());  // rang and moved on at once
  EXPECT_TRUE(pView->Firing().Actions().IsRunning(pMail));
  Ticks(10);
  EXPECT_EQ(shown, QStringList{"Later"});
  EXPECT_TRUE(bMailRunning);
  EXPECT_TRUE(pLater->IsComplete());

  // The failure arrives as a message nobody has to answer, and marks the row.
  platform::SetMessageBoxHook({});
  QMessageBox* pBox = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            pBox = b;
        }
        return pBox != nullptr;
      },
      10000));
  EXPECT_FALSE(pBox->isModal());
  EXPECT_FALSE(pBox->text().isEmpty());
  EXPECT_TRUE(pMail->m_strActionError.startsWith("E-mail: "))
      << pMail->m_strActionError.toStdString();
  const QModelIndex action = pView->IndexOf(pMail, 3);
  ASSERT_TRUE(action.isValid());
  EXPECT_EQ(action.data(Qt::ToolTipRole).toString(), pMail->m_strActionError);
  EXPECT_FALSE(action.data(Qt::DecorationRole).value<QIcon>().isNull());

  Ticks(10);
  EXPECT_EQ(shown, (QStringList{"Later", "Last"}));
  EXPECT_TRUE(pLast->IsComplete());
  EXPECT_TRUE(pBox->isVisible());
  pBox->close();
  ActionsNetConfig() = CActionsNetConfig();
}

TEST_F(ViewFiring, AnEditDialogThatThrowsLeavesTheHeartbeatFree)
{
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow, 0, "A note"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 5, ACTION_POPUP, "Next"));
  pView->SelectRow(pView->RowIndexOf(pNote));
  // The return type is spelled out because a body that just throws would be deduced as returning
  // void, which does not fit the hook.
  platform::SetModalHook([](QDialog&) -> int { throw std::runtime_error("broken dialog"); });
  EXPECT_THROW(pView->OnCommand(ID_MODIFY), std::runtime_error);
  // The busy state must be given back while the exception unwinds; if it stayed set, the check
  // below would ring nothing.
  EXPECT_FALSE(pView->IsBusy());

  int nNotices = 0;
  platform::SetModalHook([&](QDialog& dlg) {
    ++nNotices;
    dlg.reject();
    return dlg.result();
  });
  testenv::AdvanceNow(5);
  pView->OnTimer(TIMER_CHECK);
  EXPECT_EQ(nNotices, 1);
}

}  // namespace

namespace {

// The program's end does not wait for a peer that holds an exchange: after
// the stop time the blocking call is cancelled and the thread ends, although
// the mail's own watchdog would wait a minute.
TEST(ActionRunner, StopEndsANetworkActionThatAPeerHolds)
{
  netpeers::ScriptedServer server(
      {netpeers::ScriptedServer::Send("220 ready\r\n"), netpeers::ScriptedServer::Pause(30000)});
  CAlarmRegValues values;
  LoadSettings(values);
  values.m_strSMTPServer = QStringLiteral("127.0.0.1");
  values.m_nSMTPPort = server.Port();
  SaveSettings(values);
  // Longer than the server's pause of 30000, so neither the timeout nor the peer can be what ends
  // the mail before StopAll does.
  ActionsNetConfig().smtpTimeouts = CSMTPTimeouts::All(60000);
  CActions actions;
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  actions.SetEmail(msg);

  CActionRunner runner(200);
  // The runner knows an action by the address of its key; the value is of no interest.
  int nKey = 0;
  runner.Start(&nKey, actions, ACTION_EMAIL, {});
  EXPECT_TRUE(runner.IsRunning(&nKey));
  runner.Start(&nKey, actions, ACTION_EMAIL, {});  // still running: not a second one
  EXPECT_EQ(runner.RunningCount(), 1);
  EXPECT_TRUE(runner.StopAll());
  EXPECT_EQ(runner.RunningCount(), 0);
  ActionsNetConfig() = CActionsNetConfig();
}

// The media action goes to the desktop's opener; with none on PATH it
// fails, with the message every other opening uses.
TEST(ActionRunner, MediaWithNoOpenerFailsWithTheOneMessage)
{
  QTemporaryDir tmp;
  const QString strMedia = tmp.path() + "/wake up.oga";
  const QString strLog = tmp.path() + "/opened.txt";
  {
    QFile media(strMedia);
    ASSERT_TRUE(media.open(QIODevice::WriteOnly));
    QFile opener(tmp.path() + "/bin/xdg-open");
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/bin"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$1\" > \"" + QFile::encodeName(strLog) + ".part\"\n/bin/mv \"" +
                 QFile::encodeName(strLog) + ".part\" \"" + QFile::encodeName(strLog) + "\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/empty"));
  }
  CActions actions;
  actions.SetMedia(strMedia);
  const QByteArray oldPath = qgetenv("PATH");
  for (const bool bOpener : {true, false}) {
    SCOPED_TRACE(bOpener ? "an opener on PATH" : "no opener on PATH");
    qputenv("PATH", QFile::encodeName(tmp.path() + (bOpener ? "/bin" : "/empty")));
    std::vector<std::pair<std::uint32_t, QString>> failures;
    CActionRunner runner;
    int nKey = 0;
    runner.Start(&nKey, actions, ACTION_MEDIA, [&](std::uint32_t nAction, const QString& str) {
      failures.emplace_back(nAction, str);
    });
    if (bOpener) {
      ASSERT_EVENTUALLY(QFile::exists(strLog), 10000);
      QFile log(strLog);
      ASSERT_TRUE(log.open(QIODevice::ReadOnly));
      EXPECT_EQ(QString::fromLocal8Bit(log.readAll()).trimmed(), strMedia);
      QTest::qWait(100);  // a failure would be posted by now
      EXPECT_TRUE(failures.empty());
    } else {
      ASSERT_EVENTUALLY(!failures.empty());
      EXPECT_EQ(failures.size(), 1u);
      EXPECT_EQ(failures[0].first, std::uint32_t{ACTION_MEDIA});
      EXPECT_EQ(failures[0].second, platform::NoOpenerText(strMedia));
    }
  }
  qputenv("PATH", oldPath);
}

}  // namespace
