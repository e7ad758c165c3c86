/*
 * Holds the program's menus, shortcuts, toolbar and command texts as constant tables and hands
 * them out through small lookup functions. The command id ties the tables together: a menu entry,
 * a key, a toolbar button and a prompt belong to one command when they carry the same number.
 * Menus, keys and toolbar are returned as a pointer and a count into arrays that live as long as
 * the program, so callers free nothing. Texts are stored in English and translated at each lookup,
 * so a lookup made before a translator is installed gives English.
 */
#include "Menus.h"

#include <QCoreApplication>
#include <QHash>
#include <Qt>
#include <iterator>

#include "CommandIds.h"

namespace {

// View range ids, as the document names them.
enum : unsigned {
  // Used by the View menu, the shortcuts and the command texts below. The numbers are written out
  // here, so they have to change together with the document's.
  kToday = 32797,
  kThisWeek = 32798,
  kThisMonth = 32799,
  kThisYear = 32800,
  kAll = 32801,
};

// clang-format off
#define ITEM(id, text) {MENU_ITEM, id, text}
// Has no text, so MenuText() gives an empty string for it.
#define SEP {MENU_SEPARATOR, 0, nullptr}
// Opens a level that lasts until the matching END. The text arrives already wrapped in
// QT_TRANSLATE_NOOP, since lupdate scans the source without expanding macros and would miss a mark
// placed in here.
#define POPUP(text) {MENU_POPUP, 0, text}
// Closes the innermost open POPUP; a whole table ends by its count, not by an END.
#define END {MENU_END, 0, nullptr}

// The table is flat and the nesting lies in the order: "&File" opens a level, "&New..." a second,
// the first END closes New and the next one File. A missing END would put the entries after it in
// the wrong menu. The part after a tab names the shortcut, while kAccels holds the key itself, so
// "Ctrl+A" here and Qt::Key_A there have to change together. The whole string, tab included, is
// the translation key.
const MenuDef kMainMenu[] = {
    POPUP(QT_TRANSLATE_NOOP("Menus", "&File")),
      POPUP(QT_TRANSLATE_NOOP("Menus", "&New...")),
        ITEM(ID_NEW_ALARM, QT_TRANSLATE_NOOP("Menus", "&Alarm...\tCtrl+A")),
        ITEM(ID_NEW_TIMER, QT_TRANSLATE_NOOP("Menus", "&Timer...\tCtrl+I")),
        ITEM(ID_NEW_COUNTDOWN, QT_TRANSLATE_NOOP("Menus", "&Countdown...\tCtrl+D")),
        ITEM(ID_NEW_NOTE, QT_TRANSLATE_NOOP("Menus", "&Note...\tCtrl+N")),
      END,
      SEP,
      ITEM(ID_IMPORT_ICALENDAR, QT_TRANSLATE_NOOP("Menus", "&Import from iCalendar...")),
      ITEM(ID_EXPORT_ICALENDAR, QT_TRANSLATE_NOOP("Menus", "&Export to iCalendar...")),
      ITEM(ID_SYNC_CALENDAR, QT_TRANSLATE_NOOP("Menus", "Sync Calen&dar Now")),
      SEP,
      ITEM(ID_FILE_PRINT, QT_TRANSLATE_NOOP("Menus", "&Print...\tCtrl+P")),
      ITEM(ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Menus", "Print Pre&view")),
      ITEM(ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Menus", "P&rint Setup...")),
      SEP,
      ITEM(ID_APP_EXIT, QT_TRANSLATE_NOOP("Menus", "E&xit")),
    END,
    POPUP(QT_TRANSLATE_NOOP("Menus", "&Edit")),
      ITEM(ID_EDIT_CUT, QT_TRANSLATE_NOOP("Menus", "Cu&t\tCtrl+X")),
      ITEM(ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menus", "&Copy\tCtrl+C")),
      SEP,
      ITEM(ID_START_TIMER, QT_TRANSLATE_NOOP("Menus", "Start &Timer\tCtrl+E")),
      ITEM(ID_STOP_TIMER, QT_TRANSLATE_NOOP("Menus", "Sto&p Timer\tCtrl+R")),
      ITEM(ID_RESET_TIMER, QT_TRANSLATE_NOOP("Menus", "&Reset Timer")),
      ITEM(ID_SYNC_CLOCK, QT_TRANSLATE_NOOP("Menus", "Sync Clock\tCtrl+Q")),
      SEP,
      ITEM(ID_MARK_COMPLETE, QT_TRANSLATE_NOOP("Menus", "Mar&k Complete")),
      ITEM(ID_NOT_COMPLETE, QT_TRANSLATE_NOOP("Menus", "&Not Complete")),
      SEP,
      ITEM(ID_EDIT_FIND, QT_TRANSLATE_NOOP("Menus", "&Find...\tCtrl+F")),
      ITEM(ID_FIND_NEXT, QT_TRANSLATE_NOOP("Menus", "Find &Next\tF3")),
      SEP,
      ITEM(ID_MODIFY, QT_TRANSLATE_NOOP("Menus", "&Modify\tEnter")),
      ITEM(ID_DELETE, QT_TRANSLATE_NOOP("Menus", "&Delete")),
      ITEM(ID_TEST, QT_TRANSLATE_NOOP("Menus", "Te&st\tCtrl+S")),
    END,
    POPUP(QT_TRANSLATE_NOOP("Menus", "&View")),
      ITEM(ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menus", "&Toolbar")),
      ITEM(ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menus", "&Status Bar")),
      ITEM(ID_ALWAYS_ON_TOP, QT_TRANSLATE_NOOP("Menus", "A&lways on top")),
      ITEM(ID_NOTES_ONLY, QT_TRANSLATE_NOOP("Menus", "&Notes Only")),
      SEP,
      ITEM(kToday, QT_TRANSLATE_NOOP("Menus", "To&day\tCtrl+T")),
      ITEM(kThisWeek, QT_TRANSLATE_NOOP("Menus", "This &Week\tCtrl+W")),
      ITEM(kThisMonth, QT_TRANSLATE_NOOP("Menus", "This &Month\tCtrl+M")),
      ITEM(kThisYear, QT_TRANSLATE_NOOP("Menus", "This &Year\tCtrl+Y")),
      ITEM(kAll, QT_TRANSLATE_NOOP("Menus", "&All\tCtrl+J")),
      SEP,
      ITEM(ID_CALENDAR, QT_TRANSLATE_NOOP("Menus", "&Calendar")),
      SEP,
      ITEM(ID_OPTIONS, QT_TRANSLATE_NOOP("Menus", "&Options...\tCtrl+O")),
      ITEM(ID_DEFAULT_ACTION, QT_TRANSLATE_NOOP("Menus", "De&fault Action")),
    END,
    POPUP(QT_TRANSLATE_NOOP("Menus", "&Help")),
      ITEM(ID_HELP_FINDER, QT_TRANSLATE_NOOP("Menus", "&Contents")),
      SEP,
      ITEM(ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menus", "&About Ringlox...")),
    END,
};

// The entries sit inside one outer popup, so a reader has to step into it first. They share ids,
// and so prompts and tips, with the main menu, but their labels leave out the shortcuts, which
// makes "&Copy" a separate translation entry from the main menu's.
const MenuDef kItemMenu[] = {
    POPUP(QT_TRANSLATE_NOOP("Menus", "Item")),
      ITEM(ID_EDIT_CUT, QT_TRANSLATE_NOOP("Menus", "Cu&t")),
      ITEM(ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menus", "&Copy")),
      SEP,
      ITEM(ID_START_TIMER, QT_TRANSLATE_NOOP("Menus", "Start &Timer")),
      ITEM(ID_STOP_TIMER, QT_TRANSLATE_NOOP("Menus", "Sto&p Timer")),
      ITEM(ID_RESET_TIMER, QT_TRANSLATE_NOOP("Menus", "&Reset Timer")),
      SEP,
      ITEM(ID_MARK_COMPLETE, QT_TRANSLATE_NOOP("Menus", "Mar&k Complete")),
      ITEM(ID_NOT_COMPLETE, QT_TRANSLATE_NOOP("Menus", "&Not Complete")),
      SEP,
      ITEM(ID_MODIFY, QT_TRANSLATE_NOOP("Menus", "&Modify")),
      ITEM(ID_DELETE, QT_TRANSLATE_NOOP("Menus", "&Delete")),
      ITEM(ID_TEST, QT_TRANSLATE_NOOP("Menus", "Te&st")),
      SEP,
      ITEM(ID_EXPORT_ICALENDAR, QT_TRANSLATE_NOOP("Menus", "&Export to iCalendar...")),
    END,
};

// Also wrapped in one outer popup. A label may differ from the main menu's for the same id:
// ID_HELP_FINDER is "&Help" here and "&Contents" there, while its prompt and tip stay the same.
const MenuDef kTrayMenu[] = {
    POPUP(QT_TRANSLATE_NOOP("Menus", "Tray")),
      POPUP(QT_TRANSLATE_NOOP("Menus", "&New...")),
        ITEM(ID_NEW_ALARM, QT_TRANSLATE_NOOP("Menus", "&Alarm...\tCtrl+A")),
        ITEM(ID_NEW_COUNTDOWN, QT_TRANSLATE_NOOP("Menus", "&Countdown...\tCtrl+D")),
        ITEM(ID_NEW_TIMER, QT_TRANSLATE_NOOP("Menus", "&Timer...\tCtrl+I")),
      END,
      ITEM(ID_OPEN, QT_TRANSLATE_NOOP("Menus", "&Open")),
      ITEM(ID_CALENDAR, QT_TRANSLATE_NOOP("Menus", "&Calendar")),
      SEP,
      ITEM(ID_ADJUST_DATETIME, QT_TRANSLATE_NOOP("Menus", "&Adjust Date/Time")),
      ITEM(ID_CASCADE_WINDOWS, QT_TRANSLATE_NOOP("Menus", "Ca&scade Windows")),
      ITEM(ID_TILE_HORIZONTALLY, QT_TRANSLATE_NOOP("Menus", "Tile Windows &Horizontally")),
      ITEM(ID_TILE_VERTICALLY, QT_TRANSLATE_NOOP("Menus", "Tile Windows V&ertically")),
      ITEM(ID_MINIMIZE_ALL, QT_TRANSLATE_NOOP("Menus", "&Minimize All Windows")),
      SEP,
      ITEM(ID_TASKBAR_PROPERTIES, QT_TRANSLATE_NOOP("Menus", "Task&bar Properties")),
      ITEM(ID_TASK_MANAGER, QT_TRANSLATE_NOOP("Menus", "Tas&k Manager...")),
      SEP,
      ITEM(ID_HELP_FINDER, QT_TRANSLATE_NOOP("Menus", "&Help")),
      ITEM(ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menus", "Abou&t...")),
      ITEM(ID_APP_EXIT, QT_TRANSLATE_NOOP("Menus", "E&xit")),
    END,
};

#undef ITEM
#undef SEP
#undef POPUP
#undef END
// clang-format on

constexpr int Key(Qt::KeyboardModifiers mods, Qt::Key key)
{
  // Modifier bits and key codes do not overlap, so both fit in one int: Ctrl+A is 0x04000000 |
  // 0x41 = 0x04000041. The casts come first because in Qt 6 joining a modifier and a key directly
  // gives a QKeyCombination.
  return static_cast<int>(mods.toInt()) | static_cast<int>(key);
}

// A command may have two keys, as copy and cut do, but each key stands here once; a repeated key
// would leave its command ambiguous. Modifiers are part of the key: Delete alone is 0x01000007 and
// deletes, Shift+Delete is 0x03000007 and cuts.
const AccelDef kAccels[] = {
    {Key(Qt::ControlModifier, Qt::Key_A), ID_NEW_ALARM},
    {Key(Qt::ControlModifier, Qt::Key_C), ID_EDIT_COPY},
    {Key(Qt::ControlModifier, Qt::Key_D), ID_NEW_COUNTDOWN},
    {Key(Qt::ControlModifier, Qt::Key_E), ID_START_TIMER},
    {Key(Qt::ControlModifier, Qt::Key_F), ID_EDIT_FIND},
    {Key(Qt::ControlModifier, Qt::Key_I), ID_NEW_TIMER},
    {Key(Qt::ControlModifier, Qt::Key_J), kAll},
    {Key(Qt::ControlModifier, Qt::Key_M), kThisMonth},
    {Key(Qt::ControlModifier, Qt::Key_N), ID_NEW_NOTE},
    {Key(Qt::ControlModifier, Qt::Key_O), ID_OPTIONS},
    {Key(Qt::ControlModifier, Qt::Key_P), ID_FILE_PRINT},
    {Key(Qt::ControlModifier, Qt::Key_Q), ID_SYNC_CLOCK},
    {Key(Qt::ControlModifier, Qt::Key_R), ID_STOP_TIMER},
    {Key(Qt::ControlModifier, Qt::Key_S), ID_TEST},
    {Key(Qt::ControlModifier, Qt::Key_T), kToday},
    {Key(Qt::ControlModifier, Qt::Key_W), kThisWeek},
    {Key(Qt::ControlModifier, Qt::Key_X), ID_EDIT_CUT},
    {Key(Qt::ControlModifier, Qt::Key_Y), kThisYear},
    {Key(Qt::ControlModifier, Qt::Key_Insert), ID_EDIT_COPY},
    {Key(Qt::NoModifier, Qt::Key_Delete), ID_DELETE},
    {Key(Qt::ShiftModifier, Qt::Key_Delete), ID_EDIT_CUT},
    {Key(Qt::NoModifier, Qt::Key_Return), ID_MODIFY},
    {Key(Qt::NoModifier, Qt::Key_F3), ID_FIND_NEXT},
    {Key(Qt::NoModifier, Qt::Key_F1), ID_HELP},
    {Key(Qt::ShiftModifier, Qt::Key_F1), ID_CONTEXT_HELP},
};

const unsigned kToolbar[] = {
    ID_NEW_ALARM,
    ID_NEW_COUNTDOWN,
    ID_NEW_TIMER,
    ID_START_TIMER,
    ID_NEW_NOTE,
    0,
    ID_SYNC_CLOCK,
    ID_CALENDAR,
    0,
    ID_MODIFY,
    ID_DELETE,
    ID_TEST,
    0,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    0,
    ID_ALWAYS_ON_TOP,
    ID_FILE_PRINT,
};

// Each value is a prompt and a tip joined by a newline. Translations have to keep that newline,
// because the text is split after translating; without it the whole text becomes the prompt and
// the tip is empty.
const QHash<unsigned, const char*>& CommandStrings()
{
  // Built on the first call and then kept; C++ makes that first initialisation thread-safe. The
  // values point to string literals, so the table owns no text.
  static const QHash<unsigned, const char*> table = {
      {ID_NEW_ALARM, QT_TRANSLATE_NOOP("Commands", "Create a new alarm\nNew Alarm")},
      {ID_NEW_COUNTDOWN, QT_TRANSLATE_NOOP("Commands", "Create a new countdown\nNew Countdown")},
      {ID_NEW_TIMER, QT_TRANSLATE_NOOP("Commands", "Create and start a new timer\nNew Timer")},
      {ID_NEW_NOTE, QT_TRANSLATE_NOOP("Commands", "Create a new note\nNew Note")},
      {ID_MODIFY, QT_TRANSLATE_NOOP("Commands", "Change the selected item\nModify")},
      {ID_DELETE, QT_TRANSLATE_NOOP("Commands", "Delete the selected items\nDelete")},
      {ID_TEST, QT_TRANSLATE_NOOP("Commands", "Test the selected item's actions\nTest")},
      {ID_START_TIMER, QT_TRANSLATE_NOOP("Commands", "Start the selected timer\nStart Timer")},
      {ID_STOP_TIMER, QT_TRANSLATE_NOOP("Commands", "Stop the selected timer\nStop Timer")},
      {ID_RESET_TIMER,
       QT_TRANSLATE_NOOP("Commands", "Reset the selected timer to zero\nReset Timer")},
      {ID_MARK_COMPLETE,
       QT_TRANSLATE_NOOP("Commands", "Mark the selected notes complete\nMark Complete")},
      {ID_NOT_COMPLETE,
       QT_TRANSLATE_NOOP("Commands", "Mark the selected notes not complete\nNot Complete")},
      {ID_FIND_NEXT,
       QT_TRANSLATE_NOOP("Commands", "Find the next item with the same text\nFind Next")},
      {kToday, QT_TRANSLATE_NOOP("Commands", "Show today's items\nToday")},
      {kThisWeek, QT_TRANSLATE_NOOP("Commands", "Show this week's items\nThis Week")},
      {kThisMonth, QT_TRANSLATE_NOOP("Commands", "Show this month's items\nThis Month")},
      {kThisYear, QT_TRANSLATE_NOOP("Commands", "Show this year's items\nThis Year")},
      {kAll, QT_TRANSLATE_NOOP("Commands", "Show all items\nAll")},
      {ID_NOTES_ONLY, QT_TRANSLATE_NOOP("Commands", "Show only notes\nNotes Only")},
      {ID_ALWAYS_ON_TOP,
       QT_TRANSLATE_NOOP("Commands", "Keep this window above all others\nAlways on top")},
      {ID_DEFAULT_ACTION,
       QT_TRANSLATE_NOOP(
           "Commands", "Choose the actions new alarms and countdowns start with\nDefault Action")},
      {ID_OPTIONS,
       QT_TRANSLATE_NOOP("Commands",
                         "Specify general, date, and time options\nSpecify Options (Ctrl+O)")},
      {ID_SYNC_CLOCK,
       QT_TRANSLATE_NOOP("Commands", "Set the computer's clock from the time server\nSync Clock")},
      {ID_CALENDAR, QT_TRANSLATE_NOOP("Commands", "View a monthly calendar\nView Calendar")},
      {ID_OPEN, QT_TRANSLATE_NOOP("Commands", "Open Ringlox Pro and display the alarm list\nOpen")},
      {ID_ADJUST_DATETIME,
       QT_TRANSLATE_NOOP("Commands", "Adjust windows system date and time\nAdjust Date/Time")},
      {ID_CASCADE_WINDOWS,
       QT_TRANSLATE_NOOP("Commands", "Cascase all open windows\nCascase Windows")},
      {ID_TILE_HORIZONTALLY,
       QT_TRANSLATE_NOOP("Commands", "Tile open windows horizontally\nTile Windows Horizontally")},
      {ID_TILE_VERTICALLY,
       QT_TRANSLATE_NOOP("Commands", "Tile all open windows vertically\nTile Windows Vertically")},
      {ID_MINIMIZE_ALL,
       QT_TRANSLATE_NOOP("Commands", "Minimize all open windows\nMinimize All Windows")},
      {ID_TASKBAR_PROPERTIES,
       QT_TRANSLATE_NOOP("Commands", "Show taskbar properties\nTaskbar Properties")},
      {ID_TASK_MANAGER, QT_TRANSLATE_NOOP("Commands", "Show task manager\nTask Manager")},
      {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "Print the alarm list\nPrint")},
      {ID_IMPORT_ICALENDAR,
       QT_TRANSLATE_NOOP("Commands",
                         "Add the events and to-dos of an iCalendar file (.ics)\nImport")},
      {ID_EXPORT_ICALENDAR,
       QT_TRANSLATE_NOOP("Commands",
                         "Write the selected items, or all, to an iCalendar file (.ics)\nExport")},
      {ID_SYNC_CALENDAR,
       QT_TRANSLATE_NOOP("Commands",
                         "Send the list's changes to the calendar server and fetch its "
                         "changes\nSync Calendar")},
      {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "Display full pages\nPrint Preview")},
      {ID_FILE_PRINT_SETUP,
       QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options\nPrint Setup")},
      {ID_EDIT_COPY,
       QT_TRANSLATE_NOOP("Commands", "Copy the selection and put it on the Clipboard\nCopy")},
      {ID_EDIT_CUT,
       QT_TRANSLATE_NOOP("Commands", "Cut the selection and put it on the Clipboard\nCut")},
      {ID_EDIT_FIND, QT_TRANSLATE_NOOP("Commands", "Find an item by its description\nFind")},
      {ID_APP_ABOUT,
       QT_TRANSLATE_NOOP("Commands",
                         "Display program information, version number and copyright\nAbout")},
      {ID_APP_EXIT,
       QT_TRANSLATE_NOOP("Commands", "Quit Ringlox Pro. No alarms will be displayed.\nExit")},
      {ID_HELP_FINDER, QT_TRANSLATE_NOOP("Commands", "Help Contents\nHelp")},
      {ID_HELP, QT_TRANSLATE_NOOP("Commands", "Display help for current task or command\nHelp")},
      {ID_CONTEXT_HELP,
       QT_TRANSLATE_NOOP("Commands",
                         "Display help for clicked on buttons, menus and windows\nHelp")},
      {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Commands", "Show or hide the toolbar\nToggle ToolBar")},
      {ID_VIEW_STATUS_BAR,
       QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar\nToggle StatusBar")},
  };
  return table;
}

}  // namespace

// The counts come from std::size, so adding a menu entry needs no change here, while a new menu
// needs a case of its own.
MenuResource LoadMenuResource(unsigned nMenuId)
{
  switch (nMenuId) {
    case IDR_MAINFRAME:
      return {kMainMenu, std::size(kMainMenu)};
    case IDR_ITEM_MENU:
      return {kItemMenu, std::size(kItemMenu)};
    case IDR_TRAY_MENU:
      return {kTrayMenu, std::size(kTrayMenu)};
    default:
      // An unknown id gives a count of 0, so a loop over the count does nothing, but the pointer
      // must not be read.
      return {nullptr, 0};
  }
}

AccelTable LoadAccelTable()
{
  return {kAccels, std::size(kAccels)};
}

// The count includes the gaps, so it is 18 and not the number of buttons.
ToolbarResource LoadToolbarResource()
{
  return {kToolbar, std::size(kToolbar)};
}

QString LoadCommandString(unsigned nId)
{
  // value() gives a null pointer for an id without an entry, which the next line turns into an
  // empty string.
  const char* psz = CommandStrings().value(nId);
  return psz ? QCoreApplication::translate("Commands", psz) : QString();
}

// Separators and END entries have no text and give an empty string. Other results still hold the
// '&' and, where present, the tab and shortcut, for the caller to handle.
QString MenuText(const MenuDef& entry)
{
  return entry.pszText ? QCoreApplication::translate("Menus", entry.pszText) : QString();
}

// Takes the part before the newline: ID_FIND_NEXT gives "Find the next item with the same text"
// when untranslated. An unknown id gives an empty string.
QString CommandPrompt(unsigned nId)
{
  return LoadCommandString(nId).section(QLatin1Char('\n'), 0, 0);
}

// Takes the part after the newline, "Find Next" for the same id. A text without a newline has no
// second part and gives an empty string.
QString CommandTip(unsigned nId)
{
  return LoadCommandString(nId).section(QLatin1Char('\n'), 1, 1);
}
