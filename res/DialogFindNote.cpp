/*
 * Lays out a search dialog and a note dialog as constant control tables. The tables are private to
 * this file; other code reaches them through two templates that hold a pointer and a length. A
 * template's context has to match the one in its table's QT_TRANSLATE_NOOP marks, or translations
 * are not found.
 */
#include "DialogFindNote.h"

namespace {
// The label stands directly before the edit because its '&' gives the mnemonic to the control
// after it.
const DlgControl kFindControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_Find", "Fi&nd what:"), 7, 9, 47, 9, 0, 0},
    {IDC_FIND_TEXT, DLG_EDIT, nullptr, 55, 7, 125, 13, DLGS_BORDER, 0},
    {IDC_FIND_MATCHCASE, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_Find", "Match &case"), 7, 27, 125,
     10, 0, 0},
    // Carried through for the caller; never shown.
    {IDC_FIND_HIDDEN, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_Find", "&Include hidden items"), 7,
     40, 100, 10, DLGS_HIDDEN, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Find", "&Find Next"), 187, 7, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Find", "Cancel"), 187, 24, 50, 14, 0, 0},
};

// DLGS_WANTRETURN lets Enter start a new line in the note although OK is the default button.
const DlgControl kNoteControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_Note", "&Note:"), 7, 7, 30, 9, 0, 0},
    {IDC_NOTE_TEXT, DLG_EDIT, nullptr, 7, 18, 200, 90,
     DLGS_MULTILINE | DLGS_WANTRETURN | DLGS_BORDER, 0},
    {IDC_NOTE_COMPLETE, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_Note", "&Complete"), 7, 114, 60, 10,
     0, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Note", "OK"), 214, 7, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Note", "Cancel"), 214, 24, 50, 14, 0, 0},
};

// Taking the array by reference lets N be deduced; a plain pointer would not compile.
template <int N>
constexpr int Count(const DlgControl (&)[N])
{
  return N;
}
}  // namespace

// As high as the shown controls need: the hidden box leaves no band.
const DlgTemplate g_dlgFind = {IDD_FIND,      QT_TRANSLATE_NOOP("Dialog_Find", "Find"),
                               244,           45,
                               kFindControls, Count(kFindControls),
                               "Dialog_Find"};
// Right and bottom edges plus a margin of 7: 214 + 50 + 7 = 271 and 114 + 10 + 7 = 131.
const DlgTemplate g_dlgNote = {IDD_NOTE,      QT_TRANSLATE_NOOP("Dialog_Note", "Note"),
                               271,           131,
                               kNoteControls, Count(kNoteControls),
                               "Dialog_Note"};
