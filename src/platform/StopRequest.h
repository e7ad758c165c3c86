#pragma once

namespace platform {

// The program is being stopped (Exit, SIGTERM or SIGINT, the end of the
// session). Set before the event loops are told to end, so that a dialog
// whose loop ends under it can tell an abort from the user's answer.
void RequestStop();
bool StopRequested();
// Tests only: a new run.
void ResetStopRequest();

}  // namespace platform
