#pragma once
#include <cstdint>

#include "actions/CSMTPConnection.h"
#include "actions/WebPost.h"

// Ports and waits of the e-mail and web actions. The program keeps the
// defaults; tests point the actions at servers on the loopback address.
struct CActionsNetConfig {
  std::uint16_t nSmtpPort = CSMTPConnection::kDefaultPort;
  int nSmtpWatchdogMs = CSMTPSocket::kDefaultWatchdogMs;
  std::uint16_t nHttpPort = kDefaultHttpPort;
  int nHttpTimeoutMs = kDefaultHttpTimeoutMs;
};
CActionsNetConfig& ActionsNetConfig();
