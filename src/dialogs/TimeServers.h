#pragma once
#include <QStringList>

// The options sheet's list of public time servers that answer the Time
// Protocol (RFC 868, TCP port 37). The first is the settings default,
// DefaultTimeServer().
const QStringList& TimeServerList();
