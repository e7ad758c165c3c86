// The e-mail and web actions of an action set.
#include "actions/CActionsNet.h"

#include "model/CActions.h"
#include "model/CAlarmRegValues.h"

CActionsNetConfig& ActionsNetConfig()
{
  static CActionsNetConfig config;
  return config;
}

bool CActions::SendEmail(QString& strError) const
{
  CAlarmRegValues values;
  LoadSettings(values);
  const CActionsNetConfig& config = ActionsNetConfig();
  CSMTPConnection conn(values.m_strSMTPServer, QString(), config.nSmtpPort, config.nSmtpWatchdogMs);
  // Only a whole exchange (the final "." accepted) counts as sent; a peer
  // that falls silent or closes on the way answers nothing, and that is a
  // failure too.
  if (!conn.Init() || conn.SendMessage(m_msg) != 1) {
    strError = conn.GetError().trimmed().isEmpty()
                   ? QStringLiteral("The mail server %1 stopped answering before it accepted "
                                    "the message.")
                         .arg(values.m_strSMTPServer)
                   : conn.GetError();
    return false;
  }
  return true;
}

bool CActions::PostToWeb(QString& strError) const
{
  if (!IsConnected()) {
    strError = QStringLiteral("Unable to post to the web - not connected");
    return false;
  }
  const CActionsNetConfig& config = ActionsNetConfig();
  QString strResponse;
  if (HttpRequest(m_strUrl, m_strFormData, strResponse, config.nHttpPort, config.nHttpTimeoutMs) ==
      0)
    return true;
  strError = strResponse.isEmpty() ? QStringLiteral("Unable to post to the web.") : strResponse;
  return false;
}
