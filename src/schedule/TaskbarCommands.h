#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The seven taskbar commands of the clock's menu. The Windows taskbar
// carried them out; here each goes to the desktop's own tool for it when
// one is found on PATH; without one the command is greyed.
enum : int {
  TASKBAR_CASCADE = 403,
  TASKBAR_TILE_HORIZONTALLY = 404,
  TASKBAR_TILE_VERTICALLY = 405,
  TASKBAR_ADJUST_DATETIME = 408,
  TASKBAR_PROPERTIES = 413,
  TASKBAR_MINIMIZE_ALL = 415,
  TASKBAR_TASK_MANAGER = 420,
};

struct TaskbarTool {
  QString strProgram;  // as named on PATH
  QStringList args;
};

// The tools tried for a code, in order; empty for the window arrangements,
// which no desktop offers as a command.
QList<TaskbarTool> TaskbarToolCandidates(int nCode);
// The first candidate found on PATH; strProgram is then the full path.
// False when there is none.
bool FindTaskbarTool(int nCode, TaskbarTool& tool);
// The code of a clock-menu command id; 0 for other commands.
int TaskbarCodeOfCommand(unsigned nId);
// Why the command cannot work on this desktop (for its greyed menu entry's
// tool tip); empty when it can.
QString TaskbarCommandUnavailableReason(int nCode);
// Starts the tool for the code, detached and without a shell; false when
// there is none or it cannot be started.
bool PostTaskbarCommand(int nCode);

// Test seam: while set, it starts the tool instead of the system.
using TaskbarLaunchHook = std::function<bool(const QString& strProgram, const QStringList& args)>;
void SetTaskbarLaunchHook(TaskbarLaunchHook hook);
