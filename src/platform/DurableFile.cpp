/*
 * Replaces a file so that a crash leaves either the old or the new content, clears temporary files
 * that interrupted saves left behind, and reads a file whole. On Unix WriteFileDurably writes a
 * temporary file beside the target, syncs and closes it, renames it over the target and then syncs
 * the folder; elsewhere QSaveFile does the replacing. RemoveStaleSaveFiles recognises the names
 * both ways produce, so a change to the naming must be made there too. ReadFileWhole reads large
 * files in parallel pieces and falls back to a single read.
 */
#include "platform/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/KeptThreads.h"

namespace platform {
namespace {

// Null means the real system calls. Only the pointer is kept, so the structure must outlive its
// use here.
const DurableFileOps* g_pOps = nullptr;

// Our temporary files: the target's name, this infix, six random characters.
const QString kSaveInfix = QStringLiteral(".save-");

QString RandomSuffix()
{
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // sizeof counts the closing zero, hence the minus one: the index runs from 0 to 61 over 62
  // characters.
  QString s;
  for (int i = 0; i < 6; ++i)
    s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
  return s;
}

bool IsAlnum(QChar c)
{
  // isLetterOrNumber also accepts letters of other scripts, while RandomSuffix draws from ASCII
  // only.
  return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// QSaveFile names its file "<name>.XXXXXX" with six random ASCII letters.
// A user's own "<name>.backup" or ".Backup" looks the same, so only a name
// with an upper-case letter after a lower-case one counts (most random ones).
bool IsQSaveFileSuffix(const QString& s)
{
  if (s.size() != 6)
    return false;
  // "backUp" passes, because U follows k; "Backup" does not, because its only capital has nothing
  // before it.
  bool bHump = false;
  for (int i = 0; i < 6; ++i) {
    const char16_t c = s.at(i).unicode();
    const bool bUpper = c >= 'A' && c <= 'Z';
    const bool bLower = c >= 'a' && c <= 'z';
    if (!bUpper && !bLower)
      return false;
    if (bUpper && i > 0) {
      const char16_t p = s.at(i - 1).unicode();
      bHump = bHump || (p >= 'a' && p <= 'z');
    }
  }
  return bHump;
}

#ifdef Q_OS_UNIX
int DataSync(int fd)
{
  return g_pOps ? g_pOps->pfnDataSync(fd) : ::fdatasync(fd);
}

int Close(int fd)
{
  return g_pOps ? g_pOps->pfnClose(fd) : ::close(fd);
}

bool WriteAll(int fd, const char* p, qsizetype n)
{
  while (n > 0) {
    // write may take fewer bytes than asked, so the pointer and the count move on by what was
    // taken until nothing is left.
    const ssize_t k = ::write(fd, p, static_cast<size_t>(n));
    if (k < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    p += k;
    n -= k;
  }
  return true;
}

// 0, or the errno of the failure.
int SyncDirectory(const QString& strDir)
{
  const int fd = ::open(QFile::encodeName(strDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return errno;
  // Some file systems cannot sync a directory at all: nothing more to do.
  const int nErr = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return nErr;
}

bool Fail(QString* pError, const char* pszStep, int nErr)
{
  if (pError)
    *pError = QStringLiteral("%1: %2").arg(QLatin1String(pszStep),
                                           QString::fromLocal8Bit(std::strerror(nErr)));
  return false;
}
#endif

}  // namespace

void SetDurableFileOps(const DurableFileOps* pOps)
{
  g_pOps = pOps;
}

bool WriteFileDurably(const QString& strPath, const QByteArray& data, QString* pError)
{
  QString strTarget = strPath;
  const QFileInfo info(strPath);
  // Renaming over a symbolic link would replace the link by a plain file, so the file it points to
  // is written instead.
  if (info.isSymLink())
    strTarget = info.symLinkTarget();
#ifdef Q_OS_UNIX
  const QString strDir = QFileInfo(strTarget).absolutePath();
  struct stat st = {};
  const QByteArray target = QFile::encodeName(strTarget);
  const bool bExists = ::stat(target.constData(), &st) == 0;

  QByteArray temp;
  int fd = -1;
  for (int nTry = 0; fd < 0 && nTry < 100; ++nTry) {
    temp = QFile::encodeName(strTarget + kSaveInfix + RandomSuffix());
    // O_EXCL makes the open fail when the name is taken, so no existing file is overwritten. Only
    // that failure leads to another random name; others end the save at once.
    fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      return Fail(pError, "creating the temporary file", errno);
  }
  if (fd < 0)
    return Fail(pError, "creating the temporary file", EEXIST);
  // The new file keeps the old one's permissions.
  if (bExists)
    ::fchmod(fd, st.st_mode & 07777);
  const char* pszStep = nullptr;
  int nErr = 0;
  // Keeps the first failure and its errno; later steps may fail as a consequence and must not hide
  // the cause.
  const auto step = [&](bool bOk, const char* pszName) {
    if (!bOk && !pszStep) {
      pszStep = pszName;
      nErr = errno;
    }
  };
  step(WriteAll(fd, data.constData(), data.size()), "writing");
  // Write errors of a full or failing device may show only here.
  if (!pszStep)
    step(DataSync(fd) == 0, "syncing");
  // The close runs even after a failed step, so the descriptor is not leaked. The rename below
  // needs every earlier step to have succeeded, because until then the target still holds its old
  // content.
  step(Close(fd) == 0, "closing");
  if (!pszStep)
    step(::rename(temp.constData(), target.constData()) == 0, "renaming over the file");
  if (pszStep) {
    ::unlink(temp.constData());
    return Fail(pError, pszStep, nErr);
  }
  // The rename has already happened here: a failure means that the new content is in place but may
  // not survive a power loss.
  if (const int nDirErr = SyncDirectory(strDir))
    return Fail(pError, "syncing the folder", nDirErr);
  return true;
#else
  QSaveFile file(strTarget);
  const auto failed = [&] {
    if (pError)
      *pError = file.errorString();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return failed();
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return failed();
  }
  return file.commit() || failed();
#endif
}

int RemoveStaleSaveFiles(const QString& strPath)
{
  // A temporary file of a save still in progress matches as well, so this must not run alongside a
  // save of the same file.
  const QFileInfo info(strPath);
  const QString strName = info.fileName() + QLatin1Char('.');
  QDir dir = info.absoluteDir();
  int nRemoved = 0;
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& e : entries) {
    const QString strFile = e.fileName();
    if (!strFile.startsWith(strName) || e.isSymLink())
      continue;
    // For "a.txt" and "a.txt.save-Ab3xYz" this gives ".save-Ab3xYz"; the QSaveFile test below
    // takes the part after the dot.
    const QString strRest = strFile.mid(strName.size() - 1);  // from the dot
    bool bOurs = false;
    if (strRest.startsWith(kSaveInfix) && strRest.size() == kSaveInfix.size() + 6) {
      bOurs = true;
      for (QChar c : strRest.mid(kSaveInfix.size())) bOurs = bOurs && IsAlnum(c);
    }
    if ((bOurs || IsQSaveFileSuffix(strRest.mid(1))) && QFile::remove(e.absoluteFilePath()))
      ++nRemoved;
  }
  return nRemoved;
}

bool ReadFileWhole(QFile& file, QByteArray* pData)
{
#ifdef Q_OS_UNIX
  // Below this the threads' start costs more than the pieces save.
  constexpr qint64 kInPiecesFrom = 4 * 1024 * 1024;
  constexpr qint64 kPiece = 1024 * 1024;
  const qint64 nSize = file.size();
  const int fd = file.handle();
  if (fd >= 0 && file.pos() == 0 && nSize >= kInPiecesFrom && !file.isSequential()) {
    QByteArray data(static_cast<qsizetype>(nSize), Qt::Uninitialized);
    // Rounded up to whole pieces and capped by the thread count: 4.5 MB asks for 5 pieces.
    const auto nPieces =
        static_cast<std::size_t>(std::min<qint64>(kMaxKeptThreads, (nSize + kPiece - 1) / kPiece));
    std::atomic<bool> bWhole{true};
    RunOnKeptThreads(nPieces, [&](std::size_t i) {
      // Each piece ends where the next begins, so rounding leaves no gap or overlap: 10 bytes in 3
      // pieces give 0 to 3, 3 to 6 and 6 to 10.
      auto nAt = static_cast<off_t>(nSize * static_cast<qint64>(i) / static_cast<qint64>(nPieces));
      const auto nTo =
          static_cast<off_t>(nSize * static_cast<qint64>(i + 1) / static_cast<qint64>(nPieces));
      while (nAt < nTo) {
        // pread takes its own offset and leaves the file position alone, so the threads can share
        // the descriptor and the fallback below still starts at the beginning.
        const ssize_t n = ::pread(fd, data.data() + nAt, static_cast<size_t>(nTo - nAt), nAt);
        if (n < 0 && errno == EINTR)
          continue;
        if (n <= 0) {
          bWhole = false;
          return;
        }
        nAt += n;
      }
    });
    char by = 0;
    // Reading one byte at the old end must give nothing; a byte there means the file has grown
    // since its size was taken.
    if (bWhole && ::pread(fd, &by, 1, static_cast<off_t>(nSize)) == 0) {
      *pData = std::move(data);
      return true;
    }
    // Shorter or longer than it was, or an error: once more in one piece,
    // which reports the error if there is one.
  }
#endif
  *pData = file.readAll();
  return file.error() == QFileDevice::NoError;
}

}  // namespace platform
