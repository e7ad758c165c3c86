/*
 * Runs cmake's install step into a temporary folder and examines the result: desktop entry, MIME
 * type, icons, manual page and help page. The fixture installs one component once, and its tests
 * share that folder; a separate test installs everything into a folder of its own. Outside
 * programs do much of the checking through RunTool, and a test whose tool is not found on PATH is
 * skipped instead of failing. Files are looked up under the prefix, so the system's own
 * installation is not what gets examined.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include "HelpFiles.h"

// Installs the build into a temporary prefix and checks what a desktop needs
// of it, with the desktop's own tools.
namespace {

// The initial -1 remains when a program could not be started or did not finish in time, so
// comparing nExit with 0 covers those cases too.
struct ToolRun {
  int nExit = -1;
  QString strOut;
  QString strErr;
};

// Runs a program to its end and collects both output channels, which QProcess buffers while
// waiting. The limit is 120 seconds; after that, or if the start fails, the result has nExit -1
// and empty texts.
ToolRun RunTool(const QString& strProgram, const QStringList& args)
{
  QProcess p;
  p.start(strProgram, args);
  ToolRun r;
  if (!p.waitForStarted() || !p.waitForFinished(120000))
    return r;
  // After a crash exitCode() has no meaning, so -1 takes its place.
  r.nExit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.strOut = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.strErr = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

QString BuildDir()
{
  // The artefact folder lives in the build folder.
  return QFileInfo(QStringLiteral(RINGLOX_TEST_OUTPUT_DIR)).absolutePath();
}

// The keys of the main group. Not QSettings: in a desktop entry ';' separates
// list items, in an INI file it starts a comment.
QMap<QString, QString> DesktopEntryKeys(const QString& strPath)
{
  // A file that cannot be opened gives an empty map, which callers notice as missing values.
  QMap<QString, QString> keys;
  QFile f(strPath);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return keys;
  // Set while the reader is inside the main group. Each line starting with '[' decides it anew, so
  // keys of other groups, such as actions with their own Name, do not replace the main ones.
  bool bMain = false;
  // Only the first '=' separates key and value: "Exec=a b=c" gives "a b=c" for Exec. Translated
  // keys keep their suffix, so "Comment[de]" and "Comment" are separate entries.
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith(u'['))
      bMain = line == QLatin1String("[Desktop Entry]");
    else if (bMain && line.contains(u'=') && !line.startsWith(u'#'))
      keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
  }
  return keys;
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Holds one installation for all tests of the suite, since installing anew for each would repeat
// the same work. Tests may add files to it, as the MIME test does, but should not change what
// another one reads.
class InstallTest : public ::testing::Test {
 protected:
  // Without cmake s_install stays null, which SetUp takes as the sign to skip. A failed install is
  // kept as a result, so that each test can report its output.
  static void SetUpTestSuite()
  {
    s_prefix = new QTemporaryDir;
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty())
      return;
    // The component option limits this run to the desktop files.
    s_install = new ToolRun(RunTool(
        cmake, {QStringLiteral("--install"), BuildDir(), QStringLiteral("--prefix"),
                s_prefix->path(), QStringLiteral("--component"), QStringLiteral("desktop")}));
  }
  // Deleting the QTemporaryDir removes the installed tree. The pointers return to null so that a
  // repeated run of the suite starts from the same state.
  static void TearDownTestSuite()
  {
    delete s_install;
    s_install = nullptr;
    delete s_prefix;
    s_prefix = nullptr;
  }
  // A skip or a failed assertion here keeps the test's body from running, so the bodies can rely
  // on a finished installation.
  void SetUp() override
  {
    if (!s_install)
      GTEST_SKIP() << "cmake is not on PATH";
    ASSERT_EQ(s_install->nExit, 0)
        << s_install->strOut.toStdString() << s_install->strErr.toStdString();
  }
  static QString Installed(const QString& strRelative)
  {
    return s_prefix->path() + QStringLiteral("/share/") + strRelative;
  }
  // Gives an empty string when the tool is not on PATH.
  static QString Tool(const char* pszName)
  {
    return QStandardPaths::findExecutable(QString::fromLatin1(pszName));
  }

  // Static because GoogleTest creates a new fixture object for each test, while the installation
  // has to outlast them.
  static QTemporaryDir* s_prefix;
  static ToolRun* s_install;
};
QTemporaryDir* InstallTest::s_prefix = nullptr;
ToolRun* InstallTest::s_install = nullptr;

TEST_F(InstallTest, DesktopEntryValidatesAndNamesTheProgram)
{
  const QString entry = Installed(QStringLiteral("applications/ringlox.desktop"));
  ASSERT_TRUE(QFileInfo::exists(entry));
  const QString validate = Tool("desktop-file-validate");
  if (validate.isEmpty())
    GTEST_SKIP() << "desktop-file-validate missing (package desktop-file-utils)";
  const ToolRun r = RunTool(validate, {entry});
  EXPECT_EQ(r.nExit, 0) << r.strOut.toStdString() << r.strErr.toStdString();
  EXPECT_FALSE(r.strOut.contains(QLatin1String("error"))) << r.strOut.toStdString();

  const QMap<QString, QString> keys = DesktopEntryKeys(entry);
  EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Ringlox Pro"));
  // The %f stands for a single file, which the launcher replaces with its path.
  EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("ringlox %f"));
  EXPECT_EQ(keys.value(QStringLiteral("Icon")), QStringLiteral("ringlox"));
  // The menus of a German or French desktop describe it in their language too.
  for (const char* psz : {"GenericName[de]", "Comment[de]", "Keywords[de]", "GenericName[fr]",
                          "Comment[fr]", "Keywords[fr]"})
    EXPECT_FALSE(keys.value(QLatin1String(psz)).isEmpty()) << psz;
  // Desktop entry lists usually end in ';', which leaves an empty last item here; looking up
  // single names is not disturbed by it.
  const QStringList categories = keys.value(QStringLiteral("Categories")).split(u';');
  EXPECT_TRUE(categories.contains(QLatin1String("Utility")));
  EXPECT_TRUE(categories.contains(QLatin1String("Clock")));
  EXPECT_TRUE(keys.value(QStringLiteral("MimeType"))
                  .split(u';')
                  .contains(QLatin1String("application/x-ringlox-vuz")));
}

// What a file manager's double click starts, read by GLib: the program with
// the file's path.
TEST_F(InstallTest, DesktopEntryHandsTheClickedFileToTheProgram)
{
  const QString gio = Tool("gio");
  if (gio.isEmpty())
    GTEST_SKIP() << "gio missing (package libglib2.0-bin)";
  QTemporaryDir bin;
  const QString record = bin.path() + QStringLiteral("/args");
  {
    // A small script takes the program's name and writes each argument it receives on a line of
    // its own.
    QFile f(bin.path() + QStringLiteral("/ringlox"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(record) + "'\n");
    // Closing writes out the buffered text before the script is made executable and run.
    f.close();
    ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
  }
  // The space in the name matters: a path split there would be recorded as two lines.
  const QString list = bin.path() + QStringLiteral("/My alarms.vuz");
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The script's folder comes first, so it is found before a ringlox installed on the machine. The
  // rest of PATH stays, since the launch still needs the system's programs.
  env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value("PATH"));
  p.setProcessEnvironment(env);
  p.start(gio, {QStringLiteral("launch"), Installed(QStringLiteral("applications/ringlox.desktop")),
                list});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QFile rec(record);
  // gio may return before the launched script has written its record, so this waits up to 100 * 50
  // ms = 5 seconds for the file to have content.
  for (int i = 0; i < 100 && rec.size() == 0; ++i) QThread::msleep(50);
  ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(rec.readAll()), list + QLatin1Char('\n'));
}

TEST_F(InstallTest, MimeTypeIsValidAndClaimsVuzFiles)
{
  const QString xml = Installed(QStringLiteral("mime/packages/ringlox-vuz.xml"));
  ASSERT_TRUE(QFileInfo::exists(xml));
  const QString xmllint = Tool("xmllint");
  if (xmllint.isEmpty())
    GTEST_SKIP() << "xmllint missing (package libxml2-utils)";
  // Checks the file against the schema kept with the tests; --noout suppresses the copy of the
  // document that xmllint would print.
  const ToolRun r =
      RunTool(xmllint, {QStringLiteral("--noout"), QStringLiteral("--relaxng"),
                        QStringLiteral(RINGLOX_SOURCE_DIR "/tests/res/mime-info.rng"), xml});
  EXPECT_EQ(r.nExit, 0) << r.strErr.toStdString();

  QFile f(xml);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&f);
  QString type, icon;
  QStringList globs;
  // Patterns are collected in a list, not a single string, so an additional glob would make the
  // comparison below fail.
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (reader.name() == QLatin1String("mime-type"))
      type = reader.attributes().value(QLatin1String("type")).toString();
    else if (reader.name() == QLatin1String("glob"))
      globs << reader.attributes().value(QLatin1String("pattern")).toString();
    else if (reader.name() == QLatin1String("icon"))
      icon = reader.attributes().value(QLatin1String("name")).toString();
  }
  // atEnd() also becomes true after a parse error, so the end of the loop alone does not show that
  // the document was read completely.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(type, QStringLiteral("application/x-ringlox-vuz"));
  EXPECT_EQ(globs, QStringList{QStringLiteral("*.vuz")});
  // The file manager shows the icon of that name from the theme.
  EXPECT_TRUE(QFileInfo::exists(Installed("icons/hicolor/scalable/mimetypes/" + icon + ".svg")));
  EXPECT_TRUE(QFileInfo::exists(Installed("icons/hicolor/32x32/mimetypes/" + icon + ".png")));

  // The desktop's own database compiler accepts it and maps the extension.
  const QString update = Tool("update-mime-database");
  if (update.isEmpty())
    GTEST_SKIP() << "update-mime-database missing (package shared-mime-info)";
  // Writes its database into the mime folder under the prefix, from which globs2 is read next.
  const ToolRun u = RunTool(update, {Installed(QStringLiteral("mime"))});
  EXPECT_EQ(u.nExit, 0) << u.strErr.toStdString();
  QFile globs2(Installed(QStringLiteral("mime/globs2")));
  ASSERT_TRUE(globs2.open(QIODevice::ReadOnly));
  // A line in globs2 starts with a weight, as in "50:application/x-ringlox-vuz:*.vuz". The search
  // text leaves it out, so any weight will do.
  EXPECT_TRUE(globs2.readAll().contains("application/x-ringlox-vuz:*.vuz"));
}

TEST_F(InstallTest, EveryIconSizeExists)
{
  for (const char* pszContext : {"apps/ringlox", "mimetypes/application-x-ringlox-vuz"}) {
    for (int nSize : kIconSizes) {
      // The first arg() fills both %1 places: size 48 with "apps/ringlox" gives
      // icons/hicolor/48x48/apps/ringlox.png.
      const QString png = Installed(
          QStringLiteral("icons/hicolor/%1x%1/%2.png").arg(nSize).arg(QLatin1String(pszContext)));
      SCOPED_TRACE(png.toStdString());
      const QImage image(png);
      // Stops here on a missing or unreadable picture, before a pixel is read from it.
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.size(), QSize(nSize, nSize));
      EXPECT_TRUE(image.hasAlphaChannel());
      // Looks at the lower left pixel, which has to be fully transparent.
      EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << "corners stay clear";
    }
    const QString svg =
        Installed(QStringLiteral("icons/hicolor/scalable/%1.svg").arg(QLatin1String(pszContext)));
    EXPECT_TRUE(QFileInfo::exists(svg)) << svg.toStdString();
  }
}

TEST_F(InstallTest, ManualPageRenders)
{
  const QString page = Installed(QStringLiteral("man/man1/ringlox.1"));
  ASSERT_TRUE(QFileInfo::exists(page));
  const QString man = Tool("man");
  if (man.isEmpty())
    GTEST_SKIP() << "man missing (package man-db)";
  // Warnings from the formatter land on stderr.
  const ToolRun r = RunTool(man, {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
  EXPECT_EQ(r.nExit, 0);
  EXPECT_TRUE(r.strErr.trimmed().isEmpty()) << r.strErr.toStdString();
  for (const char* pszText : {"NAME", "ringlox - Ringlox Pro", "SYNOPSIS", "-r", "FILES",
                              "Ringlox Pro.conf", "Ringlox Pro.vuz"})
    EXPECT_TRUE(r.strOut.contains(QLatin1String(pszText))) << pszText;
}

TEST_F(InstallTest, HelpPageIsFoundUnderThePrefix)
{
  const QString installed = Installed(QStringLiteral("ringlox/help/index.html"));
  ASSERT_TRUE(QFileInfo::exists(installed));
  // HelpPagePath depends on the environment, which the whole process shares, so the old value is
  // kept for later. Up to the restoring step there are only EXPECT checks, which do not leave the
  // function on failure.
  const QByteArray saved = qgetenv("XDG_DATA_DIRS");
  qputenv("XDG_DATA_DIRS", QFile::encodeName(s_prefix->path() + QStringLiteral("/share")));
  EXPECT_EQ(HelpPagePath(), installed);
  qputenv("XDG_DATA_DIRS", QFile::encodeName(QStringLiteral("/nonexistent")));
  // Run from the build tree, the sources' page serves.
  EXPECT_EQ(HelpPagePath(), QStringLiteral(RINGLOX_SOURCE_DIR "/res/help/index.html"));
  // A null value means the variable was not set before, so it is removed instead of being left
  // behind empty.
  if (saved.isNull())
    qunsetenv("XDG_DATA_DIRS");
  else
    qputenv("XDG_DATA_DIRS", saved);
}

// Installs without a component and therefore needs the built program, which the fixture's tests do
// not ask for. It uses its own prefix to keep the shared one as it was.
TEST(Install, WholeInstallCarriesTheProgram)
{
  const QString built = BuildDir() + QStringLiteral("/src/app/ringlox");
  if (!QFileInfo(built).isExecutable())
    GTEST_SKIP() << "the program is not built in " << BuildDir().toStdString();
  QTemporaryDir prefix;
  const ToolRun r =
      RunTool(QStandardPaths::findExecutable(QStringLiteral("cmake")),
              {QStringLiteral("--install"), BuildDir(), QStringLiteral("--prefix"), prefix.path()});
  ASSERT_EQ(r.nExit, 0) << r.strErr.toStdString();
  EXPECT_TRUE(QFileInfo(prefix.path() + QStringLiteral("/bin/ringlox")).isExecutable());
  EXPECT_TRUE(
      QFileInfo::exists(prefix.path() + QStringLiteral("/share/applications/ringlox.desktop")));
  EXPECT_TRUE(QFileInfo::exists(prefix.path() + QStringLiteral("/share/ringlox/help/index.html")));
}

}  // namespace
