/*
 * Maps the clock menu's taskbar commands to desktop programs and starts the first one installed. A
 * command id becomes a code, the code a list of candidates, and FindTaskbarTool picks from that
 * list by searching PATH. The reason text and the launch both use this search, so a command
 * reported as available is one that has a program to start.
 */
#include "schedule/TaskbarCommands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "CommandIds.h"

namespace {
// Created on first use and returned by reference, so the setter can assign to it and it does not
// depend on the order in which globals are initialised.
TaskbarLaunchHook& LaunchHook()
{
  static TaskbarLaunchHook hook;
  return hook;
}
}  // namespace

QList<TaskbarTool> TaskbarToolCandidates(int nCode)
{
  using L = QStringList;
  switch (nCode) {
    case TASKBAR_ADJUST_DATETIME:
      // Order is preference: with both kcmshell6 and kcmshell5 installed, the former is used.
      return {{"gnome-control-center", L{"datetime"}},
              {"systemsettings", L{"kcm_clock"}},
              {"kcmshell6", L{"kcm_clock"}},
              {"kcmshell5", L{"clock"}},
              {"mate-time-admin", L{}},
              {"time-admin", L{}}};
    case TASKBAR_PROPERTIES:
      return {{"xfce4-panel", L{"--preferences"}},
              {"lxpanelctl", L{"config"}},
              {"gnome-control-center", L{"multitasking"}}};
    case TASKBAR_MINIMIZE_ALL:
      // Asks the window manager to show the desktop, which minimises the rest.
      return {{"wmctrl", L{"-k", "on"}}};
    case TASKBAR_TASK_MANAGER:
      return {{"gnome-system-monitor", L{}},
              {"plasma-systemmonitor", L{}},
              {"ksysguard", L{}},
              {"xfce4-taskmanager", L{}},
              {"mate-system-monitor", L{}},
              {"lxtask", L{}},
              {"qps", L{}}};
    default:
      // An empty list means that no program is known for the code, which the reason text tells
      // apart from programs that are not installed.
      return {};
  }
}

bool FindTaskbarTool(int nCode, TaskbarTool& tool)
{
  // PATH is searched anew on each call, so a tool installed while the program runs is found.
  // Without a match, tool keeps its old contents.
  for (const TaskbarTool& candidate : TaskbarToolCandidates(nCode)) {
    const QString strPath = QStandardPaths::findExecutable(candidate.strProgram);
    if (!strPath.isEmpty()) {
      tool = {strPath, candidate.args};
      return true;
    }
  }
  return false;
}

int TaskbarCodeOfCommand(unsigned nId)
{
  switch (nId) {
    case ID_ADJUST_DATETIME:
      return TASKBAR_ADJUST_DATETIME;
    case ID_CASCADE_WINDOWS:
      return TASKBAR_CASCADE;
    case ID_TILE_HORIZONTALLY:
      return TASKBAR_TILE_HORIZONTALLY;
    case ID_TILE_VERTICALLY:
      return TASKBAR_TILE_VERTICALLY;
    case ID_MINIMIZE_ALL:
      return TASKBAR_MINIMIZE_ALL;
    case ID_TASKBAR_PROPERTIES:
      return TASKBAR_PROPERTIES;
    case ID_TASK_MANAGER:
      return TASKBAR_TASK_MANAGER;
    default:
      // No taskbar code is 0, so it can stand for "not a taskbar command".
      return 0;
  }
}

QString TaskbarCommandUnavailableReason(int nCode)
{
  const QList<TaskbarTool> candidates = TaskbarToolCandidates(nCode);
  if (candidates.isEmpty())
    return QCoreApplication::translate(
        "TaskbarCommands", "Arranging the windows is left to the window manager on this desktop.");
  TaskbarTool tool;
  if (FindTaskbarTool(nCode, tool))
    return QString();
  QStringList names;
  // Each program is named once, even if two candidates differ only in their arguments.
  for (const TaskbarTool& candidate : candidates)
    if (!names.contains(candidate.strProgram))
      names << candidate.strProgram;
  return QCoreApplication::translate("TaskbarCommands",
                                     "Needs one of these programs, none of which is installed: %1.")
      .arg(names.join(QStringLiteral(", ")));
}

bool PostTaskbarCommand(int nCode)
{
  TaskbarTool tool;
  if (!FindTaskbarTool(nCode, tool))
    return false;
  // The hook is asked only after a tool was found, so PATH must hold a candidate even while a hook
  // is set.
  if (LaunchHook())
    return LaunchHook()(tool.strProgram, tool.args);
  return QProcess::startDetached(tool.strProgram, tool.args);
}

void SetTaskbarLaunchHook(TaskbarLaunchHook hook)
{
  // An empty hook brings back the start through QProcess.
  LaunchHook() = std::move(hook);
}
