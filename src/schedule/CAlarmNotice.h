#pragma once
#include "schedule/CScheduler.h"

class QWidget;

// The real notice: CAlarmDlg, run modally over the main window.
class CAlarmNotice : public INotice {
 public:
  explicit CAlarmNotice(QWidget* pParent = nullptr) : m_pParent(pParent) {}
  void Show(CNoticeValues& values) override;

 private:
  QWidget* m_pParent;
};
