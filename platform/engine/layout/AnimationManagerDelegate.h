#pragma once

#include <string>

namespace engine {

// Told when a layout timeline has played to its end (not when it is stopped or replaced).
class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

}  // namespace engine
