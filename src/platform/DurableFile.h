#pragma once
#include <QByteArray>
#include <QString>

class QFile;

// Replacing a file so that a crash, a full disk or a failing device leaves
// either the old file or the new one, whole, and a failure is never taken for
// success: the bytes go to a temporary file beside the target, which is
// synced and closed (both checked) before it is renamed over the target;
// then the directory is synced, so that the rename itself survives a crash.
namespace platform {

// False on any failure, with the step and the system's reason in *pError;
// the target is then unchanged unless only the final directory sync failed
// (the new file is in place but may not survive a crash). A symbolic link is
// followed: its target is replaced.
bool WriteFileDurably(const QString& strPath, const QByteArray& data, QString* pError = nullptr);

// Removes the temporary files that a save killed before its rename leaves
// beside strPath (ours, and the QSaveFile ones of earlier versions). Call it
// only while no other copy of the program can be saving. Returns how many
// were removed.
int RemoveStaleSaveFiles(const QString& strPath);

// Reads the rest of an open file, as readAll does; a long file not yet read
// from is read in pieces on several threads, so that the fresh buffer's pages
// are taken by all of them at once. A file that changes its size meanwhile
// is read again in one piece. False on a read error (see file.error()).
bool ReadFileWhole(QFile& file, QByteArray* pData);

// Test seam for the calls that report late write errors. Each function gets
// the temporary file's descriptor and returns what the system call would;
// the close replacement must close the descriptor. Null restores the system's.
struct DurableFileOps {
  int (*pfnDataSync)(int fd);
  int (*pfnClose)(int fd);
};
void SetDurableFileOps(const DurableFileOps* pOps);

}  // namespace platform
