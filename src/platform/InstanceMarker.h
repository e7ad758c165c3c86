#pragma once
#include <QString>
#include <memory>

// System-wide markers named by a text (global atoms on Windows): a file per
// text in the user's runtime directory. Holding a marker is an exclusive
// lock on that file, which the kernel drops when the holder ends however it
// ends, so claiming is atomic and a crash never locks the program out. The
// file also names the holder's process id, for people; the id is never
// trusted, so a reused id, process 1 or a zombie named there counts for
// nothing.
namespace platform {

class InstanceLock {
 public:
  // Null when another process, or another claim in this one, holds it.
  static std::unique_ptr<InstanceLock> TryClaim(const QString& strText);
  // Removes the marker, then lets go of it.
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  struct Impl;
  explicit InstanceLock(std::unique_ptr<Impl> pImpl);
  std::unique_ptr<Impl> m_pImpl;
};

// True while some claim holds the marker.
bool GlobalFindAtom(const QString& strText);
// Claims the marker for the process as a whole (kept until GlobalDeleteAtom);
// true when this process holds it this way already, false when another
// claim holds it.
bool GlobalAddAtom(const QString& strText);
// Lets go of the process's own claim and removes a marker nobody holds; a
// marker that another claim holds stays, so a running copy cannot be made
// to have company.
void GlobalDeleteAtom(const QString& strText);

// Where the marker for a text lives (for tests).
QString AtomFilePath(const QString& strText);

}  // namespace platform
