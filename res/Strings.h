#pragma once
#include <QString>

// The string table: ids and texts as the program has always had them.
enum : unsigned {
  IDS_DOC_TEMPLATE = 128,   // IDR_MAINFRAME document string
  IDS_COMPANY = 130,
  IDS_ALARM_EVENT = 134,
  IDS_COUNTDOWN_EVENT = 136,
  IDS_INSTANCE_MARKER = 32781,
  AFX_IDS_APP_TITLE = 57344,
};

// Text of a string resource; the empty string for an unknown id.
QString LoadString(unsigned nId);
