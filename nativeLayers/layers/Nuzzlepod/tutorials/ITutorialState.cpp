#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStateController.h"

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
    controller = stateController;
    stageName = stage.stageName;
    animations = stage.animations;
    leaveAnimations = stage.leaveAnimations;
    eventsAnimations = stage.eventsAnimations;
    for (auto* list : {&animations, &leaveAnimations, &eventsAnimations})
        for (TutorialAnimation& animation : *list) animation.timesRun = 0;
}

bool ITutorialState::isDue(const TutorialAnimation& animation) const {
    if (animation.repeateEvery == 0) return elapsed >= animation.startAt && animation.timesRun == 0;
    return elapsed >= animation.startAt + animation.repeateEvery * static_cast<float>(animation.timesRun);
}

// Animations due in this tick play even when onTick has just ended the stage.
void ITutorialState::tick() {
    onTick();
    for (std::size_t index = 0; index < animations.size(); ++index) {
        const TutorialAnimation animation = animations[index];
        if (!isDue(animation)) continue;
        if (controller && controller->hasAnimation(animation.name))
            controller->runAnimation(animation.name, nullptr, false);
        qxLog(kLogTrace, "QX", "running animation %s\n", animation.name.c_str());
        ++animations[index].timesRun;
    }
    elapsed += 0.1f;
}

void ITutorialState::onExit() {
    if (exited) return;
    exited = true;
    if (!controller) return;
    for (const TutorialAnimation& animation : leaveAnimations)
        controller->runAnimation(animation.name, nullptr, false);
}

void ITutorialState::onEvent() {
    if (!controller) return;
    for (const TutorialAnimation& animation : eventsAnimations)
        controller->runAnimation(animation.name, nullptr, false);
}

void ITutorialState::runFadeInOutAnimation(engine::Node* node, int times) {
    if (!node) return;
    const int count = TutorialBlink::blinkCount(times);
    CCBDynamicProperties* properties = propertiesOf(node);
    const bool giveTouchBack = properties && properties->getBoolProperty(kTouchEnabled);
    if (giveTouchBack) properties->setProperty(kTouchEnabled, false);
    engine::FiniteTimeAction* blink = TutorialBlink::fadeOutAndIn(count);
    if (giveTouchBack)
        blink = engine::Sequence::create(blink, engine::CallFunc::create([node] { reEnableTouch(node); }));
    node->runAction(blink);
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren()))
        runFadeInOutAnimation(child, count);
}

void ITutorialState::onReEnableNode(engine::Node* node) { reEnableTouch(node); }

void ITutorialState::stopAnimation(const std::string& layerName, const std::string& animationName) {
    if (!controller) return;
    if (KZCCBAnimationManager* manager = controller->getAnimationManager(layerName))
        manager->resetAnimations(animationName, true);
}
