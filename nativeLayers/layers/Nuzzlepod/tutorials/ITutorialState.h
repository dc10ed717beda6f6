#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/OndiTutorialStageFile.h"

namespace engine {
class Node;
}
class TutorialStateController;
class TutorialStepContext;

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
    // The same for a step of the intro tutorial, which also gets what it may touch of it.
    void prepare(TutorialStepContext* stepContext, const OndiTutorialStageFile::StageConfig& stage);
    void tick();
    // Plays every event animation; nothing in the tutorial calls it.
    void onEvent();
    // Blinks the node and its whole subtree (0 times means 3), without touch while it blinks.
    void runFadeInOutAnimation(engine::Node* node, int times);
    void onReEnableNode(engine::Node* node);
    void stopAnimation(const std::string& layerName, const std::string& animationName);

    // Seconds spent in the step, over every entry, in 0.1 s ticks.
    float elapsed() const { return m_elapsed; }
    const std::string& stageName() const { return m_stageName; }

protected:
    // What the step may touch of its tutorial; a step the tutorial has not prepared is a
    // programming error (std::logic_error).
    TutorialStepContext& context() const;
    // Counts the time spent in the step from 0 again.
    void restartClock() { m_elapsed = 0; }

private:
    bool isDue(const TutorialAnimation& animation) const;

    TutorialStateController* m_controller = nullptr;
    TutorialStepContext* m_context = nullptr;
    float m_elapsed = 0;
    std::string m_stageName;
    std::vector<TutorialAnimation> m_animations;
    std::vector<TutorialAnimation> m_leaveAnimations;
    std::vector<TutorialAnimation> m_eventsAnimations;
    bool m_exited = false;
};
