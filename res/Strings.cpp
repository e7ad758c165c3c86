/*
 * Keeps the program's texts in a hash that is built on the first lookup and shared by later ones;
 * callers get a text by its number.
 */
#include "Strings.h"

#include <QHash>

namespace {
const QHash<unsigned, QString>& Table()
{
  static const QHash<unsigned, QString> table = {
      {IDS_DOC_TEMPLATE,
       QStringLiteral("Ringlox Pro\n\nRinglox Pro\nRinglox Pro Files (*.vuz)\n.vuz\n"
                      "RingloxPro.Document\nRingloxPro Document")},
      {IDS_COMPANY, QStringLiteral("Tarnwick")},
      {IDS_ALARM_EVENT, QStringLiteral("Alarm")},
      {IDS_COUNTDOWN_EVENT, QStringLiteral("Countdown")},
      {IDS_INSTANCE_MARKER,
       QStringLiteral("This string represents RingloxPro being currently loaded.")},
      {AFX_IDS_APP_TITLE, QStringLiteral("Ringlox Pro")},
  };
  return table;
}
}  // namespace

QString LoadString(unsigned nId)
{
  // QHash::value gives a default QString for a missing id and adds no entry.
  return Table().value(nId);
}
