/*
 * Holds one process-wide atomic flag, which any thread may read; it stays set until
 * ResetStopRequest clears it.
 */
#include "platform/StopRequest.h"

#include <QCoreApplication>
#include <atomic>

namespace platform {
namespace {
std::atomic<bool> g_bStopRequested{false};
}

void RequestStop()
{
  g_bStopRequested = true;
  QCoreApplication::quit();
}

bool StopRequested()
{
  return g_bStopRequested;
}

void ResetStopRequest()
{
  g_bStopRequested = false;
}

}  // namespace platform
