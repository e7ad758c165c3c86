/*
 * Refills a combo box with three translated units and selects one by index.
 */
#include "editing/SpanUnits.h"

#include <QComboBox>
#include <QCoreApplication>

#include "desktop/DialogTemplate.h"

void FillSpanUnits(QComboBox* pCombo, int nSelected)
{
  if (!pCombo)
    return;
  if (pCombo->accessibleName().isEmpty())
    platform::SetControlName(pCombo, QCoreApplication::translate("SpanUnits", "Units"));
  pCombo->clear();
  pCombo->addItems({QCoreApplication::translate("SpanUnits", "minute(s)"),
                    QCoreApplication::translate("SpanUnits", "hour(s)"),
                    QCoreApplication::translate("SpanUnits", "days(s)")});
  // Tested after the refill because count() must see the new entries: 2 selects days, 3 becomes
  // -1.
  pCombo->setCurrentIndex(nSelected >= 0 && nSelected < pCombo->count() ? nSelected : -1);
}
