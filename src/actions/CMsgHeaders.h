#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class CMsg;

// The header block and the header texts of an alarm's e-mail, made at
// sending time. Each line ends in CR LF; values with CR or LF are refused by
// the sender. Text beyond ASCII goes out as UTF-8: encoded words in the
// subject and names, the body 8-bit when the server takes it (b8BitMime),
// else quoted-printable, with the MIME lines to say so.
QStringList WriteHeaders(const CMsg& msg, bool b8BitMime = false);
QByteArray EncodeBody(const CMsg& msg, bool b8BitMime = false);
// The body would go out 8-bit (it is not ASCII and no stored MIME lines say
// otherwise).
bool NeedsEightBit(const CMsg& msg);
QString FormatMailDate();
QString MakeMessageId();
