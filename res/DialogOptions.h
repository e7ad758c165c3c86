#pragma once
#include "CommandIds.h"
#include "Dialogs.h"

// The options sheet's pages: dialogs 102 (General), 146 (Date), 148 (Time)
// and 181 (Clock), and 190 (Calendar); the about box, dialog 100.
enum : int {
  IDD_OPTIONS_GENERAL = 102,
  IDC_GEN_STARTMIN = 1010,
  IDC_GEN_AUTOMINIMIZE = 1066,
  IDC_GEN_AUTODELETE = 1060,
  IDC_GEN_CYCLESOUND = 1094,
  IDC_GEN_STAYONTOP = 1111,
  IDC_GEN_OPENTOCAL = 1161,
  IDC_GEN_REMINDAMT = 1012,
  IDC_GEN_REMINDSPIN = 1017,
  IDC_GEN_REMINDUNITS = 1057,
  IDC_GEN_COUNTDOWNAMT = 1013,
  IDC_GEN_COUNTDOWNSPIN = 1015,
  IDC_GEN_COUNTDOWNUNITS = 1019,
  IDC_GEN_TIMESERVER = 1150,
  IDC_GEN_SMTPSERVER = 1179,
  IDC_GEN_EMAIL = 1182,
  IDC_GEN_TRAYICON = 1301,       // TrayIcon
  IDC_GEN_NOTIFICATIONS = 1302,  // Notifications
  IDC_GEN_AUTOSTART = 1303,      // the autostart entry exists
  IDC_GEN_SMTPPORT = 1183,
  IDC_GEN_SMTPSECURITY = 1184,  // index = SMTPSecurity
  IDC_GEN_SMTPLOGIN = 1185,
  IDC_GEN_SMTPUSER = 1186,
  IDC_GEN_SMTPPASSWORD = 1187,
  IDC_GEN_SMTPPLAINLOGIN = 1188,

  IDD_OPTIONS_DATE = 146,
  IDC_DATE_LONG = 1043,  // first of the group; index = DateFormat
  IDC_DATE_SHORT = 1023,
  IDC_DATE_WEEKDAY = 1047,
  IDC_DATE_MONTHNAME = 1049,
  IDC_DATE_MDYYYY = 1052,
  IDC_DATE_MDYY = 1036,

  IDD_OPTIONS_TIME = 148,
  IDC_TIME_SYSTEM = 1044,  // first of the group; index = TimeFormat
  IDC_TIME_12HOUR = 1055,
  IDC_TIME_24COLON = 1058,
  IDC_TIME_24PLAIN = 1059,

  IDD_OPTIONS_CLOCK = 181,
  IDC_CLK_DATEFORMAT = 1158,
  IDC_CLK_TIMEFORMAT = 1157,
  IDC_CLK_TIMEFIRST = 1160,
  IDC_CLK_FONT = 1164,
  IDC_CLK_BACKGROUND = 1167,
  IDC_CLK_PREVIEW = 1173,
  IDC_CLK_TRANSPARENT = 1172,
  IDC_CLK_SYSFONT = 1175,
  IDC_CLK_EXTRAWIDTH = 1168,
  IDC_CLK_EXTRAWIDTHSPIN = 1171,
  IDC_CLK_VDIFF = 1169,
  IDC_CLK_VDIFFSPIN = 1170,
  IDC_CLK_EXTRAHEIGHT = 1176,
  IDC_CLK_EXTRAHEIGHTSPIN = 1177,
  IDC_CLK_EXTRAHEIGHTLABEL = 1178,  // hidden with its field

  // Added in this edition: the calendar server.
  IDD_OPTIONS_CALENDAR = 190,
  IDC_CAL_URL = 1310,
  IDC_CAL_USER = 1311,
  IDC_CAL_PASSWORD = 1312,
  IDC_CAL_MINUTES = 1313,  // CalDavSyncMinutes, 0 = only Sync Calendar Now
  IDC_CAL_MINUTESSPIN = 1314,

  IDD_ABOUTBOX = 100,
  IDC_ABOUT_ICON = 1001,
  IDC_ABOUT_VERSION = 1002,
  IDC_ABOUT_SECONDLINE = 1003,
  IDC_ABOUT_LINK = 1180,
};

// The sheet's Apply button; its Help button is ID_HELP.
enum : int { ID_APPLY_NOW = 12321 };

// The maker's web address: the about box's link text and target.
inline constexpr const char* kMakerWebAddress = "https://www.tarnwick.example.com/ringlox/";

extern const DlgTemplate g_dlgOptionsGeneral;
extern const DlgTemplate g_dlgOptionsDate;
extern const DlgTemplate g_dlgOptionsTime;
extern const DlgTemplate g_dlgOptionsClock;
extern const DlgTemplate g_dlgOptionsCalendar;
extern const DlgTemplate g_dlgAbout;
