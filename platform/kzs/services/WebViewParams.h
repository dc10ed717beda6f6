#pragma once

#include <string>

namespace qxServices {

// How the framework's web view frames a page; the numbers are the web view's own.
struct WebViewParams {
    float values[6] = {0, 0, 0, 0, 0, 0};
    std::string closeButtonImage;
    std::string tapSound;
};

}  // namespace qxServices
