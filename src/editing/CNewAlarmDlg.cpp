/*
 * Runs the alarm form: the members are loaded into the controls, clicks reshape the form, and the
 * values return to the members when they are read back. The constructor fills the lists and
 * connects the clicks; OnInitDialog then loads the values, notes the full height and folds or
 * unfolds the form. Two members steer the rest: m_nType decides whether the recurrence part is
 * open and, with the chosen rule, which fields DoDataExchange reads back, while m_nRecurRadio
 * names the rule whose controls are showing. OnOK closes the dialog only after the values pass and
 * the alarm time lies ahead.
 */
#include "editing/CNewAlarmDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QScreen>
#include <QStringList>

#include "DialogNewAlarm.h"
#include "actions/CDlgAction.h"
#include "editing/DateTimeExchange.h"
#include "model/AppServices.h"
#include "model/CAlarmInfo.h"
#include "desktop/MessageBox.h"

using namespace platform;

namespace {

// Serves to connect the boxes and to look for another ticked day. Neither use depends on the
// order, unlike the weekday list, where the index is the stored value.
constexpr int kDayBoxes[] = {IDC_NA_MON, IDC_NA_TUE, IDC_NA_WED, IDC_NA_THU,
                             IDC_NA_FRI, IDC_NA_SAT, IDC_NA_SUN};

// What one rule puts on the form. The same id may stand under several rules, so the old rule has
// to be hidden before the new one is shown.
struct RuleLook {
  std::initializer_list<int> ids;
  // Kept as source text and translated by ShowRule each time it is used, so the static table holds
  // no text of one language.
  const char* pszTitle;
};

// The rule number is the row index, so the rows must keep the order of the RULE_ values. There is
// no range check here: callers test with IsRule first.
const RuleLook& RuleOf(int nRule)
{
  // Static, so that the returned reference and the arrays behind the id lists stay valid after the
  // call.
  static const RuleLook kRules[] = {
      {{IDC_NA_EVERY, IDC_NA_EVERYSPIN, IDC_NA_SIMPLEUNITS},
       QT_TRANSLATE_NOOP("CNewAlarmDlg", "Simple")},
      {{IDC_NA_EVERY, IDC_NA_EVERYSPIN, IDC_NA_UNITLABEL, IDC_NA_MON, IDC_NA_TUE, IDC_NA_WED,
        IDC_NA_THU, IDC_NA_FRI, IDC_NA_SAT, IDC_NA_SUN},
       QT_TRANSLATE_NOOP("CNewAlarmDlg", "Weekly")},
      {{IDC_NA_EVERY, IDC_NA_EVERYSPIN, IDC_NA_UNITLABEL, IDC_NA_DAYFORM, IDC_NA_DAY,
        IDC_NA_DAYSPIN, IDC_NA_ORDINALFORM, IDC_NA_ORDINAL, IDC_NA_WEEKDAY},
       QT_TRANSLATE_NOOP("CNewAlarmDlg", "Monthly")},
      {{IDC_NA_MONTH, IDC_NA_ONLABEL, IDC_NA_DAYFORM, IDC_NA_DAY, IDC_NA_DAYSPIN,
        IDC_NA_ORDINALFORM, IDC_NA_ORDINAL, IDC_NA_WEEKDAY},
       QT_TRANSLATE_NOOP("CNewAlarmDlg", "Yearly")},
  };
  return kRules[nRule];
}

// Turns away -1, which m_nRecurRadio holds while no radio is chosen and which would index before
// the table.
bool IsRule(int n)
{
  return n >= CNewAlarmDlg::RULE_SIMPLE && n <= CNewAlarmDlg::RULE_YEARLY;
}

// Controls of the expanded form besides the rule controls.
constexpr std::initializer_list<int> kRecurFrame = {
    IDC_NA_WHENGROUP, IDC_NA_RULEGROUP, IDC_NA_EVERYLABEL, IDC_NA_SIMPLE,  IDC_NA_WEEKLY,
    IDC_NA_MONTHLY,   IDC_NA_YEARLY,    IDC_NA_ENDLABEL,   IDC_NA_ENDDATE, IDC_NA_NEVER};

// The entries are source texts of the dialog's context.
void FillList(QComboBox* p, std::initializer_list<const char*> items)
{
  // A list that is not on the form is skipped. Otherwise its old entries go first, so the indexes
  // count from the first item given here.
  if (!p)
    return;
  p->clear();
  for (const char* psz : items) p->addItem(QCoreApplication::translate("Dialog_NewAlarm", psz));
}

}  // namespace

CNewAlarmDlg::CNewAlarmDlg(QWidget* pParent) : CDialog(g_dlgNewAlarm, pParent)
{
  // DDX_CBIndex exchanges these lists by index, so the order of the entries is part of the stored
  // value: with January first, m_nMonth 2 means March. They are filled in the constructor, before
  // OnInitDialog selects an entry.
  FillList(
      Item<QComboBox>(IDC_NA_MONTH),
      {QT_TRANSLATE_NOOP("Dialog_NewAlarm", "January"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "February"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "March"), QT_TRANSLATE_NOOP("Dialog_NewAlarm", "April"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "May"), QT_TRANSLATE_NOOP("Dialog_NewAlarm", "June"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "July"), QT_TRANSLATE_NOOP("Dialog_NewAlarm", "August"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "September"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "October"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "November"),
       QT_TRANSLATE_NOOP("Dialog_NewAlarm", "December")});
  FillList(Item<QComboBox>(IDC_NA_ORDINAL), {QT_TRANSLATE_NOOP("Dialog_NewAlarm", "First"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Second"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Third"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Fourth"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Last")});
  // Starts at Sunday to match m_nWeekday, where 0 is Sunday and 6 is Saturday.
  FillList(Item<QComboBox>(IDC_NA_WEEKDAY), {QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Sunday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Monday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Tuesday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Wednesday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Thursday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Friday"),
                                             QT_TRANSLATE_NOOP("Dialog_NewAlarm", "Saturday")});
  FillList(Item<QComboBox>(IDC_NA_SIMPLEUNITS), {QT_TRANSLATE_NOOP("Dialog_NewAlarm", "minute(s)"),
                                                 QT_TRANSLATE_NOOP("Dialog_NewAlarm", "hour(s)"),
                                                 QT_TRANSLATE_NOOP("Dialog_NewAlarm", "day(s)")});
  // The texts around these lists change with the rule, or are the box's.
  SetControlName(Item<QComboBox>(IDC_NA_SIMPLEUNITS), tr("Units"));
  SetControlName(Item<QComboBox>(IDC_NA_MONTH), tr("Month"));
  SetControlName(Item<QComboBox>(IDC_NA_ORDINAL), tr("Week of the month"));
  SetControlName(Item<QComboBox>(IDC_NA_WEEKDAY), tr("Day of the week"));
  SetControlName(GetDlgItem(IDC_NA_DAY), tr("Day of the month"));
  SetControlName(GetDlgItem(IDC_NA_DAYSPIN), tr("Day of the month"));

  // Listens to clicked, which setChecked does not emit. Loading the values or ticking a box from
  // code therefore never runs these handlers.
  auto onClick = [this](int nId, auto fn) {
    if (auto* p = Item<QAbstractButton>(nId))
      connect(p, &QAbstractButton::clicked, this, fn);
  };
  onClick(IDC_NA_RECURRING, [this] { OnRecurring(); });
  onClick(IDC_NA_ACTION, [this] { OnAction(); });
  onClick(IDC_NA_NEVER, [this] { EnableEnd(); });
  onClick(IDC_NA_DAYFORM, [this] { EnableDayLine(); });
  onClick(IDC_NA_ORDINALFORM, [this] { EnableDayLine(); });
  // The position in this array is the rule number handed to OnWhen, so it must follow the RULE_
  // values: IDC_NA_MONTHLY at index 2 is RULE_MONTHLY.
  const int kWhen[] = {IDC_NA_SIMPLE, IDC_NA_WEEKLY, IDC_NA_MONTHLY, IDC_NA_YEARLY};
  for (int i = 0; i < 4; ++i) onClick(kWhen[i], [this, i] { OnWhen(i); });
  for (int nId : kDayBoxes) onClick(nId, [this, nId] { OnDayBox(nId); });
}

CNewAlarmDlg::~CNewAlarmDlg() = default;

bool CNewAlarmDlg::OnInitDialog()
{
  const int nStyle = AppServices().GetDateEntryStyle();
  m_date.m_nFormat = nStyle;
  m_dateEnd.m_nFormat = nStyle;
  // Made from the actions before the load below, which puts it on the form.
  m_strActionSummary = m_actions.GetSummary();

  UpdateData(false);
  if (!m_strCaption.isEmpty())
    setWindowTitle(m_strCaption);
  // Measured before Collapse shrinks the window, because Expand returns to this height.
  m_nFullHeight = height();

  if (auto* p = Item<CUpDown>(IDC_NA_EVERYSPIN))
    p->SetRange(1, 99);
  if (auto* p = Item<CUpDown>(IDC_NA_DAYSPIN))
    p->SetRange(1, 31);

  if (m_calendar.Create(this, false)) {
    m_calendar.AttachDateEdit(IDC_NA_DATE, nStyle);
    m_calendar.AttachDateEdit(IDC_NA_ENDDATE, nStyle);
  }
  // Must follow UpdateData(false): Attach parses the text in the field and keeps it as the time to
  // fall back on.
  m_editTime.Attach(IDC_NA_TIME, this, AppServices().GetTimeFormat(), false);

  // Folding first hides the controls of all four rules; Expand then brings back just those of the
  // chosen one.
  Collapse();
  if (m_nType == TYPE_RECURRING || m_nType == TYPE_REMINDER)
    Expand();
  SplitDescription(m_bSplitDescription);
  // Both read the state of the buttons, so they come after the values are loaded.
  EnableEnd();
  EnableDayLine();
  return true;
}

void CNewAlarmDlg::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_NA_DESCRIPTION, m_strDescription);
  // The radios and the "never" box are exchanged before the fields that depend on them. On saving,
  // the conditions below thus test what the form shows now, not what was loaded.
  DDX_Radio(dx, IDC_NA_SIMPLE, m_nRecurRadio);
  DDX_Check(dx, IDC_NA_MON, m_bMon);
  DDX_Check(dx, IDC_NA_TUE, m_bTue);
  DDX_Check(dx, IDC_NA_WED, m_bWed);
  DDX_Check(dx, IDC_NA_THU, m_bThu);
  DDX_Check(dx, IDC_NA_FRI, m_bFri);
  DDX_Check(dx, IDC_NA_SAT, m_bSat);
  DDX_Check(dx, IDC_NA_SUN, m_bSun);
  DDX_Radio(dx, IDC_NA_DAYFORM, m_nDayForm);
  DDX_CBIndex(dx, IDC_NA_WEEKDAY, m_nWeekday);
  DDX_CBIndex(dx, IDC_NA_ORDINAL, m_nOrdinal);
  DDX_CBIndex(dx, IDC_NA_MONTH, m_nMonth);
  // The recurrence step needs an interval of at least 1 and a day that
  // exists; the arrows offer 1..99 and 1..31, and typed values are held to
  // the same. A field is read back only where it is in use, so that a value
  // nobody can see (an emptied "Every" in the folded part) never blocks OK
  // and the member keeps its last good value.
  const bool bLoad = !dx.m_bSaveAndValidate;
  const bool bRecurring = m_nType == TYPE_RECURRING || m_nType == TYPE_REMINDER;
  // A yearly rule has no interval, so "Every" is left out for it. For the other rules 1 and 99
  // pass, 0 and 100 do not.
  if (bLoad || (bRecurring && IsRule(m_nRecurRadio) && m_nRecurRadio != RULE_YEARLY)) {
    DDX_Text(dx, IDC_NA_EVERY, m_nEvery);
    DDV_MinMaxUInt(dx, m_nEvery, 1, 99);
  }
  // Needs both a rule with a day line and the day number form. A monthly rule set to "First
  // Monday" skips the field, whatever it contains.
  if (bLoad || (bRecurring && (m_nRecurRadio == RULE_MONTHLY || m_nRecurRadio == RULE_YEARLY) &&
                m_nDayForm == DAYFORM_DAY)) {
    DDX_Text(dx, IDC_NA_DAY, m_nDay);
    DDV_MinMaxUInt(dx, m_nDay, 1, 31);
  }
  DDX_Check(dx, IDC_NA_NEVER, m_bNever);
  if (bLoad || (bRecurring && !m_bNever))
    DDX_Date(dx, IDC_NA_ENDDATE, m_dateEnd);
  DDX_Time(dx, IDC_NA_TIME, m_time);
  DDX_Date(dx, IDC_NA_DATE, m_date);
  DDX_Text(dx, IDC_NA_ORIGDESCRIPTION, m_strOrigDescription);
  DDX_CBIndex(dx, IDC_NA_SIMPLEUNITS, m_nSimpleUnits);
  DDX_Text(dx, IDC_NA_ACTIONSUMMARY, m_strActionSummary);
}

void CNewAlarmDlg::OnOK()
{
  if (!UpdateData(true))
    return;
  // Starts as passed, so a date and time that raise CTimeError are refused with the same message.
  // A time equal to the present one is refused too, and the test applies to recurring alarms as
  // well.
  bool bPassed = true;
  try {
    const CAlarmInfo probe(m_date, m_time, QString(), m_nType);
    bPassed = probe.m_timeAlarm <= CTime::GetCurrentTime();
  } catch (const CTimeError&) {
  }
  if (bPassed) {
    MessageBox(this,
               QCoreApplication::translate("CNewAlarmDlg",
                                           "The Date and Time you entered has already passed."),
               QCoreApplication::translate("CNewAlarmDlg", "Time Passed"), MB_OK | MB_ICONSTOP);
    return;
  }
  QDialog::accept();
}

void CNewAlarmDlg::ShowItems(std::initializer_list<int> ids, bool bShow)
{
  for (int nId : ids) {
    if (QWidget* w = GetDlgItem(nId))
      w->setVisible(bShow);
  }
}

// Hiding touches only the rule's controls. Showing also sets the frame title and the unit text,
// which the weekly and monthly rules share, and brings the day line up to date. A number that is
// no rule does nothing.
void CNewAlarmDlg::ShowRule(int nRule, bool bShow)
{
  if (!IsRule(nRule))
    return;
  const RuleLook& look = RuleOf(nRule);
  ShowItems(look.ids, bShow);
  if (!bShow)
    return;
  // The frame says the rule in full; its radio button may say it shorter.
  SetDlgItemText(this, IDC_NA_RULEGROUP,
                 QCoreApplication::translate("CNewAlarmDlg", look.pszTitle));
  SetDlgItemText(this, IDC_NA_UNITLABEL,
                 nRule == RULE_WEEKLY ? QCoreApplication::translate("CNewAlarmDlg", "week(s) on")
                                      : QCoreApplication::translate("CNewAlarmDlg", "month(s) on"));
  if (nRule == RULE_MONTHLY || nRule == RULE_YEARLY)
    EnableDayLine();
}

void CNewAlarmDlg::Collapse()
{
  m_bExpanded = false;
  SetDlgItemText(this, IDC_NA_RECURRING,
                 QCoreApplication::translate("CNewAlarmDlg", "&Recurring >>"));
  ShowItems(kRecurFrame, false);
  for (int nRule = RULE_SIMPLE; nRule <= RULE_YEARLY; ++nRule) ShowRule(nRule, false);
  ShowItems({IDC_NA_UNITLABEL}, false);
  if (QWidget* pButton = GetDlgItem(IDC_NA_RECURRING)) {
    // The division is done first, in whole numbers: a cyChar of 16 gives 14, and 20 also gives 14.
    const int nMargin = DialogBaseUnits().cyChar / 8 * 7;
    // QRect::bottom() is the last row inside, hence the 1. A button at top 200 with height 23 ends
    // at 222, so with a margin of 14 the form becomes 237 high.
    setFixedHeight(pButton->geometry().bottom() + 1 + nMargin);
  }
}

void CNewAlarmDlg::Expand()
{
  m_bExpanded = true;
  SetDlgItemText(this, IDC_NA_RECURRING,
                 QCoreApplication::translate("CNewAlarmDlg", "<< &Recurring"));
  setFixedHeight(m_nFullHeight);
  if (QScreen* pScreen = screen(); pScreen && isVisible()) {
    // Stay within the height a maximised window has.
    const int nBottom = pScreen->availableGeometry().bottom();
    const QRect rcFrame = frameGeometry();
    // Title bar and borders are the difference between frame and client height. With the frame at
    // 500, 30 for these and a full height of 400, the bottom is 930; if the screen ends at 899,
    // the window moves up by 31. The qMax keeps its top on the screen even when the form is too
    // tall.
    const int nFrameBottom =
        rcFrame.top() + (rcFrame.height() - geometry().height()) + m_nFullHeight;
    if (nFrameBottom > nBottom)
      move(x(), qMax(pScreen->availableGeometry().top(), y() - (nFrameBottom - nBottom)));
  }
  ShowItems(kRecurFrame, true);
  ShowRule(m_nRecurRadio, true);
}

// Goes by the day number radio alone, so with neither radio chosen the ordinal lists are the
// enabled side.
void CNewAlarmDlg::EnableDayLine()
{
  auto* pDay = Item<QAbstractButton>(IDC_NA_DAYFORM);
  const bool bDay = pDay && pDay->isChecked();
  for (int nId : {IDC_NA_DAY, IDC_NA_DAYSPIN}) {
    if (QWidget* w = GetDlgItem(nId))
      w->setEnabled(bDay);
  }
  for (int nId : {IDC_NA_ORDINAL, IDC_NA_WEEKDAY}) {
    if (QWidget* w = GetDlgItem(nId))
      w->setEnabled(!bDay);
  }
}

void CNewAlarmDlg::EnableEnd()
{
  auto* pNever = Item<QAbstractButton>(IDC_NA_NEVER);
  const bool bEnable = !(pNever && pNever->isChecked());
  for (int nId : {IDC_NA_ENDLABEL, IDC_NA_ENDDATE}) {
    if (QWidget* w = GetDlgItem(nId))
      w->setEnabled(bEnable);
  }
}

void CNewAlarmDlg::SplitDescription(bool bSplit)
{
  QWidget* pDesc = GetDlgItem(IDC_NA_DESCRIPTION);
  QWidget* pOrig = GetDlgItem(IDC_NA_ORIGDESCRIPTION);
  QWidget* pLabel = GetDlgItem(IDC_NA_ORIGLABEL);
  if (!pDesc || !pOrig || !pLabel)
    return;
  const QRect rcDesc = pDesc->geometry();
  const QRect rcOrig = pOrig->geometry();
  const int nLeft = rcDesc.left();
  // Runs to the right edge of the original description, so the width covers both fields. Of 201
  // pixels, a split gives 100 to the description and 101 to the original, leaving no gap from
  // rounding.
  const int nWidth = rcOrig.right() + 1 - nLeft;
  if (!bSplit) {
    pDesc->setGeometry(nLeft, rcDesc.top(), nWidth, rcDesc.height());
    pOrig->hide();
    pLabel->hide();
    return;
  }
  const int nHalf = nWidth / 2;
  pDesc->setGeometry(nLeft, rcDesc.top(), nHalf, rcDesc.height());
  pOrig->setGeometry(nLeft + nHalf, rcOrig.top(), nWidth - nHalf, rcOrig.height());
  pLabel->move(nLeft + nHalf, pLabel->y());
  pOrig->show();
  pLabel->show();
}

void CNewAlarmDlg::OnRecurring()
{
  // Folding a reminder makes it a one-time alarm, and unfolding again makes it a recurring one;
  // the reminder type does not come back.
  if (m_nType == TYPE_RECURRING || m_nType == TYPE_REMINDER) {
    m_nType = TYPE_ALARM;
    Collapse();
  } else {
    m_nType = TYPE_RECURRING;
    Expand();
  }
}

void CNewAlarmDlg::OnWhen(int nRule)
{
  // m_nRecurRadio is still the former rule until UpdateData reads the radios. Hiding comes first
  // because shared controls such as "Every" would otherwise vanish again.
  ShowRule(m_nRecurRadio, false);
  ShowRule(nRule, true);
  UpdateData(true);
  if (nRule == RULE_MONTHLY || nRule == RULE_YEARLY)
    EnableDayLine();
}

void CNewAlarmDlg::OnDayBox(int nId)
{
  auto* pBox = Item<QAbstractButton>(nId);
  // The click has already changed the box, so this is the new state. Only unticking needs a check:
  // if Monday was the sole day, no other box is found and it is ticked again.
  if (!pBox || pBox->isChecked())
    return;
  for (int nOther : kDayBoxes) {
    auto* p = Item<QAbstractButton>(nOther);
    if (nOther != nId && p && p->isChecked())
      return;
  }
  // At least one weekday stays chosen.
  pBox->setChecked(true);
}

void CNewAlarmDlg::OnAction()
{
  EditActionsOf(*this, m_actions, m_strActionSummary, IDC_NA_ACTIONSUMMARY);
}
