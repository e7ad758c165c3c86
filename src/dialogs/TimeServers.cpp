#include "dialogs/TimeServers.h"

const QStringList& TimeServerList()
{
  // NIST's servers keep the Time Protocol open; each name is at most 35
  // characters, as the list has always allowed.
  static const QStringList list = {
      QStringLiteral("time.nist.gov"),       QStringLiteral("time-a-g.nist.gov"),
      QStringLiteral("time-b-g.nist.gov"),   QStringLiteral("time-c-g.nist.gov"),
      QStringLiteral("time-d-g.nist.gov"),   QStringLiteral("time-a-wwv.nist.gov"),
      QStringLiteral("time-b-wwv.nist.gov"), QStringLiteral("time-c-wwv.nist.gov"),
  };
  return list;
}
