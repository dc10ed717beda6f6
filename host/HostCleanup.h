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
    // Ends the process after the run: the folders removed and the output flushed, but no
    // static destructors run. The JVM is never destroyed and its threads outlive main, so
    // exit() would free the VM's own tables under them (its JNI check then reports its
    // signal handlers as modified).
    [[noreturn]] static void endProcess(int status);
};
