#include "engine/base/MessageBox.h"

#include <mutex>

namespace engine {

namespace {
std::mutex shownMutex;
std::vector<MessageBoxShown>& shown() {
    static std::vector<MessageBoxShown> boxes;
    return boxes;
}
}  // namespace

void MessageBox(const char* text, const char* title) {
    std::lock_guard<std::mutex> lock(shownMutex);
    shown().push_back({text ? text : "", title ? title : ""});
}

std::vector<MessageBoxShown> shownMessageBoxes() {
    std::lock_guard<std::mutex> lock(shownMutex);
    return shown();
}

void clearShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(shownMutex);
    shown().clear();
}

}  // namespace engine
