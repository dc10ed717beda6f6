#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "kzs/view/CCBSequence.h"

namespace engine {
class AnimationManager;
class Node;
}  // namespace engine

class KZViewController;

// The timelines of one layout document as a view controller keeps them: the engine's
// manager and the document's root node, both held, and the controller that hears when a
// timeline plays to its end. One timeline runs at a time.
class KZCCBAnimationManager : public engine::Ref, public engine::AnimationManagerDelegate {
public:
    static KZCCBAnimationManager* create(engine::AnimationManager* manager, KZViewController* controller);
    KZCCBAnimationManager(engine::AnimationManager* manager, KZViewController* controller);
    ~KZCCBAnimationManager() override;

    engine::Node* getRootNode() const;
    const std::string& getDocumentName() const;
    bool hasSequence(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;
    // The timelines in document order, their ids their places in it.
    std::vector<CCBSequence> getSequences() const;
    const std::string& getAutoPlaySequenceName() const;
    const std::string& getRunningSequenceName() const;  // "" when none runs
    bool isRunning(const std::string& name) const;

    bool runAnimationsForSequenceNamed(const std::string& name);
    // First moves the animated nodes from where they are to the timeline's start.
    bool runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    void stopAnimation();
    // When the sequence runs: stops it and shows its start values (its end values with toEnd).
    void resetAnimations(const std::string& sequence, bool toEnd);

    void completedAnimationSequenceNamed(const std::string& name) override;
    // The controller hears nothing more.
    void detachController();

private:
    engine::AnimationManager* m_manager;
    engine::Node* m_rootNode;
    KZViewController* m_controller;
};
