#pragma once
#include <QString>

// Where the help page is: next to an installed program under its prefix
// (share/ringlox/help), in the desktop's data directories, or, when run from
// the build tree, in the sources. Empty when none is found.
QString HelpPagePath();

// The folders searched, in order (for tests and error messages).
QStringList HelpPageCandidates();

// The page to show: HelpPagePath(), or, where the user's language names the
// page otherwise, a copy in the cache with that title (the page itself is
// English). Empty when no page is found.
QString HelpPageToOpen();
