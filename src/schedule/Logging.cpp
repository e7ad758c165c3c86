/*
 * Defines the schedule code's logging category, which filter rules address by name.
 */
#include "schedule/Logging.h"

Q_LOGGING_CATEGORY(lcSchedule, "ringlox.schedule")
