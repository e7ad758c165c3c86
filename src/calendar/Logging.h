#pragma once
#include <QLoggingCategory>

// The log of calendar/: the causes of failures that the user sees only as a short
// message, or not at all.
Q_DECLARE_LOGGING_CATEGORY(lcCalendar)
