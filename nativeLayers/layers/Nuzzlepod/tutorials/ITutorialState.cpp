/*
 * Plays a step's timed animation lists through its controller and blinks nodes on request.
 * Preparing a step copies the stage's lists with their run counts at zero; each tick then compares
 * the entries with the elapsed time and counts their runs. The elapsed time and the exited flag
 * belong to the object and survive a new preparation, so a step entered again carries on with
 * both.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

#include <stdexcept>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

namespace {

const char* const kTouchEnabled = "isTouchEnabled";

// Free of the step object, so a blink that outlives its step still gives the touch back.
void reEnableTouch(engine::Node* node) {
    CCBDynamicProperties* properties = propertiesOf(node);
    if (properties && properties->hasProperty(kTouchEnabled)) properties->setProperty(kTouchEnabled, true);
}

}  // namespace

ITutorialState::~ITutorialState() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void ITutorialState::prepare(TutorialStateController* stateController,
                             const OndiTutorialStageFile::StageConfig& stage) {
    m_controller = stateController;
    // Cleared so that a step prepared without a context throws in context() instead of reaching
    // one left from an earlier preparation.
    m_context = nullptr;
    m_stageName = stage.stageName;
    m_animations = stage.animations;
    m_leaveAnimations = stage.leaveAnimations;
    m_eventsAnimations = stage.eventsAnimations;
    for (auto* list : {&m_animations, &m_leaveAnimations, &m_eventsAnimations})
        for (TutorialAnimation& animation : *list) animation.timesRun = 0;
}

void ITutorialState::prepare(TutorialStepContext* stepContext,
                             const OndiTutorialStageFile::StageConfig& stage) {
    // The cast picks the other overload; without it this call would choose itself and recurse.
    // That overload clears m_context, so the context is written after it.
    prepare(static_cast<TutorialStateController*>(stepContext), stage);
    m_context = stepContext;
}

TutorialStepContext& ITutorialState::context() const {
    if (!m_context) throw std::logic_error("an intro tutorial step prepared outside the intro tutorial");
    return *m_context;
}

bool ITutorialState::isDue(const TutorialAnimation& animation) const {
    // A repeat interval of 0 means a single run. Otherwise the next run time follows from the
    // count: startAt 1 and repeateEvery 0.5 give runs due at 1.0, 1.5 and 2.0 s. An entry that is
    // behind runs once per tick until it catches up.
    if (animation.repeateEvery == 0) return m_elapsed >= animation.startAt && animation.timesRun == 0;
    return m_elapsed >= animation.startAt + animation.repeateEvery * static_cast<float>(animation.timesRun);
}

// Animations due in this tick play even when onTick has just ended the stage.
void ITutorialState::tick() {
    // Runs before the due check, so a clock restarted in the hook already counts for this tick's
    // animations.
    onTick();
    for (std::size_t index = 0; index < m_animations.size(); ++index) {
        const TutorialAnimation animation = m_animations[index];
        if (!isDue(animation)) continue;
        if (m_controller && m_controller->hasAnimation(animation.name))
            m_controller->runAnimation(animation.name, nullptr, false);
        qxLog(kLogTrace, "QX", "running animation %s\n", animation.name.c_str());
        // Counted even when the controller lacks the animation, so a missing one-shot is not tried
        // again on every tick.
        ++m_animations[index].timesRun;
    }
    m_elapsed += 0.1f;
}

void ITutorialState::onExit() {
    if (m_exited) return;
    // Set before the animations start, so a second exit arriving meanwhile plays nothing.
    m_exited = true;
    if (!m_controller) return;
    for (const TutorialAnimation& animation : m_leaveAnimations)
        m_controller->runAnimation(animation.name, nullptr, false);
}

void ITutorialState::onEvent() {
    if (!m_controller) return;
    for (const TutorialAnimation& animation : m_eventsAnimations)
        m_controller->runAnimation(animation.name, nullptr, false);
}

void ITutorialState::runFadeInOutAnimation(engine::Node* node, int times) {
    if (!node) return;
    const int count = TutorialBlink::blinkCount(times);
    CCBDynamicProperties* properties = propertiesOf(node);
    // Only a node whose touch is on now gets it back. One already without touch, for instance in
    // the middle of another blink, is left to whoever turned it off.
    const bool giveTouchBack = properties && properties->getBoolProperty(kTouchEnabled);
    if (giveTouchBack) properties->setProperty(kTouchEnabled, false);
    engine::FiniteTimeAction* blink = TutorialBlink::fadeOutAndIn(count);
    if (giveTouchBack)
        blink = engine::Sequence::create(blink, engine::CallFunc::create([node] { reEnableTouch(node); }));
    node->runAction(blink);
    // Walks a copy of the child list, so the loop does not depend on the node's own list staying
    // unchanged. Each child handles its own touch.
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren()))
        runFadeInOutAnimation(child, count);
}

void ITutorialState::onReEnableNode(engine::Node* node) { reEnableTouch(node); }

void ITutorialState::stopAnimation(const std::string& layerName, const std::string& animationName) {
    if (!m_controller) return;
    if (KZCCBAnimationManager* manager = m_controller->getAnimationManager(layerName))
        manager->resetAnimations(animationName, true);
}
