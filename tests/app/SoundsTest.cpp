/*
 * Checks the path of an alarm sound, from the file registered for its event through the player to
 * the message shown on failure, and the chooser that picks sound and program files. A fake player
 * and scripted message boxes record what would be heard and shown, so most tests ring through
 * PlayAlarmSound and then read the records. The chooser tests catch the request the application
 * makes through a hook. One of them then builds the real dialog from that request and reads the
 * names it lists for a folder of sample files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestEnv.h"
#include "app/CRingloxApp.h"
#include "desktop/FileChooser.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "desktop/SoundPlayer.h"
#include "schedule/CRingloxDoc.h"

namespace {
// The sound failure is reported from a zero timer; one started after it has
// run once every report queued before it has.
void AfterQueuedReports()
{
  bool bRan = false;
  QTimer::singleShot(0, [&] { bRan = true; });
  EXPECT_EVENTUALLY(bRan);
}

// Compared for full equality, so any change to the program's wording has to be made here too.
const char* const kPlayFailed =
    "Unable to play sound specified for Alarm. Check to insure the sound chosen for your "
    "alarms in Control Panel/Sounds is valid.";

// Stands in for the audio output: it makes no sound, notes each call and answers with bResult. A
// test imitates a failure found after the start by calling the m_onError handler itself.
class FakePlayer : public platform::ISoundPlayer {
 public:
  bool Play(const QString& strFile, bool bLoop) override
  {
    // Noted before the answer is given, so refused plays are counted as well.
    plays.push_back({strFile, bLoop});
    return bResult;
  }
  void Stop() override { ++nStops; }

  struct PlayCall {
    QString strFile;
    bool bLoop;
  };
  std::vector<PlayCall> plays;
  int nStops = 0;
  bool bResult = true;
};

class Sounds : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The fake goes in before start-up, so the application has it from the beginning.
    platform::SetSoundPlayer(&m_player);
    ASSERT_TRUE(m_app.InitInstance({}));
    // Created after InitInstance, so Calls() holds nothing from start-up and tests can count from
    // zero.
    m_boxes = std::make_unique<platform::ScriptedMessageBoxes>();
  }
  void TearDown() override
  {
    // The application shuts down while the fake is still installed. The pointer is cleared last,
    // before m_player itself is destroyed.
    m_app.CloseMainFrame();
    m_app.ExitInstance();
    platform::SetSoundPlayer(nullptr);
  }
  // Replaces the file start-up registered for the event, so it has to run after InitInstance, as
  // it does in the test bodies.
  void SetEventSound(const char* event, const QString& file)
  {
    platform::soundscheme::WriteDefault(
        QString("AppEvents\\Schemes\\Apps\\Ringlox Pro\\%1\\.Current").arg(event), file);
  }

  // Declared before m_app and so destroyed after it: the player outlives the application that uses
  // it.
  FakePlayer m_player;
  CRingloxApp m_app;
  std::unique_ptr<platform::ScriptedMessageBoxes> m_boxes;
};

TEST(SoundEvents, FirstRegistrationSeedsTheSystemSoundThenTheEventsOwnValueIsUsed)
{
  const QString sys = platform::SystemDefaultSoundFile();
  // Without an installed sound there is no file name to recognise as the seeded one.
  if (sys.isEmpty())
    GTEST_SKIP() << "no system alarm sound installed (sound-theme-freedesktop)";
  CRingloxApp app;  // not started: the services alone
  namespace ss = platform::soundscheme;
  const QString current = "AppEvents\\Schemes\\Apps\\Ringlox Pro\\Countdown\\.Current";
  EXPECT_FALSE(ss::KeyExists(current));
  // The key does not exist yet, so this call creates it with the system sound and returns that
  // file.
  EXPECT_EQ(app.RegisterSoundEvent(SOUND_COUNTDOWN), sys);
  EXPECT_TRUE(ss::KeyExists(current));
  QString title;
  ASSERT_TRUE(ss::ReadDefault("AppEvents\\Schemes\\Apps\\Ringlox Pro", title));
  EXPECT_EQ(title, "Ringlox Pro");
  // Registering one event leaves the other untouched; Alarm gets its key from its own first call
  // below.
  EXPECT_FALSE(ss::KeyExists("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm\\.Current"));

  EXPECT_EQ(app.RegisterSoundEvent(SOUND_COUNTDOWN), sys);  // second call: from the key
  ss::WriteDefault(current, "/home/me/ding.wav");
  EXPECT_EQ(app.RegisterSoundEvent(SOUND_COUNTDOWN), "/home/me/ding.wav");
  // Every type but 2 is the alarm event.
  EXPECT_EQ(app.RegisterSoundEvent(SOUND_ALARM), sys);
  EXPECT_TRUE(ss::KeyExists("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm\\.Current"));
  ss::WriteDefault("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm\\.Current", "/a.wav");
  EXPECT_EQ(app.RegisterSoundEvent(1), "/a.wav");
  EXPECT_EQ(app.RegisterSoundEvent(5), "/a.wav");
}

// The test makes no call of its own: InitInstance in SetUp must already have created both keys.
TEST_F(Sounds, StartUpRegistersBothEvents)
{
  namespace ss = platform::soundscheme;
  EXPECT_TRUE(ss::KeyExists("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm\\.Current"));
  EXPECT_TRUE(ss::KeyExists("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Countdown\\.Current"));
}

TEST_F(Sounds, CycleSoundRepeatsAlarmsButNeverCountdowns)
{
  SetEventSound("Alarm", "/s/alarm.oga");
  SetEventSound("Countdown", "/s/countdown.oga");
  struct Case {
    bool bCycle;
    int nType;
    const char* file;
    bool bLoop;
  };
  // A sound loops when cycling is on and the type is not 2. With cycling on, type 3 plays the
  // alarm file in a loop, while type 2 plays the countdown file once.
  const Case cases[] = {
      {true, 0, "/s/alarm.oga", true},       {true, 2, "/s/countdown.oga", false},
      {true, 3, "/s/alarm.oga", true},       {false, 0, "/s/alarm.oga", false},
      {false, 2, "/s/countdown.oga", false},
  };
  for (const Case& c : cases) {
    m_app.GetDocument()->m_bCycleSound = c.bCycle;
    // Cleared for each case, so the size check below sees this ring alone.
    m_player.plays.clear();
    m_app.PlayAlarmSound(c.nType, true);
    ASSERT_EQ(m_player.plays.size(), 1u);
    EXPECT_EQ(m_player.plays[0].strFile, c.file);
    EXPECT_EQ(m_player.plays[0].bLoop, c.bLoop) << c.bCycle << " " << c.nType;
  }
  // Starting a sound does not call Stop first. The one stop counted below comes from passing
  // false.
  EXPECT_EQ(m_player.nStops, 0);
  m_app.PlayAlarmSound(SOUND_ALARM, false);
  EXPECT_EQ(m_player.nStops, 1);
  EXPECT_TRUE(m_boxes->Calls().empty());
}

// An event whose key exists but names no file is the user's choice of silence. It is not seeded
// again with the system sound and does not count as a failure.
TEST_F(Sounds, AnEventSetToNoSoundPlaysNothingAndSaysNothing)
{
  SetEventSound("Alarm", "");
  m_app.PlayAlarmSound(SOUND_ALARM, true);
  EXPECT_TRUE(m_player.plays.empty());
  EXPECT_TRUE(m_boxes->Calls().empty());
}

TEST_F(Sounds, FailureToPlayShowsTheMessageOncePerRun)
{
  SetEventSound("Alarm", "/nowhere/missing.wav");
  m_player.bResult = false;
  // A refusal known at once is reported before PlayAlarmSound returns, so the box is there without
  // running the event loop.
  m_app.PlayAlarmSound(SOUND_ALARM, true);
  ASSERT_EQ(m_boxes->Calls().size(), 1u);
  EXPECT_EQ(m_boxes->Calls()[0].strText, kPlayFailed);
  EXPECT_EQ(m_boxes->Calls()[0].nType & platform::MB_TYPEMASK, unsigned(platform::MB_OK));

  // Later rings still try to play, but the user is told once per run
  // (without an audio server every ring would fail).
  m_app.PlayAlarmSound(SOUND_ALARM, true);
  // The player now accepts the file and reports the error afterwards. Both kinds of failure share
  // the one message per run, so this brings no second box.
  m_player.bResult = true;
  m_app.PlayAlarmSound(SOUND_ALARM, true);
  ASSERT_TRUE(m_player.m_onError);
  m_player.m_onError();
  // A late error is reported from the event loop. Without this wait the count below could be taken
  // before a second box had its chance to appear.
  AfterQueuedReports();
  EXPECT_EQ(m_player.plays.size(), 3u);
  EXPECT_EQ(m_boxes->Calls().size(), 1u);
}

TEST_F(Sounds, AFailureThePlayerFindsLaterIsReportedFromTheEventLoopOnce)
{
  SetEventSound("Alarm", "/nowhere/missing.wav");
  m_app.PlayAlarmSound(SOUND_ALARM, true);
  ASSERT_TRUE(m_player.m_onError);
  m_player.m_onError();
  // The second error arrives before the loop has shown anything for the first, and the two must
  // still end in one box.
  m_player.m_onError();
  EXPECT_TRUE(m_boxes->Calls().empty());  // not from inside the player's signal
  ASSERT_EVENTUALLY(!m_boxes->Calls().empty());
  AfterQueuedReports();
  ASSERT_EQ(m_boxes->Calls().size(), 1u);
  EXPECT_EQ(m_boxes->Calls()[0].strText, kPlayFailed);
}

TEST_F(Sounds, RealPlayerRefusesAMissingFile)
{
  // Uses the real player directly, beside the fake that the application holds.
  auto player = platform::CreateMediaSoundPlayer();
  testenv::LogCapture log;
  EXPECT_FALSE(player->Play("/nowhere/missing.wav", false));
  EXPECT_THAT(log.Text().toStdString(),
              ::testing::HasSubstr("ringlox.desktop: cannot play /nowhere/missing.wav"));
  player->Stop();
}

TEST(ChooseFile, TitleFiltersAndAnswer)
{
  CRingloxApp app;
  std::vector<platform::OpenFileRequest> seen;
  // The hook answers in place of the dialog. The request is stored before the size is tested, so
  // the first call sees size 1 and gets a file; later calls get an empty name, as if cancelled.
  platform::SetOpenFileHook([&](const platform::OpenFileRequest& r) {
    seen.push_back(r);
    return seen.size() == 1 ? QString("/music/wake.mp3") : QString();
  });
  EXPECT_EQ(app.ChooseFile(FILE_MEDIA), "/music/wake.mp3");
  EXPECT_EQ(app.ChooseFile(FILE_PROGRAM), "");  // cancelled
  // 7 is neither of the two known kinds, so the request offers the plain "All files" filter alone.
  app.ChooseFile(7);
  // The hook refers to the local list, so it is removed before the test ends.
  platform::SetOpenFileHook({});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].strTitle, "Choose File");
  EXPECT_TRUE(seen[0].bMustExist);
  EXPECT_TRUE(seen[0].strFilter.startsWith("Sound and Video Files|*.oga;*.ogg;*.opus;"));
  EXPECT_TRUE(seen[0].strFilter.contains("|Media Files (all types)|*.wav;*.snd;"));
  EXPECT_TRUE(
      seen[0].strFilter.contains("|MIDI Files (*.mid; *.midi; *.rmi)|*.mid; *.midi; *.rmi|"));
  EXPECT_TRUE(seen[0].strFilter.endsWith("|All Files (*.*)|*.*||"));
  EXPECT_TRUE(seen[1].strFilter.startsWith("Programs|*|Program Files (all types)|*.exe;*.com;"));
  // The number is the position of the filter that goes by the execute bit: 0 is "Programs", the
  // first label. The media request has none and carries -1.
  EXPECT_EQ(seen[1].nExecutableFilter, 0);
  EXPECT_EQ(seen[0].nExecutableFilter, -1);
  EXPECT_TRUE(seen[1].strFilter.contains("|Internet Shortcuts (*.url)|*.url|"));
  EXPECT_EQ(seen[2].strFilter, "All files (*.*)|*.*||");
  // Every label has its patterns.
  EXPECT_EQ(platform::QtFilters(seen[0].strFilter).size(), 11);
  EXPECT_EQ(platform::QtFilters(seen[1].strFilter).size(), 8);
}

// Points the chooser at dir and waits until the folder is read.
bool LoadDir(QFileDialog& dlg, const QString& dir)
{
  auto* pModel = dlg.findChild<QFileSystemModel*>();
  if (!pModel)
    return false;
  bool bLoaded = false;
  // Connected before setDirectory, so the signal for this folder cannot be missed.
  QObject::connect(pModel, &QFileSystemModel::directoryLoaded, &dlg, [&] { bLoaded = true; });
  dlg.setDirectory(dir);
  EXPECT_EVENTUALLY(bLoaded);
  QCoreApplication::processEvents();
  return bLoaded;
}

// The names the chooser's list shows under its selected filter.
QStringList ShownNames(QFileDialog& dlg)
{
  QCoreApplication::processEvents();
  auto* pList = dlg.findChild<QListView*>(QStringLiteral("listView"));
  if (!pList)
    return {"no list"};
  // This text matches no expected list, so a missing view shows up as a readable failure.
  QStringList names;
  const QModelIndex root = pList->rootIndex();
  for (int i = 0; i < pList->model()->rowCount(root); ++i)
    names << pList->model()->index(i, 0, root).data().toString();
  // Sorted so the comparison does not depend on the order in which the view lists folders and
  // files.
  names.sort();
  return names;
}

// The model applies a new filter later, from its own timer.
#define EXPECT_SHOWN(dlg, expected)                     \
  do {                                                  \
    const QStringList want = (expected);                \
    EXPECT_EVENTUALLY(ShownNames(dlg) == want)          \
        << ShownNames(dlg).join(',').toStdString();     \
  } while (false)

// What a Linux user sees: programs have no extension but the execute bit,
// and the desktop's sounds are Ogg files like the program's own default.
TEST(ChooseFile, ChoosersListProgramsByTheExecuteBitAndTheDesktopsSoundTypes)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"runme", "notes", "alarm-clock-elapsed.oga", "song.flac", "tool.exe"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Only "runme" gets the execute bit. "tool.exe" stays without it, which lets the test tell the
  // two kinds of program filter apart.
  ASSERT_TRUE(QFile::setPermissions(dir.filePath("runme"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));

  CRingloxApp app;
  std::vector<platform::OpenFileRequest> seen;
  platform::SetOpenFileHook([&](const platform::OpenFileRequest& r) {
    seen.push_back(r);
    return QString();
  });
  app.ChooseFile(FILE_PROGRAM);
  app.ChooseFile(FILE_MEDIA);
  platform::SetOpenFileHook({});
  ASSERT_EQ(seen.size(), 2u);

  const auto pPrograms = platform::MakeOpenFileDialog(nullptr, seen[0]);
  ASSERT_TRUE(LoadDir(*pPrograms, dir.path()));
  // The folder stays listed so the user can move into it; "tool.exe" is left out for want of the
  // execute bit. The extra parentheses keep the preprocessor from splitting the list at its comma.
  EXPECT_SHOWN(*pPrograms, (QStringList{"runme", "sub"}));
  // The Windows filters are still there, and "All Files" shows everything.
  const QStringList programFilters = pPrograms->nameFilters();
  ASSERT_GE(programFilters.size(), 3);
  pPrograms->selectNameFilter(programFilters[2]);  // Applications (*.exe;*.com)
  EXPECT_SHOWN(*pPrograms, (QStringList{"sub", "tool.exe"}));
  pPrograms->selectNameFilter(programFilters.back());
  EXPECT_SHOWN(*pPrograms, (QStringList{"alarm-clock-elapsed.oga", "notes", "runme", "song.flac",
                                        "sub", "tool.exe"}));

  const auto pMedia = platform::MakeOpenFileDialog(nullptr, seen[1]);
  ASSERT_TRUE(LoadDir(*pMedia, dir.path()));
  // The first media filter is active from the start and takes both Ogg and FLAC files, while the
  // programs and "notes" are hidden.
  EXPECT_SHOWN(*pMedia, (QStringList{"alarm-clock-elapsed.oga", "song.flac", "sub"}));
}
}  // namespace
