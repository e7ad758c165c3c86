/*
 * Writes and reads settings through the profile functions and compares them with what QSettings or
 * the raw file holds. The stores covered are the user's own, a previous edition's, a machine-wide
 * one and the sound scheme's keys. Paths lie below the test environment's temporary home. Batches
 * are tested last: they hold writes back from the file while reads already see them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "TestEnv.h"
#include "platform/Profile.h"

using namespace platform;

TEST(Profile, MissingValuesGiveTheirDefaults)
{
  EXPECT_EQ(GetProfileInt("Settings", "Nothing", 42), 42);
  EXPECT_EQ(GetProfileString("Settings", "Nothing", "x"), "x");
}

TEST(Profile, NumbersAndTextsRoundTripInTheUsersStore)
{
  ASSERT_TRUE(WriteProfileInt("Settings", "DateFormat", 3));
  ASSERT_TRUE(WriteProfileInt("Clock", "FontBKColor", 0xFFFFFF));
  ASSERT_TRUE(WriteProfileString("Settings", "SMTPServer", "mail.example.org"));
  EXPECT_EQ(GetProfileInt("Settings", "DateFormat", 0), 3);
  EXPECT_EQ(GetProfileInt("Clock", "FontBKColor", 0), 0xFFFFFF);
  EXPECT_EQ(GetProfileString("Settings", "SMTPServer"), "mail.example.org");

  // The store is the INI file under the private config home, sections as groups.
  QSettings file(testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf", QSettings::IniFormat);
  EXPECT_EQ(file.value("Settings/DateFormat").toInt(), 3);
  EXPECT_EQ(file.value("Settings/SMTPServer").toString(), "mail.example.org");
}

TEST(Profile, NonNumericTextReadsAsTheDefaultNumber)
{
  WriteProfileString("Settings", "DateFormat", "abc");
  // The default is 7 because a failed conversion would otherwise give 0 and hide the difference.
  EXPECT_EQ(GetProfileInt("Settings", "DateFormat", 7), 7);
}

TEST(Profile, NumbersWiderThan32BitsKeepTheirLowBits)
{
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Pro");
  // 4294967295 is 0xFFFFFFFF; its low 32 bits read as a signed int are -1. The value is written as
  // text directly with QSettings because it does not fit in an int.
  s.setValue("Clock/FontColor", QString("4294967295"));
  s.sync();
  EXPECT_EQ(GetProfileInt("Clock", "FontColor", 0), -1);
}

TEST(Profile, PreviousEditionAndMachineStores)
{
  EXPECT_EQ(GetPreviousEditionString("Recent File List", "File1"), "");
  {
    // The inner block matters: the destructor of QSettings writes pending changes out before the
    // value is read back.
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Ringlox Lite");
    old.setValue("Recent File List/File1", "/old/list.vuz");
  }
  EXPECT_EQ(GetPreviousEditionString("Recent File List", "File1"), "/old/list.vuz");

  const QString sys = testenv::TempHome() + "/etc-xdg";
  // Sends the system scope to the temporary home, as the real one is outside the test's reach.
  // Only QSettings objects created after this call use the new path.
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, sys);
  EXPECT_EQ(GetMachineString("1.0.0.1", "Name"), "");
  {
    QSettings m(QSettings::NativeFormat, QSettings::SystemScope, "Tarnwick", "Ringlox Pro");
    m.setValue("1.0.0.1/Name", "Ada Lovelace");
  }
  // QSettings normally falls back from user scope to system scope, so the profile read that
  // follows must be kept from finding this name too.
  EXPECT_EQ(GetMachineString("1.0.0.1", "Name"), "Ada Lovelace");
  // The machine value is no user value.
  EXPECT_EQ(GetProfileString("1.0.0.1", "Name"), "");
}

TEST(Profile, RecentFileListKeepsFourNewestFirstWithoutDuplicates)
{
  for (const char* f : {"/a.vuz", "/b.vuz", "/c.vuz", "/d.vuz", "/e.vuz", "/c.vuz"})
    AddToRecentFileList(f);
  // After the first five files the list is e, d, c, b, with a pushed out. Adding c again moves it
  // to the front instead of repeating it, giving c, e, d, b. Positions count from 1, and one past
  // the end gives an empty string.
  EXPECT_EQ(GetRecentFile(1), "/c.vuz");
  EXPECT_EQ(GetRecentFile(2), "/e.vuz");
  EXPECT_EQ(GetRecentFile(3), "/d.vuz");
  EXPECT_EQ(GetRecentFile(4), "/b.vuz");
  EXPECT_EQ(GetRecentFile(5), "");
}

TEST(SoundScheme, KeysExistOnceCreatedAndHoldOneDefaultValue)
{
  const QString key = "AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm\\.Current";
  QString v;
  EXPECT_FALSE(soundscheme::KeyExists(key));
  EXPECT_FALSE(soundscheme::ReadDefault(key, v));
  bool bNew = false;
  ASSERT_TRUE(soundscheme::CreateKey(key, &bNew));
  EXPECT_TRUE(bNew);
  // A key that was just created reads successfully as empty text, whereas a missing one fails to
  // read.
  EXPECT_TRUE(soundscheme::ReadDefault(key, v));
  EXPECT_EQ(v, "");
  ASSERT_TRUE(soundscheme::WriteDefault(key, "/s/bell.oga"));
  // Creating an existing key succeeds as well; bNew reports the difference, and the stored value
  // is kept.
  ASSERT_TRUE(soundscheme::CreateKey(key, &bNew));
  EXPECT_FALSE(bNew);
  ASSERT_TRUE(soundscheme::ReadDefault(key, v));
  EXPECT_EQ(v, "/s/bell.oga");
  // A parent of a key with a value is a key of its own only once created.
  EXPECT_FALSE(soundscheme::KeyExists("AppEvents\\Schemes\\Apps\\Ringlox Pro\\Alarm"));
}

TEST(SoundScheme, SystemDefaultIsTheFreedesktopAlarmSound)
{
  const QString f = SystemDefaultSoundFile();
  if (f.isEmpty())
    GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  // Only the end of the path is compared, since the data directory in front of it depends on the
  // system.
  EXPECT_TRUE(f.endsWith("sounds/freedesktop/stereo/alarm-clock-elapsed.oga")) << f.toStdString();
  EXPECT_TRUE(QFile::exists(f));
}

TEST(Profile, BatchWritesReachTheFileWhenTheOutermostBatchCloses)
{
  const QString path = testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf";
  {
    ProfileBatch outer;
    {
      ProfileBatch inner;
      WriteProfileInt("Settings", "TimeFormat", 2);
    }
    // The inner batch closing writes nothing yet.
    QFile early(path);
    // Looks into the file itself, because the profile functions would return the batch's pending
    // values. A file that does not exist yet passes too.
    EXPECT_FALSE(early.open(QIODevice::ReadOnly) && early.readAll().contains("TimeFormat"));
    WriteProfileString("Settings", "ICAO", "EDDF");
    // Read back inside the batch: the batch's own values.
    EXPECT_EQ(GetProfileInt("Settings", "TimeFormat", 0), 2);
    EXPECT_EQ(GetProfileString("Settings", "ICAO"), "EDDF");
  }
  // The outer batch has been destroyed by now, so both values must be in the file, including the
  // one written under the inner batch.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.contains("TimeFormat=2"));
  EXPECT_TRUE(text.contains("ICAO=EDDF"));
}
