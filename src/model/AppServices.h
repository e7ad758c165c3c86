#pragma once
#include <QString>

#include "model/CTime.h"

// Sound events of RegisterSoundEvent and PlayAlarmSound; any other number
// stands for the alarm's.
enum SoundKind : int { SOUND_ALARM = 0, SOUND_COUNTDOWN = 2 };

// What ChooseFile offers to choose; any other number lists every file.
enum FileKind : int { FILE_MEDIA = 2, FILE_PROGRAM = 4 };

// Application services that lower layers need (text styles, sounds, the file
// chooser). The application installs its implementation at start-up; until
// then, and in tests of lower layers, the defaults here apply: date and time
// style 0 from the locale pictures, no sounds, no chooser.
class IAppServices {
public:
  virtual ~IAppServices() = default;
  virtual QString FormatDate(CTime t, bool bAlternate);
  virtual QString FormatTime(CTime t, bool bColon, bool bSeconds);
  virtual QString FormatDuration(CTimeSpan span);
  virtual int GetDateEntryStyle();
  virtual int GetDateFormat() { return 0; }  // the active document's DateFormat
  virtual int GetTimeFormat() { return 0; }  // the active document's TimeFormat
  // nType: a SoundKind.
  virtual QString RegisterSoundEvent(int /*nType*/) { return QString(); }
  virtual void PlayAlarmSound(int /*nType*/, bool /*bPlay*/) {}
  // nType: a FileKind.
  virtual QString ChooseFile(int /*nType*/) { return QString(); }
};

// The installed services (never null). SetAppServices(nullptr) restores the
// defaults; the caller keeps ownership.
IAppServices& AppServices();
void SetAppServices(IAppServices* pServices);
