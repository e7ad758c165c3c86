// A long list is read on several threads from guessed record starts; what
// it reads must be what one reader reads, byte for byte, error for error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestEnv.h"
#include "model/CAlarmFile.h"

namespace {

constexpr std::int64_t kTea = 1262340000;
constexpr int kEntries = 6000;

// What a read gave: the version and the list written out again, or the error.
struct Outcome {
  int nVersion = 0;
  QByteArray stored;
  std::size_t nItems = 0;
  std::string strError;
  int nParts = 0;
};

Outcome ReadWith(const QByteArray& bytes, int nThreads)
{
  SetListReadThreads(nThreads, 8);
  Outcome o;
  try {
    CAlarmFileContents c;
    o.nVersion = LoadAlarmFileAnyVersion(bytes, 3, c);
    o.nParts = LastListReadParts();
    o.nItems = c.list.size();
    CArchive ar(&o.stored);
    StoreAlarmFile(ar, c.nChangeCount, c.list, c.actionsDefault);
    ar.Flush();
  } catch (const CArchiveException& e) {
    o.strError = std::to_string(e.m_cause) + ": " + e.what();
  }
  SetListReadThreads(0, 16384);
  return o;
}

CAlarmInfo Item(int n)
{
  CAlarmInfo a;
  a.m_nType = n % 6;
  a.m_timeAlarm = CTime(kTea + n * 60);
  a.m_timeOccurrence = a.m_timeAlarm;
  a.m_strDescription = QStringLiteral("Item %1").arg(n);
  a.m_strOrigDescription = a.m_strDescription;
  a.m_actions.SetPopup();
  if (n % 7 == 0)
    a.m_actions.SetMedia(QStringLiteral("/m/%1.ogg").arg(n % 3));
  if (n % 11 == 0)
    a.m_strOrigDescription = QStringLiteral("\u65E5\u672C %1").arg(n);  // outside 1252
  if (n % 13 == 0) {
    CMsg msg;
    msg.m_strToAddress = QStringLiteral("a%1@example.org").arg(n);
    msg.m_nSpare4 = n;
    a.m_actions.SetEmail(msg);
  }
  return a;
}

// The bytes a record of the list begins with, as a text: tag 0x8001, two
// fields and the time marker. A reader that trusted a guessed start would
// read such a description as a record.
QString FakeRecordHead()
{
  QString s;
  for (const char16_t c : {0x01, 0x20AC /* 0x80 */, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0, 0, 0x20AC})
    s += QChar(c);
  return s;
}

// The list's bytes with entries made by item; nullEvery > 0 writes a null
// entry in place of every such entry.
QByteArray ListBytes(const std::function<CAlarmInfo(int)>& item, int nNullEvery = 0,
                     int nEntries = kEntries)
{
  QByteArray out;
  CArchive ar(&out);
  ar << std::int32_t(7);
  ar.WriteCount(static_cast<std::uint32_t>(nEntries));
  std::vector<CAlarmInfo> items;
  items.reserve(static_cast<std::size_t>(nEntries));
  for (int i = 0; i < nEntries; ++i) items.push_back(item(i));
  for (int i = 0; i < nEntries; ++i) {
    if (nNullEvery > 0 && i > 0 && i % nNullEvery == 0)
      ar << std::uint16_t(0);
    else
      ar.WriteObjectOnce(&items[static_cast<std::size_t>(i)]);
  }
  CActions defaults;
  defaults.SetPopup();
  ar.WriteClass(&CActions::classCActions);
  defaults.Serialize(ar);
  ar.Flush();
  return out;
}

// The bytes of a whole record as the list holds it after its first, as a
// text: a part that began inside such a description would read a record.
QString WholeRecordText()
{
  const QByteArray one = ListBytes(Item, 0, 1);
  const QByteArray two = ListBytes(Item, 0, 2);
  qsizetype nStart = 6;
  while (one[nStart] == two[nStart]) ++nStart;
  return cp1252::Decode(two.constData() + nStart,
                        static_cast<std::size_t>(two.size() - one.size()));
}

struct PartsCase {
  const char* pszName;
  std::function<QByteArray()> bytes;
  bool bInParts;  // the read must have been joined from parts
};

}  // namespace

TEST(ListReadInParts, ReadsWhatOneReaderReads)
{
  const QByteArray plain = ListBytes(Item);
  const PartsCase cases[] = {
      {"plain", [&] { return plain; }, true},
      {"every description a fake record head",
       [] {
         return ListBytes([](int n) {
           CAlarmInfo a = Item(n);
           a.m_strDescription = FakeRecordHead() + QString::number(n) + FakeRecordHead();
           return a;
         });
       },
       false},
      {"every description a whole record",
       [] {
         const QString strRecord = WholeRecordText();
         return ListBytes([&](int n) {
           CAlarmInfo a = Item(n);
           a.m_strDescription = strRecord + QString::number(n);
           return a;
         });
       },
       false},
      {"some descriptions fake record heads",
       [] {
         return ListBytes([](int n) {
           CAlarmInfo a = Item(n);
           if (n % 500 == 3)
             a.m_strDescription = FakeRecordHead();
           return a;
         });
       },
       false},
      {"null entries", [] { return ListBytes(Item, 97); }, true},
      {"the count short of the records", [&] {
         QByteArray b = plain;
         b[4] = char((kEntries - 100) & 0xFF);
         b[5] = char((kEntries - 100) >> 8);
         return b;
       },
       false},
      {"the count beyond the records", [&] {
         QByteArray b = plain;
         b[4] = char((kEntries + 100) & 0xFF);
         b[5] = char((kEntries + 100) >> 8);
         return b;
       },
       false},
      {"bytes after the list", [&] { return plain + QByteArray(40, '\x01'); }, false},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.pszName);
    const QByteArray bytes = c.bytes();
    const Outcome one = ReadWith(bytes, 1);
    const Outcome parts = ReadWith(bytes, 8);
    EXPECT_EQ(one.nParts, 0);
    if (c.bInParts) {
      EXPECT_GT(parts.nParts, 1);
      EXPECT_TRUE(one.strError.empty()) << one.strError;
    }
    EXPECT_EQ(parts.strError, one.strError);
    EXPECT_EQ(parts.nVersion, one.nVersion);
    EXPECT_EQ(parts.nItems, one.nItems);
    EXPECT_TRUE(parts.stored == one.stored);
  }
  // A list the program wrote reads back to the same bytes.
  EXPECT_TRUE(ReadWith(plain, 8).stored == plain);
}

// Damage anywhere gives the same list or the same error as one reader.
TEST(ListReadInParts, DamagedListsGiveTheSameResult)
{
  const QByteArray plain = ListBytes(Item);
  int nDiffering = 0;
  for (int k = 1; k < 60; ++k) {
    const qsizetype nAt = plain.size() * k / 60;
    for (const char by : {'\x00', '\xFF', '\x80'}) {
      QByteArray bytes = plain;
      bytes[nAt] = by;
      const Outcome one = ReadWith(bytes, 1);
      const Outcome parts = ReadWith(bytes, 8);
      SCOPED_TRACE(testing::Message() << "byte " << int(by) << " at " << nAt);
      EXPECT_EQ(parts.strError, one.strError);
      EXPECT_EQ(parts.nItems, one.nItems);
      EXPECT_TRUE(parts.stored == one.stored);
      nDiffering += one.stored != plain ? 1 : 0;
    }
    const QByteArray cut = plain.left(nAt);
    EXPECT_EQ(ReadWith(cut, 8).strError, ReadWith(cut, 1).strError) << "cut at " << nAt;
  }
  EXPECT_GT(nDiffering, 0);  // the damage was seen
}

// Lists read at the same time from several threads share the kept readers:
// each read gets its own list, whole, whichever threads read its parts.
TEST(ListReadInParts, ReadsAtTheSameTimeEachGetTheirOwnList)
{
  constexpr int kReaders = 6;
  std::vector<QByteArray> lists;
  std::vector<QByteArray> expected;
  for (int r = 0; r < kReaders; ++r) {
    lists.push_back(ListBytes([r](int n) {
      CAlarmInfo a = Item(n);
      a.m_strDescription = QStringLiteral("List %1 item %2").arg(r).arg(n);
      return a;
    }));
    expected.push_back(ReadWith(lists.back(), 1).stored);
  }
  ASSERT_GT(ReadWith(lists[0], 24).nParts, 1);  // alone, such a list is read in parts
  // Threads beyond the kept ones are asked for, so that some reads run
  // parts on their own thread while others wait for theirs.
  SetListReadThreads(24, 8);
  std::vector<QByteArray> got(kReaders);
  std::vector<std::string> errors(kReaders);
  {
    std::vector<std::thread> threads;
    for (int r = 0; r < kReaders; ++r) {
      threads.emplace_back([&, r] {
        for (int nRound = 0; nRound < 5; ++nRound) {
          try {
            CAlarmFileContents c;
            LoadAlarmFileAnyVersion(lists[r], 3, c);
            QByteArray stored;
            CArchive ar(&stored);
            StoreAlarmFile(ar, c.nChangeCount, c.list, c.actionsDefault);
            ar.Flush();
            if (stored != expected[r])
              errors[r] = "round " + std::to_string(nRound) + " read another list";
            got[r] = stored;
          } catch (const CArchiveException& e) {
            errors[r] = e.what();
          }
        }
      });
    }
    for (std::thread& t : threads) t.join();
  }
  SetListReadThreads(0, 16384);
  for (int r = 0; r < kReaders; ++r) {
    EXPECT_EQ(errors[r], "") << "reader " << r;
    EXPECT_TRUE(got[r] == expected[r]) << "reader " << r;
  }
}
