/*
 * Lays out the alarm dialog as a constant control table and publishes it through one template. The
 * two radio buttons form a single group although other fields stand between them, because no
 * DLGS_GROUP follows the first until OK. Setting that flag in between would split them.
 */
#include "DialogNotice.h"

namespace {
// Five units wider than the Windows layout: the radio texts need it at the
// interface fonts of a Linux desktop.
const DlgControl kAlarmControls[] = {
    {IDC_ALARM_TIMEDATE, DLG_STATIC, nullptr, 7, 7, 165, 9, DLGS_CENTER, 0},
    {IDC_ALARM_DESCRIPTION, DLG_EDIT, nullptr, 7, 18, 165, 53, DLGS_MULTILINE | DLGS_BORDER, 0},
    {IDC_ALARM_REMIND, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_Notice", "&Remind me again in:"), 7, 77,
     83, 10, DLGS_GROUP, 0},
    {IDC_ALARM_AMOUNT, DLG_EDIT, nullptr, 90, 77, 25, 13, DLGS_NUMBER | DLGS_BORDER, 0},
    {IDC_ALARM_SPIN, DLG_UPDOWN, nullptr, 106, 77, 9, 12, DLGS_ARROWKEYS | DLGS_NOTHOUSANDS,
     IDC_ALARM_AMOUNT},
    {IDC_ALARM_UNITS, DLG_COMBO_LIST, nullptr, 121, 77, 51, 53, 0, 0},
    {IDC_ALARM_REPLAY, DLG_CHECKBOX, QT_TRANSLATE_NOOP("Dialog_Notice", "Replay actions"), 19, 90,
     90, 10, 0, 0},
    {IDC_ALARM_NOREMIND, DLG_RADIO, QT_TRANSLATE_NOOP("Dialog_Notice", "D&on't remind me again."),
     7, 106, 95, 11, 0, 0},
    {DLG_IDOK, DLG_BUTTON, QT_TRANSLATE_NOOP("Dialog_Notice", "OK"), 64, 122, 50, 14,
     DLGS_DEFAULT | DLGS_GROUP, 0},
};
}  // namespace

// Width is 7 + 165 + 7 = 179; height is OK's bottom plus a margin, 122 + 14 + 7 = 143. Moving a
// control updates neither number.
const DlgTemplate g_dlgAlarm = {IDD_ALARM,
                                QT_TRANSLATE_NOOP("Dialog_Notice", "Alarm"),
                                179,
                                143,
                                kAlarmControls,
                                static_cast<int>(sizeof kAlarmControls / sizeof kAlarmControls[0]),
                                "Dialog_Notice"};
