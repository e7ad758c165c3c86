#pragma once
#include <QString>

#include "schedule/CScheduler.h"

// Keeps the clock's icon and tip until the tray object takes them over.
class CTrayRecorder : public ITrayIcon {
 public:
  void SetTrayIcon(unsigned nIconId, const QString& strTip) override
  {
    m_nIconId = nIconId;
    m_strTip = strTip;
    ++m_nChanges;
  }

  unsigned m_nIconId = kTrayIdle;
  QString m_strTip = QStringLiteral("In Sync");
  int m_nChanges = 0;
};
