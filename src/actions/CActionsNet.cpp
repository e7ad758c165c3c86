// The e-mail and web actions of an action set.
#include "actions/CActionsNet.h"

#include <QCursor>
#include <QGuiApplication>

#include "model/CActions.h"
#include "model/CAlarmRegValues.h"
#include "platform/MessageBox.h"

namespace {
// Shows the wait cursor for as long as it lives (or until Restore).
class CWaitCursor {
 public:
  CWaitCursor()
  {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      m_bShown = true;
    }
  }
  ~CWaitCursor() { Restore(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore()
  {
    if (m_bShown)
      QGuiApplication::restoreOverrideCursor();
    m_bShown = false;
  }

 private:
  bool m_bShown = false;
};
}  // namespace

CActionsNetConfig& ActionsNetConfig()
{
  static CActionsNetConfig config;
  return config;
}

bool CActions::SendEmail()
{
  CWaitCursor wait;
  CAlarmRegValues values;
  LoadSettings(values);
  const CActionsNetConfig& config = ActionsNetConfig();
  CSMTPConnection conn(values.m_strSMTPServer, QString(), config.nSmtpPort, config.nSmtpWatchdogMs);
  if (!conn.Init())
    return false;
  if (conn.SendMessage(m_msg) < 0) {
    // The box is the user's to answer; it does not need the wait cursor.
    wait.Restore();
    platform::AfxMessageBox(conn.GetError(), platform::MB_OK);
    return false;
  }
  return true;
}

bool CActions::PostToWeb()
{
  if (!IsConnected()) {
    platform::AfxMessageBox(QStringLiteral("Unable to post to the web - not connected"),
                            platform::MB_OK);
    return false;
  }
  CWaitCursor wait;
  const CActionsNetConfig& config = ActionsNetConfig();
  QString strResponse;
  return HttpRequest(m_strUrl, m_strFormData, strResponse, config.nHttpPort,
                     config.nHttpTimeoutMs) == 0;
}
