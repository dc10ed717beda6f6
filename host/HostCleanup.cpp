/*
 * Keeps a list of folders and deletes them in removeNow; a signal is only noted as a number, for
 * the run to ask about.
 */
#include "host/HostCleanup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

namespace {

std::vector<std::string>& folders() {
    static std::vector<std::string> made;
    return made;
}

volatile std::sig_atomic_t g_interruption = 0;

// Little else is allowed in a signal handler, so no folder is removed here.
void interrupted(int signal) { g_interruption = signal; }

[[noreturn]] void terminated() {
    // Must come before abort, which runs no atexit handlers.
    HostCleanup::removeNow();
    std::abort();
}

}  // namespace

void HostCleanup::removeAtExit(const std::string& folder) { folders().push_back(folder); }

void HostCleanup::installHandlers() {
    std::atexit(removeNow);
    std::set_terminate(terminated);
    struct sigaction action = {};
    action.sa_handler = interrupted;
    action.sa_flags = SA_RESETHAND;  // a second signal takes its default course
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int HostCleanup::interruption() { return g_interruption; }

void HostCleanup::removeNow() {
    std::error_code ignored;
    // With the error code a folder that cannot be removed does not throw, and the rest still get
    // their turn.
    for (const std::string& folder : folders()) std::filesystem::remove_all(folder, ignored);
    folders().clear();
}

void HostCleanup::endProcess(int status) {
    removeNow();
    // _Exit flushes no streams, so buffered output would be lost without these two calls.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
