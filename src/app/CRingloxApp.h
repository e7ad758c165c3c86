#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "model/AppServices.h"

class CMainFrame;
class CRingloxDoc;
namespace platform {
class ActivationChannel;
class InstanceLock;
}  // namespace platform

// The command line: the maintenance switch "r" (-r or /r), "--minimized"
// (the session's autostart entry starts the program so) and an alarm file to
// open; other switches are ignored.
class CMyCommandLineInfo {
 public:
  // One token; bFlag when it began with "/" or "-" (already stripped).
  void ParseParam(const QString& strParam, bool bFlag, bool bLast);
  // All tokens after the program name. A token starting with "/" is a switch
  // only when it holds no other "/", so an absolute path is a file name;
  // after "--" every token is one.
  void ParseCommandLine(const QStringList& args);

  bool m_bRemoveMarkers = false;
  bool m_bShowHelp = false;
  QString m_strUnknownSwitch;  // the first switch that means nothing here
  bool m_bMinimized = false;
  // The first file name, as typed.
  QString m_strFileName;
};

// What `ringlox --help` prints.
QString CommandLineUsage();

// The program's life: single instance, settings, the document / frame / view
// triple, the choice of the alarm file, and the text, sound and file-chooser
// services the lower layers reach through AppServices().
class CRingloxApp : public IAppServices {
 public:
  CRingloxApp();
  ~CRingloxApp() override;
  CRingloxApp(const CRingloxApp&) = delete;
  CRingloxApp& operator=(const CRingloxApp&) = delete;

  // Runs the whole program; returns the process exit code.
  static int Run(int argc, char** argv);

  // True to run the event loop, false to end at once. Needs a QApplication
  // unless it ends before the windows (the "r" switch, a running copy).
  bool InitInstance(const QStringList& args);
  // Closes the frame (view and frame save their state) if still open; safe
  // to call more than once. Used on Exit, on quit, at session end and on
  // SIGTERM/SIGINT.
  void CloseMainFrame();
  // Removes the instance marker if this instance added it.
  int ExitInstance(int nExitCode = 0);

  // Where a new alarm list is kept: the user's data directory.
  static QString GetDefaultFilePath();
  static QString GetPreviousVersionFile();
  bool ImportPreviousVersion(const QString& strNewPath);

  CMainFrame* GetMainFrame() const { return m_pMainFrame; }
  CRingloxDoc* GetDocument() const { return m_pDoc.get(); }

  // IAppServices
  int GetDateFormat() override;
  int GetTimeFormat() override;
  QString RegisterSoundEvent(int nType) override;
  void PlayAlarmSound(int nType, bool bPlay) override;
  QString ChooseFile(int nType) override;

  bool m_bOwnsMarker = false;
  // The claim on the instance marker; Run makes it before the windows, a
  // start without Run in InitInstance.
  std::unique_ptr<platform::InstanceLock> m_pInstanceLock;
  // The exit code of a start that could not run: 1 when the running copy
  // held the marker but never answered.
  int m_nStartFailure = 0;

  enum class HandOverResult { handedOver, tookOver, unreachable };
  // A second start: sends the running copy the activation request (or the
  // file to open), or claims the marker once that copy has gone, until
  // kHandOverMs have passed.
  static HandOverResult HandOver(const QString& strMarker, const QString& strFile,
                                 std::unique_ptr<platform::InstanceLock>& pLock);
  static constexpr int kHandOverMs = 5000;
  bool m_bStartMinimized = false;

 private:
  // Opens a file as the document (its format version sniffed first); a file
  // that cannot be read is moved aside so a later save cannot destroy it.
  bool OpenDocumentFile(const QString& strPath);
  // The file named on the command line, else the usual choice; a named file
  // that cannot be read is reported and left as it is.
  void ChooseAlarmFile(const QString& strNamed);
  void ReportSoundFailure();

  std::unique_ptr<CRingloxDoc> m_pDoc;
  CMainFrame* m_pMainFrame = nullptr;
  std::unique_ptr<platform::ActivationChannel> m_pChannel;
  bool m_bSoundFailureShown = false;
};
