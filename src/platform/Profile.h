#pragma once
#include <QString>

// The settings stores. The user's profile is QSettings in native format
// (an INI file under the XDG config dir on Linux, the registry on Windows)
// under the company and application title of the string table; sections are
// groups, numbers are stored as integers and texts as strings. Failures are
// silent: a value that cannot be read gives its default.
class QSettings;

namespace platform {

// While one is open, profile calls share one store and it is written once,
// when the outermost batch closes (the whole settings record is saved at
// every start).
class ProfileBatch {
 public:
  ProfileBatch();
  ~ProfileBatch();
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;

 private:
  QSettings* m_pOwned = nullptr;  // null in a nested batch
};

int GetProfileInt(const QString& strSection, const QString& strEntry, int nDefault);
bool WriteProfileInt(const QString& strSection, const QString& strEntry, int nValue);
QString GetProfileString(const QString& strSection, const QString& strEntry,
                         const QString& strDefault = QString());
bool WriteProfileString(const QString& strSection, const QString& strEntry,
                        const QString& strValue);

// A string of the machine-wide store (system scope, read only), e.g. the
// "Name" default in group "1.0.0.1"; empty when missing.
QString GetMachineString(const QString& strGroup, const QString& strEntry);

// A string of the previous edition's user store ("Tarnwick", "Ringlox Lite");
// empty when the group or value is missing.
QString GetPreviousEditionString(const QString& strGroup, const QString& strEntry);

// The sound scheme: a store of its own with registry-like keys ("a\b\c").
// A key exists once created; each key has one default value.
namespace soundscheme {
bool KeyExists(const QString& strKey);
// Creates the key when missing; *pbCreated tells whether it was new.
bool CreateKey(const QString& strKey, bool* pbCreated);
// False when the key does not exist.
bool ReadDefault(const QString& strKey, QString& strValue);
bool WriteDefault(const QString& strKey, const QString& strValue);
}  // namespace soundscheme

// The desktop's default alarm sound (the freedesktop theme's
// alarm-clock-elapsed, found in the XDG data dirs); empty when not installed.
QString SystemDefaultSoundFile();

}  // namespace platform

namespace platform {
// The most-recently-used file list (section "Recent File List", "File1" the
// newest), at most 4 entries.
QString GetRecentFile(int nIndex);  // 1-based; empty when missing
void AddToRecentFileList(const QString& strPath);
}  // namespace platform
