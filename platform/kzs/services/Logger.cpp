/*
 * Writes each event to the log and appends it to one process-wide list guarded by a mutex. Readers
 * get a copy, so they can walk it while other threads go on logging.
 */
#include "kzs/services/Logger.h"

#include <mutex>

#include "kzs/diagnostics/Log.h"

namespace KZS {

namespace {
std::mutex eventsMutex;
std::vector<Logger::Event>& recorded() {
    static std::vector<Logger::Event> events;
    return events;
}
}  // namespace

void Logger::logEvent(int level, int code, const std::string& text) {
    qxLog(level, "QX", "event %d: %s", code, text.c_str());
    std::lock_guard<std::mutex> lock(eventsMutex);
    recorded().push_back({level, code, text});
}

std::vector<Logger::Event> Logger::events() {
    std::lock_guard<std::mutex> lock(eventsMutex);
    return recorded();
}

void Logger::clear() {
    std::lock_guard<std::mutex> lock(eventsMutex);
    recorded().clear();
}

}  // namespace KZS
