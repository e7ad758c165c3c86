/*
 * Checks the byte format of CArchive in both directions: values are stored and compared with
 * hand-written hex, and hex is loaded and compared with values. Store and StoreString yield the
 * written bytes, LoadString reads a text back, and CauseOf turns a failing read into the cause its
 * exception carries. Class and object tags refer to earlier entries by a running index, so in
 * those tests each expected tag depends on the exact order of the writes before it. FileBytes
 * builds the expected or damaged streams independently of the archive's own writer.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "FileBytes.h"
#include "model/CActions.h"
#include "model/CArchive.h"
#include "model/CPOPAccount.h"

namespace {

// Runs f on a storing archive over a local array. The inner block ends the archive's life before
// the array is returned, so no archive still refers to it, and the Flush inside it has handed over
// all that f wrote.
template <class F>
QByteArray Store(F&& f)
{
  QByteArray out;
  {
    CArchive ar(&out);
    f(ar);
    ar.Flush();
  }
  return out;
}

QByteArray StoreString(const QString& s)
{
  return Store([&](CArchive& ar) { ar << s; });
}

// The check on BytesLeft makes a wrong prefix length show even where the text itself happens to
// match. It records a failure without stopping, so the caller still gets the text to compare.
QString LoadString(const QByteArray& bytes)
{
  CArchive ar(bytes);
  QString s;
  ar >> s;
  EXPECT_EQ(ar.BytesLeft(), 0);
  return s;
}

// read is a plain function pointer, so only lambdas without a capture can be passed. If nothing is
// thrown, the test is marked as failed and writeError is returned, a cause that no caller here
// expects from a read.
CArchiveException::Cause CauseOf(const QByteArray& bytes, void (*read)(CArchive&))
{
  CArchive ar(bytes);
  try {
    read(ar);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  ADD_FAILURE() << "no read error for " << bytes.toHex().constData();
  return CArchiveException::writeError;
}

}  // namespace

TEST(CArchive, PrimitivesAreLittleEndian)
{
  // The widths give 1 + 2 + 4 + 4 + 8 = 19 bytes without padding, low byte first: 0x1234 becomes
  // 34 12 and -2 becomes fe ff ff ff.
  const QByteArray bytes = Store([](CArchive& ar) {
    ar << std::uint8_t{0xAB} << std::uint16_t{0x1234} << std::int32_t{-2}
       << std::uint32_t{0xDEADBEEF} << std::int64_t{0x0102030405060708};
  });
  EXPECT_EQ(bytes, Hex("ab3412feffffffefbeadde0807060504030201"));
  CArchive ar(bytes);
  std::uint8_t by = 0;
  std::uint16_t w = 0;
  std::int32_t n = 0;
  std::uint32_t dw = 0;
  std::int64_t q = 0;
  ar >> by >> w >> n >> dw >> q;
  EXPECT_EQ(by, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(n, -2);
  EXPECT_EQ(dw, 0xDEADBEEFu);
  EXPECT_EQ(q, 0x0102030405060708);
  EXPECT_EQ(ar.BytesLeft(), 0);
  // All 19 bytes are used up, so even a read of one byte must throw instead of leaving the old
  // value in place.
  EXPECT_THROW(ar >> by, CArchiveException);
}

TEST(CArchive, TimesAreWrittenLongAndReadInBothForms)
{
  EXPECT_EQ(Store([](CArchive& ar) { ar << CTime(1262340000); }), Hex("0a000080a0c73d4b00000000"));
  // The first DWORD decides the form. 0x8000000A announces a 64-bit value; anything else is itself
  // the time, as a signed 32-bit number. The value -4294967296 is 0xFFFFFFFF00000000, so a reader
  // that took just its low half would get 0.
  const struct {
    const char* hex;
    std::int64_t expected;
  } cases[] = {
      {"0a000080a0c73d4b00000000", 1262340000},
      {"0a00008000000000ffffffff", -4294967296},            // beyond 32 bits
      {"a0c73d4b", 1262340000},                             // bare 32-bit form
      {"ffffffff", -1},                                     // signed
      {"0b000080", static_cast<std::int32_t>(0x8000000B)},  // only the exact marker is one
  };
  for (const auto& c : cases) {
    CArchive ar(Hex(c.hex));
    CTime t;
    ar >> t;
    EXPECT_EQ(t.GetTime(), c.expected) << c.hex;
    EXPECT_EQ(ar.BytesLeft(), 0) << c.hex;
  }
  // The marker with a cut 64-bit value.
  EXPECT_EQ(CauseOf(Hex("0a000080a0c73d"),
                    [](CArchive& ar) {
                      // The marker promises eight bytes and three follow, so the read must end in
                      // an error and not fall back to the short form.
                      CTime t;
                      ar >> t;
                    }),
            CArchiveException::endOfFile);
}

TEST(CArchive, StringPrefixesByLength)
{
  // Lengths up to 254 fit the single byte. 0xFF escapes to a word, and 0xFFFF in that word escapes
  // to a DWORD. The word 0xFFFE marks 16-bit text, so 65533 is the last length in word form and
  // 65534 already takes seven prefix bytes. For 70000, 0x00011170 is written as 70 11 01 00.
  const struct {
    int n;
    const char* prefixHex;
  } cases[] = {
      {0, "00"},
      {3, "03"},
      {254, "fe"},
      {255, "ffff00"},
      {65533, "fffdff"},
      {65534, "ffffffFEFF0000"},
      {70000, "ffffff70110100"},
  };
  for (const auto& c : cases) {
    const QString s(c.n, QLatin1Char('x'));
    const QByteArray bytes = StoreString(s);
    const QByteArray prefix = Hex(c.prefixHex);
    // In the 8-bit form each character is one byte, so prefix and text account for the whole size.
    ASSERT_EQ(bytes.size(), prefix.size() + c.n) << c.n;
    EXPECT_EQ(bytes.left(prefix.size()), prefix) << c.n;
    EXPECT_EQ(LoadString(bytes), s) << c.n;
  }
  // The 64-bit length form is read too.
  EXPECT_EQ(LoadString(Hex("ffffffffffffff0200000000000000") + "ab"), QStringLiteral("ab"));
}

TEST(CArchive, EightBitTextsAreWindows1252)
{
  // Euro sign, a-umlaut, sharp s, left double quote, trade mark.
  const QString s = QStringLiteral("\u20AC\u00E4\u00DF\u201C\u2122");
  EXPECT_EQ(StoreString(s), Hex("0580e4df9399"));
  EXPECT_EQ(LoadString(Hex("0580e4df9399")), s);
  // Every byte reads as something that is written back as the same byte.
  QByteArray all(1, static_cast<char>(0xFF));
  // Together with the 0xFF before it this is the word form of 256, which no longer fits the byte
  // prefix.
  all += Hex("0001");
  for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
  const QString decoded = LoadString(all);
  ASSERT_EQ(decoded.size(), 256);
  // Windows-1252 assigns no character to 0x81, so it is carried as the code point of the same
  // number, while 0x80 becomes the euro sign. Without this the byte could not be restored on
  // writing.
  EXPECT_EQ(decoded.at(0x81), QChar(0x81));
  EXPECT_EQ(decoded.at(0x80), QChar(0x20AC));
  EXPECT_EQ(StoreString(decoded), all);
}

// Texts without a byte of 0x80-0x9F take a bulk path: both paths, and the
// bytes at the edges of that range, anywhere in short and long texts.
TEST(CArchive, EightBitTextsDecodeAlikeWithAndWithoutTheMappedRange)
{
  // Seventy characters put the byte under test well behind the start of the text, and two pads
  // with one byte between them make 141, still within the one-byte prefix used below.
  const QByteArray pad(70, 'x');
  const QString padText(70, u'x');
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"ascii", "Tea at 5", QStringLiteral("Tea at 5")},
      {"latin-1 only", Hex("a0e4ff"), QStringLiteral("\u00A0\u00E4\u00FF")},
      {"edges outside", Hex("7fa0"), QStringLiteral("\u007F\u00A0")},
      {"first byte 0x80", Hex("8078"), QStringLiteral("\u20ACx")},
      {"last byte 0x9f", "ab" + Hex("9f"), QStringLiteral("ab\u0178")},
      {"undefined byte kept", pad + Hex("81"), padText + QChar(0x81)},
      {"mapped byte mid long text", pad + Hex("85") + pad, padText + QChar(0x2026) + padText},
      {"long latin-1", pad + Hex("ff") + pad, padText + QChar(0xFF) + padText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The prefix is built by hand as one byte, which is right just for lengths below 255.
    ASSERT_LT(c.bytes.size(), 255);
    const QByteArray stored = QByteArray(1, static_cast<char>(c.bytes.size())) + c.bytes;
    EXPECT_EQ(LoadString(stored), c.text);
    EXPECT_EQ(StoreString(c.text), stored);
  }
}

TEST(CArchive, TextsOutside1252UseTheSixteenBitForm)
{
  const QString s = QStringLiteral("Tee \u65E5\u672C \u20AC");  // CJK and the euro sign
  const QByteArray bytes = StoreString(s);
  // ff fe ff is the byte escape followed by the word 0xFFFE, the mark of 16-bit text. The 08
  // counts characters, not bytes: four for "Tee ", two CJK, a blank and the euro sign. One
  // character outside 1252 moves the whole text to this form, so the euro sign takes two bytes
  // here as well.
  QByteArray expected = Hex("fffeff08");
  for (QChar c : s)
    expected += QByteArray(1, static_cast<char>(c.unicode() & 0xFF)) +
                QByteArray(1, static_cast<char>(c.unicode() >> 8));
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(LoadString(bytes), s);
  // A long one takes the word prefix after the marker.
  const QString longText = QString(300, QChar(0x0416));
  // After the three marker bytes the length starts afresh with the usual prefixes: ff, then 300 as
  // 2c 01.
  const QByteArray longBytes = StoreString(longText);
  EXPECT_EQ(longBytes.left(6), Hex("fffeffff2c01"));
  EXPECT_EQ(LoadString(longBytes), longText);
  // A lone surrogate is kept as it is.
  const QString lone(1, QChar(0xD800));
  EXPECT_EQ(LoadString(StoreString(lone)), lone);
}

TEST(CArchive, BadStringLengthsAreReadErrors)
{
  auto readString = [](CArchive& ar) { ar.ReadString(); };
  // A prefix that is itself cut gives endOfFile; a complete length that asks for more than is
  // left, or is negative, gives badLength. Lengths of 16-bit texts have to be doubled for that
  // comparison: 0x7FFFFFFF characters need 4294967294 bytes, which would turn into -2 in a signed
  // 32-bit product and pass as small.
  const struct {
    QByteArray bytes;
    CArchiveException::Cause cause;
  } cases[] = {
      {Hex("05616263"), CArchiveException::badLength},                // 5 announced, 3 there
      {Hex("ffffffffffff7f") + "abc", CArchiveException::badLength},  // near 2^31
      {Hex("fffeffffffffffffff7f"), CArchiveException::badLength},    // 16-bit, 2^32 bytes
      {Hex("ffffffffffffffff0000008000000000"), CArchiveException::badLength},  // 2^31
      {Hex("ffffffffffffffffffffffffffffffff"), CArchiveException::badLength},  // negative
      {Hex("ff"), CArchiveException::endOfFile},
      {Hex("ffff"), CArchiveException::endOfFile},
      {Hex("fffe"), CArchiveException::endOfFile},
      {Hex("fffeff0261"), CArchiveException::badLength},  // odd byte of a 16-bit text
  };
  for (const auto& c : cases)
    EXPECT_EQ(CauseOf(c.bytes, readString), c.cause) << c.bytes.toHex().constData();
}

TEST(CArchive, Counts)
{
  // A count is a word unless it is 0xFFFF or more, because that word is the escape to a DWORD. The
  // count 0xFFFF itself therefore takes six bytes.
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Hex("feff"));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Hex("ffffffff0000"));
  CArchive ar(Hex("0300ffff00000100"));
  EXPECT_EQ(ar.ReadCount(), 3u);
  EXPECT_EQ(ar.ReadCount(), 0x10000u);
}

TEST(CArchive, ClassesAndObjectsShareOneIndexCounter)
{
  // a and b differ in content, so reading one in place of the other cannot go unnoticed.
  CPOPAccount a, b;
  a.m_strAccount1 = QStringLiteral("x");
  a.m_nAccount2 = -7;
  const QByteArray bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&a);                       // class 1, object 2
    ar.WriteClass(&CActions::classCActions);  // class 3
    ar.WriteObject(&b);                       // class 1 again, object 4
    ar.WriteObject(&a);                       // reference to 2
    ar.WriteObject(nullptr);
    ar.WriteClass(&CActions::classCActions);
  });
  FileBytes expected;
  expected.newClass("CPOPAccount", 3).str("x").u8(0).u8(0).u8(0).i32(0).i32(-7);
  expected.newClass("CActions", 3);
  // A known class is written as 0x8000 plus its index, so b starts with 0x8001 and no name. The
  // u32(0) covers its empty string and the three zero bytes after it.
  expected.u16(0x8001).u32(0).i32(0).i32(0);
  // A tag without the high bit refers to an object: 2 is a, and 0 is the null pointer. 0x8003 is
  // the class CActions, which took an index although no object of it was written.
  expected.u16(0x0002).u16(0x0000).u16(0x8003);
  EXPECT_EQ(bytes, expected.data());

  CArchive ar(bytes);
  auto r1 = ar.ReadObject();
  // pNew owns an object that was just read, while pObject merely points to it. r1 stays in scope
  // to the end, so the later reference to index 2 yields a pointer that is still valid.
  ASSERT_TRUE(r1.pNew);
  EXPECT_EQ(r1.pClass, &CPOPAccount::classCPOPAccount);
  EXPECT_EQ(*static_cast<CPOPAccount*>(r1.pObject), a);
  unsigned nSchema = 0;
  // With nullptr whichever class comes next is accepted, and the schema from the stream is
  // returned; with a class given, another one is an error.
  EXPECT_EQ(ar.ReadClass(nullptr, &nSchema), &CActions::classCActions);
  EXPECT_EQ(nSchema, 3u);
  auto r2 = ar.ReadObject();
  ASSERT_TRUE(r2.pNew);
  EXPECT_EQ(*static_cast<CPOPAccount*>(r2.pObject), b);
  auto r3 = ar.ReadObject();
  EXPECT_FALSE(r3.pNew);
  EXPECT_EQ(r3.pObject, r1.pObject);
  auto r4 = ar.ReadObject();
  EXPECT_EQ(r4.pObject, nullptr);
  EXPECT_EQ(ar.ReadClass(&CActions::classCActions), &CActions::classCActions);
  EXPECT_EQ(ar.BytesLeft(), 0);
}

// Objects a fork read and the archive adopted keep the indexes a single
// reader gives them: references to them find them, and what is read after
// them is numbered on from there.
TEST(CArchive, AdoptedObjectsKeepTheirIndexes)
{
  CPOPAccount a, b, c;
  a.m_nAccount2 = 1;
  b.m_nAccount2 = 2;
  c.m_nAccount2 = 3;
  const QByteArray bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&a);                       // class 1, object 2
    ar.WriteObject(&b);                       // object 3
    ar.WriteObject(&c);                       // object 4
    ar.WriteClass(&CActions::classCActions);  // class 5
    ar.WriteObject(&b);                       // reference to 3
    ar.WriteClass(&CActions::classCActions);  // reference to 5
    ar.WriteObject(&a);                       // reference to 2
  });

  CArchive ar(bytes);
  auto r1 = ar.ReadObject();
  ASSERT_TRUE(r1.pNew);
  // The fork starts behind a, in front of b. The tag there is 0x8001, so the fork has to know the
  // class that the main archive read with a.
  const std::unique_ptr<CArchive> pFork = ar.ForkAt(ar.Position());
  auto rb = pFork->ReadObject();
  auto rc = pFork->ReadObject();
  ASSERT_TRUE(rb.pNew && rc.pNew);
  unsigned nSchema = 0;
  ASSERT_EQ(ar.ClassIndex(&CPOPAccount::classCPOPAccount, &nSchema), 1u);
  // The list order sets the indexes: b becomes 3 and c becomes 4. Swapped, the later reference to
  // 3 would yield c. The last argument moves the main archive past the bytes the fork has read, so
  // that it goes on at the class CActions, index 5.
  ar.AdoptForkedObjects({rb.pObject, rc.pObject}, &CPOPAccount::classCPOPAccount, nSchema,
                        pFork->Position());
  EXPECT_EQ(ar.ReadClass(&CActions::classCActions), &CActions::classCActions);
  auto rRefB = ar.ReadObject();
  EXPECT_FALSE(rRefB.pNew);
  EXPECT_EQ(rRefB.pObject, rb.pObject);
  EXPECT_EQ(rRefB.pClass, &CPOPAccount::classCPOPAccount);
  EXPECT_EQ(ar.ReadClass(&CActions::classCActions, &nSchema), &CActions::classCActions);
  EXPECT_EQ(nSchema, 3u);
  EXPECT_EQ(ar.ReadObject().pObject, r1.pObject);
  EXPECT_EQ(ar.BytesLeft(), 0);
  // An adopted object is no class.
  const QByteArray classAtObject = Store([](CArchive& out) { out << std::uint16_t(0x8003); });
  // The last six bytes are the three references of two bytes each. They are replaced by one tag
  // that asks for index 3 as a class, although b is stored there.
  CArchive bad(bytes.left(bytes.size() - 6) + classAtObject);
  bad.ReadObject();
  const std::unique_ptr<CArchive> pBadFork = bad.ForkAt(bad.Position());
  auto rb2 = pBadFork->ReadObject();
  auto rc2 = pBadFork->ReadObject();
  bad.AdoptForkedObjects({rb2.pObject, rc2.pObject}, &CPOPAccount::classCPOPAccount, nSchema,
                         pBadFork->Position());
  bad.ReadClass(&CActions::classCActions);
  EXPECT_THROW(bad.ReadClass(nullptr), CArchiveException);
}

TEST(CArchive, LargeIndicesUseTheEscapeTag)
{
  // A class introduced first, then referred to through 0x7FFF and a DWORD.
  FileBytes big;
  // 0x7FFF escapes to a DWORD whose top bit marks a class, as bit 15 does in the short tag. The
  // long form is read for a small index too.
  big.newClass("CActions", 3).u16(0x7FFF).u32(0x80000001);
  CArchive ar(big.data());
  EXPECT_EQ(ar.ReadClass(), &CActions::classCActions);
  EXPECT_EQ(ar.ReadClass(), &CActions::classCActions);

  // Writing more than 0x7FFE objects switches to the escape form.
  std::vector<CPOPAccount> many(0x7FFF);
  const QByteArray bytes = Store([&](CArchive& a) {
    for (const auto& o : many) a.WriteObject(&o);
    a.WriteObject(&many.back());
  });
  // Index 1 is the class, objects take 2 .. 0x8000; the last reference is
  // index 0x8000, beyond the short form.
  EXPECT_EQ(bytes.right(6), Hex("ff7f00800000"));
  CArchive in(bytes);
  CArchive::ReadObjectResult last;
  // Keeps each object alive while the rest is read. A freed address could be used again, and then
  // equal pointers would no longer prove that it is the same object.
  std::vector<std::unique_ptr<CObject>> keep;
  for (std::size_t i = 0; i < many.size(); ++i) {
    auto r = in.ReadObject();
    last.pObject = r.pObject;
    keep.push_back(std::move(r.pNew));
  }
  auto ref = in.ReadObject();
  EXPECT_EQ(ref.pObject, last.pObject);
}

TEST(CArchive, BadTagsAreReadErrors)
{
  auto readObject = [](CArchive& ar) { ar.ReadObject(); };
  auto readClass = [](CArchive& ar) { ar.ReadClass(); };
  auto readTwoObjects = [](CArchive& ar) {
    auto first = ar.ReadObject();
    ar.ReadObject();
  };
  auto readTwoClasses = [](CArchive& ar) {
    ar.ReadClass();
    ar.ReadClass();
  };
  auto readActionsClass = [](CArchive& ar) { ar.ReadClass(&CActions::classCActions); };
  // badIndex stands for an index that is unknown or holds the other kind of entry. badClass stands
  // for a class that is unknown or not the one asked for, and for an object or null tag where
  // ReadClass needs a class. A class name cut short gives endOfFile.
  const struct {
    QByteArray bytes;
    void (*read)(CArchive&);
    CArchiveException::Cause cause;
  } cases[] = {
      {FileBytes().newClass("CNoSuchClass", 1), readObject, CArchiveException::badClass},
      {FileBytes().newClass(std::string(64, 'C'), 1), readObject, CArchiveException::badClass},
      {FileBytes().u16(0xFFFF).u16(1).u16(0xFFFF), readObject, CArchiveException::badClass},
      {FileBytes().u16(0x8001), readObject, CArchiveException::badIndex},  // class 1 unknown
      {FileBytes().u16(0x8000), readObject, CArchiveException::badIndex},
      {FileBytes().u16(0x0001), readObject, CArchiveException::badIndex},  // object 1 unknown
      {FileBytes().u16(0x7FFF).u32(0xFFFFFFFF), readObject, CArchiveException::badIndex},
      {FileBytes().u16(0x7FFF).u32(5), readObject, CArchiveException::badIndex},
      // A class index that names an object, and an object index that names a class.
      {FileBytes().newClass("CPOPAccount", 3).bytes({0, 0, 0, 0}).i32(0).i32(0).u16(0x8002),
       readTwoObjects, CArchiveException::badIndex},
      {FileBytes().newClass("CActions", 3).u16(0x0001), readTwoClasses,
       CArchiveException::badClass},
      {FileBytes().u16(0x0000), readClass, CArchiveException::badClass},  // null is no class
      {FileBytes().newClass("CPOPAccount", 3), readActionsClass, CArchiveException::badClass},
      {FileBytes().u16(0xFFFF).u16(3).u16(8).raw("CAct"), readClass, CArchiveException::endOfFile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CauseOf(c.bytes, c.read), c.cause) << c.bytes.toHex().constData();
}

namespace {
struct CTestThing : CObject {
  static const CRuntimeClass classCTestThing;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCTestThing; }
  void Serialize(CArchive&) override {}
};
// The record holds the name looked up in the stream, the schema number and the function that
// creates an empty object.
const CRuntimeClass CTestThing::classCTestThing{"CTestThing", 7, &CreateSerial<CTestThing>};
}  // namespace

TEST(CArchive, ClassesOutsideTheModelCanBeRegistered)
{
  const CRuntimeClass& cls = CTestThing::classCTestThing;
  // Defining the static record is not enough to make the name known; the lookup succeeds after
  // Register, and returns the very record passed in.
  EXPECT_EQ(CRuntimeClass::FromName("CTestThing"), nullptr);
  CRuntimeClass::Register(&cls);
  EXPECT_EQ(CRuntimeClass::FromName("CTestThing"), &cls);
  EXPECT_EQ(CRuntimeClass::FromName("CAlarmInfo")->m_wSchema, 3);
  EXPECT_EQ(CRuntimeClass::FromName("COldAlarmInfo")->m_wSchema, 1);
  EXPECT_NE(CRuntimeClass::FromName("CActions"), nullptr);
  EXPECT_NE(CRuntimeClass::FromName("CPOPAccount"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CMsg"), nullptr);  // not a tagged class
  EXPECT_EQ(CRuntimeClass::FromName("calarminfo"), nullptr);
}

TEST(CArchive, DeviceWriteFailureIsReported)
{
  QBuffer readOnly;
  readOnly.open(QIODevice::ReadOnly);
  CArchive ar(&readOnly, CArchive::store);
  // This write stands outside the expectation and must not throw. The failure of the device comes
  // out in Flush, so a caller that leaves out the Flush would not learn of it there.
  ar << std::int32_t{1};
  EXPECT_THROW(ar.Flush(), CArchiveException);

  QBuffer ok;
  ok.open(QIODevice::WriteOnly);
  {
    CArchive ar2(&ok, CArchive::store);
    ar2 << QStringLiteral("abc");
    ar2.Flush();
  }
  EXPECT_EQ(ok.data(), Hex("03616263"));
}
