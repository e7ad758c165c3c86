#include "actions/CSMTPSocket.h"

#include <QIODevice>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "model/CMsg.h"

namespace {
std::atomic<int> g_nNextTimerId{1};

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
  const QStringList lines = body.split(QLatin1String("\r\n"));
  for (const QString& line : lines) {
    if (line.isEmpty() || HasLineBreak(line) || line.startsWith(QLatin1Char('.')))
      return false;
  }
  return true;
}
}  // namespace

CSMTPSocket::CSMTPSocket(const QString& strServer) : m_strServer(strServer) {}

void CSMTPSocket::Log(const QByteArray& text)
{
  if (m_pLog)
    m_pLog->write(text);
}

int CSMTPSocket::Connect(const QString& strHost, std::uint16_t nPort)
{
  Log("Connecting to " + strHost.toUtf8() + "...\r\n");
  if (!ConnectTo(strHost, nPort)) {
    Log("Unable to Connect to " + strHost.toUtf8() + "...\r\n");
    return -1;
  }
  Log("Connected.\r\n");
  ReadReply();
  if (GetReplyCode() != 220)
    return -1;
  SendLine("HELO " + m_strServer.toUtf8());
  ReadReply();
  const int nCode = GetReplyCode();
  if (nCode != 250)
    return Fail(nCode);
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

void CSMTPSocket::ReadReply()
{
  for (;;) {
    const int n = Receive(m_szReceive, kReplySize - 1);
    if (n < 0)
      return;
    m_szReceive[n] = '\0';
    const QByteArray chunk(m_szReceive);  // up to the terminator, as text
    Log("Received: " + chunk + "(" + QByteArray::number(n) + ")\r\n");
    if (m_bNewReply)
      m_szReply = chunk;
    else
      m_szReply += chunk;
    // Keep the end of an over-long reply: its code is on the last line.
    if (m_szReply.size() > kReplySize - 1)
      m_szReply = m_szReply.right(kReplySize - 1);
    if (n > 0 && m_szReceive[n - 1] != '\n') {
      m_bNewReply = false;
      continue;
    }
    m_bNewReply = true;
    return;
  }
}

int CSMTPSocket::GetReplyCode()
{
  qsizetype start = 0;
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
      return QStringLiteral(
          "The message was not sent: an address, the subject or a header contains a line "
          "break.");
  }
  if (!ExtraHeadersSafe(msg.m_strExtraHeaders))
    return QStringLiteral("The message was not sent: its extra header lines are malformed.");
  return QString();
}

int CSMTPSocket::SendMail(const CMsg& msg, QIODevice* pLog)
{
  m_pLog = pLog;
  const QString strRefused = CheckMessage(msg);
  if (!strRefused.isEmpty()) {
    m_strLastReply = strRefused;
    return -1;
  }
  struct Step {
    QByteArray line;
    int nRequired;
  };
  std::vector<Step> steps;
  steps.push_back({"MAIL FROM:<" + msg.m_strEnvelopeFrom.toUtf8() + ">", 250});
  steps.push_back({"RCPT TO:<" + msg.m_strToAddress.toUtf8() + ">", 250});
  if (!msg.m_strCcAddress.isEmpty())
    steps.push_back({"RCPT TO:<" + msg.m_strCcAddress.toUtf8() + ">", 250});
  steps.push_back({"DATA", 354});
  for (const Step& step : steps) {
    SendLine(step.line);
    ReadReply();
    const int nCode = GetReplyCode();
    if (nCode != step.nRequired)
      return Fail(nCode);
  }
  WriteHeaders(msg);
  SendLine(StuffDots(msg.m_strBody.toUtf8()));
  SendLine("\r\n.");
  ReadReply();
  const int nCode = GetReplyCode();
  if (nCode != 250)
    return Fail(nCode);
  return 1;
}

void CSMTPSocket::WriteHeaders(const CMsg& msg)
{
  const QStringList lines = msg.WriteHeaders();
  for (const QString& line : lines) SendLine(line.toUtf8());
}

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

int CSMTPSocket::StartTimer(int nMilliseconds)
{
  if (nMilliseconds <= 0) {
    Log("Unable to create Timer!\r\n");
    return 0;
  }
  m_period = std::chrono::milliseconds(nMilliseconds);
  m_tickStart = std::chrono::steady_clock::now();
  m_nextTick = m_tickStart + m_period;
  m_nTimerID = g_nNextTimerId++;
  if (m_nTimerID <= 0) {
    g_nNextTimerId = 2;
    m_nTimerID = 1;
  }
  return m_nTimerID;
}

bool CSMTPSocket::StopTimer()
{
  m_nTimerID = 0;
  return true;
}

bool CSMTPSocket::OnMessagePending()
{
  const auto now = std::chrono::steady_clock::now();
  if (m_nTimerID != 0 && now >= m_nextTick) {
    // Ticks that passed while nobody waited count once, like a timer
    // message that is waiting in the queue.
    const auto elapsed = now - m_tickStart;
    m_nextTick = m_tickStart + (elapsed / m_period + 1) * m_period;
    Log("Canceling Blocking Call!!\r\n");
    CancelBlockingCall();
    return false;
  }
  return CBlockingSocket::OnMessagePending();
}
