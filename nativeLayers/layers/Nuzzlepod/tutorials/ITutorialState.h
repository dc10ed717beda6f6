#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/OndiTutorialStageFile.h"

namespace engine {
class Node;
}
class TutorialStateController;

// One step of the intro tutorial. The controller keeps one object per step name for the
// whole tutorial and prepares it each time its stage begins; the step plays its stage's
// timed animations on the 0.1 s tick and its leave animations once, when it is first left.
// Subclasses give the step its behaviour through the four hooks.
class ITutorialState {
public:
    using TutorialAnimation = OndiTutorialStageFile::TutorialAnimation;

    ITutorialState() = default;
    virtual ~ITutorialState();
    ITutorialState(const ITutorialState&) = delete;
    ITutorialState& operator=(const ITutorialState&) = delete;

    virtual void onEnter() {}
    virtual void onConsumeTool(const std::string& /*toolId*/, int /*amount*/) {}
    virtual void onTick() {}
    // Plays the leave animations the first time the object is left, never again.
    virtual void onExit();

    // Writes the controller, the stage's name and fresh copies of its lists; the time
    // spent in the step goes on from where it was.
    void prepare(TutorialStateController* stateController, const OndiTutorialStageFile::StageConfig& stage);
    void tick();
    // Plays every event animation; nothing in the tutorial calls it.
    void onEvent();
    // Blinks the node and its whole subtree (0 times means 3), without touch while it blinks.
    void runFadeInOutAnimation(engine::Node* node, int times);
    void onReEnableNode(engine::Node* node);
    void stopAnimation(const std::string& layerName, const std::string& animationName);

    TutorialStateController* controller = nullptr;
    float elapsed = 0;
    std::string stageName;
    std::vector<TutorialAnimation> animations;
    std::vector<TutorialAnimation> leaveAnimations;
    std::vector<TutorialAnimation> eventsAnimations;
    bool exited = false;

private:
    bool isDue(const TutorialAnimation& animation) const;
};
