#pragma once
#include <QString>

namespace platform {

// The user's runtime directory, or the temporary folder when there is none.
QString RuntimeDir();

// The program's file there for a name: the prefix and a short hash of the
// name, so that any text gives a valid file name.
QString RuntimeFilePath(const QString& strPrefix, const QString& strName);

}  // namespace platform
