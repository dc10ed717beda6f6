#include "kzs/diagnostics/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace {
std::atomic<bool> logEnabled{true};  // read by threads that trace

std::string formatLine(const char* format, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}
}  // namespace

void qxLog(int level, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatLine(format, arguments);
    va_end(arguments);
    KZS::DiagnosticsRecord::instance().addLog(level, tag ? tag : "", text);
    if (logEnabled) std::fprintf(stderr, "[%d] %s: %s\n", level, tag ? tag : "", text.c_str());
}

void qxLogSetEnabled(bool enabled) { logEnabled = enabled; }

bool qxLogIsEnabled() { return logEnabled; }
