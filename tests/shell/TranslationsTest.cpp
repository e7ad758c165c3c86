// The German and French translations: complete, with their placeholders and
// accelerators, shown by the windows when the user's locale asks for them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogAction.h"
#include "DialogCountDown.h"
#include "DialogFindNote.h"
#include "DialogNewAlarm.h"
#include "DialogNotice.h"
#include "DialogOptions.h"
#include "HelpFiles.h"
#include "Menus.h"
#include "TestEnv.h"
#include "clockhook/ClockHook.h"
#include "dialogs/COptionsPropSheet.h"
#include "editing/CAlarmDlg.h"
#include "editing/CNewAlarmDlg.h"
#include "desktop/Choosers.h"
#include "desktop/DialogTemplate.h"
#include "platform/LocalePictures.h"
#include "desktop/MessageBox.h"
#include "platform/Translations.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "schedule/MenuBuilder.h"
#include "shell/CMainFrame.h"

using namespace platform;

namespace {

// Each entry names a translation file, a locale and the LANG of a child run. A further language
// also needs its own texts in ExpectedFor(), which hands out the French ones for everything but
// "de", and a new number where two files are expected.
constexpr const char* kLanguages[] = {"de", "fr"};

// The accelerator letter of a text ("&&" is a literal ampersand); null for none.
QChar Mnemonic(const QString& str)
{
  // Stops one short of the end, so a trailing ampersand gives no letter. In "A && &B" the pair at
  // 2 and 3 is stepped over and the ampersand at 5 gives 'b'; lower case makes "&B" and "&b" the
  // same key.
  for (int i = 0; i + 1 < str.size(); ++i) {
    if (str[i] != QLatin1Char('&'))
      continue;
    if (str[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return str[i + 1].toLower();
  }
  return QChar();
}

// Sorted, because a translation may put its placeholders in another order: "%2 of %1" and "%1 of
// %2" both give "%1 %2". Repeats are kept, so a placeholder used twice in one text has to be used
// twice in the other. One digit is taken, so "%12" counts as "%1".
QString Placeholders(const QString& str)
{
  QStringList found;
  for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(str))
    found << m.captured();
  found.sort();
  return found.join(QLatin1Char(' '));
}

// Switches the program's texts for one test and back to English after it.
class Language {
 public:
  explicit Language(const char* pszLanguage)
  {
    // The tests assert Found(), since without translations for the language they would be checking
    // the English texts.
    m_bFound = InstallTranslations(QLocale(QString::fromLatin1(pszLanguage)));
  }
  ~Language() { InstallTranslations(QLocale::c()); }
  bool Found() const { return m_bFound; }

 private:
  bool m_bFound = false;
};

// Letters that more than one of the texts claim, as "x: text, text".
std::string Clashes(const std::vector<QString>& texts)
{
  // Texts without an accelerator are left out. {"&Open", "&Other", "E&xit"} gives "o: &Open,
  // &Other; ", and an empty result means no clash, so callers compare with "" and get the culprits
  // in the failure message.
  std::map<QChar, QStringList> byLetter;
  for (const QString& s : texts) {
    const QChar c = Mnemonic(s);
    if (!c.isNull())
      byLetter[c] << s;
  }
  std::string out;
  for (const auto& [c, list] : byLetter) {
    if (list.size() > 1)
      out += QStringLiteral("%1: %2; ").arg(c).arg(list.join(QStringLiteral(", "))).toStdString();
  }
  return out;
}

// What lupdate finds in the sources, merged into copies of the translation files.
struct TsMessage {
  QString strContext, strSource, strTranslation, strType;
};

// Relies on the order in a .ts file: the context's name first, then for each message its source
// before its translation. A message is stored when its translation element is met. A file that
// cannot be opened gives an empty list, which the caller's check on the number of messages
// catches.
std::vector<TsMessage> ReadTs(const QString& strPath)
{
  std::vector<TsMessage> out;
  QFile f(strPath);
  if (!f.open(QIODevice::ReadOnly))
    return out;
  QXmlStreamReader xml(&f);
  QString strContext;
  TsMessage msg;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("name")) {
      strContext = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      msg = TsMessage{strContext, {}, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      msg.strSource = xml.readElementText(QXmlStreamReader::SkipChildElements);
    } else if (xml.name() == QLatin1String("translation")) {
      // The attributes are read first, because readElementText() moves the reader on to the end
      // tag.
      msg.strType = xml.attributes().value(QLatin1String("type")).toString();
      msg.strTranslation = xml.readElementText(QXmlStreamReader::SkipChildElements);
      out.push_back(msg);
    }
  }
  // atEnd() is also true after a parse error, so without this check a broken file would look like
  // a short one.
  EXPECT_FALSE(xml.hasError()) << strPath.toStdString() << ": " << xml.errorString().toStdString();
  return out;
}

TEST(TranslationFiles, EveryTextOfTheSourcesIsTranslatedWithItsPlaceholdersAndAccelerator)
{
  QString strLupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
  if (!QFile::exists(strLupdate))
    strLupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
  ASSERT_FALSE(strLupdate.isEmpty()) << "lupdate (qt6-l10n-tools) is needed";

  QTemporaryDir tmp;
  // lupdate rewrites the files named after -ts, so it gets copies and the source tree stays as it
  // is.
  QStringList tsFiles;
  for (const char* pszLang : kLanguages) {
    const QString strName = QStringLiteral("ringlox_%1.ts").arg(pszLang);
    ASSERT_TRUE(QFile::copy(RINGLOX_SOURCE_DIR "/translations/" + strName, tmp.filePath(strName)))
        << strName.toStdString();
    tsFiles << tmp.filePath(strName);
  }
  QProcess lupdate;
  lupdate.setWorkingDirectory(RINGLOX_SOURCE_DIR);
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(strLupdate,
                QStringList{"-locations", "none", "-no-obsolete", "res", "src", "-ts"} << tsFiles);
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  const QString strOut = QString::fromUtf8(lupdate.readAll());
  ASSERT_EQ(lupdate.exitCode(), 0) << strOut.toStdString();
  // A text marked in the code but missing from a file comes back as new; a
  // text that left the code as obsolete.
  const auto found =
      QRegularExpression(QStringLiteral("Found (\\d+) source text\\(s\\) \\((\\d+) new"))
          .globalMatch(strOut);
  // The loop below passes when nothing matches, so the reports are counted, one per language file;
  // otherwise a change in lupdate's wording would go unnoticed. A report "Found 412 source text(s)
  // (3 new" gives 412 and 3, and the 3 fails the test.
  int nFiles = 0;
  for (const auto& m : found) {
    ++nFiles;
    EXPECT_GT(m.captured(1).toInt(), 300) << "the marked texts were not found";
    EXPECT_EQ(m.captured(2).toInt(), 0) << "texts without a translation entry:\n"
                                        << strOut.toStdString();
  }
  EXPECT_EQ(nFiles, 2) << strOut.toStdString();
  EXPECT_FALSE(strOut.contains(QStringLiteral("obsolete"))) << strOut.toStdString();

  for (const QString& strPath : tsFiles) {
    const std::vector<TsMessage> messages = ReadTs(strPath);
    EXPECT_GT(messages.size(), 300u) << strPath.toStdString();
    for (const TsMessage& m : messages) {
      const std::string strWhere = QFileInfo(strPath).fileName().toStdString() + " " +
                                   m.strContext.toStdString() + " '" + m.strSource.toStdString() +
                                   "'";
      // A finished entry has no type; others are marked, for example as unfinished.
      EXPECT_TRUE(m.strType.isEmpty()) << strWhere << " is " << m.strType.toStdString();
      EXPECT_FALSE(m.strTranslation.isEmpty()) << strWhere << " has no translation";
      EXPECT_EQ(Placeholders(m.strTranslation), Placeholders(m.strSource))
          << strWhere << " -> '" << m.strTranslation.toStdString() << "'";
      // Either both texts have an accelerator or neither has; the letter itself may differ between
      // languages.
      EXPECT_EQ(Mnemonic(m.strSource).isNull(), Mnemonic(m.strTranslation).isNull())
          << strWhere << " -> '" << m.strTranslation.toStdString() << "' (accelerator)";
      // The shortcut label and the prompt/tip split are read by the program.
      if (m.strContext == QLatin1String("Menus")) {
        // Everything after the first tab has to match: for "&Save\tCtrl+S" that is "Ctrl+S".
        EXPECT_EQ(m.strTranslation.section('\t', 1), m.strSource.section('\t', 1)) << strWhere;
      }
      // A file filter keeps its patterns, in their order.
      if (m.strSource.endsWith(QLatin1String("||"))) {
        // "Text files|*.txt||" splits into four parts, with the label at 0 and the pattern at 1,
        // so the odd places must be equal while labels may be translated. The size check ends the
        // test before tr[i] could run past its end.
        const QStringList src = m.strSource.split('|'), tr = m.strTranslation.split('|');
        ASSERT_EQ(tr.size(), src.size()) << strWhere;
        for (int i = 1; i < src.size(); i += 2) EXPECT_EQ(tr[i], src[i]) << strWhere;
      }
      if (m.strContext == QLatin1String("Commands")) {
        EXPECT_EQ(m.strTranslation.count('\n'), 1) << strWhere;
      }
    }
  }
}

// Letters have to be unique within one menu level only, so each submenu is checked by a call of
// its own, while its title counts among its parent's texts. The part after the tab is cut off, as
// it is a shortcut label.
void ExpectUniqueInMenu(const QMenu& menu, const std::string& strWhere)
{
  std::vector<QString> texts;
  for (const QAction* pAction : menu.actions()) {
    if (pAction->isSeparator())
      continue;
    texts.push_back(pAction->text().section('\t', 0, 0));
    if (pAction->menu())
      ExpectUniqueInMenu(*pAction->menu(), strWhere + " > " + pAction->text().toStdString());
  }
  EXPECT_EQ(Clashes(texts), "") << strWhere;
}

TEST(Mnemonics, EveryMenuAndDialogGivesEachLetterOnce)
{
  const MenuActionFactory factory = [](unsigned, const QString& str) { return new QAction(str); };
  std::vector<std::unique_ptr<QAction>> keep;
  for (const char* pszLang : kLanguages) {
    // Comes before the menus and dialogs so that they are built with this language's texts; its
    // destructor brings English back at the end of each turn.
    Language lang(pszLang);
    ASSERT_TRUE(lang.Found()) << pszLang;
    const std::string strLang = pszLang;

    QMenuBar bar;
    BuildMenuBar(bar, LoadMenuResource(IDR_MAINFRAME), factory);
    std::vector<QString> top;
    for (QAction* pAction : bar.actions()) {
      top.push_back(pAction->text());
      ASSERT_NE(pAction->menu(), nullptr);
      ExpectUniqueInMenu(*pAction->menu(), strLang + " " + pAction->text().toStdString());
    }
    EXPECT_EQ(top.size(), 4u);
    EXPECT_EQ(Clashes(top), "") << strLang << " menu bar";
    for (unsigned nMenu : {unsigned(IDR_ITEM_MENU), unsigned(IDR_TRAY_MENU)}) {
      QMenu menu;
      ASSERT_TRUE(BuildFirstSubmenu(menu, LoadMenuResource(nMenu), factory));
      ExpectUniqueInMenu(menu, strLang + " menu " + std::to_string(nMenu));
    }

    const DlgTemplate* kTemplates[] = {
        &g_dlgAction, &g_dlgEmail, &g_dlgCountDown, &g_dlgTimer, &g_dlgModifyTimer,
        &g_dlgFind,   &g_dlgNote,  &g_dlgNewAlarm,  &g_dlgAlarm, &g_dlgAbout};
    for (const DlgTemplate* t : kTemplates) {
      QDialog dlg;
      BuildDialog(&dlg, *t);
      std::vector<QString> texts;
      // Direct children only, which leaves out the inner parts of composite controls.
      // QAbstractButton covers push buttons, check boxes and radio buttons alike; controls of
      // other kinds are passed over.
      for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* p = qobject_cast<QLabel*>(w))
          texts.push_back(p->text());
        else if (auto* p = qobject_cast<QAbstractButton*>(w))
          texts.push_back(p->text());
        else if (auto* p = qobject_cast<QGroupBox*>(w))
          texts.push_back(p->title());
      }
      EXPECT_EQ(Clashes(texts), "") << strLang << " dialog " << t->nId;
    }
    // The New Alarm dialog renames its Recurring button when it unfolds.
    CNewAlarmDlg dlgNew;
    auto* pRecurring = dlgNew.Item<QPushButton>(IDC_NA_RECURRING);
    ASSERT_NE(pRecurring, nullptr);
    // The Recurring button is kept out of this list, because its text depends on whether the
    // dialog is unfolded; both captions are tried against the rest in the loop below.
    std::vector<QString> texts;
    for (QWidget* w : dlgNew.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (auto* p = qobject_cast<QLabel*>(w))
        texts.push_back(p->text());
      else if (auto* p = qobject_cast<QAbstractButton*>(w); p && p != pRecurring)
        texts.push_back(p->text());
      else if (auto* p = qobject_cast<QGroupBox*>(w))
        texts.push_back(p->title());
    }
    // These are the source texts, used as keys: translate() looks them up in the CNewAlarmDlg
    // context and returns the key itself if there is no entry.
    for (const char* psz : {"&Recurring >>", "<< &Recurring"}) {
      std::vector<QString> with = texts;
      with.push_back(QCoreApplication::translate("CNewAlarmDlg", psz));
      EXPECT_EQ(Clashes(with), "") << strLang << " New Alarm with " << psz;
    }
  }
}

// The options sheet's pages share the sheet's buttons.
TEST(Mnemonics, EachOptionsPageWithTheSheetButtonsGivesEachLetterOnce)
{
  LocalePictures pictures;
  pictures.strLongDate = QStringLiteral("dddd, MMMM d, yyyy");
  pictures.strShortDate = QStringLiteral("M/d/yy");
  pictures.strTime = QStringLiteral("h:mm:ss tt");
  pictures.strTimeSep = QStringLiteral(":");
  SetLocalePictures(pictures);
  CRingloxDoc doc;
  auto pFrame = std::make_unique<CMainFrame>(&doc);
  for (const char* pszLang : kLanguages) {
    Language lang(pszLang);
    ASSERT_TRUE(lang.Found()) << pszLang;
    int nSheets = 0;
    SetModalHook([&](QDialog& dlg) {
      auto* pSheet = qobject_cast<COptionsPropSheet*>(&dlg);
      // A dialog of another type is turned away uncounted, so the check for one sheet after the
      // command fails.
      if (!pSheet)
        return int(QDialog::Rejected);
      ++nSheets;
      std::vector<QString> buttons;
      for (QPushButton* b : pSheet->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        buttons.push_back(b->text());
      EXPECT_EQ(buttons.size(), 4u);
      for (int i = 0; i < pSheet->GetPageCount(); ++i) {
        // The four buttons stay visible whichever page is in front, while two pages are not seen
        // together. Each page therefore starts from a fresh copy of the button texts and may reuse
        // the letters of another page.
        std::vector<QString> texts = buttons;
        for (QWidget* w : pSheet->GetPage(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (auto* p = qobject_cast<QLabel*>(w))
            texts.push_back(p->text());
          else if (auto* p = qobject_cast<QAbstractButton*>(w))
            texts.push_back(p->text());
          else if (auto* p = qobject_cast<QGroupBox*>(w))
            texts.push_back(p->title());
        }
        EXPECT_EQ(Clashes(texts), "") << pszLang << " options page " << i;
      }
      return int(QDialog::Rejected);
    });
    EXPECT_TRUE(pFrame->OnCommand(ID_OPTIONS));
    EXPECT_EQ(nSheets, 1);
  }
  SetModalHook({});
  pFrame.reset();
  clockhook::HookEnd();
  SetLocalePictures(std::nullopt);
}

// What a user of each language sees; the English source is beside it so a
// text left untranslated cannot pass.
struct Expected {
  QStringList menuBar;
  QString strNewAlarmTitle, strNewAlarmDate, strCancel;
  QString strNoticeRemind, strNoticeUnit;
  QStringList optionsTabs;
  QString strApply;
  QString strHelpTitle;
};

const Expected& ExpectedFor(const QString& strLang)
{
  static const Expected de{{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
                           "Neuer Alarm",
                           "&Datum:",
                           "Abbrechen",
                           "&Erneut erinnern in:",
                           "Stunde(n)",
                           {"Allgemein", "Datum", "Uhrzeit", "Uhr", "Kalender"},
                           "&Übernehmen",
                           "Ringlox-Pro-Hilfe"};
  // French puts a no-break space before a colon. The escape makes it visible here, and an ordinary
  // space in the translation would fail the comparison.
  static const Expected fr{{"&Fichier", "É&dition", "&Affichage", "A&ide"},
                           "Nouvelle alarme",
                           "&Date\u00a0:",
                           "Annuler",
                           "&Rappeler dans\u00a0:",
                           "heure(s)",
                           {"Général", "Date", "Heure", "Horloge", "Calendrier"},
                           "Appli&quer",
                           "Aide de Ringlox Pro"};
  return strLang == QLatin1String("de") ? de : fr;
}

// Run as it is, the test starts itself once per language with that LANG
// (and nothing else of the machine's locale); there it checks the windows.
TEST(Languages, MainMenuNewAlarmNoticeAndOptionsSpeakTheLocalesLanguage)
{
  // The variable is set for the children: its absence marks the parent, which starts them, and its
  // value tells a child which texts to expect. Without it a child would take the parent's branch
  // and start children again.
  const QString strChild = qEnvironmentVariable("RINGLOX_TEST_LANGUAGE");
  if (strChild.isEmpty()) {
    EXPECT_EQ(HelpPageToOpen(), HelpPagePath()) << "English opens the page itself";
    for (const char* pszLang : kLanguages) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      // Gives "de_DE.UTF-8" and "fr_FR.UTF-8"; the language code doubles as the country code,
      // which works for these two but not for every language.
      env.insert("LANG", QStringLiteral("%1_%2.UTF-8").arg(pszLang, QString(pszLang).toUpper()));
      env.insert("RINGLOX_TEST_KEEP_LANG", "1");
      env.insert("RINGLOX_TEST_LANGUAGE", pszLang);
      QProcess child;
      child.setProcessEnvironment(env);
      child.setProcessChannelMode(QProcess::MergedChannels);
      child.start(
          QCoreApplication::applicationFilePath(),
          {"--gtest_filter=Languages.MainMenuNewAlarmNoticeAndOptionsSpeakTheLocalesLanguage"});
      ASSERT_TRUE(child.waitForFinished(120000)) << pszLang;
      const QString strOut = QString::fromUtf8(child.readAll());
      EXPECT_EQ(child.exitCode(), 0) << pszLang << ":\n" << strOut.toStdString();
      // A filter that matches nothing can also end with exit code 0, for instance after this test
      // is renamed but not the filter, so the line reporting one passed test is required as well.
      EXPECT_TRUE(strOut.contains("[  PASSED  ] 1 test")) << pszLang << ":\n"
                                                          << strOut.toStdString();
    }
    return;
  }

  // The child: the test main installed the translations of this LANG.
  const Expected& want = ExpectedFor(strChild);
  // Confirms that LANG took effect in this process, by the first two letters of a name such as
  // "de_DE".
  EXPECT_EQ(QLocale::system().name().left(2), strChild);
  LocalePictures pictures;
  pictures.strLongDate = QStringLiteral("dddd, MMMM d, yyyy");
  pictures.strShortDate = QStringLiteral("M/d/yy");
  pictures.strTime = QStringLiteral("h:mm:ss tt");
  pictures.strTimeSep = QStringLiteral(":");
  SetLocalePictures(pictures);
  CRingloxDoc doc;
  auto pFrame = std::make_unique<CMainFrame>(&doc);

  QStringList bar;
  for (const QAction* pAction : pFrame->menuBar()->actions()) bar << pAction->text();
  EXPECT_EQ(bar, want.menuBar);

  int nDialogs = 0;
  // Serves both commands below and tells the dialogs apart by class. It uses EXPECT macros with
  // null guards, because ASSERT returns void and this lambda returns an int.
  SetModalHook([&](QDialog& dlg) {
    ++nDialogs;
    if (auto* p = qobject_cast<CNewAlarmDlg*>(&dlg)) {
      EXPECT_EQ(p->windowTitle(), want.strNewAlarmTitle);
      auto* pCancel = p->Item<QPushButton>(DLG_IDCANCEL);
      EXPECT_TRUE(pCancel && pCancel->text() == want.strCancel);
      bool bDate = false;
      for (QLabel* l : p->findChildren<QLabel*>())
        bDate = bDate || l->text() == want.strNewAlarmDate;
      EXPECT_TRUE(bDate) << "no label " << want.strNewAlarmDate.toStdString();
    } else if (auto* pSheet = qobject_cast<COptionsPropSheet*>(&dlg)) {
      auto* pTabs = pSheet->findChild<QTabWidget*>();
      EXPECT_NE(pTabs, nullptr);
      QStringList tabs;
      for (int i = 0; pTabs && i < pTabs->count(); ++i) tabs << pTabs->tabText(i);
      EXPECT_EQ(tabs, want.optionsTabs);
      EXPECT_EQ(pSheet->Button(ID_APPLY_NOW)->text(), want.strApply);
      EXPECT_EQ(pSheet->Button(IDCANCEL)->text(), want.strCancel);
    } else {
      ADD_FAILURE() << "unexpected dialog " << dlg.metaObject()->className();
    }
    return int(QDialog::Rejected);
  });
  EXPECT_TRUE(pFrame->OnCommand(ID_NEW_ALARM));
  EXPECT_TRUE(pFrame->OnCommand(ID_OPTIONS));
  EXPECT_EQ(nDialogs, 2);

  // Shown with show() and not run modally, so its controls can be read directly here instead of
  // through the hook.
  CAlarmDlg notice{nullptr, 1};
  notice.show();
  auto* pRemind = notice.Item<QRadioButton>(IDC_ALARM_REMIND);
  auto* pUnits = notice.Item<QComboBox>(IDC_ALARM_UNITS);
  ASSERT_TRUE(pRemind && pUnits);
  EXPECT_EQ(pRemind->text(), want.strNoticeRemind);
  EXPECT_EQ(pUnits->currentText(), want.strNoticeUnit);
  notice.close();

  // Qt's own dialogs speak it too, and the font chooser still finds its
  // effect boxes, whose texts are no longer English.
  int nFontDialogs = 0;
  // Replaces the previous hook, which would report the font dialog as unexpected.
  SetModalHook([&](QDialog& dlg) {
    ++nFontDialogs;
    int nEffects = 0;
    for (QCheckBox* b : dlg.findChildren<QCheckBox*>()) {
      ++nEffects;
      // Both effect boxes must be disabled whatever their captions say; a search by the English
      // texts would miss them in a translated dialog.
      EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
      EXPECT_NE(b->text(), "&Underline");
      EXPECT_NE(b->text(), "Stri&keout");
    }
    EXPECT_EQ(nEffects, 2);
    auto* pColor = dlg.findChild<QComboBox*>("fontColor");
    EXPECT_TRUE(pColor && qobject_cast<QGroupBox*>(pColor->parentWidget()))
        << "the colour list sits in the effects group";
    EXPECT_NE(dlg.windowTitle(), "Font");
    return int(QDialog::Rejected);
  });
  FontChoice choice;
  choice.strFaceName = QStringLiteral("DejaVu Sans");
  choice.nPointSize = 100;
  EXPECT_FALSE(ChooseFont(nullptr, choice));
  EXPECT_EQ(nFontDialogs, 1);

  // The help page opens under its title in this language.
  const QString strHelp = HelpPageToOpen();
  // In a translated run the page to open is a different file from the installed one: its title is
  // in the user's language, while the heading checked below is carried over unchanged.
  EXPECT_NE(strHelp, HelpPagePath());
  QFile help(strHelp);
  ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << strHelp.toStdString();
  const QString strPage = QString::fromUtf8(help.readAll());
  EXPECT_TRUE(strPage.contains("<title>" + want.strHelpTitle + "</title>"));
  EXPECT_TRUE(strPage.contains("<h1>Ringlox Pro</h1>")) << "the rest is the page as installed";

  SetModalHook({});
  pFrame.reset();
  clockhook::HookEnd();
  SetLocalePictures(std::nullopt);
}

}  // namespace
