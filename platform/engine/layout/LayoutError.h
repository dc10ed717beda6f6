#pragma once

#include <stdexcept>

namespace engine {

// What is wrong with a layout document, in words for the "Layout Error" alert.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
