#include "editing/SpanUnits.h"

#include <QComboBox>
#include <QCoreApplication>

#include "platform/DialogTemplate.h"

void FillSpanUnits(QComboBox* pCombo, int nSelected)
{
  if (!pCombo)
    return;
  if (pCombo->accessibleName().isEmpty())
    platform::SetControlName(pCombo, QCoreApplication::translate("SpanUnits", "Units"));
  pCombo->clear();
  pCombo->addItems(
      {QStringLiteral("minute(s)"), QStringLiteral("hour(s)"), QStringLiteral("days(s)")});
  pCombo->setCurrentIndex(nSelected >= 0 && nSelected < pCombo->count() ? nSelected : -1);
}
