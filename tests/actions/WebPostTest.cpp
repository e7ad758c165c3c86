/*
 * Checks HttpRequest against small local servers, and the platform's address table against made-up
 * and real addresses. A Python script prints one "POST" line with JSON for each form it receives;
 * a test calls HttpRequest, checks the return value (0 or -1) and the response text, then reads
 * those lines back to see what really arrived. The lines queue up in order, so a test has to read
 * them in the order it caused them. The HTTPS tests run the same script behind TLS with a
 * certificate made for the test. The address tests replace the process-wide table source and put
 * it back afterwards.
 */
#include <gtest/gtest.h>

#include <iostream>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "NetPeers.h"
#include "actions/WebPost.h"
#include "platform/AddressTable.h"

// A web server that records every POST on its output and answers 200 with
// "thanks:" and the body; some paths answer otherwise (see below). With an
// argument "tls CERT KEY" it speaks HTTPS.
extern const QByteArray kHttpRecorder;
// A const at namespace scope has internal linkage unless it was declared extern before, so the
// declaration above is what lets other source files link to this script. The record is printed
// before the reply is chosen, so each hop of a redirect counts. Paths are matched by substring,
// first match wins: "/landed" contains none of the words and gets the plain 200 answer.
const QByteArray kHttpRecorder = R"PY(
import http.server, json, socketserver, ssl, sys, time

class Recorder(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def reply(self, code, body=b"", headers=()):
        self.send_response(code)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        print("POST " + json.dumps({"path": self.path,
                                    "type": self.headers.get("Content-Type"),
                                    "agent": self.headers.get("User-Agent"),
                                    "body": body.hex()}), flush=True)
        port = self.server.server_address[1]
        if "missing" in self.path:
            self.reply(404)
        elif "fail500" in self.path:
            self.reply(500, b"oops")
        elif "to-other" in self.path:
            self.reply(307, headers=[("Location", "http://localhost:%d/other" % port)])
        elif "to-same" in self.path:
            self.reply(307, headers=[("Location", "/landed")])
        elif "loop" in self.path:
            self.reply(307, headers=[("Location", self.path)])
        elif "see-other" in self.path:
            self.reply(303, headers=[("Location", "/thanks")])
        elif "big" in self.path:
            size = 100 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"x" * (1024 * 1024)
            for _ in range(100):
                self.wfile.write(chunk)
        elif "trickle" in self.path:
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            for _ in range(100):
                self.wfile.write(b"x")
                self.wfile.flush()
                time.sleep(0.05)
        else:
            self.reply(200, b"thanks:" + body)

    def log_message(self, *args):
        pass

class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

server = Server(("127.0.0.1", 0), Recorder)
if len(sys.argv) > 3 and sys.argv[1] == "tls":
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
)PY";

namespace {
// Each test gets a fresh server process, so no records are left over from an earlier test.
class HttpPeer : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QString why;
    if (!m_peer.Start(kHttpRecorder, {}, why))
      GTEST_SKIP() << "Python HTTP peer could not start: " << why.toStdString();
  }

  // The next POST the server saw; an empty object when none came.
  QJsonObject NextPost(int nTimeoutMs = 5000)
  {
    // An empty line after the timeout fails the prefix test as well, which is how "nothing came"
    // turns into an empty object. mid(5) drops "POST " and leaves the JSON.
    const QByteArray line = m_peer.ReadLine(nTimeoutMs);
    if (!line.startsWith("POST "))
      return QJsonObject();
    return QJsonDocument::fromJson(line.mid(5)).object();
  }

  netpeers::PythonPeer m_peer;
};

// A missing key or a JSON null gives an empty string. A request without a User-Agent is recorded
// as null, so testing for empty text detects it.
QString Str(const QJsonObject& o, const char* key)
{
  return o[QLatin1String(key)].toString();
}
}  // namespace

TEST_F(HttpPeer, PostCarriesTheFormDataByteForByte)
{
  // Mixes '+', "%20", a raw space, an empty value and a non-ASCII letter, so any re-encoding on
  // the way would change the bytes. The last letter is U+00E9, which toUtf8 turns into the two
  // bytes C3 A9.
  const QString data = QStringLiteral("Name=Ann+Lee&Msg=Hello%20World&Raw=A B&amp=&x=\xe9");
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/form/submit.cgi"), data, response,
                        m_peer.Port(), 30000),
            0);
  // The server echoes the raw body, so equality also shows that the reply was decoded as UTF-8.
  EXPECT_EQ(response, QStringLiteral("thanks:") + data);
  const QJsonObject post = NextPost();
  EXPECT_EQ(Str(post, "path"), QStringLiteral("/form/submit.cgi"));
  EXPECT_EQ(Str(post, "type"), QStringLiteral("application/x-www-form-urlencoded"));
  // The script sends the body as hex because raw bytes need not be valid JSON text.
  EXPECT_EQ(QByteArray::fromHex(Str(post, "body").toLatin1()), data.toUtf8());
  EXPECT_FALSE(Str(post, "agent").isEmpty());
}

TEST_F(HttpPeer, UrlFormsDecideServerAndObject)
{
  struct Case {
    const char* url;
    const char* path;  // as the server saw it
  };
  const Case cases[] = {
      {"HTTP://127.0.0.1/Form/Submit.CGI?Name=ANN", "/Form/Submit.CGI?Name=ANN"},
      {"127.0.0.1/no/scheme", "/no/scheme"},
      {"http://127.0.0.1", "/"},
      {"http://127.0.0.1/", "/"},
      {"see http://127.0.0.1/after/text", "/after/text"},
  };
  for (const Case& c : cases) {
    QString response;
    EXPECT_EQ(HttpRequest(QString::fromLatin1(c.url), QStringLiteral("a=1"), response,
                          m_peer.Port(), 30000),
              0)
        << c.url << " " << response.toStdString();
    EXPECT_EQ(Str(NextPost(), "path").toStdString(), c.path) << c.url;
  }
}

TEST_F(HttpPeer, PortInTheUrlWinsOverTheDefault)
{
  QString response;
  const QString url = QStringLiteral("http://127.0.0.1:%1/With/Port").arg(m_peer.Port());
  // The default port passed below is one where nothing listens, so the request can succeed only if
  // the port in the URL is used.
  EXPECT_EQ(HttpRequest(url, QStringLiteral("a=1"), response, netpeers::ClosedPort(), 30000), 0)
      << response.toStdString();
  EXPECT_EQ(Str(NextPost(), "path"), QStringLiteral("/With/Port"));
}

// Each failure returns -1 with a text that names its cause.
TEST_F(HttpPeer, FailuresSayWhy)
{
  struct Case {
    const char* path;
    int nTimeoutMs;
    const char* text;
    int nPosts;  // how many the server saw
  };
  // "/to-other" leads to localhost on the same port, so the different host name alone makes it
  // another server. "/loop" gives 6 posts: the first one plus 5 followed redirections. "/trickle"
  // sends a byte every 0.05 seconds, about 5 seconds in all; no single wait comes near 800 ms, so
  // only a limit on the whole answer ends it.
  const Case cases[] = {
      {"/missing", 30000, "the server answered 404 Not Found", 1},
      {"/fail500", 30000, "the server answered 500 Internal Server Error", 1},
      {"/to-other", 30000, "another server; it was not sent there", 1},
      {"/loop", 30000, "more than 5 redirections", 6},
      {"/trickle", 800, "no complete answer within 0.8 seconds", 1},
  };
  for (const Case& c : cases) {
    QString response;
    EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1") + QLatin1String(c.path),
                          QStringLiteral("a=1"), response, m_peer.Port(), c.nTimeoutMs),
              -1)
        << c.path;
    EXPECT_TRUE(response.contains(QLatin1String(c.text)))
        << c.path << ": " << response.toStdString();
    // Reads exactly the expected number of records and then checks that no other follows. This
    // also empties the queue, which matters because all cases share one server.
    for (int i = 0; i < c.nPosts; ++i)
      EXPECT_FALSE(NextPost().isEmpty()) << c.path << " post " << i;
    EXPECT_TRUE(NextPost(200).isEmpty()) << c.path;
  }
}

TEST_F(HttpPeer, RedirectToTheSameServerPostsTheFormAgain)
{
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/to-same"), QStringLiteral("k=v"), response,
                        m_peer.Port(), 30000),
            0)
      << response.toStdString();
  EXPECT_EQ(Str(NextPost(), "path"), QStringLiteral("/to-same"));
  // A 307 answer asks for the same method and body again, so the second record must carry the form
  // and not just the new path.
  const QJsonObject again = NextPost();
  EXPECT_EQ(Str(again, "path"), QStringLiteral("/landed"));
  EXPECT_EQ(QByteArray::fromHex(Str(again, "body").toLatin1()), QByteArray("k=v"));
}

TEST_F(HttpPeer, SeeOtherMeansTheFormWasTakenAndIsNotFollowed)
{
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/see-other"), QStringLiteral("a=1"),
                        response, m_peer.Port(), 30000),
            0);
  // The one record is the original post; the wait after it shows that the form was not posted
  // again to "/thanks".
  EXPECT_EQ(Str(NextPost(), "path"), QStringLiteral("/see-other"));
  EXPECT_TRUE(NextPost(300).isEmpty());
}

namespace {
// Reads this process's resident memory from Linux's /proc. A line such as "VmRSS:   12345 kB"
// loses its six-character tag, is trimmed to "12345 kB" and yields 12345. The result is -1 if the
// file cannot be opened or has no such line.
long ResidentKiB()
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}
}  // namespace

// A 100 MB answer is read and dropped as it comes; only the first part of
// it is kept.
TEST_F(HttpPeer, HugeReplyKeepsMemoryBounded)
{
  const long nBefore = ResidentKiB();
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/big"), QStringLiteral("a=1"), response,
                        m_peer.Port(), 60000),
            0)
      << response.left(200).toStdString();
  // Measured while response is still alive, so the part of the reply that was kept counts towards
  // the growth.
  const long nAfter = ResidentKiB();
  // The script sends only the letter x, one byte per character, so the size can be compared
  // directly. An overlong reply is cut at the limit and still counts as success.
  EXPECT_EQ(response.size(), kMaxKeptReply);
  ASSERT_GT(nBefore, 0);
  // Both figures are in KiB, so the bound is 32 MiB, less than a third of the 100 MiB sent.
  // Holding the whole body would exceed it.
  EXPECT_LT(nAfter - nBefore, 32 * 1024) << "RSS grew by " << (nAfter - nBefore) << " KiB";
  std::cout << "RSS before " << nBefore << " KiB, after " << nAfter << " KiB\n";
}

TEST_F(HttpPeer, OtherSchemeIsRefusedWithoutPosting)
{
  QString response;
  // The peer's port is passed although the scheme is wrong, so that a post sent in spite of it
  // would be recorded.
  EXPECT_EQ(HttpRequest(QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        m_peer.Port(), 30000),
            -1);
  EXPECT_TRUE(response.contains(QLatin1String("is not an http:// or https:// address")))
      << response.toStdString();
  EXPECT_TRUE(NextPost(300).isEmpty());
}

TEST(Http, RefusedConnectionSaysSo)
{
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        netpeers::ClosedPort(), 5000),
            -1);
  EXPECT_TRUE(response.contains(QLatin1String("Connection refused"))) << response.toStdString();
}

TEST(Http, UnknownHostSaysSo)
{
  QString response;
  // Names under .invalid are reserved and do not resolve, so the lookup fails without depending on
  // a real domain.
  EXPECT_EQ(HttpRequest(QStringLiteral("http://no-such-host.invalid/x"), QStringLiteral("a=1"),
                        response, 80, 5000),
            -1);
  EXPECT_TRUE(response.contains(QLatin1String("not found"))) << response.toStdString();
}

TEST(Http, ServerThatNeverAnswersIsGivenUpAtTheDeadline)
{
  // With an empty script the server sends nothing, so only the 300 ms limit can end the request;
  // the message gives it as 0.3 seconds.
  netpeers::ScriptedServer silent({});
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        silent.Port(), 300),
            -1);
  EXPECT_TRUE(response.contains(QLatin1String("no complete answer within 0.3 seconds")))
      << response.toStdString();
}

namespace {
class AddressTable : public ::testing::Test {
 protected:
  // The source is shared by the whole process. Without this reset, the test of the system table
  // could be handed addresses from an earlier test.
  void TearDown() override { platform::SetAddressTableSource({}); }
  static void Use(std::optional<std::vector<platform::IPv4Address>> table)
  {
    // The lambda keeps its own copy of the table, because it is called after Use has returned. An
    // empty optional stands for a table that could not be read.
    platform::SetAddressTableSource([table] { return table; });
  }
};

// n must not be negative: the cast would turn it into a huge size.
std::vector<platform::IPv4Address> Repeat(platform::IPv4Address a, int n)
{
  return std::vector<platform::IPv4Address>(static_cast<size_t>(n), a);
}

constexpr platform::IPv4Address kLoop{127, 0, 0, 1};
constexpr platform::IPv4Address kAny{0, 0, 0, 0};
constexpr platform::IPv4Address kLan{192, 168, 1, 5};
}  // namespace

TEST_F(AddressTable, ConnectedOnlyWithAnAddressBesidesLoopbackAndUnspecified)
{
  struct Case {
    const char* name;
    std::optional<std::vector<platform::IPv4Address>> table;
    bool connected;
  };
  // The variables are named after their number of loopback entries. With 50 in front, the LAN
  // address is the 51st entry and is not looked at; with 49 it is the 50th and still counts.
  auto fifty = Repeat(kLoop, 50);
  fifty.push_back(kLan);
  auto fortyNine = Repeat(kLoop, 49);
  fortyNine.push_back(kLan);
  const Case cases[] = {
      {"loopback and LAN", std::vector{kLoop, kLan}, true},
      {"loopback alone", std::vector{kLoop}, false},
      {"unspecified alone", std::vector{kAny}, false},
      {"loopback and unspecified", std::vector{kAny, kLoop}, false},
      {"empty table", std::vector<platform::IPv4Address>{}, false},
      {"table unreadable", std::nullopt, false},
      {"LAN is the 51st", fifty, false},
      {"LAN is the 50th", fortyNine, true},
  };
  for (const Case& c : cases) {
    Use(c.table);
    EXPECT_EQ(platform::IsConnected(), c.connected) << c.name;
  }
}

TEST_F(AddressTable, AddressesAsDottedTextInTableOrder)
{
  Use(std::vector<platform::IPv4Address>{{10, 0, 0, 255}, kLoop, {255, 255, 255, 255}});
  platform::CAddressTable table;
  // The old entry shows that a successful call replaces the list and does not append to it.
  QStringList list{QStringLiteral("old")};
  EXPECT_FALSE(table.GetLocalAddresses(list));  // not initialised yet
  ASSERT_TRUE(table.Init());
  ASSERT_TRUE(table.GetLocalAddresses(list));
  // The extra parentheses are needed because braces do not protect commas from the preprocessor,
  // which would split the list into several macro arguments.
  EXPECT_EQ(list, (QStringList{QStringLiteral("10.0.0.255"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("255.255.255.255")}));
}

TEST_F(AddressTable, SystemTableIsAscendingAndHoldsTheLoopback)
{
  // No source is installed here, so this reads the machine's real addresses and needs the loopback
  // interface to be up.
  platform::CAddressTable table;
  ASSERT_TRUE(table.Init());
  QStringList list;
  ASSERT_TRUE(table.GetLocalAddresses(list));
  EXPECT_TRUE(list.contains(QStringLiteral("127.0.0.1")));
  EXPECT_LE(list.size(), platform::CAddressTable::kMaxAddresses);
  const auto raw = platform::ReadAddressTable(platform::CAddressTable::kMaxAddresses);
  ASSERT_TRUE(raw.has_value());
  EXPECT_TRUE(std::is_sorted(raw->begin(), raw->end()));
}

namespace {
// HTTPS: the recording server wrapped in TLS, its certificate from a CA made
// for the test and trusted through SSL_CERT_FILE.
class HttpsPeer : public ::testing::Test {
 protected:
  // The certificates must exist before SSL_CERT_FILE is pointed at the CA's file, and both steps
  // come before any request is made.
  void SetUp() override
  {
    QString why;
    if (!m_ca.Make(why) ||
        !m_ca.Issue(QStringLiteral("good"), QStringLiteral("localhost"), false, why) ||
        !m_ca.Issue(QStringLiteral("self"), QStringLiteral("localhost"), true, why))
      GTEST_SKIP() << "test certificates could not be made: " << why.toStdString();
    m_env = std::make_unique<netpeers::ScopedEnv>("SSL_CERT_FILE", m_ca.CaFile().toLocal8Bit());
  }

  // Reports the reason through strWhy so that the test itself can skip. The three arguments make
  // sys.argv four entries long with the script's own name, which satisfies the script's "more than
  // 3" test for TLS.
  bool Start(netpeers::PythonPeer& peer, const char* pszCert, std::string& strWhy)
  {
    QString why;
    const QString base = m_ca.Path(QString::fromLatin1(pszCert));
    if (peer.Start(kHttpRecorder, {QStringLiteral("tls"), base + ".pem", base + ".key"}, why))
      return true;
    strWhy = "Python HTTPS peer could not start: " + why.toStdString();
    return false;
  }

  netpeers::TestCa m_ca;
  std::unique_ptr<netpeers::ScopedEnv> m_env;
};
}  // namespace

TEST_F(HttpsPeer, FormArrivesOverVerifiedTls)
{
  netpeers::PythonPeer peer;
  std::string why;
  if (!Start(peer, "good", why))
    GTEST_SKIP() << why;
  QString response;
  // The URL says localhost because the certificate is issued for that name, although the server
  // listens on 127.0.0.1. The port in the URL takes precedence over the 80 passed here.
  EXPECT_EQ(HttpRequest(QStringLiteral("https://localhost:%1/Hook?Id=7").arg(peer.Port()),
                        QStringLiteral("a=1&b=%C3%A9"), response, 80, 30000),
            0)
      << response.toStdString();
  const QByteArray line = peer.ReadLine(5000);
  ASSERT_TRUE(line.startsWith("POST ")) << line.constData();
  const QJsonObject post = QJsonDocument::fromJson(line.mid(5)).object();
  EXPECT_EQ(Str(post, "path"), QStringLiteral("/Hook?Id=7"));
  // The form is already percent-encoded and has to arrive unchanged: a second encoding would turn
  // "%C3" into "%25C3".
  EXPECT_EQ(QByteArray::fromHex(Str(post, "body").toLatin1()), QByteArray("a=1&b=%C3%A9"));
}

TEST_F(HttpsPeer, UntrustedCertificateFailsAndNothingIsPosted)
{
  netpeers::PythonPeer peer;
  std::string why;
  // The name in this certificate is right, so the missing trust is the only thing that can fail
  // it.
  if (!Start(peer, "self", why))
    GTEST_SKIP() << why;
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("https://localhost:%1/hook").arg(peer.Port()),
                        QStringLiteral("a=1"), response, 80, 30000),
            -1);
  EXPECT_TRUE(response.startsWith(
      QStringLiteral("Unable to post to https://localhost:%1/hook: ").arg(peer.Port())))
      << response.toStdString();
  EXPECT_TRUE(response.contains(QLatin1String("self-signed"))) << response.toStdString();
  // The TLS handshake comes before any HTTP, so a rejected certificate means the script has no
  // request to record.
  EXPECT_TRUE(peer.ReadLine(300).isEmpty());
}
