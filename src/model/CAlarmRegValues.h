#pragma once
#include <QString>
#include <cstdint>
#include <map>

// One field per stored preference. Every user of settings fills its own
// record with LoadSettings; no settings object is shared.
//
// The record and its load/save live in the model rather than in app/ because
// the document, the actions and the clock sync each read settings themselves
// and must not depend on the application layer.
struct CAlarmRegValues {
  std::int32_t m_nNumAlarms = 0;
  bool m_bStartMinimized = false;
  bool m_bAutoDelete = false;
  bool m_bAutoMinimize = false;
  std::int32_t m_nDefRemindAmt = 5;
  std::int32_t m_nDefRemindUnits = 0;
  std::int32_t m_nDefCountdownAmt = 5;
  std::int32_t m_nDefCountdownUnits = 0;
  bool m_bCycleSound = false;
  bool m_bCheckForMail = false;
  std::int32_t m_nCheckForMailAmount = 5;
  bool m_bAlwaysOnTop = true;
  bool m_bOpenToCal = false;
  bool m_bNotesOnly = false;
  QString m_strName;
  QString m_strICAO;
  QString m_strEmailAddress;
  QString m_strSMTPServer;
  // The mail server's port, protection (0 none, 1 STARTTLS, 2 TLS) and
  // login; the password is kept in the keyring, never here.
  std::int32_t m_nSMTPPort = 25;
  std::int32_t m_nSMTPSecurity = 0;
  bool m_bSMTPLogin = false;
  QString m_strSMTPUser;
  bool m_bSMTPAllowPlainLogin = false;
  QString m_strTimeServer;
  std::int32_t m_nDateFormat = 0;
  std::int32_t m_nTimeFormat = 0;
  bool m_bTimeFirst = false;
  QString m_strClTimeFormat = QStringLiteral("h:mm");
  QString m_strClDateFormat = QStringLiteral("ddd, M/d ");
  std::int32_t m_nShow = 1;
  std::int32_t m_nSplit = 1;
  QString m_strFaceName = QStringLiteral("Arial");
  std::int32_t m_nFontWeight = 400;
  std::uint8_t m_byItalic = 1;
  std::uint8_t m_byCharSet = 0;
  std::int32_t m_nPointSize = 100;
  std::uint32_t m_crFontColor = 0;
  std::uint32_t m_crFontBkColor = 0xFFFFFF;
  bool m_bNoFontBkColor = true;
  bool m_bSysFont = true;
  std::int32_t m_nVDiff = 0;
  std::int32_t m_nExtraClockWidth = 0;
  std::int32_t m_nExtraClockHeight = 0;
  // Desktop integration, after the record of the older editions.
  bool m_bTrayIcon = true;       // icon in the panel's notification area
  bool m_bNotifications = true;  // a desktop notification when an item rings
  // The CalDAV calendar the list syncs with; its password is kept in the
  // keyring. 0 minutes: only "Sync now".
  QString m_strCalDavUrl;
  QString m_strCalDavUser;
  std::int32_t m_nCalDavSyncMinutes = 0;

  // The numbers the truth values were read as ("Section/Entry"), so that
  // SaveSettings writes back what was stored (2 stays 2) unless the value
  // was switched.
  std::map<QString, std::int32_t> m_mapStoredFlags;
};

// Read and write the whole record through the profile store, in the stored
// order. Implemented in model/CAlarmRegValues.cpp.
void LoadSettings(CAlarmRegValues& values);
void SaveSettings(const CAlarmRegValues& values);

// The default time server host (also what an empty choice falls back to in
// the options sheet).
QString DefaultTimeServer();
