// The header block and the header texts made at sending time.
#include <unistd.h>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "model/CMsg.h"
#include "model/CTime.h"
#include "platform/TimeZoneInfo.h"

namespace {
unsigned long g_nMessageCount = 0;

// One header line completed the way the sender completes lines.
QString Line(const QString& text)
{
  return text + QLatin1String("\r\n");
}
}  // namespace

QStringList CMsg::WriteHeaders() const
{
  QStringList lines;
  lines << Line(QStringLiteral("Message-ID: %1").arg(MakeMessageId()));
  lines << Line(QStringLiteral("Date: %1").arg(FormatMailDate()));
  lines << Line(QStringLiteral("From: %1 <%2>").arg(m_strFromName, m_strFromAddress));
  lines << Line(QStringLiteral("Subject: %1").arg(m_strSubject));
  if (!m_strEnvelopeFrom.isEmpty())
    lines << Line(QStringLiteral("Sender: <%1>").arg(m_strEnvelopeFrom));
  lines << Line(QStringLiteral("To: %1 <%2>").arg(m_strToName, m_strToAddress));
  if (!m_strCcAddress.isEmpty())
    lines << Line(QStringLiteral("Cc: <%1>").arg(m_strCcAddress));
  if (!m_strResentFrom.isEmpty())
    lines << Line(QStringLiteral("Resent-From: <%1>").arg(m_strResentFrom));
  if (!m_strMimeVersion.isEmpty()) {
    lines << Line(QStringLiteral("MIME-Version: %1").arg(m_strMimeVersion));
    lines << Line(QStringLiteral("Content-Type: %1").arg(m_strContentType));
    lines << Line(QStringLiteral("Content-Transfer-Encoding: %1").arg(m_strTransferEncoding));
  }
  if (!m_strExtraHeaders.isEmpty()) {
    // Sent as one line of its own; completed only when it lacks an ending.
    const QString& x = m_strExtraHeaders;
    const bool bEnded =
        x.endsWith(QLatin1Char('\n')) || (x.size() >= 2 && x.at(x.size() - 2) == QLatin1Char('\r'));
    lines << (bEnded ? x : Line(x));
  }
  lines << QStringLiteral("\r\n");
  return lines;
}

QString CMsg::FormatMailDate()
{
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const CTime now = CTime::GetCurrentTime();
  std::tm tm{};
  if (!now.GetLocalTm(tm))
    return QString();
  const int nBias = platform::QueryTimeZone(now.GetTime()).EffectiveBias();
  const int nAbs = std::abs(nBias);
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %02d %02d:%02d:%02d %c%02d%02d",
                kDays[tm.tm_wday % 7], tm.tm_mday, kMonths[tm.tm_mon % 12], tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec, nBias <= 0 ? '+' : '-', nAbs / 60, nAbs % 60);
  return QString::fromLatin1(buf);
}

QString CMsg::MakeMessageId()
{
  std::tm tm{};
  CTime::GetCurrentTime().GetLocalTm(tm);
  char host[100] = {};
  if (::gethostname(host, sizeof host - 1) != 0)
    std::snprintf(host, sizeof host, "localhost");
  char buf[128];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d.%lu@%s", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year, tm.tm_hour, tm.tm_min, tm.tm_sec, g_nMessageCount, host);
  ++g_nMessageCount;
  return QString::fromLatin1(buf);
}
