// The options sheet driven through its controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "DialogOptions.h"
#include "HelpFiles.h"
#include "LayoutChecks.h"
#include "TestEnv.h"
#include "actions/Keyring.h"
#include "clockhook/CClockWnd.h"
#include "clockhook/ClockHook.h"
#include "clockhook/ClockMessages.h"
#include "dialogs/COptionsPropSheet.h"
#include "dialogs/HelpTopics.h"
#include "dialogs/IOptionsTarget.h"
#include "dialogs/TimeServers.h"
#include "model/CAlarmRegValues.h"
#include "platform/Autostart.h"
#include "platform/BusyCounter.h"
#include "desktop/Choosers.h"
#include "desktop/DesktopOpen.h"
#include "platform/LocalePictures.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Translations.h"

using namespace platform;

namespace {

constexpr std::int64_t kMonday1705 = 1526922300;  // Monday 21 May 2018, 17:05 UTC
// The two commands a double click on the clock can run, depending on the default tray item the
// sheet sets.
constexpr unsigned kCmdCalendar = 32864;
constexpr unsigned kCmdOpen = 32823;

// Records what the sheet pushes, in order. It also stands in for the tray:
// it takes the clock's announcement and its double clicks, and "runs" the
// default item the sheet set.
class RecordingTarget : public QObject, public IOptionsTarget {
 public:
  // The sheet's calls while the busy mark is held are recorded with it.
  platform::CBusyCounter& Busy() override { return m_busy; }
  // A call made without the busy mark is stored as "update (idle)" instead of "update", so
  // comparing the list also checks that the mark was held.
  void Record(const char* psz)
  {
    m_calls.push_back(std::string(psz) + (m_busy.IsBusy() ? "" : " (idle)"));
  }
  void SetStayOnTop(bool bStayOnTop) override
  {
    m_bStayOnTop = bStayOnTop;
    m_calls.push_back("stayontop");
  }
  void ApplySettings(const CAlarmRegValues& values) override
  {
    m_applied = values;
    // The settings are in the store before the document gets them.
    CAlarmRegValues stored;
    // Reads the store back at the moment of the push. If the sheet pushed before saving, the store
    // would still hold the old values, and a test that changed one of the two compared fields
    // would see the flag stay false.
    LoadSettings(stored);
    m_bStoredBeforeApply = stored.m_bOpenToCal == values.m_bOpenToCal &&
                           stored.m_strClTimeFormat == values.m_strClTimeFormat;
    m_calls.push_back("apply");
  }
  bool SaveAlarms() override
  {
    m_calls.push_back("save");
    // A test sets this to false to play an alarm file that cannot be written.
    return m_bSaveSucceeds;
  }
  void RefillList() override { m_calls.push_back("refill"); }
  void SetDefaultTrayItem(bool bCalendar) override
  {
    m_nDefaultItem = bCalendar ? kCmdCalendar : kCmdOpen;
    m_calls.push_back("trayitem");
  }
  void RefreshClock() override
  {
    m_calls.push_back("refresh");
    // The window is known only once the clock has announced itself. In tests that do not start the
    // clock hook it stays null.
    clockhook::PostClockRefresh(m_pHookWnd);
  }
  void UpdateAllViews() override { Record("update"); }

  bool event(QEvent* pEvent) override
  {
    // Clock messages are used up here and other events go on to QObject. The announcement supplies
    // the window that RefreshClock posts to; a double click notes the default item as it stands at
    // that moment.
    if (const auto* m = clockhook::AsClockMessage(pEvent)) {
      if (m->Message() == clockhook::WM_CLOCK_HOOKWND)
        m_pHookWnd = m->Window();
      else if (m->Message() == clockhook::WM_LBUTTONDBLCLK)
        m_commands.push_back(m_nDefaultItem);
      return true;
    }
    return QObject::event(pEvent);
  }

  std::vector<std::string> m_calls;
  std::vector<unsigned> m_commands;
  CAlarmRegValues m_applied;
  platform::CBusyCounter m_busy;
  bool m_bStayOnTop = false;
  bool m_bStoredBeforeApply = false;
  bool m_bSaveSucceeds = true;
  unsigned m_nDefaultItem = kCmdOpen;
  QObject* m_pHookWnd = nullptr;
};

// Clicks 6 pixels from the left edge, where the box or radio circle is; the middle of a wide
// control may lie past its label. A failed ASSERT leaves only this helper, not the calling test.
void ClickBox(QWidget* w)
{
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// For push buttons, which react over their whole area, so the middle will do.
void Click(QWidget* w)
{
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

// Replaces a field's text as typing would.
void Retype(QLineEdit* e, const QString& strText)
{
  ASSERT_NE(e, nullptr);
  e->setFocus();
  e->selectAll();
  // The old text is deleted by key and not by setText, so the field reports an edit as it does to
  // a user. With an empty strText the field simply ends up empty.
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, strText);
}

// The line edit behind a control: the inner one of an editable combo, or the widget itself. Null
// for a list-only combo and for other widgets.
QLineEdit* EditOf(QWidget* w)
{
  if (auto* c = qobject_cast<QComboBox*>(w))
    return c->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// Opens the same settings file the program uses and empties it; sync writes that out before the
// program reads the file again.
void ClearSettings()
{
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwick"),
              QStringLiteral("Ringlox Pro"));
  s.clear();
  s.sync();
}

// Each test starts from empty settings, a fixed locale, fixed date and time pictures and a fixed
// clock. Expected texts such as "Mon, 5/21 5:05" therefore do not depend on the machine or the
// day.
class OptionsSheetTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ClearSettings();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LocalePictures pictures;
    pictures.strLongDate = QStringLiteral("dddd, MMMM d, yyyy");
    pictures.strShortDate = QStringLiteral("M/d/yy");
    pictures.strTime = QStringLiteral("h:mm:ss tt");
    pictures.strTimeSep = QStringLiteral(":");
    SetLocalePictures(pictures);
    testenv::SetNow(kMonday1705);
  }
  void TearDown() override
  {
    // The sheet goes first, while the target, hooks and pictures it works with are still in place.
    // The hooks are cleared because they refer to locals of the finished test.
    m_sheet.reset();
    clockhook::HookEnd();
    SetModalHook({});
    SetFontChooserHook({});
    SetColorChooserHook({});
    SetLocalePictures(std::nullopt);
    testenv::ResetNow();
  }

  // Opens the sheet on the stored settings, as ShowOptions does, but
  // modeless so the test can work its controls.
  COptionsPropSheet& Open(int nPage = 0)
  {
    CAlarmRegValues values;
    LoadSettings(values);
    // A second Open builds the new sheet before the old one is destroyed. Changes not applied in
    // the old one are lost, because the values come fresh from the store.
    m_sheet =
        std::make_unique<COptionsPropSheet>(QStringLiteral("Options"), nullptr, nPage, &m_target);
    m_sheet->SetValues(values);
    m_sheet->show();
    m_sheet->activateWindow();
    // Keyboard focus works only in the active window, and several tests depend on focus moves.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_sheet.get()));
    return *m_sheet;
  }
  template <class T = QWidget>
  T* Item(int nPage, int nId)
  {
    // Goes through GetPage, so a control can be reached while its page is not the one showing.
    return m_sheet->GetPage(nPage)->Item<T>(nId);
  }
  void Show(int nPage) { m_sheet->SetActivePage(nPage); }
  // Presses the real button, so a disabled Apply does nothing here either.
  void Apply() { Click(m_sheet->Button(ID_APPLY_NOW)); }
  CClockPage& Clock() { return *m_sheet->m_pClock; }

  // The preview's pixels.
  QImage PreviewImage()
  {
    CClockPage& page = Clock();
    // grab draws the area at once into a picture, with no need to wait for a paint event.
    return page.grab(page.PreviewRect()).toImage();
  }

  // Declared before the sheet and so destroyed after it; the sheet holds a pointer to the target.
  RecordingTarget m_target;
  ScriptedMessageBoxes m_boxes;
  std::unique_ptr<COptionsPropSheet> m_sheet;
};

TEST_F(OptionsSheetTest, PagesInOrderWithTheStoredValues)
{
  // Written before Open, which reads the store once and hands the values to the sheet.
  WriteProfileInt("Settings", "StartMinimized", 1);
  WriteProfileInt("Settings", "DefRemindAmt", 12);
  WriteProfileInt("Settings", "DefCountdownUnits", 2);
  WriteProfileInt("Settings", "DateFormat", 3);
  WriteProfileInt("Settings", "TimeFormat", 2);
  WriteProfileString("Settings", "TimeServer", "time.example.net");
  WriteProfileString("Clock", "ClDateFormat", "ddd, M/d");  // a list entry begins so
  Open(2);

  EXPECT_EQ(m_sheet->windowTitle(), "Options");
  auto* pTabs = m_sheet->findChild<QTabWidget*>();
  ASSERT_NE(pTabs, nullptr);
  ASSERT_EQ(pTabs->count(), 5);
  const char* titles[] = {"General", "Date", "Time", "Clock", "Calendar"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pTabs->tabText(i), titles[i]);
  EXPECT_EQ(m_sheet->GetActiveIndex(), 2) << "the caller's start page";
  // Filling the controls must not count as a change, or Apply would be enabled from the start.
  EXPECT_FALSE(m_sheet->Button(ID_APPLY_NOW)->isEnabled());

  EXPECT_TRUE(Item<QCheckBox>(0, IDC_GEN_STARTMIN)->isChecked());
  EXPECT_FALSE(Item<QCheckBox>(0, IDC_GEN_AUTODELETE)->isChecked());
  EXPECT_TRUE(Item<QCheckBox>(0, IDC_GEN_STAYONTOP)->isChecked()) << "AlwaysOnTop defaults on";
  EXPECT_EQ(GetDlgItemText(m_sheet->m_pGeneral, IDC_GEN_REMINDAMT), "12");
  auto* pUnits = Item<QComboBox>(0, IDC_GEN_COUNTDOWNUNITS);
  ASSERT_EQ(pUnits->count(), 3);
  EXPECT_EQ(pUnits->itemText(2), "days(s)");
  EXPECT_EQ(pUnits->currentIndex(), 2);
  EXPECT_EQ(Item<QComboBox>(0, IDC_GEN_REMINDUNITS)->currentText(), "minute(s)");
  EXPECT_EQ(Item<QComboBox>(0, IDC_GEN_TIMESERVER)->currentText(), "time.example.net")
      << "a name the list lacks stays";
  // Still the eight names of the list: the stored one is shown as text but not added.
  EXPECT_EQ(Item<QComboBox>(0, IDC_GEN_TIMESERVER)->count(), 8);
  EXPECT_TRUE(Item<QRadioButton>(1, IDC_DATE_MONTHNAME)->isChecked());
  EXPECT_TRUE(Item<QRadioButton>(2, IDC_TIME_24COLON)->isChecked());
  EXPECT_EQ(Item<QComboBox>(3, IDC_CLK_DATEFORMAT)->currentText(), "ddd, M/d")
      << "the typed picture, not the list entry it begins";
  EXPECT_EQ(Item<QComboBox>(3, IDC_CLK_DATEFORMAT)->count(), 8);
  EXPECT_EQ(Item<QComboBox>(3, IDC_CLK_TIMEFORMAT)->count(), 5);
  EXPECT_FALSE(Item(3, IDC_CLK_PREVIEW)->isVisible()) << "the placeholder is never shown";
  EXPECT_FALSE(Item(3, IDC_CLK_EXTRAHEIGHT)->isVisible());
  EXPECT_FALSE(Item(3, IDC_CLK_EXTRAHEIGHTLABEL)->isVisible());
}

// With -1 no radio button is chosen. A 0 would look like the first format before any value was
// set.
TEST_F(OptionsSheetTest, PagesHoldNoChoiceBeforeTheirValuesArrive)
{
  CDatePage date;
  CTimePage time;
  EXPECT_EQ(date.m_nDateFormat, -1);
  EXPECT_EQ(time.m_nTimeFormat, -1);
}

TEST_F(OptionsSheetTest, TimeServerListIsEightShortNamesStartingWithTheDefault)
{
  const QStringList& list = TimeServerList();
  ASSERT_EQ(list.size(), 8);
  EXPECT_EQ(list.first(), DefaultTimeServer());
  // A limit on the length of the names, checked for each entry.
  for (const QString& s : list) EXPECT_LE(s.size(), 35) << s.toStdString();
  // A set drops duplicates, so eight entries here mean eight different names.
  EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), 8);
}

TEST_F(OptionsSheetTest, EmptyStoredTimeServerShowsTheFirstEntryAndOkStoresIt)
{
  WriteProfileString("Settings", "TimeServer", "");
  // The hook runs in place of the modal loop and receives the sheet itself, which makes the cast
  // valid. It works the controls and returns the result exec would have given.
  SetModalHook([](QDialog& dlg) {
    auto& sheet = static_cast<COptionsPropSheet&>(dlg);
    EXPECT_EQ(GetDlgItemText(sheet.m_pGeneral, IDC_GEN_TIMESERVER), TimeServerList().first());
    sheet.Button(IDOK)->click();
    return dlg.result();
  });
  EXPECT_EQ(ShowOptions(m_target, nullptr, 0), IDOK);
  // The fallback "unset" would show a missing key, which is not the same as the empty text stored
  // above.
  EXPECT_EQ(GetProfileString("Settings", "TimeServer", "unset"), TimeServerList().first());
}

TEST_F(OptionsSheetTest, ApplyPushesInOrderAndClearsTheModifiedMarks)
{
  Open();
  ClickBox(Item(0, IDC_GEN_OPENTOCAL));
  EXPECT_TRUE(m_sheet->Button(ID_APPLY_NOW)->isEnabled()) << "a change enables Apply";
  EXPECT_TRUE(m_sheet->m_pGeneral->IsModified());
  // The box starts checked because AlwaysOnTop defaults to on, so this click turns it off.
  ClickBox(Item(0, IDC_GEN_STAYONTOP));  // off
  Apply();

  // The order matters as much as the content: the alarm file is saved after the new settings are
  // applied, and the clock is refreshed last.
  const std::vector<std::string> expected = {"stayontop", "apply",    "save",
                                             "refill",    "trayitem", "refresh"};
  EXPECT_EQ(m_target.m_calls, expected);
  EXPECT_FALSE(m_target.m_bStayOnTop);
  EXPECT_TRUE(m_target.m_bStoredBeforeApply) << "saved before the document takes them";
  EXPECT_TRUE(m_target.m_applied.m_bOpenToCal);
  EXPECT_EQ(m_target.m_nDefaultItem, kCmdCalendar);
  // Fallback -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(GetProfileInt("Settings", "OpenToCal", -1), 1);
  EXPECT_EQ(GetProfileInt("Settings", "AlwaysOnTop", -1), 0);
  EXPECT_FALSE(m_sheet->Button(ID_APPLY_NOW)->isEnabled());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(m_sheet->GetPage(i)->IsModified()) << i;
  EXPECT_TRUE(m_boxes.Calls().empty());

  // Cancel after an Apply keeps what was applied.
  Click(m_sheet->Button(IDCANCEL));
  // Rejected although something was applied: the result speaks only of how the sheet was closed.
  EXPECT_EQ(m_sheet->result(), QDialog::Rejected);
  EXPECT_EQ(GetProfileInt("Settings", "OpenToCal", -1), 1);
}

// The desktop group: two stored switches, and a check box that stands for the
// session's autostart entry rather than a stored value.
TEST_F(OptionsSheetTest, DesktopGroupStoresItsSwitchesAndTheAutostartBoxWritesAndRemovesTheEntry)
{
  // The entry is a file, so its presence is checked directly as well as through
  // IsAutostartEnabled.
  const QString strEntry = AutostartEntryPath();
  Open();
  EXPECT_TRUE(Item<QCheckBox>(0, IDC_GEN_TRAYICON)->isChecked()) << "on by default";
  EXPECT_TRUE(Item<QCheckBox>(0, IDC_GEN_NOTIFICATIONS)->isChecked()) << "on by default";
  EXPECT_EQ(Item<QCheckBox>(0, IDC_GEN_AUTOSTART)->text(), "Start Ringlox Pro when I log in");
  EXPECT_FALSE(Item<QCheckBox>(0, IDC_GEN_AUTOSTART)->isChecked());
  ClickBox(Item(0, IDC_GEN_TRAYICON));
  ClickBox(Item(0, IDC_GEN_NOTIFICATIONS));
  ClickBox(Item(0, IDC_GEN_AUTOSTART));
  EXPECT_FALSE(QFileInfo::exists(strEntry)) << "nothing happens before Apply";
  Apply();
  EXPECT_EQ(GetProfileInt("Settings", "TrayIcon", -1), 0);
  EXPECT_EQ(GetProfileInt("Settings", "Notifications", -1), 0);
  EXPECT_FALSE(m_target.m_applied.m_bTrayIcon) << "the frame hides the panel icon from this";
  EXPECT_TRUE(IsAutostartEnabled());
  EXPECT_TRUE(m_boxes.Calls().empty());

  // The box follows the entry, also when something else removed it.
  Open();
  // Read from the entry when the sheet opens, while the tray box beside it comes from the store.
  EXPECT_TRUE(Item<QCheckBox>(0, IDC_GEN_AUTOSTART)->isChecked());
  EXPECT_FALSE(Item<QCheckBox>(0, IDC_GEN_TRAYICON)->isChecked());
  ClickBox(Item(0, IDC_GEN_AUTOSTART));
  Apply();
  EXPECT_FALSE(QFileInfo::exists(strEntry));
  Open();
  EXPECT_FALSE(Item<QCheckBox>(0, IDC_GEN_AUTOSTART)->isChecked());

  // A folder that cannot be made: the user is told, the box goes back.
  ASSERT_TRUE(QDir().rmdir(QFileInfo(strEntry).absolutePath()));
  // A plain file now stands where the folder should be, so neither folder nor entry can be
  // created. The rmdir before it works only on an empty folder, which the removal of the entry has
  // just left.
  QFile blocker(QFileInfo(strEntry).absolutePath());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ClickBox(Item(0, IDC_GEN_AUTOSTART));
  Apply();
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText,
            "Unable to write the autostart entry " + QDir::toNativeSeparators(strEntry) + ".");
  // Unchecked again, so the box shows what is really there and not what was asked for.
  EXPECT_FALSE(Item<QCheckBox>(0, IDC_GEN_AUTOSTART)->isChecked());
  EXPECT_FALSE(IsAutostartEnabled());
}

TEST_F(OptionsSheetTest, AFailedAlarmFileSaveStillKeepsTheSettingsAndFinishesTheApply)
{
  // The settings are stored before the alarm file is saved, so the failure must neither undo them
  // nor cut the list of pushes short.
  m_target.m_bSaveSucceeds = false;
  Open(2);
  ClickBox(Item(2, IDC_TIME_24PLAIN));
  Apply();
  EXPECT_EQ(GetProfileInt("Settings", "TimeFormat", -1), 3);
  const std::vector<std::string> expected = {"stayontop", "apply",    "save",
                                             "refill",    "trayitem", "refresh"};
  EXPECT_EQ(m_target.m_calls, expected);
  EXPECT_FALSE(m_sheet->Button(ID_APPLY_NOW)->isEnabled());
}

TEST_F(OptionsSheetTest, EveryKindOfControlMarksItsPageModified)
{
  struct Change {
    int nPage;
    int nId;
  };
  // Check boxes, radio buttons, edit fields and both kinds of combo, each with the page it is on.
  const Change changes[] = {{0, IDC_GEN_CYCLESOUND}, {1, IDC_DATE_MDYY},
                            {2, IDC_TIME_12HOUR},    {3, IDC_CLK_TIMEFIRST},
                            {0, IDC_GEN_EMAIL},      {0, IDC_GEN_REMINDUNITS},
                            {3, IDC_CLK_VDIFF},      {3, IDC_CLK_DATEFORMAT}};
  for (const Change& c : changes) {
    // A fresh sheet each time, so a mark left by the previous change cannot pass for this one.
    Open(c.nPage);
    QWidget* w = Item(c.nPage, c.nId);
    ASSERT_NE(w, nullptr) << c.nId;
    // Must come before the edit branch: a list-only combo has no line edit and would fall through
    // to a plain click. Setting the index reports a change only if it differs from the current
    // one.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
      combo->setCurrentIndex(1);  // as a choice in the list
    else if (QLineEdit* e = EditOf(w))
      QTest::keyClicks(e, "1");
    else
      ClickBox(w);
    EXPECT_TRUE(m_sheet->GetPage(c.nPage)->IsModified()) << c.nId;
    EXPECT_TRUE(m_sheet->Button(ID_APPLY_NOW)->isEnabled()) << c.nId;
    // A change must mark its own page and leave the others alone.
    for (int i = 0; i < 4; ++i) {
      if (i != c.nPage) {
        EXPECT_FALSE(m_sheet->GetPage(i)->IsModified()) << c.nId << " page " << i;
      }
    }
  }
}

TEST_F(OptionsSheetTest, SettingsNoPageShowsSurviveAnApply)
{
  // Values the sheet has to carry along, since no control shows them. Each differs from the
  // fallback used when it is read back.
  WriteProfileInt("Settings", "NotesOnly", 1);
  WriteProfileInt("Settings", "CheckForMail", 1);
  WriteProfileInt("Settings", "CheckForMailAmount", 17);
  WriteProfileString("Settings", "ICAO", "EDDF");
  WriteProfileInt("Settings", "NumAlarms", 9);
  WriteProfileInt("Settings", "ViewRange", 32798);
  Open();
  // The sheet was built on these; the store changes while it is open.
  WriteProfileInt("Settings", "NotesOnly", 0);
  // An unrelated change, so that Apply has something to do and rewrites the settings.
  ClickBox(Item(0, IDC_GEN_AUTODELETE));
  Apply();
  EXPECT_EQ(GetProfileInt("Settings", "NotesOnly", -1), 0) << "taken fresh from the store";
  EXPECT_EQ(m_target.m_applied.m_bNotesOnly, false);
  EXPECT_EQ(GetProfileInt("Settings", "CheckForMail", -1), 1);
  EXPECT_EQ(GetProfileInt("Settings", "CheckForMailAmount", -1), 17);
  EXPECT_EQ(GetProfileString("Settings", "ICAO"), "EDDF");
  EXPECT_EQ(GetProfileInt("Settings", "NumAlarms", -1), 9);
  EXPECT_EQ(GetProfileInt("Settings", "ViewRange", -1), 32798);
  EXPECT_EQ(GetProfileInt("Settings", "AutoDelete", -1), 1);

  // Once more on the same sheet, now the other way round: the store is read again at each Apply
  // and not just at the first. The second click also turns AutoDelete back to 0.
  WriteProfileInt("Settings", "NotesOnly", 1);
  ClickBox(Item(0, IDC_GEN_AUTODELETE));
  Apply();
  EXPECT_EQ(GetProfileInt("Settings", "NotesOnly", -1), 1);
  EXPECT_EQ(GetProfileInt("Settings", "AutoDelete", -1), 0);
}

// One bad entry: the page and field, what is typed, and the message it must bring. pszName becomes
// part of the test's name.
struct RefusedCase {
  const char* pszName;
  int nPage;
  int nId;
  QString strTyped;
  QString strMessage;
};

class RefusedValues : public OptionsSheetTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValues, StopTheApplyOnTheirPageWithTheFieldFocused)
{
  const RefusedCase& c = GetParam();
  // With a bad field on page 3 the sheet opens on page 0, the field is filled on page 3, and page
  // 0 is showing again when Apply is pressed. Apply must then turn to page 3 by itself.
  Open(c.nPage == 0 ? 1 : 0);  // another page is showing
  // A change on the showing page, so the failing page is not the first checked.
  ClickBox(Item(m_sheet->GetActiveIndex(),
                m_sheet->GetActiveIndex() == 0 ? IDC_GEN_CYCLESOUND : IDC_DATE_SHORT));
  Show(c.nPage);
  Retype(EditOf(Item(c.nPage, c.nId)), c.strTyped);
  Show(c.nPage == 0 ? 1 : 0);
  Apply();

  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, c.strMessage);
  EXPECT_EQ(m_boxes.Calls()[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
  EXPECT_EQ(m_sheet->GetActiveIndex(), c.nPage);
  QWidget* pFocus = QApplication::focusWidget();
  ASSERT_NE(pFocus, nullptr);
  // In an editable combo the focus may be reported for the combo or for the edit inside it; either
  // will do.
  EXPECT_TRUE(pFocus == Item(c.nPage, c.nId) || pFocus == EditOf(Item(c.nPage, c.nId)))
      << pFocus->objectName().toStdString();
  EXPECT_TRUE(m_target.m_calls.empty()) << "nothing is pushed";
  // The good change on the other page must not slip into the store on its own: checks on all pages
  // come before any saving.
  EXPECT_EQ(GetProfileInt("Settings", "CycleSound", -1), -1) << "nothing is saved";
  EXPECT_TRUE(m_sheet->Button(ID_APPLY_NOW)->isEnabled());
}

// A text of exactly n characters, to meet the length limit of 80 or pass it by one.
QString Chars(int n)
{
  return QString(n, QLatin1Char('d'));
}

// Most numbers lie just outside their range: 0 and 100 for 1 to 99, -21 for -20 to 20, 1441 for a
// day of 1440 minutes. The names may hold only letters, digits and underscores and must differ, as
// GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedValues,
    ::testing::Values(
        RefusedCase{"CountdownZero", 0, IDC_GEN_COUNTDOWNAMT, "0",
                    "Please enter an integer between 1 and 99."},
        RefusedCase{"CountdownHundred", 0, IDC_GEN_COUNTDOWNAMT, "100",
                    "Please enter an integer between 1 and 99."},
        RefusedCase{"RemindEmpty", 0, IDC_GEN_REMINDAMT, "", "Please enter a positive integer."},
        RefusedCase{"VDiffTooLow", 3, IDC_CLK_VDIFF, "-21",
                    "Please enter an integer between -20 and 20."},
        RefusedCase{"VDiffNotANumber", 3, IDC_CLK_VDIFF, "x", "Please enter an integer."},
        RefusedCase{"ExtraWidthTooWide", 3, IDC_CLK_EXTRAWIDTH, "101",
                    "Please enter an integer between 0 and 100."},
        RefusedCase{"DatePicture81", 3, IDC_CLK_DATEFORMAT, Chars(81),
                    "Please enter no more than 80 characters."},
        RefusedCase{"TimePicture81", 3, IDC_CLK_TIMEFORMAT, Chars(81),
                    "Please enter no more than 80 characters."},
        RefusedCase{"SyncOverADay", 4, IDC_CAL_MINUTES, "1441",
                    "Please enter an integer between 0 and 1440."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.pszName; });

// The other side of the refused values: entries exactly on a limit, such as -20, 100 and 80
// characters, go through without a message.
TEST_F(OptionsSheetTest, BoundaryValuesAreTaken)
{
  Open(3);
  Retype(EditOf(Item(3, IDC_CLK_VDIFF)), "-20");
  Retype(EditOf(Item(3, IDC_CLK_EXTRAWIDTH)), "100");
  Retype(EditOf(Item(3, IDC_CLK_DATEFORMAT)), Chars(80));
  Show(0);
  Retype(EditOf(Item(0, IDC_GEN_COUNTDOWNAMT)), "99");
  Retype(EditOf(Item(0, IDC_GEN_REMINDAMT)), "1");
  Apply();
  EXPECT_TRUE(m_boxes.Calls().empty());
  // The fallbacks below differ from the expected values, so a key that was not written would fail
  // the check.
  EXPECT_EQ(GetProfileInt("Clock", "VDiff", 0), -20);
  EXPECT_EQ(GetProfileInt("Clock", "ExtraClockWidth", 0), 100);
  EXPECT_EQ(GetProfileString("Clock", "ClDateFormat"), Chars(80));
  EXPECT_EQ(GetProfileInt("Settings", "DefCountdownAmt", 0), 99);
  EXPECT_EQ(GetProfileInt("Settings", "DefRemindAmt", 0), 1);
}

TEST_F(OptionsSheetTest, SpinRanges)
{
  Open(3);
  // The page, the spin control and the lowest and highest value it may reach.
  const struct {
    int nPage, nSpin, nLower, nUpper;
  } spins[] = {{0, IDC_GEN_REMINDSPIN, 1, 99},
               {0, IDC_GEN_COUNTDOWNSPIN, 1, 99},
               {3, IDC_CLK_EXTRAWIDTHSPIN, 0, 100},
               {3, IDC_CLK_EXTRAHEIGHTSPIN, 0, 50},
               {3, IDC_CLK_VDIFFSPIN, -20, 20}};
  for (const auto& s : spins) {
    auto* p = Item<CUpDown>(s.nPage, s.nSpin);
    ASSERT_NE(p, nullptr) << s.nSpin;
    EXPECT_EQ(p->GetLower(), s.nLower) << s.nSpin;
    EXPECT_EQ(p->GetUpper(), s.nUpper) << s.nSpin;
  }
  auto* pNudge = Item<CUpDown>(3, IDC_CLK_VDIFFSPIN);
  Retype(EditOf(Item(3, IDC_CLK_VDIFF)), "-20");
  // One step down from -20 would give -21, which the page refuses, so the spin control holds at
  // -20. One step up gives -19.
  pNudge->Step(-1);
  EXPECT_EQ(GetDlgItemText(m_sheet->m_pClock, IDC_CLK_VDIFF), "-20") << "stops at the bound";
  pNudge->Step(+1);
  EXPECT_EQ(GetDlgItemText(m_sheet->m_pClock, IDC_CLK_VDIFF), "-19");
}

TEST_F(OptionsSheetTest, SystemFontDisablesFontAndSwitchesThePreviewAtOnce)
{
  WriteProfileInt("Clock", "SysFont", 0);
  WriteProfileString("Clock", "FaceName", "DejaVu Serif");
  // Sizes are stored in tenths of a point: 200 is the 20 points checked below.
  WriteProfileInt("Clock", "PointSize", 200);
  WriteProfileInt("Clock", "Italic", 0);
  Open(3);
  QWidget* pFont = Item(3, IDC_CLK_FONT);
  EXPECT_TRUE(pFont->isEnabled());
  EXPECT_NE(Clock().PreviewFont(), QApplication::font());
  EXPECT_EQ(Clock().PreviewFont().pointSize(), 20);
  const QImage before = PreviewImage();

  ClickBox(Item(3, IDC_CLK_SYSFONT));
  EXPECT_FALSE(pFont->isEnabled());
  EXPECT_EQ(Clock().PreviewFont(), QApplication::font());
  // Compared as pixels, since PreviewFont could change without the page being redrawn.
  EXPECT_NE(PreviewImage(), before) << "redrawn in the interface font";
  EXPECT_TRUE(m_sheet->m_pClock->IsModified());

  ClickBox(Item(3, IDC_CLK_SYSFONT));
  EXPECT_TRUE(pFont->isEnabled());
  // The chosen font was kept while the system font was in use, so switching back gives the same
  // picture to the pixel.
  EXPECT_EQ(PreviewImage(), before);
}

TEST_F(OptionsSheetTest, TransparentBackgroundIsTheButtonFaceAndDisablesBackground)
{
  WriteProfileInt("Clock", "NoFontBkColor", 0);
  WriteProfileInt("Clock", "FontBKColor", 0x0000FF);  // red, as 0x00BBGGRR
  Open(3);
  QWidget* pBackground = Item(3, IDC_CLK_BACKGROUND);
  EXPECT_TRUE(pBackground->isEnabled());
  // The stored value has red in its lowest byte, so 0x0000FF turns into (255, 0, 0).
  EXPECT_EQ(Clock().PreviewBackground(), QColor(255, 0, 0));
  // A pixel inside the sunken edge, away from the text.
  EXPECT_EQ(PreviewImage().pixelColor(3, 3), QColor(255, 0, 0));

  ClickBox(Item(3, IDC_CLK_TRANSPARENT));
  EXPECT_FALSE(pBackground->isEnabled());
  // Taken from the page's own palette, so the check holds under any colour theme.
  const QColor face = Clock().palette().color(QPalette::Button);
  EXPECT_EQ(Clock().PreviewBackground(), face);
  EXPECT_EQ(PreviewImage().pixelColor(3, 3), face);
}

TEST_F(OptionsSheetTest, TypedTimePictureReachesThePreviewWhenTheFieldLosesFocus)
{
  Open(3);
  // The defaults show 17:05 on a 12-hour clock, hence 5:05.
  EXPECT_EQ(Clock().PreviewText(), "Mon, 5/21 5:05");
  QLineEdit* pTime = EditOf(Item(3, IDC_CLK_TIMEFORMAT));
  Retype(pTime, "HH:mm:ss");
  EXPECT_TRUE(pTime->hasFocus());
  // Paints at once, so the old text below is not just a repaint that has yet to happen.
  Clock().repaint();
  EXPECT_EQ(Clock().PreviewText(), "Mon, 5/21 5:05") << "typing alone does not redraw";
  EXPECT_TRUE(m_sheet->m_pClock->IsModified());

  // Moving the focus away is what makes the preview take up the typed picture.
  Item(3, IDC_CLK_VDIFF)->setFocus();
  EXPECT_EQ(Clock().PreviewText(), "Mon, 5/21 17:05:00");

  ClickBox(Item(3, IDC_CLK_TIMEFIRST));
  // The two parts only change places. The space belongs to the date, so it moves to the end and
  // none stands between the parts.
  EXPECT_EQ(Clock().PreviewText(), "17:05:00Mon, 5/21 ");
}

TEST_F(OptionsSheetTest, FontChooserSetsTheFontAndColourCancelChangesNothing)
{
  WriteProfileInt("Clock", "SysFont", 0);
  WriteProfileString("Clock", "FaceName", "DejaVu Sans");
  WriteProfileInt("Clock", "FontWeight", 400);
  WriteProfileInt("Clock", "CharSet", 2);
  Open(3);
  std::vector<FontChoice> asked;
  // One hook serves both rounds: false plays Cancel, true fills in a new font and plays OK.
  bool bAnswer = false;
  SetFontChooserHook([&](FontChoice& c) {
    asked.push_back(c);
    if (bAnswer) {
      c.strFaceName = "DejaVu Serif";
      c.nWeight = 700;
      c.bItalic = false;
      // Tenths of a point again, so the preview below is 14 points.
      c.nPointSize = 140;
      c.crColor = 0x00FF00;
    }
    return bAnswer;
  });
  Click(Item(3, IDC_CLK_FONT));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].strFaceName, "DejaVu Sans");
  EXPECT_TRUE(asked[0].bItalic) << "Italic defaults on";
  EXPECT_EQ(asked[0].nPointSize, 100);
  EXPECT_EQ(asked[0].byCharSet, 2);
  // A cancelled chooser must neither mark the page nor change its font, so Apply would have
  // nothing new to store.
  EXPECT_FALSE(m_sheet->m_pClock->IsModified()) << "cancelled";
  EXPECT_EQ(Clock().m_strFaceName, "DejaVu Sans");

  bAnswer = true;
  Click(Item(3, IDC_CLK_FONT));
  EXPECT_TRUE(m_sheet->m_pClock->IsModified());
  EXPECT_EQ(Clock().PreviewFont().family(), "DejaVu Serif");
  EXPECT_EQ(Clock().PreviewFont().pointSize(), 14);
  EXPECT_FALSE(Clock().PreviewFont().italic());
  Apply();
  EXPECT_EQ(GetProfileString("Clock", "FaceName"), "DejaVu Serif");
  EXPECT_EQ(GetProfileInt("Clock", "FontWeight", 0), 700);
  EXPECT_EQ(GetProfileInt("Clock", "Italic", -1), 0);
  EXPECT_EQ(GetProfileInt("Clock", "PointSize", 0), 140);
  EXPECT_EQ(GetProfileInt("Clock", "FontColor", 0), 0x00FF00);
  // The chooser left the character set alone, so the value it was given is stored again.
  EXPECT_EQ(GetProfileInt("Clock", "CharSet", 0), 2);
}

// Here the program's own font dialog is built. Only its modal loop is replaced, so the test can
// inspect the finished dialog.
TEST_F(OptionsSheetTest, RealFontChooserOffersNoUnderlineOrStrikeOut)
{
  FontChoice choice;
  choice.strFaceName = "DejaVu Sans";
  choice.nPointSize = 120;
  choice.crColor = 0x0000FF;
  int nDialogs = 0;
  SetModalHook([&](QDialog& dlg) {
    ++nDialogs;
    auto* pFont = qobject_cast<QFontDialog*>(&dlg);
    EXPECT_NE(pFont, nullptr);
    int nEffects = 0;
    for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) {
      // Found by the texts Qt gives these boxes, mnemonic included.
      if (b->text() == "Stri&keout" || b->text() == "&Underline") {
        ++nEffects;
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
      }
    }
    // Both boxes must have been found; otherwise the check for disabled ones could pass without
    // looking at any.
    EXPECT_EQ(nEffects, 2);
    auto* pColor = dlg.findChild<QComboBox*>("fontColor");
    EXPECT_NE(pColor, nullptr);
    if (pColor) {
      // Each colour entry carries its value as item data, and the list starts on the colour handed
      // in.
      EXPECT_EQ(pColor->currentData().value<std::uint32_t>(), 0x0000FFu);
      pColor->setCurrentIndex(2);  // green
    }
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(ChooseFont(nullptr, choice));
  EXPECT_EQ(nDialogs, 1);
  EXPECT_EQ(choice.nPointSize, 120);
  // The third entry chosen above is also the third in the shared colour list. The size goes
  // through the dialog's points and back without loss.
  EXPECT_EQ(choice.crColor, FontChooserColors()[2]);

  // A rejected dialog must return false and leave the caller's choice as it was.
  SetModalHook([](QDialog&) { return int(QDialog::Rejected); });
  FontChoice untouched = choice;
  EXPECT_FALSE(ChooseFont(nullptr, untouched));
  EXPECT_EQ(untouched.strFaceName, choice.strFaceName);
}

TEST_F(OptionsSheetTest, BackgroundChooserKeepsItsCustomColoursForTheRun)
{
  WriteProfileInt("Clock", "NoFontBkColor", 0);
  WriteProfileInt("Clock", "FontBKColor", 0x112233);
  // The set is static and outlasts sheets and tests, so it is put back to black for a known start.
  CClockPage::s_customColors.fill(0);
  std::vector<CustomColors> seen;
  SetColorChooserHook([&](std::uint32_t& cr, CustomColors& custom) {
    seen.push_back(custom);
    // True on both visits: the first sheet's new colour was never applied, so the second one reads
    // 0x112233 from the store again.
    EXPECT_EQ(cr, 0x112233u);
    custom[0] = 0xABCDEF;
    // Red is in the lowest byte: 0x00FFFF means red 255, green 255 and blue 0, the yellow expected
    // below.
    cr = 0x00FFFF;
    return true;
  });
  Open(3);
  Click(Item(3, IDC_CLK_BACKGROUND));
  EXPECT_EQ(Clock().PreviewBackground(), QColor(255, 255, 0));
  EXPECT_TRUE(m_sheet->m_pClock->IsModified());

  // A later sheet starts from the colours the first one left.
  Open(3);
  Click(Item(3, IDC_CLK_BACKGROUND));
  ASSERT_EQ(seen.size(), 2u);
  for (std::uint32_t cr : seen[0]) EXPECT_EQ(cr, 0u) << "starts black";
  EXPECT_EQ(seen[1][0], 0xABCDEFu);

  // The real chooser gets the same set and hands changes back.
  SetColorChooserHook({});
  SetModalHook([](QDialog& dlg) {
    // Custom colours have the same byte order: 0xABCDEF is red EF, green CD, blue AB.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0xEF, 0xCD, 0xAB));
    QColorDialog::setCustomColor(1, QColor(1, 2, 3));
    static_cast<QColorDialog&>(dlg).setCurrentColor(QColor(10, 20, 30));
    return int(QDialog::Accepted);
  });
  std::uint32_t cr = 0;
  ASSERT_TRUE(ChooseColor(nullptr, cr, CClockPage::s_customColors));
  // The way back: red 10, green 20 and blue 30 are 0A, 14 and 1E in hex, giving 0x1E140A.
  EXPECT_EQ(cr, 0x1E140Au);
  EXPECT_EQ(CClockPage::s_customColors[1], 0x030201u);
}

TEST_F(OptionsSheetTest, AppliedCalendarDefaultAndNewLookReachTheClockWithoutARestart)
{
  clockhook::HookStart(&m_target);
  // The clock announces its window through an event, which reaches the target only when events are
  // processed. Without this, m_pHookWnd would still be null.
  QCoreApplication::processEvents();
  clockhook::CClockWnd* pClock = clockhook::ClockWindow();
  ASSERT_NE(pClock, nullptr);
  ASSERT_NE(m_target.m_pHookWnd, nullptr);
  EXPECT_EQ(pClock->Text(), "Mon, 5/21 5:05");

  QTest::mouseDClick(pClock, Qt::LeftButton, {}, QPoint(3, 3));
  QCoreApplication::processEvents();
  ASSERT_EQ(m_target.m_commands.size(), 1u);
  // The double click runs the default item, which is still the target's initial one because
  // nothing has been applied.
  EXPECT_EQ(m_target.m_commands[0], kCmdOpen);

  Open(0);
  ClickBox(Item(0, IDC_GEN_OPENTOCAL));
  Show(3);
  Retype(EditOf(Item(3, IDC_CLK_TIMEFORMAT)), "HH:mm");
  Apply();
  // The refresh is posted and not carried out within Apply, so the clock redraws during this call.
  QCoreApplication::processEvents();

  EXPECT_EQ(pClock->Text(), "Mon, 5/21 17:05") << "the clock redrew with the new look";
  QTest::mouseDClick(pClock, Qt::LeftButton, {}, QPoint(3, 3));
  QCoreApplication::processEvents();
  ASSERT_EQ(m_target.m_commands.size(), 2u);
  EXPECT_EQ(m_target.m_commands[1], kCmdCalendar) << "double click opens the calendar";
}

TEST_F(OptionsSheetTest, ShowOptionsHoldsTheBusyMarkAndAppliesOnlyOnOk)
{
  bool bBusyInside = false;
  SetModalHook([&](QDialog& dlg) {
    // Noted while the sheet is up. The mark must be held then and released once ShowOptions has
    // returned.
    bBusyInside = m_target.m_busy.IsBusy();
    auto& sheet = static_cast<COptionsPropSheet&>(dlg);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    ClickBox(sheet.m_pDate->GetDlgItem(IDC_DATE_MDYYYY));
    sheet.Button(IDCANCEL)->click();
    return dlg.result();
  });
  EXPECT_EQ(ShowOptions(m_target, nullptr, 1), IDCANCEL);
  EXPECT_TRUE(bBusyInside);
  EXPECT_FALSE(m_target.m_busy.IsBusy());
  // A cancelled sheet pushes nothing except the final view update. The missing "(idle)" shows that
  // the update still ran under the busy mark.
  EXPECT_EQ(m_target.m_calls, (std::vector<std::string>{"update"}));
  EXPECT_EQ(GetProfileInt("Settings", "DateFormat", -1), -1);

  // Starts the list afresh, so the second round is compared on its own.
  m_target.m_calls.clear();
  SetModalHook([&](QDialog& dlg) {
    auto& sheet = static_cast<COptionsPropSheet&>(dlg);
    ClickBox(sheet.m_pDate->GetDlgItem(IDC_DATE_MDYYYY));
    sheet.Button(IDOK)->click();
    return dlg.result();
  });
  EXPECT_EQ(ShowOptions(m_target, nullptr, 1), IDOK);
  // The six pushes of an Apply, then the same closing update as after Cancel.
  EXPECT_EQ(m_target.m_calls, (std::vector<std::string>{"stayontop", "apply", "save", "refill",
                                                        "trayitem", "refresh", "update"}));
  EXPECT_EQ(GetProfileInt("Settings", "DateFormat", -1), 4);
}

TEST_F(OptionsSheetTest, OkWithARefusedValueKeepsTheSheetOpen)
{
  int nTries = 0;
  SetModalHook([&](QDialog& dlg) {
    auto& sheet = static_cast<COptionsPropSheet&>(dlg);
    // 500 is above the limit of 100. The clock page is not the one showing, so OK has to turn to
    // it.
    SetDlgItemText(sheet.m_pClock, IDC_CLK_EXTRAWIDTH, "500");
    sheet.Button(IDOK)->click();
    ++nTries;
    EXPECT_EQ(dlg.result(), 0) << "still open";
    EXPECT_EQ(sheet.GetActiveIndex(), 3);
    SetDlgItemText(sheet.m_pClock, IDC_CLK_EXTRAWIDTH, "50");
    // The same sheet accepts the corrected value: a refusal leaves it open and usable.
    sheet.Button(IDOK)->click();
    return dlg.result();
  });
  EXPECT_EQ(ShowOptions(m_target, nullptr, 0), IDOK);
  // The hook ran once, so both attempts took place in one sheet and no second one was opened.
  EXPECT_EQ(nTries, 1);
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, "Please enter an integer between 0 and 100.");
  EXPECT_EQ(GetProfileInt("Clock", "ExtraClockWidth", -1), 50);
}

// Records what the desktop was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public slots:
  // Called by name through setUrlHandler, so the name and the QUrl parameter must stay as they
  // are.
  void Open(const QUrl& url) { m_urls.push_back(url); }

 public:
  std::vector<QUrl> m_urls;
};

TEST_F(OptionsSheetTest, HelpOpensTheProgramsOwnHelpPageAtTheOptionsTopic)
{
  UrlRecorder rec;
  // The help page is a local file, so the handler is set for that scheme.
  QDesktopServices::setUrlHandler("file", &rec, "Open");
  Open();
  Click(m_sheet->Button(ID_HELP));
  // F1 must open the same page and topic as the Help button.
  QTest::keyClick(m_sheet.get(), Qt::Key_F1);
  QDesktopServices::unsetUrlHandler("file");

  ASSERT_EQ(rec.m_urls.size(), 2u);
  const QUrl url = rec.m_urls[0];
  EXPECT_EQ(url.toLocalFile(), HelpPagePath());
  EXPECT_EQ(url.fragment(), "options");
  EXPECT_EQ(rec.m_urls[1], url);
  EXPECT_TRUE(m_boxes.Calls().empty());

  // Every topic the sheet can open is on the page.
  QFile page(HelpPagePath());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(html.contains("id=\"options\""));
  for (int i = 0; i < 4; ++i) {
    for (QObject* o : m_sheet->GetPage(i)->children()) {
      bool bId = false;
      const int nId = o->objectName().toInt(&bId);
      auto* w = qobject_cast<QWidget*>(o);
      // Only what can bring up a topic is looked at: a numbered control that is not hidden and can
      // take the focus. Labels drop out through their missing focus policy.
      if (!bId || nId <= 0 || !w || w->isHidden() || !w->focusPolicy())
        continue;
      EXPECT_TRUE(
          html.contains(QStringLiteral("id=\"%1\"")
                            .arg(HelpAnchor(HELP_CONTEXT_CONTROL + static_cast<unsigned>(nId)))))
          << "control " << nId;
    }
  }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages also while a button of the
// sheet (here Help, after a click on it) has the focus.
TEST_F(OptionsSheetTest, CtrlTabTurnsThePagesFromTheSheetsButtonsToo)
{
  Open();
  QPushButton* pHelp = m_sheet->Button(ID_HELP);
  pHelp->setFocus();
  ASSERT_TRUE(pHelp->hasFocus());
  // Sent to the button and not to a page, since the key must work from there too.
  QTest::keyClick(pHelp, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(m_sheet->GetActiveIndex(), 1);
  // From page 1 the first press leads to 0 and the second wraps round to 4, the last of five
  // pages.
  QTest::keyClick(pHelp, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(pHelp, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(m_sheet->GetActiveIndex(), 4) << "back past the first page to the last";
  // Forward from the last page wraps to the first.
  QTest::keyClick(Item(4, IDC_CAL_URL), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(m_sheet->GetActiveIndex(), 0) << "from a page's own field";
}

TEST_F(OptionsSheetTest, WhatsThisOnAControlOpensItsTopic)
{
  UrlRecorder rec;
  QDesktopServices::setUrlHandler("file", &rec, "Open");
  Open(0);
  QWidget* pBox = Item(0, IDC_GEN_OPENTOCAL);
  // The event a user causes with "What's This?" on the control, with the position given both in
  // the control and on the screen.
  QHelpEvent help(QEvent::WhatsThis, QPoint(4, 4), pBox->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(pBox, &help);
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(rec.m_urls.size(), 1u);
  // The fragment names the control's number, while the Help button leads to the general "options"
  // topic.
  EXPECT_EQ(rec.m_urls[0].fragment(), "control-1161");
}

TEST_F(OptionsSheetTest, HelpWithoutTheDesktopSaysSo)
{
  // The offscreen platform opens nothing, and no opener is on PATH.
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  // The page itself must be there, so that the failure below can only come from the opening.
  ASSERT_FALSE(HelpPagePath().isEmpty());
  EXPECT_FALSE(OpenHelpContents(nullptr));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].strText, platform::NoOpenerText(HelpPagePath()));
}

// The mail server's port, security and login are stored under their own
// keys; the password never reaches the settings file. No session bus here,
// so no keyring: the user is told, and the password is kept for this run.
TEST_F(OptionsSheetTest, MailServerLoginWithoutAKeyring)
{
  // An address where no bus listens. It is set before the sheet is opened, so nothing connects to
  // a real session bus.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ringlox-test-bus");
  WriteProfileString("Settings", "SMTPServer", "mail.example.org");
  Open();
  EXPECT_EQ(Item<QLineEdit>(0, IDC_GEN_SMTPPORT)->text(), QStringLiteral("25"));
  // User and password can be entered only after the login box is checked.
  EXPECT_FALSE(Item(0, IDC_GEN_SMTPUSER)->isEnabled());
  EXPECT_FALSE(Item(0, IDC_GEN_SMTPPASSWORD)->isEnabled());
  Retype(Item<QLineEdit>(0, IDC_GEN_SMTPPORT), QStringLiteral("587"));
  Item<QComboBox>(0, IDC_GEN_SMTPSECURITY)->setCurrentIndex(1);
  ClickBox(Item(0, IDC_GEN_SMTPLOGIN));
  EXPECT_TRUE(Item(0, IDC_GEN_SMTPUSER)->isEnabled());
  EXPECT_TRUE(Item(0, IDC_GEN_SMTPPASSWORD)->isEnabled());
  Retype(Item<QLineEdit>(0, IDC_GEN_SMTPUSER), QStringLiteral("anna"));
  Retype(Item<QLineEdit>(0, IDC_GEN_SMTPPASSWORD), QStringLiteral("Pa55 word"));
  // The password is shown as dots or stars, never as typed.
  EXPECT_EQ(Item<QLineEdit>(0, IDC_GEN_SMTPPASSWORD)->echoMode(), QLineEdit::Password);
  Apply();

  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_EQ(v.m_nSMTPPort, 587);
  EXPECT_EQ(v.m_nSMTPSecurity, 1);
  EXPECT_TRUE(v.m_bSMTPLogin);
  EXPECT_EQ(v.m_strSMTPUser, QStringLiteral("anna"));
  // Turning on the login must not also allow it over a plain connection.
  EXPECT_FALSE(v.m_bSMTPAllowPlainLogin);
  // The raw file is read, so a password under any key would be found.
  QFile f(testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Only the part before the space is searched for, which turns up even if the file quotes or
  // escapes the space.
  EXPECT_FALSE(f.readAll().contains("Pa55"));

  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_TRUE(m_boxes.Calls()[0].strText.startsWith(
      QStringLiteral("The password could not be stored in the keyring")))
      << m_boxes.Calls()[0].strText.toStdString();
  QString strPassword;
  // The password kept for this run is filed under user and server, so both must match to get it
  // back.
  EXPECT_TRUE(GetSessionSmtpPassword(QStringLiteral("anna"), QStringLiteral("mail.example.org"),
                                     strPassword));
  EXPECT_EQ(strPassword, QStringLiteral("Pa55 word"));
  // The field is emptied after Apply and does not keep the password on show.
  EXPECT_TRUE(Item<QLineEdit>(0, IDC_GEN_SMTPPASSWORD)->text().isEmpty());
}

// The calendar server: address, user and period under new keys, the
// password, as the mail one, never in the settings file.
TEST_F(OptionsSheetTest, CalendarServerWithoutAKeyring)
{
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ringlox-test-bus");
  Open(4);
  EXPECT_EQ(Item<QLineEdit>(4, IDC_CAL_MINUTES)->text(), QStringLiteral("0")) << "off at first";
  // The blanks at both ends are typed on purpose; the stored address must come without them.
  Retype(Item<QLineEdit>(4, IDC_CAL_URL), QStringLiteral(" https://dav.example.org/cal/ "));
  Retype(Item<QLineEdit>(4, IDC_CAL_USER), QStringLiteral("anna"));
  Retype(Item<QLineEdit>(4, IDC_CAL_PASSWORD), QStringLiteral("Cal3ndar"));
  EXPECT_EQ(Item<QLineEdit>(4, IDC_CAL_PASSWORD)->echoMode(), QLineEdit::Password);
  Retype(Item<QLineEdit>(4, IDC_CAL_MINUTES), QStringLiteral("30"));
  Apply();

  CAlarmRegValues v;
  LoadSettings(v);
  EXPECT_EQ(v.m_strCalDavUrl, QStringLiteral("https://dav.example.org/cal/"));
  EXPECT_EQ(v.m_strCalDavUser, QStringLiteral("anna"));
  EXPECT_EQ(v.m_nCalDavSyncMinutes, 30);
  QFile f(testenv::TempHome() + "/config/Tarnwick/Ringlox Pro.conf");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains("Cal3ndar"));
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_TRUE(m_boxes.Calls()[0].strText.startsWith(
      QStringLiteral("The password could not be stored in the keyring")));
  QString strPassword;
  // Looked up under the trimmed address: a password filed under the text as typed would not be
  // found.
  EXPECT_TRUE(GetSessionCalDavPassword(
      QStringLiteral("anna"), QStringLiteral("https://dav.example.org/cal/"), strPassword));
  EXPECT_EQ(strPassword, QStringLiteral("Cal3ndar"));
  EXPECT_TRUE(Item<QLineEdit>(4, IDC_CAL_PASSWORD)->text().isEmpty());
}

TEST_F(OptionsSheetTest, Pictures)
{
  // A chosen font, text colour and background, so that the clock page's preview differs from the
  // plain default look.
  WriteProfileInt("Clock", "SysFont", 0);
  WriteProfileInt("Clock", "NoFontBkColor", 0);
  WriteProfileInt("Clock", "FontBKColor", 0xE0F0FF);
  WriteProfileInt("Clock", "FontColor", 0x800000);
  WriteProfileString("Clock", "FaceName", "DejaVu Sans");
  WriteProfileInt("Settings", "DateFormat", 2);
  WriteProfileString("Settings", "SMTPServer", "mail.example.org");
  WriteProfileString("Settings", "EmailAddress", "anna@example.org");
  Open();
  const char* names[] = {"options-general.png", "options-date.png", "options-time.png",
                         "options-clock.png"};
  // Each page is shown before it is grabbed, since the sheet draws only the active one.
  for (int i = 0; i < 4; ++i) {
    Show(i);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_sheet->grab().save(testenv::ArtifactPath(names[i]))) << names[i];
  }
  // The layout is checked after the pictures are written, so they exist even when a check fails.
  for (int i = 0; i < 4; ++i) ExpectClearLayout(*m_sheet->GetPage(i), "page " + std::to_string(i));
}

// Every page fits its texts in each language the program ships.
TEST_F(OptionsSheetTest, EveryPageFitsItsTextsInEachLanguage)
{
  for (const char* pszLang : {"de", "fr"}) {
    // Installed before the sheet is built, because the controls get their texts while it is being
    // made.
    ASSERT_TRUE(InstallTranslations(QLocale(QString::fromLatin1(pszLang)))) << pszLang;
    Open();
    // Proves that the translation took effect; English texts would fit and say nothing.
    EXPECT_NE(m_sheet->GetPage(0)->windowTitle(), "General") << pszLang;
    // Asks for the page count, so a page added later is checked as well.
    for (int i = 0; i < m_sheet->GetPageCount(); ++i) {
      Show(i);
      QCoreApplication::processEvents();
      ExpectClearLayout(*m_sheet->GetPage(i), std::string(pszLang) + " page " + std::to_string(i));
    }
    // The sheet goes before the next language is installed, so none lives through a change of
    // texts.
    m_sheet.reset();
  }
  // Back to the untranslated texts, which the other tests compare with.
  InstallTranslations(QLocale::c());
}

}  // namespace

#include "OptionsSheetTest.moc"
