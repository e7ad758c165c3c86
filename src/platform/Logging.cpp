/*
 * Defines the logging category that names its messages "ringlox.platform".
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "ringlox.platform")
