/*
 * Defines the logging category lcActions, which logs under the name ringlox.actions.
 */
#include "actions/Logging.h"

Q_LOGGING_CATEGORY(lcActions, "ringlox.actions")
