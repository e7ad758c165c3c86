/*
 * Posts one form over HTTP or HTTPS and keeps the caller waiting in a local event loop until an
 * answer, a failure or the deadline. The typed address is first turned into a full URL; then a
 * loop sends the form, one pass per hop, and a 307 or 308 answer starts another pass if its target
 * has the same origin. One timer and one network manager serve all passes, while the request and
 * reply are made anew. The response string carries the reply text on success and the error text on
 * failure.
 */
#include "actions/WebPost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "Strings.h"
#include "platform/BlockingSocket.h"

namespace {
constexpr int kMaxRedirects = 5;

// The URL as typed: "http://" or "https://" where it starts (also after
// other text, as it always was found), else plain HTTP. Path and query keep
// their case; a port in the URL wins over the default one.
QUrl ParseUrl(const QString& strUrl, std::uint16_t nDefaultPort, QString& strError)
{
  QString text = strUrl.trimmed();
  const qsizetype nHttps = text.indexOf(QLatin1String("https://"), 0, Qt::CaseInsensitive);
  const qsizetype nHttp = text.indexOf(QLatin1String("http://"), 0, Qt::CaseInsensitive);
  qsizetype nStart = -1;
  if (nHttps >= 0 && (nHttp < 0 || nHttps < nHttp))
    nStart = nHttps;
  else if (nHttp >= 0)
    nStart = nHttp;
  if (nStart >= 0)
    text = text.mid(nStart);
  else if (text.contains(QLatin1String("://")))
    text.clear();  // another scheme
  else
    text.prepend(QLatin1String("http://"));
  QUrl url(text, QUrl::TolerantMode);
  // An empty QUrl is the failure signal that HttpRequest tests; the message travels in strError.
  if (text.isEmpty() || !url.isValid() || url.host().isEmpty()) {
    strError = QCoreApplication::translate(
                   "WebPost",
                   "Unable to post to the web: \"%1\" is not an http:// or https:// "
                   "address.")
                   .arg(strUrl);
    return QUrl();
  }
  url.setScheme(url.scheme().toLower());
  // An https URL without a port keeps -1 and so goes to 443; nDefaultPort applies to http alone.
  if (url.port() < 0 && url.scheme() == QLatin1String("http"))
    url.setPort(nDefaultPort);
  if (url.path().isEmpty())
    url.setPath(QStringLiteral("/"));
  return url;
}

bool SameOrigin(const QUrl& a, const QUrl& b)
{
  const int nDefault = a.scheme() == QLatin1String("https") ? 443 : 80;
  return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(nDefault) == b.port(nDefault);
}
}  // namespace

int HttpRequest(const QString& strUrl, const QString& strFormData, QString& strResponse,
                std::uint16_t nPort, int nTimeoutMs)
{
  strResponse.clear();
  QUrl url = ParseUrl(strUrl, nPort, strResponse);
  if (url.isEmpty())
    return -1;

  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  const QByteArray body = strFormData.toUtf8();
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  // The deadline and a finished reply both quit the same loop; this flag tells them apart
  // afterwards.
  bool bTimedOut = false;
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    bTimedOut = true;
    loop.quit();
  });
  deadline.start(nTimeoutMs);  // one limit for the whole post, redirects included

  for (int nHop = 0;; ++nHop) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, LoadString(AFX_IDS_APP_TITLE));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Redirects are judged here: the form goes to no other server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces the whole list, so the system's certificates are joined with the
    // extra ones to keep public servers verifiable.
    const QList<QSslCertificate> extra = platform::CBlockingSocket::TrustedCaCertificates();
    if (!extra.isEmpty())
      tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    request.setSslConfiguration(tls);

    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    // The reply is not used: only a little of it is kept, the rest is
    // read and dropped so that a huge answer costs no memory.
    QByteArray kept;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
      // With 60 KiB kept, a 64 KiB piece adds just its first 4 KiB; later pieces are still read,
      // then dropped.
      while (reply->bytesAvailable() > 0) {
        const QByteArray piece = reply->read(64 * 1024);
        if (kept.size() < kMaxKeptReply)
          kept += piece.left(kMaxKeptReply - kept.size());
      }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The program's end cancels sockets' blocking calls; this wait too.
    QTimer cancelCheck;
    QObject::connect(&cancelCheck, &QTimer::timeout, reply.get(), [&reply] {
      if (platform::AllBlockingCallsCancelled())
        reply->abort();
    });
    cancelCheck.start(100);
    // A reply that has already finished would not quit the loop again, and the wait would last
    // until the deadline. User input is held back meanwhile, so clicks and keys cannot re-enter
    // the program from here.
    if (!reply->isFinished())
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Tested before the status, because a late reply may already have delivered a 200 header
    // without its full body.
    if (bTimedOut) {
      reply->abort();
      strResponse = QCoreApplication::translate(
                        "WebPost", "Unable to post to %1: no complete answer within %2 seconds.")
                        .arg(url.toDisplayString(), QString::number(nTimeoutMs / 1000.0));
      return -1;
    }
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status no HTTP answer came, as with an unknown host or a refused connection, so
    // the network error is reported.
    if (!code.isValid()) {
      strResponse = QCoreApplication::translate("WebPost", "Unable to post to %1: %2")
                        .arg(url.toDisplayString(), reply->errorString());
      return -1;
    }
    const int nStatus = code.toInt();
    const QString strReason =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (nStatus == 307 || nStatus == 308) {
      const QUrl next =
          url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location")), QUrl::StrictMode));
      if (!next.isValid() || !SameOrigin(url, next)) {
        strResponse = QCoreApplication::translate(
                          "WebPost",
                          "Unable to post to %1: the server sent the form on to %2, another "
                          "server; it was not sent there.")
                          .arg(url.toDisplayString(), next.toDisplayString());
        return -1;
      }
      // nHop starts at 0, so passes 0 to 4 may move on and a redirect on pass 5, the sixth post,
      // fails.
      if (nHop >= kMaxRedirects) {
        strResponse = QCoreApplication::translate(
                          "WebPost", "Unable to post to %1: more than %2 redirections.")
                          .arg(QUrl(strUrl).toDisplayString())
                          .arg(kMaxRedirects);
        return -1;
      }
      url = next;
      continue;
    }
    if (nStatus >= 400 || nStatus < 200) {
      strResponse =
          QCoreApplication::translate("WebPost", "Unable to post to %1: the server answered %2 %3.")
              .arg(url.toDisplayString())
              .arg(nStatus)
              .arg(strReason)
              .trimmed();
      return -1;
    }
    // 2xx, or 301, 302, 303: the server took the form; where it points next
    // is a page to show, not a place to post to.
    strResponse = QString::fromUtf8(kept);
    return 0;
  }
}
