#pragma once
#include <cstdint>

#include "actions/CSMTPConnection.h"
#include "actions/WebPost.h"

class CActions;
class QWidget;

// The network actions show nothing and may run on a worker thread; a
// failure returns false with its text in strError for the caller to show.
bool SendEmail(const CActions& actions, QString& strError);
bool PostToWeb(const CActions& actions, QString& strError);

// Waits of the e-mail and web actions and the web port of URLs that name
// none. The program keeps the defaults; tests shorten them and point the web
// action at a loopback server. The mail server, port and login come from
// the settings.
struct CActionsNetConfig {
  CSMTPTimeouts smtpTimeouts;
  std::uint16_t nHttpPort = kDefaultHttpPort;
  int nHttpTimeoutMs = kDefaultHttpTimeoutMs;
};
CActionsNetConfig& ActionsNetConfig();

// True when the settings ask for a login whose password is neither in the
// keyring nor typed during this run: SendEmail would fail for want of it.
// May wait for the keyring.
bool SmtpPasswordNeeded();

// Asks for the mail password (interface thread only) and keeps it in memory
// for this run, for use where no keyring is available; false when cancelled.
bool AskSmtpPassword(QWidget* pParent);
