/*
 * Checks the header text of an outgoing mail against exact expected strings: the date line's
 * format, the message identifier and the whole header block. The clock is set to a known second
 * through testenv before anything is formatted, which makes the output predictable except for the
 * identifier's counter, random part and host name. Those are matched by pattern or compared
 * between two calls. The clock and time zone are shared by the whole process, so the fixture puts
 * them back after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QRegularExpression>

#include "TestEnv.h"
#include "actions/CMsgHeaders.h"
#include "model/CMsg.h"

namespace {
class MsgHeaders : public ::testing::Test {
 protected:
  void TearDown() override
  {
    testenv::ResetNow();
    testenv::SetTimeZone("UTC");
  }
};

QString Host()
{
  // gethostname need not terminate a name it cuts short. The zeroed buffer and the size less one
  // keep a final zero byte, for names of up to 99 characters.
  char host[100] = {};
  gethostname(host, sizeof host - 1);
  return QString::fromLatin1(host);
}
}  // namespace

TEST_F(MsgHeaders, MailDateInSeveralZones)
{
  struct Case {
    const char* tz;
    std::int64_t t;
    const char* text;
  };
  // Two instants recur in several zones. 1782907200 is 12:00 UTC, so Berlin in summer shows 14:00
  // +0200 and St John's 09:30 -0230; 1768469400 is 09:30 UTC, which gives 15:00 +0530 in Kolkata.
  // The half-hour zones cover the minutes of the offset, on both sides of zero.
  const Case cases[] = {
      {"UTC", 1772719629, "Thu, 05 Mar 2026 14:07:09 +0000"},
      {"Europe/Berlin", 1782907200, "Wed, 01 Jul 2026 14:00:00 +0200"},  // summer time
      {"Europe/Berlin", 1768469400, "Thu, 15 Jan 2026 10:30:00 +0100"},
      {"America/New_York", 1768469400, "Thu, 15 Jan 2026 04:30:00 -0500"},
      {"Asia/Kolkata", 1768469400, "Thu, 15 Jan 2026 15:00:00 +0530"},
      {"America/St_Johns", 1782907200, "Wed, 01 Jul 2026 09:30:00 -0230"},
      {"UTC", 946684800, "Sat, 01 Jan 2000 00:00:00 +0000"},
  };
  for (const Case& c : cases) {
    testenv::SetTimeZone(c.tz);
    testenv::SetNow(c.t);
    EXPECT_EQ(FormatMailDate(), QString::fromLatin1(c.text)) << c.tz;
  }
}

// Two identifiers of the same second differ in their random part as well as
// the counter, so they stay apart across runs, whose counters start again.
TEST_F(MsgHeaders, MessageIdInBracketsWithFieldsCounterRandomPartAndHost)
{
  testenv::SetNow(1772719629);  // 2026-03-05 14:07:09 UTC
  // The leading digits are month 03, day 05, years since 1900 as 126, then 14, 07 and 09 for the
  // time.
  const QRegularExpression re(
      QStringLiteral("^<0305126140709\\.(\\d+)\\.([0-9a-f]{16})@([^<>]*)>$"));
  const auto first = re.match(MakeMessageId());
  const auto second = re.match(MakeMessageId());
  ASSERT_TRUE(first.hasMatch());
  ASSERT_TRUE(second.hasMatch());
  // Only the step of one is tested, as the counter's value depends on how many identifiers the
  // process has made before.
  EXPECT_EQ(second.captured(1).toULong(), first.captured(1).toULong() + 1);
  EXPECT_NE(first.captured(2), second.captured(2));
  EXPECT_EQ(first.captured(3), Host());
}

TEST_F(MsgHeaders, HeaderBlockLinesAndConditions)
{
  testenv::SetNow(1772719629);
  CMsg msg;
  msg.m_strToAddress = QStringLiteral("to@example.com");
  QStringList lines = WriteHeaders(msg);
  ASSERT_EQ(lines.size(), 6);
  // Only the fixed start is compared, since the counter and random part change with each call.
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Message-ID: <0305126140709.")));
  EXPECT_EQ(lines.mid(1),
            (QStringList{QStringLiteral("Date: Thu, 05 Mar 2026 14:07:09 +0000\r\n"),
                         QStringLiteral("From:  <>\r\n"), QStringLiteral("Subject: \r\n"),
                         QStringLiteral("To:  <to@example.com>\r\n"), QStringLiteral("\r\n")}));

  // Every optional member filled: the lines follow in their fixed order, and
  // the MIME line brings both content lines even when they are empty.
  msg.m_strEnvelopeFrom = QStringLiteral("env@x");
  msg.m_strCcAddress = QStringLiteral("cc@x");
  msg.m_strResentFrom = QStringLiteral("re@x");
  msg.m_strMimeVersion = QStringLiteral("1.0");
  msg.m_strExtraHeaders = QStringLiteral("X-Extra: yes");
  lines = WriteHeaders(msg);
  // Drops the Message-ID, which cannot be predicted, and then the Date, which was checked above.
  lines.removeFirst();
  lines.removeFirst();
  EXPECT_EQ(lines,
            (QStringList{
                QStringLiteral("From:  <>\r\n"), QStringLiteral("Subject: \r\n"),
                QStringLiteral("Sender: <env@x>\r\n"), QStringLiteral("To:  <to@example.com>\r\n"),
                QStringLiteral("Cc: <cc@x>\r\n"), QStringLiteral("Resent-From: <re@x>\r\n"),
                QStringLiteral("MIME-Version: 1.0\r\n"), QStringLiteral("Content-Type: \r\n"),
                QStringLiteral("Content-Transfer-Encoding: \r\n"),
                QStringLiteral("X-Extra: yes\r\n"), QStringLiteral("\r\n")}));
}
