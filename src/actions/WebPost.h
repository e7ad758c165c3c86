#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

constexpr std::uint16_t kDefaultHttpPort = 80;
constexpr int kDefaultHttpTimeoutMs = 60000;
// How much of a reply is kept; the rest is read and dropped.
constexpr qsizetype kMaxKeptReply = 64 * 1024;

// One HTTP or HTTPS POST of form data. Returns 0 when the server took it
// (2xx, or 301/302/303 pointing elsewhere), with the first kMaxKeptReply
// bytes of the reply in strResponse; else -1 with the failure's text there
// (status, unknown host, refusal, time-out, certificate). nTimeoutMs bounds
// the whole post, redirects included; 307 and 308 are followed, form and
// method kept, at most 5 times and only to the same scheme, host and port.
// nPort is the port of http:// URLs that name none.
int HttpRequest(const QString& strUrl, const QString& strFormData, QString& strResponse,
                std::uint16_t nPort = kDefaultHttpPort, int nTimeoutMs = kDefaultHttpTimeoutMs);
