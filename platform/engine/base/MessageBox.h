#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's modal message box. Headless there is no screen: each box is logged and kept,
// in order, for tests and the host to read.
struct MessageBoxShown {
    std::string text;
    std::string title;
};

void MessageBox(const char* text, const char* title);
std::vector<MessageBoxShown> shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
