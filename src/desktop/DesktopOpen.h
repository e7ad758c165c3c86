#pragma once
#include <QString>

class QUrl;
class QWidget;

namespace platform {

// Opens a file or web address with the desktop's program for it. False when
// no program for it was found (no opener or browser installed).
bool OpenWithDesktop(const QUrl& url);

// The one message for a target nothing could open.
QString NoOpenerText(const QString& strTarget);

// OpenWithDesktop, telling the user when it fails.
bool OpenWithDesktopOrSay(QWidget* pParent, const QUrl& url);

}  // namespace platform
