#pragma once
// The end of a run that the session, a service manager or the terminal asks
// for (SIGTERM, SIGHUP, SIGINT): nobody is there to answer a question, so
// nothing is asked. Every unsaved text is kept as its recovery copy (the next
// start offers it back), each connection's open transaction is rolled back and
// its session ended, the settings and the window layout are saved, and the
// process ends with 0.

#include <functional>

namespace qzo::shell {

class TfrmMain;

// Ends the run so, now. `beforeExit` runs last, before the process ends (what
// the start still holds for the disk); may be null. Does not return.
[[noreturn]] void EndRunUnattended(TfrmMain* window, const std::function<void()>& beforeExit);

// From now on the termination signals end the run through EndRunUnattended (the
// notifier is a child of `window`).
void EndRunOnTerminationSignals(TfrmMain* window, std::function<void()> beforeExit);

}  // namespace qzo::shell
