/*
 * Keeps a private copy of the standard error the process was given, so that standard error itself
 * can follow the log while reasons still reach the caller.
 */
#include "host/HostOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int g_reasons = STDERR_FILENO;

}  // namespace

void HostOutput::split() {
    // The copy closes at an exec, so a restarted process does not inherit it.
    const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (kept < 0) return;
    g_reasons = kept;
    dup2(STDOUT_FILENO, STDERR_FILENO);
}

void HostOutput::reason(const std::string& text) {
    std::cout.flush();
    std::fflush(nullptr);
    // A write may take only part of the text, so the loop goes on from what was written.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(g_reasons, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

void HostOutput::rejoin() {
    if (g_reasons != STDERR_FILENO) dup2(g_reasons, STDERR_FILENO);
}
