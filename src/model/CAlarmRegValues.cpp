/*
 * Moves the program's settings between a CAlarmRegValues object and the platform's profile store,
 * one named entry per field. LoadSettings fills the object, taking a default for each entry the
 * store cannot supply, and SaveSettings writes the fields back under the same section and entry
 * names. Small typed helpers sit between the two and the platform calls. Truth values share extra
 * state: loading records the raw number of each flag in m_mapStoredFlags, and saving looks it up
 * there, so the object to be saved should be the one that was loaded, or a copy that carries the
 * map.
 */
#include "model/CAlarmRegValues.h"

#include "Strings.h"
#include "platform/Profile.h"

namespace {
// The section names are part of the stored format and also of the keys in m_mapStoredFlags.
// Changing one leaves the values already stored under the old name unread.
const QString kSettings = QStringLiteral("Settings");
const QString kClock = QStringLiteral("Clock");
const QString kWindowPos = QStringLiteral("WindowPos");

int Int(const QString& section, const char* entry, int nDefault)
{
  return platform::GetProfileInt(section, QLatin1String(entry), nDefault);
}

// Registry truth values: anything but 0 is on. The number read is kept for
// the write-back.
bool Flag(CAlarmRegValues& v, const QString& section, const char* entry, bool bDefault)
{
  // The default goes through the same number form, so a flag that is not stored and defaults to on
  // is recorded as 1.
  const int n = Int(section, entry, bDefault ? 1 : 0);
  // The key joins section and entry, as in "Settings/AutoDelete". PutFlag must build it in exactly
  // the same way, or the number read is not found again.
  v.m_mapStoredFlags[section + QLatin1Char('/') + QLatin1String(entry)] = n;
  return n != 0;
}

// Only the low byte of the stored number is kept.
std::uint8_t Byte(const QString& section, const char* entry, int nDefault)
{
  // The mask drops the higher bits: 257 becomes 1 and -1 becomes 255. A later save then writes the
  // reduced number.
  return static_cast<std::uint8_t>(Int(section, entry, nDefault) & 0xFF);
}

QString Text(const QString& section, const char* entry, const QString& strDefault)
{
  return platform::GetProfileString(section, QLatin1String(entry), strDefault);
}

void PutInt(const QString& section, const char* entry, int n)
{
  platform::WriteProfileInt(section, QLatin1String(entry), n);
}

// A truth value goes back as the number it was read as while it still says
// the same (AutoDelete=2 stays 2), else as 0 or 1.
void PutFlag(const CAlarmRegValues& v, const QString& section, const char* entry, bool b)
{
  const auto it = v.m_mapStoredFlags.find(section + QLatin1Char('/') + QLatin1String(entry));
  // Compares truth values, not numbers. With 2 read, a flag that is still on is written as 2 and
  // one switched off as 0; with 0 read, one switched on is written as 1. The map is not changed
  // here, so a flag switched off, saved and switched on again goes back to 2.
  const bool bKeep = it != v.m_mapStoredFlags.end() && (it->second != 0) == b;
  PutInt(section, entry, bKeep ? it->second : (b ? 1 : 0));
}

void PutText(const QString& section, const char* entry, const QString& s)
{
  platform::WriteProfileString(section, QLatin1String(entry), s);
}
}  // namespace

// The fallback for the TimeServer entry, kept as a function so that code outside this file can use
// the same name.
QString DefaultTimeServer()
{
  return QStringLiteral("time.nist.gov");
}

// Overwrites the fields it reads and their entries in m_mapStoredFlags, so it can also be called
// on an object already in use.
void LoadSettings(CAlarmRegValues& v)
{
  // A named object, so it lives until the function returns and spans all the reads below; an
  // unnamed temporary would end on this line.
  const platform::ProfileBatch batch;
  // A fresh object rather than v supplies the defaults, since v may already hold other values when
  // it is passed in.
  const CAlarmRegValues d;  // the constructor defaults are the stored defaults
  v.m_bStartMinimized = Flag(v, kSettings, "StartMinimized", d.m_bStartMinimized);
  v.m_nNumAlarms = Int(kSettings, "NumAlarms", d.m_nNumAlarms);
  v.m_bAutoDelete = Flag(v, kSettings, "AutoDelete", d.m_bAutoDelete);
  v.m_bAutoMinimize = Flag(v, kSettings, "AutoMinimize", d.m_bAutoMinimize);
  v.m_bCycleSound = Flag(v, kSettings, "CycleSound", d.m_bCycleSound);
  v.m_nDefRemindAmt = Int(kSettings, "DefRemindAmt", d.m_nDefRemindAmt);
  v.m_nDefRemindUnits = Int(kSettings, "DefRemindUnits", d.m_nDefRemindUnits);
  v.m_nDefCountdownAmt = Int(kSettings, "DefCountdownAmt", d.m_nDefCountdownAmt);
  v.m_nDefCountdownUnits = Int(kSettings, "DefCountdownUnits", d.m_nDefCountdownUnits);
  v.m_nDateFormat = Int(kSettings, "DateFormat", d.m_nDateFormat);
  v.m_nTimeFormat = Int(kSettings, "TimeFormat", d.m_nTimeFormat);
  v.m_nCheckForMailAmount = Int(kSettings, "CheckForMailAmount", d.m_nCheckForMailAmount);
  v.m_bCheckForMail = Flag(v, kSettings, "CheckForMail", d.m_bCheckForMail);
  v.m_bNotesOnly = Flag(v, kSettings, "NotesOnly", d.m_bNotesOnly);
  v.m_bAlwaysOnTop = Flag(v, kSettings, "AlwaysOnTop", d.m_bAlwaysOnTop);
  v.m_bOpenToCal = Flag(v, kSettings, "OpenToCal", d.m_bOpenToCal);
  // This text and several others below fall back to an empty string, not to a member of d.
  v.m_strEmailAddress = Text(kSettings, "EmailAddress", QString());
  v.m_strSMTPServer = Text(kSettings, "SMTPServer", QString());
  v.m_nSMTPPort = Int(kSettings, "SMTPPort", d.m_nSMTPPort);
  v.m_nSMTPSecurity = Int(kSettings, "SMTPSecurity", d.m_nSMTPSecurity);
  v.m_bSMTPLogin = Flag(v, kSettings, "SMTPLogin", d.m_bSMTPLogin);
  v.m_strSMTPUser = Text(kSettings, "SMTPUser", QString());
  v.m_bSMTPAllowPlainLogin = Flag(v, kSettings, "SMTPAllowPlainLogin", d.m_bSMTPAllowPlainLogin);
  v.m_strTimeServer = Text(kSettings, "TimeServer", DefaultTimeServer());

  // The machine-wide store gives the name for users who never set one.
  const QString strName =
      platform::GetMachineString(QStringLiteral("1.0.0.1"), QStringLiteral("Name"));
  // The user's own entry wins over the machine-wide name. SaveSettings writes m_strName wherever
  // it came from, so after a save the name is the user's own and a later change of the
  // machine-wide one no longer reaches it.
  v.m_strName = Text(kSettings, "Name", strName);
  v.m_strICAO = Text(kSettings, "ICAO", QString());
  v.m_bTrayIcon = Flag(v, kSettings, "TrayIcon", d.m_bTrayIcon);
  v.m_bNotifications = Flag(v, kSettings, "Notifications", d.m_bNotifications);
  v.m_strCalDavUrl = Text(kSettings, "CalDavUrl", QString());
  v.m_strCalDavUser = Text(kSettings, "CalDavUser", QString());
  v.m_nCalDavSyncMinutes = Int(kSettings, "CalDavSyncMinutes", d.m_nCalDavSyncMinutes);

  v.m_strClDateFormat = Text(kClock, "ClDateFormat", d.m_strClDateFormat);
  v.m_strClTimeFormat = Text(kClock, "ClTimeFormat", d.m_strClTimeFormat);
  v.m_bTimeFirst = Flag(v, kClock, "TimeFirst", d.m_bTimeFirst);
  v.m_strFaceName = Text(kClock, "FaceName", d.m_strFaceName);
  v.m_nFontWeight = Int(kClock, "FontWeight", d.m_nFontWeight);
  v.m_byItalic = Byte(kClock, "Italic", d.m_byItalic);
  v.m_byCharSet = Byte(kClock, "CharSet", d.m_byCharSet);
  v.m_nPointSize = Int(kClock, "PointSize", d.m_nPointSize);
  // The profile functions carry signed numbers, so the colour passes through int and back with its
  // 32 bits unchanged: 0xFFFFFFFF travels as -1 and returns as 0xFFFFFFFF.
  v.m_crFontColor =
      static_cast<std::uint32_t>(Int(kClock, "FontColor", static_cast<int>(d.m_crFontColor)));
  v.m_crFontBkColor =
      static_cast<std::uint32_t>(Int(kClock, "FontBKColor", static_cast<int>(d.m_crFontBkColor)));
  v.m_bNoFontBkColor = Flag(v, kClock, "NoFontBkColor", d.m_bNoFontBkColor);
  v.m_bSysFont = Flag(v, kClock, "SysFont", d.m_bSysFont);
  v.m_nExtraClockWidth = Int(kClock, "ExtraClockWidth", d.m_nExtraClockWidth);
  v.m_nExtraClockHeight = Int(kClock, "ExtraClockHeight", d.m_nExtraClockHeight);
  v.m_nVDiff = Int(kClock, "VDiff", d.m_nVDiff);

  // SaveSettings writes nothing to this section; the two values are only read here.
  v.m_nShow = Int(kWindowPos, "Show", d.m_nShow);
  v.m_nSplit = Int(kWindowPos, "Split", d.m_nSplit);
}

// Writes each of its entries whether or not it changed, so defaults taken while loading become
// stored values. A new setting needs a line here and one in LoadSettings, with the same section,
// entry name and kind of helper.
void SaveSettings(const CAlarmRegValues& v)
{
  const platform::ProfileBatch batch;
  PutFlag(v, kSettings, "StartMinimized", v.m_bStartMinimized);
  PutInt(kSettings, "NumAlarms", v.m_nNumAlarms);
  PutFlag(v, kSettings, "AutoDelete", v.m_bAutoDelete);
  PutFlag(v, kSettings, "CycleSound", v.m_bCycleSound);
  PutFlag(v, kSettings, "AutoMinimize", v.m_bAutoMinimize);
  PutInt(kSettings, "DefRemindAmt", v.m_nDefRemindAmt);
  PutInt(kSettings, "DefRemindUnits", v.m_nDefRemindUnits);
  PutInt(kSettings, "DefCountdownAmt", v.m_nDefCountdownAmt);
  PutInt(kSettings, "DefCountdownUnits", v.m_nDefCountdownUnits);
  PutInt(kSettings, "DateFormat", v.m_nDateFormat);
  PutInt(kSettings, "TimeFormat", v.m_nTimeFormat);
  PutInt(kSettings, "CheckForMailAmount", v.m_nCheckForMailAmount);
  PutFlag(v, kSettings, "CheckForMail", v.m_bCheckForMail);
  PutFlag(v, kSettings, "AlwaysOnTop", v.m_bAlwaysOnTop);
  PutFlag(v, kSettings, "OpenToCal", v.m_bOpenToCal);
  PutFlag(v, kSettings, "NotesOnly", v.m_bNotesOnly);
  PutText(kSettings, "EmailAddress", v.m_strEmailAddress);
  PutText(kSettings, "SMTPServer", v.m_strSMTPServer);
  PutInt(kSettings, "SMTPPort", v.m_nSMTPPort);
  PutInt(kSettings, "SMTPSecurity", v.m_nSMTPSecurity);
  PutFlag(v, kSettings, "SMTPLogin", v.m_bSMTPLogin);
  PutText(kSettings, "SMTPUser", v.m_strSMTPUser);
  PutFlag(v, kSettings, "SMTPAllowPlainLogin", v.m_bSMTPAllowPlainLogin);
  PutText(kSettings, "TimeServer", v.m_strTimeServer);
  PutText(kSettings, "Name", v.m_strName);
  PutText(kSettings, "ICAO", v.m_strICAO);
  PutFlag(v, kSettings, "TrayIcon", v.m_bTrayIcon);
  PutFlag(v, kSettings, "Notifications", v.m_bNotifications);
  PutText(kSettings, "CalDavUrl", v.m_strCalDavUrl);
  PutText(kSettings, "CalDavUser", v.m_strCalDavUser);
  PutInt(kSettings, "CalDavSyncMinutes", v.m_nCalDavSyncMinutes);

  PutText(kClock, "ClDateFormat", v.m_strClDateFormat);
  PutText(kClock, "ClTimeFormat", v.m_strClTimeFormat);
  PutFlag(v, kClock, "TimeFirst", v.m_bTimeFirst);
  PutText(kClock, "FaceName", v.m_strFaceName);
  PutInt(kClock, "FontWeight", v.m_nFontWeight);
  // The byte widens to a number from 0 to 255, which Byte reads back unchanged.
  PutInt(kClock, "Italic", v.m_byItalic);
  PutInt(kClock, "CharSet", v.m_byCharSet);
  PutInt(kClock, "PointSize", v.m_nPointSize);
  // The reverse of the cast in LoadSettings: a colour with its top bit set is stored as a negative
  // number.
  PutInt(kClock, "FontColor", static_cast<int>(v.m_crFontColor));
  PutInt(kClock, "FontBKColor", static_cast<int>(v.m_crFontBkColor));
  PutFlag(v, kClock, "NoFontBkColor", v.m_bNoFontBkColor);
  PutFlag(v, kClock, "SysFont", v.m_bSysFont);
  PutInt(kClock, "ExtraClockWidth", v.m_nExtraClockWidth);
  PutInt(kClock, "ExtraClockHeight", v.m_nExtraClockHeight);
  PutInt(kClock, "VDiff", v.m_nVDiff);
}
