/*
 * Pins the alarm file format byte for byte and checks that damaged files are refused. Lists built
 * in memory go through Write, and the bytes are compared with ones put together by hand in
 * FileBytes or read back through Read, which also checks that nothing is left over. Broken input
 * goes through ReadError, which returns the cause and checks that the caller's contents are
 * untouched. The later tests cover the version sniffer and LoadAlarmFileAnyVersion, which starts
 * from a sniffed or wrong version. Tests that compare default items with fixed bytes need the
 * clock held by the AlarmFile fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "TestEnv.h"
#include "model/CAlarmFile.h"

namespace {

constexpr std::int64_t kTea = 1262340000;  // Friday 2010-01-01 10:00:00 UTC

QByteArray Write(const CAlarmList& list, std::int32_t nChangeCount = 0,
                 const CActions& defaults = CActions())
{
  QByteArray out;
  CArchive ar(&out);
  StoreAlarmFile(ar, nChangeCount, list, defaults);
  // The flush has to come before the return: ar is still alive when out is handed back, so bytes
  // it still buffered would be missing from the result.
  ar.Flush();
  return out;
}

CAlarmFileContents Read(const QByteArray& bytes, int nVersion = 3)
{
  CAlarmFileContents c;
  CArchive ar(bytes);
  LoadAlarmFile(ar, nVersion, c);
  // Reading to the last byte is part of every check made through this helper. A reader that
  // skipped a field or stopped early could still return a plausible list, and the leftover bytes
  // would show it.
  EXPECT_EQ(ar.BytesLeft(), 0);
  return c;
}

// The read error of a file, or -1 when it reads.
int ReadError(const QByteArray& bytes, int nVersion = 3)
{
  CAlarmFileContents c;
  // A marker set before the read. If LoadAlarmFile filled in the default actions before it failed,
  // this value would be gone when the handler looks.
  c.actionsDefault.m_dwFlags = 0x41;
  CArchive ar(bytes);
  try {
    LoadAlarmFile(ar, nVersion, c);
  } catch (const CArchiveException& e) {
    // Nothing of a failed read reaches the caller.
    EXPECT_TRUE(c.list.empty());
    EXPECT_EQ(c.actionsDefault.m_dwFlags, 0x41u);
    return e.m_cause;
  }
  return -1;
}

// The list holds unique pointers, and the elements of an initializer list are const and can't be
// moved from, so each item is copied into an allocation of its own. The arguments stay independent
// of the list.
CAlarmList ListOf(std::initializer_list<CAlarmInfo> items)
{
  CAlarmList list;
  for (const auto& i : items) list.push_back(std::make_unique<CAlarmInfo>(i));
  return list;
}

// One record of the program's own files with empty texts and actions.
FileBytes& EmptyRecordFields(FileBytes& b, std::int64_t t, std::uint8_t days)
{
  // These fields take 55 bytes: 4+4 for the first two numbers, 12+1 twice for a time and an empty
  // text, 4+4+1 for the recurrence and its days, and 4+4+4 for the rest. The caller writes the
  // record's tag before them and the action set after them. Offsets such as 6 + 16 + 55 further
  // down depend on this sum.
  return b.i32(0)
      .i32(0)
      .time12(t)
      .str("")
      .time12(t)
      .str("")
      .i32(RECUR_DAYS)
      .i32(1)
      .u8(days)
      .i32(0)
      .i32(0)
      .i32(DATE_NEVER);
}

// Holds the clock at kTea, because a default CAlarmInfo takes its times and its weekday from the
// current time. That is why the expected bytes can name kTea and DAY_FRIDAY. The clock is released
// after each test so that others don't inherit it.
class AlarmFile : public ::testing::Test {
 protected:
  void SetUp() override { testenv::SetNow(kTea); }
  void TearDown() override { testenv::ResetNow(); }
};

// Every field, the message's spare members included, with distinct values.
CAlarmInfo FullItem(int n)
{
  // The values are chosen to reach the less common encodings: an occurrence time that doesn't fit
  // in 32 bits, a text that needs wide characters, and a 300-character text whose length doesn't
  // fit in the one-byte prefix. Most fields also depend on n, so a mix-up between two records
  // shows as a difference.
  CAlarmInfo a;
  a.m_nType = TYPE_REMINDER;
  a.m_bComplete = true;
  a.m_timeAlarm = CTime(kTea + n);
  a.m_strDescription = QStringLiteral("Tea \u00E4 %1").arg(n);
  a.m_timeOccurrence = CTime(-5000000000LL + n);
  a.m_strOrigDescription = QStringLiteral("\u65E5\u672C %1").arg(n);  // outside 1252
  a.m_nRecurType = RECUR_MONTHLY;
  a.m_nEvery = 7 + n;
  a.m_byDays = 0x2A;
  a.m_nDay = 31;
  a.m_nWeekOrdinal = WEEK_LAST;
  a.m_dateEnd = CDate(2455000 + n);
  CActions& x = a.m_actions;
  x.m_dwFlags = ACTION_POPUP | ACTION_EMAIL | ACTION_DONE;
  x.m_strMediaFile = QStringLiteral("/m/%1.ogg").arg(n);
  x.m_strProgram = QStringLiteral("/bin/prog");
  x.m_strArguments = QStringLiteral("-a \"b c\"");
  x.m_strUrl = QStringLiteral("http://127.0.0.1/post");
  x.m_strFormData = QString(300, QLatin1Char('f'));
  // Numbers the 27 message texts, so each gets its own value, from "m1-2" to "m27-2" for
  // FullItem(2). Two texts stored or read in swapped order would therefore fail the comparison.
  int k = 0;
  for (QString* p :
       {&x.m_msg->m_strSpare1,           &x.m_msg->m_strSpare2,      &x.m_msg->m_strSpare3,
        &x.m_msg->m_strSpare4,           &x.m_msg->m_strSpare5,      &x.m_msg->m_strSpare6,
        &x.m_msg->m_strSpare7,           &x.m_msg->m_strSpare8,      &x.m_msg->m_strSpare9,
        &x.m_msg->m_strSpare10,          &x.m_msg->m_strSpare11,     &x.m_msg->m_strSpare12,
        &x.m_msg->m_strSpare13,          &x.m_msg->m_strSpare14,     &x.m_msg->m_strBody,
        &x.m_msg->m_strCcAddress,        &x.m_msg->m_strSubject,     &x.m_msg->m_strToName,
        &x.m_msg->m_strTransferEncoding, &x.m_msg->m_strContentType, &x.m_msg->m_strFromAddress,
        &x.m_msg->m_strFromName,         &x.m_msg->m_strMimeVersion, &x.m_msg->m_strResentFrom,
        &x.m_msg->m_strEnvelopeFrom,     &x.m_msg->m_strToAddress,   &x.m_msg->m_strExtraHeaders})
    *p = QStringLiteral("m%1-%2").arg(++k).arg(n);
  x.m_msg->m_nSpare1 = -1;
  x.m_msg->m_nSpare2 = 2;
  x.m_msg->m_nSpare3 = 0x7FFFFFFF;
  x.m_msg->m_nSpare4 = n;
  x.m_msg->m_bySpare1 = 0xFF;
  x.m_msg->m_bySpare2 = 9;
  return a;
}

}  // namespace

TEST_F(AlarmFile, EmptyListIs74Bytes)
{
  FileBytes expected;
  // The sum is 4 for the change count, 2 for the item count, 14 for the class record (tag, schema,
  // name length and the 8 letters of CActions) and 54 for an empty action set: 74 bytes.
  expected.i32(0).u16(0).newClass("CActions", 3).emptyActions();
  const QByteArray bytes = Write({});
  EXPECT_EQ(bytes.size(), 74);
  EXPECT_EQ(bytes, expected.data());
  EXPECT_TRUE(Read(bytes).list.empty());
}

TEST_F(AlarmFile, OneEmptyRecordIs201Bytes)
{
  CAlarmInfo a;
  FileBytes expected;
  expected.i32(0).u16(1).newClass("CAlarmInfo", 3);
  EmptyRecordFields(expected, kTea, DAY_FRIDAY).newClass("CActions", 3).emptyActions();
  // Classes and objects share one numbering. CAlarmInfo takes 1, the record itself 2 and CActions
  // 3, so the default action set refers back to its class as 0x8000 + 3 instead of naming it
  // again. The file comes to 6 + 16 + 55 + 14 + 54 + 2 + 54 = 201 bytes.
  expected.u16(0x8003).emptyActions();
  const QByteArray bytes = Write(ListOf({a}));
  EXPECT_EQ(bytes.size(), 201);
  EXPECT_EQ(bytes, expected.data());
  // "Never" is the last field before the action set's class record.
  EXPECT_EQ(bytes.mid(6 + 16 + 55 - 4, 4), Hex("d89b2500"));
}

TEST_F(AlarmFile, TeaExampleBeginsAsDocumented)
{
  CAlarmInfo a;
  a.m_timeAlarm = CTime(kTea);
  a.m_strDescription = QStringLiteral("Tea");
  const QByteArray bytes = Write(ListOf({a}), 1);
  // After the change count 1 and the item count 1 comes a new class: tag ffff, schema 3, name
  // length 10. The time ends in eight little-endian bytes, where a0c73d4b is 0x4B3DC7A0 =
  // 1262340000, which is kTea. The text is its length 3 followed by "Tea".
  const QByteArray expected = Hex("01000000"
                                  "0100"
                                  "ffff03000a00") +
                              "CAlarmInfo" +
                              Hex("0000000000000000"
                                  "0a000080a0c73d4b00000000"
                                  "03546561");
  EXPECT_EQ(bytes.left(expected.size()), expected);
}

TEST_F(AlarmFile, LaterRecordsReferToTheClassesByIndex)
{
  CAlarmInfo a, b, c;
  const QByteArray bytes = Write(ListOf({a, b, c}));
  FileBytes expected;
  expected.i32(0).u16(3).newClass("CAlarmInfo", 3);
  EmptyRecordFields(expected, kTea, DAY_FRIDAY).newClass("CActions", 3).emptyActions();
  for (int i = 0; i < 2; ++i) {
    // From the second record on, both classes are known, so each record costs 2 + 55 + 2 + 54 =
    // 113 bytes. The records take numbers too, but 0x8001 and 0x8003 stay right because both
    // classes were numbered within the first record.
    expected.u16(0x8001);
    EmptyRecordFields(expected, kTea, DAY_FRIDAY).u16(0x8003).emptyActions();
  }
  expected.u16(0x8003).emptyActions();
  EXPECT_EQ(bytes, expected.data());
}

TEST_F(AlarmFile, EveryFieldSurvivesWriteAndRead)
{
  CActions defaults(ACTION_POPUP | ACTION_WEB);
  defaults.m_strUrl = QStringLiteral("http://example.invalid/");
  defaults.m_msg->m_strSpare9 = QStringLiteral("kept");
  // The default item between the full ones would show any state that leaks from one record into
  // the next.
  const CAlarmList list = ListOf({FullItem(1), FullItem(2), CAlarmInfo(), FullItem(3)});
  const QByteArray bytes = Write(list, 17, defaults);
  const CAlarmFileContents c = Read(bytes);
  EXPECT_EQ(c.nChangeCount, 17);
  ASSERT_EQ(c.list.size(), list.size());
  auto it = c.list.begin();
  for (const auto& p : list) {
    EXPECT_TRUE(**it == *p);
    EXPECT_EQ((*it)->m_actions.m_msg->m_bySpare1, p->m_actions.m_msg->m_bySpare1);
    EXPECT_EQ((*it)->m_strOrigDescription, p->m_strOrigDescription);
    EXPECT_EQ((*it)->m_bValid, 1);
    ++it;
  }
  EXPECT_TRUE(c.actionsDefault == defaults);
  // Written again, the bytes are the same.
  EXPECT_EQ(Write(c.list, 17, c.actionsDefault), bytes);
}

// The e-mail record is kept only when it differs from a default one; the
// file holds the record either way, and reads back byte for byte.
TEST_F(AlarmFile, EmailRecordIsHeldOnlyWhenItDiffersFromTheDefault)
{
  const struct {
    const char* name;
    void (*fill)(CMsg&);
    bool bDefault;
  } cases[] = {
      {"untouched", [](CMsg&) {}, true},
      {"edited back to the default",
       [](CMsg& m) {
         m.m_strSubject = QStringLiteral("x");
         m.m_strSubject.clear();
       },
       true},
      {"second spare byte 0", [](CMsg& m) { m.m_bySpare2 = 0; }, false},
      {"first spare byte", [](CMsg& m) { m.m_bySpare1 = 1; }, false},
      {"spare number", [](CMsg& m) { m.m_nSpare3 = -1; }, false},
      {"last spare text", [](CMsg& m) { m.m_strSpare14 = QStringLiteral(" "); }, false},
      {"message",
       [](CMsg& m) {
         m.m_strToAddress = QStringLiteral("anna@example.org");
         m.m_strSubject = QStringLiteral("Tea");
         m.m_strBody = QStringLiteral("Now.\r\n");
       },
       false},
  };
  // The bytes of an item whose e-mail record was never touched. Each case that ends up equal to
  // the default must produce exactly these bytes, even though its record was created by Edit. Note
  // that 0 in the second spare byte is not a default: a default record has 4 there, as the last
  // check of this test shows.
  const QByteArray plainBytes = Write(ListOf({CAlarmInfo()}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAlarmInfo item;
    c.fill(item.m_actions.m_msg.Edit());  // held, whatever it holds
    ASSERT_TRUE(item.m_actions.m_msg.IsHeld());
    const CMsg expected = item.m_actions.m_msg.Get();
    // The record is held at this point in every case, so equality has to go by content: a held
    // record with default values equals a holder without one.
    EXPECT_EQ(item.m_actions.m_msg == CMsgHolder(), c.bDefault);
    EXPECT_EQ(item == CAlarmInfo(), c.bDefault);

    const QByteArray bytes = Write(ListOf({item}));
    EXPECT_EQ(bytes == plainBytes, c.bDefault);
    const CAlarmFileContents read = Read(bytes);
    ASSERT_EQ(read.list.size(), 1u);
    const CAlarmInfo& back = *read.list.front();
    // Reading drops a record that holds only default values, so "edited back to the default" was
    // held before the write and is not held afterwards, while both items still compare equal.
    EXPECT_EQ(back.m_actions.m_msg.IsHeld(), !c.bDefault);
    EXPECT_TRUE(back.m_actions.m_msg.Get() == expected);
    EXPECT_TRUE(back == item);
    EXPECT_EQ(back == CAlarmInfo(), c.bDefault);
    EXPECT_EQ(Write(read.list), bytes);

    // Copies are deep: changing one leaves the other.
    CAlarmInfo copy = back;
    copy.m_actions.m_msg->m_strSpare7 = QStringLiteral("changed");
    EXPECT_TRUE(back.m_actions.m_msg.Get() == expected);
    EXPECT_FALSE(copy == back);
    // Assignment has to replace the changed record completely. Where back holds no record, copy
    // must let go of its own, which the IsHeld check below confirms.
    copy = back;
    EXPECT_TRUE(copy == back);
    EXPECT_EQ(copy.m_actions.m_msg.IsHeld(), !c.bDefault);
  }
  // Items without an e-mail action hold no record once read, the defaults
  // neither; the one with a message does.
  CAlarmInfo mail;
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("bob@example.org");
  mail.m_actions.SetEmail(msg);
  CAlarmInfo media;
  media.m_actions.SetMedia(QStringLiteral("bell.ogg"));
  const CAlarmFileContents read = Read(Write(ListOf({CAlarmInfo(), mail, media})));
  ASSERT_EQ(read.list.size(), 3u);
  std::vector<bool> held;
  for (const auto& p : read.list) held.push_back(p->m_actions.m_msg.IsHeld());
  EXPECT_EQ(held, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(read.actionsDefault.m_msg.IsHeld());
  EXPECT_TRUE(read.list.back()->m_actions.m_msg.Get() == CMsgHolder::Default());
  EXPECT_EQ(read.list.back()->m_actions.m_msg.Get().m_bySpare2, 4);
}

// Texts read one after another may share one copy; texts that differ in a
// byte, in length or only in their width (the same bytes as one 16-bit
// character or two 8-bit ones) must still read back each as written.
TEST_F(AlarmFile, RepeatedAndNearlyEqualTextsReadBackAsWritten)
{
  // Stored low byte first, the character 0x4241 is the bytes 41 42, the same as "AB". The table
  // puts the two next to each other, so a reader that compared only the bytes with the previous
  // text would return the wrong one.
  const QString kWide = QString(QChar(char16_t(0x4241)));  // the bytes of "AB"
  const QString texts[][3] = {
      // description, original description, media file
      {"Tea", "Tea", "bell.ogg"}, {"Tea", "Tea", ""},   {"Teb", "Tea", "bell.ogg"},
      {"AB", "AB", "bell.oga"},   {kWide, "AB", kWide}, {"", "Tea", "AB"},
      {"Te", "Tea", "bell.ogg"},  {"Tea", "", "Tea"},
  };
  CAlarmList list;
  for (const auto& t : texts) {
    auto p = std::make_unique<CAlarmInfo>();
    p->m_strDescription = t[0];
    p->m_strOrigDescription = t[1];
    if (!t[2].isEmpty())
      p->m_actions.SetMedia(t[2]);
    list.push_back(std::move(p));
  }
  const CAlarmFileContents c = Read(Write(list));
  ASSERT_EQ(c.list.size(), std::size(texts));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.list[i]->m_strDescription, texts[i][0]);
    EXPECT_EQ(c.list[i]->m_strOrigDescription, texts[i][1]);
    EXPECT_EQ(c.list[i]->m_actions.m_strMediaFile, texts[i][2]);
  }
}

TEST_F(AlarmFile, VersionOneFileReadsWithOldRules)
{
  FileBytes v1;
  v1.i32(4).u16(2).newClass("CAlarmInfo", 1);
  v1.oldRecordFields(TYPE_RECURRING, 1000000000, "Wk", 1, 2450000);
  // Version 1 stores times in 4 bytes, and they are signed: -20 has to come back as 20 seconds
  // before 1970. The recurrence is numbered differently too, so 1 in the first record reads as
  // RECUR_WEEKLY and 0 here as RECUR_DAYS.
  v1.u16(0x8001).oldRecordFields(TYPE_ALARM, -20, "Day", 0, DATE_NEVER);
  EXPECT_EQ(SniffFileVersionOfBytes(v1), 1);

  CAlarmFileContents c;
  // Read starts from fresh contents and could not show this, so the test loads directly into
  // contents that already have default actions set.
  c.actionsDefault.m_dwFlags = ACTION_MEDIA;  // no default set in the file: kept
  CArchive ar(v1.data());
  LoadAlarmFile(ar, 1, c);
  EXPECT_EQ(ar.BytesLeft(), 0);
  ASSERT_EQ(c.list.size(), 2u);
  const CAlarmInfo& w = *c.list.front();
  EXPECT_EQ(w.m_nRecurType, RECUR_WEEKLY);
  EXPECT_EQ(w.m_nType, TYPE_RECURRING);
  EXPECT_EQ(w.m_timeAlarm.GetTime(), 1000000000);
  EXPECT_EQ(w.m_timeOccurrence.GetTime(), 1000000000);
  EXPECT_EQ(w.m_strDescription, QStringLiteral("Wk"));
  EXPECT_EQ(w.m_dateEnd.m_lJulian, 2450000);
  // Version 1 records carry no actions, so the reader gives each one the popup action.
  EXPECT_TRUE(w.m_actions == CActions(ACTION_POPUP));
  EXPECT_EQ(c.list.back()->m_nRecurType, RECUR_DAYS);
  EXPECT_EQ(c.list.back()->m_timeAlarm.GetTime(), -20);
  EXPECT_EQ(c.actionsDefault.m_dwFlags, ACTION_MEDIA);
}

TEST_F(AlarmFile, VersionTwoFileCarriesBareActionSets)
{
  FileBytes v2;
  v2.i32(0).u16(2).newClass("CAlarmInfo", 1);
  v2.oldRecordFields(TYPE_RECURRING, 1000000000, "A", RECUR_WEEKLY, DATE_NEVER);
  v2.emptyActions(ACTION_POPUP | ACTION_PROGRAM);
  v2.u16(0x8001).oldRecordFields(TYPE_COUNTDOWN, 1000000060, "B", RECUR_YEARLY, DATE_NEVER);
  // The texts of an action set are stored as program, arguments and media file, then two more that
  // are empty here. The 27 message texts follow, with the body second, then four numbers and two
  // bytes. The distinct values 1 to 6 show whether those land in the right members.
  v2.u32(ACTION_MEDIA).str("prog").str("args").str("media.wav").str("").str("");
  for (int i = 0; i < 27; ++i) v2.str(i == 1 ? "body" : "");
  v2.u32(1).u32(2).u32(3).u32(4).u8(5).u8(6);
  v2.emptyActions(ACTION_POPUP);
  EXPECT_EQ(SniffFileVersionOfBytes(v2), 2);

  const CAlarmFileContents c = Read(v2, 2);
  ASSERT_EQ(c.list.size(), 2u);
  EXPECT_EQ(c.list.front()->m_nRecurType, RECUR_WEEKLY);
  EXPECT_EQ(c.list.front()->m_actions.m_dwFlags, ACTION_POPUP | ACTION_PROGRAM);
  const CAlarmInfo& b = *c.list.back();
  EXPECT_EQ(b.m_nRecurType, RECUR_YEARLY);
  EXPECT_EQ(b.m_timeAlarm.GetTime(), 1000000060);
  EXPECT_EQ(b.m_actions.m_strProgram, QStringLiteral("prog"));
  EXPECT_EQ(b.m_actions.m_strArguments, QStringLiteral("args"));
  EXPECT_EQ(b.m_actions.m_strMediaFile, QStringLiteral("media.wav"));
  EXPECT_EQ(b.m_actions.m_msg->m_strBody, QStringLiteral("body"));
  EXPECT_EQ(b.m_actions.m_msg->m_nSpare3, 3);
  EXPECT_EQ(b.m_actions.m_msg->m_bySpare2, 6);
  EXPECT_EQ(c.actionsDefault.m_dwFlags, ACTION_POPUP);

  // The empty files of both versions.
  EXPECT_EQ(Read(FileBytes().i32(0).u16(0), 1).list.size(), 0u);
  EXPECT_EQ(Read(FileBytes().i32(0).u16(0).emptyActions(1), 2).actionsDefault.m_dwFlags, 1u);
}

TEST_F(AlarmFile, RecordSchemaDecidesOverTheFileVersion)
{
  // A schema-3 record in a file read as version 2 still has its class info.
  CAlarmInfo a;
  a.m_actions.m_dwFlags = ACTION_WEB;
  QByteArray bytes = Write(ListOf({a}));
  // Takes off the default action set, 2 bytes of class tag and 54 of data, and puts a bare set in
  // its place, as a version 2 file has it. The record in front keeps its schema 3 and its class
  // record for the actions, so the reader has to decide for the record and for the default set
  // separately.
  bytes.chop(2 + 54);
  bytes += FileBytes().emptyActions(ACTION_POPUP).data();
  const CAlarmFileContents c = Read(bytes, 2);
  EXPECT_EQ(c.list.front()->m_actions.m_dwFlags, ACTION_WEB);
  EXPECT_EQ(c.actionsDefault.m_dwFlags, ACTION_POPUP);
}

TEST_F(AlarmFile, OldRecordsAreConvertedWithThePopupAction)
{
  FileBytes f;
  f.i32(0).u16(3).newClass("COldAlarmInfo", 1);
  f.i32(TYPE_RECURRING).i32(0).time12(kTea).str("old").time12(kTea - 60).str("orig");
  f.i32(RECUR_MONTHLY).i32(2).u8(DAY_MONDAY).i32(0).i32(WEEK_SECOND).i32(2460000);
  // A second record of the class.
  f.u16(0x8001).oldRecordFields(TYPE_NOTE, 5, "n", 0, DATE_NEVER);
  f.newClass("CActions", 3).emptyActions();
  QByteArray bytes = f;
  // Byte 4 is the low byte of the item count, so the list now announces the two records that
  // follow.
  bytes[4] = 2;
  const CAlarmFileContents c = Read(bytes);
  ASSERT_EQ(c.list.size(), 2u);
  const CAlarmInfo& a = *c.list.front();
  EXPECT_EQ(a.m_nType, TYPE_RECURRING);
  EXPECT_EQ(a.m_strDescription, QStringLiteral("old"));
  EXPECT_EQ(a.m_strOrigDescription, QStringLiteral("orig"));
  EXPECT_EQ(a.m_timeOccurrence.GetTime(), kTea - 60);
  EXPECT_EQ(a.m_nRecurType, RECUR_MONTHLY);  // same numbering as today's records
  EXPECT_EQ(a.m_nEvery, 2);
  EXPECT_EQ(a.m_byDays, DAY_MONDAY);
  EXPECT_EQ(a.m_nWeekOrdinal, WEEK_SECOND);
  EXPECT_EQ(a.m_dateEnd.m_lJulian, 2460000);
  EXPECT_TRUE(a.m_actions == CActions(ACTION_POPUP));
  EXPECT_EQ(c.list.back()->m_nType, TYPE_NOTE);
}

// A file that lists one record again by reference: 2 bytes each in the file,
// a whole item each in memory (a 2 MB file of a million made 990 MB). The
// program never writes such a list, so the reader refuses it.
QByteArray ReferencesToTheFirstRecord(std::uint32_t nRefs, const CAlarmInfo& a)
{
  QByteArray bytes = Write(ListOf({a}));
  // The tail is 2 bytes of class tag and 54 of data. It is taken off so that the references can go
  // in behind the first record, still inside the list.
  const QByteArray tail = bytes.right(56);  // the default action set's class and data
  bytes.chop(56);
  bytes.remove(4, 2);
  FileBytes count;
  // A count below 65,535 takes two bytes; from there on it is 0xFFFF followed by four bytes. One
  // reference gives the count 2 in the short form, a million give 1,000,001 in the long form, so
  // both forms get tested.
  if (nRefs + 1 < 0xFFFF)
    count.u16(static_cast<std::uint16_t>(nRefs + 1));
  else
    count.u16(0xFFFF).u32(nRefs + 1);
  bytes.insert(4, count.data());
  bytes.reserve(bytes.size() + 2 * nRefs + 56);
  // The tag 0x0002 has no class bit and therefore means object number 2, which is the first
  // record, since its class took number 1.
  for (std::uint32_t i = 0; i < nRefs; ++i) bytes.append(Hex("0200"));
  return bytes + tail;
}

TEST_F(AlarmFile, RecordListedTwiceIsRefused)
{
  for (std::uint32_t nRefs : {1u, 1000000u}) {
    const QByteArray bytes = ReferencesToTheFirstRecord(nRefs, FullItem(1));
    // The first record has schema 3 and reads under each of the versions, so all three reach the
    // reference and must fail there with the same cause.
    for (int nVersion : {1, 2, 3})
      EXPECT_EQ(ReadError(bytes, nVersion), CArchiveException::badIndex) << nRefs;
    CAlarmFileContents c;
    EXPECT_THROW(LoadAlarmFileAnyVersion(bytes, 3, c), CArchiveException) << nRefs;
    EXPECT_TRUE(c.list.empty());
  }
  // A reference to an old record is refused the same way.
  FileBytes f;
  f.i32(0).u16(2).newClass("COldAlarmInfo", 1).oldRecordFields(TYPE_ALARM, 5, "o", 0, 0);
  f.u16(0x0002).newClass("CActions", 3).emptyActions();
  EXPECT_EQ(ReadError(f), CArchiveException::badIndex);
}

TEST_F(AlarmFile, TruncatedAtEveryOffsetFailsCleanly)
{
  const QByteArray bytes = Write(ListOf({FullItem(1), CAlarmInfo(), FullItem(2)}), 3);
  // Stops one byte short of the full size, so even losing the final byte must be an error. Either
  // cause is fine: a cut can fall inside a field, or leave a count or length that is larger than
  // what remains. The whole file is read at the end, to prove that the cuts alone cause the
  // failures.
  for (qsizetype n = 0; n < bytes.size(); ++n) {
    const int cause = ReadError(bytes.left(n));
    EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badLength)
        << "cut at " << n << " of " << bytes.size() << ": " << cause;
  }
  EXPECT_EQ(ReadError(bytes), -1);
}

TEST_F(AlarmFile, CraftedFilesFailCleanly)
{
  const QByteArray good = Write(ListOf({CAlarmInfo()}));
  // Overwrites bytes without changing the size, so the other offsets stay valid and the patched
  // field is the only thing wrong with the file.
  auto patched = [&](qsizetype at, const QByteArray& with) {
    QByteArray b = good;
    b.replace(at, with.size(), with);
    return b;
  };
  // The description's length byte is at offset 42: behind the 6-byte head, the 16-byte class
  // record, two numbers and a 12-byte time. Writing ff00f0 there announces 0xF000 = 61,440
  // characters in a file of 201 bytes.
  const qsizetype descAt = 6 + 16 + 4 + 4 + 12;
  const struct {
    const char* what;
    QByteArray bytes;
    int cause;
  } cases[] = {
      {"count far beyond the data", FileBytes().i32(0).u16(0xFFFF).u32(0x7FFFFFFF),
       CArchiveException::badLength},
      {"count beyond the data", patched(4, Hex("ff0f")), CArchiveException::badLength},
      {"string length near 2^31",
       FileBytes()
           .i32(0)
           .u16(1)
           .newClass("CAlarmInfo", 3)
           .i32(0)
           .i32(0)
           .time12(0)
           .bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F}),
       CArchiveException::badLength},
      {"description longer than the file", patched(descAt, Hex("ff00f0")),
       CArchiveException::badLength},
      {"unknown class", FileBytes().i32(0).u16(1).newClass("CAlarmInfx", 3),
       CArchiveException::badClass},
      {"class name of 64 characters",
       FileBytes().i32(0).u16(1).u16(0xFFFF).u16(3).u16(64).raw(std::string(64, 'A')),
       CArchiveException::badClass},
      {"an action set as a list entry",
       FileBytes()
           .i32(0)
           .u16(1)
           .newClass("CActions", 3)
           .emptyActions()
           .newClass("CActions", 3)
           .emptyActions(),
       CArchiveException::badClass},
      {"an account as a list entry",
       FileBytes().i32(0).u16(1).newClass("CPOPAccount", 3).bytes({0, 0, 0, 0}).i32(0).i32(0),
       CArchiveException::badClass},
      {"bad class index in the list", FileBytes().i32(0).u16(1).u16(0x8005),
       CArchiveException::badIndex},
      {"bad object index in the list", FileBytes().i32(0).u16(1).u16(0x0009),
       CArchiveException::badIndex},
      {"record's action class index is the record", patched(6 + 16 + 55, Hex("0280")),
       CArchiveException::badIndex},
      {"default action set names another class", patched(good.size() - 56, Hex("0180")),
       CArchiveException::badClass},
      {"default action set tagged as an object", patched(good.size() - 56, Hex("0200")),
       CArchiveException::badClass},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadError(c.bytes), c.cause) << c.what;
}

TEST(SniffFileVersion, ByteCases)
{
  FileBytes v1two;  // two version-1 records: the second tag follows the first
  v1two.i32(0).u16(2).newClass("CAlarmInfo", 1).oldRecordFields(3, 100, "abc", 1, DATE_NEVER);
  v1two.u16(0x8001).oldRecordFields(0, 100, "", 0, DATE_NEVER);
  FileBytes v1one;  // one version-1 record: too short for the walk
  v1one.i32(0).u16(1).newClass("CAlarmInfo", 1).oldRecordFields(3, 100, "", 1, DATE_NEVER);
  FileBytes v2;
  v2.i32(0).u16(1).newClass("CAlarmInfo", 1).oldRecordFields(3, 100, "", 1, DATE_NEVER);
  v2.emptyActions(ACTION_POPUP).emptyActions();
  FileBytes v2flag8001;  // flags whose first bytes look like the next tag
  v2flag8001.i32(0).u16(1).newClass("CAlarmInfo", 1).oldRecordFields(3, 100, "", 1, 0);
  v2flag8001.emptyActions(0x8001).emptyActions();
  FileBytes negative = v2;
  QByteArray neg = negative.data();
  // Offset 34 is 6 + 16 + 4 + 4 + 4, with a 4-byte time here instead of the 12-byte one. As a
  // signed byte 0xF0 is -16, and the sniffer must not walk backwards with it.
  neg[34] = static_cast<char>(0xF0);  // description length -16
  QByteArray schema7 = v2.data();
  // Byte 8 is the low byte of the first record's schema, behind the change count, the item count
  // and the new-class tag. The sniffer returns 7 as it stands, but for 0x83, which is -125 as a
  // signed byte, it gives the same answer as for the unpatched file.
  schema7[8] = 7;
  QByteArray schemaNeg = v2.data();
  schemaNeg[8] = static_cast<char>(0x83);

  const struct {
    const char* what;
    QByteArray bytes;
    int expected;
  } cases[] = {
      {"empty", QByteArray(), 1},
      {"6 bytes", FileBytes().i32(0).u16(0), 1},
      {"60 bytes", FileBytes().i32(0).u16(0).emptyActions(), 2},
      {"60 bytes of anything", QByteArray(60, '\x09'), 2},
      {"59 bytes", QByteArray(59, '\x09'), 1},
      {"74 bytes, empty version 3", Write({}), 3},
      {"version 3 with records", Write(ListOf({CAlarmInfo(), CAlarmInfo()})), 3},
      {"version 1 with two records", v1two, 1},
      {"version 1 with one record", v1one, 1},
      {"version 2 with a record", v2, 2},
      {"version 2 whose flags begin 01 80", v2flag8001, 1},
      {"negative string length", neg, 1},
      {"schema 7", schema7, 7},
      {"negative schema byte", schemaNeg, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(SniffFileVersionOfBytes(c.bytes), c.expected) << c.what;
}

TEST(SniffFileVersion, Files)
{
  QTemporaryDir dir;
  auto file = [&](const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    // The file closes when the lambda returns, so the bytes are on disk before the path is
    // sniffed.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  };
  EXPECT_EQ(SniffFileVersion(QString()), 1);
  EXPECT_EQ(SniffFileVersion(dir.filePath(QStringLiteral("missing.vuz"))), 1);
  EXPECT_EQ(SniffFileVersion(dir.path()), 1);  // a directory cannot be read
  EXPECT_EQ(SniffFileVersion(file("six.vuz", QByteArray(6, 0))), 1);
  EXPECT_EQ(SniffFileVersion(file("sixty.vuz", QByteArray(60, 0))), 2);
  EXPECT_EQ(SniffFileVersion(file("v3.vuz", Write({}))), 3);
  // A long file: only its head is read.
  CAlarmList many;
  // Fifty empty records make 145 + 49 * 113 + 56 = 5,738 bytes, far more than the head that
  // decides the version.
  for (int i = 0; i < 50; ++i) many.push_back(std::make_unique<CAlarmInfo>());
  EXPECT_EQ(SniffFileVersion(file("long.vuz", Write(many))), 3);
}

// From 65,535 items on, the list's count takes six bytes instead of two, and
// the first record starts four bytes later; such a file must not pass for an
// older version, which cannot read it.
TEST(SniffFileVersion, ListsOf65535ItemsOrMore)
{
  CAlarmList many;
  for (int i = 0; i < 65535; ++i) many.push_back(std::make_unique<CAlarmInfo>());
  const QByteArray v3 = Write(many);
  EXPECT_EQ(SniffFileVersionOfBytes(v3), 3);
  CAlarmFileContents c;
  CArchive ar(v3);
  LoadAlarmFile(ar, SniffFileVersionOfBytes(v3), c);
  EXPECT_EQ(c.list.size(), 65535u);

  FileBytes v1;
  // The count claims 70,000 items while only two records follow. That is enough here, because the
  // sniffer looks at the start and this file is never loaded. With the six-byte count the first
  // schema byte moves from offset 8 to 12.
  v1.i32(0).u16(0xFFFF).u32(70000).newClass("CAlarmInfo", 1);
  v1.oldRecordFields(TYPE_ALARM, 1000000000, "A", 0, DATE_NEVER);
  v1.u16(0x8001).oldRecordFields(TYPE_ALARM, 1000000060, "B", 0, DATE_NEVER);
  EXPECT_EQ(SniffFileVersionOfBytes(v1), 1);
  FileBytes v2;
  v2.i32(0).u16(0xFFFF).u32(70000).newClass("CAlarmInfo", 1);
  v2.oldRecordFields(TYPE_ALARM, 1000000000, "A", 0, DATE_NEVER);
  v2.emptyActions(ACTION_POPUP);
  v2.u16(0x8001).oldRecordFields(TYPE_ALARM, 1000000060, "B", 0, DATE_NEVER);
  EXPECT_EQ(SniffFileVersionOfBytes(v2), 2);

  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("many.vuz")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(v3);
  // Needed here because f stays alive: without closing it, written bytes could still be in its
  // buffer when the sniffer opens the path.
  f.close();
  EXPECT_EQ(SniffFileVersion(f.fileName()), 3);
}

TEST(AlarmFileCorpus, FuzzSeedsAreValidFiles)
{
  // The fuzzer's seeds must read, or it starts from nothing.
  const QDir dir(QStringLiteral(RINGLOX_SOURCE_DIR "/tests/fuzz/corpus"));
  const QStringList names = dir.entryList(QDir::Files);
  // Guards the loop below, which would pass without checking anything if the folder were empty or
  // missing.
  ASSERT_GE(names.size(), 5);
  for (const QString& name : names) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const int nVersion = name.at(1).digitValue();  // "v3_..."
    // A previous-edition record starts like a version 1 or 2 file.
    if (!name.contains(QStringLiteral("old"))) {
      EXPECT_EQ(SniffFileVersionOfBytes(bytes), nVersion) << name.toStdString();
    }
    CAlarmFileContents c;
    CArchive ar(bytes);
    // Seeds that list a record twice must be refused; all others read whole,
    // and by the reader that finds the version itself with the same one.
    if (name.contains(QStringLiteral("reference"))) {
      EXPECT_THROW(LoadAlarmFile(ar, nVersion, c), CArchiveException) << name.toStdString();
      continue;
    }
    EXPECT_NO_THROW(LoadAlarmFile(ar, nVersion, c)) << name.toStdString();
    EXPECT_EQ(ar.BytesLeft(), 0) << name.toStdString();
    CAlarmFileContents any;
    EXPECT_EQ(LoadAlarmFileAnyVersion(bytes, nVersion, any), nVersion) << name.toStdString();
    EXPECT_EQ(any.list.size(), c.list.size());
  }
}

// Two files whose first bytes mislead the sniffer; each reads with its own
// version and keeps what it holds.
TEST_F(AlarmFile, MisleadingHeadsReadWithTheVersionThatReadsToTheEnd)
{
  // Version 3 with 70,000 items: the count's escape puts 0x01 at byte 8.
  CAlarmList many;
  for (int i = 0; i < 70000; ++i) many.push_back(std::make_unique<CAlarmInfo>());
  CActions defaults(ACTION_POPUP | ACTION_MEDIA);
  defaults.m_strMediaFile = QStringLiteral("/sounds/bell.ogg");
  const QByteArray v3 = Write(many, 0, defaults);
  // The sniffer reads the long count now; handed the old misreading, the
  // reader still finds the version that reads to the end.
  EXPECT_EQ(SniffFileVersionOfBytes(v3), 3);
  CAlarmFileContents c3;
  // The second argument is only where the search starts. The wrong 2 must still end in 3, and the
  // return value tells the caller which version was used.
  EXPECT_EQ(LoadAlarmFileAnyVersion(v3, 2, c3), 3);
  EXPECT_EQ(c3.list.size(), 70000u);
  EXPECT_TRUE(c3.actionsDefault == defaults);

  // Version 1 whose first description has 300 characters: its length
  // prefix 0xFF throws the sniffer's walk off.
  const std::string strLong(300, 'd');
  FileBytes v1;
  v1.i32(0).u16(2).newClass("CAlarmInfo", 1);
  // Written by hand to show the long text form: 0xFF, then the length 300 in two bytes, then the
  // characters. The rest follows the order of an old record with 4-byte times.
  v1.i32(TYPE_ALARM).i32(0).i32(1000).u8(0xFF).u16(300).raw(strLong).i32(1000).str("");
  v1.i32(1).i32(1).u8(0x02).i32(0).i32(0).i32(DATE_NEVER);
  v1.u16(0x8001).oldRecordFields(TYPE_NOTE, 2000, "second", 0, DATE_NEVER);
  EXPECT_EQ(SniffFileVersionOfBytes(v1), 2);
  CAlarmFileContents c1;
  c1.actionsDefault.m_dwFlags = ACTION_POPUP;
  EXPECT_EQ(LoadAlarmFileAnyVersion(v1, 2, c1), 1);
  ASSERT_EQ(c1.list.size(), 2u);
  EXPECT_EQ(c1.list.front()->m_strDescription, QString::fromStdString(strLong));
  EXPECT_EQ(c1.list.front()->m_nRecurType, RECUR_WEEKLY);  // version 1's 1, moved up by 2
  EXPECT_EQ(c1.list.back()->m_strDescription, QStringLiteral("second"));
  EXPECT_EQ(c1.actionsDefault.m_dwFlags, std::uint32_t(ACTION_POPUP));  // version 1 has none
}

TEST_F(AlarmFile, StoredCompleteFlagIsWrittenBackAsRead)
{
  CAlarmInfo a;
  a.m_nType = TYPE_NOTE;
  a.m_bComplete = true;
  QByteArray bytes = Write(ListOf({a}));
  // The flag follows the 6-byte head, the 16-byte class record and the 4-byte type, so it is at
  // offset 26.
  constexpr int kCompleteAt = 6 + 16 + 4;
  ASSERT_EQ(bytes.mid(kCompleteAt, 4), Hex("01000000"));
  // A stored 2 counts as complete but is not the 1 a plain true is written as. The item therefore
  // has to remember the number it read, or saving an unchanged file would alter it.
  bytes[kCompleteAt] = 2;
  CAlarmFileContents c = Read(bytes);
  ASSERT_EQ(c.list.size(), 1u);
  EXPECT_TRUE(c.list.front()->IsComplete());
  EXPECT_EQ(Write(c.list), bytes);
  // A copy keeps it too (the document stores copies).
  CAlarmList copies = ListOf({*c.list.front()});
  EXPECT_EQ(Write(copies), bytes);
  // Switched off by the user: the plain value.
  c.list.front()->SetComplete(false);
  EXPECT_EQ(Write(c.list).mid(kCompleteAt, 4), Hex("00000000"));
}

TEST_F(AlarmFile, NullEntriesHoldNoItem)
{
  QByteArray bytes = Write(ListOf({CAlarmInfo()}));
  // The count becomes 3 to cover two null tags, one before the record and one after it, ahead of
  // the 56 bytes of the default set. Nulls count as entries in the file but leave nothing in the
  // list, so one item remains.
  bytes[4] = 3;
  bytes.insert(6, Hex("0000"));
  bytes.insert(bytes.size() - 56, Hex("0000"));
  const CAlarmFileContents c = Read(bytes);
  EXPECT_EQ(c.list.size(), 1u);
}
