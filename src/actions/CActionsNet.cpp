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
  if (!conn.Init() || conn.SendMessage(m_msg) < 0) {
    strError = conn.GetError();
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
