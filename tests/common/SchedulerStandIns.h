/*
 * Implements the scheduler's interfaces so that a test can run it without sound, windows or real
 * actions. The recording classes keep a reference to a Log owned by the test, which must outlive
 * them; sharing one Log puts their entries in the order of the calls. Row texts and row updates go
 * into containers of RecordingWindow instead. RecordingRunner can also make actions fail, by
 * queuing callbacks in Start and running them in Report.
 */
#pragma once
// Stand-ins for the scheduler's services: null ones that do nothing, and
// recording ones that write what they were asked into one shared log, so a
// test can check the order of sound, notice, tray and actions.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "model/CActions.h"
#include "schedule/CScheduler.h"

namespace standins {

// Returns at once, as if the user had dismissed the notice without changing its values.
struct NullNotice : INotice {
  NoticeOutcome Show(CNoticeValues&) override { return NoticeOutcome::Dismissed; }
};
struct NullTray : ITrayIcon {
  void SetTrayIcon(unsigned, const QString&) override {}
};
struct NullSound : IAlarmSound {
  void PlayAlarmSound(int, bool) override {}
};
struct NullMessages : ISchedulerMessages {
  void ShowMessage(const QString&, const QString&, unsigned) override {}
};
// Never calls the failure callback, so to the scheduler no action ever goes wrong.
struct NullActions : IActionRunner {
  void Start(const void*, const CActions&, std::uint32_t, Failed) override {}
  bool IsRunning(const void*) const override { return false; }
};
struct NullWindow : ISchedulerWindow {
  void ApplyOnTop(bool) override {}
  void ActivateFrame() override {}
  void MinimizeFrame() override {}
  void SetFlashTimer(bool) override {}
  void SetRowTimeText(CAlarmInfo*, const QString&) override {}
  void UpdateRow(CAlarmInfo*) override {}
};

using Log = std::vector<QString>;

class RecordingSound : public IAlarmSound {
 public:
  explicit RecordingSound(Log& log) : m_log(log) {}
  void PlayAlarmSound(int nType, bool bPlay) override
  {
    m_log.push_back(bPlay ? QStringLiteral("sound %1").arg(nType) : QStringLiteral("sound off"));
  }
  Log& m_log;
};

class RecordingMessages : public ISchedulerMessages {
 public:
  explicit RecordingMessages(Log& log) : m_log(log) {}
  void ShowMessage(const QString& strText, const QString&, unsigned) override
  {
    m_log.push_back(QStringLiteral("message ") + strText);
  }
  Log& m_log;
};

class RecordingTray : public ITrayIcon {
 public:
  explicit RecordingTray(Log& log) : m_log(log) {}
  void SetTrayIcon(unsigned nIconId, const QString& strTip) override
  {
    // The tip is filled in last, so a "%1" inside it stays as it is.
    m_log.push_back(QStringLiteral("tray %1 %2").arg(nIconId).arg(strTip));
  }
  Log& m_log;
};

class RecordingWindow : public ISchedulerWindow {
 public:
  explicit RecordingWindow(Log& log) : m_log(log) {}
  void ApplyOnTop(bool b) override { m_log.push_back(QStringLiteral("ontop %1").arg(b)); }
  void ActivateFrame() override { m_log.push_back("activate"); }
  void MinimizeFrame() override { m_log.push_back("minimize"); }
  void SetFlashTimer(bool b) override { m_log.push_back(QStringLiteral("flash %1").arg(b)); }
  // Keeps just the latest text of a row, whereas m_updated lists each update, repeats included.
  void SetRowTimeText(CAlarmInfo* pItem, const QString& str) override { m_rows[pItem] = str; }
  void UpdateRow(CAlarmInfo* pItem) override { m_updated.push_back(pItem); }
  Log& m_log;
  std::vector<CAlarmInfo*> m_updated;
  std::map<CAlarmInfo*, QString> m_rows;
};

// Records the actions a firing starts; the failing ones report at once or,
// with m_bDeferred, when Report is called (as a slow peer would).
class RecordingRunner : public IActionRunner {
 public:
  explicit RecordingRunner(Log& log) : m_log(log) {}
  void Start(const void* pKey, const CActions&, std::uint32_t dwActions, Failed failed) override
  {
    // Entries follow this fixed order, whatever order the caller combined the bits in.
    for (std::uint32_t nAction : {ACTION_MEDIA, ACTION_PROGRAM, ACTION_EMAIL, ACTION_WEB}) {
      if (!(dwActions & nAction))
        continue;
      m_log.push_back(QStringLiteral("action %1").arg(nAction));
      // The callback is copied into the queue, so it can still be called after Start has returned.
      if (nAction & m_dwFailing)
        m_pending.push_back([failed, nAction] { failed(nAction, QStringLiteral("it broke")); });
    }
    // One key for each Start, even if no action bit was set.
    m_keys.push_back(pKey);
    if (!m_bDeferred)
      Report();
  }
  bool IsRunning(const void*) const override { return false; }
  void Report()
  {
    // The queue is emptied before the callbacks run, because one of them may call Start and add to
    // m_pending during the loop.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& f : pending) f();
  }
  Log& m_log;
  // Bits of the actions that should fail; set before Start.
  std::uint32_t m_dwFailing = 0;
  bool m_bDeferred = false;
  std::vector<std::function<void()>> m_pending;
  std::vector<const void*> m_keys;
};

}  // namespace standins
