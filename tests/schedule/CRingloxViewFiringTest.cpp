#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include "DialogNotice.h"
#include "TestEnv.h"
#include "model/CAlarmInfo.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBox.h"
#include "platform/WindowTimers.h"
#include "schedule/CScheduler.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CViewFiring.h"

namespace {

constexpr std::int64_t kMidnight = 1797552000;    // Friday 2026-12-18 00:00:00 UTC
constexpr std::int64_t kNow = kMidnight + 36940;  // 10:15:40

CAlarmInfo Item(int nType, std::int64_t t, std::uint32_t dwFlags, const char* psz)
{
  CAlarmInfo a(QString::fromUtf8(psz), nType);
  a.m_timeAlarm = CTime(t);
  a.SetRecurDefaults();
  a.m_actions.m_dwFlags = dwFlags;
  return a;
}

QTreeWidgetItem* RowOf(CRingloxView& view, CAlarmInfo* p)
{
  return view.Firing().RowOf(p);
}

class ViewFiring : public ::testing::Test {
 protected:
  ViewFiring()
  {
    testenv::SetNow(kNow);
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    doc.m_nDefRemindAmt = 5;
    doc.m_nDefRemindUnits = 0;
    pView = new CRingloxView(&doc, &frame);
    frame.setCentralWidget(pView);
    frame.show();
  }
  ~ViewFiring() override
  {
    platform::SetModalHook({});
    testenv::ResetNow();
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
  QTreeWidgetItem* pRow = RowOf(*pView, pCountdown);
  ASSERT_NE(pRow, nullptr);
  EXPECT_EQ(pRow->text(1), "1:02.05");
  EXPECT_EQ(pRow->text(2), "Tea");
  EXPECT_EQ(pRow->text(3), "Popup");
  EXPECT_EQ(pRow->text(0), pCountdown->GetDateText());

  testenv::AdvanceNow(5);
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(RowOf(*pView, pCountdown)->text(1), "1:02.00");
  EXPECT_EQ(RowOf(*pView, pTimer)->text(1), "0:01.04");

  doc.RemoveAlarm(pTimer);  // its row goes with it; the refresh must not touch it
  EXPECT_EQ(pView->Firing().RowOf(pTimer), nullptr);
  pView->OnTimer(TIMER_REFRESH);
}

TEST_F(ViewFiring, TheNoticeRingsModallyWhileTheViewIsBusyAndFlashing)
{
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
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + 10 * 3600 + 20 * 60);
  EXPECT_FALSE(p->IsComplete());
  EXPECT_TRUE(pSecond->IsComplete());
  // The rows were rebuilt with the new state.
  EXPECT_EQ(RowOf(*pView, pSecond)->text(1), pSecond->GetTimeText());
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ViewFiring, TestCommandShowsTheTestCaption)
{
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow, ACTION_POPUP, "A note"));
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
