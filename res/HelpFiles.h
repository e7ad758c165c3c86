#pragma once
#include <QString>

// Where the help page is: next to an installed program under its prefix
// (share/ringlox/help), in the desktop's data directories, or, when run from
// the build tree, in the sources. Empty when none is found.
QString HelpPagePath();

// The folders searched, in order (for tests and error messages).
QStringList HelpPageCandidates();
