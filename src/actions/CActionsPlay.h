#pragma once
#include <QString>
#include <QStringList>

class CActions;

// The item's media file, handed to the desktop's program for its type;
// false when there is none or the desktop has no program for it.
bool PlayMedia(const CActions& actions);
// Starts the item's program with its arguments, in the program's folder; a
// document rather than a program is opened as the desktop opens it.
bool RunProgram(const CActions& actions);

// Helpers of RunProgram, declared here for its tests.

// The folder a program runs in: its text up to the last '\' or '/', empty
// (the program's own current folder) when it names no folder.
QString ProgramWorkingDirectory(const QString& strProgram);

// Arguments as a user types them: blanks separate, double quotes group, a
// tripled quote inside quotes is a literal quote.
QStringList SplitProgramArguments(const QString& strArguments);
