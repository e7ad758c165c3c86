// The Options and About commands of the main window, with the sheet and the
// about box hooked in as at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "CommandIds.h"
#include "DialogOptions.h"
#include "TestEnv.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/COptionsPropSheet.h"
#include "editing/CCalendarWnd.h"
#include "platform/LocalePictures.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CScheduler.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "shell/CMainFrame.h"

using namespace platform;

namespace {

constexpr std::int64_t kMonday1705 = 1526922300;  // Monday 21 May 2018, 17:05 UTC

class OptionsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
                QStringLiteral("Ringlox Pro"));
    // Values left by an earlier test or run would change the defaults these tests start from, so
    // the store is emptied, and sync() writes that out before the frame is made.
    s.clear();
    s.sync();
    LocalePictures pictures;
    pictures.strLongDate = QStringLiteral("dddd, MMMM d, yyyy");
    pictures.strShortDate = QStringLiteral("M/d/yy");
    pictures.strTime = QStringLiteral("h:mm:ss tt");
    pictures.strTimeSep = QStringLiteral(":");
    SetLocalePictures(pictures);
    testenv::SetNow(kMonday1705);
    // The frame comes last, so that it starts with the cleared settings, the fixed locale pictures
    // and the fixed clock.
    m_pFrame = std::make_unique<CMainFrame>(&m_doc);
  }
  void TearDown() override
  {
    clockhook::HookEnd();
    // The hooks set by the tests capture their locals by reference, so none may stay installed
    // once a test body has returned.
    SetModalHook({});
    m_pFrame.reset();
    SetLocalePictures(std::nullopt);
    testenv::ResetNow();
  }

  // Declared before m_pFrame because the frame is given its address: members are destroyed in
  // reverse order, so the document outlives the frame.
  CRingloxDoc m_doc;
  std::unique_ptr<CMainFrame> m_pFrame;
  ScriptedMessageBoxes m_boxes;
};

TEST_F(OptionsCommandTest, AppliedOptionsReachTheDocumentTrayAndClockWithoutARestart)
{
  clockhook::HookStart(m_pFrame->Tray().Receiver());
  QCoreApplication::processEvents();
  clockhook::CClockWnd* pClock = clockhook::ClockWindow();
  ASSERT_NE(pClock, nullptr);
  // 17:05 shows as 5:05 in this 12-hour look; the HH:mm format set in the hook below turns the
  // same moment into 17:05.
  EXPECT_EQ(pClock->Text(), "Mon, 5/21 5:05");

  bool bBusyInside = false;
  // The hook plays the user while OnCommand() runs the sheet: it sets one option on each of three
  // pages, clicks OK, and hands back the result the dialog took from that click.
  SetModalHook([&](QDialog& dlg) {
    auto* pSheet = qobject_cast<COptionsPropSheet*>(&dlg);
    // An ASSERT macro returns void, which this lambda cannot, so the EXPECT is followed by an
    // explicit return.
    EXPECT_NE(pSheet, nullptr);
    if (!pSheet)
      return int(QDialog::Rejected);
    bBusyInside = m_pFrame->GetActiveView()->IsBusy();
    pSheet->m_pGeneral->Item<QCheckBox>(IDC_GEN_OPENTOCAL)->setChecked(true);
    pSheet->m_pDate->Item<QRadioButton>(IDC_DATE_MDYYYY)->setChecked(true);
    SetDlgItemText(pSheet->m_pClock, IDC_CLK_TIMEFORMAT, "HH:mm");
    pSheet->Button(IDOK)->click();
    return dlg.result();
  });
  EXPECT_TRUE(m_pFrame->OnCommand(ID_OPTIONS));
  QCoreApplication::processEvents();

  EXPECT_TRUE(bBusyInside);
  EXPECT_FALSE(m_pFrame->GetActiveView()->IsBusy());
  EXPECT_EQ(m_doc.m_nDateFormat, 4) << "the document took the settings";
  EXPECT_EQ(GetProfileInt("Settings", "OpenToCal", 0), 1);
  EXPECT_EQ(m_pFrame->Tray().m_nDefaultItem, unsigned(ID_CALENDAR));
  EXPECT_EQ(pClock->Text(), "Mon, 5/21 17:05") << "the clock redrew with the new look";
  EXPECT_TRUE(m_boxes.Calls().empty());

  // A double click on the clock now opens the calendar.
  bool bCalendarShown = false;
  QTimer closer;
  int nLooks = 0;
  // The calendar runs a loop of its own while it is open, so a timer finds and closes it from
  // inside that loop. After 101 looks, 10 ms apart, it gives up and the last check fails.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* p = qobject_cast<CCalendarWnd*>(w); p && p->isVisible()) {
        bCalendarShown = true;
        p->close();
      }
    }
    if (bCalendarShown || ++nLooks > 100)
      closer.stop();
  });
  closer.start(10);
  QTest::mouseDClick(pClock, Qt::LeftButton, {}, QPoint(3, 3));
  for (int i = 0; i < 100 && closer.isActive(); ++i) QTest::qWait(10);
  EXPECT_TRUE(bCalendarShown);
}

TEST_F(OptionsCommandTest, AboutShowsTheAboutBox)
{
  bool bAbout = false;
  SetModalHook([&](QDialog& dlg) {
    bAbout = dynamic_cast<CAboutDlg*>(&dlg) != nullptr;
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(m_pFrame->OnCommand(ID_APP_ABOUT));
  EXPECT_TRUE(bAbout);
  EXPECT_TRUE(m_boxes.Calls().empty()) << "no stand-in message";
}

}  // namespace
