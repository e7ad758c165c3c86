/*
 * Syncs local calendar items with one collection on a CalDAV server, as a chain of asynchronous
 * requests of which one is in flight at a time. Start copies the input and queues the first step;
 * Discover, FindHome and FindCalendarIn look for the collection unless an earlier sync already
 * found it. List then compares ETags, Fetch loads the bodies that differ, and Decide turns local
 * items, tombstones and remote items into received entries and a queue of writes, which NextWrite
 * sends one after another. Each reply handler starts the next step or ends the sync through Fail
 * or Finish, and both report by the finished signal. The steps share the m_ members, which Start
 * resets, so their order matters.
 */
#include "calendar/CalDavClient.h"
#include "calendar/Logging.h"

#include <libical/ical.h>
#include <QCoreApplication>

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// One <response> of a multistatus, with the properties its 200 propstat gave.
struct DavResponse {
  QString strHref;
  int nStatus = 0;  // the response's own status (multiget), 0 when none
  QString strETag;
  bool bCollection = false;
  bool bCalendar = false;
  QString strPrincipal;
  QString strHome;
  QByteArray data;
};

// Takes the second word of the status line: "HTTP/1.1 404 Not Found" gives 404. A line without a
// number there gives 0, which the callers read as no status.
int StatusOf(const QString& strLine)
{
  // "HTTP/1.1 200 OK"
  return strLine.trimmed().section(QLatin1Char(' '), 1, 1).toInt();
}

// Walks the XML with a stack of open elements, so that a name counts only under the right parent:
// an href means something different inside response, current-user-principal and calendar-home-set.
// Returns false for malformed XML or when no multistatus element was seen; out may then already
// hold some responses.
bool ParseMultistatus(const QByteArray& xml, std::vector<DavResponse>& out)
{
  QXmlStreamReader x(xml);
  std::vector<std::pair<QString, QString>> stack;  // namespace, name
  DavResponse resp;
  // Values wait here until the propstat closes, because its status can come after the properties
  // it applies to.
  DavResponse props;  // the current propstat's
  QString strText;
  bool bMultistatus = false;
  auto parentIs = [&](const QString& ns, const char* name) {
    // The top of the stack is the current element, so its parent is one below; the root element
    // has none.
    return stack.size() >= 2 && stack[stack.size() - 2].first == ns &&
           stack[stack.size() - 2].second == QLatin1String(name);
  };
  while (!x.atEnd()) {
    switch (x.readNext()) {
      case QXmlStreamReader::StartElement:
        stack.emplace_back(x.namespaceUri().toString(), x.name().toString());
        strText.clear();
        if (stack.back().first == kDav) {
          if (stack.back().second == QLatin1String("multistatus"))
            bMultistatus = true;
          else if (stack.back().second == QLatin1String("response"))
            resp = DavResponse();
          else if (stack.back().second == QLatin1String("propstat"))
            props = DavResponse();
          else if (stack.back().second == QLatin1String("collection") &&
                   parentIs(kDav, "resourcetype"))
            props.bCollection = true;
        } else if (stack.back().first == kCalDav &&
                   stack.back().second == QLatin1String("calendar") &&
                   parentIs(kDav, "resourcetype")) {
          props.bCalendar = true;
        }
        break;
      case QXmlStreamReader::Characters:
        // Appended, not assigned: the reader may deliver one text in several pieces.
        strText += x.text();
        break;
      case QXmlStreamReader::EndElement: {
        if (stack.empty())
          return false;
        // A copy, so the names stay valid whatever happens to the stack.
        const auto [ns, name] = stack.back();
        if (ns == kDav) {
          if (name == QLatin1String("href")) {
            if (parentIs(kDav, "response"))
              resp.strHref = strText.trimmed();
            else if (parentIs(kDav, "current-user-principal"))
              props.strPrincipal = strText.trimmed();
            else if (parentIs(kCalDav, "calendar-home-set"))
              props.strHome = strText.trimmed();
          } else if (name == QLatin1String("getetag")) {
            props.strETag = strText.trimmed();
          } else if (name == QLatin1String("status")) {
            if (parentIs(kDav, "propstat"))
              props.nStatus = StatusOf(strText);
            else if (parentIs(kDav, "response"))
              resp.nStatus = StatusOf(strText);
          } else if (name == QLatin1String("propstat")) {
            // Integer division keeps the 2xx class: 200 / 100 is 2, while 404 / 100 is 4 and the
            // properties the server lacks are dropped.
            if (props.nStatus / 100 == 2) {
              // Only filled values are taken over, so a second successful propstat without an ETag
              // does not wipe the one from the first.
              if (!props.strETag.isEmpty())
                resp.strETag = props.strETag;
              resp.bCollection = resp.bCollection || props.bCollection;
              resp.bCalendar = resp.bCalendar || props.bCalendar;
              if (!props.strPrincipal.isEmpty())
                resp.strPrincipal = props.strPrincipal;
              if (!props.strHome.isEmpty())
                resp.strHome = props.strHome;
              if (!props.data.isEmpty())
                resp.data = props.data;
            }
          } else if (name == QLatin1String("response")) {
            out.push_back(resp);
          }
        } else if (ns == kCalDav && name == QLatin1String("calendar-data")) {
          props.data = strText.toUtf8();
        }
        stack.pop_back();
        // Cleared here as well as at each start tag, so a parent's text does not begin with that
        // of its last child.
        strText.clear();
        break;
      }
      default:
        break;
    }
  }
  return bMultistatus && !x.hasError();
}

// strProps goes in as raw XML and is not escaped. It may use the prefixes d and c, which are
// declared here.
QByteArray PropfindBody(const QString& strProps)
{
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
             "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>%1"
             "</d:prop></d:propfind>")
      .arg(strProps)
      .toUtf8();
}

// HTML escaping covers the characters that matter in XML text, so an href holding an ampersand
// does not break the request body.
QString XmlEscaped(const QString& str)
{
  return str.toHtmlEscaped();
}

// The UID of the first event or to-do of a calendar text.
QString UidOf(const QByteArray& ics)
{
  // The parser expects a zero-terminated string, which constData() of a QByteArray provides. The
  // returned tree belongs to this function and has to be freed on the way out.
  icalcomponent* pRoot = icalparser_parse_string(ics.constData());
  if (!pRoot)
    return QString();
  QString strUid;
  for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT}) {
    // The root may itself be the event or to-do, without a surrounding calendar, so its own kind
    // is tested before its children.
    icalcomponent* c =
        icalcomponent_isa(pRoot) == kind ? pRoot : icalcomponent_get_first_component(pRoot, kind);
    if (c && icalcomponent_get_uid(c)) {
      // Copied into a QString before the tree is freed, since libical owns the text it returns.
      strUid = QString::fromUtf8(icalcomponent_get_uid(c));
      break;
    }
  }
  icalcomponent_free(pRoot);
  return strUid;
}

// True for the name localhost and for literal loopback addresses. QHostAddress parses literals
// only and does no name lookup, so another host name gives false even if it would resolve to this
// machine.
bool IsLoopback(const QString& strHost)
{
  if (strHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  const QHostAddress address(strHost);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

// SHA-1 in hex over the text without its DTSTAMP lines, so two exports of an unchanged item give
// the same hash. The order of the lines and their remaining characters still count.
QString CalDavHash(const QByteArray& ics)
{
  // DTSTAMP is the moment of the export, not a change of the item.
  QByteArray text;
  for (const QByteArray& line : ics.split('\n'))
    if (!line.startsWith("DTSTAMP"))
      text += line + '\n';
  return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

CCalDavClient::CCalDavClient(QObject* pParent)
    : QObject(pParent), m_pNet(new QNetworkAccessManager(this))
{
  // Credentials go only where the user pointed; no proxy either, as for the
  // program's other network calls.
  m_pNet->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  m_pNet->setProxy(QNetworkProxy::NoProxy);
}

// The reply is disconnected before the abort, because abort() emits finished and the handler would
// otherwise run on an object being destroyed. The reply itself is a child of the network manager
// and goes with it.
CCalDavClient::~CCalDavClient()
{
  if (m_pCurrent) {
    m_pCurrent->disconnect(this);
    m_pCurrent->abort();
  }
}

// Returns false, with no signal, when a sync is already running. Otherwise it returns true and
// even a bad address is reported through the signal, so a caller can rely on Start returning
// first.
bool CCalDavClient::Start(const CCalDavSyncInput& input)
{
  if (m_bRunning)
    return false;
  m_bRunning = true;
  // A copy, because the later steps read the account, items and tombstones long after Start has
  // returned.
  m_in = input;
  m_out = CCalDavSyncResult();
  m_remote.clear();
  m_remoteETag.clear();
  m_fetched.clear();
  m_collection = QUrl();
  // A sync that failed part way can leave unsent writes behind; they must not run in the next one.
  m_writes.clear();

  const QUrl url(input.account.strUrl.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
    // Reported after Start returns, as every other outcome.
    QMetaObject::invokeMethod(
        this,
        [this] {
          Fail(QCoreApplication::translate(
                   "CalDavClient",
                   "The calendar server's address \"%1\" is not an http:// or "
                   "https:// address.")
                   .arg(m_in.account.strUrl));
        },
        Qt::QueuedConnection);
    return true;
  }
  // Plain http is refused only when there is a user name to send with it; without one no
  // Authorization header is made, so a remote http address passes.
  if (url.scheme() == QLatin1String("http") && !IsLoopback(url.host()) &&
      !input.account.strUser.isEmpty()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          Fail(QCoreApplication::translate(
              "CalDavClient",
              "The calendar server's address must start with https:// so that "
              "the password does not travel in the clear (http:// is taken "
              "only for this computer)."));
        },
        Qt::QueuedConnection);
    return true;
  }
  // The stored collection is used only if it was found under the same account address. After a
  // change of address the search starts again.
  if (!input.state.strCollection.isEmpty() && input.state.strAccount == input.account.strUrl) {
    m_collection = url.resolved(QUrl(input.state.strCollection));
    QMetaObject::invokeMethod(
        this, [this] { List(); }, Qt::QueuedConnection);
  } else {
    QMetaObject::invokeMethod(
        this, [this] { Discover(); }, Qt::QueuedConnection);
  }
  return true;
}

void CCalDavClient::Abort()
{
  if (!m_bRunning)
    return;
  if (m_pCurrent) {
    // m_pCurrent is cleared and the signal disconnected before abort(), which emits finished at
    // once; otherwise the handler would treat the abort as an answer and report it too.
    QNetworkReply* p = m_pCurrent;
    m_pCurrent = nullptr;
    p->disconnect(this);
    p->abort();
    p->deleteLater();
  }
  Fail(QCoreApplication::translate("CalDavClient", "The sync was stopped."));
}

// Sends one request and calls handler with its reply, whatever the outcome, so each handler has to
// check the status itself. The reply stays valid during the handler and is deleted later by the
// event loop.
void CCalDavClient::Send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                         const QList<QPair<QByteArray, QByteArray>>& headers, Handler handler)
{
  QNetworkRequest request(url);
  // A server that goes silent ends the request with an error after this time, so the sync cannot
  // wait for ever.
  request.setTransferTimeout(m_nTimeoutMs);
  // Basic credentials go along with the first request instead of waiting for a 401. They are
  // encoded as UTF-8 before base64, so names outside ASCII have a fixed form.
  if (!m_in.account.strUser.isEmpty())
    request.setRawHeader("Authorization", "Basic " + (m_in.account.strUser + QLatin1Char(':') +
                                                      m_in.account.strPassword)
                                                         .toUtf8()
                                                         .toBase64());
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  QNetworkReply* pReply = m_pNet->sendCustomRequest(request, verb, body);
  m_pCurrent = pReply;
  connect(pReply, &QNetworkReply::finished, this, [this, pReply, handler] {
    if (m_pCurrent != pReply)
      return;  // aborted
    // Cleared before the handler runs, because the handler usually calls Send, which sets it to
    // the next reply.
    m_pCurrent = nullptr;
    pReply->deleteLater();
    handler(pReply);
  });
}

QString CCalDavClient::Describe(QNetworkReply* pReply) const
{
  const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // User info is cut from the address, since the text is logged and shown and could otherwise
  // carry a password.
  const QString strWhere = pReply->request().url().toString(QUrl::RemoveUserInfo);
  if (nStatus == 401)
    return QCoreApplication::translate(
               "CalDavClient", "The calendar server refused the user name or password (%1).")
        .arg(strWhere);
  // No HTTP status means that no answer came, as with a refused connection or a timeout; Qt's own
  // error text says which.
  if (nStatus == 0)
    return QCoreApplication::translate("CalDavClient",
                                       "Unable to reach the calendar server at %1: %2")
        .arg(strWhere, pReply->errorString());
  // Also covers redirects, which are not followed, and a 207 whose body could not be read.
  return QCoreApplication::translate("CalDavClient", "The calendar server answered %1 %2 for %3.")
      .arg(nStatus)
      .arg(pReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), strWhere);
}

// Does nothing once the sync has ended, so a late failure is not reported a second time. Results
// gathered so far stay in m_out: if the second of three uploads fails, the first is still listed
// as stored.
void CCalDavClient::Fail(const QString& strError)
{
  if (!m_bRunning)
    return;
  m_out.bOk = false;
  m_out.strError = strError;
  qCWarning(lcCalendar).noquote() << "calendar sync failed:" << strError;
  Finish();
}

void CCalDavClient::Finish()
{
  // Reset before the signal, so that a slot may call Start again directly.
  m_bRunning = false;
  // Filled in after a failure too, which lets the next sync skip the search if the collection was
  // already found.
  if (m_collection.isValid())
    m_out.strCollection = m_collection.toString();
  // The signal gets a local copy, because a slot that calls Start resets m_out while the signal is
  // still being delivered.
  const CCalDavSyncResult result = m_out;
  emit finished(result);
}

namespace {
using Headers = QList<QPair<QByteArray, QByteArray>>;
const QByteArray kXml = "application/xml; charset=utf-8";

int Status(QNetworkReply* p)
{
  return p->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Anything but status 207 counts as failure, even a 200 with a body.
bool ReadMultistatus(QNetworkReply* p, std::vector<DavResponse>& out)
{
  return Status(p) == 207 && ParseMultistatus(p->readAll(), out);
}
}  // namespace

// Asks the address the user gave what it is. A calendar is used directly, a named principal leads
// on to FindHome, and otherwise the calendars are looked for right below the address.
void CCalDavClient::Discover()
{
  const QUrl url(m_in.account.strUrl.trimmed());
  Send("PROPFIND", url,
       PropfindBody(QStringLiteral("<d:resourcetype/><d:current-user-principal/>")),
       {{"Depth", "0"}, {"Content-Type", kXml}}, [this, url](QNetworkReply* p) {
         std::vector<DavResponse> rs;
         if (!ReadMultistatus(p, rs) || rs.empty())
           return Fail(Describe(p));
         if (rs.front().bCalendar) {
           m_collection = url;
           return List();
         }
         // The server usually gives a path only, so it is resolved against the address that was
         // asked.
         if (!rs.front().strPrincipal.isEmpty())
           return FindHome(url.resolved(QUrl(rs.front().strPrincipal)));
         FindCalendarIn(url);
       });
}

// Asks the principal where its calendars are kept. Without a home in the answer, the principal's
// own address is searched.
void CCalDavClient::FindHome(const QUrl& principal)
{
  Send("PROPFIND", principal, PropfindBody(QStringLiteral("<c:calendar-home-set/>")),
       {{"Depth", "0"}, {"Content-Type", kXml}}, [this, principal](QNetworkReply* p) {
         std::vector<DavResponse> rs;
         if (!ReadMultistatus(p, rs) || rs.empty())
           return Fail(Describe(p));
         FindCalendarIn(rs.front().strHome.isEmpty()
                            ? principal
                            : principal.resolved(QUrl(rs.front().strHome)));
       });
}

void CCalDavClient::FindCalendarIn(const QUrl& home)
{
  // Depth 1 lists the home and its direct children; calendars nested deeper are not found.
  Send("PROPFIND", home, PropfindBody(QStringLiteral("<d:resourcetype/>")),
       {{"Depth", "1"}, {"Content-Type", kXml}}, [this, home](QNetworkReply* p) {
         std::vector<DavResponse> rs;
         if (!ReadMultistatus(p, rs))
           return Fail(Describe(p));
         QStringList calendars;
         for (const DavResponse& r : rs)
           if (r.bCalendar)
             calendars << r.strHref;
         if (calendars.isEmpty())
           return Fail(
               QCoreApplication::translate("CalDavClient",
                                           "The calendar server has no calendar at %1. Create one "
                                           "with the server's own tools, or give its address.")
                   .arg(home.toString(QUrl::RemoveUserInfo)));
         // The same one every time, whatever order the server lists them in.
         calendars.sort();
         m_collection = home.resolved(QUrl(calendars.front()));
         List();
       });
}

// The form in which hrefs are compared: path only, percent-decoded, without trailing slashes.
// "/cal/a%20b.ics" and "/cal/a b.ics" give the same key, as does a full address with that path.
// Keys are for lookup; requests use the href as written.
QString CCalDavClient::Key(const QString& strHref)
{
  QString str = QUrl(strHref).path(QUrl::FullyDecoded);
  while (str.endsWith(QLatin1Char('/'))) str.chop(1);
  return str;
}

QUrl CCalDavClient::Resolve(const QString& strHref) const
{
  return m_collection.resolved(QUrl(strHref));
}

// Where a new item goes. The UID "meeting-1" in the collection "/cal/me/" gives
// "/cal/me/meeting-1.ics". A UID with other characters, such as a slash, or of more than 120
// becomes its 40-digit SHA-1, so the name is always usable in a path and the same UID gives the
// same name in every sync.
QString CCalDavClient::HrefFor(const QString& strUid) const
{
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9@._-]{1,120}$"));
  const QString strName =
      plain.match(strUid).hasMatch()
          ? strUid
          : QString::fromLatin1(
                QCryptographicHash::hash(strUid.toUtf8(), QCryptographicHash::Sha1).toHex());
  QString strPath = m_collection.path(QUrl::FullyEncoded);
  if (!strPath.endsWith(QLatin1Char('/')))
    strPath += QLatin1Char('/');
  return strPath + strName + QStringLiteral(".ics");
}

void CCalDavClient::List()
{
  // Without the final slash, resolving a relative href would replace the collection's last path
  // segment instead of going below it.
  if (!m_collection.path().endsWith(QLatin1Char('/')))
    m_collection.setPath(m_collection.path() + QLatin1Char('/'));
  Send("PROPFIND", m_collection, PropfindBody(QStringLiteral("<d:resourcetype/><d:getetag/>")),
       {{"Depth", "1"}, {"Content-Type", kXml}}, [this](QNetworkReply* p) {
         std::vector<DavResponse> rs;
         if (!ReadMultistatus(p, rs))
           return Fail(Describe(p));
         // A Depth 1 answer includes the collection itself, which must not be taken for an item.
         const QString strSelf = Key(m_collection.path());
         std::map<QString, const CCalDavLocal*> byHref;
         for (const CCalDavLocal& l : m_in.items)
           if (!l.strHref.isEmpty())
             byHref.emplace(Key(l.strHref), &l);
         std::map<QString, const CCalDavTombstone*> tombs;
         for (const CCalDavTombstone& t : m_in.state.deleted) tombs.emplace(Key(t.strHref), &t);
         QStringList fetch;
         for (const DavResponse& r : rs) {
           const QString strKey = Key(r.strHref);
           if (r.bCollection || strKey == strSelf)
             continue;
           // Recorded before deciding whether to fetch, because Decide takes a key that is missing
           // here as deleted on the server.
           m_remote.emplace_back(strKey, r.strHref);
           m_remoteETag[strKey] = r.strETag;
           auto local = byHref.find(strKey);
           if (local != byHref.end()) {
             // A server that sends no ETag gives no way to see a change, so the item is fetched
             // each time.
             if (r.strETag.isEmpty() || r.strETag != local->second->strETag)
               fetch << r.strHref;
             continue;
           }
           // An item deleted here is fetched only if its ETag moved on from the one noted at the
           // deletion; an unchanged one will just be deleted there.
           auto tomb = tombs.find(strKey);
           if (tomb != tombs.end()) {
             if (!tomb->second->strETag.isEmpty() && r.strETag != tomb->second->strETag)
               fetch << r.strHref;
             continue;
           }
           fetch << r.strHref;
         }
         Fetch(fetch);
       });
}

void CCalDavClient::Fetch(const QStringList& hrefs)
{
  // With nothing to load, the request is skipped, but Decide still has to run for local changes
  // and deletions.
  if (hrefs.isEmpty())
    return Decide();
  QString strBody = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
      "<d:prop><d:getetag/><c:calendar-data/></d:prop>");
  for (const QString& strHref : hrefs)
    strBody += QStringLiteral("<d:href>%1</d:href>").arg(XmlEscaped(strHref));
  strBody += QStringLiteral("</c:calendar-multiget>");
  // One REPORT brings the ETag and text of all the listed items together, instead of one GET for
  // each.
  Send("REPORT", m_collection, strBody.toUtf8(), {{"Depth", "1"}, {"Content-Type", kXml}},
       [this](QNetworkReply* p) {
         std::vector<DavResponse> rs;
         if (!ReadMultistatus(p, rs))
           return Fail(Describe(p));
         for (const DavResponse& r : rs) {
           if ((r.nStatus != 0 && r.nStatus / 100 != 2) || r.data.isEmpty())
             continue;  // gone meanwhile: the next sync sees that
           CCalDavRemote remote;
           remote.strHref = r.strHref;
           remote.strETag = r.strETag;
           remote.ics = r.data;
           m_fetched.push_back(remote);
         }
         Decide();
       });
}

// Compares both sides and fills m_out.received, m_out.removed, m_out.deletedDone and the write
// queue. It sends nothing itself. An item counts as changed here when its hash differs from that
// of the last sync, and as changed there when its ETag differs.
void CCalDavClient::Decide()
{
  std::map<QString, QString> remoteHref;  // key -> href as the server wrote it
  for (const auto& [strKey, strHref] : m_remote) remoteHref.emplace(strKey, strHref);
  // Pointers into m_fetched, which must not grow while this map is in use.
  std::map<QString, CCalDavRemote*> fetched;
  for (CCalDavRemote& r : m_fetched) fetched.emplace(Key(r.strHref), &r);
  std::map<QString, bool> claimed;  // remote keys that belong to a local item or tombstone

  // Remote items that no local href names, by UID: an item imported here
  // from the same calendar, or sent by an earlier sync whose answer was lost.
  std::map<QString, QString> newByUid;
  {
    std::map<QString, bool> named;
    for (const CCalDavLocal& l : m_in.items)
      if (!l.strHref.isEmpty())
        named[Key(l.strHref)] = true;
    for (const CCalDavTombstone& t : m_in.state.deleted) named[Key(t.strHref)] = true;
    for (auto& [strKey, pRemote] : fetched)
      if (!named.count(strKey)) {
        const QString strUid = UidOf(pRemote->ics);
        // An item without a readable UID cannot be paired with a local one; it is received as new
        // at the end.
        if (!strUid.isEmpty())
          newByUid.emplace(strUid, strKey);
      }
  }

  // strIfMatch is the ETag the server's copy must still have; an empty one asks for the item to be
  // created.
  auto put = [this](const CCalDavLocal& l, const QString& strHref, const QString& strIfMatch) {
    m_writes.push_back({Write::Put, l.strUid, strHref, strIfMatch, l.ics, l.strHash, l.strName});
  };
  // Hands a fetched item to the caller, tied to its local counterpart if there is one. Returns
  // false when its text was not loaded, so the item can be left for another sync.
  auto received = [&](const QString& strKey, const CCalDavLocal* pLocal, bool bConflict) {
    auto f = fetched.find(strKey);
    if (f == fetched.end())
      return false;
    CCalDavRemote r = *f->second;
    if (pLocal) {
      r.strLocalUid = pLocal->strUid;
      r.strLocalHash = pLocal->strHash;
    }
    r.bConflict = bConflict;
    m_out.received.push_back(r);
    return true;
  };

  for (const CCalDavLocal& l : m_in.items) {
    const bool bChanged = l.strHash != l.strSynced;
    if (l.strHref.isEmpty()) {
      const QString strHref = HrefFor(l.strUid);
      const QString strKey = Key(strHref);
      auto byUid = newByUid.find(l.strUid);
      if (remoteHref.count(strKey)) {
        // Where we would put it: an earlier sync's PUT whose answer was lost.
        put(l, remoteHref[strKey], m_remoteETag[strKey]);
        // Keeps the last loop from also delivering this server copy as a new item.
        claimed[strKey] = true;
      } else if (byUid != newByUid.end()) {
        // The same item on both sides without a common past: keep both.
        const QString strRemoteKey = byUid->second;
        claimed[strRemoteKey] = true;
        received(strRemoteKey, &l, true);
        put(l, remoteHref[strRemoteKey], m_remoteETag[strRemoteKey]);
      } else {
        put(l, strHref, QString());
      }
      continue;
    }
    const QString strKey = Key(l.strHref);
    claimed[strKey] = true;
    if (!remoteHref.count(strKey)) {
      // Deleted on the server: gone here too, unless changed here since.
      if (bChanged)
        put(l, l.strHref, QString());
      else
        m_out.removed.emplace_back(l.strUid, l.strHash);
      continue;
    }
    const QString strETag = m_remoteETag[strKey];
    // The server's copy is the one last seen, so only a local change needs sending: with ETag "a"
    // on both sides, the upload is made on condition that it is still "a".
    if (!strETag.isEmpty() && strETag == l.strETag) {
      if (bChanged)
        put(l, l.strHref, l.strETag);
      continue;
    }
    // Changed on the server.
    if (!received(strKey, &l, bChanged))
      continue;  // not readable now: the next sync tries again
    // The upload names the server's new ETag, not the old one, which the server would reject with
    // 412.
    if (bChanged)
      put(l, l.strHref, strETag);  // ours stays at its place, theirs comes as a copy
  }

  for (const CCalDavTombstone& t : m_in.state.deleted) {
    const QString strKey = Key(t.strHref);
    claimed[strKey] = true;
    // Gone on both sides, so the tombstone has done its work and no request is needed.
    if (!remoteHref.count(strKey)) {
      m_out.deletedDone << t.strHref;
      continue;
    }
    const QString strETag = m_remoteETag[strKey];
    if (!t.strETag.isEmpty() && strETag != t.strETag) {
      // Changed on the server after we deleted it: it comes back.
      m_out.deletedDone << t.strHref;
      received(strKey, nullptr, false);
      continue;
    }
    m_writes.push_back({Write::Delete, t.strUid, t.strHref, t.strETag, {}, {}, {}});
  }

  // What is left belongs to no local item, tombstone or UID match, so it is new here.
  for (const auto& [strKey, pRemote] : fetched)
    if (!claimed.count(strKey))
      received(strKey, nullptr, false);

  NextWrite();
}

void CCalDavClient::NextWrite()
{
  // A slot on writeDone may have called Abort; no further write may go out then.
  if (!m_bRunning)
    return;
  if (m_writes.empty()) {
    m_out.bOk = true;
    return Finish();
  }
  // Taken by value and removed from the queue before sending; the handler keeps its own copy.
  const Write w = m_writes.front();
  m_writes.pop_front();
  if (w.kind == Write::Delete) {
    Headers headers;
    if (!w.strIfMatch.isEmpty())
      headers.append({"If-Match", w.strIfMatch.toUtf8()});
    Send("DELETE", Resolve(w.strHref), {}, headers, [this, w](QNetworkReply* p) {
      const int nStatus = Status(p);
      // 404 and 410 mean the item was already gone, which is the result wanted.
      if (nStatus / 100 == 2 || nStatus == 404 || nStatus == 410) {
        m_out.deletedDone << w.strHref;
        ++m_out.nDeleted;
      } else if (nStatus == 412) {
        // Changed there since: the next sync brings it back instead.
        m_out.deletedDone << w.strHref;
      } else {
        return Fail(Describe(p));
      }
      emit writeDone();
      NextWrite();
    });
    return;
  }
  Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
  // If-None-Match with a star lets the PUT succeed only where nothing exists yet, so a new item
  // cannot overwrite one that appeared meanwhile. If-Match does the same for an update: the server
  // answers 412 if its copy has changed.
  if (w.strIfMatch.isEmpty())
    headers.append({QByteArray("If-None-Match"), QByteArray("*")});
  else
    headers.append({"If-Match", w.strIfMatch.toUtf8()});
  Send("PUT", Resolve(w.strHref), w.ics, headers, [this, w](QNetworkReply* p) {
    const int nStatus = Status(p);
    if (nStatus / 100 == 2) {
      // The hash is that of the text sent, as it was when the sync began. The ETag is empty if the
      // server did not return one; an item kept with an empty ETag is fetched again by the next
      // List.
      m_out.stored.push_back(
          {w.strUid, w.strHref, QString::fromUtf8(p->rawHeader("ETag")), w.strHash});
    } else if (nStatus != 412) {
      // 412: changed there meanwhile; the item stays unsent and the next
      // sync compares again.
      return Fail(Describe(p));
    }
    emit writeDone();
    NextWrite();
  });
}
