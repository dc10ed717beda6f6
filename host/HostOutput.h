#pragma once

#include <string>

// The host's two streams. The log (the game's, which it writes on standard error, the JVM's
// and the host's own progress lines) and the dumps go to standard output; the reasons a run
// is refused or stops, and the usage after a bad command line, go to standard error.
class HostOutput {
public:
    // Standard error joins standard output for the game's log; the caller's standard error
    // is kept for the reasons.
    static void split();
    // The text on the caller's standard error, after the log written so far.
    static void reason(const std::string& text);
    // Before a restart's exec: standard error is the caller's again, for the next process.
    static void rejoin();
};
