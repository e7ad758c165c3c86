#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "NetPeers.h"
#include "actions/WebPost.h"
#include "platform/AddressTable.h"

// A web server that records every POST on its output and answers 200 with
// "thanks:" and the body, or 404 for paths holding "missing".
extern const QByteArray kHttpRecorder;
const QByteArray kHttpRecorder = R"PY(
import http.server, json

class Recorder(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        print("POST " + json.dumps({"path": self.path,
                                    "type": self.headers.get("Content-Type"),
                                    "agent": self.headers.get("User-Agent"),
                                    "body": body.hex()}), flush=True)
        if "missing" in self.path:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        out = b"thanks:" + body
        self.send_response(200)
        self.send_header("Content-Length", str(len(out)))
        self.end_headers()
        self.wfile.write(out)

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), Recorder)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
)PY";

namespace {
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
    const QByteArray line = m_peer.ReadLine(nTimeoutMs);
    if (!line.startsWith("POST "))
      return QJsonObject();
    return QJsonDocument::fromJson(line.mid(5)).object();
  }

  netpeers::PythonPeer m_peer;
};

QString Str(const QJsonObject& o, const char* key)
{
  return o[QLatin1String(key)].toString();
}
}  // namespace

TEST_F(HttpPeer, PostCarriesTheFormDataByteForByte)
{
  const QString data = QStringLiteral("Name=Ann+Lee&Msg=Hello%20World&Raw=A B&amp=&x=\xe9");
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/form/submit.cgi"), data, response,
                        m_peer.Port(), 5000),
            0);
  EXPECT_EQ(response, QStringLiteral("thanks:") + data);
  const QJsonObject post = NextPost();
  EXPECT_EQ(Str(post, "path"), QStringLiteral("/form/submit.cgi"));
  EXPECT_EQ(Str(post, "type"), QStringLiteral("application/x-www-form-urlencoded"));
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
      {"HTTP://127.0.0.1/Form/Submit.CGI?Name=ANN", "/form/submit.cgi?name=ann"},
      {"127.0.0.1/no/scheme", "/no/scheme"},
      {"http://127.0.0.1", "/"},
      {"http://127.0.0.1/", "/"},
      {"see http://127.0.0.1/after/text", "/after/text"},
  };
  for (const Case& c : cases) {
    QString response;
    EXPECT_EQ(HttpRequest(QString::fromLatin1(c.url), QStringLiteral("a=1"), response,
                          m_peer.Port(), 5000),
              0)
        << c.url << " " << response.toStdString();
    EXPECT_EQ(Str(NextPost(), "path").toStdString(), c.path) << c.url;
  }
}

TEST_F(HttpPeer, NotFoundIsFailureWithEmptyTextAndNoRetry)
{
  QString response = QStringLiteral("stale");
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/missing"), QStringLiteral("a=1"), response,
                        m_peer.Port(), 5000),
            -1);
  EXPECT_EQ(response, QString());
  EXPECT_EQ(Str(NextPost(), "path"), QStringLiteral("/missing"));
  EXPECT_TRUE(NextPost(300).isEmpty());
}

TEST_F(HttpPeer, OtherSchemeTakesTheSchemeAsServerName)
{
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("https://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        m_peer.Port(), 5000),
            -1);
  EXPECT_TRUE(response.startsWith(QStringLiteral("CInetException (SendRequest): 12007, ")))
      << response.toStdString();
  EXPECT_TRUE(NextPost(300).isEmpty());
}

TEST(Http, RefusedConnectionGivesTheInternetErrorText)
{
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        netpeers::ClosedPort(), 5000),
            -1);
  EXPECT_TRUE(response.startsWith(QStringLiteral("CInetException (SendRequest): 12029, ")))
      << response.toStdString();
}

TEST(Http, ServerThatNeverAnswersIsGivenUp)
{
  netpeers::ScriptedServer silent({});
  QString response;
  EXPECT_EQ(HttpRequest(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("a=1"), response,
                        silent.Port(), 300),
            -1);
  EXPECT_TRUE(response.startsWith(QStringLiteral("CInetException (SendRequest): 12002, ")))
      << response.toStdString();
}

namespace {
class AddressTable : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetAddressTableSource({}); }
  static void Use(std::optional<std::vector<platform::IPv4Address>> table)
  {
    platform::SetAddressTableSource([table] { return table; });
  }
};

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
    EXPECT_EQ(IsConnected(), c.connected) << c.name;
  }
}

TEST_F(AddressTable, AddressesAsDottedTextInTableOrder)
{
  Use(std::vector<platform::IPv4Address>{{10, 0, 0, 255}, kLoop, {255, 255, 255, 255}});
  CAddressTable table;
  QStringList list{QStringLiteral("old")};
  EXPECT_FALSE(table.GetLocalAddresses(list));  // not initialised yet
  ASSERT_TRUE(table.Init());
  ASSERT_TRUE(table.GetLocalAddresses(list));
  EXPECT_EQ(list, (QStringList{QStringLiteral("10.0.0.255"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("255.255.255.255")}));
}

TEST_F(AddressTable, SystemTableIsAscendingAndHoldsTheLoopback)
{
  CAddressTable table;
  ASSERT_TRUE(table.Init());
  QStringList list;
  ASSERT_TRUE(table.GetLocalAddresses(list));
  EXPECT_TRUE(list.contains(QStringLiteral("127.0.0.1")));
  EXPECT_LE(list.size(), CAddressTable::kMaxAddresses);
  const auto raw = platform::ReadAddressTable(CAddressTable::kMaxAddresses);
  ASSERT_TRUE(raw.has_value());
  EXPECT_TRUE(std::is_sorted(raw->begin(), raw->end()));
}
