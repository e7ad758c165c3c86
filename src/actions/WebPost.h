#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// Reader of the computer's IPv4 address table.
class CAddressTable {
 public:
  static constexpr int kMaxAddresses = 50;

  CAddressTable() = default;
  ~CAddressTable() = default;

  bool Init();
  // Dotted addresses in table order (ascending), at most kMaxAddresses.
  bool GetLocalAddresses(QStringList& list);

  bool m_bInit = false;
};

// True when some local IPv4 address is neither 127.0.0.1 nor 0.0.0.0.
bool IsConnected();

constexpr std::uint16_t kDefaultHttpPort = 80;
constexpr int kDefaultHttpTimeoutMs = 60000;

// One HTTP POST of form data. Returns 0 when the server answered 200 (the
// body is then in strResponse), else -1 with strResponse empty or holding
// the error text. nPort and nTimeoutMs are for tests; a server that accepts
// and never answers is given up after nTimeoutMs.
int HttpRequest(const QString& strUrl, const QString& strFormData, QString& strResponse,
                std::uint16_t nPort = kDefaultHttpPort, int nTimeoutMs = kDefaultHttpTimeoutMs);
