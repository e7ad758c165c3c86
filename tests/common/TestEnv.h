#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <functional>

// Helpers shared by every test program.
namespace testenv {

// Pin "now" to a fixed moment (seconds since 1970, UTC) until Reset.
void SetNow(std::int64_t t);
void AdvanceNow(std::int64_t seconds);
void ResetNow();

// Set TZ for this process and tell the C library about it. Every test starts
// and ends in UTC: the test main puts it back, whatever the test set.
void SetTimeZone(const char* tz);

// Where tests put pictures and other artefacts for a person to look at.
QString ArtifactPath(const QString& name);

// The private settings/data home of this test process.
QString TempHome();

// One look at a waited-for condition: whether it holds, and how long to wait.
struct Eventually {
  bool held;
  int timeoutMs;
};
inline Eventually EventuallyArgs(bool held, int timeoutMs = 5000)
{
  return {held, timeoutMs};
}

// Runs Qt's events (and deferred deletes) until poll() holds or its time has
// passed; poll() is asked once more at the end. Returns the last answer.
Eventually WaitFor(const std::function<Eventually()>& poll);

// Collects the warnings logged while it lives (and lets nothing else print
// them), so a test can check that a failure was logged with its cause.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // Every warning so far, "category: message", one a line.
  QString Text() const;
  void Clear();
};

}  // namespace testenv

// EXPECT_EVENTUALLY(cond[, timeout_ms]) / ASSERT_EVENTUALLY(...): wait for cond
// while Qt's events run (5000 ms unless given), then fail as GoogleTest does.
// QTest's QTRY_* macros report to QTest, which a GoogleTest run never sees.
// More text may be streamed in, as with EXPECT_TRUE: it is read on failure.
#define TESTENV_EVENTUALLY_(fail, name, ...)                                            \
  GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                         \
  if (const ::testenv::Eventually testenv_eventually_ =                                 \
          ::testenv::WaitFor([&]() { return ::testenv::EventuallyArgs(__VA_ARGS__); }); \
      testenv_eventually_.held) {                                                       \
  } else                                                                                \
    fail(name "(" #__VA_ARGS__ ") still false")                                         \
        << "after " << testenv_eventually_.timeoutMs << " ms. "
#define EXPECT_EVENTUALLY(...) \
  TESTENV_EVENTUALLY_(GTEST_NONFATAL_FAILURE_, "EXPECT_EVENTUALLY", __VA_ARGS__)
#define ASSERT_EVENTUALLY(...) \
  TESTENV_EVENTUALLY_(GTEST_FATAL_FAILURE_, "ASSERT_EVENTUALLY", __VA_ARGS__)

// Readable QString values in test failure messages.
#include <ostream>
inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
