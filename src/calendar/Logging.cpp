/*
 * Defines, once for the program, the log category its header declares.
 */
#include "calendar/Logging.h"

// With no severity given, debug messages are on by default.
Q_LOGGING_CATEGORY(lcCalendar, "ringlox.calendar")
