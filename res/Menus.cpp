#include "Menus.h"

#include <QHash>
#include <Qt>
#include <iterator>

#include "CommandIds.h"

namespace {

// View range ids, as the document names them.
enum : unsigned {
  kToday = 32797,
  kThisWeek = 32798,
  kThisMonth = 32799,
  kThisYear = 32800,
  kAll = 32801,
};

// clang-format off
#define ITEM(id, text) {MENU_ITEM, id, text}
#define SEP {MENU_SEPARATOR, 0, nullptr}
#define POPUP(text) {MENU_POPUP, 0, text}
#define END {MENU_END, 0, nullptr}

const MenuDef kMainMenu[] = {
    POPUP("&File"),
      POPUP("&New..."),
        ITEM(ID_NEW_ALARM, "&Alarm...\tCtrl+A"),
        ITEM(ID_NEW_TIMER, "&Timer...\tCtrl+I"),
        ITEM(ID_NEW_COUNTDOWN, "&Countdown...\tCtrl+D"),
        ITEM(ID_NEW_NOTE, "&Note...\tCtrl+N"),
      END,
      SEP,
      ITEM(ID_IMPORT_ICALENDAR, "&Import from iCalendar..."),
      ITEM(ID_EXPORT_ICALENDAR, "&Export to iCalendar..."),
      ITEM(ID_SYNC_CALENDAR, "Sync Calen&dar Now"),
      SEP,
      ITEM(ID_FILE_PRINT, "&Print...\tCtrl+P"),
      ITEM(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
      ITEM(ID_FILE_PRINT_SETUP, "P&rint Setup..."),
      SEP,
      ITEM(ID_APP_EXIT, "E&xit"),
    END,
    POPUP("&Edit"),
      ITEM(ID_EDIT_CUT, "Cu&t\tCtrl+X"),
      ITEM(ID_EDIT_COPY, "&Copy\tCtrl+C"),
      SEP,
      ITEM(ID_START_TIMER, "Start &Timer\tCtrl+E"),
      ITEM(ID_STOP_TIMER, "Sto&p Timer\tCtrl+R"),
      ITEM(ID_RESET_TIMER, "&Reset Timer"),
      ITEM(ID_SYNC_CLOCK, "Sync Clock\tCtrl+Q"),
      SEP,
      ITEM(ID_MARK_COMPLETE, "Mar&k Complete"),
      ITEM(ID_NOT_COMPLETE, "&Not Complete"),
      SEP,
      ITEM(ID_EDIT_FIND, "&Find...\tCtrl+F"),
      ITEM(ID_FIND_NEXT, "Find &Next\tF3"),
      SEP,
      ITEM(ID_MODIFY, "&Modify\tEnter"),
      ITEM(ID_DELETE, "&Delete"),
      ITEM(ID_TEST, "Te&st\tCtrl+S"),
    END,
    POPUP("&View"),
      ITEM(ID_VIEW_TOOLBAR, "&Toolbar"),
      ITEM(ID_VIEW_STATUS_BAR, "&Status Bar"),
      ITEM(ID_ALWAYS_ON_TOP, "A&lways on top"),
      ITEM(ID_NOTES_ONLY, "&Notes Only"),
      SEP,
      ITEM(kToday, "To&day\tCtrl+T"),
      ITEM(kThisWeek, "This &Week\tCtrl+W"),
      ITEM(kThisMonth, "This &Month\tCtrl+M"),
      ITEM(kThisYear, "This &Year\tCtrl+Y"),
      ITEM(kAll, "&All\tCtrl+J"),
      SEP,
      ITEM(ID_CALENDAR, "&Calendar"),
      SEP,
      ITEM(ID_OPTIONS, "&Options...\tCtrl+O"),
      ITEM(ID_DEFAULT_ACTION, "De&fault Action"),
    END,
    POPUP("&Help"),
      ITEM(ID_HELP_FINDER, "&Contents"),
      SEP,
      ITEM(ID_APP_ABOUT, "&About Ringlox..."),
    END,
};

const MenuDef kItemMenu[] = {
    POPUP("Item"),
      ITEM(ID_EDIT_CUT, "Cu&t"),
      ITEM(ID_EDIT_COPY, "&Copy"),
      SEP,
      ITEM(ID_START_TIMER, "Start &Timer"),
      ITEM(ID_STOP_TIMER, "Sto&p Timer"),
      ITEM(ID_RESET_TIMER, "&Reset Timer"),
      SEP,
      ITEM(ID_MARK_COMPLETE, "Mar&k Complete"),
      ITEM(ID_NOT_COMPLETE, "&Not Complete"),
      SEP,
      ITEM(ID_MODIFY, "&Modify"),
      ITEM(ID_DELETE, "&Delete"),
      ITEM(ID_TEST, "Te&st"),
      SEP,
      ITEM(ID_EXPORT_ICALENDAR, "&Export to iCalendar..."),
    END,
};

const MenuDef kTrayMenu[] = {
    POPUP("Tray"),
      POPUP("&New..."),
        ITEM(ID_NEW_ALARM, "&Alarm...\tCtrl+A"),
        ITEM(ID_NEW_COUNTDOWN, "&Countdown...\tCtrl+D"),
        ITEM(ID_NEW_TIMER, "&Timer...\tCtrl+I"),
      END,
      ITEM(ID_OPEN, "&Open"),
      ITEM(ID_CALENDAR, "&Calendar"),
      SEP,
      ITEM(ID_ADJUST_DATETIME, "&Adjust Date/Time"),
      ITEM(ID_CASCADE_WINDOWS, "Ca&scade Windows"),
      ITEM(ID_TILE_HORIZONTALLY, "Tile Windows &Horizontally"),
      ITEM(ID_TILE_VERTICALLY, "Tile Windows V&ertically"),
      ITEM(ID_MINIMIZE_ALL, "&Minimize All Windows"),
      SEP,
      ITEM(ID_TASKBAR_PROPERTIES, "Task&bar Properties"),
      ITEM(ID_TASK_MANAGER, "Tas&k Manager..."),
      SEP,
      ITEM(ID_HELP_FINDER, "&Help"),
      ITEM(ID_APP_ABOUT, "Abou&t..."),
      ITEM(ID_APP_EXIT, "E&xit"),
    END,
};

#undef ITEM
#undef SEP
#undef POPUP
#undef END
// clang-format on

constexpr int Key(Qt::KeyboardModifiers mods, Qt::Key key)
{
  return static_cast<int>(mods.toInt()) | static_cast<int>(key);
}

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

const QHash<unsigned, QString>& CommandStrings()
{
  static const QHash<unsigned, QString> table = {
      {ID_NEW_ALARM, QStringLiteral("Create a new alarm\nNew Alarm")},
      {ID_NEW_COUNTDOWN, QStringLiteral("Create a new countdown\nNew Countdown")},
      {ID_NEW_TIMER, QStringLiteral("Create and start a new timer\nNew Timer")},
      {ID_NEW_NOTE, QStringLiteral("Create a new note\nNew Note")},
      {ID_MODIFY, QStringLiteral("Change the selected item\nModify")},
      {ID_DELETE, QStringLiteral("Delete the selected items\nDelete")},
      {ID_TEST, QStringLiteral("Test the selected item's actions\nTest")},
      {ID_START_TIMER, QStringLiteral("Start the selected timer\nStart Timer")},
      {ID_STOP_TIMER, QStringLiteral("Stop the selected timer\nStop Timer")},
      {ID_RESET_TIMER, QStringLiteral("Reset the selected timer to zero\nReset Timer")},
      {ID_MARK_COMPLETE, QStringLiteral("Mark the selected notes complete\nMark Complete")},
      {ID_NOT_COMPLETE, QStringLiteral("Mark the selected notes not complete\nNot Complete")},
      {ID_FIND_NEXT, QStringLiteral("Find the next item with the same text\nFind Next")},
      {kToday, QStringLiteral("Show today's items\nToday")},
      {kThisWeek, QStringLiteral("Show this week's items\nThis Week")},
      {kThisMonth, QStringLiteral("Show this month's items\nThis Month")},
      {kThisYear, QStringLiteral("Show this year's items\nThis Year")},
      {kAll, QStringLiteral("Show all items\nAll")},
      {ID_NOTES_ONLY, QStringLiteral("Show only notes\nNotes Only")},
      {ID_ALWAYS_ON_TOP, QStringLiteral("Keep this window above all others\nAlways on top")},
      {ID_DEFAULT_ACTION,
       QStringLiteral("Choose the actions new alarms and countdowns start with\nDefault Action")},
      {ID_OPTIONS,
       QStringLiteral("Specify general, date, and time options\nSpecify Options (Ctrl+O)")},
      {ID_SYNC_CLOCK, QStringLiteral("Set the computer's clock from the time server\nSync Clock")},
      {ID_CALENDAR, QStringLiteral("View a monthly calendar\nView Calendar")},
      {ID_OPEN, QStringLiteral("Open Ringlox Pro and display the alarm list\nOpen")},
      {ID_ADJUST_DATETIME, QStringLiteral("Adjust windows system date and time\nAdjust Date/Time")},
      {ID_CASCADE_WINDOWS, QStringLiteral("Cascase all open windows\nCascase Windows")},
      {ID_TILE_HORIZONTALLY,
       QStringLiteral("Tile open windows horizontally\nTile Windows Horizontally")},
      {ID_TILE_VERTICALLY,
       QStringLiteral("Tile all open windows vertically\nTile Windows Vertically")},
      {ID_MINIMIZE_ALL, QStringLiteral("Minimize all open windows\nMinimize All Windows")},
      {ID_TASKBAR_PROPERTIES, QStringLiteral("Show taskbar properties\nTaskbar Properties")},
      {ID_TASK_MANAGER, QStringLiteral("Show task manager\nTask Manager")},
      {ID_FILE_PRINT, QStringLiteral("Print the alarm list\nPrint")},
      {ID_IMPORT_ICALENDAR,
       QStringLiteral("Add the events and to-dos of an iCalendar file (.ics)\nImport")},
      {ID_EXPORT_ICALENDAR,
       QStringLiteral("Write the selected items, or all, to an iCalendar file (.ics)\nExport")},
      {ID_SYNC_CALENDAR,
       QStringLiteral("Send the list's changes to the calendar server and fetch its "
                      "changes\nSync Calendar")},
      {ID_FILE_PRINT_PREVIEW, QStringLiteral("Display full pages\nPrint Preview")},
      {ID_FILE_PRINT_SETUP, QStringLiteral("Change the printer and printing options\nPrint Setup")},
      {ID_EDIT_COPY, QStringLiteral("Copy the selection and put it on the Clipboard\nCopy")},
      {ID_EDIT_CUT, QStringLiteral("Cut the selection and put it on the Clipboard\nCut")},
      {ID_EDIT_FIND, QStringLiteral("Find an item by its description\nFind")},
      {ID_APP_ABOUT,
       QStringLiteral("Display program information, version number and copyright\nAbout")},
      {ID_APP_EXIT, QStringLiteral("Quit Ringlox Pro. No alarms will be displayed.\nExit")},
      {ID_HELP_FINDER, QStringLiteral("Help Contents\nHelp")},
      {ID_HELP, QStringLiteral("Display help for current task or command\nHelp")},
      {ID_CONTEXT_HELP,
       QStringLiteral("Display help for clicked on buttons, menus and windows\nHelp")},
      {ID_VIEW_TOOLBAR, QStringLiteral("Show or hide the toolbar\nToggle ToolBar")},
      {ID_VIEW_STATUS_BAR, QStringLiteral("Show or hide the status bar\nToggle StatusBar")},
  };
  return table;
}

}  // namespace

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
      return {nullptr, 0};
  }
}

AccelTable LoadAccelTable()
{
  return {kAccels, std::size(kAccels)};
}

ToolbarResource LoadToolbarResource()
{
  return {kToolbar, std::size(kToolbar)};
}

QString LoadCommandString(unsigned nId)
{
  return CommandStrings().value(nId);
}

QString CommandPrompt(unsigned nId)
{
  return LoadCommandString(nId).section(QLatin1Char('\n'), 0, 0);
}

QString CommandTip(unsigned nId)
{
  return LoadCommandString(nId).section(QLatin1Char('\n'), 1, 1);
}
