// The e-mail and web actions of an action set.
#include "actions/CActionsNet.h"

#include <QCoreApplication>

#include "actions/Keyring.h"
#include "model/CActions.h"
#include "model/CAlarmRegValues.h"
#include "platform/AddressTable.h"

namespace {
// The password of the configured login: typed during this run, else from
// the keyring. False with the reason.
bool FindPassword(const CAlarmRegValues& values, QString& strPassword, QString& strError)
{
  if (GetSessionSmtpPassword(values.m_strSMTPUser, values.m_strSMTPServer, strPassword))
    return true;
  QString strWhy;
  switch (ReadSmtpPassword(values.m_strSMTPUser, values.m_strSMTPServer, strPassword, strWhy)) {
    case KeyringResult::Ok:
      return true;
    case KeyringResult::NotFound:
      strError = QCoreApplication::translate(
                     "CActionsNet",
                     "No password is stored for the login %1 on the SMTP server %2. Enter it "
                     "in the Options, on the page with the mail server.")
                     .arg(values.m_strSMTPUser, values.m_strSMTPServer);
      return false;
    case KeyringResult::NoKeyring:
    case KeyringResult::Failed:
      break;
  }
  strError = QCoreApplication::translate(
                 "CActionsNet",
                 "The password for the login %1 on the SMTP server %2 cannot be read: no keyring "
                 "is available (%3). It must be typed when asked for.")
                 .arg(values.m_strSMTPUser, values.m_strSMTPServer, strWhy);
  return false;
}
}  // namespace

CActionsNetConfig& ActionsNetConfig()
{
  // One object for the whole process, handed out by reference: a change made through it is seen by
  // the next SendEmail or PostToWeb.
  static CActionsNetConfig config;
  return config;
}

bool SmtpPasswordNeeded()
{
  CAlarmRegValues values;
  LoadSettings(values);
  if (!values.m_bSMTPLogin)
    return false;
  QString strPassword;
  QString strError;
  // The reason is dropped here; an unreadable keyring counts as needed just like a password that
  // is not stored.
  return !FindPassword(values, strPassword, strError);
}

bool SendEmail(const CActions& actions, QString& strError)
{
  CAlarmRegValues values;
  LoadSettings(values);
  if (values.m_nSMTPPort < 1 || values.m_nSMTPPort > 65535) {
    strError = QCoreApplication::translate("CActionsNet", "The SMTP port %1 is not a port number.")
                   .arg(values.m_nSMTPPort);
    return false;
  }
  CSMTPLogin login;
  login.nSecurity = values.m_nSMTPSecurity;
  if (login.nSecurity < SMTP_SECURITY_NONE || login.nSecurity > SMTP_SECURITY_TLS)
    login.nSecurity = SMTP_SECURITY_NONE;
  login.bLogin = values.m_bSMTPLogin;
  login.strUser = values.m_strSMTPUser;
  login.bAllowPlainLogin = values.m_bSMTPAllowPlainLogin;
  if (login.bLogin && !FindPassword(values, login.strPassword, strError))
    return false;

  CSMTPConnection conn(values.m_strSMTPServer, QString(),
                       static_cast<std::uint16_t>(values.m_nSMTPPort),
                       ActionsNetConfig().smtpTimeouts);
  conn.SetLogin(login);
  if (!conn.Init() || conn.SendMessage(actions.m_msg.Get()) != 1) {
    strError = conn.GetError();
    if (strError.isEmpty())
      strError = QCoreApplication::translate("CActionsNet", "The message was not sent.");
    return false;
  }
  return true;
}

bool PostToWeb(const CActions& actions, QString& strError)
{
  if (!platform::IsConnected()) {
    strError =
        QCoreApplication::translate("CActionsNet", "Unable to post to the web - not connected");
    return false;
  }
  const CActionsNetConfig& config = ActionsNetConfig();
  QString strResponse;
  if (HttpRequest(actions.m_strUrl, actions.m_strFormData, strResponse, config.nHttpPort,
                  config.nHttpTimeoutMs) == 0)
    return true;
  strError = strResponse.isEmpty()
                 ? QCoreApplication::translate("CActionsNet", "Unable to post to the web.")
                 : strResponse;
  return false;
}
