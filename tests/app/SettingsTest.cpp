/*
 * Checks how settings, window position and column widths travel between the stored configuration
 * and memory: which defaults stand in for missing values, what is narrowed or clamped on the way,
 * and what is written back. Tests plant raw values with Store, run the load and save functions,
 * then look at the records or reopen the result through UserFile. A value has to be stored before
 * the load it should affect, and the file is opened for checking after the save. The clamp test
 * works on plain values and needs no storage.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "TestEnv.h"
#include "model/CAlarmRegValues.h"
#include "model/WindowLayout.h"
#include "platform/Profile.h"

namespace {
// Opens the file by its full path, so a check through it proves the place as well as the content.
// The QSettings is built directly in the caller's variable; it can be neither copied nor moved.
QSettings UserFile()
{
  return QSettings(testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf", QSettings::IniFormat);
}

// Writes past SaveSettings, so a test can plant numbers the save functions would narrow or clamp.
// The local QSettings writes its changes out when it is destroyed, before the caller's next step.
void Store(const char* section, const char* entry, const QVariant& v)
{
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Pro");
  s.setValue(QString(section) + "/" + entry, v);
}

TEST(Settings, LoadThenSaveOnAFreshProfileWritesEveryValueWithItsDefault)
{
  CAlarmRegValues v;
  LoadSettings(v);
  SaveSettings(v);
  QSettings f = UserFile();

  const std::pair<const char*, QVariant> settings[] = {{"StartMinimized", 0},
                                                       {"NumAlarms", 0},
                                                       {"AutoDelete", 0},
                                                       {"CycleSound", 0},
                                                       {"AutoMinimize", 0},
                                                       {"DefRemindAmt", 5},
                                                       {"DefRemindUnits", 0},
                                                       {"DefCountdownAmt", 5},
                                                       {"DefCountdownUnits", 0},
                                                       {"DateFormat", 0},
                                                       {"TimeFormat", 0},
                                                       {"CheckForMailAmount", 5},
                                                       {"CheckForMail", 0},
                                                       {"AlwaysOnTop", 1},
                                                       {"OpenToCal", 0},
                                                       {"NotesOnly", 0},
                                                       {"EmailAddress", ""},
                                                       {"SMTPServer", ""},
                                                       {"SMTPPort", 25},
                                                       {"SMTPSecurity", 0},
                                                       {"SMTPLogin", 0},
                                                       {"SMTPUser", ""},
                                                       {"SMTPAllowPlainLogin", 0},
                                                       {"TimeServer", DefaultTimeServer()},
                                                       {"Name", ""},
                                                       {"ICAO", ""},
                                                       {"TrayIcon", 1},
                                                       {"Notifications", 1},
                                                       {"CalDavUrl", ""},
                                                       {"CalDavUser", ""},
                                                       {"CalDavSyncMinutes", 0}};
  f.beginGroup("Settings");
  // The count catches what the loop cannot. An extra key is not in the table, and a missing key
  // reads as an empty string, which would match a row that expects an empty value.
  EXPECT_EQ(f.childKeys().size(), int(std::size(settings)));
  // Both sides are compared as text because an INI file does not keep the type of a number: the
  // default 5 comes back as "5".
  for (const auto& [key, value] : settings)
    EXPECT_EQ(f.value(key).toString(), value.toString()) << key;
  // Without this the next beginGroup would nest, and the clock keys would be looked up under
  // Settings/Clock.
  f.endGroup();

  const std::pair<const char*, QVariant> clock[] = {{"ClDateFormat", "ddd, M/d "},
                                                    {"ClTimeFormat", "h:mm"},
                                                    {"TimeFirst", 0},
                                                    {"FaceName", "Arial"},
                                                    {"FontWeight", 400},
                                                    {"Italic", 1},
                                                    {"CharSet", 0},
                                                    {"PointSize", 100},
                                                    {"FontColor", 0},
                                                    {"FontBKColor", 0xFFFFFF},
                                                    {"NoFontBkColor", 1},
                                                    {"SysFont", 1},
                                                    {"ExtraClockWidth", 0},
                                                    {"ExtraClockHeight", 0},
                                                    {"VDiff", 0}};
  f.beginGroup("Clock");
  EXPECT_EQ(f.childKeys().size(), int(std::size(clock)));
  for (const auto& [key, value] : clock)
    EXPECT_EQ(f.value(key).toString(), value.toString()) << key;
  f.endGroup();

  // Show and Split belong to the window position: not written here.
  EXPECT_FALSE(f.contains("WindowPos/Show"));
  // The TimeServer row compares the file with this same function, so it would also pass if both
  // were empty.
  EXPECT_FALSE(DefaultTimeServer().isEmpty());
}

TEST(Settings, StoredValuesComeBackAndBytesAreNarrowed)
{
  Store("Settings", "DateFormat", 4);
  Store("Settings", "AutoDelete", 7);  // any non-zero number is on
  Store("Settings", "SMTPServer", "smtp.example.org");
  Store("Clock", "Italic", 256);  // only the low byte: 0
  // Only the low byte survives: 0x1A2 becomes 0xA2.
  Store("Clock", "CharSet", 0x1A2);
  Store("Clock", "SysFont", 256);  // a truth value: not 0, so 1
  Store("Clock", "NoFontBkColor", 0);
  Store("Clock", "FontBKColor", 0x00336699);
  Store("WindowPos", "Show", 3);
  Store("WindowPos", "Split", -1);  // read unclamped
  Store("Settings", "TrayIcon", 0);
  Store("Settings", "Notifications", 0);
  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_EQ(v.m_nDateFormat, 4);
  EXPECT_TRUE(v.m_bAutoDelete);
  EXPECT_EQ(v.m_strSMTPServer, "smtp.example.org");
  EXPECT_EQ(v.m_byItalic, 0);
  EXPECT_EQ(v.m_byCharSet, 0xA2);
  EXPECT_TRUE(v.m_bSysFont);
  EXPECT_FALSE(v.m_bNoFontBkColor);
  EXPECT_EQ(v.m_crFontBkColor, 0x00336699u);
  EXPECT_EQ(v.m_nShow, 3);
  // LoadSettings passes the split on raw. The same -1 read through LoadWindowPos comes out as 150.
  EXPECT_EQ(v.m_nSplit, -1);
  EXPECT_FALSE(v.m_bTrayIcon);
  EXPECT_FALSE(v.m_bNotifications);

  SaveSettings(v);
  QSettings f = UserFile();
  // Yes/no values go back as stored; bytes as narrowed.
  EXPECT_EQ(f.value("Settings/AutoDelete").toInt(), 7);
  EXPECT_EQ(f.value("Clock/Italic").toInt(), 0);
  EXPECT_EQ(f.value("Clock/SysFont").toInt(), 256);
  EXPECT_EQ(f.value("Settings/TrayIcon").toInt(), 0);
  EXPECT_EQ(f.value("Settings/Notifications").toInt(), 0);
}

// A yes/no value keeps its stored number through load and save as long as its truth does not
// change: 2 stays 2 and -1 stays -1. Once switched it is written as plain 0 or 1, so NotesOnly
// goes from 5 to 0 and CycleSound from its default 0 to 1.
TEST(Settings, YesNoValuesAreWrittenBackAsRead)
{
  Store("Settings", "AutoDelete", 2);
  Store("Settings", "CheckForMail", 7);  // only stored and written back
  Store("Settings", "StartMinimized", -1);
  Store("Settings", "NotesOnly", 5);
  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_TRUE(v.m_bAutoDelete);
  EXPECT_TRUE(v.m_bCheckForMail);
  // The user switches one off and one on (as the options sheet does).
  v.m_bNotesOnly = false;
  v.m_bCycleSound = true;
  SaveSettings(v);
  QSettings f = UserFile();
  EXPECT_EQ(f.value("Settings/AutoDelete").toInt(), 2);
  EXPECT_EQ(f.value("Settings/CheckForMail").toInt(), 7);
  EXPECT_EQ(f.value("Settings/StartMinimized").toInt(), -1);
  EXPECT_EQ(f.value("Settings/NotesOnly").toInt(), 0);
  EXPECT_EQ(f.value("Settings/CycleSound").toInt(), 1);
  EXPECT_EQ(f.value("Settings/AlwaysOnTop").toInt(), 1);  // missing: its default
  // A record never loaded writes plain values.
  CAlarmRegValues fresh;
  fresh.m_bAutoDelete = true;
  SaveSettings(fresh);
  EXPECT_EQ(UserFile().value("Settings/AutoDelete").toInt(), 1);
}

TEST(Settings, NameDefaultsToTheMachineWideValue)
{
  // Moves the machine-wide settings into the test's own folder. It has to come before the
  // system-scope object below is made, because setPath does not affect existing QSettings objects.
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                     testenv::TempHome() + "/etc-xdg");
  {
    QSettings m(QSettings::NativeFormat, QSettings::SystemScope, "Tarnwick", "Ringlox Pro");
    m.setValue("1.0.0.1/Name", "Grace Hopper");
  }
  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_EQ(v.m_strName, "Grace Hopper");
  // The user's own entry outranks the machine-wide one, which is still stored.
  Store("Settings", "Name", "Ada");
  LoadSettings(v);
  EXPECT_EQ(v.m_strName, "Ada");
  Store("Settings", "Name", "");  // an empty name is a value too
  // The fallback depends on whether the user's entry exists, not on whether it has text, so the
  // machine-wide name does not return here.
  LoadSettings(v);
  EXPECT_EQ(v.m_strName, "");
}

// The default server stands in for a missing entry only. A user who cleared the field keeps it
// cleared at the next load.
TEST(Settings, EmptyTimeServerStaysEmpty)
{
  Store("Settings", "TimeServer", "");
  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_EQ(v.m_strTimeServer, "");
}

// One stored rectangle and split with the values expected after clamping. The split has its own
// expected field because it is judged apart from the rectangle.
struct RectCase {
  CLayoutRect stored;
  int nSplit;
  CLayoutRect expected;
  int nExpectedSplit;
};

// One bad edge replaces the whole rectangle with the default, not just that edge: a Left of -1
// also discards a good Top, Right and Bottom. A bad split becomes 150 and leaves the rectangle
// alone. The last row breaks both, and both are replaced.
TEST(WindowLayout, ClampsOfTheRectangleAndTheSplitAreIndependent)
{
  const CLayoutRect def;
  const RectCase cases[] = {
      {{10, 20, 800, 600}, 5, {10, 20, 800, 600}, 5},
      {{3001, 20, 3002, 600}, 5, def, 5},  // Left above 3000
      {{400, 20, 300, 600}, 5, def, 5},    // Right smaller than Left
      {{10, 600, 800, 20}, 5, def, 5},     // Bottom above Top
      {{-1, 20, 800, 600}, 5, def, 5},
      {{10, 20, 800, 3001}, 5, def, 5},
      {{0, 0, 3000, 3000}, 3000, {0, 0, 3000, 3000}, 3000},  // the limits themselves
      {{10, 20, 800, 600}, -1, {10, 20, 800, 600}, 150},     // only the split
      {{10, 20, 800, 600}, 3001, {10, 20, 800, 600}, 150},
      {{-5, 20, 800, 600}, -5, def, 150},
  };
  for (const RectCase& c : cases) {
    // ClampWindowPos changes its arguments in place, so it gets copies and the failure text can
    // still show the stored values.
    CLayoutRect rc = c.stored;
    int nSplit = c.nSplit;
    ClampWindowPos(rc, nSplit);
    EXPECT_EQ(rc, c.expected) << c.stored.left << "," << c.stored.top << "," << c.stored.right
                              << "," << c.stored.bottom;
    EXPECT_EQ(nSplit, c.nExpectedSplit) << c.nSplit;
  }
}

TEST(WindowLayout, LoadClampsWhatIsStoredAndSaveWritesTheClampedValues)
{
  CLayoutRect rc;
  // Starting from 0 shows that the load really sets both numbers, since the defaults expected
  // below are 1.
  int nShow = 0, nSplit = 0;
  LoadWindowPos(rc, nShow, nSplit);
  EXPECT_EQ(rc, CLayoutRect{});
  EXPECT_EQ(nShow, 1);
  // A missing split is 1, while an out-of-range one becomes 150 further down: two different
  // fallbacks.
  EXPECT_EQ(nSplit, 1);

  // Left alone is enough to bring back the default rectangle. Show has no such limit here, and its
  // 3 passes through.
  Store("WindowPos", "Left", 3001);
  Store("WindowPos", "Split", -1);
  Store("WindowPos", "Show", 3);
  LoadWindowPos(rc, nShow, nSplit);
  EXPECT_EQ(rc, CLayoutRect{});
  EXPECT_EQ(nSplit, 150);
  EXPECT_EQ(nShow, 3);

  // Right 50 is smaller than Left 100, so the default rectangle is written instead, with its Left
  // of 50 and Right of 500. The split 4000 is over the limit and is written as 150.
  SaveWindowPos({100, 100, 50, 400}, 1, 4000);
  QSettings f = UserFile();
  EXPECT_EQ(f.value("WindowPos/Left").toInt(), 50);
  EXPECT_EQ(f.value("WindowPos/Right").toInt(), 500);
  EXPECT_EQ(f.value("WindowPos/Split").toInt(), 150);
  // Values within the limits survive save and load unchanged and replace the clamped ones written
  // above.
  SaveWindowPos({100, 110, 900, 700}, 3, 2);
  LoadWindowPos(rc, nShow, nSplit);
  EXPECT_EQ(rc, (CLayoutRect{100, 110, 900, 700}));
  EXPECT_EQ(nShow, 3);
  EXPECT_EQ(nSplit, 2);
}

TEST(WindowLayout, ColumnWidthsAbove4000ReadAs100AndNegativeOnesPassOn)
{
  int w[4];
  LoadColumnWidths(w[0], w[1], w[2], w[3]);
  EXPECT_EQ(w[0], 100);
  EXPECT_EQ(w[3], 100);
  // 4000 is the largest width kept, so 5000 reads as 100, the same as a missing entry. There is no
  // lower limit: -20 and 0 come back as stored.
  Store("WindowPos", "Col1Width", 4000);
  Store("WindowPos", "Col2Width", 5000);
  Store("WindowPos", "Col3Width", -20);
  Store("WindowPos", "Col4Width", 0);
  LoadColumnWidths(w[0], w[1], w[2], w[3]);
  EXPECT_EQ(w[0], 4000);
  EXPECT_EQ(w[1], 100);
  EXPECT_EQ(w[2], -20);
  EXPECT_EQ(w[3], 0);
  // Widths are checked on reading, not on writing. The 5000 stored here would therefore come back
  // as 100 at the next load.
  SaveColumnWidths(1, 5000, -3, 4);
  QSettings f = UserFile();
  EXPECT_EQ(f.value("WindowPos/Col2Width").toInt(), 5000);  // written unchanged
  EXPECT_EQ(f.value("WindowPos/Col3Width").toInt(), -3);
}
}  // namespace
