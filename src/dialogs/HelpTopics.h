#pragma once
#include <QString>

class QWidget;

// The program's help: one page shipped with it (res/help/index.html), whose
// sections carry the topics of the help context numbers as anchors.
enum : unsigned {
  HELP_CONTEXT_COMMAND = 0x10000,  // + command id
  HELP_CONTEXT_CONTROL = 0x50000,  // + control id (popup help of a dialog's control)
  HELP_TOPIC_OPTIONS = HELP_CONTEXT_COMMAND + 32782,
};

// The page's anchor of a context number; empty for the page's top.
QString HelpAnchor(unsigned nContext);

// Opens the help page through the desktop, at the topic (0: the contents).
// Without a page, or when the desktop cannot open it, says so in a message
// box and returns false.
bool OpenHelpTopic(QWidget* pParent, unsigned nContext);
// Help > Contents.
inline bool OpenHelpContents(QWidget* pParent)
{
  return OpenHelpTopic(pParent, 0);
}
