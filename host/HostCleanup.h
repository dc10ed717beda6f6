#pragma once

#include <string>

// Removes the folders a run made for itself (its fresh documents) on every way out the
// process controls: the run's end, exit(), an uncaught exception, and an interrupt
// (SIGINT, SIGTERM, SIGHUP), after which the run stops at its next frame; a second
// interrupt ends the process at once. A restart (exec) hands the folders on.
class HostCleanup {
public:
    static void removeAtExit(const std::string& folder);
    static void installHandlers();
    // The signal that interrupted the run, 0 when none did.
    static int interruption();
    static void removeNow();
};
