#pragma once
#include <QString>
#include <cstdint>

// Helpers shared by every test program.
namespace testenv {

// Pin "now" to a fixed moment (seconds since 1970, UTC) until Reset.
void SetNow(std::int64_t t);
void AdvanceNow(std::int64_t seconds);
void ResetNow();

// Set TZ for this process and tell the C library about it.
void SetTimeZone(const char* tz);

// Where tests put pictures and other artefacts for a person to look at.
QString ArtifactPath(const QString& name);

// The private settings/data home of this test process.
QString TempHome();

}  // namespace testenv

// Readable QString values in test failure messages.
#include <ostream>
inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
