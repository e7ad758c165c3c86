#pragma once
#include "model/CDate.h"
#include "model/CTime.h"
#include "desktop/DataExchange.h"

// Exchange of date and time fields with their members. Saving a text that is
// not a valid date or time shows its message, focuses the field and fails the
// pass (the dialog stays open).

// Loading writes the date in its own display style; saving accepts dates of
// 1971..2035 and keeps the member's style.
void DDX_Date(platform::CDataExchange& dx, int nId, CDate& date);

// Loading writes the time in the colon form, with seconds when it has any;
// saving takes today's date at the typed time.
void DDX_Time(platform::CDataExchange& dx, int nId, CTime& time);
