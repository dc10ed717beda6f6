#include "kzs/diagnostics/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace {
std::atomic<bool> logEnabled{true};  // read by threads that trace

// One pass into a stack buffer for the usual short line; a second pass only for long ones.
std::string formatLine(const char* format, va_list arguments) {
    char shortLine[256];
    va_list copy;
    va_copy(copy, arguments);
    int size = std::vsnprintf(shortLine, sizeof shortLine, format, copy);
    va_end(copy);
    if (size <= 0) return std::string();
    if (static_cast<std::size_t>(size) < sizeof shortLine)
        return std::string(shortLine, static_cast<std::size_t>(size));
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}
}  // namespace

void qxLog(int level, const char* tag, const char* format, ...) {
    KZS::DiagnosticsRecord& record = KZS::DiagnosticsRecord::instance();
    if (!logEnabled && !record.isRecordingLogs()) return;
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatLine(format, arguments);
    va_end(arguments);
    if (record.isRecordingLogs()) record.addLog(level, tag ? tag : "", text);
    // One line a call, as the device's log shows it: a format's own closing line break
    // adds no empty line.
    const char* end = !text.empty() && text.back() == '\n' ? "" : "\n";
    if (logEnabled) std::fprintf(stderr, "[%d] %s: %s%s", level, tag ? tag : "", text.c_str(), end);
}

void qxLogSetEnabled(bool enabled) { logEnabled = enabled; }

bool qxLogIsEnabled() { return logEnabled; }
