#pragma once
#include <QString>

// Starting with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/ringlox.desktop, that starts the program with
// its window hidden.
namespace platform {

QString AutostartEntryPath();
// The entry exists and the desktop has not been told to skip it (Hidden, or
// X-GNOME-Autostart-enabled=false, as the session's own settings write).
bool IsAutostartEnabled();
// Writes the entry for the program at strProgram, or removes it; false when
// the file cannot be written or removed.
bool SetAutostart(bool bEnabled, const QString& strProgram);

// The switch the entry passes so that the window stays hidden at start.
inline constexpr char kMinimizedSwitch[] = "--minimized";

// One argument of a desktop entry's Exec value, quoted and escaped by the
// entry format's rules; empty for a text that cannot be expressed there.
QString DesktopExecArgument(const QString& strArg);

}  // namespace platform
