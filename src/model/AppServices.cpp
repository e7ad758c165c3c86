/*
 * Supplies default text formatting and holds the one installed services pointer. The date and time
 * formatters fetch their style through virtual getters, so overriding a getter is enough to change
 * them.
 */
#include "model/AppServices.h"

#include "model/TextFormats.h"

QString IAppServices::FormatDate(CTime t, bool bAlternate)
{
  return FormatDateText(t, GetDateFormat(), bAlternate);
}

QString IAppServices::FormatTime(CTime t, bool bColon, bool bSeconds)
{
  return FormatTimeText(t, GetTimeFormat(), bColon, bSeconds);
}

QString IAppServices::FormatDuration(CTimeSpan span)
{
  return FormatDurationText(span);
}

int IAppServices::GetDateEntryStyle()
{
  return DateEntryStyleOf(GetDateFormat());
}

namespace {
IAppServices* g_pServices = nullptr;
}

IAppServices& AppServices()
{
  static IAppServices defaults;
  return g_pServices ? *g_pServices : defaults;
}

void SetAppServices(IAppServices* pServices)
{
  // Not owned: reset it before the installed object is destroyed.
  g_pServices = pServices;
}
