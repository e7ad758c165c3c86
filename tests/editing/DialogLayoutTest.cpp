// At the default interface font, no control of these dialogs is cut or
// covered by another one.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "DialogAction.h"
#include "DialogCountDown.h"
#include "DialogFindNote.h"
#include "DialogNewAlarm.h"
#include "DialogNotice.h"
#include "DialogOptions.h"
#include "editing/AlarmDialogMapping.h"
#include "editing/CNewAlarmDlg.h"
#include "desktop/DialogTemplate.h"
#include "platform/Translations.h"

using namespace platform;

namespace {

// Builds dialogs from their templates, shows them and measures their controls, reporting text that
// does not fit, controls that overlap or leave the dialog, and an empty strip at the bottom. The
// helpers choose which controls count, name them for messages and work out the space left for
// text, and one checking routine applies them to a dialog that is already shown. One test runs it
// over fixed dialogs, the other over the alarm dialog in each of its forms.
QString Plain(QString s)
{
  // A doubled ampersand stands for a visible one and must survive the removal of the mnemonic
  // marks, so it is parked on a control character first. "A && &B" becomes "A & B".
  s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  s.remove(QLatin1Char('&'));
  s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return s;
}

// Controls of the template that are shown, without frames and arrows (those
// lie over or inside others by design) and without the fields' own buttons.
std::vector<QWidget*> ShownControls(QWidget* pDlg)
{
  std::vector<QWidget*> v;
  for (QWidget* w : pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    bool bNumber = false;
    const int nId = w->objectName().toInt(&bNumber);
    // Template controls have their id as object name, so a name that is no number marks a helper
    // widget. The limit of 28000 also leaves out the calendar buttons, whose ids start at 28160.
    if (!bNumber || nId >= 28000 || !w->isVisibleTo(pDlg))
      continue;
    if (qobject_cast<QGroupBox*>(w) || qobject_cast<CUpDown*>(w))
      continue;
    if (w->metaObject()->className() == QByteArray("CTimeEditSpin"))
      continue;
    v.push_back(w);
  }
  return v;
}

std::string Name(QWidget* w)
{
  // The id comes first because fields have no caption to be recognised by in a failure message.
  QString s = w->objectName();
  if (auto* p = qobject_cast<QLabel*>(w))
    s += " '" + p->text() + "'";
  else if (auto* p = qobject_cast<QAbstractButton*>(w))
    s += " '" + p->text() + "'";
  return s.toStdString();
}

// Where an edit draws its text: inside its frame and text margins.
QRect TextArea(const QLineEdit& edit)
{
  QStyleOptionFrame opt;
  opt.initFrom(&edit);
  opt.rect = edit.rect();
  opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  QRect rc = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
  const QMargins m = edit.textMargins();
  rc.adjust(m.left(), m.top(), -m.right(), -m.bottom());
  // Moves the area from the edit's own coordinates to the dialog's, so that it can be compared
  // directly with the positions of arrows and buttons.
  return rc.translated(edit.pos());
}

void ExpectLaidOut(QWidget* pDlg, const std::string& strWhere, bool bCheckBand = false)
{
  const std::vector<QWidget*> shown = ShownControls(pDlg);
  // A number beside its arrows shows three digits; a field's text keeps
  // clear of the button inside it (the calendar's).
  for (CUpDown* pArrows : pDlg->findChildren<CUpDown*>(Qt::FindDirectChildrenOnly)) {
    QLineEdit* pEdit = pArrows->GetBuddy();
    if (!pEdit || !pEdit->isVisibleTo(pDlg))
      continue;
    const int nDigits = pEdit->fontMetrics().horizontalAdvance(QStringLiteral("888"));
    EXPECT_GE(TextArea(*pEdit).width(), nDigits)
        << strWhere << ": " << Name(pEdit) << " shows fewer than three digits";
    EXPECT_LE(TextArea(*pEdit).right(), pArrows->x())
        << strWhere << ": " << Name(pEdit) << " runs under its arrows";
  }
  for (QWidget* pButton : pDlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (pButton->metaObject()->className() != QByteArray("CBuddyButton") ||
        !pButton->isVisibleTo(pDlg))
      continue;
    for (QLineEdit* pEdit : pDlg->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
      if (!pEdit->geometry().contains(pButton->geometry()))
        continue;
      EXPECT_LT(TextArea(*pEdit).right() + 1, pButton->x())
          << strWhere << ": the text of " << Name(pEdit) << " touches its calendar button";
    }
  }
  // No empty band (in a dialog of fixed size): the room below the lowest control is no more than
  // the room above the highest one, give or take a dialog unit of rounding.
  int nTop = pDlg->height(), nBottom = 0;
  for (QWidget* w : shown) {
    nTop = std::min(nTop, w->y());
    nBottom = std::max(nBottom, w->geometry().bottom() + 1);
  }
  if (bCheckBand && !shown.empty()) {
    EXPECT_LE(pDlg->height() - nBottom, nTop + DialogBaseUnits().cyChar / 4 + 2)
        << strWhere << ": an empty band at the bottom (" << pDlg->height() - nBottom
        << " px under the controls, " << nTop << " px above)";
  }
  for (QWidget* w : shown) {
    const QFontMetrics fm(w->font());
    int nNeed = 0;
    if (auto* p = qobject_cast<QLabel*>(w); p && p->wordWrap())
      EXPECT_LE(p->heightForWidth(p->width()), p->height())
          << strWhere << ": the lines of " << Name(w) << " are cut";
    else if (auto* p = qobject_cast<QLabel*>(w))
      nNeed = fm.horizontalAdvance(Plain(p->text()));
    else if (auto* p = qobject_cast<QCheckBox*>(w))
      nNeed = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
              w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
              fm.horizontalAdvance(Plain(p->text()));
    else if (auto* p = qobject_cast<QRadioButton*>(w))
      nNeed = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
              w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
              fm.horizontalAdvance(Plain(p->text()));
    else if (auto* p = qobject_cast<QPushButton*>(w))
      nNeed = fm.horizontalAdvance(Plain(p->text())) + 6;
    EXPECT_LE(nNeed, w->width()) << strWhere << ": text of " << Name(w) << " is cut (needs "
                                 << nNeed << " px, has " << w->width() << ")";
    EXPECT_TRUE(pDlg->rect().contains(w->geometry()))
        << strWhere << ": " << Name(w) << " reaches outside the dialog";
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      // Dialog units rounded to pixels may let neighbours share one line.
      const QRect rc = shown[i]->geometry() & shown[j]->geometry();
      EXPECT_FALSE(rc.width() > 1 && rc.height() > 1)
          << strWhere << ": " << Name(shown[i]) << " overlaps " << Name(shown[j]);
    }
  }
}

// Each check runs in English and in every language the program ships: a
// template too small for a translation shows as a cut text here.
class DialogLayoutTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override
  {
    if (QLatin1String(GetParam()) != QLatin1String("en")) {
      ASSERT_TRUE(InstallTranslations(QLocale(QString::fromLatin1(GetParam()))));
    }
  }
  void TearDown() override { InstallTranslations(QLocale::c()); }
};

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest, ::testing::Values("en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(DialogLayoutTest, FixedDialogsFitTheirTexts)
{
  const DlgTemplate* kTemplates[] = {&g_dlgAction, &g_dlgEmail,       &g_dlgCountDown,
                                     &g_dlgTimer,  &g_dlgModifyTimer, &g_dlgFind,
                                     &g_dlgNote,   &g_dlgAlarm,       &g_dlgAbout};
  for (const DlgTemplate* t : kTemplates) {
    QDialog dlg;
    BuildDialog(&dlg, *t);
    dlg.show();
    ExpectLaidOut(&dlg, std::string(GetParam()) + " dialog " + std::to_string(t->nId), true);
  }
}

TEST_P(DialogLayoutTest, AlarmDialogFitsInEveryForm)
{
  const int kRadios[] = {IDC_NA_SIMPLE, IDC_NA_WEEKLY, IDC_NA_MONTHLY, IDC_NA_YEARLY};
  for (int nType : {TYPE_ALARM, TYPE_RECURRING, TYPE_REMINDER}) {
    CAlarmInfo item(QStringLiteral("Layout"), nType);
    item.m_strOrigDescription = QStringLiteral("Other");
    item.m_timeAlarm += CTimeSpan(3600);
    CNewAlarmDlg dlg;
    FillAlarmDialog(dlg, item);
    dlg.show();
    if (nType == TYPE_ALARM) {
      ExpectLaidOut(&dlg, std::string(GetParam()) + " collapsed");
      continue;
    }
    for (int i = 0; i < 4; ++i) {
      QTest::mouseClick(dlg.GetDlgItem(kRadios[i]), Qt::LeftButton, {}, QPoint(6, 5));
      ASSERT_EQ(dlg.m_nRecurRadio, i);
      ExpectLaidOut(&dlg, std::string(GetParam()) + " type " + std::to_string(nType) + " rule " +
                              std::to_string(i));
    }
  }
}

}  // namespace
