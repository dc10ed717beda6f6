/*
 * Logs each box and appends it to one process-wide list, with the same mutex held around every
 * access to that list.
 */
#include "engine/base/MessageBox.h"

#include <mutex>

#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {
std::mutex shownMutex;
std::vector<MessageBoxShown>& shown() {
    static std::vector<MessageBoxShown> boxes;
    return boxes;
}
}  // namespace

void MessageBox(const char* text, const char* title) {
    qxLog(kLogTrace, "engine", "MessageBox \"%s\": %s", title ? title : "", text ? text : "");
    std::lock_guard<std::mutex> lock(shownMutex);
    shown().push_back({text ? text : "", title ? title : ""});
}

std::vector<MessageBoxShown> shownMessageBoxes() {
    // The list is copied before the lock is released, so later boxes don't change what the caller
    // got.
    std::lock_guard<std::mutex> lock(shownMutex);
    return shown();
}

void clearShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(shownMutex);
    shown().clear();
}

}  // namespace engine
