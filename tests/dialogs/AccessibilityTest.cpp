// What a screen reader finds in every dialog: a name for each control, and
// Tab reaching every control in the order the template lists them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogNewAlarm.h"
#include "actions/CDlgAction.h"
#include "actions/CDlgEmail.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/CDlgFind.h"
#include "dialogs/CDlgNote.h"
#include "dialogs/COptionsPropSheet.h"
#include "editing/AlarmDialogMapping.h"
#include "editing/CAlarmDlg.h"
#include "editing/CCountDownDlg.h"
#include "editing/CModifyTimerDlg.h"
#include "editing/CNewAlarmDlg.h"
#include "model/CAlarmRegValues.h"
#include "desktop/DialogTemplate.h"

namespace {

// Holds a factory rather than a dialog, so that each test builds its own fresh window and no focus
// or state carries over.
struct DialogCase {
  const char* pszName;
  std::function<std::unique_ptr<QWidget>()> make;
};

template <class T>
std::unique_ptr<QWidget> MakeDialog()
{
  return std::make_unique<T>();
}

// An options page on its own, without its sheet. It gets default values first and is initialised
// after that, because no sheet is there to do either.
template <class T>
std::unique_ptr<QWidget> MakePage()
{
  auto p = std::make_unique<T>();
  p->SetValues(CAlarmRegValues());
  p->EnsureInitDialog();
  return p;
}

// A recurring alarm's dialog, with the rule chosen by its radio button.
template <int nRuleRadio>
std::unique_ptr<QWidget> MakeRecurring()
{
  // Filled as for an existing alarm one hour (3600 seconds) later than the new item's own time.
  // The rule is then chosen by a click, so the dialog reacts as it does to a user; without such a
  // radio button the filled dialog is returned as it is.
  auto p = std::make_unique<CNewAlarmDlg>();
  CAlarmInfo item(QStringLiteral("Standup"), TYPE_RECURRING);
  item.m_timeAlarm += CTimeSpan(3600);
  FillAlarmDialog(*p, item);
  p->show();
  if (auto* pRadio = p->Item<QAbstractButton>(nRuleRadio))
    pRadio->click();
  return p;
}

const DialogCase kDialogs[] = {
    {"New Alarm", MakeDialog<CNewAlarmDlg>},
    {"New Alarm, simple rule", MakeRecurring<IDC_NA_SIMPLE>},
    {"New Alarm, weekly rule", MakeRecurring<IDC_NA_WEEKLY>},
    {"New Alarm, monthly rule", MakeRecurring<IDC_NA_MONTHLY>},
    {"New Alarm, yearly rule", MakeRecurring<IDC_NA_YEARLY>},
    {"notice", MakeDialog<CAlarmDlg>},
    {"countdown", MakeDialog<CCountDownDlg>},
    {"timer", MakeDialog<CTimerDlg>},
    {"modify timer", MakeDialog<CModifyTimerDlg>},
    {"action", MakeDialog<CDlgAction>},
    {"e-mail", MakeDialog<CDlgEmail>},
    {"find", MakeDialog<CDlgFind>},
    {"note", MakeDialog<CDlgNote>},
    {"about", MakeDialog<CAboutDlg>},
    {"options: general", MakePage<CGeneralPage>},
    {"options: date", MakePage<CDatePage>},
    {"options: time", MakePage<CTimePage>},
    {"options: clock", MakePage<CClockPage>},
    {"options: calendar", MakePage<CCalendarPage>},
};

// Controls of a template carry their number as object name: "1180" converts and counts, while an
// empty name or one Qt gives to an inner widget does not.
bool IsControl(const QWidget* w)
{
  bool bNumber = false;
  w->objectName().toInt(&bNumber);
  return bNumber;
}

// The dialog's own control that w is, or lies in (a combo's edit, a date
// field's button).
QWidget* ControlOf(QWidget* pDlg, QWidget* w)
{
  while (w && w->parentWidget() != pDlg) w = w->parentWidget();
  // Null when w is the dialog itself or lies outside it, since the walk then runs past the topmost
  // parent.
  return w;
}

std::string Describe(QWidget* w)
{
  QString s = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
  if (auto* p = qobject_cast<QAbstractButton*>(w))
    s += QStringLiteral(" '%1'").arg(p->text());
  return s.toStdString();
}

// The whole TabFocus flag must be set, so a widget that takes focus by click only does not count.
// One with a focus proxy passes the focus on and is no stop itself.
bool TakesTab(const QWidget* pDlg, const QWidget* w)
{
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(pDlg) &&
         w->isEnabled() && !w->focusProxy();
}

TEST(Accessibility, EveryControlOfEveryDialogHasANameWithoutItsMnemonic)
{
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.pszName);
    std::unique_ptr<QWidget> pDlg = c.make();
    pDlg->show();
    int nChecked = 0;
    for (QWidget* w : pDlg->findChildren<QWidget*>()) {
      QWidget* pControl = ControlOf(pDlg.get(), w);
      // Labels without a text have nothing to say; what the user can reach
      // must be named, and so must every control of the template.
      const bool bEmptyLabel =
          qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->text().isEmpty();
      // Inner widgets count only if Tab reaches them; the template's own controls count even when
      // disabled or not focusable.
      if (bEmptyLabel || !(TakesTab(pDlg.get(), w) || (w == pControl && IsControl(w))))
        continue;
      ++nChecked;
      QAccessibleInterface* pAcc = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(pAcc, nullptr) << Describe(w);
      const QString strName = pAcc->text(QAccessible::Name);
      EXPECT_FALSE(strName.trimmed().isEmpty()) << Describe(w) << " has no accessible name";
      // An ampersand left in the name would be read out as part of it.
      EXPECT_FALSE(strName.contains(u'&'))
          << Describe(w) << " is named '" << strName.toStdString() << "'";
      // A combo without a name of its own would be read as its current item.
      if (qobject_cast<QComboBox*>(w)) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << Describe(w) << " has no name of its own";
      }
    }
    // Guards against a dialog whose controls were all skipped, which would otherwise pass
    // unchecked.
    EXPECT_GT(nChecked, 2);
  }
}

TEST(Accessibility, TabMeetsEveryEnabledControlInTemplateOrder)
{
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.pszName);
    std::unique_ptr<QWidget> pDlg = c.make();
    pDlg->show();
    pDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pDlg.get()));
    std::vector<QWidget*> expected;
    // Direct children come in the order they were added to the dialog, and that order is the one
    // Tab is measured against.
    for (QWidget* w : pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!IsControl(w))
        continue;
      // A control reached through a widget inside it (an editable combo's edit).
      bool bReachable = TakesTab(pDlg.get(), w);
      for (QWidget* pInner : w->findChildren<QWidget*>())
        bReachable = bReachable || TakesTab(pDlg.get(), pInner);
      // A radio group is one stop, at its checked button.
      if (auto* pRadio = qobject_cast<QAbstractButton*>(w);
          pRadio && pRadio->group() && pRadio->group()->checkedButton() &&
          pRadio->group()->checkedButton() != pRadio)
        continue;
      if (bReachable && w->isVisibleTo(pDlg.get()) && w->isEnabled())
        expected.push_back(w);
    }
    ASSERT_FALSE(expected.empty());
    expected.front()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> met;
    // The bound ends the loop if the focus never returns to its start. It is generous because one
    // control can hold several stops: 10 controls allow 48 key presses.
    for (size_t i = 0; i < 4 * expected.size() + 8; ++i) {
      QWidget* pFocus = ControlOf(pDlg.get(), QApplication::focusWidget());
      ASSERT_NE(pFocus, nullptr) << "the focus left the dialog after " << met.size() << " steps";
      // Stops inside the same control count once, and meeting the first control again means the
      // round is complete.
      if (met.empty() || met.back() != pFocus) {
        if (!met.empty() && pFocus == met.front())
          break;
        met.push_back(pFocus);
      }
      // The key goes to the widget that really has the focus, which may be an edit inside the
      // control.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Widgets without a number are left out here as they were from the expected list, so both
    // lists hold the same kind of entry.
    std::vector<QWidget*> metControls;
    for (QWidget* w : met) {
      if (IsControl(w))
        metControls.push_back(w);
    }
    // Compared as text, so that a failure prints both orders in full.
    std::string strExpected, strMet;
    for (QWidget* w : expected) strExpected += Describe(w) + "\n";
    for (QWidget* w : metControls) strMet += Describe(w) + "\n";
    EXPECT_EQ(strMet, strExpected);
  }
}

}  // namespace
