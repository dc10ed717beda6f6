#pragma once

#include <string>

namespace engine {
class Node;
}
class KZCCBAnimationManager;

// What a step of the intro tutorial asks of the tutorial's controller for its timelines.
// Nothing is ever deleted through this interface.
class TutorialStateController {
public:
    virtual bool hasAnimation(const std::string& name) = 0;
    virtual void runAnimation(const std::string& name, engine::Node* node, bool tween) = 0;
    // The timelines of a loaded layer; null when none is loaded under that name.
    virtual KZCCBAnimationManager* getAnimationManager(const std::string& layerName) = 0;

protected:
    ~TutorialStateController() = default;
};
