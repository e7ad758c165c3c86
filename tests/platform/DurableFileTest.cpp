/*
 * Checks that a save either replaces the file or leaves the old one untouched, that leftovers of
 * broken-off saves are recognised by name, and that a whole-file read returns the right bytes.
 * Tests swap the sync and close steps through SetDurableFileOps, then look at the directory itself
 * for the result. That setting and the sync counter outlive a single test, so the fixture resets
 * both.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "TestEnv.h"
#include "platform/DurableFile.h"

using namespace platform;

namespace {

QByteArray Contents(const QString& path)
{
  QFile f(path);
  // The marker text tells a file that is missing or unreadable from an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList Entries(const QString& dir)
{
  // Hidden files are listed too, so a temporary file with a leading dot would not go unnoticed.
  return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int g_nSyncs = 0;
int FailingSync(int)
{
  ++g_nSyncs;
  errno = EIO;
  return -1;
}
// Really closes the descriptor, so none leaks, and only then reports failure. errno is set last
// because close may change it.
int FailingClose(int fd)
{
  ::close(fd);
  errno = EIO;
  return -1;
}
int CountingSync(int fd)
{
  ++g_nSyncs;
  return ::fdatasync(fd);
}

class DurableFile : public ::testing::Test {
 protected:
  void SetUp() override
  {
    m_dir = m_temp.path();
    m_path = m_dir + "/Ringlox Pro.vuz";
    g_nSyncs = 0;
  }
  // The tables handed over are locals of the tests, so the pointer must not stay set for the next
  // one.
  void TearDown() override { SetDurableFileOps(nullptr); }
  QTemporaryDir m_temp;
  QString m_dir;
  QString m_path;
};

}  // namespace

TEST_F(DurableFile, ReplacesTheFileAndKeepsItsPermissions)
{
  const DurableFileOps counting{&CountingSync, &::close};
  SetDurableFileOps(&counting);
  ASSERT_TRUE(WriteFileDurably(m_path, "first"));
  EXPECT_EQ(Contents(m_path), "first");
  // 0640 is neither the 0600 of a typical temporary file nor the usual 0644 of a new one, so
  // finding it again means it was carried over.
  ASSERT_EQ(::chmod(QFile::encodeName(m_path).constData(), 0640), 0);
  ASSERT_TRUE(WriteFileDurably(m_path, "second"));
  EXPECT_EQ(Contents(m_path), "second");
  struct stat st = {};
  ASSERT_EQ(::stat(QFile::encodeName(m_path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Two saves, one call of the sync step each.
  EXPECT_EQ(g_nSyncs, 2);
  EXPECT_EQ(Entries(m_dir), QStringList{"Ringlox Pro.vuz"});
}

TEST_F(DurableFile, FollowsASymbolicLink)
{
  const QString real = m_dir + "/real.vuz";
  Put(real, "old");
  ASSERT_TRUE(QFile::link(real, m_path));
  ASSERT_TRUE(WriteFileDurably(m_path, "new"));
  // A save that renamed its new file over the link would leave a plain file here and the old text
  // in real.vuz.
  EXPECT_TRUE(QFileInfo(m_path).isSymLink());
  EXPECT_EQ(Contents(real), "new");
}

TEST_F(DurableFile, LateWriteErrorsFailTheSaveAndKeepTheOldFile)
{
  const DurableFileOps failingSync{&FailingSync, &::close};
  const DurableFileOps failingClose{&::fdatasync, &FailingClose};
  const QString strIo = QString::fromLocal8Bit(std::strerror(EIO));
  const struct {
    const DurableFileOps* pOps;
    QString strCause;  // the step and the system's reason
  } cases[] = {{&failingSync, "syncing: " + strIo}, {&failingClose, "closing: " + strIo}};
  for (const auto& c : cases) {
    Put(m_path, "old contents");
    SetDurableFileOps(c.pOps);
    QString strError;
    EXPECT_FALSE(WriteFileDurably(m_path, "new contents", &strError));
    EXPECT_EQ(strError, c.strCause);
    SetDurableFileOps(nullptr);
    EXPECT_EQ(Contents(m_path), "old contents");
    EXPECT_EQ(Entries(m_dir), QStringList{"Ringlox Pro.vuz"});  // no temporary file left
  }
  // A directory that cannot take the temporary file.
  QString strError;
  EXPECT_FALSE(WriteFileDurably(m_dir + "/missing/x.vuz", "x", &strError));
  EXPECT_EQ(strError,
            "creating the temporary file: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
}

TEST_F(DurableFile, StaleSaveFilesAreRemovedAndOthersKept)
{
  // Two name forms count as stale: ".save-" with six letters or digits, and a bare suffix of six
  // letters in mixed case.
  const QStringList stale = {"Ringlox Pro.vuz.save-a1B2c3", "Ringlox Pro.vuz.save-zzzzzz",
                             "Ringlox Pro.vuz.kQpWmZ", "Ringlox Pro.vuz.abCdef"};
  // The near misses: "backup" has six letters too but is kept in all three spellings, "save-abc"
  // is too short, "save-a1B2c3d" one character too long, and the Other.vuz names belong to another
  // file.
  const QStringList kept = {
      "Ringlox Pro.vuz",        "Ringlox Pro.vuz.damaged", "Ringlox Pro.vuz.backup",
      "Ringlox Pro.vuz.Backup", "Ringlox Pro.vuz.BACKUP",  "Ringlox Pro.vuz.save-abc",
      "Other.vuz.save-a1B2c3",  "Other.vuz.kQpWmZ",        "Ringlox Pro.vuz.save-a1B2c3d"};
  for (const QString& name : stale + kept) Put(m_dir + "/" + name, "x");
  EXPECT_EQ(RemoveStaleSaveFiles(m_path), stale.size());
  QStringList expected = kept;
  expected.sort();
  EXPECT_EQ(Entries(m_dir), expected);
}

// A long file is read in pieces on several threads: every size, on either
// side of where that starts and of the pieces' bounds, reads back whole.
TEST_F(DurableFile, WholeFileReadsBackTheBytesAtEverySize)
{
  constexpr qsizetype kMb = 1024 * 1024;
  for (const qsizetype nSize :
       {qsizetype(0), qsizetype(1), 4 * kMb - 1, 4 * kMb, 4 * kMb + 1, 17 * kMb + 12345}) {
    QByteArray bytes(nSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < nSize; ++i)
      bytes[i] = static_cast<char>((static_cast<std::uint64_t>(i) * 2654435761u) >> 13);
    Put(m_path, bytes);
    QFile f(m_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Starts non-empty to show that old contents are replaced, also when the file has 0 bytes.
    QByteArray got("left over");
    EXPECT_TRUE(ReadFileWhole(f, &got)) << nSize;
    EXPECT_TRUE(got == bytes) << "size " << nSize << ", got " << got.size();
  }
  // As readAll: what is left after a first read.
  Put(m_path, QByteArray(5 * kMb, 'x') + "tail");
  QFile f(m_path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Moves the position to 5 MB, so only the 4 bytes of "tail" remain although the file itself is
  // longer than 4 MB.
  f.read(5 * kMb);
  QByteArray got;
  EXPECT_TRUE(ReadFileWhole(f, &got));
  EXPECT_EQ(got, QByteArray("tail"));
}
