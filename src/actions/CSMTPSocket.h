#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>

#include "platform/BlockingSocket.h"

class CMsg;
class QIODevice;

// How long each step may wait for the server, after RFC 5321 4.5.3.2.
struct CSMTPTimeouts {
  int nGreetingMs = 5 * 60 * 1000;  // connect, greeting, EHLO/HELO, STARTTLS, AUTH
  int nMailMs = 5 * 60 * 1000;      // MAIL and each RCPT
  int nDataMs = 2 * 60 * 1000;      // DATA
  int nBlockMs = 3 * 60 * 1000;     // sending each block of the message
  int nFinalMs = 10 * 60 * 1000;    // the reply to the final "."
  int nQuitMs = 30 * 1000;          // the message is decided by then

  static CSMTPTimeouts All(int nMs) { return {nMs, nMs, nMs, nMs, nMs, nMs}; }
};

// How the connection is protected and whether the client logs in.
enum : int { SMTP_SECURITY_NONE = 0, SMTP_SECURITY_STARTTLS = 1, SMTP_SECURITY_TLS = 2 };

struct CSMTPLogin {
  int nSecurity = SMTP_SECURITY_NONE;
  bool bLogin = false;
  QString strUser;
  QString strPassword;
  bool bAllowPlainLogin = false;  // the user agreed to send it unencrypted
};

// Speaks SMTP (EHLO or HELO, STARTTLS, AUTH, MAIL FROM, RCPT TO, DATA,
// QUIT) over a blocking socket. Every step has its own deadline, after which
// the waiting call is cancelled; a reply is read line by line up to its final
// line, whatever the packet boundaries.
class CSMTPSocket : public platform::CBlockingSocket {
 public:
  static constexpr int kReplySize = 1024;

  explicit CSMTPSocket(const QString& strServer);

  // Result numbers: 1 done; -1 failed without a refusal code (no connection,
  // greeting refused, silence, closed, garbage, TLS or login trouble); -N
  // refused with code N. m_strLastReply then says what happened.
  int Connect(const QString& strHost, std::uint16_t nPort);
  int SendLine(const QByteArray& text);
  void ReadReply();
  int GetReplyCode();
  int SendMail(const CMsg& msg, QIODevice* pLog);
  static QByteArray StuffDots(const QByteArray& body);
  // Bare CR or LF become CR LF, so no line can end the data early.
  static QByteArray NormalizeLineEnds(const QByteArray& body);

  // The error text when a message must not be sent: a line break in a value
  // that reaches a command or header line, or an address that cannot be put
  // between angle brackets. Empty when the message is fit to send.
  static QString CheckMessage(const CMsg& msg);
  // The addresses of a To or Cc field, split at "," and ";".
  static QStringList SplitAddresses(const QString& strField);

  // The name this machine gives in EHLO and HELO.
  static QString LocalDomain();

  void SetTimeouts(const CSMTPTimeouts& timeouts) { m_timeouts = timeouts; }
  // The last reply did not come (silence, closed, broken): a QUIT would
  // only wait in vain.
  bool PeerGone() const { return m_replyEnd != ReplyEnd::Complete; }
  void SetLogin(const CSMTPLogin& login) { m_login = login; }
  // Starts the deadline of the next step.
  void StartStep(int nMilliseconds);
  int Fail(int nCode) { return -nCode; }
  void Log(const QByteArray& text);

  QByteArray m_szReply;  // the reply being collected, at most 1023 bytes
  QIODevice* m_pLog = nullptr;
  QString m_strLastReply;
  QString m_strServer;
  QStringList m_listExtensions;  // EHLO keywords, upper case, with their parameters

  // Per socket, so exchanges on several threads keep apart.
  char m_szReceive[kReplySize] = {};

 protected:
  bool OnMessagePending() override;

 private:
  enum class ReplyEnd { Complete, Closed, Silent, Failed };

  // One command and its reply; true when the reply carries nRequired.
  // Otherwise m_strLastReply says what went wrong and nCode holds the code
  // (0 when there was none).
  bool Step(const QByteArray& line, const QString& strWhat, int nRequired, int nTimeoutMs,
            int& nCode, const QByteArray& logLine = QByteArray());
  // Sets m_strLastReply for a reply that did not come as it should.
  void DescribeFailure(const QString& strWhat, int nCode);
  bool Hello();
  bool HasExtension(const char* pszKeyword) const;
  QString ExtensionParams(const char* pszKeyword) const;
  // The TLS handshake on the open connection; false with the text set.
  bool Secure();
  int StartTlsStep();
  int LoginStep();
  bool SendData(const QByteArray& data);

  CSMTPTimeouts m_timeouts;
  CSMTPLogin m_login;
  QByteArray m_pending;  // received bytes after the last complete line
  ReplyEnd m_replyEnd = ReplyEnd::Complete;
  bool m_bEhlo = false;
  std::chrono::steady_clock::time_point m_deadline;
  bool m_bDeadline = false;
};
