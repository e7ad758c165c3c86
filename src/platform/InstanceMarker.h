#pragma once
#include <QString>

// System-wide markers named by a text (global atoms on Windows): a file per
// text in the user's runtime directory holding the owner's process id. A
// marker whose process no longer runs counts as absent, so a crash never
// locks the program out.
namespace platform {

bool GlobalFindAtom(const QString& strText);
// Adds the marker for this process; false when it cannot be written.
bool GlobalAddAtom(const QString& strText);
// Removes the marker whoever owns it (the "r" switch needs exactly that).
void GlobalDeleteAtom(const QString& strText);

// Where the marker for a text lives (for tests).
QString AtomFilePath(const QString& strText);

}  // namespace platform
