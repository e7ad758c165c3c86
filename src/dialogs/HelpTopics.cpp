/*
 * Turns a help context number into an anchor and opens the help page there through the desktop,
 * reporting either failure in a message box.
 */
#include "dialogs/HelpTopics.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "HelpFiles.h"
#include "desktop/DesktopOpen.h"
#include "desktop/MessageBox.h"

QString HelpAnchor(unsigned nContext)
{
  if (nContext >= HELP_CONTEXT_CONTROL && nContext < HELP_CONTEXT_CONTROL + 0x10000)
    return QStringLiteral("control-%1").arg(nContext - HELP_CONTEXT_CONTROL);
  // Must come before the command range, which also holds this number and would give
  // "command-32782".
  if (nContext == HELP_TOPIC_OPTIONS)
    return QStringLiteral("options");
  if (nContext >= HELP_CONTEXT_COMMAND && nContext < HELP_CONTEXT_CONTROL)
    return QStringLiteral("command-%1").arg(nContext - HELP_CONTEXT_COMMAND);
  // Numbers below 0x10000, 0 included, and from 0x60000 up have no anchor.
  return QString();
}

bool OpenHelpTopic(QWidget* pParent, unsigned nContext)
{
  const QString strPath = HelpPageToOpen();
  if (strPath.isEmpty()) {
    platform::MessageBox(pParent,
                         QCoreApplication::translate("HelpTopics", "Unable to find the help page."),
                         QString(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
  }
  // The anchor is added separately as the fragment, because fromLocalFile takes a # as part of the
  // file name.
  QUrl url = QUrl::fromLocalFile(strPath);
  const QString strAnchor = HelpAnchor(nContext);
  if (!strAnchor.isEmpty())
    url.setFragment(strAnchor);
  if (!platform::OpenWithDesktop(url)) {
    platform::MessageBox(pParent, platform::NoOpenerText(strPath), QString(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}
