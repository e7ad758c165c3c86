/*
 * Runs the client side of an SMTP exchange, from the connect to the final reply after the data.
 * Connect sets up the session with any TLS and login; SendMail must follow on the same socket, as
 * it uses the extension list filled by Hello. Commands go through Step, which sends a line, lets
 * ReadReply collect the answer in m_szReply and lets GetReplyCode move it to m_strLastReply and
 * return its code. m_replyEnd tells a finished reply from a lost peer, and StartStep sets the
 * deadline that limits each wait.
 */
#include "actions/CSMTPSocket.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "actions/CMsgHeaders.h"
#include "model/CMsg.h"

namespace {
// A server that sends this much without a line end is not speaking SMTP.
constexpr qsizetype kMaxLine = 64 * 1024;
// The message goes out in pieces of this size, each with its own deadline.
constexpr qsizetype kBlockSize = 64 * 1024;

bool HasLineBreak(const QString& s)
{
  return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// Extra header text may hold several header lines, but only as whole CR LF
// lines; an empty line would end the header block and a line starting with
// "." could end the data.
bool ExtraHeadersSafe(const QString& s)
{
  if (s.isEmpty())
    return true;
  QString body = s;
  if (body.endsWith(QLatin1String("\r\n")))
    body.chop(2);
  // With one CR LF chopped, "X-A: 1" CR LF "X-B: 2" CR LF splits into two good lines, while a
  // second CR LF at the end leaves an empty last line and is refused. A bare CR or LF survives the
  // split and is caught by HasLineBreak.
  const QStringList lines = body.split(QLatin1String("\r\n"));
  for (const QString& line : lines) {
    if (line.isEmpty() || HasLineBreak(line) || line.startsWith(QLatin1Char('.')))
      return false;
  }
  return true;
}

// Angle brackets, blanks and control characters would change the command
// an address is put into.
bool AddressAllowed(const QString& s)
{
  for (const QChar c : s) {
    if (c == QLatin1Char('<') || c == QLatin1Char('>') || c.isSpace() || c.unicode() < 0x20 ||
        c.unicode() == 0x7F)
      return false;
  }
  // An empty string passes, which an unset envelope sender needs: SendMail then takes the From
  // address.
  return true;
}

// A hyphen after three digits announces another line: "250-SIZE" has a successor, "250 OK" has
// none. A line without three leading digits also ends the reply, so garbage does not keep
// ReadReply waiting for more.
bool IsContinuation(const QByteArray& line)
{
  return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
         std::isdigit(static_cast<unsigned char>(line[1])) &&
         std::isdigit(static_cast<unsigned char>(line[2])) && line[3] == '-';
}

QString Trimmed(const QString& reply)
{
  return reply.trimmed().replace(QLatin1String("\r\n"), QLatin1String(" "));
}
}  // namespace

CSMTPSocket::CSMTPSocket(const QString& strServer) : m_strServer(strServer) {}

void CSMTPSocket::Log(const QByteArray& text)
{
  if (m_pLog)
    m_pLog->write(text);
}

QString CSMTPSocket::LocalDomain()
{
  // The buffer is zeroed and its last byte kept out of the call, since a name cut to fit may come
  // back without a terminator.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0 || !host[0])
    return QStringLiteral("localhost");
  const QString name = QString::fromLatin1(host);
  // The name goes into a command line, so it must consist of letters, digits, dots and hyphens,
  // with a letter or digit at both ends; "my_host" becomes "localhost".
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$"));
  return re.match(name).hasMatch() ? name : QStringLiteral("localhost");
}

// Zero or a negative time means no deadline at all. The steady clock keeps a change of the system
// time from shortening or stretching the wait.
void CSMTPSocket::StartStep(int nMilliseconds)
{
  m_bDeadline = nMilliseconds > 0;
  m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
}

// Brings the deadline into a waiting call: once it is past, the call is cancelled, and before that
// the base class decides. Connect and ReadReply take ECANCELED as no answer in time.
bool CSMTPSocket::OnMessagePending()
{
  if (m_bDeadline && std::chrono::steady_clock::now() >= m_deadline) {
    Log("Canceling Blocking Call!!\r\n");
    CancelBlockingCall();
    return false;
  }
  return CBlockingSocket::OnMessagePending();
}

int CSMTPSocket::Connect(const QString& strHost, std::uint16_t nPort)
{
  Log("Connecting to " + strHost.toUtf8() + "...\r\n");
  // This one deadline covers the connect, a TLS handshake and the greeting together; each later
  // command starts its own.
  StartStep(m_timeouts.nGreetingMs);
  if (!ConnectTo(strHost, nPort)) {
    Log("Unable to Connect to " + strHost.toUtf8() + "...\r\n");
    const int nError = GetLastError();
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket", "Unable to connect to the SMTP server %1 on port %2: %3.")
                         .arg(strHost)
                         .arg(nPort)
                         .arg(nError == ECANCELED
                                  ? QCoreApplication::translate("CSMTPSocket", "no answer in time")
                                  : QString::fromLocal8Bit(strerror(nError)));
    return -1;
  }
  Log("Connected.\r\n");
  // With this setting the encryption comes before the greeting, so the handshake must be over
  // before ReadReply looks for text.
  if (m_login.nSecurity == SMTP_SECURITY_TLS && !Secure())
    return -1;
  ReadReply();
  const int nGreeting = GetReplyCode();
  if (m_replyEnd != ReplyEnd::Complete || nGreeting != 220) {
    if (m_replyEnd == ReplyEnd::Complete && nGreeting != 0)
      m_strLastReply = QCoreApplication::translate("CSMTPSocket",
                                                   "The SMTP server %1 refused the connection: %2")
                           .arg(m_strServer, Trimmed(m_strLastReply));
    else
      DescribeFailure(QCoreApplication::translate("CSMTPSocket", "the greeting"), nGreeting);
    return -1;
  }
  // Hello comes first because the STARTTLS and login steps read the extension list it fills. Login
  // comes last, so that the encryption covers the password.
  if (!Hello())
    return -1;
  if (m_login.nSecurity == SMTP_SECURITY_STARTTLS) {
    const int n = StartTlsStep();
    if (n != 1)
      return n;
  }
  if (m_login.bLogin) {
    const int n = LoginStep();
    if (n != 1)
      return n;
  }
  return 1;
}

int CSMTPSocket::SendLine(const QByteArray& text)
{
  QByteArray line = text;
  const qsizetype n = line.size();
  const bool bCrBeforeLast = n >= 2 && line.at(n - 2) == '\r';
  if (n > 0 && !bCrBeforeLast && line.at(n - 1) != '\n')
    line += "\r\n";
  const int nSent = SendAll(line);
  if (nSent < 0)
    return -1;
  Log("Sent: " + line + "\r\n");
  return nSent;
}

// m_pending keeps what came after the last complete line, so a reply split over several packets
// and several replies in one packet are both read correctly. With "250-A" CR LF "25" received, the
// first line is taken, "25" waits and Receive is called again.
void CSMTPSocket::ReadReply()
{
  m_szReply.clear();
  m_replyEnd = ReplyEnd::Complete;
  for (;;) {
    qsizetype nl;
    while ((nl = m_pending.indexOf('\n')) >= 0) {
      const QByteArray line = m_pending.left(nl + 1);
      m_pending.remove(0, nl + 1);
      m_szReply += line;
      // Keep the end of an over-long reply: its code is on the last line.
      if (m_szReply.size() > kReplySize - 1)
        m_szReply = m_szReply.right(kReplySize - 1);
      if (!IsContinuation(line))
        return;
    }
    // After more than 65536 bytes without a line end, the start is kept as the reply. m_replyEnd
    // stays Complete, so the code found in that text decides.
    if (m_pending.size() > kMaxLine) {
      m_szReply = m_pending.left(kReplySize - 1);
      m_pending.clear();
      return;
    }
    const int n = Receive(m_szReceive, kReplySize - 1);
    if (n < 0) {
      const int nError = GetLastError();
      // A peer that closes with our command unread resets the connection.
      if (nError == ECANCELED || nError == ETIMEDOUT)
        m_replyEnd = ReplyEnd::Silent;
      else if (nError == ECONNRESET || nError == EPIPE)
        m_replyEnd = ReplyEnd::Closed;
      else
        m_replyEnd = ReplyEnd::Failed;
      return;
    }
    m_szReceive[n] = '\0';
    Log("Received: " + QByteArray(m_szReceive, n) + "(" + QByteArray::number(n) + ")\r\n");
    // A result of 0 is an orderly close by the peer. The unfinished line is kept as text, but the
    // reply counts as Closed whatever code it holds.
    if (n == 0) {
      m_szReply += m_pending;
      m_pending.clear();
      m_replyEnd = ReplyEnd::Closed;
      return;
    }
    m_pending.append(m_szReceive, n);
  }
}

// Call it once per reply: it empties m_szReply, so a second call would return 0 and blank
// m_strLastReply.
int CSMTPSocket::GetReplyCode()
{
  qsizetype start = 0;
  // The search starts before the last byte to pass over the final line end. In "250-A" CR LF "250
  // OK" CR LF it stops at the LF at index 6, so the last line starts at 7 and gives 250. An empty
  // reply gives 0.
  for (qsizetype i = m_szReply.size() - 2; i >= 0; --i) {
    if (m_szReply.at(i) == '\n') {
      start = i + 1;
      break;
    }
  }
  const QByteArray last = m_szReply.mid(start);
  // Read like atoi, but a huge number cannot overflow.
  const long nLong = std::strtol(last.constData(), nullptr, 10);
  const int nCode = static_cast<int>(std::clamp<long>(nLong, INT_MIN, INT_MAX));
  m_strLastReply = QString::fromUtf8(m_szReply);
  m_szReply.clear();
  return nCode;
}

void CSMTPSocket::DescribeFailure(const QString& strWhat, int nCode)
{
  switch (m_replyEnd) {
    case ReplyEnd::Silent:
      m_strLastReply = QCoreApplication::translate("CSMTPSocket",
                                                   "The SMTP server %1 did not answer %2 in time.")
                           .arg(m_strServer, strWhat);
      return;
    case ReplyEnd::Closed:
      m_strLastReply = QCoreApplication::translate(
                           "CSMTPSocket", "The SMTP server %1 closed the connection at %2.")
                           .arg(m_strServer, strWhat);
      return;
    // The error number is read only now, so no other socket call may come between ReadReply and
    // this point.
    case ReplyEnd::Failed:
      m_strLastReply =
          QCoreApplication::translate("CSMTPSocket",
                                      "The connection to the SMTP server %1 failed at %2: %3.")
              .arg(m_strServer, strWhat, QString::fromLocal8Bit(strerror(GetLastError())));
      return;
    case ReplyEnd::Complete:
      break;
  }
  if (nCode < 100 || nCode > 599)
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket", "The SMTP server %1 gave an unexpected reply to %2: %3")
                         .arg(m_strServer, strWhat, Trimmed(m_strLastReply));
  // A refusal keeps the server's own reply as the text.
}

// A well-formed refusal, say 550 where 250 is due, leaves 550 in nCode; a lost peer or a number
// outside 100 to 599 leaves 0. SendMail turns the first into -550 and the second into -1.
bool CSMTPSocket::Step(const QByteArray& line, const QString& strWhat, int nRequired,
                       int nTimeoutMs, int& nCode, const QByteArray& logLine)
{
  nCode = 0;
  StartStep(nTimeoutMs);
  QIODevice* pLog = m_pLog;
  if (!logLine.isEmpty())
    m_pLog = nullptr;  // a secret is logged by its stand-in only
  const int nSent = SendLine(line);
  // Put back before the early return below, or the log would stay silent for the rest of the
  // exchange.
  m_pLog = pLog;
  if (nSent < 0) {
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket", "The connection to the SMTP server %1 was lost at %2.")
                         .arg(m_strServer, strWhat);
    return false;
  }
  if (!logLine.isEmpty())
    Log("Sent: " + logLine + "\r\n\r\n");
  ReadReply();
  nCode = GetReplyCode();
  if (m_replyEnd == ReplyEnd::Complete && nCode == nRequired)
    return true;
  DescribeFailure(strWhat, nCode);
  if (m_replyEnd != ReplyEnd::Complete || nCode < 100 || nCode > 599)
    nCode = 0;
  return false;
}

bool CSMTPSocket::Hello()
{
  const QByteArray domain = LocalDomain().toLatin1();
  int nCode = 0;
  // Emptied first, since Hello runs a second time after STARTTLS and a HELO answer adds nothing to
  // the list.
  m_listExtensions.clear();
  m_bEhlo = Step("EHLO " + domain, QStringLiteral("EHLO"), 250, m_timeouts.nGreetingMs, nCode);
  if (m_bEhlo) {
    QStringList lines = m_strLastReply.split(QLatin1String("\r\n"), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
      lines.removeFirst();  // the greeting line names the server
    // "250-AUTH PLAIN LOGIN" loses its code and hyphen, four characters, and is stored as "AUTH
    // PLAIN LOGIN".
    for (const QString& l : lines) m_listExtensions << l.mid(4).trimmed().toUpper();
    return true;
  }
  // 0 means that no usable reply came, so HELO is not tried; only a refusal with a code leads on
  // to it.
  if (nCode == 0)
    return false;
  // An older server: HELO, whose refusal has never stopped the exchange.
  if (Step("HELO " + domain, QStringLiteral("HELO"), 250, m_timeouts.nGreetingMs, nCode))
    return true;
  if (nCode == 0)
    return false;
  // A refused HELO is let pass only when neither encryption nor login is set.
  if (m_login.nSecurity != SMTP_SECURITY_NONE || m_login.bLogin) {
    m_strLastReply =
        QCoreApplication::translate("CSMTPSocket", "The SMTP server %1 did not accept EHLO: %2")
            .arg(m_strServer, Trimmed(m_strLastReply));
    return false;
  }
  return true;
}

// A keyword matches whole or when a space follows it: "AUTH" finds "AUTH PLAIN" but not "AUTHX".
// It must be given in upper case, as the list is stored that way.
bool CSMTPSocket::HasExtension(const char* pszKeyword) const
{
  const QString k = QString::fromLatin1(pszKeyword);
  for (const QString& e : m_listExtensions) {
    if (e == k || e.startsWith(k + QLatin1Char(' ')))
      return true;
  }
  return false;
}

QString CSMTPSocket::ExtensionParams(const char* pszKeyword) const
{
  // The space is part of the prefix, so "AUTH PLAIN LOGIN" yields "PLAIN LOGIN". A bare or missing
  // "AUTH" yields an empty string, which LoginStep treats as no known login.
  const QString k = QString::fromLatin1(pszKeyword) + QLatin1Char(' ');
  for (const QString& e : m_listExtensions) {
    if (e.startsWith(k))
      return e.mid(k.size());
  }
  return QString();
}

bool CSMTPSocket::Secure()
{
  QString strWhy;
  if (StartTls(m_strServer, strWhy))
    return true;
  Close();  // nothing more on a connection that could not be secured
  m_strLastReply =
      QCoreApplication::translate(
          "CSMTPSocket", "The secure connection to the SMTP server %1 failed: %2 Nothing was sent.")
          .arg(m_strServer, strWhy.endsWith(QLatin1Char('.')) ? strWhy : strWhy + '.');
  return false;
}

int CSMTPSocket::StartTlsStep()
{
  // There is no fallback to clear text: without the offer the exchange ends here.
  if (!m_bEhlo || !HasExtension("STARTTLS")) {
    m_strLastReply =
        QCoreApplication::translate(
            "CSMTPSocket",
            "The SMTP server %1 does not offer STARTTLS, which the settings ask for. Nothing was "
            "sent.")
            .arg(m_strServer);
    return -1;
  }
  int nCode = 0;
  if (!Step("STARTTLS", QStringLiteral("STARTTLS"), 220, m_timeouts.nGreetingMs, nCode))
    return nCode ? Fail(nCode) : -1;
  // Bytes sent before the handshake could pose as replies inside it.
  if (!m_pending.isEmpty()) {
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket",
                         "The SMTP server %1 sent data before the secure connection began. "
                         "Nothing was sent.")
                         .arg(m_strServer);
    return -1;
  }
  StartStep(m_timeouts.nGreetingMs);
  if (!Secure())
    return -1;
  // What the server said in clear text no longer counts (RFC 3207).
  if (!Hello())
    return -1;
  // Hello also returns true after an accepted HELO, which is not enough at this point.
  if (!m_bEhlo) {
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket", "The SMTP server %1 did not accept EHLO after STARTTLS.")
                         .arg(m_strServer);
    return -1;
  }
  return 1;
}

int CSMTPSocket::LoginStep()
{
  if (!IsEncrypted() && !m_login.bAllowPlainLogin) {
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket",
                         "The password for the SMTP server %1 was not sent: the connection is "
                         "not encrypted. Choose STARTTLS or TLS, or allow login without "
                         "encryption.")
                         .arg(m_strServer);
    return -1;
  }
  const QStringList mechanisms =
      ExtensionParams("AUTH").split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const QByteArray user = m_login.strUser.toUtf8();
  const QByteArray password = m_login.strPassword.toUtf8();
  int nCode = 0;
  bool bOk = false;
  // PLAIN is tried first and takes one round trip where LOGIN takes three. A refusal of one is not
  // followed by an attempt with the other.
  if (mechanisms.contains(QLatin1String("PLAIN"))) {
    // Zero bytes part the fields. The first is made as a one-byte array because a string literal
    // would end at its zero and add nothing. User "u" and password "p" give the bytes 0, 117, 0,
    // 112 and so "AHUAcA==".
    const QByteArray token = (QByteArray(1, '\0') + user + '\0' + password).toBase64();
    bOk = Step("AUTH PLAIN " + token, QCoreApplication::translate("CSMTPSocket", "the login"), 235,
               m_timeouts.nGreetingMs, nCode, "AUTH PLAIN ********");
  } else if (mechanisms.contains(QLatin1String("LOGIN"))) {
    // The steps are chained so that the password leaves only after a 334 to the user name; nCode
    // keeps the code of the step that failed.
    bOk = Step("AUTH LOGIN", QCoreApplication::translate("CSMTPSocket", "the login"), 334,
               m_timeouts.nGreetingMs, nCode) &&
          Step(user.toBase64(), QCoreApplication::translate("CSMTPSocket", "the login"), 334,
               m_timeouts.nGreetingMs, nCode, "(user name)") &&
          Step(password.toBase64(), QCoreApplication::translate("CSMTPSocket", "the login"), 235,
               m_timeouts.nGreetingMs, nCode, "********");
  } else {
    m_strLastReply = QCoreApplication::translate(
                         "CSMTPSocket",
                         "The SMTP server %1 offers no login that this program knows (PLAIN or "
                         "LOGIN). Nothing was sent.")
                         .arg(m_strServer);
    return -1;
  }
  if (bOk)
    return 1;
  if (nCode == 0)
    return -1;
  m_strLastReply =
      QCoreApplication::translate("CSMTPSocket", "The SMTP server %1 refused the login: %2")
          .arg(m_strServer, Trimmed(m_strLastReply));
  return Fail(nCode);
}

QStringList CSMTPSocket::SplitAddresses(const QString& strField)
{
  static const QRegularExpression sep(QStringLiteral("[,;]"));
  QStringList out;
  for (const QString& part : strField.split(sep)) {
    const QString a = part.trimmed();
    if (!a.isEmpty())
      out << a;
  }
  return out;
}

// SendMessage calls this before connecting and SendMail calls it again, so a direct SendMail keeps
// the same rules. The first problem found ends the check.
QString CSMTPSocket::CheckMessage(const CMsg& msg)
{
  const QString* values[] = {
      &msg.m_strEnvelopeFrom, &msg.m_strFromAddress,      &msg.m_strFromName,
      &msg.m_strResentFrom,   &msg.m_strToAddress,        &msg.m_strToName,
      &msg.m_strCcAddress,    &msg.m_strSubject,          &msg.m_strMimeVersion,
      &msg.m_strContentType,  &msg.m_strTransferEncoding,
  };
  for (const QString* v : values) {
    if (HasLineBreak(*v))
      return QCoreApplication::translate(
          "CSMTPSocket",
          "The message was not sent: an address, the subject or a header contains a line "
          "break.");
  }
  if (!ExtraHeadersSafe(msg.m_strExtraHeaders))
    return QCoreApplication::translate(
        "CSMTPSocket", "The message was not sent: its extra header lines are malformed.");
  // Addresses are tested after the split, so blanks around a separator do no harm, while one
  // inside an address is refused.
  QStringList addresses = SplitAddresses(msg.m_strToAddress) + SplitAddresses(msg.m_strCcAddress);
  if (addresses.isEmpty())
    return QCoreApplication::translate("CSMTPSocket",
                                       "The message was not sent: it has no recipient.");
  addresses << msg.m_strEnvelopeFrom << msg.m_strFromAddress;
  for (const QString& a : addresses) {
    if (!AddressAllowed(a))
      return QCoreApplication::translate(
                 "CSMTPSocket",
                 "The message was not sent: the address \"%1\" holds a character that an address "
                 "may not hold (<, >, a blank or a control character).")
          .arg(a);
  }
  return QString();
}

bool CSMTPSocket::SendData(const QByteArray& data)
{
  // 150000 bytes go out as blocks of 65536, 65536 and 18928, each with a fresh nBlockMs.
  for (qsizetype pos = 0; pos < data.size(); pos += kBlockSize) {
    StartStep(m_timeouts.nBlockMs);
    const QByteArray block = data.mid(pos, kBlockSize);
    if (SendAll(block) < 0)
      return false;
    Log("Sent: " + block + "\r\n");
  }
  return true;
}

int CSMTPSocket::SendMail(const CMsg& msg, QIODevice* pLog)
{
  // The pointer stays set after the return, so the later QUIT is logged too; the log has to live
  // as long as the socket uses it.
  m_pLog = pLog;
  const QString strRefused = CheckMessage(msg);
  if (!strRefused.isEmpty()) {
    m_strLastReply = strRefused;
    return -1;
  }
  // Asked once for the whole message, because the MAIL FROM parameter, the headers and the body
  // encoding must agree.
  const bool b8Bit = HasExtension("8BITMIME");
  const QString& strFrom =
      msg.m_strEnvelopeFrom.isEmpty() ? msg.m_strFromAddress : msg.m_strEnvelopeFrom;
  QByteArray mailFrom = "MAIL FROM:<" + strFrom.toUtf8() + ">";
  if (b8Bit && NeedsEightBit(msg))
    mailFrom += " BODY=8BITMIME";
  int nCode = 0;
  if (!Step(mailFrom, QStringLiteral("MAIL FROM"), 250, m_timeouts.nMailMs, nCode))
    return nCode ? Fail(nCode) : -1;
  const QStringList rcpts = SplitAddresses(msg.m_strToAddress) + SplitAddresses(msg.m_strCcAddress);
  // One refused recipient ends the send before DATA, so nobody receives the message.
  for (const QString& r : rcpts) {
    if (!Step("RCPT TO:<" + r.toUtf8() + ">", QStringLiteral("RCPT TO"), 250, m_timeouts.nMailMs,
              nCode))
      return nCode ? Fail(nCode) : -1;
  }
  if (!Step("DATA", QStringLiteral("DATA"), 354, m_timeouts.nDataMs, nCode))
    return nCode ? Fail(nCode) : -1;

  QByteArray data;
  for (const QString& line : WriteHeaders(msg, b8Bit)) data += line.toUtf8();
  // The order matters: StuffDots finds line starts by CR LF alone, so the line ends are made
  // uniform first, and both work on the encoded text that really goes out.
  QByteArray body = StuffDots(NormalizeLineEnds(EncodeBody(msg, b8Bit)));
  // Completed as a line is; so the message ends with one empty line.
  const qsizetype n = body.size();
  if (n > 0 && !(n >= 2 && body.at(n - 2) == '\r') && body.at(n - 1) != '\n')
    body += "\r\n";
  data += body;
  // Added after the stuffing, or the closing dot would itself be doubled.
  data += "\r\n.\r\n";
  if (!SendData(data)) {
    m_strLastReply =
        QCoreApplication::translate(
            "CSMTPSocket",
            "The connection to the SMTP server %1 was lost while the message was sent.")
            .arg(m_strServer);
    return -1;
  }
  StartStep(m_timeouts.nFinalMs);
  ReadReply();
  nCode = GetReplyCode();
  if (m_replyEnd == ReplyEnd::Complete && nCode == 250)
    return 1;
  DescribeFailure(QCoreApplication::translate("CSMTPSocket", "the end of the message"), nCode);
  // DescribeFailure leaves nCode alone, so its range is tested here: 554 gives -554, 0 gives -1.
  return m_replyEnd == ReplyEnd::Complete && nCode >= 100 && nCode <= 599 ? Fail(nCode) : -1;
}

// "a" CR "b" LF becomes "a" CR LF "b" CR LF. An LF right after a CR is skipped, so the pair counts
// as one line end, while LF CR makes two.
QByteArray CSMTPSocket::NormalizeLineEnds(const QByteArray& body)
{
  QByteArray out;
  out.reserve(body.size() + body.size() / 32);
  for (qsizetype i = 0; i < body.size(); ++i) {
    const char c = body.at(i);
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < body.size() && body.at(i + 1) == '\n')
        ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Doubles a dot at the start of a line, which the server takes off again, so that a line holding
// just "." does not end the message. ".a" CR LF "..b" becomes "..a" CR LF "...b"; the dot in "a.b"
// stays single.
QByteArray CSMTPSocket::StuffDots(const QByteArray& body)
{
  QByteArray out;
  out.reserve(body.size() + 16);
  qsizetype pos = 0;
  for (;;) {
    if (pos < body.size() && body.at(pos) == '.')
      out += '.';
    const qsizetype end = body.indexOf("\r\n", pos);
    if (end < 0) {
      out += body.mid(pos);
      return out;
    }
    out += body.mid(pos, end + 2 - pos);
    pos = end + 2;
    if (pos >= body.size())
      return out;
  }
}
