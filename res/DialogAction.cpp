/*
 * Describes the action dialog and the email dialog as constant tables. Each row holds a control's
 * id, kind, text, x, y, width, height, style flags and a last value that is 0 throughout here. The
 * tables are private to the file; the two templates at the end join each one to its dialog id,
 * title, size and row count. Templates only point at their rows, which works because the tables
 * live as long as the program.
 */
#include "DialogAction.h"

namespace {
// "To:" and "Subject:" are followed by static rows without text, so this dialog can show these
// values but not edit them; the entry fields are in kEmailControls.
const DlgControl kActionControls[] = {
    {IDC_ACTION_POPUP, DLG_CHECKBOX, "Popup dialog", 7, 7, 90, 10, DLGS_GROUP, 0},
    {IDC_ACTION_MEDIA, DLG_CHECKBOX, "Play media", 7, 24, 56, 10, 0, 0},
    {IDC_ACTION_MEDIAFILE, DLG_EDIT, nullptr, 66, 22, 170, 13, DLGS_BORDER, 0},
    {IDC_ACTION_BROWSE_MEDIA, DLG_BUTTON, "...", 240, 22, 16, 13, 0, 0},
    {IDC_ACTION_PROGRAM, DLG_CHECKBOX, "Run a program", 7, 41, 90, 10, 0, 0},
    {IDC_STATIC, DLG_STATIC, "Filename:", 19, 57, 44, 9, 0, 0},
    {IDC_ACTION_PROGRAMFILE, DLG_EDIT, nullptr, 66, 55, 170, 13, DLGS_BORDER, 0},
    {IDC_ACTION_BROWSE_PROGRAM, DLG_BUTTON, "...", 240, 55, 16, 13, 0, 0},
    {IDC_STATIC, DLG_STATIC, "Arguments:", 19, 73, 44, 9, 0, 0},
    {IDC_ACTION_ARGUMENTS, DLG_EDIT, nullptr, 66, 71, 190, 13, DLGS_BORDER, 0},
    {IDC_ACTION_EMAIL, DLG_CHECKBOX, "Send an email", 7, 90, 90, 10, 0, 0},
    {IDC_ACTION_CREATE, DLG_BUTTON, "Create", 206, 88, 50, 14, 0, 0},
    {IDC_STATIC, DLG_STATIC, "To:", 19, 106, 44, 9, 0, 0},
    {IDC_ACTION_TO, DLG_STATIC, nullptr, 66, 106, 190, 9, 0, 0},
    {IDC_STATIC, DLG_STATIC, "Subject:", 19, 119, 44, 9, 0, 0},
    {IDC_ACTION_SUBJECT, DLG_STATIC, nullptr, 66, 119, 190, 9, 0, 0},
    {IDC_ACTION_WEB, DLG_CHECKBOX, "Post to a web page", 7, 135, 100, 10, 0, 0},
    {IDC_STATIC, DLG_STATIC, "URL:", 19, 151, 44, 9, 0, 0},
    {IDC_ACTION_URL, DLG_EDIT, nullptr, 66, 149, 190, 13, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, "Form data:", 19, 167, 44, 9, 0, 0},
    {IDC_ACTION_FORMDATA, DLG_EDIT, nullptr, 66, 165, 190, 13, DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, "OK", 152, 186, 50, 14, DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, "Cancel", 206, 186, 50, 14, 0, 0},
};

// The body wants the return key, so Enter starts a new line there instead of pressing the default
// OK button.
const DlgControl kEmailControls[] = {
    {IDC_STATIC, DLG_STATIC, "To:", 7, 9, 30, 9, 0, 0},
    {IDC_EMAIL_TO, DLG_EDIT, nullptr, 40, 7, 200, 13, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, "CC:", 7, 25, 30, 9, 0, 0},
    {IDC_EMAIL_CC, DLG_EDIT, nullptr, 40, 23, 200, 13, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, "Subject:", 7, 41, 30, 9, 0, 0},
    {IDC_EMAIL_SUBJECT, DLG_EDIT, nullptr, 40, 39, 200, 13, DLGS_BORDER, 0},
    {IDC_EMAIL_BODY, DLG_EDIT, nullptr, 7, 57, 233, 100,
     DLGS_MULTILINE | DLGS_WANTRETURN | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, "OK", 136, 163, 50, 14, DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, "Cancel", 190, 163, 50, 14, 0, 0},
};
}  // namespace

// The size leaves a margin of 7 past the last controls: Cancel ends at 206 + 50 = 256 and 186 + 14
// = 200, giving 263 by 207.
const DlgTemplate g_dlgAction = {
    IDD_ACTION,
    "Action",
    263,
    207,
    kActionControls,
    static_cast<int>(sizeof kActionControls / sizeof kActionControls[0])};
// The count is worked out from the array, so a row can be added without touching it; a taller
// layout still needs a new height here.
const DlgTemplate g_dlgEmail = {
    IDD_EMAIL, "Email",        247,
    184,       kEmailControls, static_cast<int>(sizeof kEmailControls / sizeof kEmailControls[0])};
