/*
 * Refills a unit list and selects an entry, checking the index against the new item count.
 */
#include "editing/SpanUnits.h"

#include <QComboBox>

void FillSpanUnits(QComboBox* pCombo, int nSelected)
{
  if (!pCombo)
    return;
  pCombo->clear();
  pCombo->addItems(
      {QStringLiteral("minute(s)"), QStringLiteral("hour(s)"), QStringLiteral("days(s)")});
  pCombo->setCurrentIndex(nSelected >= 0 && nSelected < pCombo->count() ? nSelected : -1);
}
