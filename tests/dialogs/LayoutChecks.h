/*
 * Offers one layout check that dialog and page tests share; it looks at direct children only and
 * names the control at fault in its failures.
 */
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "desktop/DialogTemplate.h"

// No two shown controls of a dialog or page overlap, each lies inside it,
// and no box, button or label is narrower than its text wants.
inline void ExpectClearLayout(const QWidget& dlg, const std::string& strWhat)
{
  std::vector<QWidget*> shown;
  // Group boxes surround other controls and would count as overlapping, so they are left out, as
  // are up-down controls. isHidden is false for a control whose page is merely not showing, so
  // that one is still checked.
  for (QObject* o : dlg.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isHidden() && !w->isWindow() && !qobject_cast<QGroupBox*>(w) &&
        !qobject_cast<platform::CUpDown*>(w))
      shown.push_back(w);
  }
  for (size_t a = 0; a < shown.size(); ++a) {
    std::string strName = strWhat + " control " + shown[a]->objectName().toStdString();
    if (auto* p = qobject_cast<QAbstractButton*>(shown[a]))
      strName += " '" + p->text().toStdString() + "'";
    else if (auto* p = qobject_cast<QLabel*>(shown[a]))
      strName += " '" + p->text().toStdString() + "'";
    EXPECT_TRUE(dlg.rect().contains(shown[a]->geometry())) << strName;
    if (qobject_cast<QAbstractButton*>(shown[a]) || qobject_cast<QLabel*>(shown[a])) {
      EXPECT_GE(shown[a]->width(), shown[a]->sizeHint().width()) << strName;
    }
    // Starting at a + 1 looks at each pair once. Controls that only touch do not intersect.
    for (size_t b = a + 1; b < shown.size(); ++b) {
      EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
          << strName << " and " << shown[b]->objectName().toStdString();
    }
  }
}
