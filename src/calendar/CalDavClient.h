#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "calendar/CalendarIds.h"

class QNetworkAccessManager;
class QNetworkReply;

// Two-way sync of the list with one calendar collection on a CalDAV server
// (RFC 4791), over Qt's asynchronous network calls on the calling thread:
// nothing here waits, so the heartbeat goes on while a sync runs. It works on
// a snapshot of the items and hands back what happened; the caller applies it
// to the list, so a change made while the sync runs is never overwritten.

struct CCalDavAccount {
  QString strUrl;  // a collection, or any address of the server to look from
  QString strUser;
  QString strPassword;
};

// One item of the list as the sync sees it.
struct CCalDavLocal {
  QString strUid;
  QString strName;    // for messages
  QString strHref;    // empty: not on the server yet
  QString strETag;    // the server's version seen at the last sync
  QString strSynced;  // hash of the text the server held then
  QByteArray ics;     // the item's calendar text now
  QString strHash;    // CalDavHash(ics)
};

struct CCalDavSyncInput {
  CCalDavAccount account;
  CCalDavState state;
  std::vector<CCalDavLocal> items;
};

// A calendar object read from the server.
struct CCalDavRemote {
  QString strHref;
  QString strETag;
  QByteArray ics;
  // Our UID of the local item it belongs to, when known from its href.
  QString strLocalUid;
  // Both sides changed it: to be kept beside the local item as a copy.
  bool bConflict = false;
  // The snapshot's hash of that local item, so the caller can tell a change
  // made while the sync ran.
  QString strLocalHash;
};

struct CCalDavSyncResult {
  bool bOk = false;
  QString strError;       // the first failure; what succeeded before it is below
  QString strCollection;  // the collection used (keep it for the next sync)
  // Items now on the server: their href, the new ETag (empty when the server
  // sent none) and the hash of the text sent.
  struct Stored {
    QString strUid;
    QString strHref;
    QString strETag;
    QString strHash;
  };
  std::vector<Stored> stored;
  std::vector<CCalDavRemote> received;
  // Deleted on the server and unchanged here (uid and the snapshot's hash).
  std::vector<std::pair<QString, QString>> removed;
  // Tombstones (hrefs) that are done: deleted, already gone, or changed on
  // the server (then received again).
  QStringList deletedDone;
  int nDeleted = 0;
};

// Hash of an item's calendar text, without what changes on every export.
QString CalDavHash(const QByteArray& ics);

class CCalDavClient : public QObject {
  Q_OBJECT
 public:
  explicit CCalDavClient(QObject* pParent = nullptr);
  ~CCalDavClient() override;

  // A request waits this long at most (no bytes moving).
  static constexpr int kRequestTimeoutMs = 30000;
  void SetTimeout(int nMs) { m_nTimeoutMs = nMs; }

  // Starts a sync; false (and nothing starts) while one runs. finished is
  // emitted once, also on failure.
  bool Start(const CCalDavSyncInput& input);
  bool IsRunning() const { return m_bRunning; }
  // Ends a running sync; finished comes with what was done so far.
  void Abort();

 signals:
  void finished(const CCalDavSyncResult& result);
  // After each PUT or DELETE that the server answered.
  void writeDone();

 private:
  using Handler = std::function<void(QNetworkReply*)>;

  void Send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
            const QList<QPair<QByteArray, QByteArray>>& headers, Handler handler);
  void Fail(const QString& strError);
  void Finish();

  void Discover();
  void FindHome(const QUrl& principal);
  void FindCalendarIn(const QUrl& home);
  void List();
  void Fetch(const QStringList& hrefs);
  void Decide();
  void NextWrite();

  QUrl Resolve(const QString& strHref) const;
  static QString Key(const QString& strHref);
  QString HrefFor(const QString& strUid) const;
  QString Describe(QNetworkReply* pReply) const;

  QNetworkAccessManager* m_pNet;
  int m_nTimeoutMs = kRequestTimeoutMs;
  bool m_bRunning = false;
  QNetworkReply* m_pCurrent = nullptr;
  CCalDavSyncInput m_in;
  CCalDavSyncResult m_out;
  QUrl m_collection;
  // The collection's resources: (key, href as the server wrote it), and
  // their ETags by key.
  std::vector<std::pair<QString, QString>> m_remote;
  std::map<QString, QString> m_remoteETag;
  std::vector<CCalDavRemote> m_fetched;

  struct Write {
    enum Kind { Put, Delete } kind;
    QString strUid;
    QString strHref;
    QString strIfMatch;  // empty with Put: If-None-Match: *
    QByteArray ics;
    QString strHash;
    QString strName;
  };
  std::deque<Write> m_writes;
};
