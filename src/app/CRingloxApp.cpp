#include "app/CRingloxApp.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <cstdio>

#include "Icons.h"
#include "Strings.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"
#include "platform/ActivationChannel.h"
#include "platform/Autostart.h"
#include "platform/DurableFile.h"
#include "desktop/FileChooser.h"
#include "platform/InstanceMarker.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "desktop/SoundPlayer.h"
#include "platform/StopRequest.h"
#include "platform/Translations.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"
#include "shell/CMainFrame.h"

namespace {
const QString kActivationMessage = QStringLiteral("Ringlox Application Registered String");
const QString kLegacyMarker =
    QStringLiteral("This string represents Ringlox Lite being currently loaded.");
const QString kSchemeApps = QStringLiteral("AppEvents\\Schemes\\Apps");

// The desktop's own sound and video types first; the Windows edition's
// filters follow for files brought from there.
const char* const kMediaFilter = QT_TRANSLATE_NOOP(
    "CRingloxApp",
    "Sound and Video Files|*.oga;*.ogg;*.opus;*.flac;*.mp3;*.wav;*.m4a;*.aac;*.mp4;*.m4v;*.mkv;"
    "*.webm;*.ogv;*.avi;*.mov;*.mid;*.midi|"
    "Media Files (all "
    "types)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg;*.mp3;*."
    "m3u;*.asf;*.asx;*.mov;*.qt;*.avi;*.ra;*.rm;*.ram;*.rmm;*.mid; *.midi; *.rmi|Audio Files "
    "(*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|Movie Files "
    "(*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe)|*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg|MP3 Files "
    "(*.mp3;*.m3u)|*.mp3;*.m3u|QuickTime Files (*.mov;*.qt)|*.mov;*.qt|Video Files "
    "(*.avi)|*.avi|RealMedia Files (*.ra;*.rm;*.ram;*.rmm)|*.ra;*.rm;*.ram;*.rmm|Microsoft "
    "streaming media files (*.asf;*.asx)|*.asf;*.asx|MIDI Files (*.mid; *.midi; *.rmi)|*.mid; "
    "*.midi; *.rmi|All Files (*.*)|*.*||");
// "Programs" is every file with the execute bit (see nExecutableFilter).
const char* const kProgramFilter = QT_TRANSLATE_NOOP(
    "CRingloxApp",
    "Programs|*|"
    "Program Files (all types)|*.exe;*.com;*.bat;*.pif;*.lnk;*.vbs;*.js;*.url|Applications "
    "(*.exe;*.com)|*.exe;*.com|Batch Files (*.bat;*.pif)|*.bat;*.pif|Shortcuts "
    "(*.lnk)|*.lnk|Script Files (*.vbs;*.js)|*.vbs;*.js|Internet Shortcuts (*.url)|*.url|All "
    "Files (*.*)|*.*||");
const char* const kAnyFilter = QT_TRANSLATE_NOOP("CRingloxApp", "All files (*.*)|*.*||");

#ifdef Q_OS_UNIX
// SIGTERM and SIGINT end the program as a confirmed Exit does: the handler
// only wakes the event loop, which asks for the stop, ends every loop
// running (a question of start-up included) and closes the frame.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int)
{
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// Before Qt starts its threads: they inherit the blocked mask, so the
// handler runs on the interface thread once WatchStopSignals unblocks it.
void PrepareStopSignals()
{
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
    return;
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

void WatchStopSignals()
{
  if (g_signalPipe[0] >= 0) {
    auto* pNotifier =
        new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(pNotifier, &QSocketNotifier::activated, pNotifier, [pNotifier] {
      pNotifier->setEnabled(false);
      char c;
      [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
      platform::RequestStop();
      // Before the main loop runs, quitting does nothing: end the loops that
      // run (a start-up question's) directly. The frame closes once the
      // stack is back in Run.
      QCoreApplication::exit(0);
    });
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

#else
void PrepareStopSignals() {}
void WatchStopSignals() {}
#endif

const char* const kUnreachableText = QT_TRANSLATE_NOOP(
    "CRingloxApp",
    "Ringlox Pro is already running, but it does not answer. End the running copy, then start "
    "Ringlox Pro again.");

// A file named on the command line, made absolute; a file URL is taken as
// its path.
QString AbsoluteFileArgument(const QString& strArg)
{
  if (strArg.isEmpty())
    return QString();
  const QUrl url(strArg);
  const QString strPath =
      url.isLocalFile() && strArg.startsWith(QLatin1String("file:")) ? url.toLocalFile() : strArg;
  return QFileInfo(strPath).absoluteFilePath();
}

bool HaveDisplay()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
  return true;
#endif
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

// Command line

QString CommandLineUsage()
{
  return QStringLiteral(
      "Usage: ringlox [-r] [--minimized] [FILE]\n"
      "Ringlox Pro: reminders, alarms, countdowns, timers and notes.\n"
      "\n"
      "  FILE         open this alarm list (.vuz), or add the events and to-dos of an iCalendar\n"
      "               file (.ics); a running copy does it and comes to the front\n"
      "  --minimized  start with the window hidden, as the start at login does\n"
      "  -r, /r       remove the marker of a copy that ended without removing it, and exit\n"
      "  -h, --help   show this help and exit\n");
}

void CMyCommandLineInfo::ParseParam(const QString& strParam, bool bFlag, bool /*bLast*/)
{
  if (!bFlag) {
    if (m_strFileName.isEmpty())
      m_strFileName = strParam;
  } else if (strParam == QLatin1String("r")) {
    m_bRemoveMarkers = true;
  } else if (strParam == QLatin1String("h") || strParam == QLatin1String("-help") ||
             strParam == QLatin1String("?")) {
    m_bShowHelp = true;
  } else if (QLatin1Char('-') + strParam == QLatin1String(platform::kMinimizedSwitch)) {
    m_bMinimized = true;
  } else if (m_strUnknownSwitch.isEmpty()) {
    m_strUnknownSwitch = QLatin1Char('-') + strParam;
  }
}

void CMyCommandLineInfo::ParseCommandLine(const QStringList& args)
{
  bool bFilesOnly = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool bLast = i == args.size() - 1;
    if (!bFilesOnly && a == QLatin1String("--")) {
      bFilesOnly = true;
      continue;
    }
    if (a == QLatin1String("-"))
      continue;
    // A leading "/" is a switch only in the classic "/r" and "/?"; otherwise
    // it begins an absolute path.
    const bool bSlashSwitch = a == QLatin1String("/r") || a == QLatin1String("/?");
    const bool bFlag = !bFilesOnly && (a.startsWith(QLatin1Char('-')) || bSlashSwitch);
    ParseParam(bFlag ? a.mid(1) : a, bFlag, bLast);
  }
}

// Application

CRingloxApp::CRingloxApp() = default;

CRingloxApp::~CRingloxApp()
{
  CloseMainFrame();
  if (&AppServices() == this)
    SetAppServices(nullptr);
}

int CRingloxApp::Run(int argc, char** argv)
{
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

  // The maintenance switch and a refused second start end before any window,
  // so they need no display.
  CMyCommandLineInfo cmdInfo;
  cmdInfo.ParseCommandLine(args);
  if (cmdInfo.m_bShowHelp) {
    std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (!cmdInfo.m_strUnknownSwitch.isEmpty()) {
    std::fprintf(stderr, "ringlox: unknown switch '%s'\n\n%s",
                 cmdInfo.m_strUnknownSwitch.toLocal8Bit().constData(),
                 CommandLineUsage().toLocal8Bit().constData());
    return 2;
  }
  if (cmdInfo.m_bRemoveMarkers) {
    QCoreApplication core(argc, argv);
    CRingloxApp app;
    app.InitInstance(args);
    return app.ExitInstance(0);
  }

  // The claim comes first: a second start then needs no display.
  const QString strMarker = LoadString(IDS_INSTANCE_MARKER);
  std::unique_ptr<platform::InstanceLock> pLock = platform::InstanceLock::TryClaim(strMarker);
  if (!pLock) {
    HandOverResult result = HandOverResult::unreachable;
    {
      QCoreApplication core(argc, argv);
      result = HandOver(strMarker, AbsoluteFileArgument(cmdInfo.m_strFileName), pLock);
    }
    if (result == HandOverResult::handedOver)
      return 0;
    if (result == HandOverResult::unreachable) {
      std::fprintf(stderr, "ringlox: %s\n", kUnreachableText);
      if (HaveDisplay()) {
        QApplication gui(argc, argv);
        platform::InstallTranslations();
        platform::AfxMessageBox(QCoreApplication::translate("CRingloxApp", kUnreachableText),
                                platform::MB_OK | platform::MB_ICONSTOP);
      }
      return 1;
    }
  }
  if (!HaveDisplay()) {
    std::fprintf(stderr, "ringlox: no display found; start it under Xvfb, e.g. 'xvfb-run -a %s'.\n",
                 argv[0]);
    return 1;
  }
  PrepareStopSignals();
  QApplication qtApp(argc, argv);
  WatchStopSignals();

  CRingloxApp app;
  app.m_pInstanceLock = std::move(pLock);
  int nCode = 0;
  // A stop asked for during start-up (a signal under the "Alarms Due"
  // question) ends the program as soon as start-up is back here.
  if (app.InitInstance(args) && !platform::StopRequested()) {
    // The desktop session ending closes everything as Exit does, unasked.
    QObject::connect(&qtApp, &QGuiApplication::commitDataRequest, &qtApp,
                     [] { platform::RequestStop(); });
    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit, &qtApp,
                     [&app] { app.CloseMainFrame(); });
    nCode = qtApp.exec();
  }
  app.CloseMainFrame();
  return app.ExitInstance(nCode != 0 ? nCode : app.m_nStartFailure);
}

CRingloxApp::HandOverResult CRingloxApp::HandOver(const QString& strMarker, const QString& strFile,
                                                  std::unique_ptr<platform::InstanceLock>& pLock)
{
  // The running copy may be between its claim and its listening, or just
  // ending; whoever then holds no claim takes over.
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    const bool bSent =
        strFile.isEmpty()
            ? platform::ActivationChannel::Broadcast(kActivationMessage, 500)
            : platform::ActivationChannel::BroadcastOpen(kActivationMessage, strFile, 500);
    if (bSent)
      return HandOverResult::handedOver;
    pLock = platform::InstanceLock::TryClaim(strMarker);
    if (pLock)
      return HandOverResult::tookOver;
    if (timer.elapsed() >= kHandOverMs)
      return HandOverResult::unreachable;
    QThread::msleep(50);
  }
}

bool CRingloxApp::InitInstance(const QStringList& args)
{
  CAlarmRegValues values;
  m_bOwnsMarker = false;

  CMyCommandLineInfo cmdInfo;
  cmdInfo.ParseCommandLine(args);

  const QString strMarker = LoadString(IDS_INSTANCE_MARKER);
  if (cmdInfo.m_bRemoveMarkers) {
    platform::GlobalDeleteAtom(strMarker);
    platform::GlobalDeleteAtom(kLegacyMarker);
    return false;
  }

  // The running copy has another working directory.
  const QString strFile = AbsoluteFileArgument(cmdInfo.m_strFileName);
  if (!m_pInstanceLock) {
    m_pInstanceLock = platform::InstanceLock::TryClaim(strMarker);
    if (!m_pInstanceLock) {
      const HandOverResult result = HandOver(strMarker, strFile, m_pInstanceLock);
      if (result == HandOverResult::handedOver)
        return false;
      if (result == HandOverResult::unreachable) {
        m_nStartFailure = 1;
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
          platform::InstallTranslations();
          platform::AfxMessageBox(QCoreApplication::translate("CRingloxApp", kUnreachableText),
                                  platform::MB_OK | platform::MB_ICONSTOP);
        }
        return false;
      }
    }
  }

  m_bOwnsMarker = true;
  m_pChannel = std::make_unique<platform::ActivationChannel>(kActivationMessage);
  m_pChannel->Listen();
  QObject::connect(m_pChannel.get(), &platform::ActivationChannel::activated, m_pChannel.get(),
                   [this] {
                     if (m_pMainFrame)
                       m_pMainFrame->OnActivationRequest();
                   });
  QObject::connect(m_pChannel.get(), &platform::ActivationChannel::openRequested, m_pChannel.get(),
                   [this](const QString& strPath) {
                     if (m_pMainFrame)
                       m_pMainFrame->OpenRequestedFile(strPath);
                   });

  QCoreApplication::setOrganizationName(LoadString(IDS_COMPANY));
  QCoreApplication::setApplicationName(LoadString(AFX_IDS_APP_TITLE));

  LoadSettings(values);
  SaveSettings(values);
  m_bStartMinimized = values.m_bStartMinimized || cmdInfo.m_bMinimized;

  // The windows need a GUI application.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return false;
  platform::InstallTranslations();
  // Before any window: every top-level window takes this icon, and the
  // desktop matches the windows to the installed ringlox.desktop.
  InitIconResources();
  QApplication::setWindowIcon(AppIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("ringlox"));
  SetAppServices(this);
  m_pDoc = std::make_unique<CRingloxDoc>();
  m_pMainFrame = new CMainFrame(m_pDoc.get());
  m_pDoc->OnNewDocument();

  // A calendar file is imported into the usual list once it is up.
  const bool bCalendar = CRingloxView::IsICalendarFile(strFile);
  ChooseAlarmFile(bCalendar ? QString() : strFile);
  // Only this copy saves now (it holds the marker): what a killed save left
  // beside the file is garbage.
  platform::RemoveStaleSaveFiles(m_pDoc->GetPathName());

  m_pMainFrame->setAcceptDrops(true);
  if (!m_bStartMinimized)
    m_pMainFrame->ShowWindow(values.m_nShow);
  else if (!m_pMainFrame->HasWayBack())
    m_pMainFrame->ShowWindow(2);  // hidden, nothing could bring it back

  CRingloxView* pView = m_pMainFrame->GetActiveView();
  if (!pView)
    return false;
  pView->StartUp();
  if (bCalendar)
    pView->ImportICalendarFile(strFile);
  return true;
}

void CRingloxApp::ChooseAlarmFile(const QString& strNamed)
{
  if (!strNamed.isEmpty()) {
    // Not moved aside when it fails: it is the user's file, not the list
    // this program keeps saving.
    if (m_pDoc->OpenFile(strNamed)) {
      m_pDoc->SetPathName(strNamed);
      platform::AddToRecentFileList(strNamed);
      return;
    }
    platform::AfxMessageBox(
        QCoreApplication::translate("CRingloxApp", "Unable to read the alarm file %1.")
            .arg(QDir::toNativeSeparators(strNamed)),
        platform::MB_OK | platform::MB_ICONEXCLAMATION);
    m_pDoc->OnNewDocument();
  }
  const QString strDefault = GetDefaultFilePath();
  const QString strRecent = platform::GetRecentFile(1);
  m_pDoc->m_nFileVersion = CRingloxDoc::SniffFileVersion(strRecent);

  if (!strRecent.isEmpty() && QFileInfo::exists(strRecent) && OpenDocumentFile(strRecent))
    return;
  if (QFileInfo::exists(strDefault) && OpenDocumentFile(strDefault))
    return;
  if (ImportPreviousVersion(strDefault))
    return;
  m_pDoc->OnNewDocument();
  m_pDoc->m_actionsDefault = CActions(ACTION_POPUP);
  m_pDoc->SetPathName(strDefault);
  platform::AddToRecentFileList(strDefault);
}

bool CRingloxApp::OpenDocumentFile(const QString& strPath)
{
  // Each file is read with its own format version, not the most recent
  // file's.
  if (m_pDoc->OpenFile(strPath)) {
    m_pDoc->SetPathName(strPath);
    platform::AddToRecentFileList(strPath);
    return true;
  }
  // Saving the empty list over a damaged file would lose what may still be
  // rescued from it.
  QString strKept = strPath + QStringLiteral(".damaged");
  for (int i = 2; QFileInfo::exists(strKept); ++i)
    strKept = strPath + QStringLiteral(".damaged%1").arg(i);
  const bool bKept = QFile::rename(strPath, strKept);
  platform::AfxMessageBox(
      bKept ? QCoreApplication::translate("CRingloxApp",
                                          "Unable to read the alarm file %1. It was kept as %2.")
                  .arg(QDir::toNativeSeparators(strPath), QDir::toNativeSeparators(strKept))
            : QCoreApplication::translate("CRingloxApp", "Unable to read the alarm file %1.")
                  .arg(QDir::toNativeSeparators(strPath)),
      platform::MB_OK | platform::MB_ICONEXCLAMATION);
  return false;
}

void CRingloxApp::CloseMainFrame()
{
  // The frame's destruction takes the view with it: the view saves the
  // column widths and the alarm file, the frame its position.
  delete m_pMainFrame;
  m_pMainFrame = nullptr;
}

int CRingloxApp::ExitInstance(int nExitCode)
{
  // The socket goes before the marker, so that a start that finds the
  // marker free never meets a listener about to vanish.
  m_pChannel.reset();
  m_pInstanceLock.reset();
  m_bOwnsMarker = false;
  return nExitCode;
}

QString CRingloxApp::GetDefaultFilePath()
{
  return CRingloxDoc::DefaultPathName();
}

QString CRingloxApp::GetPreviousVersionFile()
{
  return platform::GetPreviousEditionString(QStringLiteral("Recent File List"),
                                            QStringLiteral("File1"));
}

bool CRingloxApp::ImportPreviousVersion(const QString& strNewPath)
{
  const QString strOld = GetPreviousVersionFile();
  if (strOld.isEmpty())
    return false;
  if (platform::AfxMessageBox(QCoreApplication::translate("CRingloxApp", "A previous version has been found, import?"),
                              platform::MB_YESNO) != platform::IDYES)
    return false;
  QDir().mkpath(QFileInfo(strNewPath).absolutePath());
  if (!QFile::copy(strOld, strNewPath)) {
    platform::AfxMessageBox(
        QCoreApplication::translate("CRingloxApp", "Unable to copy file, import failed."),
        platform::MB_OK);
    return false;
  }
  return OpenDocumentFile(strNewPath);
}

// Services

int CRingloxApp::GetDateFormat()
{
  return m_pDoc ? m_pDoc->m_nDateFormat : 0;
}

int CRingloxApp::GetTimeFormat()
{
  return m_pDoc ? m_pDoc->m_nTimeFormat : 0;
}

QString CRingloxApp::RegisterSoundEvent(int nType)
{
  namespace ss = platform::soundscheme;
  const QString strEvent = LoadString(nType == SOUND_COUNTDOWN ? IDS_COUNTDOWN_EVENT : IDS_ALARM_EVENT);
  const QString strTitle = LoadString(AFX_IDS_APP_TITLE);
  bool bNew = false;
  if (!ss::CreateKey(kSchemeApps, &bNew))
    return QString();
  const QString strApp = kSchemeApps + QLatin1Char('\\') + strTitle;
  if (!ss::CreateKey(strApp, &bNew))
    return QString();
  if (bNew)
    ss::WriteDefault(strApp, strTitle);
  const QString strEventKey = strApp + QLatin1Char('\\') + strEvent;
  const QString strCurrent = strEventKey + QStringLiteral("\\.Current");
  if (!ss::CreateKey(strEventKey, &bNew) || !ss::CreateKey(strCurrent, &bNew))
    return QString();
  QString strFile;
  if (bNew) {
    // The first registration seeds the event with the desktop's alarm sound.
    strFile = platform::SystemDefaultSoundFile();
    if (strFile.isEmpty() || !ss::WriteDefault(strCurrent, strFile))
      return QString();
    return strFile;
  }
  if (!ss::ReadDefault(strCurrent, strFile))
    return QString();
  return strFile;
}

void CRingloxApp::PlayAlarmSound(int nType, bool bPlay)
{
  platform::ISoundPlayer& player = platform::SoundPlayer();
  if (!bPlay) {
    player.Stop();
    return;
  }
  const QString strFile = RegisterSoundEvent(nType);
  if (strFile.isEmpty())
    return;
  // Countdowns never repeat.
  const bool bLoop = m_pDoc && m_pDoc->m_bCycleSound && nType != SOUND_COUNTDOWN;
  player.m_onError = [this] {
    // Reported from the player's signal: show the box from the event loop.
    QTimer::singleShot(0, [this] { ReportSoundFailure(); });
  };
  if (!player.Play(strFile, bLoop))
    ReportSoundFailure();
}

void CRingloxApp::ReportSoundFailure()
{
  // Once per run: without an audio server every ring would ask again, and
  // the notice rings on without the sound. The player logs each cause.
  if (m_bSoundFailureShown)
    return;
  m_bSoundFailureShown = true;
  platform::AfxMessageBox(
      QCoreApplication::translate(
          "CRingloxApp",
          "Unable to play sound specified for Alarm. Check to insure the sound chosen "
          "for your alarms in Control Panel/Sounds is valid."),
      platform::MB_OK);
}

QString CRingloxApp::ChooseFile(int nType)
{
  platform::OpenFileRequest request;
  request.strTitle = QCoreApplication::translate("CRingloxApp", "Choose File");
  request.strDefaultExt = QStringLiteral("*.*");
  const char* pszFilter = nType == FILE_MEDIA     ? kMediaFilter
                          : nType == FILE_PROGRAM ? kProgramFilter
                                                  : kAnyFilter;
  request.strFilter = QCoreApplication::translate("CRingloxApp", pszFilter);
  request.bMustExist = true;
  if (nType == FILE_PROGRAM)
    request.nExecutableFilter = 0;
  return platform::GetOpenFileName(m_pMainFrame, request);
}
