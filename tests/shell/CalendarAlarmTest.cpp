// The stand-alone calendar runs its own loop; the heartbeat must keep
// ringing alarms while it is open.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "SchedulerStandIns.h"
#include "TestEnv.h"
#include "editing/CCalendarWnd.h"
#include "model/CAlarmInfo.h"
#include "platform/WindowTimers.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"

namespace {

constexpr std::int64_t kNow = 1797588000;  // Friday 18 December 2026, 10:00 UTC

// Records the notice and then closes the calendar, ending its run.
struct ClosingNotice : INotice {
  CCalendarWnd* pCalendar = nullptr;
  int nShown = 0;
  bool bCalendarOpen = false;
  QString strDescription;
  NoticeOutcome Show(CNoticeValues& values) override
  {
    ++nShown;
    bCalendarOpen = pCalendar->isVisible();
    strDescription = values.m_strDescription;
    pCalendar->close();
    return NoticeOutcome::Dismissed;
  }
};

TEST(CalendarAlarm, AlarmFallingDueWhileTheCalendarIsOpenRings)
{
  testenv::SetNow(kNow);
  CRingloxDoc doc;
  CAlarmInfo item(CDate::FromTime(CTime(kNow)), CTime(kNow + 60), QStringLiteral("Tea"),
                  TYPE_ALARM);
  item.m_actions.SetPopup();
  doc.AddAlarm(item);

  QWidget main;
  main.setGeometry(50, 50, 400, 300);
  main.show();
  CCalendarWnd cal;

  ClosingNotice notice;
  notice.pCalendar = &cal;
  standins::NullSound sound;
  standins::NullMessages messages;
  standins::NullTray tray;
  standins::NullWindow window;
  standins::NullActions actions;
  CScheduler scheduler(doc, CSchedulerServices{SystemSchedulerClock(), sound, notice, messages,
                                               tray, window, actions});
  // The heartbeat as the view runs it, only faster: once the calendar is up,
  // each check is a second later (a longer step would be a jump of the
  // clock), and after a minute the alarm is due.
  bool bCalendarUp = false;
  platform::WindowTimers timers([&](unsigned nId) {
    if (nId != TIMER_CHECK)
      return;
    if (bCalendarUp)
      testenv::AdvanceNow(1);
    scheduler.CheckDue();
  });
  ASSERT_TRUE(timers.SetTimer(TIMER_CHECK, 5));
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(cal.isVisible());
    bCalendarUp = true;
  });
  // Should the alarm never ring, end the run all the same.
  QTimer::singleShot(10000, &cal, &QWidget::close);

  EXPECT_EQ(cal.ShowModal(&main), 0);
  testenv::ResetNow();
  EXPECT_EQ(notice.nShown, 1);
  EXPECT_TRUE(notice.bCalendarOpen);
  EXPECT_EQ(notice.strDescription, QStringLiteral("Tea"));
}

}  // namespace
