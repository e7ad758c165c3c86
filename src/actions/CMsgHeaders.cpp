// The header block and the header texts made at sending time.
#include <unistd.h>
#include <QByteArray>
#include <QRandomGenerator>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "actions/CMsgHeaders.h"
#include "actions/CSMTPSocket.h"
#include "model/CMsg.h"
#include "model/CTime.h"
#include "platform/TimeZoneInfo.h"

namespace {
// Atomic, so messages made at once on several threads get different numbers from MakeMessageId.
std::atomic<unsigned long> g_nMessageCount{0};

// One header line completed the way the sender completes lines.
QString Line(const QString& text)
{
  return text + QLatin1String("\r\n");
}

// The limit is 0x7E, so the DEL character counts as not ASCII, while line breaks and other low
// control characters pass.
bool IsAscii(const QString& s)
{
  for (const QChar c : s) {
    if (c.unicode() > 0x7E)
      return false;
  }
  return true;
}

// RFC 2047 encoded words, each short enough for a header line, cut only
// between characters.
QString EncodeWords(const QString& text)
{
  if (IsAscii(text))
    return text;
  constexpr qsizetype kMaxBytes = 39;  // 52 characters of base64, a line of 78 with "Subject: "
  QStringList words;
  QByteArray chunk;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair is taken as one character of two units; converted singly, its halves would
    // not give valid UTF-8. Such a character has 4 bytes, so nine of them fill 36 bytes and the
    // tenth, which would make 40, starts a new word.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray bytes = text.mid(i, n).toUtf8();
    if (chunk.size() + bytes.size() > kMaxBytes) {
      words << QStringLiteral("=?UTF-8?B?%1?=").arg(QString::fromLatin1(chunk.toBase64()));
      chunk.clear();
    }
    chunk += bytes;
    i += n;
  }
  if (!chunk.isEmpty())
    words << QStringLiteral("=?UTF-8?B?%1?=").arg(QString::fromLatin1(chunk.toBase64()));
  // A line break followed by a blank continues the header line. Readers drop the blank between two
  // encoded words, so the text joins without a gap.
  return words.join(QLatin1String("\r\n "));
}

QString Bracketed(const QStringList& addresses)
{
  QStringList out;
  for (const QString& a : addresses) out << QLatin1Char('<') + a + QLatin1Char('>');
  return out.join(QLatin1String(", "));
}

// Quoted-printable of CR LF separated lines (RFC 2045 6.7).
QByteArray QuotedPrintable(const QByteArray& text)
{
  static const char kHex[] = "0123456789ABCDEF";
  QByteArray out;
  // Lines are split at LF and lose their CR here, so that only real characters get encoded; the
  // breaks are put back as CR LF. Text that ends in a break yields an empty last piece, which
  // keeps that break.
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype l = 0; l < lines.size(); ++l) {
    QByteArray line = lines[l];
    if (line.endsWith('\r'))
      line.chop(1);
    qsizetype col = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      const bool bLast = i + 1 == line.size();
      QByteArray piece;
      // The equals sign becomes =3D and the two UTF-8 bytes of é become =C3=A9. A blank or tab at
      // the end of a line is encoded too, as it could be stripped on the way.
      if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !bLast))
        piece = QByteArray(1, static_cast<char>(c));
      else
        piece = QByteArray{"="} + kHex[c >> 4] + kHex[c & 15];
      // A line may have 76 characters, and 75 leaves room for the = of a soft break. At column 74
      // a piece of 3 would reach 77, so the break comes first; the last piece needs no = after it
      // and may fill column 76.
      if (col + piece.size() > (bLast ? 76 : 75)) {
        out += "=\r\n";
        col = 0;
      }
      out += piece;
      col += piece.size();
    }
    if (l + 1 < lines.size())
      out += "\r\n";
  }
  return out;
}
}  // namespace

bool NeedsEightBit(const CMsg& msg)
{
  return msg.m_strMimeVersion.isEmpty() && !IsAscii(msg.m_strBody);
}

QByteArray EncodeBody(const CMsg& msg, bool b8BitMime)
{
  if (!NeedsEightBit(msg) || b8BitMime)
    return msg.m_strBody.toUtf8();
  return QuotedPrintable(CSMTPSocket::NormalizeLineEnds(msg.m_strBody.toUtf8()));
}

QStringList WriteHeaders(const CMsg& msg, bool b8BitMime)
{
  QStringList lines;
  lines << Line(QStringLiteral("Message-ID: %1").arg(MakeMessageId()));
  lines << Line(QStringLiteral("Date: %1").arg(FormatMailDate()));
  lines << Line(
      QStringLiteral("From: %1 <%2>").arg(EncodeWords(msg.m_strFromName), msg.m_strFromAddress));
  lines << Line(QStringLiteral("Subject: %1").arg(EncodeWords(msg.m_strSubject)));
  if (!msg.m_strEnvelopeFrom.isEmpty())
    lines << Line(QStringLiteral("Sender: <%1>").arg(msg.m_strEnvelopeFrom));
  lines << Line(QStringLiteral("To: %1 %2")
                    .arg(EncodeWords(msg.m_strToName),
                         Bracketed(CSMTPSocket::SplitAddresses(msg.m_strToAddress))));
  const QStringList cc = CSMTPSocket::SplitAddresses(msg.m_strCcAddress);
  if (!cc.isEmpty())
    lines << Line(QStringLiteral("Cc: %1").arg(Bracketed(cc)));
  if (!msg.m_strResentFrom.isEmpty())
    lines << Line(QStringLiteral("Resent-From: <%1>").arg(msg.m_strResentFrom));
  if (!msg.m_strMimeVersion.isEmpty()) {
    lines << Line(QStringLiteral("MIME-Version: %1").arg(msg.m_strMimeVersion));
    lines << Line(QStringLiteral("Content-Type: %1").arg(msg.m_strContentType));
    lines << Line(
        QStringLiteral("Content-Transfer-Encoding: %1").arg(msg.m_strTransferEncoding));
  } else if (NeedsEightBit(msg)) {
    lines << Line(QStringLiteral("MIME-Version: 1.0"));
    lines << Line(QStringLiteral("Content-Type: text/plain; charset=UTF-8"));
    lines << Line(
        QStringLiteral("Content-Transfer-Encoding: %1")
            .arg(b8BitMime ? QStringLiteral("8bit") : QStringLiteral("quoted-printable")));
  }
  if (!msg.m_strExtraHeaders.isEmpty()) {
    // Sent as one line of its own; completed only when it lacks an ending.
    const QString& x = msg.m_strExtraHeaders;
    const bool bEnded =
        x.endsWith(QLatin1Char('\n')) || (x.size() >= 2 && x.at(x.size() - 2) == QLatin1Char('\r'));
    lines << (bEnded ? x : Line(x));
  }
  lines << QStringLiteral("\r\n");
  return lines;
}

QString FormatMailDate()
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

QString MakeMessageId()
{
  std::tm tm{};
  CTime::GetCurrentTime().GetLocalTm(tm);
  char host[100] = {};
  if (::gethostname(host, sizeof host - 1) != 0)
    std::snprintf(host, sizeof host, "localhost");
  // The random part keeps identifiers apart across runs and processes that
  // share a second and a counter value.
  const quint64 nRandom = QRandomGenerator::system()->generate64();
  char buf[200];
  std::snprintf(buf, sizeof buf, "<%02d%02d%02d%02d%02d%02d.%lu.%016llx@%s>", tm.tm_mon + 1,
                tm.tm_mday, tm.tm_year, tm.tm_hour, tm.tm_min, tm.tm_sec, g_nMessageCount++,
                static_cast<unsigned long long>(nRandom), host);
  return QString::fromLatin1(buf);
}
