// Export to and import from iCalendar through the list's commands.
#include <gtest/gtest.h>

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include "CommandIds.h"
#include "TestEnv.h"
#include "calendar/CalendarIds.h"
#include "desktop/FileChooser.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/IViewFrame.h"

namespace {

// The added 36940 seconds are 10 h 15 min 40 s past midnight UTC. The fixture sets this as the
// current time, so the item times below do not depend on when the tests run.
constexpr std::int64_t kNow = 1797552000 + 36940;  // Friday 2026-12-18 10:15:40 UTC

struct QuietFrame : IViewFrame {
  void ActivateFrame(int) override {}
  void SetTimerButton(unsigned, int) override {}
  void UpdateCommandUI() override {}
};

CAlarmInfo Item(int nType, std::int64_t t, const char* psz)
{
  CAlarmInfo a(QString::fromUtf8(psz), nType);
  a.m_timeAlarm = CTime(t);
  a.SetRecurDefaults();
  return a;
}

// Member order matters because destruction runs in reverse. The main window owns the view as its
// central widget and is declared after the document and the frame, so the view is deleted while
// both objects it was given still exist. The temporary directory comes first and outlives them
// all.
class ViewCalendar : public ::testing::Test {
 protected:
  ViewCalendar()
  {
    testenv::SetNow(kNow);
    doc.SetPathName(tmp.filePath(QStringLiteral("alarms.vuz")));
    doc.m_actionsDefault = CActions(ACTION_POPUP);
    pView = new CRingloxView(&doc, &main);
    pView->SetFrame(&frame);
    main.setCentralWidget(pView);
    // The hook stands in for the file dialog: it records the request and returns strChosen as it
    // is at the time of the call, so a test must set strChosen before it sends a command.
    platform::SetOpenFileHook([this](const platform::OpenFileRequest& r) {
      requests.push_back(r);
      return strChosen;
    });
  }
  ~ViewCalendar() override
  {
    // The hook captures this fixture, so it has to be replaced before the members it uses are
    // destroyed.
    platform::SetOpenFileHook({});
    testenv::ResetNow();
  }

  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  QuietFrame frame;
  QMainWindow main;
  CRingloxView* pView = nullptr;
  QString strChosen;
  std::vector<platform::OpenFileRequest> requests;
};

TEST_F(ViewCalendar, ExportWritesAllItemsButTimersAndTheirUidsSurviveReopening)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 3600, "Meeting"));
  doc.AddAlarm(Item(TYPE_NOTE, kNow, "Shopping"));
  doc.AddAlarm(Item(TYPE_TIMER, kNow, "Tea"));
  pView->FillList(nullptr, LIST_ALL_KINDS);
  // With nothing selected, the export is expected to cover the whole list: the alarm and the note
  // are written and the timer is counted as left out, giving 2 and 1 in the message.
  pView->clearSelection();
  strChosen = tmp.filePath(QStringLiteral("out.ics"));

  ASSERT_TRUE(pView->IsCommandEnabled(ID_EXPORT_ICALENDAR));
  pView->OnCommand(ID_EXPORT_ICALENDAR);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].bSave);
  EXPECT_EQ(requests[0].strTitle, QStringLiteral("Export to iCalendar (timers are not exported)"));
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(
      boxes.Calls()[0].strText,
      QStringLiteral("2 exported to out.ics. 1 not exported: timers have no form in iCalendar."));

  QFile out(strChosen);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QByteArray data = out.readAll();
  EXPECT_EQ(data.count("BEGIN:VEVENT"), 1);
  EXPECT_EQ(data.count("BEGIN:VTODO"), 1);
  EXPECT_FALSE(data.contains("Tea"));

  QStringList uids;
  for (const auto& p : doc.GetAlarms())
    if (p->GetType() != TYPE_TIMER) {
      EXPECT_FALSE(p->m_strUid.isEmpty()) << p->GetDescription().toStdString();
      EXPECT_TRUE(data.contains(p->m_strUid.toUtf8()));
      uids << p->m_strUid;
    }
  EXPECT_TRUE(QFile::exists(CalendarIdsPath(doc.GetPathName())));

  CRingloxDoc again;
  // The test makes no save call of its own, so a second document can find the items and their UIDs
  // only if the steps above left them on disk.
  ASSERT_TRUE(again.OpenFile(doc.GetPathName()));
  QStringList back;
  for (const auto& p : again.GetAlarms())
    if (!p->m_strUid.isEmpty())
      back << p->m_strUid;
  // Comparing lists checks order as well as content. A timer that had gained a UID would also show
  // up here as an extra entry.
  EXPECT_EQ(back, uids);
}

TEST_F(ViewCalendar, ImportAddsOnceThenUpdatesAndAFileThatIsNoCalendarIsReported)
{
  const QString strFile = tmp.filePath(QStringLiteral("in.ics"));
  {
    // The inner scope closes the file, which flushes the text before the import reads it.
    QFile f(strFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The later event is written first, so file order and time order differ. The second one
    // repeats daily from 19 December with the 20th excluded, and that exclusion is what the import
    // reports as ignored.
    f.write(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
        "BEGIN:VEVENT\r\nUID:a@t\r\nDTSTAMP:20261201T000000Z\r\n"
        "DTSTART:20261224T180000Z\r\nSUMMARY:Presents\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:b@t\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261219T080000Z\r\n"
        "RRULE:FREQ=DAILY\r\nEXDATE:20261220T080000Z\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
  }
  strChosen = strFile;
  pView->OnCommand(ID_IMPORT_ICALENDAR);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText,
            QStringLiteral("2 imported, 1 simplified: Walk (EXDATE ignored)."));
  EXPECT_EQ(boxes.Calls()[0].nType & platform::MB_ICONMASK, platform::MB_ICONEXCLAMATION);
  ASSERT_EQ(doc.GetAlarms().size(), 2u);
  EXPECT_EQ(pView->ShownItems().size(), 2);
  EXPECT_EQ(doc.GetAlarms().front()->GetDescription(), QStringLiteral("Walk")) << "in time order";
  EXPECT_EQ(doc.GetAlarms().front()->m_actions, doc.m_actionsDefault);

  // The same UIDs come in again, so both items are updated and the document still holds two.
  // Calling the method directly bypasses the file chooser.
  EXPECT_TRUE(pView->ImportICalendarFile(strFile));
  ASSERT_EQ(boxes.Calls().size(), 2u);
  EXPECT_EQ(boxes.Calls()[1].strText,
            QStringLiteral("2 imported (2 updated), 1 simplified: Walk (EXDATE ignored)."));
  EXPECT_EQ(doc.GetAlarms().size(), 2u);

  const QString strBad = tmp.filePath(QStringLiteral("bad.ics"));
  {
    QFile f(strBad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no calendar");
  }
  EXPECT_FALSE(pView->ImportICalendarFile(strBad));
  ASSERT_EQ(boxes.Calls().size(), 3u);
  // Only the start of the message is compared, leaving any detail after it free to change.
  EXPECT_TRUE(boxes.Calls()[2].strText.startsWith(
      QStringLiteral("Unable to read the iCalendar file bad.ics.")));
  EXPECT_EQ(doc.GetAlarms().size(), 2u) << "nothing lost";
}

}  // namespace
