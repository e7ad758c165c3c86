// A calendar file dropped on the main window is imported into the open list.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestEnv.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "shell/CMainFrame.h"

namespace {

TEST(CalendarDrop, DroppedCalendarIsImportedAndTheListStaysOpen)
{
  testenv::SetNow(1797588000);
  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  doc.SetPathName(tmp.filePath(QStringLiteral("alarms.vuz")));
  auto pFrame = std::make_unique<CMainFrame>(&doc);
  // One item is in the list before the drop, so the size of 2 below means 1 kept plus 1 imported;
  // a list replaced by the file would hold just 1.
  doc.AddAlarm(CAlarmInfo(QStringLiteral("Mine"), TYPE_NOTE));

  // The upper-case suffix checks that a dropped calendar is recognised even when its extension is
  // not written in lower case.
  const QString strIcs = tmp.filePath(QStringLiteral("Team.ICS"));
  QFile f(strIcs);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
      "BEGIN:VTODO\r\nUID:t@t\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:Report\r\nEND:VTODO\r\n"
      "END:VCALENDAR\r\n");
  f.close();

  EXPECT_TRUE(pFrame->OpenDroppedFile(strIcs));
  // The unchanged path name shows that the file was merged in and did not become the open list
  // itself.
  EXPECT_EQ(doc.GetPathName(), tmp.filePath(QStringLiteral("alarms.vuz")));
  ASSERT_EQ(doc.GetAlarms().size(), 2u);
  EXPECT_EQ(pFrame->GetActiveView()->ShownItems().size(), 2);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, QStringLiteral("1 imported."));
  pFrame.reset();
  testenv::ResetNow();
}

}  // namespace
