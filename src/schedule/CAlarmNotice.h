#pragma once
#include "schedule/CScheduler.h"

class QWidget;

// The real notice: CAlarmDlg, run modally over the window of pOwner (taken
// when it shows, since the owner may be moved into a frame after this is
// made).
class CAlarmNotice : public INotice {
 public:
  explicit CAlarmNotice(QWidget* pOwner = nullptr) : m_pOwner(pOwner) {}
  NoticeOutcome Show(CNoticeValues& values) override;

 private:
  QWidget* m_pOwner;
};
