// ringlox FILE.ics: the usual list opens and the calendar is imported into it.
#include <gtest/gtest.h>

#include <QFile>

#include "TestEnv.h"
#include "app/CRingloxApp.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "shell/CMainFrame.h"

namespace {

TEST(CalendarArgument, CalendarOnTheCommandLineIsImportedIntoTheUsualList)
{
  // The fixed clock reads 18 December 2026, 10:00 UTC, two weeks before the event, so the imported
  // alarm still lies ahead.
  testenv::SetNow(1797588000);
  // The import reports its result in a message box during InitInstance, so the scripted boxes must
  // be in place before that call.
  platform::ScriptedMessageBoxes boxes;
  const QString strIcs = testenv::TempHome() + "/holidays.ics";
  {
    QFile f(strIcs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
        "BEGIN:VEVENT\r\nUID:h@t\r\nDTSTAMP:20261201T000000Z\r\n"
        "DTSTART:20270101T000000Z\r\nSUMMARY:New Year\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  }
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({strIcs}));
  // The .ics file supplies items and does not become the open document: the path is still the
  // usual list's.
  EXPECT_EQ(app.GetDocument()->GetPathName(), CRingloxDoc::DefaultPathName());
  ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
  EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "New Year");
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, "1 imported.");
  app.CloseMainFrame();
  app.ExitInstance();
  testenv::ResetNow();
}

}  // namespace
