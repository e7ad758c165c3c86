#include "actions/WebPost.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "Strings.h"
#include "platform/AddressTable.h"
#include "platform/BlockingSocket.h"

bool CAddressTable::Init()
{
  // The table is readable when the system can list it at all.
  m_bInit = platform::ReadAddressTable(0).has_value();
  return m_bInit;
}

bool CAddressTable::GetLocalAddresses(QStringList& list)
{
  if (!m_bInit)
    return false;
  list.clear();
  const auto table = platform::ReadAddressTable(kMaxAddresses);
  if (!table)
    return false;
  for (const platform::IPv4Address& a : *table)
    list << QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
  return true;
}

bool IsConnected()
{
  CAddressTable table;
  if (!table.Init())
    return false;
  QStringList list;
  table.GetLocalAddresses(list);
  for (const QString& s : list) {
    if (s != QLatin1String("127.0.0.1") && s != QLatin1String("0.0.0.0"))
      return true;
  }
  return false;
}

namespace {
// Error numbers of the Windows Internet layer, so the texts read as they
// always have.
int InternetErrorNumber(QNetworkReply::NetworkError e)
{
  switch (e) {
    case QNetworkReply::HostNotFoundError:
      return 12007;
    case QNetworkReply::ConnectionRefusedError:
      return 12029;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
      return 12002;
    case QNetworkReply::RemoteHostClosedError:
      return 12030;
    default:
      return 12000 + static_cast<int>(e);
  }
}

QString InetError(int nNumber, const QString& strText)
{
  return QStringLiteral("CInetException (SendRequest): %1, %2").arg(nNumber).arg(strText);
}
}  // namespace

int HttpRequest(const QString& strUrl, const QString& strFormData, QString& strResponse,
                std::uint16_t nPort, int nTimeoutMs)
{
  strResponse.clear();
  const QString lower = strUrl.toLower();
  const qsizetype p = lower.indexOf(QLatin1String("http://"));
  const qsizetype hostStart = p >= 0 ? p + 7 : 0;
  QString strServer;
  QString strObject;
  const qsizetype slash =
      hostStart < lower.size() ? lower.indexOf(QLatin1Char('/'), hostStart) : -1;
  if (slash >= 0) {
    strServer = lower.mid(hostStart, slash - hostStart);
    strObject = lower.mid(slash + 1);
  } else {
    strServer = lower.mid(hostStart);
    strObject = QStringLiteral("/");
  }

  // The server text is taken whole, so "host:8080" is a name that does not
  // resolve, as it always was.
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(strServer, QUrl::StrictMode);
  if (strServer.isEmpty() || !url.isValid() || url.host().isEmpty()) {
    strResponse = InetError(12007, QStringLiteral("Host %1 not found").arg(strServer));
    return -1;
  }
  url.setPort(nPort);
  // The request line always carries one leading "/" before the object.
  QString strPath =
      strObject.startsWith(QLatin1Char('/')) ? strObject : QLatin1Char('/') + strObject;
  const qsizetype q = strPath.indexOf(QLatin1Char('?'));
  if (q >= 0) {
    url.setQuery(strPath.mid(q + 1), QUrl::TolerantMode);
    strPath.truncate(q);
  }
  url.setPath(strPath, QUrl::TolerantMode);
  if (!url.isValid()) {
    strResponse = QStringLiteral("General Exception (SendRequest)");
    return -1;
  }

  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, LoadString(AFX_IDS_APP_TITLE));
  request.setHeader(QNetworkRequest::ContentTypeHeader,
                    QStringLiteral("application/x-www-form-urlencoded"));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setTransferTimeout(nTimeoutMs);

  QNetworkReply* reply = manager.post(request, strFormData.toUtf8());
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The program's end cancels sockets' blocking calls; this wait too.
  QTimer cancelCheck;
  QObject::connect(&cancelCheck, &QTimer::timeout, reply, [reply] {
    if (platform::AllBlockingCallsCancelled())
      reply->abort();
  });
  cancelCheck.start(100);
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);

  int nStatus = -1;
  const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (code.isValid()) {
    if (code.toInt() == 200) {
      strResponse = QString::fromUtf8(reply->readAll());
      nStatus = 0;
    }
  } else if (reply->error() != QNetworkReply::NoError) {
    strResponse = InetError(InternetErrorNumber(reply->error()), reply->errorString());
  } else {
    strResponse = QStringLiteral("General Exception (SendRequest)");
  }
  delete reply;
  return nStatus;
}
