/*
 * Chooses and starts the pet's idle animations and lets a tool's reaction go ahead of them.
 * runIdleAnimation only schedules a turn; runIdleAnimationAfterDelay plays the pending animation,
 * or one from the model if none is pending. runToolReaction fills that pending slot and may have
 * forceIdleAnimation cut the current idle animation short. m_currentIdleAnimation links them: it
 * is set when a turn starts and tells forceIdleAnimation what to reset.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const float kPendingIdleDelay = 0.1f;
const float kIdleDelay = 1.0f;
const float kToolReactionDelay = 0.3f;

}  // namespace

// Timelines run in the layouts at or under the layer (the pet's look lies under _character).
bool NuzzlepodViewController::animationRunsOn(const std::string& name, engine::Node* layer) {
    // Climbs from the animation's own layer through its parents until it meets the given layer. A
    // null on either side ends the loop and gives false.
    for (engine::Node* node = KZViewController::getLayerForAnimation(name); node && layer;
         node = node->getParent()) {
        if (node == layer) return true;
    }
    return false;
}

int NuzzlepodViewController::nonInterruptableAnimationsRunningCount(engine::Node* layer) {
    int count = 0;
    for (const std::string& name : m_nonInterruptableAnimations) {
        if (hasAnimation(name) && KZViewController::isAnimationRunning(name) && animationRunsOn(name, layer))
            ++count;
    }
    return count;
}

// Idle turns

bool NuzzlepodViewController::runIdleAnimation() {
    qxLog(kLogTrace, "QX", "runIdleAnimation");
    auto delayed = &NuzzlepodViewController::runIdleAnimationAfterDelay;
    // A turn already waiting is dropped, so repeated calls leave one turn, with the delay chosen
    // by the latest call: 0.1 seconds if an animation is pending, otherwise 1 second.
    engine::Director::getInstance()->getScheduler()->unschedule(delayed, this);
    scheduleOnce(&NuzzlepodViewController::runIdleAnimationAfterDelay,
                 getPendingIdleAnimation().empty() ? kIdleDelay : kPendingIdleDelay);
    return true;
}

void NuzzlepodViewController::runIdleAnimationAfterDelay(float) {
    std::string animation = getPendingIdleAnimation();
    if (animation.empty()) {
        std::string mood;
        animation = m_model.getIdleAnimation(mood);
        // An empty mood keeps the current one, and an unchanged mood is not logged again.
        if (!mood.empty() && mood != m_currentMood) {
            m_currentMood = mood;
            postEvent(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Mood_Changed"}, {"Mood_Name", mood}});
        }
    }
    if (animation.empty() || !_character || _character->getChildren().empty() || !_character->isVisible())
        return;
    if (m_gamesManager.isMiniGameRunning()) return;
    engine::Node* look = _character->getChildren()[0];
    if (!look->isRunning() || nonInterruptableAnimationsRunningCount(_character) > 0) return;
    if (resetCollidingAnimations(animation, look, true)) return;
    // The pending name is cleared only once all the checks have passed. A turn given up earlier
    // keeps a tool's reaction for a later turn.
    setPendingIdleAnimation("");
    m_currentIdleAnimation = animation;
    runAnimation(animation, nullptr, false);
}

const std::string& NuzzlepodViewController::getCurrentIdleAnimation() const { return m_currentIdleAnimation; }
const std::string& NuzzlepodViewController::getCurrentMood() const { return m_currentMood; }

// Tool reactions

void NuzzlepodViewController::runToolReaction(const std::string& toolId) {
    const std::string reaction = m_model.getToolReaction(toolId);
    if (reaction.empty() || !hasAnimation(reaction)) return;
    setPendingIdleAnimation(reaction);
    // With no idle animation yet, or with the reaction itself already current, there is nothing to
    // cut short; the reaction stays pending for the next turn.
    if (!m_currentIdleAnimation.empty() && m_currentIdleAnimation != reaction &&
        nonInterruptableAnimationsRunningCount(_character) == 0) {
        scheduleOnce(&NuzzlepodViewController::forceIdleAnimation, kToolReactionDelay);
    }
}

void NuzzlepodViewController::forceIdleAnimation(float) {
    // Checked again because an ordinary turn may have played the pending reaction during the 0.3
    // second wait.
    if (m_currentIdleAnimation.empty() || getPendingIdleAnimation().empty()) return;
    engine::Node* layer = KZViewController::getLayerForAnimation(m_currentIdleAnimation);
    if (!layer) return;
    for (const std::string& key : getAnimationManagerKeys()) {
        KZCCBAnimationManager* manager = getAnimationManager(key);
        if (manager && manager->getRootNode() == layer)
            manager->resetAnimations(m_currentIdleAnimation, true);
    }
    runIdleAnimation();
}
