#pragma once
#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>

#include "platform/BlockingSocket.h"

class CMsg;
class QIODevice;

// Speaks the minimal SMTP dialogue (HELO, MAIL FROM, RCPT TO, DATA, QUIT)
// over a blocking socket. A periodic watchdog cancels whatever call is
// waiting when it ticks, so a silent server costs at most one period per
// step.
class CSMTPSocket : public platform::CBlockingSocket {
 public:
  static constexpr int kReplySize = 1024;
  static constexpr int kDefaultWatchdogMs = 20000;

  explicit CSMTPSocket(const QString& strServer);

  // Result numbers: 1 done, -1 no connection or greeting not 220, -N refused
  // with code N, 0 no code at all.
  int Connect(const QString& strHost, std::uint16_t nPort);
  int SendLine(const QByteArray& text);
  void ReadReply();
  int GetReplyCode();
  int SendMail(const CMsg& msg, QIODevice* pLog);
  void WriteHeaders(const CMsg& msg);
  static QByteArray StuffDots(const QByteArray& body);

  // The error text when a message must not be sent because a line break in
  // an address, the subject or a header value would start a new command or
  // header line; empty when the message is fit to send.
  static QString CheckMessage(const CMsg& msg);

  int StartTimer(int nMilliseconds);
  bool StopTimer();
  int Fail(int nCode) { return -nCode; }
  void Log(const QByteArray& text);

  QByteArray m_szReply;  // the reply being collected, at most 1023 bytes
  QIODevice* m_pLog = nullptr;
  QString m_strLastReply;
  int m_nTimerID = 0;
  QString m_strServer;

  // Per socket, so exchanges on several threads keep apart.
  char m_szReceive[kReplySize] = {};
  bool m_bNewReply = true;

 protected:
  bool OnMessagePending() override;

 private:
  std::chrono::steady_clock::time_point m_tickStart;
  std::chrono::steady_clock::time_point m_nextTick;
  std::chrono::milliseconds m_period{0};
};
