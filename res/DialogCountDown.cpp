/*
 * Describes three dialogs as constant data: each has an array of controls (id, kind, text,
 * position, size, style flags, related control) and a template that points to the array and adds
 * the dialog's id, title, size, control count and translation context. The arrays are private here
 * and reached through the templates; both have static storage, so the pointers stay valid for the
 * whole run. No code here creates a window.
 */
#include "DialogCountDown.h"

namespace {
// The arrows name IDC_CD_AMOUNT as their related control and lie over its right end: the edit
// spans 60 to 89, the arrows 79 to 89, which leaves 19 units for digits. Moving one means moving
// the other. Captions share IDC_STATIC, so that id does not single one out.
const DlgControl kCountDownControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_CountDown", "&Remind me in:"), 7, 8, 52, 11,
     0, 0},
    // Wide enough for three digits beside the arrows.
    {IDC_CD_AMOUNT, DLG_EDIT, nullptr, 60, 8, 29, 12, DLGS_NUMBER | DLGS_BORDER, 0},
    {IDC_CD_SPIN, DLG_UPDOWN, nullptr, 79, 9, 10, 8, DLGS_ARROWKEYS | DLGS_NOTHOUSANDS,
     IDC_CD_AMOUNT},
    {IDC_CD_UNITS, DLG_COMBO_LIST, nullptr, 93, 8, 51, 53, 0, 0},
    {IDC_CD_ACTION, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_CountDown", "&Action:"), 7, 41, 39, 14, 0,
     0},
    {IDC_CD_ACTIONSUMMARY, DLG_STATIC, nullptr, 55, 44, 151, 8, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_CountDown", "&Description:"), 7, 63, 50, 9,
     0, 0},
    {IDC_CD_DESCRIPTION, DLG_EDIT, nullptr, 7, 77, 199, 53, DLGS_MULTILINE | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_CountDown", "OK"), 156, 8, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_CountDown", "Cancel"), 156, 25, 50, 14, 0,
     0},
};

const DlgControl kTimerControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_Timer", "&Description:"), 7, 7, 50, 9, 0, 0},
    {IDC_TM_DESCRIPTION, DLG_EDIT, nullptr, 7, 21, 141, 63, DLGS_MULTILINE | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Timer", "Start"), 163, 7, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Timer", "Cancel"), 163, 24, 50, 14, 0, 0},
};

// Each caption stands directly before the field it names, and the letters after & differ within
// the dialog: D, T, E, n and s. "Elapsed Time:" has none, since its value is static text that
// takes no input.
const DlgControl kModifyTimerControls[] = {
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "Start &Date:"), 7, 7, 58, 9,
     0, 0},
    {IDC_MT_STARTDATE, DLG_EDIT, nullptr, 66, 7, 81, 14, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "Start &Time:"), 7, 25, 58, 9,
     0, 0},
    {IDC_MT_STARTTIME, DLG_EDIT, nullptr, 66, 25, 57, 14, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "&End Date:"), 7, 50, 58, 9, 0,
     0},
    {IDC_MT_ENDDATE, DLG_EDIT, nullptr, 66, 50, 81, 14, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "E&nd Time:"), 7, 67, 58, 9, 0,
     0},
    {IDC_MT_ENDTIME, DLG_EDIT, nullptr, 66, 67, 57, 14, DLGS_BORDER, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "Elapsed Time:"), 7, 96, 62, 9,
     0, 0},
    {IDC_MT_ELAPSED, DLG_STATIC, nullptr, 70, 96, 145, 8, 0, 0},
    {IDC_STATIC, DLG_STATIC, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "De&scription:"), 7, 114, 50,
     9, 0, 0},
    {IDC_MT_DESCRIPTION, DLG_EDIT, nullptr, 7, 127, 193, 53, DLGS_MULTILINE | DLGS_BORDER, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "OK"), 165, 7, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
    {DLG_IDCANCEL, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "Cancel"), 165, 24, 50, 14,
     0, 0},
};

// Takes the array by reference so that N is deduced from its type; a plain pointer would not
// compile. The count thus follows the table when a row is added or removed, 10 for
// kCountDownControls.
template <int N>
constexpr int Count(const DlgControl (&)[N])
{
  return N;
}
}  // namespace

// The context at the end must match the one in the QT_TRANSLATE_NOOP marks, which only tag the
// text for extraction and leave it untranslated. The width leaves a margin of 7: OK ends at 156 +
// 50 = 206 of 213.
const DlgTemplate g_dlgCountDown = {IDD_COUNTDOWN,
                                    QT_TRANSLATE_NOOP("Dialog_CountDown", "New Countdown"),
                                    213,
                                    137,
                                    kCountDownControls,
                                    Count(kCountDownControls),
                                    "Dialog_CountDown"};
const DlgTemplate g_dlgTimer = {IDD_TIMER,
                                QT_TRANSLATE_NOOP("Dialog_Timer", "New Timer"),
                                220,
                                91,
                                kTimerControls,
                                Count(kTimerControls),
                                "Dialog_Timer"};
const DlgTemplate g_dlgModifyTimer = {IDD_MODIFYTIMER,
                                      QT_TRANSLATE_NOOP("Dialog_ModifyTimer", "Modify Timer"),
                                      222,
                                      188,
                                      kModifyTimerControls,
                                      Count(kModifyTimerControls),
                                      "Dialog_ModifyTimer"};
