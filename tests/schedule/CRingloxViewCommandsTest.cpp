// The list commands through the view, as menus, toolbar and keys reach them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <set>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CommandIds.h"
#include "DialogAction.h"
#include "DialogCountDown.h"
#include "DialogFindNote.h"
#include "DialogNewAlarm.h"
#include "Menus.h"
#include "dialogs/COptionsPropSheet.h"
#include "TestEnv.h"
#include "model/AppServices.h"
#include "model/CAlarmInfo.h"
#include "desktop/DialogTemplate.h"
#include "platform/DurableFile.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/IViewFrame.h"
#include "schedule/MenuBuilder.h"
#include "schedule/TaskbarCommands.h"

namespace {

constexpr std::int64_t kMidnight = 1797552000;    // Friday 2026-12-18 00:00:00 UTC
// The 40 odd seconds are deliberate in effect: a time cut to the minute differs from kNow, so
// tests can tell which commands round and which do not.
constexpr std::int64_t kNow = kMidnight + 36940;  // 10:15:40
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// The occurrence is assigned after SetRecurDefaults, so it equals t whatever that call leaves
// there. Both descriptions hold the same text, as for an item that was never snoozed.
CAlarmInfo Item(int nType, std::int64_t t, const char* psz)
{
  CAlarmInfo a(QString::fromUtf8(psz), nType);
  a.m_timeAlarm = CTime(t);
  a.SetRecurDefaults();
  a.m_timeOccurrence = CTime(t);
  a.m_strOrigDescription = a.m_strDescription;
  return a;
}

// Stands in for the main window. The starting values, button 0 and image -1, show that the view
// has not yet set the timer button, and activations keeps the show commands in order.
struct RecordingFrame : IViewFrame {
  void ActivateFrame(int nCmdShow) override { activations.push_back(nCmdShow); }
  void SetTimerButton(unsigned nId, int nImage) override
  {
    nButtonId = nId;
    nButtonImage = nImage;
  }
  void UpdateCommandUI() override {}
  std::vector<int> activations;
  unsigned nButtonId = 0;
  int nButtonImage = -1;
};

// The window owns the view, and it is declared after the document, so it is destroyed first. The
// view saves through the document when it closes, which is why that order must stay. The temporary
// folder comes first and is therefore removed last.
class ViewCommands : public ::testing::Test {
 protected:
  ViewCommands()
  {
    // The clock is pinned before the view exists, so whatever the view reads from it while being
    // built is the test's time.
    testenv::SetNow(kNow);
    doc.SetPathName(tmp.path() + "/alarms.vuz");
    pView = new CRingloxView(&doc, &main);
    pView->SetFrame(&frame);
    main.setCentralWidget(pView);
    // The window is really shown, since row rectangles, focus and the simulated mouse and key
    // events depend on a laid-out widget.
    main.show();
  }
  // The hooks are process-wide and may hold references to locals of the finished test, so they are
  // dropped before the next test, and before the view is destroyed.
  ~ViewCommands() override
  {
    platform::SetModalHook({});
    SetTaskbarLaunchHook({});
    testenv::ResetNow();
  }

  // Follows the rows as displayed, after filter and sorting, which can differ from the document's
  // list order.
  QStringList Descriptions() const
  {
    QStringList list;
    for (const CAlarmInfo* p : pView->ShownItems()) list << p->GetDescription();
    return list;
  }
  QStringList SelectedDescriptions() const
  {
    QStringList list;
    for (const CAlarmInfo* p : pView->SelectedItems()) list << p->GetDescription();
    return list;
  }
  // Starts from an empty selection, because SetRowSelected adds to what is already selected. The
  // order of the arguments has no influence on the display order of the result.
  void Select(std::initializer_list<CAlarmInfo*> items)
  {
    pView->clearSelection();
    for (CAlarmInfo* p : items) pView->SetRowSelected(p, true);
  }
  // Reads the cell as the view shows it instead of asking the item, so a row that was not
  // refreshed after a change is noticed.
  QString Text(const CAlarmInfo* p, int nColumn) const
  {
    return pView->IndexOf(p, nColumn).data().toString();
  }
  QString TimeText(CAlarmInfo* p) const { return Text(p, 1); }

  QTemporaryDir tmp;
  platform::ScriptedMessageBoxes boxes;
  CRingloxDoc doc;
  QMainWindow main;
  RecordingFrame frame;
  CRingloxView* pView;
};

TEST_F(ViewCommands, DeleteOfThreeRowsKeepsTheRecurringOneAnsweredNo)
{
  CAlarmInfo* pAlarm = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Dentist"));
  CAlarmInfo* pRecurring = doc.AddAlarm(Item(TYPE_RECURRING, kNow + 2 * kHour, "Standup"));
  CAlarmInfo* pCountdown = doc.AddAlarm(Item(TYPE_COUNTDOWN, kNow + 3 * kHour, "Tea"));
  // The document's notifications have already filled the view, so the rows for the three items
  // exist and can be selected.
  Select({pAlarm, pRecurring, pCountdown});
  boxes.Answer(platform::IDYES);  // delete these 3 items?
  boxes.Answer(platform::IDNO);   // the recurring one

  EXPECT_TRUE(pView->OnCommand(ID_DELETE));

  ASSERT_EQ(boxes.Calls().size(), 2u);
  // The first question covers the selection as a whole; the recurring item gets a second one of
  // its own. No to that one spares this item alone, while the alarm and the countdown still go.
  EXPECT_EQ(boxes.Calls()[0].strText, "Are you sure you want to delete these 3 items?");
  EXPECT_EQ(boxes.Calls()[0].strCaption, "Delete Alarm");
  EXPECT_EQ(boxes.Calls()[0].nType, platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(boxes.Calls()[1].strText,
            "Alarm set for " + pRecurring->GetTimeDateText() +
                " is recurring.  Deleting it removes all of its subsequent alarms.\n\nDelete "
                "this alarm?");
  EXPECT_EQ(boxes.Calls()[1].nType, platform::MB_YESNO | platform::MB_ICONWARNING);
  EXPECT_EQ(Descriptions(), QStringList{"Standup"});
  // The surviving row loses its selection too, so repeating the command would have nothing to act
  // on.
  EXPECT_TRUE(pView->SelectedItems().isEmpty());
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  EXPECT_FALSE(pView->IsBusy());
}

// The rows share the first row's height; a note typed over two lines sorted
// first must not make every row two lines high.
// Header clicks sort what is shown, stably: rows that compare equal keep
// the order they had, so the order after several clicks depends on the
// clicks before. A rebuild starts again from the list's order, sorted by
// date. The selection and the focus stay with their items through a sort; a
// rebuild keeps only the focused one selected.
TEST_F(ViewCommands, SortsAreStableAndTheSelectionFollowsItsItems)
{
  struct Row {
    const char* pszText;
    std::int64_t nOffset;
  };
  struct Case {
    std::vector<Row> rows;           // the document's list order
    const char* pszSteps;            // 'F' rebuild, a digit: header click
    std::vector<int> selected;       // selected rows before, by list position
    int nFocus;                      // focused row, by list position
    std::vector<int> order;          // display order after the steps
    std::vector<int> selectedAfter;  // in display order
  };
  // From "F" the date order is c, a, b, a, that is positions 2, 3, 0, 1. Sorting that by text
  // keeps 3 before 1 for the two equal texts, giving 3, 1, 0, 2. Time and then date after it give
  // 3, 2, 1, 0, which differs from a fresh rebuild and shows the earlier clicks still at work.
  const std::vector<Row> ties = {{"b", 2}, {"a", 2}, {"c", 1}, {"a", 1}};
  // Byte order of the UTF-8 text: capitals first, a prefix before its longer
  // text, U+FFFD before a character beyond U+FFFF (UTF-16 would differ).
  const std::vector<Row> texts = {
      {"a", 0}, {"B", 0}, {"\xc3\xa9", 0}, {"z", 0}, {"\xf0\x9f\x98\x80", 0}, {"\xef\xbf\xbd", 0},
      {"ab", 0}};
  const Case cases[] = {
      {ties, "F", {0, 2}, 2, {2, 3, 0, 1}, {2, 0}},
      {ties, "F2", {0, 2}, 2, {3, 1, 0, 2}, {0, 2}},
      {ties, "F2F", {0, 2}, 2, {2, 3, 0, 1}, {2}},
      {ties, "F23", {}, 0, {3, 1, 0, 2}, {0}},
      {ties, "F2310", {}, 3, {3, 2, 1, 0}, {3}},
      {ties, "F231F", {}, 1, {2, 3, 0, 1}, {1}},
      {texts, "F2", {}, 4, {1, 0, 6, 3, 2, 5, 4}, {4}},
      {texts, "F23", {}, 5, {1, 0, 6, 3, 2, 5, 4}, {5}},
  };
  for (const Case& c : cases) {
    // The rows point at the document's items, so they are cleared before DeleteContents frees
    // those items.
    pView->ClearRows();
    doc.DeleteContents();
    std::vector<CAlarmInfo*> items;
    for (const Row& r : c.rows) {
      // Appended directly so that list positions match the case's rows. AddAlarm would place items
      // by time, and equal times in reverse.
      doc.m_listAlarms.push_back(
          std::make_unique<CAlarmInfo>(Item(TYPE_ALARM, kNow + r.nOffset * kHour, r.pszText)));
      items.push_back(doc.m_listAlarms.back().get());
    }
    for (const char* p = c.pszSteps; *p; ++p) {
      if (*p == 'F') {
        pView->FillList(nullptr, LIST_ALL_KINDS);
        // What the person had selected and focused before the clicks.
        if (p == c.pszSteps) {
          // The current row is set first because setCurrentIndex selects that row and drops the
          // others; the further rows are then added. That is why cases with no selected rows still
          // expect the focused one to be selected.
          pView->setCurrentIndex(pView->IndexOf(items[static_cast<std::size_t>(c.nFocus)]));
          for (int n : c.selected) pView->SetRowSelected(items[static_cast<std::size_t>(n)], true);
        }
      } else {
        // Steps are column numbers: 0 date, 1 time, 2 description, 3 action, where the last leaves
        // the order as it is.
        pView->SortItems(*p - '0');
      }
    }
    // Turns the expected list positions into addresses, since two of the rows have the same text
    // and could not be told apart by it.
    QList<CAlarmInfo*> order, selected;
    for (int n : c.order) order << items[static_cast<std::size_t>(n)];
    for (int n : c.selectedAfter) selected << items[static_cast<std::size_t>(n)];
    EXPECT_EQ(pView->ShownItems(), order) << c.pszSteps;
    EXPECT_EQ(pView->SelectedItems(), selected) << c.pszSteps;
    EXPECT_EQ(pView->currentIndex().row(),
              pView->RowIndexOf(items[static_cast<std::size_t>(c.nFocus)]))
        << c.pszSteps;
  }
}

TEST_F(ViewCommands, MultiLineDescriptionShowsOnOneLine)
{
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow - kHour, "Buy milk\r\nand bread\n"));
  CAlarmInfo* pAlarm = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Dentist"));
  pView->FillList(nullptr, 8);
  ASSERT_EQ(pView->ShownItems(), (QList<CAlarmInfo*>{pNote, pAlarm}));

  // The pair \r\n becomes a single space, and the final \n leaves one at the end, so the text is
  // not trimmed.
  EXPECT_EQ(Text(pNote, 2), "Buy milk and bread ");
  EXPECT_EQ(pNote->GetDescription(), "Buy milk\r\nand bread\n");  // the item keeps its lines
  const int nLine = pView->fontMetrics().lineSpacing();
  // Checked against two line heights instead of an exact number, because padding depends on the
  // style in use. The note is the first row, whose height the others would take over.
  EXPECT_LT(pView->visualRect(pView->IndexOf(pAlarm)).height(), 2 * nLine);
  EXPECT_LT(pView->visualRect(pView->IndexOf(pNote)).height(), 2 * nLine);
}

TEST_F(ViewCommands, DeleteAnsweredNoFirstKeepsEverything)
{
  CAlarmInfo* pAlarm = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Dentist"));
  Select({pAlarm});
  boxes.Answer(platform::IDNO);
  pView->OnCommand(ID_DELETE);
  // One call proves that No to the general question ends the command before anything else is
  // asked.
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, "Are you sure you want to delete this item?");
  EXPECT_EQ(doc.GetAlarms().size(), 1u);
  EXPECT_FALSE(pView->IsBusy());
}

TEST_F(ViewCommands, DeletingAReminderWithOkLeavesTheRecurringAlarmAtItsNextOccurrence)
{
  // A daily 09:00 alarm, reminded to 10:20 today.
  CAlarmInfo reminder = Item(TYPE_REMINDER, kMidnight + 10 * kHour + 20 * 60, "Standup again");
  // At 10:15:40 today's 09:00 has passed, so the next daily occurrence is tomorrow's at kMidnight
  // + kDay + 9 * kHour. Counting from the snoozed 10:20 would give a wrong time of day.
  reminder.m_timeOccurrence = CTime(kMidnight + 9 * kHour);
  reminder.m_strOrigDescription = QStringLiteral("Standup");
  reminder.m_nRecurType = RECUR_DAYS;
  reminder.m_nEvery = 1;
  CAlarmInfo* p = doc.AddAlarm(reminder);
  QFile::remove(doc.GetPathName());  // adding saved; the delete must save again
  Select({p});
  boxes.Answer(platform::IDYES);
  boxes.Answer(platform::IDOK);

  pView->OnCommand(ID_DELETE);

  ASSERT_EQ(boxes.Calls().size(), 2u);
  // The expected text comes from the local copy, because the stored item has already been turned
  // back into the recurring alarm with a new time.
  EXPECT_EQ(boxes.Calls()[1].strText,
            "Alarm set for " + reminder.GetTimeDateText() +
                " is a \"Remind me again\" alarm for a recurring alarm. Deleting it removes ONLY "
                "this \"Remind me again\" alarm.  All recurring alarms will continue to be "
                "scheduled.");
  EXPECT_EQ(boxes.Calls()[1].nType, platform::MB_OKCANCEL | platform::MB_ICONINFORMATION);
  // The item stays the same object in the same row and only changes its kind, time and text.
  ASSERT_EQ(pView->ShownItems(), QList<CAlarmInfo*>{p});
  EXPECT_EQ(p->GetType(), TYPE_RECURRING);
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + kDay + 9 * kHour);
  EXPECT_EQ(p->GetDescription(), "Standup");
  // The cells must agree with the changed item, which shows that the row was redrawn and not just
  // the data updated.
  EXPECT_EQ(TimeText(p), p->GetTimeText());
  EXPECT_EQ(Text(p, 0), p->GetDateText());
  EXPECT_FALSE(pView->selectionModel()->isRowSelected(pView->IndexOf(p).row()));
  EXPECT_TRUE(QFile::exists(doc.GetPathName()));
}

TEST_F(ViewCommands, DeletingAReminderThatEndsWithAutoDeleteReportsAFailedSaveOnce)
{
  doc.m_bAutoDelete = true;
  CAlarmInfo reminder = Item(TYPE_REMINDER, kMidnight + 10 * kHour + 20 * 60, "Last one");
  reminder.m_timeOccurrence = CTime(kMidnight + 9 * kHour);
  reminder.m_nRecurType = RECUR_DAYS;
  reminder.m_nEvery = 1;
  // Today's 09:00 is the last occurrence the end date allows, so removing the reminder finishes
  // the series, and automatic deletion then takes the item away.
  reminder.SetEndDate(CTime(kNow));  // no occurrence after today's
  CAlarmInfo* p = doc.AddAlarm(reminder);
  // A folder where the file should be: every save fails.
  const QString strBlocked = tmp.path() + "/blocked.vuz";
  // The path is switched after the add, so the add saves normally and the first failure comes from
  // the delete.
  ASSERT_TRUE(QDir().mkpath(strBlocked));
  doc.SetPathName(strBlocked);
  Select({p});
  boxes.Answer(platform::IDYES);
  boxes.Answer(platform::IDOK);

  pView->OnCommand(ID_DELETE);

  EXPECT_TRUE(doc.GetAlarms().empty());
  // Two questions and one error. Ending the series and removing the item are both changes, but
  // they must share one save, or the message would appear twice.
  ASSERT_EQ(boxes.Calls().size(), 3u);
  EXPECT_EQ(boxes.Calls()[2].strText, "Unable to save data!");
}

TEST_F(ViewCommands, CopyOfTwoRowsGivesTwoLinesInDisplayOrder)
{
  CAlarmInfo* pB = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "b second"));
  CAlarmInfo* pA = doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, "a first"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 3 * kHour, "c not copied"));
  // Emitting the header's signal does what a click on the title does, without depending on where
  // the title is drawn.
  emit pView->header()->sectionClicked(2);  // by description: a, b, c
  ASSERT_EQ(Descriptions(), QStringList({"a first", "b second", "c not copied"}));
  // Selected in the opposite order to the display. The clipboard text must follow the rows from
  // top to bottom, with two spaces after the date and \r\n after each line.
  Select({pB, pA});

  pView->OnCommand(ID_EDIT_COPY);

  EXPECT_EQ(QApplication::clipboard()->text(),
            pA->GetTimeDateText() + "  a first\r\n" + pB->GetTimeDateText() + "  b second\r\n");
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ViewCommands, CutCopiesThenDeletes)
{
  CAlarmInfo* p = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Gone"));
  // Put together before the command runs, because the item no longer exists afterwards.
  const QString strLine = p->GetTimeDateText() + "  Gone\r\n";
  Select({p});
  pView->OnCommand(ID_EDIT_CUT);
  EXPECT_EQ(QApplication::clipboard()->text(), strLine);
  EXPECT_TRUE(doc.GetAlarms().empty());
}

TEST_F(ViewCommands, FindNextWithoutMatchRestoresTheSelection)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Alpha"));
  CAlarmInfo* pBeta = doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, "Beta"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 3 * kHour, "Gamma"));
  Select({pBeta});
  // Find Next uses the text left by an earlier search, so setting the field replaces a visit to
  // the dialog.
  pView->m_strFindText = QStringLiteral("zzz");

  pView->OnCommand(ID_FIND_NEXT);

  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].strText, "'zzz' not found.");
  EXPECT_EQ(boxes.Calls()[0].strCaption, "Not Found");
  // FindText clears the selection when it finds nothing, so the command has to put back what was
  // selected before.
  EXPECT_EQ(SelectedDescriptions(), QStringList{"Beta"});
}

TEST_F(ViewCommands, FindTextSearchesShownDescriptionsAfterTheStartRow)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Alpha"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, "Beta"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 3 * kHour, "ALPHABET"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 4 * kHour, "Mass in Kiosk"));
  // The literal is split after the escape because a following "a" is a hexadecimal digit and would
  // be read as part of it.
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 5 * kHour,
                    "\xc3\x87"
                    "ay"));
  struct Case {
    const char* pszText;
    bool bMatchCase;
    // The search begins with the row after this one, and -1 stands for before the first row. With
    // 0, "alpha" skips Alpha and finds ALPHABET; with 4, the last of five rows, even a text that
    // matches anything finds nothing.
    int nStart;
    const char* pszFound;  // nullptr: nothing
  } cases[] = {
      {"alpha", false, -1, "Alpha"},
      {"alpha", true, -1, nullptr},
      {"ALPHA", true, -1, "ALPHABET"},
      {"a", false, 0, "Beta"},
      {"alpha", false, 0, "ALPHABET"},
      {"", false, -1, "Alpha"},
      {"", false, 4, nullptr},
      // Both texts lower-cased: the Kelvin sign becomes k; a long s stays
      // itself and is no s.
      {"\xe2\x84\xaa", false, -1, "Mass in Kiosk"},
      {"\xc5\xbf", false, -1, nullptr},
      {"\xc3\xa7"
       "A",
       false, -1,
       "\xc3\x87"
       "ay"},
      {"\xc3\xa7"
       "a",
       true, -1, nullptr},
  };
  for (const Case& c : cases) {
    // The calls share one view, so a search without a result also has to remove the row selected
    // by the case before it.
    CAlarmInfo* p = pView->FindText(QString::fromUtf8(c.pszText), c.bMatchCase, c.nStart);
    if (!c.pszFound) {
      EXPECT_EQ(p, nullptr) << c.pszText;
      EXPECT_TRUE(pView->SelectedItems().isEmpty()) << c.pszText;
    } else {
      ASSERT_NE(p, nullptr) << c.pszText;
      EXPECT_EQ(p->GetDescription(), QString::fromUtf8(c.pszFound));
      EXPECT_EQ(SelectedDescriptions(), QStringList{QString::fromUtf8(c.pszFound)});
    }
  }
}

TEST_F(ViewCommands, FindDialogRemembersItsValuesAndSelectsTheMatch)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Alpha"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, "Beta"));
  // The hook runs in place of the modal loop and its return value becomes the dialog's result.
  // Clicking the real OK button keeps the dialog's own transfer of values in the test.
  platform::SetModalHook([](QDialog& dlg) {
    platform::GetDlgItemAs<QLineEdit>(&dlg, IDC_FIND_TEXT)->setText("BET");
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  pView->OnCommand(ID_EDIT_FIND);
  EXPECT_EQ(pView->m_strFindText, "BET");
  EXPECT_FALSE(pView->m_bFindMatchCase);
  // "BET" finds Beta because matching case was left off.
  EXPECT_EQ(SelectedDescriptions(), QStringList{"Beta"});
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ViewCommands, StartTimerAfterATenMinuteStopContinuesFromTheShownValue)
{
  CAlarmInfo* p = doc.AddAlarm(CAlarmInfo(QStringLiteral("Run"), TYPE_TIMER));
  testenv::AdvanceNow(100);
  // No real timer is awaited: the test calls the refresh itself after moving the clock. The 100
  // seconds show as 0:01.40, which is hours, minutes and, after the point, seconds.
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(TimeText(p), "0:01.40");
  Select({p});
  EXPECT_FALSE(pView->IsCommandEnabled(ID_START_TIMER));
  EXPECT_TRUE(pView->IsCommandEnabled(ID_STOP_TIMER));
  EXPECT_FALSE(pView->CanModify());  // a running timer must be stopped first

  pView->OnCommand(ID_STOP_TIMER);
  EXPECT_TRUE(p->IsComplete());
  // The toolbar button offers the opposite of the timer's state, so a stopped timer shows Start.
  EXPECT_EQ(frame.nButtonId, ID_START_TIMER);
  EXPECT_EQ(frame.nButtonImage, kStartTimerImage);
  testenv::AdvanceNow(600);
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(TimeText(p), "0:01.40");

  pView->OnCommand(ID_START_TIMER);
  EXPECT_FALSE(p->IsComplete());
  EXPECT_EQ(frame.nButtonId, ID_STOP_TIMER);
  EXPECT_EQ(frame.nButtonImage, kStopTimerImage);
  // The ten minutes spent stopped must not count. Right after the start the value is still 1:40,
  // and five more seconds make 1:45; a timer that kept its old start time would jump to 11:40.
  EXPECT_EQ(TimeText(p), "0:01.40");
  testenv::AdvanceNow(5);
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(TimeText(p), "0:01.45");
}

TEST_F(ViewCommands, ResetShowsZeroAndTheTimerStaysStopped)
{
  CAlarmInfo* p = doc.AddAlarm(CAlarmInfo(QStringLiteral("Run"), TYPE_TIMER));
  testenv::AdvanceNow(3725);
  pView->OnTimer(TIMER_REFRESH);
  // 3725 seconds are one hour, two minutes and five seconds.
  EXPECT_EQ(TimeText(p), "1:02.05");
  Select({p});
  // The timer is still running at this point, so the reset has to stop it as well as clear it.
  // Otherwise the 30 seconds further down would show.
  pView->OnCommand(ID_RESET_TIMER);
  // The list was rebuilt; the timer is still the selected row.
  EXPECT_EQ(pView->SelectedItem(), p);
  EXPECT_EQ(TimeText(p), "0:00.00");
  EXPECT_TRUE(p->IsComplete());
  EXPECT_EQ(frame.nButtonId, ID_START_TIMER);  // the toolbar button follows
  EXPECT_EQ(frame.nButtonImage, kStartTimerImage);
  testenv::AdvanceNow(30);
  pView->OnTimer(TIMER_REFRESH);
  EXPECT_EQ(TimeText(p), "0:00.00");
  EXPECT_TRUE(pView->IsCommandEnabled(ID_START_TIMER));
}

TEST_F(ViewCommands, ViewRangeTodayEndsAt2359AndNotesOnlyNarrowsEveryRebuild)
{
  doc.AddAlarm(Item(TYPE_COUNTDOWN, kMidnight + kDay - 30, "23:59:30 countdown"));
  doc.AddAlarm(Item(TYPE_ALARM, kMidnight + kDay - 60, "23:59:00 alarm"));
  doc.AddAlarm(Item(TYPE_ALARM, kMidnight, "midnight alarm"));
  doc.AddAlarm(Item(TYPE_ALARM, kMidnight - 1, "yesterday"));
  doc.AddAlarm(CAlarmInfo(QStringLiteral("note of today"), TYPE_NOTE));
  pView->OnCommand(ID_VIEW_TODAY);
  // The day ends at 23:59:00 inclusive, so the alarm at that second is listed and the countdown at
  // 23:59:30 is not. Midnight belongs to today, the second before it does not.
  EXPECT_EQ(Descriptions(), QStringList({"midnight alarm", "note of today", "23:59:00 alarm"}));
  EXPECT_EQ(doc.m_nViewRange, ID_VIEW_TODAY);
  // The choice is written to the profile at once, not when the program ends.
  EXPECT_EQ(platform::GetProfileInt("Settings", "ViewRange", 0), int(ID_VIEW_TODAY));
  EXPECT_TRUE(pView->IsCommandChecked(ID_VIEW_TODAY));
  EXPECT_FALSE(pView->IsCommandChecked(ID_VIEW_ALL));

  pView->OnCommand(ID_NOTES_ONLY);
  EXPECT_TRUE(pView->m_bNotesOnly);
  EXPECT_EQ(platform::GetProfileInt("Settings", "NotesOnly", 0), 1);
  // The notes filter works on top of the range; when it is switched off again the three items of
  // today return, not the full list.
  EXPECT_EQ(Descriptions(), QStringList{"note of today"});
  pView->FillList(nullptr, TYPE_ALARM);  // a caller asking for one kind gets it
  EXPECT_EQ(Descriptions(), QStringList({"midnight alarm", "23:59:00 alarm"}));
  pView->OnCommand(ID_NOTES_ONLY);
  EXPECT_FALSE(pView->m_bNotesOnly);
  EXPECT_EQ(Descriptions().size(), 3);
}

TEST_F(ViewCommands, ViewRangesCoverWeekMonthYearAndAll)
{
  struct Case {
    unsigned nId;
    std::int64_t from;
    std::int64_t to;
  } cases[] = {
      // Friday 18 December 2026: the week runs Sunday 13 to Saturday 19.
      {ID_VIEW_TODAY, kMidnight, kMidnight + kDay - 60},
      {ID_VIEW_THISWEEK, kMidnight - 5 * kDay, kMidnight + 2 * kDay - 60},
      {ID_VIEW_THISMONTH, kMidnight - 17 * kDay, kMidnight + 14 * kDay - 60},
      {ID_VIEW_THISYEAR, kMidnight - 351 * kDay, kMidnight + 14 * kDay - 60},
      {ID_VIEW_ALL, CTime(1971, 1, 1, 0, 0, 0).GetTime(), CTime(2035, 2, 4, 23, 59, 0).GetTime()},
  };
  for (const Case& c : cases) {
    pView->SetViewRange(c.nId);
    CTime from, to;
    pView->GetViewRange(from, to);
    EXPECT_EQ(from.GetTime(), c.from) << c.nId;
    EXPECT_EQ(to.GetTime(), c.to) << c.nId;
  }
}

TEST_F(ViewCommands, HeaderClicksSortAndTheActionColumnLeavesTheOrder)
{
  // This one item has an action while the other two have none, so a sort by the action column
  // would have something to act on.
  CAlarmInfo b = Item(TYPE_ALARM, kNow + 3 * kHour, "b");
  b.m_actions.SetPopup();
  doc.AddAlarm(b);
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, "a"));
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "C"));
  EXPECT_EQ(Descriptions(), QStringList({"C", "a", "b"}));  // by time
  emit pView->header()->sectionClicked(2);
  EXPECT_EQ(Descriptions(), QStringList({"C", "a", "b"}));  // bytes: upper case first
  emit pView->header()->sectionClicked(3);
  EXPECT_EQ(Descriptions(), QStringList({"C", "a", "b"}));
  emit pView->header()->sectionClicked(1);
  EXPECT_EQ(Descriptions(), QStringList({"C", "a", "b"}));
  // Reverse by description, then Action keeps exactly that order.
  doc.m_listAlarms.front()->SetDescription("z");
  emit pView->header()->sectionClicked(2);
  const QStringList byDescription = Descriptions();
  emit pView->header()->sectionClicked(3);
  EXPECT_EQ(Descriptions(), byDescription);
  EXPECT_NE(byDescription.front(), "z");
}

TEST_F(ViewCommands, EnableRulesFollowTheSelection)
{
  CAlarmInfo* pAlarm = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "alarm"));
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow + 2 * kHour, "note"));
  CAlarmInfo* pRunning = doc.AddAlarm(Item(TYPE_TIMER, kNow - 10, "running"));
  CAlarmInfo stopped = Item(TYPE_TIMER, kNow - 20, "stopped");
  stopped.SetComplete(true);
  CAlarmInfo* pStopped = doc.AddAlarm(stopped);

  // The order of this array gives the positions in the expected strings. For the running timer,
  // "0111101111" means that Modify and Start are off while Stop and Reset are on.
  const unsigned ids[] = {ID_MODIFY,        ID_DELETE,      ID_EDIT_COPY,  ID_EDIT_CUT,
                          ID_TEST,          ID_START_TIMER, ID_STOP_TIMER, ID_RESET_TIMER,
                          ID_MARK_COMPLETE, ID_NOT_COMPLETE};
  struct Case {
    // With several rows selected, Modify, Test and the three timer commands are off, even if the
    // rows are timers. Delete, Copy, Cut and the two marks work on any number.
    std::vector<CAlarmInfo*> selection;
    const char* pszExpected;  // one letter per id above: 1 enabled, 0 disabled
  } cases[] = {
      {{}, "0000000000"},
      {{pAlarm}, "1111100011"},
      {{pNote}, "1111100011"},
      {{pRunning}, "0111101111"},
      {{pStopped}, "1111110111"},
      {{pAlarm, pNote}, "0111000011"},
      {{pRunning, pStopped}, "0111000011"},
  };
  for (const Case& c : cases) {
    pView->clearSelection();
    for (CAlarmInfo* p : c.selection) pView->SetRowSelected(p, true);
    // The answers are gathered into one string so that a failure shows the whole pattern instead
    // of the first wrong command.
    QString strGot;
    for (unsigned nId : ids) strGot += pView->IsCommandEnabled(nId) ? '1' : '0';
    EXPECT_EQ(strGot, c.pszExpected) << c.selection.size();
  }
  // Commands needing no selection are always there.
  for (unsigned nId : {unsigned(ID_NEW_ALARM), unsigned(ID_EDIT_FIND), unsigned(ID_FIND_NEXT),
                       unsigned(ID_VIEW_ALL), unsigned(ID_CALENDAR)})
    EXPECT_TRUE(pView->IsCommandEnabled(nId)) << nId;
  EXPECT_FALSE(pView->HandlesCommand(ID_APP_EXIT));
  // The false result tells the caller that the view did not take the command.
  EXPECT_FALSE(pView->OnCommand(ID_APP_EXIT));
}

// A command in a menu, the toolbar or the accelerators that neither the
// frame nor the view's table knows would do nothing when chosen.
TEST_F(ViewCommands, EveryMenuToolbarAndAcceleratorCommandHasAHandler)
{
  // The frame's own commands (CMainFrame::OnCommand) come before the view's.
  const std::set<unsigned> frame = {ID_OPEN,         ID_APP_EXIT,    ID_APP_ABOUT,
                                    ID_HELP_FINDER,  ID_HELP,        ID_CONTEXT_HELP,
                                    ID_DEFAULT_HELP, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR};
  // A set, since the same command can appear in a menu, on the toolbar and as a key, and one check
  // is enough.
  std::set<unsigned> ids;
  for (unsigned nMenu : {unsigned(IDR_MAINFRAME), unsigned(IDR_ITEM_MENU), unsigned(IDR_TRAY_MENU)}) {
    const MenuResource menu = LoadMenuResource(nMenu);
    ASSERT_GT(menu.nEntries, 0u) << nMenu;
    for (std::size_t i = 0; i < menu.nEntries; ++i) {
      // Popups, separators and end marks carry no command of their own and are left out.
      if (menu.pEntries[i].kind == MENU_ITEM)
        ids.insert(menu.pEntries[i].nId);
    }
  }
  const ToolbarResource toolbar = LoadToolbarResource();
  for (std::size_t i = 0; i < toolbar.nButtons; ++i) {
    // A zero entry holds no command and is skipped.
    if (toolbar.pButtons[i])
      ids.insert(toolbar.pButtons[i]);
  }
  const AccelTable accels = LoadAccelTable();
  for (std::size_t i = 0; i < accels.nEntries; ++i) ids.insert(accels.pEntries[i].nId);
  // Guards against empty resources, with which the loop below would pass without checking
  // anything.
  ASSERT_GT(ids.size(), frame.size());
  for (unsigned nId : ids) {
    if (frame.count(nId))
      continue;
    EXPECT_TRUE(pView->HandlesCommand(nId)) << nId << " " << LoadCommandString(nId).toStdString();
  }
}

namespace {
int g_nSaves = 0;
// Counts the sync calls made while saving and passes them to the real function, so the file is
// still written properly. It stands for the number of saves as long as a save syncs its file once.
int CountSave(int fd)
{
  ++g_nSaves;
  return ::fdatasync(fd);
}
const platform::DurableFileOps kCountingSaves{&CountSave, &::close};
}  // namespace

TEST_F(ViewCommands, MarkChangesOnlyNotesAndSavesOnce)
{
  CAlarmInfo* pAlarm = doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "alarm"));
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow + 2 * kHour, "note"));
  CAlarmInfo* pOther = doc.AddAlarm(Item(TYPE_NOTE, kNow + 3 * kHour, "other note"));
  // Reset after the adds, which save as well.
  g_nSaves = 0;
  platform::SetDurableFileOps(&kCountingSaves);
  Select({pAlarm, pNote, pOther});
  pView->OnCommand(ID_MARK_COMPLETE);
  EXPECT_TRUE(pNote->IsComplete());
  EXPECT_TRUE(pOther->IsComplete());
  EXPECT_FALSE(pAlarm->IsComplete());
  EXPECT_TRUE(pView->SelectedItems().isEmpty());
  EXPECT_FALSE(pView->IndexOf(pNote).data(Qt::DecorationRole).value<QIcon>().isNull());
  // Two notes changed and one save: the command finishes its changes before writing.
  EXPECT_EQ(g_nSaves, 1);
  // Nothing to change, nothing to save.
  Select({pNote});
  // The command cleared the selection, hence the new Select above. The note is complete already,
  // so the count stays at 1.
  pView->OnCommand(ID_MARK_COMPLETE);
  EXPECT_EQ(g_nSaves, 1);
  Select({pNote});
  pView->OnCommand(ID_NOT_COMPLETE);
  // The normal functions come back before the checks, because the counting ones apply to the whole
  // process.
  platform::SetDurableFileOps(nullptr);
  EXPECT_FALSE(pNote->IsComplete());
  EXPECT_EQ(g_nSaves, 2);
  CRingloxDoc reread;
  ASSERT_TRUE(reread.OpenFile(doc.GetPathName()));
  // The file holds alarm, note and other note in time order. The last is still complete and the
  // middle one is not, so both commands reached the disk.
  EXPECT_TRUE(reread.GetAlarms().back()->IsComplete());
  EXPECT_FALSE((*std::next(reread.GetAlarms().begin()))->IsComplete());
}

// Deleting many of a long list wrote the whole file once per item (19 times
// for 19 of 100,000 items, 24 s with the window frozen).
TEST_F(ViewCommands, DeleteAndCutOfManyItemsSaveOnce)
{
  const struct {
    unsigned nCommand;
    int nItems;
  } cases[] = {{ID_DELETE, 100000}, {ID_EDIT_CUT, 1000}};
  for (const auto& c : cases) {
    doc.DeleteContents();
    // AddAlarm would write the file once per item, so the list is filled directly, with times
    // already rising.
    for (int i = 0; i < c.nItems; ++i)
      doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(Item(TYPE_ALARM, kNow + i, "a")));
    pView->FillList(nullptr, LIST_ALL_KINDS);
    std::vector<CAlarmInfo*> chosen;
    auto it = doc.m_listAlarms.begin();
    // Takes 19 items spread over the list: for 100000 items the step is 5000, at positions 0 to
    // 90000. The iterator is advanced once more after the last pick, to 95000, which is still
    // inside the list.
    for (int i = 0; i < 19; ++i, std::advance(it, c.nItems / 20)) chosen.push_back(it->get());
    pView->clearSelection();
    for (CAlarmInfo* p : chosen) pView->SetRowSelected(p, true);
    boxes.Answer(platform::IDYES);
    g_nSaves = 0;
    platform::SetDurableFileOps(&kCountingSaves);
    pView->OnCommand(c.nCommand);
    platform::SetDurableFileOps(nullptr);
    EXPECT_EQ(g_nSaves, 1) << c.nCommand;
    EXPECT_EQ(doc.GetAlarms().size(), std::size_t(c.nItems - 19)) << c.nCommand;
    CRingloxDoc reread;
    ASSERT_TRUE(reread.OpenFile(doc.GetPathName()));
    // Read back from disk, so the one save must have come after the last removal and not after the
    // first.
    EXPECT_EQ(reread.GetAlarms().size(), std::size_t(c.nItems - 19)) << c.nCommand;
  }
}

TEST_F(ViewCommands, NewNoteWithCompleteCheckedIsAddedComplete)
{
  // The hook works on the actual controls, so the test covers the way from the check box to the
  // stored item.
  platform::SetModalHook([](QDialog& dlg) {
    platform::SetDlgItemText(&dlg, IDC_NOTE_TEXT, "Buy milk");
    platform::GetDlgItemAs<QCheckBox>(&dlg, IDC_NOTE_COMPLETE)->setChecked(true);
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  pView->OnCommand(ID_NEW_NOTE);
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  const CAlarmInfo& note = *doc.GetAlarms().front();
  EXPECT_EQ(note.GetType(), TYPE_NOTE);
  EXPECT_EQ(note.GetDescription(), "Buy milk");
  EXPECT_TRUE(note.IsComplete());
  // A newly made item is selected in the view afterwards.
  EXPECT_EQ(pView->SelectedItem(), doc.GetAlarms().front().get());
}

TEST_F(ViewCommands, ModifyOfACompleteAlarmMakesItActiveAgain)
{
  // Noon still lies ahead of the pinned 10:15:40, so the alarm can ring again once it is active.
  CAlarmInfo done = Item(TYPE_ALARM, kMidnight + 12 * kHour, "Lunch");
  done.SetComplete(true);
  CAlarmInfo* p = doc.AddAlarm(done);
  QFile::remove(doc.GetPathName());  // adding saved; the change must save again
  Select({p});
  bool bBusyInside = false;
  QString strTitle;
  platform::SetModalHook([&](QDialog& dlg) {
    // The busy state exists only while the dialog is open, so it is recorded inside the hook and
    // checked afterwards.
    bBusyInside = pView->IsBusy();
    strTitle = dlg.windowTitle();
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  pView->OnCommand(ID_MODIFY);
  EXPECT_TRUE(bBusyInside);
  EXPECT_EQ(strTitle, "Modify");
  EXPECT_FALSE(pView->IsBusy());
  // Nothing was edited: OK alone clears the complete mark and keeps the time and the text.
  EXPECT_FALSE(p->IsComplete());
  EXPECT_EQ(p->m_timeAlarm.GetTime(), kMidnight + 12 * kHour);
  EXPECT_EQ(p->GetDescription(), "Lunch");
  EXPECT_TRUE(QFile::exists(doc.GetPathName()));
}

TEST_F(ViewCommands, SyncClockWithoutAServerAsksAgainAfterTheOptions)
{
  int nOptions = 0;
  platform::SetModalHook([&](QDialog& dlg) {
    auto* pSheet = dynamic_cast<COptionsPropSheet*>(&dlg);
    EXPECT_NE(pSheet, nullptr);
    // EXPECT_NE does not stop the hook, so the pointer is tested again before it is used.
    if (pSheet) {
      EXPECT_EQ(pSheet->GetActiveIndex(), 0);
    }
    EXPECT_TRUE(pView->IsBusy());
    ++nOptions;
    // Cancelling the options leaves no server chosen, so the question returns. The second queued
    // answer, No, is what ends the command.
    return int(QDialog::Rejected);
  });
  platform::WriteProfileString("Settings", "TimeServer", "");
  boxes.Answer(platform::IDYES);
  boxes.Answer(platform::IDNO);
  pView->OnCommand(ID_SYNC_CLOCK);
  EXPECT_EQ(nOptions, 1);
  ASSERT_EQ(boxes.Calls().size(), 2u);
  for (const platform::MessageBoxCall& call : boxes.Calls()) {
    EXPECT_EQ(call.strText, "No Time Server selected. Would you like to do this now?");
    EXPECT_EQ(call.strCaption, "Invalid Time Server");
    EXPECT_EQ(call.nType, platform::MB_YESNO | platform::MB_ICONWARNING);
  }
  EXPECT_FALSE(pView->IsBusy());
}

TEST_F(ViewCommands, TaskbarCommandsStartTheDesktopsToolFromPath)
{
  QTemporaryDir bin;
  const QString strTool = bin.path() + "/gnome-system-monitor";
  QFile f(strTool);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  // Closed before it is made executable, so the script is complete on disk when the search finds
  // it.
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray oldPath = qgetenv("PATH");
  // The search path is reduced to one folder so that programs installed on the machine cannot
  // change the result. It belongs to the whole process and is restored before the check.
  qputenv("PATH", bin.path().toLocal8Bit());
  QStringList launched;
  // Takes the place of starting a process: the call is noted and success reported.
  SetTaskbarLaunchHook([&](const QString& strProgram, const QStringList& args) {
    launched << strProgram + " " + args.join(' ');
    return true;
  });
  pView->OnCommand(ID_TASK_MANAGER);
  pView->OnCommand(ID_CASCADE_WINDOWS);  // no desktop has a command for it
  pView->OnCommand(ID_ADJUST_DATETIME);  // none on this PATH
  qputenv("PATH", oldPath);
  // One entry for three commands. The trailing space comes from joining the program with an empty
  // argument list.
  EXPECT_EQ(launched, QStringList{strTool + " "});
}

TEST_F(ViewCommands, PrintingListsEveryItemWhateverTheFilter)
{
  CAlarmInfo old = Item(TYPE_ALARM, kMidnight - 2 * kDay + 8 * kHour, "Old and done");
  old.SetComplete(true);
  doc.AddAlarm(old);
  CAlarmInfo timer = Item(TYPE_TIMER, kNow - 3725, "Stopwatch");
  // The timer runs from its alarm time to its occurrence, here 3725 seconds. The moment noted
  // below adds 60, so the page has to show 3785 seconds, that is 1:03.05.
  timer.m_timeOccurrence = CTime(kNow);
  doc.AddAlarm(timer);
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 40 * kDay, "Next year"));
  pView->OnCommand(ID_VIEW_TODAY);
  pView->OnCommand(ID_NOTES_ONLY);
  // Makes sure the filters hide the whole list, since the point is that printing goes by the
  // document and not by the rows.
  ASSERT_TRUE(pView->ShownItems().isEmpty());
  // A minute of ticks while the print dialog stands open: they note the
  // moment and write no item, and the page shows that moment.
  doc.NoteTimersAt(CTime(kNow + 60));

  const QString strPdf = testenv::ArtifactPath("print-page.pdf");
  QFile::remove(strPdf);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(strPdf);
  pView->PrintTo(printer);
  ASSERT_TRUE(QFile::exists(strPdf));

  const QString strPdfToText = QStandardPaths::findExecutable("pdftotext");
  // Checked after the page was made, so a machine without the tool still tests that printing
  // writes a file.
  if (strPdfToText.isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the page is "
                 << strPdf.toStdString();
  QProcess p;
  p.start(strPdfToText, {"-layout", strPdf, "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  QStringList lines;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (!line.trimmed().isEmpty())
      lines << line.trimmed();
  // List order: by alarm time as added.
  ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
  // The completed item is marked as occurred, although it lies outside the range being viewed.
  EXPECT_EQ(lines[0], "*Occurred* " + old.GetTimeDateText() + " Old and done");
  EXPECT_EQ(lines[1], AppServices().FormatDuration(CTimeSpan(3725 + 60)) + " Stopwatch");
  EXPECT_EQ(lines[2], doc.GetAlarms().back()->GetTimeDateText() + " Next year");
}

// Line breaks of a description print as line breaks, a long description
// wraps within the page, and a long list goes on over further pages.
TEST_F(ViewCommands, PrintingWrapsLongTextsAndGoesOnOverPages)
{
  const QString strPdfToText = QStandardPaths::findExecutable("pdftotext");
  if (strPdfToText.isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 1 * kHour, "Buy milk\nand bread"));
  QStringList words;
  // The words are numbered and therefore unique, so a lost, doubled or misplaced one shows in the
  // comparison. The loop ends at the first length of 2000 characters or more.
  for (int i = 0; words.join(' ').size() < 2000; ++i) words << QStringLiteral("word%1").arg(i);
  const QString strLong = words.join(' ');
  doc.AddAlarm(Item(TYPE_ALARM, kNow + 2 * kHour, strLong.toUtf8().constData()));
  for (int i = 0; i < 120; ++i)
    doc.AddAlarm(Item(TYPE_ALARM, kNow + (3 + i) * kHour,
                      QStringLiteral("Item %1").arg(i).toUtf8().constData()));

  const QString strPdf = testenv::ArtifactPath("print-long.pdf");
  QFile::remove(strPdf);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(strPdf);
  pView->PrintTo(printer);
  QProcess p;
  p.start(strPdfToText, {strPdf, "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString strText = QString::fromUtf8(p.readAllStandardOutput());
  // pdftotext ends a page with a form feed, which gives the page split. Lines are split at both
  // characters so that the first line of a page is not glued to the break.
  const QStringList pages = strText.split('\f', Qt::SkipEmptyParts);
  QStringList lines;
  for (const QString& line : strText.split(QRegularExpression("[\n\f]")))
    if (!line.trimmed().isEmpty())
      lines << line.trimmed();

  // The note's two lines stay two lines.
  std::vector<QString> times;
  // Items were added with rising times, so index 0 is the two-line text, 1 the long one, and 2 + i
  // is "Item i".
  for (const auto& pItem : doc.GetAlarms()) times.push_back(pItem->GetTimeDateText());
  const qsizetype nFirst = lines.indexOf(times[0] + " Buy milk");
  ASSERT_GE(nFirst, 0) << lines.mid(0, 4).join('|').toStdString();
  EXPECT_EQ(lines[nFirst + 1], "and bread");
  // The long description: every word is printed, over several lines.
  QStringList printedWords;
  int nLongLines = 0;
  for (const QString& line : lines) {
    if (!line.contains("word"))
      continue;
    ++nLongLines;
    // The first printed line also carries the date and time, so pieces that do not start with
    // "word" are dropped.
    for (const QString& w : line.split(' ', Qt::SkipEmptyParts))
      if (w.startsWith("word"))
        printedWords << w;
  }
  EXPECT_EQ(printedWords, words);
  EXPECT_GT(nLongLines, 5);
  // Every item is there, the last ones on a later page.
  EXPECT_GT(pages.size(), 1);
  for (int i = 0; i < 120; ++i)
    EXPECT_TRUE(lines.contains(times[2 + i] + QStringLiteral(" Item %1").arg(i))) << i;
  // The last item has to be on the last page and not on the first, which rules out all items being
  // drawn over one another on one page.
  EXPECT_TRUE(pages.last().contains("Item 119"));
  EXPECT_FALSE(pages.first().contains("Item 119"));
}

}  // namespace

namespace {

// Answers the next dialog with OK after setting texts of its controls.
void AnswerOk(std::vector<std::pair<int, QString>> texts, QString* pTitle = nullptr)
{
  platform::SetModalHook([texts, pTitle](QDialog& dlg) {
    if (pTitle)
      *pTitle = dlg.windowTitle();
    for (const auto& [nId, strText] : texts) platform::SetDlgItemText(&dlg, nId, strText);
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
}

TEST_F(ViewCommands, NewItemsComeFromTheirDialogs)
{
  doc.m_nDefCountdownAmt = 10;
  doc.m_nDefCountdownUnits = SPAN_MINUTES;
  doc.m_actionsDefault = CActions(ACTION_POPUP);
  QString strTitle;

  AnswerOk({{IDC_CD_DESCRIPTION, "Eggs"}}, &strTitle);
  pView->OnCommand(ID_NEW_COUNTDOWN);
  ASSERT_EQ(doc.GetAlarms().size(), 1u);
  const CAlarmInfo* pCountdown = doc.GetAlarms().front().get();
  EXPECT_EQ(pCountdown->GetType(), TYPE_COUNTDOWN);
  // Ten default minutes are added to the exact second, unlike the alarm below.
  EXPECT_EQ(pCountdown->m_timeAlarm.GetTime(), kNow + 600);  // to the second
  EXPECT_EQ(pCountdown->m_actions.m_dwFlags, std::uint32_t(ACTION_POPUP));
  EXPECT_EQ(Text(pCountdown, 1), "0:10.00");

  AnswerOk({{IDC_TM_DESCRIPTION, "Lap"}});
  pView->OnCommand(ID_NEW_TIMER);
  // The new item is found through the selection, since its place in the list depends on its time.
  CAlarmInfo* pTimer = pView->SelectedItem();
  ASSERT_NE(pTimer, nullptr);
  EXPECT_EQ(pTimer->GetType(), TYPE_TIMER);
  EXPECT_TRUE(pTimer->IsTimerRunning());
  EXPECT_EQ(pTimer->GetDescription(), "Lap");
  EXPECT_EQ(frame.nButtonId, ID_STOP_TIMER);  // the new timer runs

  AnswerOk({{IDC_NA_DESCRIPTION, "Call home"}}, &strTitle);
  pView->OnCommand(ID_NEW_ALARM);
  EXPECT_EQ(strTitle, "New Alarm");
  CAlarmInfo* pAlarm = pView->SelectedItem();
  ASSERT_NE(pAlarm, nullptr);
  EXPECT_EQ(pAlarm->GetDescription(), "Call home");
  EXPECT_EQ(pAlarm->GetType(), TYPE_ALARM);
  // Now at the minute plus the default amount.
  EXPECT_EQ(pAlarm->m_timeAlarm.GetTime(), kNow - 40 + 600);
  EXPECT_EQ(doc.GetAlarms().size(), 3u);

  // Cancel adds nothing.
  platform::SetModalHook([](QDialog& dlg) {
    dlg.reject();
    return dlg.result();
  });
  pView->OnCommand(ID_NEW_ALARM);
  pView->OnCommand(ID_NEW_NOTE);
  EXPECT_EQ(doc.GetAlarms().size(), 3u);
}

TEST_F(ViewCommands, ModifyOfAStoppedTimerTakesItsNewDescription)
{
  CAlarmInfo timer = Item(TYPE_TIMER, kNow - 90, "Old");
  // A stopped timer measures from alarm time to occurrence: 90 seconds ago to 30 seconds ago is
  // 60.
  timer.m_timeOccurrence = CTime(kNow - 30);
  timer.SetComplete(true);
  CAlarmInfo* p = doc.AddAlarm(timer);
  Select({p});
  QString strElapsed;
  platform::SetModalHook([&](QDialog& dlg) {
    strElapsed = platform::GetDlgItemText(&dlg, IDC_MT_ELAPSED);
    platform::SetDlgItemText(&dlg, IDC_MT_DESCRIPTION, "New");
    platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    return dlg.result();
  });
  pView->OnCommand(ID_MODIFY);
  EXPECT_EQ(strElapsed, AppServices().FormatDuration(CTimeSpan(60)));
  EXPECT_EQ(p->GetDescription(), "New");
  // Changing the description leaves the measured time alone, although the clock has gone on for 30
  // seconds since the stop.
  EXPECT_EQ(p->GetElapsed().GetTotalSeconds(), 60);
  EXPECT_EQ(pView->SelectedItem(), p);
}

TEST_F(ViewCommands, DoubleClickModifiesAndRightClickShowsTheItemMenu)
{
  CAlarmInfo* pNote = doc.AddAlarm(Item(TYPE_NOTE, kNow + kHour, "Jot"));
  Select({pNote});
  int nDialogs = 0;
  platform::SetModalHook([&](QDialog& dlg) {
    ++nDialogs;
    dlg.reject();
    return dlg.result();
  });
  // The rectangle is in viewport coordinates, and the events are sent to the viewport, which is
  // the widget that receives mouse input in an item view.
  const QRect rc = pView->visualRect(pView->IndexOf(pNote));
  QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
  EXPECT_EQ(nDialogs, 1);

  QContextMenuEvent event(QContextMenuEvent::Mouse, rc.center(),
                          pView->viewport()->mapToGlobal(rc.center()));
  QCoreApplication::sendEvent(pView->viewport(), &event);
  // The event call returns with the menu still open, so the menu does not run a loop of its own
  // and can be looked up as a child of the view.
  QMenu* pMenu = pView->findChild<QMenu*>();
  ASSERT_NE(pMenu, nullptr);
  QStringList items;
  for (QAction* pAction : pMenu->actions()) {
    if (!pAction->isSeparator())
      items << pAction->text().remove('&') + (pAction->isEnabled() ? "" : " (off)");
  }
  EXPECT_EQ(items, QStringList({"Cut", "Copy", "Start Timer (off)", "Stop Timer (off)",
                                "Reset Timer (off)", "Mark Complete", "Not Complete", "Modify",
                                "Delete", "Test", "Export to iCalendar..."}));
  // Menu actions carry their command number as the object name, which finds them independently of
  // their text.
  pMenu->findChild<QAction*>(QString::number(ID_MARK_COMPLETE))->trigger();
  EXPECT_TRUE(pNote->IsComplete());
  pMenu->close();
}

TEST_F(ViewCommands, AlwaysOnTopTogglesTheWindowAndTheSetting)
{
  // Sets a known start, since the command toggles whatever state is stored.
  pView->ApplyOnTop(false);
  pView->OnCommand(ID_ALWAYS_ON_TOP);
  EXPECT_TRUE(pView->State().m_bAppOnTop);
  EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing window flags hides a widget in Qt, so the view has to show the window again.
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(platform::GetProfileInt("Settings", "AppOnTop", -1), 1);
  pView->OnCommand(ID_ALWAYS_ON_TOP);
  EXPECT_FALSE(pView->State().m_bAppOnTop);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(platform::GetProfileInt("Settings", "AppOnTop", -1), 0);
}

TEST_F(ViewCommands, ClosingTheViewSavesTheListAndTheColumnWidths)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Kept"));
  // The add already saved. With that file gone, the one found below must come from closing the
  // view.
  QFile::remove(doc.GetPathName());
  // Columns count from 0 here and from 1 in the profile, so column 3 is stored as Col4Width.
  pView->setColumnWidth(3, 77);
  // Deleting the view early is fine for the window: a Qt child takes itself off its parent's list.
  // The document outlives the view, so the view must also clear the document's pointer to it.
  delete pView;
  EXPECT_TRUE(QFile::exists(doc.GetPathName()));
  EXPECT_EQ(platform::GetProfileInt("WindowPos", "Col4Width", 0), 77);
  EXPECT_EQ(doc.m_pView, nullptr);
}

}  // namespace

namespace {

TEST_F(ViewCommands, PrintPreviewDrawsTheSamePage)
{
  doc.AddAlarm(Item(TYPE_ALARM, kNow + kHour, "Previewed"));
  int nPages = -1;
  platform::SetModalHook([&](QDialog& dlg) {
    auto* pPreview = dlg.findChild<QPrintPreviewWidget*>();
    if (pPreview) {
      // The dialog is never displayed, so the pages are generated by this call before they are
      // counted. A result of -1 would mean that no preview widget was found.
      pPreview->updatePreview();
      nPages = pPreview->pageCount();
    }
    dlg.reject();
    return dlg.result();
  });
  pView->OnCommand(ID_FILE_PRINT_PREVIEW);
  EXPECT_EQ(nPages, 1);
}

}  // namespace

namespace {

TEST_F(ViewCommands, TestOnANoteShowsTheNoticeAndChangesNothing)
{
  CAlarmInfo note = Item(TYPE_NOTE, kNow - kHour, "Look");
  note.m_actions.SetPopup();
  CAlarmInfo* p = doc.AddAlarm(note);
  // A full copy taken beforehand, so a change to any compared field of the item is noticed, not
  // just the text.
  const CAlarmInfo before = *p;
  Select({p});
  QString strTitle;
  platform::SetModalHook([&](QDialog& dlg) {
    strTitle = dlg.windowTitle();
    dlg.reject();
    return dlg.result();
  });
  pView->OnCommand(ID_TEST);
  EXPECT_EQ(strTitle, "TEST - Changes have no effect");
  EXPECT_TRUE(*p == before);
  // A single activation is expected, made for this one notice.
  EXPECT_EQ(frame.activations, std::vector<int>{-2});  // the frame came up for it
}

TEST_F(ViewCommands, DefaultActionEditsACopyKeptOnlyOnOk)
{
  doc.m_actionsDefault = CActions(ACTION_POPUP);
  bool bOk = false;
  platform::SetModalHook([&](QDialog& dlg) {
    // The same click serves both runs. After the cancelled one the stored flag is still set, so
    // the box starts checked again and the click switches it off again.
    platform::GetDlgItemAs<QCheckBox>(&dlg, IDC_ACTION_POPUP)->click();  // off
    if (bOk)
      platform::GetDlgItemAs<QPushButton>(&dlg, DLG_IDOK)->click();
    else
      dlg.reject();
    return dlg.result();
  });
  pView->OnCommand(ID_DEFAULT_ACTION);
  EXPECT_EQ(doc.m_actionsDefault.m_dwFlags, std::uint32_t(ACTION_POPUP));
  // No item was added in this test, so the file does not exist until the accepted run saves the
  // new default.
  EXPECT_FALSE(QFile::exists(doc.GetPathName()));
  bOk = true;
  pView->OnCommand(ID_DEFAULT_ACTION);
  EXPECT_EQ(doc.m_actionsDefault.m_dwFlags & ACTION_POPUP, 0u);
  EXPECT_TRUE(QFile::exists(doc.GetPathName()));
}

TEST_F(ViewCommands, ArrowKeysAndClicksKeepTheTimerButtonWithTheSelection)
{
  CAlarmInfo stopped = Item(TYPE_TIMER, kNow - 20, "stopped");
  stopped.SetComplete(true);
  CAlarmInfo* pStopped = doc.AddAlarm(stopped);
  CAlarmInfo* pRunning = doc.AddAlarm(Item(TYPE_TIMER, kNow - 10, "running"));
  // The timer started 20 seconds ago sorts first, so Down moves to the running one and Up back to
  // the stopped one.
  ASSERT_EQ(pView->ShownItems(), QList<CAlarmInfo*>({pStopped, pRunning}));
  pView->setFocus();
  pView->setCurrentIndex(pView->IndexOf(pStopped));
  QTest::keyClick(pView, Qt::Key_Down);
  EXPECT_EQ(pView->SelectedItem(), pRunning);
  // The button follows the current row as it moves, without a command being given.
  EXPECT_EQ(frame.nButtonId, ID_STOP_TIMER);
  QTest::keyClick(pView, Qt::Key_Up);
  EXPECT_EQ(frame.nButtonId, ID_START_TIMER);
  // In the first column: the row may be wider than the view.
  QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(10, pView->visualRect(pView->IndexOf(pRunning)).center().y()));
  EXPECT_EQ(frame.nButtonId, ID_STOP_TIMER);
}

}  // namespace

// A screen reader walks the list as a table: named, with the column titles
// as headers, the shown texts as cells and the row icon's meaning in words.
TEST_F(ViewCommands, TheListReadsAsATableWithHeadersCellsAndTheKindOfEachRow)
{
  // An hour in the past, so it becomes row 0 and the recurring alarm row 1 in the table below.
  CAlarmInfo* pDone = doc.AddAlarm(Item(TYPE_NOTE, kNow - kHour, "Buy milk"));
  pDone->SetComplete(true);
  CAlarmInfo* pRecurring = doc.AddAlarm(Item(TYPE_RECURRING, kNow + kHour, "Standup"));
  pView->FillList(nullptr, 8);
  ASSERT_EQ(pView->ShownItems(), (QList<CAlarmInfo*>{pDone, pRecurring}));

  QAccessibleInterface* pList = QAccessible::queryAccessibleInterface(pView);
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->text(QAccessible::Name), "Alarms");
  QAccessibleTableInterface* pTable = pList->tableInterface();
  ASSERT_NE(pTable, nullptr);
  ASSERT_EQ(pTable->columnCount(), 4);
  ASSERT_EQ(pTable->rowCount(), 2);
  const char* kHeaders[] = {"Date", "Time", "Description", "Action"};
  for (int nColumn = 0; nColumn < 4; ++nColumn) {
    QAccessibleInterface* pCell = pTable->cellAt(1, nColumn);
    ASSERT_NE(pCell, nullptr) << nColumn;
    // Compared with the cell's displayed text instead of fixed strings, since date and time depend
    // on the format settings.
    EXPECT_EQ(pCell->text(QAccessible::Name), Text(pRecurring, nColumn)) << nColumn;
    const QList<QAccessibleInterface*> headers = pCell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1) << nColumn;
    EXPECT_EQ(headers[0]->text(QAccessible::Name), kHeaders[nColumn]);
  }
  EXPECT_EQ(pTable->cellAt(1, 2)->text(QAccessible::Name), "Standup");
  // The first column carries the meaning of the row's icon as its description: the kind, followed
  // by the completion state where it applies.
  EXPECT_EQ(pTable->cellAt(0, 0)->text(QAccessible::Description), "Note, complete");
  EXPECT_EQ(pTable->cellAt(1, 0)->text(QAccessible::Description), "Recurring alarm");
}

// A menu item reads as its words, with the shortcut its text shows after a
// tab as its key binding; an item without one is left to Qt.
TEST(MenuAccessibility, AnItemsShortcutIsItsKeyBindingNotPartOfItsName)
{
  // Covers the text forms a menu can hold: a mark before a letter, which vanishes from the name, a
  // doubled one, which stays as a single character, and items with and without a key after the
  // tab.
  const MenuDef kEntries[] = {
      {MENU_POPUP, 0, "&Edit"},           {MENU_ITEM, 1, "&Copy\tCtrl+C"},
      {MENU_ITEM, 2, "Find &Next\tF3"},   {MENU_ITEM, 3, "Mark Complete"},
      {MENU_ITEM, 4, "Tom && Jerry\tF9"}, {MENU_END, 0, nullptr},
  };
  QMenuBar bar;
  QList<QAction*> actions;
  // The callback is asked for an action once per command and not for the popup or the end mark,
  // which is why four are expected. The menu bar owns the actions.
  BuildMenuBar(bar, MenuResource{kEntries, std::size(kEntries)},
               [&](unsigned, const QString& strText) {
                 actions << new QAction(strText, &bar);
                 return actions.back();
               });
  ASSERT_EQ(actions.size(), 4);
  const struct {
    const char* pszName;
    const char* pszKey;
  } kExpected[] = {
      {"Copy", "Ctrl+C"}, {"Find Next", "F3"}, {"Mark Complete", ""}, {"Tom & Jerry", "F9"}};
  for (int i = 0; i < 4; ++i) {
    // An action may have an interface of its own. If not, Qt's menu supplies one, found by
    // position, which matches because the menu has no separators.
    QAccessibleInterface* pItem = QAccessible::queryAccessibleInterface(actions[i]);
    if (!pItem) {  // Qt's own item, made by its menu
      QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(bar.actions()[0]->menu());
      ASSERT_NE(pMenu, nullptr);
      pItem = pMenu->child(i);
    }
    ASSERT_NE(pItem, nullptr) << i;
    EXPECT_EQ(pItem->role(), QAccessible::MenuItem) << i;
    EXPECT_EQ(pItem->text(QAccessible::Name), kExpected[i].pszName) << i;
    // Items without a key are not checked for bindings, since their interface can be Qt's own.
    if (*kExpected[i].pszKey) {
      EXPECT_EQ(pItem->text(QAccessible::Accelerator), kExpected[i].pszKey) << i;
      ASSERT_NE(pItem->actionInterface(), nullptr);
      EXPECT_EQ(
          pItem->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
          QStringList{kExpected[i].pszKey});
      // The item has to report its menu as the parent, or a screen reader could not move from it
      // to its neighbours.
      EXPECT_EQ(pItem->parent()->object(), bar.actions()[0]->menu()) << i;
    }
  }
}
