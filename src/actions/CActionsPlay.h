#pragma once
#include <QString>
#include <QStringList>

// Helpers of CActions::RunProgram, declared here for its tests.

// The folder a program runs in: its text up to the last '\' or '/', empty
// (the program's own current folder) when it names no folder.
QString ProgramWorkingDirectory(const QString& strProgram);

// Arguments as a user types them: blanks separate, double quotes group, a
// tripled quote inside quotes is a literal quote.
QStringList SplitProgramArguments(const QString& strArguments);
