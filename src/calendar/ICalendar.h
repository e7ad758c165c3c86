#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/CAlarmInfo.h"

// iCalendar (RFC 5545) on libical: items of the list to a calendar file and
// back. No widgets, no document: the callers decide where items go.

struct CExportResult {
  QByteArray data;  // the VCALENDAR text
  int nExported = 0;
  int nTimers = 0;  // timers are not exported
  // One line per item whose rule was written in a nearest form, naming it.
  QStringList listApprox;
  // The UID each given item was written with (empty for a timer), in the
  // order given; items without one get a new UID here.
  QStringList listUids;
};

// strZoneId: the IANA zone for DTSTART and the VTIMEZONE; empty takes the
// system's. A zone libical does not know falls back to UTC times.
CExportResult ExportICalendar(const std::vector<const CAlarmInfo*>& items,
                              const QString& strZoneId = QString());

// The system's IANA zone name, or empty when it has none.
QString SystemZoneId();

struct CImportedItem {
  CAlarmInfo info;  // m_strUid set; actions left default for the caller
};

struct CImportResult {
  bool bOk = false;
  QString strError;  // when the text is not iCalendar at all
  std::vector<CImportedItem> items;
  // "<summary>: <what was simplified>", one per item that was.
  QStringList listSimplified;
  // "<summary or component>: <why>", components that gave no item.
  QStringList listSkipped;
};

// Items for every VEVENT and VTODO of the text. Past one-time events come in
// complete; recurring ones are moved on to their first occurrence at or after
// now (complete when none is left).
CImportResult ImportICalendar(const QByteArray& data, CTime now);

// "12 imported, 2 simplified: a (RDATE ignored); b (...)".
QString ImportSummary(const CImportResult& result, int nUpdated);
