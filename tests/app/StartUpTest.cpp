/*
 * Runs the start-up of the application against a temporary home directory and checks what it
 * leaves behind: marker, settings, recent file list, alarm list, timers and message boxes. A
 * StartUp test first lays out files, settings and scripted answers, because InitInstance reads
 * them and asks its questions before it returns. It then looks at the document, frame and view,
 * and ends a successful start with CloseMainFrame followed by ExitInstance. Two copies are played
 * by two CRingloxApp objects in one process; they meet through the marker and the event loop, so
 * effects on the first copy are waited for.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include "TestEnv.h"
#include "app/CRingloxApp.h"
#include "platform/ActivationChannel.h"
#include "platform/InstanceMarker.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "platform/WindowTimers.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "shell/CMainFrame.h"

namespace {
// Lookups go by the whole text, so it must match what the application registers: the tests expect
// to find it after a successful InitInstance and to miss it after ExitInstance.
const QString kMarker = "This string represents RingloxPro being currently loaded.";
const QString kLegacy = "This string represents Ringlox Lite being currently loaded.";
// Alarm times are offsets from this moment: kNow + 3600 is an hour ahead and not yet due, kNow -
// 600 is ten minutes past and due.
const std::int64_t kNow = 1173200709;  // 2007-03-06 17:05:09 UTC

// The file behind the user-scope QSettings that StoreUser opens; the organisation and application
// names there and the path here must stay in step.
QString ConfigFile()
{
  return testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf";
}

// An alarm file holding one one-time alarm at tAlarm.
void WriteAlarmFile(const QString& path, std::int64_t tAlarm, const QString& strText = "Dentist")
{
  CRingloxDoc doc;
  // No save is called here, so the path has to be set before the alarm is added; the check below
  // expects the file on disk while the document is still open.
  doc.SetPathName(path);
  CAlarmInfo a(strText, TYPE_ALARM);
  a.m_timeAlarm = CTime(tAlarm);
  doc.AddAlarm(a);
  // A failed ASSERT in a helper leaves just the helper, not the calling test, which then goes on
  // without its file.
  ASSERT_TRUE(QFile::exists(path));
}

// The key carries its group, as in "Settings/AppOnTop". Call it before InitInstance; the local
// QSettings writes its changes out when it is destroyed.
void StoreUser(const char* key, const QVariant& v)
{
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Pro");
  s.setValue(key, v);
}

// Fixes the clock for each test and records the message boxes, so that what is due and what is
// asked do not depend on the day of the run.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override { testenv::SetNow(kNow); }
  void TearDown() override
  {
    // An empty hook takes back the one that refuses TIMER_CHECK, which would otherwise stay in
    // force for the tests that follow.
    platform::WindowTimers::SetCreateHook({});
    testenv::ResetNow();
  }
  // Calls() keeps growing through a test, over several application objects too; Answer() has to be
  // given before the InitInstance that asks.
  platform::ScriptedMessageBoxes m_boxes;
};

// One command line and the state the parser must end in. bMinimized has a default so that rows not
// concerned with it can leave it out.
struct SwitchCase {
  QStringList args;
  bool bRemove;
  bool bHelp;
  const char* pszUnknown;  // the switch reported as unknown, "" for none
  const char* pszFile;
  bool bMinimized = false;
};

// Switches are case-sensitive. An unknown token with a dash is reported as a switch, while one
// with a slash is taken as a file name, since it may be an absolute path. The first unknown switch
// and the first file name win, a lone dash is ignored, and after "--" even "-r" is a file name.
TEST(CommandLine, SwitchesTheFileNameAndAbsolutePathsThatAreNoSwitches)
{
  // Parsing goes on after an unknown switch: in {"-x", "/r", "y"} the -x is recorded, /r still
  // asks for removal and y becomes the file.
  const SwitchCase cases[] = {
      {{"-r"}, true, false, "", ""},
      {{"/r"}, true, false, "", ""},
      {{"/R"}, false, false, "", "/R"},
      {{"-R"}, false, false, "-R", ""},
      {{"/rr"}, false, false, "", "/rr"},
      {{"-"}, false, false, "", ""},
      {{}, false, false, "", ""},
      // A token without a switch character is a file name, r included.
      {{"r"}, false, false, "", "r"},
      {{"list.vuz"}, false, false, "", "list.vuz"},
      {{"list.vuz", "-r"}, true, false, "", "list.vuz"},
      {{"-x", "/r", "y"}, true, false, "-x", "y"},
      {{"/home/kim/Alarms.vuz"}, false, false, "", "/home/kim/Alarms.vuz"},
      {{"a.vuz", "b.vuz"}, false, false, "", "a.vuz"},
      {{"--", "-r", "/r"}, false, false, "", "-r"},
      {{"--help"}, false, true, "", ""},
      {{"-h"}, false, true, "", ""},
      {{"/?"}, false, true, "", ""},
      {{"--verbose", "--bogus"}, false, false, "--verbose", ""},
      {{"--minimized"}, false, false, "", "", true},
      {{"-minimized"}, false, false, "-minimized", "", false},
      {{"--minimized", "/tmp/x.vuz"}, false, false, "", "/tmp/x.vuz", true},
  };
  for (const SwitchCase& c : cases) {
    // A new object for each row, so that nothing set by one command line carries over into the
    // next.
    CMyCommandLineInfo info;
    info.ParseCommandLine(c.args);
    const std::string strArgs = c.args.join(' ').toStdString();
    EXPECT_EQ(info.m_bRemoveMarkers, c.bRemove) << strArgs;
    EXPECT_EQ(info.m_bShowHelp, c.bHelp) << strArgs;
    EXPECT_EQ(info.m_strUnknownSwitch.toStdString(), c.pszUnknown) << strArgs;
    EXPECT_EQ(info.m_strFileName, QString::fromUtf8(c.pszFile)) << strArgs;
    EXPECT_EQ(info.m_bMinimized, c.bMinimized) << strArgs;
  }
}

// InitInstance returns false here because the work is done, not because it failed; the exit status
// stays 0. The missing configuration file shows that it ended before any settings were written.
TEST_F(StartUp, SwitchRRemovesBothMarkersAndEndsWithoutWindowFileOrSettings)
{
  for (const char* sw : {"-r", "/r"}) {
    // Set again for each spelling of the switch, as the previous pass has removed both.
    ASSERT_TRUE(platform::GlobalAddAtom(kMarker));
    ASSERT_TRUE(platform::GlobalAddAtom(kLegacy));
    CRingloxApp app;
    EXPECT_FALSE(app.InitInstance({sw})) << sw;
    EXPECT_FALSE(app.m_bOwnsMarker);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_FALSE(platform::GlobalFindAtom(kMarker));
    EXPECT_FALSE(platform::GlobalFindAtom(kLegacy));
    EXPECT_FALSE(QFile::exists(ConfigFile()));
    EXPECT_FALSE(QFile::exists(CRingloxDoc::DefaultPathName()));
    EXPECT_EQ(app.ExitInstance(), 0);
  }
  EXPECT_TRUE(m_boxes.Calls().empty());
}

// The parser records -R as an unknown switch, but start-up neither stops for it nor shows a
// message, and -R must not remove the marker.
TEST_F(StartUp, LookalikeSwitchesStartNormally)
{
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({"-R", "-x"}));
  EXPECT_TRUE(app.m_bOwnsMarker);
  ASSERT_NE(app.GetMainFrame(), nullptr);
  EXPECT_EQ(app.GetDocument()->GetPathName(), CRingloxDoc::DefaultPathName());
  EXPECT_TRUE(app.GetDocument()->GetAlarms().empty());
  EXPECT_TRUE(m_boxes.Calls().empty());
  app.CloseMainFrame();
  app.ExitInstance();
}

// ringlox FILE as the first copy: that list instead of the most recent one,
// also when named relative to the working directory.
TEST_F(StartUp, FileNamedOnTheCommandLineIsTheList)
{
  // Both lists hold one alarm each with a different text, so the description tells which of them
  // was loaded.
  const QString recent = testenv::TempHome() + "/recent.vuz";
  WriteAlarmFile(recent, kNow + 3600, "Recent");
  platform::AddToRecentFileList(recent);
  QDir().mkpath(testenv::TempHome() + "/lists");
  const QString other = testenv::TempHome() + "/lists/other list.vuz";
  WriteAlarmFile(other, kNow + 3600, "From the command line");
  const QString strOldDir = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(testenv::TempHome() + "/lists"));
  CRingloxApp app;
  const bool bStarted = app.InitInstance({"other list.vuz"});
  // The directory is put back before the result is asserted: a failing ASSERT leaves the test at
  // once and would strand later tests in the wrong directory.
  QDir::setCurrent(strOldDir);
  ASSERT_TRUE(bStarted);
  // The relative name has been made absolute, so the document and the recent file list stay valid
  // after the working directory changes.
  EXPECT_EQ(app.GetDocument()->GetPathName(), other);
  ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
  EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "From the command line");
  EXPECT_EQ(platform::GetRecentFile(1), other);
  EXPECT_TRUE(m_boxes.Calls().empty());
  app.CloseMainFrame();
  app.ExitInstance();
}

// A named file that cannot be read: said so, the usual list, the file as it was.
TEST_F(StartUp, UnreadableNamedFileKeepsTheUsualListAndIsLeftAlone)
{
  const QString recent = testenv::TempHome() + "/recent.vuz";
  WriteAlarmFile(recent, kNow + 3600, "Recent");
  platform::AddToRecentFileList(recent);
  const QString bad = testenv::TempHome() + "/bad.vuz";
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("someone's notes, not an alarm list");
  }
  // Two ways to fail, a file with foreign content and one that does not exist, must end alike.
  for (const QString& named : {bad, testenv::TempHome() + "/missing.vuz"}) {
    // The boxes of the first pass are still in the list, so each pass counts from here.
    const std::size_t nBefore = m_boxes.Calls().size();
    CRingloxApp app;
    ASSERT_TRUE(app.InitInstance({named}));
    ASSERT_EQ(m_boxes.Calls().size(), nBefore + 1) << named.toStdString();
    EXPECT_EQ(m_boxes.Calls().back().strText, "Unable to read the alarm file " + named + ".");
    EXPECT_EQ(app.GetDocument()->GetPathName(), recent);
    ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
    EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "Recent");
    // The failed name must not enter the recent file list, or the next plain start would try it
    // first.
    EXPECT_EQ(platform::GetRecentFile(1), recent);
    app.CloseMainFrame();
    app.ExitInstance();
  }
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("someone's notes, not an alarm list"));
  // Setting a copy aside is for the unreadable default list, as the test near the end shows; a
  // file merely named on the command line gets no such copy.
  EXPECT_FALSE(QFile::exists(bad + ".damaged"));
}

// The second copy passes the file name on and ends with InitInstance returning false. The first
// acts on it from its event loop, hence the waiting checks instead of direct ones.
TEST_F(StartUp, SecondStartWithAFileOpensItInTheRunningCopy)
{
  WriteAlarmFile(CRingloxDoc::DefaultPathName(), kNow + 3600, "Mine");
  const QString other = testenv::TempHome() + "/other.vuz";
  WriteAlarmFile(other, kNow + 3600, "From the second start");
  CRingloxApp first;
  ASSERT_TRUE(first.InitInstance({}));
  // Hidden first, so that a visible window later proves the second start brought it up.
  first.GetMainFrame()->hide();

  // While a notice or dialog is open the file waits; the window comes up.
  auto pBusy =
      std::make_unique<platform::CBusyScope>(first.GetMainFrame()->GetActiveView()->State().m_busy);
  {
    CRingloxApp second;
    EXPECT_FALSE(second.InitInstance({other}));
    EXPECT_EQ(second.GetMainFrame(), nullptr);
    second.ExitInstance();
  }
  ASSERT_EVENTUALLY(first.GetMainFrame()->isVisible());
  // The window is up already; the extra 600 ms give a file opened too early time to show before
  // the path is checked.
  QTest::qWait(600);
  EXPECT_EQ(first.GetDocument()->GetPathName(), CRingloxDoc::DefaultPathName());
  // The scope is held by pointer so that it can end in mid-test; from here on the waiting file may
  // be opened.
  pBusy.reset();
  ASSERT_EVENTUALLY(first.GetDocument()->GetPathName() == other);
  // Looks at the view as well as the document, since the display must follow the newly opened
  // list.
  ASSERT_EQ(first.GetMainFrame()->GetActiveView()->ShownItems().size(), 1);
  EXPECT_EQ(first.GetMainFrame()->GetActiveView()->ShownItems().front()->GetDescription(),
            "From the second start");
  EXPECT_EQ(platform::GetRecentFile(1), other);

  // An unreadable one: the running copy says so and keeps its list.
  const QString bad = testenv::TempHome() + "/bad.vuz";
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a list");
  }
  {
    CRingloxApp second;
    EXPECT_FALSE(second.InitInstance({bad}));
    second.ExitInstance();
  }
  ASSERT_EVENTUALLY(m_boxes.Calls().size() == std::size_t(1));
  // The running copy names the file without its directory, whereas the message at a first start
  // gives the full path.
  EXPECT_EQ(m_boxes.Calls()[0].strText, "Unable to read the alarm file bad.vuz.");
  EXPECT_EQ(first.GetDocument()->GetPathName(), other);
  ASSERT_EQ(first.GetDocument()->GetAlarms().size(), 1u);
  first.CloseMainFrame();
  first.ExitInstance();
}

TEST_F(StartUp, MinimizedSwitchKeepsTheWindowHiddenAsStartMinimizedDoes)
{
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({"--minimized"}));
  EXPECT_FALSE(app.GetMainFrame()->isVisible());
  // Hidden does not mean idle: the check timer has to run without a window on screen.
  EXPECT_TRUE(app.GetMainFrame()->GetActiveView()->Timers().IsRunning(TIMER_CHECK));
  // The fallback of -1 differs from the expected 0, so a missing entry fails as well as a changed
  // one.
  EXPECT_EQ(platform::GetProfileInt("Settings", "StartMinimized", -1), 0)
      << "the setting is not changed";
  app.CloseMainFrame();
  app.ExitInstance();
}

// Follows one whole life of the application from an empty home: what start-up writes, what waits
// until the window closes, and what is given up at the very end.
TEST_F(StartUp, FirstStartMakesTheSettingsANewListAndStartsTheTimers)
{
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  EXPECT_TRUE(platform::GlobalFindAtom(kMarker));
  CMainFrame* pFrame = app.GetMainFrame();
  ASSERT_NE(pFrame, nullptr);
  EXPECT_TRUE(pFrame->isVisible());
  EXPECT_EQ(&AppServices(), &app);

  CRingloxDoc* pDoc = app.GetDocument();
  EXPECT_TRUE(pDoc->GetAlarms().empty());
  EXPECT_EQ(pDoc->m_actionsDefault.m_dwFlags, std::uint32_t(ACTION_POPUP));
  EXPECT_EQ(pDoc->GetPathName(), CRingloxDoc::DefaultPathName());
  EXPECT_EQ(platform::GetRecentFile(1), CRingloxDoc::DefaultPathName());

  // Read straight from the file rather than through the profile functions, to see what has really
  // reached the disk.
  QSettings f(ConfigFile(), QSettings::IniFormat);
  EXPECT_EQ(f.value("Settings/TimeServer").toString(), DefaultTimeServer());
  EXPECT_EQ(f.value("Settings/ViewRange").toInt(), ID_VIEW_ALL);
  // A default that is merely read is not written back; the view below still has AppOnTop switched
  // on.
  EXPECT_FALSE(f.contains("Settings/AppOnTop"));
  EXPECT_EQ(f.value("Clock/FaceName").toString(), "Arial");

  CRingloxView* pView = pFrame->GetActiveView();
  EXPECT_TRUE(pView->Timers().IsRunning(TIMER_CHECK));
  EXPECT_TRUE(pView->Timers().IsRunning(TIMER_REFRESH));
  EXPECT_FALSE(pView->Timers().IsRunning(TIMER_FLASH));
  EXPECT_TRUE(pView->State().m_bStayOnTop);
  EXPECT_TRUE(pView->State().m_bAppOnTop);  // AppOnTop defaults to 1
  EXPECT_TRUE(pFrame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(m_boxes.Calls().empty());

  // The file is created at the first save, which closing the view does.
  EXPECT_FALSE(QFile::exists(CRingloxDoc::DefaultPathName()));
  // Columns count from 0 here but from 1 in the settings, so column 2 is stored as Col3Width.
  pView->setColumnWidth(2, 321);
  app.CloseMainFrame();
  EXPECT_TRUE(QFile::exists(CRingloxDoc::DefaultPathName()));
  QSettings g(ConfigFile(), QSettings::IniFormat);
  EXPECT_EQ(g.value("WindowPos/Col3Width").toInt(), 321);
  EXPECT_TRUE(g.contains("WindowPos/Left"));
  // Closing the window does not release the marker; ExitInstance does.
  EXPECT_TRUE(platform::GlobalFindAtom(kMarker));
  app.ExitInstance();
  EXPECT_FALSE(platform::GlobalFindAtom(kMarker));
}

TEST_F(StartUp, SecondStartEndsAndBringsTheFirstWindowUp)
{
  CRingloxApp first;
  ASSERT_TRUE(first.InitInstance({}));
  first.GetMainFrame()->hide();

  CRingloxApp second;
  EXPECT_FALSE(second.InitInstance({}));
  // Since it does not own the marker, the second copy's ExitInstance must leave it in place.
  EXPECT_FALSE(second.m_bOwnsMarker);
  EXPECT_EQ(second.GetMainFrame(), nullptr);
  EXPECT_EQ(second.ExitInstance(), 0);

  ASSERT_EVENTUALLY(first.GetMainFrame()->isVisible());
  EXPECT_TRUE(platform::GlobalFindAtom(kMarker));  // the first one's marker is untouched
  // The second object was constructed later and is still alive, yet the services must remain those
  // of the first.
  EXPECT_EQ(&AppServices(), &first);
  first.CloseMainFrame();
  first.ExitInstance();
}

// A marker naming a live process that is not a running copy (its id reused
// by another program) refused every start, silently and with status 0.
TEST_F(StartUp, MarkerNamingAnUnrelatedLiveProcessDoesNotRefuse)
{
  // A live process with an id of its own is needed; sleeping 30 seconds keeps it there while the
  // application starts.
  QProcess unrelated;
  unrelated.start("/bin/sleep", {"30"});
  ASSERT_TRUE(unrelated.waitForStarted());
  {
    // Written by hand instead of with GlobalAddAtom, so that the marker can hold the id of another
    // process, as decimal digits.
    QDir().mkpath(QFileInfo(platform::AtomFilePath(kMarker)).absolutePath());
    QFile f(platform::AtomFilePath(kMarker));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(unrelated.processId()));
  }
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  EXPECT_TRUE(app.m_bOwnsMarker);
  EXPECT_TRUE(platform::GlobalFindAtom(kMarker));
  app.CloseMainFrame();
  app.ExitInstance();
  unrelated.kill();
  unrelated.waitForFinished();
}

// Fixes the order of choice: the top entry of the recent file list, then the default path. In the
// second round the entry still names the removed file, and the default list takes its place at the
// top.
TEST_F(StartUp, MostRecentFileIsLoadedBeforeTheDefaultFile)
{
  const QString recent = testenv::TempHome() + "/recent.vuz";
  WriteAlarmFile(recent, kNow + 3600, "Recent");
  WriteAlarmFile(CRingloxDoc::DefaultPathName(), kNow + 3600, "Default");
  platform::AddToRecentFileList(recent);
  {
    CRingloxApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
    EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "Recent");
    EXPECT_EQ(app.GetDocument()->GetPathName(), recent);
    app.CloseMainFrame();
    app.ExitInstance();
  }
  QFile::remove(recent);  // a missing most recent file: the default one
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
  EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "Default");
  EXPECT_EQ(platform::GetRecentFile(1), CRingloxDoc::DefaultPathName());
  app.CloseMainFrame();
  app.ExitInstance();
}

TEST_F(StartUp, DueQuestionAnsweredNoSkipsTheDueItems)
{
  WriteAlarmFile(CRingloxDoc::DefaultPathName(), kNow - 600);
  StoreUser("Settings/StartMinimized", 1);
  // Queued beforehand, because the question comes up inside InitInstance.
  m_boxes.Answer(platform::IDNO);
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  EXPECT_FALSE(app.GetMainFrame()->isVisible());  // minimised start: no window...
  ASSERT_EQ(m_boxes.Calls().size(), 1u);          // ...but the question all the same
  EXPECT_EQ(m_boxes.Calls()[0].strText, "There are 1 alarms due. Display alarms?");
  EXPECT_EQ(m_boxes.Calls()[0].strCaption, "Alarms Due");
  // nType holds the buttons and the icon together, so the part in question is masked out before
  // comparing.
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_TYPEMASK, unsigned(platform::MB_YESNO));
  // No marks the one-time alarm as complete, so it will not ring later.
  EXPECT_TRUE(app.GetDocument()->GetAlarms().front()->IsComplete());
  app.CloseMainFrame();
  app.ExitInstance();
}

TEST_F(StartUp, DueQuestionAnsweredYesLeavesTheItemsToRing)
{
  WriteAlarmFile(CRingloxDoc::DefaultPathName(), kNow - 600);
  m_boxes.Answer(platform::IDYES);
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  // The counterpart of the No case: the alarm stays incomplete and is left for the timer.
  EXPECT_FALSE(app.GetDocument()->GetAlarms().front()->IsComplete());
  app.CloseMainFrame();
  app.ExitInstance();
}

TEST_F(StartUp, TimerThatCannotBeCreatedIsReportedAndStartUpGoesOn)
{
  // Returning false makes the creation of that timer fail. The hook must be set before
  // InitInstance, which starts the timers; the refresh timer is let through to show that one
  // failure does not stop the other.
  platform::WindowTimers::SetCreateHook([](unsigned nId) { return nId != TIMER_CHECK; });
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, "Unable to initialize timers - no alarms will sound!");
  EXPECT_EQ(m_boxes.Calls()[0].strCaption, "Fatal Error");
  EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_ICONMASK, unsigned(platform::MB_ICONSTOP));
  EXPECT_TRUE(app.GetMainFrame()->GetActiveView()->Timers().IsRunning(TIMER_REFRESH));
  app.CloseMainFrame();
  app.ExitInstance();
}

TEST_F(StartUp, OnlyAppOnTopOneMakesTheWindowTopmost)
{
  // Any value but 1 counts as off, so 2 must not be treated as true.
  StoreUser("Settings/AppOnTop", 2);
  StoreUser("Settings/NotesOnly", 1);
  // AlwaysOnTop and AppOnTop are separate settings with separate flags in the view: this one sets
  // m_bStayOnTop, the other m_bAppOnTop.
  StoreUser("Settings/AlwaysOnTop", 0);
  StoreUser("Settings/ViewRange", ID_VIEW_THISWEEK);
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  CRingloxView* pView = app.GetMainFrame()->GetActiveView();
  EXPECT_FALSE(pView->State().m_bAppOnTop);
  EXPECT_FALSE(app.GetMainFrame()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(pView->m_bNotesOnly);
  EXPECT_FALSE(pView->State().m_bStayOnTop);
  EXPECT_EQ(app.GetDocument()->m_nViewRange, ID_VIEW_THISWEEK);
  app.CloseMainFrame();
  app.ExitInstance();
}

// Two rounds, first with the old list missing and then with it present. Both need a home without a
// list of its own, which is why the first round's traces are cleared in between.
TEST_F(StartUp, ImportOfThePreviousEdition)
{
  const QString old = testenv::TempHome() + "/lite/Ringlox Lite.vuz";
  QDir().mkpath(QFileInfo(old).absolutePath());
  {
    QSettings lite(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Lite");
    lite.setValue("Recent File List/File1", old);
  }
  // Its file is missing: the question is asked, Yes fails to copy.
  m_boxes.Answer(platform::IDYES);
  {
    CRingloxApp app;
    ASSERT_TRUE(app.InitInstance({}));
    // The question and then the failure; start-up still succeeds, with an empty list and the usual
    // default action.
    ASSERT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[0].strText, "A previous version has been found, import?");
    EXPECT_EQ(m_boxes.Calls()[0].nType & platform::MB_TYPEMASK, unsigned(platform::MB_YESNO));
    EXPECT_EQ(m_boxes.Calls()[1].strText, "Unable to copy file, import failed.");
    EXPECT_TRUE(app.GetDocument()->GetAlarms().empty());
    EXPECT_EQ(app.GetDocument()->m_actionsDefault.m_dwFlags, std::uint32_t(ACTION_POPUP));
    // Saved elsewhere, so that the second round finds no default file.
    app.GetDocument()->SetPathName(testenv::TempHome() + "/elsewhere.vuz");
    app.CloseMainFrame();
    app.ExitInstance();
  }
  ASSERT_FALSE(QFile::exists(CRingloxDoc::DefaultPathName()));
  // The first round left an entry in the recent file list; emptied, it cannot keep the second
  // round from asking about the import.
  platform::WriteProfileString("Recent File List", "File1", "");

  WriteAlarmFile(old, kNow + 3600, "Old edition");
  // Read inside a lambda so that the file is closed again before the application opens it.
  const QByteArray before = [&] {
    QFile f(old);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  m_boxes.Answer(platform::IDYES);
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(app.GetDocument()->GetAlarms().size(), 1u);
  EXPECT_EQ(app.GetDocument()->GetAlarms().front()->GetDescription(), "Old edition");
  // The imported alarms live on under the default path, so later changes do not go to the old
  // edition's file.
  EXPECT_EQ(app.GetDocument()->GetPathName(), CRingloxDoc::DefaultPathName());
  EXPECT_TRUE(QFile::exists(CRingloxDoc::DefaultPathName()));
  QFile f(old);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);  // the old file is not changed
  app.CloseMainFrame();
  app.ExitInstance();
}

TEST_F(StartUp, ImportDeclinedStartsANewList)
{
  const QString old = testenv::TempHome() + "/Ringlox Lite.vuz";
  WriteAlarmFile(old, kNow + 3600, "Old edition");
  {
    QSettings lite(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Lite");
    lite.setValue("Recent File List/File1", old);
  }
  m_boxes.Answer(platform::IDNO);
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  // Just the question: after No nothing is copied, so no failure can follow, although the old file
  // is readable.
  EXPECT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_TRUE(app.GetDocument()->GetAlarms().empty());
  app.CloseMainFrame();
  app.ExitInstance();
}

// Here the default list itself is unreadable. Closing saves an empty list under the same path, so
// the old content has to be set aside before that or it would be lost.
TEST_F(StartUp, UnreadableAlarmFileIsKeptAsideNotOverwritten)
{
  const QString path = CRingloxDoc::DefaultPathName();
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no alarm file, but someone's data");
  }
  CRingloxApp app;
  ASSERT_TRUE(app.InitInstance({}));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_TRUE(m_boxes.Calls()[0].strText.startsWith("Unable to read the alarm file"));
  EXPECT_TRUE(app.GetDocument()->GetAlarms().empty());
  app.CloseMainFrame();  // saves the new, empty list
  app.ExitInstance();
  QFile kept(path + ".damaged");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("this is no alarm file, but someone's data"));
}

TEST_F(StartUp, TextServicesFollowTheDocumentsFormats)
{
  // Held by pointer so that the application can be destroyed before the test ends.
  auto pApp = std::make_unique<CRingloxApp>();
  CRingloxApp& app = *pApp;
  ASSERT_TRUE(app.InitInstance({}));
  // Set after start-up: the services must read the document's formats at each call rather than
  // keep a copy from the start.
  app.GetDocument()->m_nDateFormat = 4;
  app.GetDocument()->m_nTimeFormat = 3;
  EXPECT_EQ(AppServices().FormatDate(CTime(kNow), false), "03/06/2007");
  // Time format 3 has no separator, giving 1705; the second argument asks for the colon form,
  // giving 17:05.
  EXPECT_EQ(AppServices().FormatTime(CTime(kNow), false, false), "1705");
  EXPECT_EQ(AppServices().FormatTime(CTime(kNow), true, false), "17:05");
  EXPECT_EQ(AppServices().GetDateEntryStyle(), 4);
  app.CloseMainFrame();
  app.ExitInstance();
  // The reference app is dangling from here on; AppServices() must still return a usable object.
  pApp.reset();
  // Without the application the defaults apply: code 0, the locale's pictures.
  EXPECT_EQ(AppServices().GetDateEntryStyle(), 0);
}
}  // namespace
