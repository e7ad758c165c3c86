/*
 * Checks how programs are started and media files opened by really launching them and catching the
 * result. A shell script in a temporary folder writes down its working directory and arguments,
 * while a URL handler registered with QDesktopServices catches what would go to the desktop. The
 * started script runs on its own, so its output has to be waited for. Working directory, PATH and
 * URL handlers belong to the whole process, so tests that change them put them back before their
 * final assertions.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "actions/CActionsPlay.h"
#include "model/CActions.h"

namespace {

// QDesktopServices calls the handler by its slot name, so Open must stay a slot of a Q_OBJECT
// class; that in turn needs the .moc include at the end.
class CUrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> m_urls;
 public slots:
  void Open(const QUrl& url) { m_urls.push_back(url); }
};

// A folder with a space in its name holding rec.sh, which writes its working
// directory and then each argument on a line of its own to out.txt.
struct Recorder {
  // Each Recorder has its own folder, deleted with it, so output of an earlier run cannot be
  // mistaken for this one's.
  QTemporaryDir tmp;
  QString strDir;
  QString strScript;
  QString strOut;

  Recorder()
  {
    strDir = tmp.path() + "/my tools";
    QDir().mkpath(strDir);
    strScript = strDir + "/rec.sh";
    strOut = tmp.path() + "/out.txt";
    QFile f(strScript);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The output is written to a .part file and then renamed, so out.txt appears only when
    // complete. The brackets show where each argument begins and ends.
    f.write("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"" +
            QFile::encodeName(strOut) + ".part\"\nmv \"" + QFile::encodeName(strOut) +
            ".part\" \"" + QFile::encodeName(strOut) + "\"\n");
    // Closing flushes the script to disk, and Linux refuses to execute a file that is still open
    // for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The lines the script wrote, once it has written them.
  QStringList Lines()
  {
    // Waits up to ten seconds with events still processed; an empty list means the script never
    // finished.
    if (!QTest::qWaitFor([&] { return QFile::exists(strOut); }, 10000))
      return {};
    QFile f(strOut);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // The final newline leaves an empty last piece after the split, which is not a line.
    if (!lines.isEmpty() && lines.back().isEmpty())
      lines.pop_back();
    return lines;
  }
};

}  // namespace

// The cut is at the last slash or backslash, whichever comes later, and a program directly in the
// root keeps "/" as its folder.
TEST(RunProgram, WorkingDirectoryIsTheProgramsFolder)
{
  const struct {
    const char* pszProgram;
    const char* pszDir;
  } cases[] = {
      {"C:\\Tools\\alarm.exe", "C:\\Tools"},
      {"/usr/local/bin/tool", "/usr/local/bin"},
      {"relative/dir\\mixed/prog", "relative/dir\\mixed"},
      {"/prog", "/"},
      {"prog", ""},  // no folder: none is given, the program inherits ours
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramWorkingDirectory(c.pszProgram), c.pszDir) << c.pszProgram;
}

TEST(RunProgram, StartsTheProgramWithItsArgumentsInItsFolder)
{
  // Three quotes in a row inside a quoted part stand for one literal quote: in the fourth case the
  // first quote opens, each triple gives a quote around hi, and the last one closes, leaving say
  // "hi". Single quotes and shell characters are ordinary text.
  const struct {
    const char* pszArguments;
    QStringList expected;
  } cases[] = {
      {"", {}},
      {"one two", {"[one]", "[two]"}},
      {"  \"with space\"   x ", {"[with space]", "[x]"}},
      {"\"say \"\"\"hi\"\"\"\"", {"[say \"hi\"]"}},
      {"'single' $(touch pwned) a;b |c", {"['single']", "[$(touch]", "[pwned)]", "[a;b]", "[|c]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszArguments);
    Recorder r;
    CActions a;
    a.SetProgram(r.strScript, c.pszArguments);
    ASSERT_TRUE(RunProgram(a));
    QStringList lines = r.Lines();
    ASSERT_FALSE(lines.isEmpty());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link. takeFirst leaves just the arguments for the next check.
    EXPECT_EQ(QDir(lines.takeFirst()).canonicalPath(), QDir(r.strDir).canonicalPath());
    EXPECT_EQ(lines, c.expected);
    // Nothing was read by a shell.
    EXPECT_FALSE(QFile::exists(r.strDir + "/pwned"));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/pwned"));
  }
}

TEST(RunProgram, ProgramWithoutAFolderKeepsOurWorkingDirectory)
{
  Recorder r;
  QTemporaryDir elsewhere;
  const QString strOldCwd = QDir::currentPath();
  const QByteArray oldPath = qgetenv("PATH");
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  // Putting the script's folder first lets the bare name rec.sh be found through PATH.
  qputenv("PATH", QFile::encodeName(r.strDir) + ":" + oldPath);
  CActions a;
  a.SetProgram("rec.sh", "x");
  const bool bStarted = RunProgram(a);
  QStringList lines = r.Lines();
  // Directory and PATH are restored before any further ASSERT, since a failing one returns at once
  // and would leave them changed for later tests.
  QDir::setCurrent(strOldCwd);
  qputenv("PATH", oldPath);
  ASSERT_TRUE(bStarted);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(elsewhere.path()).canonicalPath());
  EXPECT_EQ(lines[1], "[x]");
}

TEST(RunProgram, ReportsFailureForWhatCannotStart)
{
  QTemporaryDir tmp;
  // Nothing, blanks, a missing file, a Windows path and a folder, which exists but cannot be run.
  for (const QString& strProgram : {QString(), QString("   "), tmp.path() + "/missing",
                                    QString("C:\\Windows\\notepad.exe"), tmp.path()}) {
    CActions a;
    a.SetProgram(strProgram, "x");
    EXPECT_FALSE(RunProgram(a)) << strProgram.toStdString();
  }
}

TEST(RunProgram, DocumentGoesToTheOpenerForItsType)
{
  CUrlRecorder rec;
  QDesktopServices::setUrlHandler("file", &rec, "Open");
  QTemporaryDir tmp;
  QFile f(tmp.path() + "/notes.txt");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file is left empty and without execute permission, so it is a document to open and not a
  // program to start.
  f.close();
  CActions a;
  a.SetProgram(f.fileName(), "");
  EXPECT_TRUE(RunProgram(a));
  // Unregistered before the ASSERT, as an early return would destroy rec while it is still the
  // handler.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(rec.m_urls.size(), 1);
  EXPECT_EQ(rec.m_urls[0], QUrl::fromLocalFile(f.fileName()));
}

TEST(PlayMedia, HandsTheFileToTheDesktopsOpener)
{
  // One recorder for each scheme shows that a plain path becomes a file URL while a web address
  // keeps its https.
  CUrlRecorder files;
  CUrlRecorder web;
  QDesktopServices::setUrlHandler("file", &files, "Open");
  QDesktopServices::setUrlHandler("https", &web, "Open");
  CActions a;
  a.SetMedia("/home/me/Music/wake up.ogg");
  EXPECT_TRUE(PlayMedia(a));
  a.SetMedia("https://example.org/stream.mp3");
  EXPECT_TRUE(PlayMedia(a));
  // Empty media is refused, and the counts of one below confirm that neither handler was called
  // for it.
  a.SetMedia("");
  EXPECT_FALSE(PlayMedia(a));
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(files.m_urls.size(), 1);
  EXPECT_EQ(files.m_urls[0].toLocalFile(), "/home/me/Music/wake up.ogg");
  ASSERT_EQ(web.m_urls.size(), 1);
  EXPECT_EQ(web.m_urls[0], QUrl("https://example.org/stream.mp3"));
}

#include "CActionsPlayTest.moc"
