/*
 * Lays out the five pages of the options sheet and the about box as constant tables, each wrapped
 * by Make() in a template. The header's extern declarations give these const templates external
 * linkage; without the include other files could not link to them. Controls relate to one another
 * only by id, order and coordinates: an up-down names its edit, a label serves the control after
 * it, and a frame is just a rectangle. The compiler checks none of this when an entry is moved.
 */
#include "DialogOptions.h"

namespace {
// Shared by the up-downs below. DLGS_NOTHOUSANDS keeps grouping marks out of the number, which
// matters where the edit takes digits only. The edit itself is named in each entry's last field.
constexpr std::uint32_t kSpin = DLGS_ARROWKEYS | DLGS_NOTHOUSANDS;

// Each amount's arrows lie over the right end of its edit: the reminder edit spans 90 to 122 and
// its arrows 113 to 122, so the two have to move together. Frames work by numbers too: "Desktop"
// covers y 148 to 190 around check boxes at 160 and 174, and shifting it means shifting them. The
// labels share IDC_STATIC, so one that code must change needs an id of its own.
const DlgControl kGeneralControls[] = {
    {IDC_GEN_STARTMIN, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "&Start minimized"),
     7, 7, 110, 10, DLGS_GROUP, 0},
    {IDC_GEN_AUTOMINIMIZE, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Auto mi&nimize after alarm"), 7, 20, 110, 10, 0,
     0},
    {IDC_GEN_AUTODELETE, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Auto &delete past alarms"), 7, 33, 110, 10, 0, 0},
    {IDC_GEN_CYCLESOUND, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Cycle &alarm sound"), 7, 46, 110, 10, 0, 0},
    {IDC_GEN_STAYONTOP, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Alarms stay on top"), 7, 59, 110, 10, 0, 0},
    {IDC_GEN_OPENTOCAL, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Default Open Calendar"), 7, 72, 110, 10, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Time Server:"), 124, 7,
     105, 9, 0, 0},
    {IDC_GEN_TIMESERVER, DLG_COMBO_EDIT, nullptr, 124, 17, 105, 90, DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "SMTP Server:"), 124, 35,
     105, 9, 0, 0},
    {IDC_GEN_SMTPSERVER, DLG_EDIT, nullptr, 124, 45, 105, 13, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Email:"), 124, 63, 105, 9,
     0, 0},
    {IDC_GEN_EMAIL, DLG_EDIT, nullptr, 124, 73, 105, 13, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_GROUPBOX, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Defaults"), 7, 92, 222,
     50, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "&Remind me again in:"), 14,
     106, 74, 9, 0, 0},
    {IDC_GEN_REMINDAMT, DLG_EDIT, nullptr, 90, 104, 32, 13, DLGS_NUMBER | DLGS_BORDER, 0},
    {IDC_GEN_REMINDSPIN, DLG_UPDOWN, nullptr, 113, 104, 9, 13, kSpin, IDC_GEN_REMINDAMT},
    {IDC_GEN_REMINDUNITS, DLG_COMBO_LIST, nullptr, 128, 104, 60, 60, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "&Countdown amount:"), 14,
     124, 74, 9, 0, 0},
    {IDC_GEN_COUNTDOWNAMT, DLG_EDIT, nullptr, 90, 122, 32, 13, DLGS_NUMBER | DLGS_BORDER, 0},
    {IDC_GEN_COUNTDOWNSPIN, DLG_UPDOWN, nullptr, 113, 122, 9, 13, kSpin, IDC_GEN_COUNTDOWNAMT},
    {IDC_GEN_COUNTDOWNUNITS, DLG_COMBO_LIST, nullptr, 128, 122, 60, 60, 0, 0},
    {IDC_STATIC, DLG_GROUPBOX, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Desktop"), 7, 148, 222,
     42, 0, 0},
    {IDC_GEN_TRAYICON, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Show icon in the &panel"), 14, 160, 104, 10,
     DLGS_GROUP, 0},
    {IDC_GEN_NOTIFICATIONS, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Desktop no&tifications"), 124, 160, 100, 10, 0, 0},
    {IDC_GEN_AUTOSTART, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Start Ringlox Pro when I log in"), 14, 174, 210,
     10, 0, 0},
    {IDC_STATIC, DLG_GROUPBOX, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Mail server"), 7, 196,
     222, 90, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "P&ort:"), 14, 210, 30, 9,
     0, 0},
    {IDC_GEN_SMTPPORT, DLG_EDIT, nullptr, 46, 208, 32, 13, DLGS_NUMBER | DLGS_BORDER | DLGS_GROUP,
     0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Sec&urity:"), 88, 210, 39,
     9, 0, 0},
    {IDC_GEN_SMTPSECURITY, DLG_COMBO_LIST, nullptr, 128, 208, 94, 60, DLGS_GROUP, 0},
    {IDC_GEN_SMTPLOGIN, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "My server requires a &login"), 14, 226, 200, 10,
     DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "User na&me:"), 14, 242, 51,
     9, 0, 0},
    {IDC_GEN_SMTPUSER, DLG_EDIT, nullptr, 67, 240, 155, 13, DLGS_BORDER | DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Pass&word:"), 14, 258, 51,
     9, 0, 0},
    {IDC_GEN_SMTPPASSWORD, DLG_EDIT, nullptr, 67, 256, 155, 13,
     DLGS_BORDER | DLGS_PASSWORD | DLGS_GROUP, 0},
    {IDC_GEN_SMTPPLAINLOGIN, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "Allow login without &encryption"), 14, 273, 200,
     10, DLGS_GROUP, 0},
};

// A button's position in the group is its DateFormat value: the long format is 0, the short one 1
// and "5/21/02" is 5. The ids do not follow that order, and a button inserted in the middle would
// renumber those after it. The sample dates are plain literals, so lupdate does not collect them
// for translation.
const DlgControl kDateControls[] = {
    {IDC_STATIC, DLG_GROUPBOX, QT_TRANSLATE_NOOP("Dialog_OptionsDate", "Format"), 7, 7, 222, 102, 0,
     0},
    {IDC_DATE_LONG, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsDate", "System Long Format"), 16,
     21, 150, 10, DLGS_GROUP, 0},
    {IDC_DATE_SHORT, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsDate", "System Short Format"), 16,
     35, 150, 10, 0, 0},
    {IDC_DATE_WEEKDAY, DLG_RADIO, "Sunday, May 21, 2002", 16, 49, 150, 10, 0, 0},
    {IDC_DATE_MONTHNAME, DLG_RADIO, "May 21, 2002", 16, 63, 150, 10, 0, 0},
    {IDC_DATE_MDYYYY, DLG_RADIO, "5/21/2002", 16, 77, 150, 10, 0, 0},
    {IDC_DATE_MDYY, DLG_RADIO, "5/21/02", 16, 91, 150, 10, 0, 0},
};

// Position is the TimeFormat value here too: system is 0 and "1700" is 3. Rows are 14 units apart,
// so the frame grows by 14 a row: 74 for these four, 74 + 2 * 14 = 102 for the six date formats.
const DlgControl kTimeControls[] = {
    {IDC_STATIC, DLG_GROUPBOX, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "Format"), 7, 7, 222, 74, 0,
     0},
    {IDC_TIME_SYSTEM, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "System Format"), 16, 21,
     150, 10, DLGS_GROUP, 0},
    {IDC_TIME_12HOUR, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "5:00 PM (12 Hour)"), 16,
     35, 150, 10, 0, 0},
    {IDC_TIME_24COLON, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "17:00 (24 Hour)"), 16,
     49, 150, 10, 0, 0},
    {IDC_TIME_24PLAIN, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "1700 (24 Hour)"), 16, 63,
     150, 10, 0, 0},
};

// The extra height's label, edit and arrows are hidden one by one, so showing the field takes all
// three ids; that is why this label does not use IDC_STATIC. The preview also starts hidden, as a
// placeholder for the dialog's own widget, and stays out of the tab order. The vertical nudge
// lacks the DLGS_NUMBER that the extra width has, so its edit is not limited to digits and can
// take a minus sign.
const DlgControl kClockControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Date format:"), 7, 9, 66, 9,
     0, 0},
    {IDC_CLK_DATEFORMAT, DLG_COMBO_EDIT, nullptr, 75, 7, 97, 90, DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Time format:"), 7, 27, 66,
     9, 0, 0},
    {IDC_CLK_TIMEFORMAT, DLG_COMBO_EDIT, nullptr, 75, 25, 97, 80, DLGS_GROUP, 0},
    {IDC_CLK_TIMEFIRST, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Show Time First"),
     75, 43, 97, 10, DLGS_GROUP, 0},
    {IDC_CLK_FONT, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Font"), 179, 7, 50, 14,
     DLGS_GROUP, 0},
    {IDC_CLK_BACKGROUND, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Background"), 179,
     25, 50, 14, 0, 0},
    {IDC_CLK_PREVIEW, DLG_CUSTOM, nullptr, 7, 60, 222, 26, DLGS_HIDDEN | DLGS_NOTABSTOP, 0},
    {IDC_CLK_TRANSPARENT, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsClock", "T&ransparent Background"), 7, 94, 110, 10,
     DLGS_GROUP, 0},
    {IDC_CLK_SYSFONT, DLG_CHECKBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsClock", "Use &System Font Instead"), 120, 94, 109, 10, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "Extra &Width:"), 7, 114, 66,
     9, 0, 0},
    {IDC_CLK_EXTRAWIDTH, DLG_EDIT, nullptr, 75, 112, 36, 13, DLGS_NUMBER | DLGS_BORDER, 0},
    {IDC_CLK_EXTRAWIDTHSPIN, DLG_UPDOWN, nullptr, 102, 112, 9, 13, kSpin, IDC_CLK_EXTRAWIDTH},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "&Vertical Nudge:"), 7, 132,
     66, 9, 0, 0},
    {IDC_CLK_VDIFF, DLG_EDIT, nullptr, 75, 130, 36, 13, DLGS_BORDER, 0},
    {IDC_CLK_VDIFFSPIN, DLG_UPDOWN, nullptr, 102, 130, 9, 13, kSpin, IDC_CLK_VDIFF},
    {IDC_CLK_EXTRAHEIGHTLABEL, DLG_STATIC,
     QT_TRANSLATE_NOOP("Dialog_OptionsClock", "Extra &Height:"), 120, 114, 57, 9, DLGS_HIDDEN, 0},
    {IDC_CLK_EXTRAHEIGHT, DLG_EDIT, nullptr, 178, 112, 36, 13,
     DLGS_NUMBER | DLGS_BORDER | DLGS_HIDDEN, 0},
    {IDC_CLK_EXTRAHEIGHTSPIN, DLG_UPDOWN, nullptr, 205, 112, 9, 13, kSpin | DLGS_HIDDEN,
     IDC_CLK_EXTRAHEIGHT},
};

// In the sync interval 0 is a valid entry, meaning no timed sync. The adjacent literals of the
// closing hint join into one string, which is the translation key: changing any piece, even a
// space, leaves existing translations unmatched.
const DlgControl kCalendarControls[] = {
    {IDC_STATIC, DLG_GROUPBOX,
     QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "Calendar server (CalDAV)"), 7, 7, 222, 76, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "Server &address:"), 14,
     22, 58, 9, 0, 0},
    {IDC_CAL_URL, DLG_EDIT, nullptr, 74, 20, 148, 13, DLGS_BORDER | DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "&User name:"), 14, 40, 58,
     9, 0, 0},
    {IDC_CAL_USER, DLG_EDIT, nullptr, 74, 38, 148, 13, DLGS_BORDER | DLGS_GROUP, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "Pass&word:"), 14, 58, 58,
     9, 0, 0},
    {IDC_CAL_PASSWORD, DLG_EDIT, nullptr, 74, 56, 148, 13, DLGS_BORDER | DLGS_PASSWORD | DLGS_GROUP,
     0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "Sync &every"), 7, 94, 44,
     9, 0, 0},
    {IDC_CAL_MINUTES, DLG_EDIT, nullptr, 52, 92, 36, 13, DLGS_NUMBER | DLGS_BORDER | DLGS_GROUP, 0},
    {IDC_CAL_MINUTESSPIN, DLG_UPDOWN, nullptr, 79, 92, 9, 13, kSpin, IDC_CAL_MINUTES},
    {IDC_STATIC, DLG_STATIC,
     QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "minutes (0: only Sync Calendar Now)"), 92, 94,
     137, 9, 0, 0},
    {IDC_STATIC, DLG_STATIC,
     QT_TRANSLATE_NOOP(
         "Dialog_OptionsCalendar",
         "The list syncs with the calendar at the address, or the first one the server keeps for "
         "the user."),
     7, 112, 222, 20, 0, 0},
};

// The link shows kMakerWebAddress itself, so its text follows the constant. The version line is a
// plain literal without a translation mark, and a new version has to be written here by hand.
const DlgControl kAboutControls[] = {
    {IDC_ABOUT_ICON, DLG_STATIC, nullptr, 11, 14, 21, 21, 0, 0},
    {IDC_ABOUT_VERSION, DLG_STATIC, "Ringlox Pro Version 3.0.0", 40, 10, 150, 9, 0, 0},
    {IDC_ABOUT_SECONDLINE, DLG_STATIC,
     QT_TRANSLATE_NOOP("Dialog_About", "Alarms, countdowns, timers and notes. By Tarnwick."), 40,
     23, 180, 18, 0, 0},
    {IDC_ABOUT_LINK, DLG_STATIC, kMakerWebAddress, 40, 42, 150, 9, 0, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_About", "OK"), 178, 52, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
};

// N is deduced from the table, so nControls follows when entries are added or removed. As a
// constexpr function with constant arguments it lets the templates be initialised at compile time,
// so static objects elsewhere can read them during start-up.
template <int N>
constexpr DlgTemplate Make(int nId, const char* pszTitle, short cx, short cy,
                           const DlgControl (&controls)[N], const char* pszContext)
{
  // The values are positional and have to keep the member order of DlgTemplate.
  return {nId, pszTitle, cx, cy, controls, N, pszContext};
}
}  // namespace

// All five pages are 7 + 222 + 7 = 236 wide. This one is higher than the others' 150 because its
// last frame ends at 196 + 90 = 286.
const DlgTemplate g_dlgOptionsGeneral =
    Make(IDD_OPTIONS_GENERAL, QT_TRANSLATE_NOOP("Dialog_OptionsGeneral", "General"), 236, 292,
         kGeneralControls, "Dialog_OptionsGeneral");
// The context is written twice: lupdate reads it in the mark, and the template carries it for the
// lookup.
const DlgTemplate g_dlgOptionsDate =
    Make(IDD_OPTIONS_DATE, QT_TRANSLATE_NOOP("Dialog_OptionsDate", "Date"), 236, 150, kDateControls,
         "Dialog_OptionsDate");
const DlgTemplate g_dlgOptionsTime =
    Make(IDD_OPTIONS_TIME, QT_TRANSLATE_NOOP("Dialog_OptionsTime", "Time"), 236, 150, kTimeControls,
         "Dialog_OptionsTime");
const DlgTemplate g_dlgOptionsClock =
    Make(IDD_OPTIONS_CLOCK, QT_TRANSLATE_NOOP("Dialog_OptionsClock", "Clock"), 236, 150,
         kClockControls, "Dialog_OptionsClock");
const DlgTemplate g_dlgOptionsCalendar =
    Make(IDD_OPTIONS_CALENDAR, QT_TRANSLATE_NOOP("Dialog_OptionsCalendar", "Calendar"), 236, 150,
         kCalendarControls, "Dialog_OptionsCalendar");
// Not a page of the sheet, so it has its own size: 178 + 50 + 7 = 235 by 52 + 14 + 7 = 73.
const DlgTemplate g_dlgAbout =
    Make(IDD_ABOUTBOX, QT_TRANSLATE_NOOP("Dialog_About", "About Ringlox"), 235, 73, kAboutControls,
         "Dialog_About");
