/*
 * Defines the logging category that the desktop code's messages go under.
 */
#include "desktop/Logging.h"

Q_LOGGING_CATEGORY(lcDesktop, "ringlox.desktop")
