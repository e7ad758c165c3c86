/*
 * Defines the logging category for the time sync's warnings.
 */
#include "clocksync/Logging.h"

Q_LOGGING_CATEGORY(lcClockSync, "ringlox.clocksync")
