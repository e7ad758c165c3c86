// The password prompt for a login where no keyring is available.
#include <QInputDialog>
#include <QLineEdit>

#include "actions/CActionsNet.h"

#include <QCoreApplication>
#include "actions/Keyring.h"
#include "model/CAlarmRegValues.h"

bool AskSmtpPassword(QWidget* pParent)
{
  CAlarmRegValues values;
  LoadSettings(values);
  bool bOk = false;
  const QString strPassword = QInputDialog::getText(
      pParent, QCoreApplication::translate("SmtpPasswordPrompt", "SMTP Password"),
      QCoreApplication::translate("SmtpPasswordPrompt", "Password for %1 on %2:")
          .arg(values.m_strSMTPUser, values.m_strSMTPServer),
      QLineEdit::Password, QString(), &bOk);
  // Cancel returns before anything is stored, so this function leaves a password set earlier in
  // the session alone. OK on an empty field still stores the empty text.
  if (!bOk)
    return false;
  // Stored under the same user and server that the prompt displayed.
  SetSessionSmtpPassword(values.m_strSMTPUser, values.m_strSMTPServer, strPassword);
  return true;
}
