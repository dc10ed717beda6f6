/*
 * Drives the pet's visit and a group of small reactions of the character, its idle and mouth
 * animations and the playground. Entering starts either the tutorial or regular care by a delayed
 * notification, and leaving marks the tutorial completed. The counter handlers read their times
 * from a layout node named in the payload and turn them into one-shot timers that send PetShow,
 * PetHide and PetReappear. Those timers hang on the current _pet, so pausing, resuming and
 * cancelling work through the scheduler with that node as target, and without a pet they do
 * nothing.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Color3B.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/RandomRange.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace gc = GlobalConstants;

namespace {

// The timing node's whole-second property, or the default when the node or property is missing.
int timing(CCBDynamicProperties* node, const char* name, int fallback) {
    return node && node->hasProperty(name) ? node->getIntProperty(name) : fallback;
}

// A random time between the node's "minTime" and "maxTime"; reversed bounds are swapped.
int hideTime(CCBDynamicProperties* node) {
    // The defaults give 0 to 1 second. With only minTime set to 8, the bounds come out as 8 and 1,
    // and the swap makes them 1 and 8.
    int low = timing(node, "minTime", 0);
    int high = timing(node, "maxTime", 1);
    if (low > high) std::swap(low, high);
    return getRandomIntInRange(low, high);
}

// The payload carries the node as text, which is turned back into a pointer and then checked by
// the cast. The dictionary is dereferenced unchecked, so callers test it first; a null result is
// fine, since timing() then falls back to its defaults.
CCBDynamicProperties* timingNode(const KZS::NotificationData& data) {
    return dynamic_cast<CCBDynamicProperties*>(KZGlow::atollnode(data.dictionary->valueForKey("node")));
}

}  // namespace

void NuzzlepodOndiViewController::onPetEnter(const KZS::NotificationData&) {
    if (isPetTutorialCompleted()) {
        scheduleOnce(&NuzzlepodOndiViewController::onPetEnterRegularDelayed, 0.025f);
        return;
    }
    // Set at once, ahead of the delayed notification, and held until onPetExit clears it. The
    // regular path above leaves the flag alone.
    m_wantsBubbleBlocked = true;
    scheduleOnce(&NuzzlepodOndiViewController::onPetEnterDelayed, 0.025f);
}

void NuzzlepodOndiViewController::onPetEnterDelayed(float) { notify("introPetTutorial"); }
void NuzzlepodOndiViewController::onPetEnterRegularDelayed(float) { notify("playPetCare"); }

void NuzzlepodOndiViewController::onPetExit(const KZS::NotificationData&) {
    // The first exit completes the tutorial, so the next onPetEnter takes the regular path.
    if (!isPetTutorialCompleted()) setPetTutorialCompleted();
    m_wantsBubbleBlocked = false;
}

// Pet timers live under the pet node, so that they pause, resume and go together.
void NuzzlepodOndiViewController::schedulePetTimer(const std::string& name, float delay) {
    if (!_pet) return;
    engine::Node* pet = _pet;
    // The key includes the name, so the show, hide and reappear timers can wait side by side on
    // the same node.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, pet, name](float) {
            // A timer set for one pet stays silent once _pet points to another node or to none.
            if (_pet == pet) notify(name);
        },
        pet, 0, 0, delay, false, "pet." + name);
}

void NuzzlepodOndiViewController::onPetCounterStart(const KZS::NotificationData& data) {
    if (!_pet) return;
    int show = 10, hide = 10, reappear = 10;
    if (data.dictionary) {
        CCBDynamicProperties* node = timingNode(data);
        hide = hideTime(node);
        // A negative delayTime is raised to 0, which keeps the random range from being reversed.
        show = getRandomIntInRange(0, std::max(0, timing(node, "delayTime", 10)));
        reappear = timing(node, "reappearTime", 10);
    }
    // All three delays count from now, so each adds the ones before it. Without a payload they are
    // 10, 20 and 30 seconds.
    schedulePetTimer("PetShow", static_cast<float>(show));
    schedulePetTimer("PetHide", static_cast<float>(show + hide));
    schedulePetTimer("PetReappear", static_cast<float>(show + hide + reappear));
}

// The later rounds: the pet is already back, so there is no PetShow, and the hide time counts from
// now. Without a payload PetHide comes after 10 seconds and PetReappear after 15.
void NuzzlepodOndiViewController::onPetReappear(const KZS::NotificationData& data) {
    if (!_pet) return;
    int hide = 10, reappear = 5;
    if (data.dictionary) {
        CCBDynamicProperties* node = timingNode(data);
        hide = hideTime(node);
        reappear = timing(node, "reappearTime", 5);
    }
    schedulePetTimer("PetHide", static_cast<float>(hide));
    schedulePetTimer("PetReappear", static_cast<float>(hide + reappear));
}

void NuzzlepodOndiViewController::onPetCounterPause() {
    if (_pet) engine::Director::getInstance()->getScheduler()->pauseTarget(_pet);
}

void NuzzlepodOndiViewController::onPetCounterResume() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (_pet && scheduler->isTargetPaused(_pet)) scheduler->resumeTarget(_pet);
}

void NuzzlepodOndiViewController::unschedulePetCounters() {
    // Removes everything scheduled with the pet node as target, not just the three counters.
    if (_pet) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_pet);
}

// Idle and the character layers

void NuzzlepodOndiViewController::runIdleAnimationAfterDelay(float dt) {
    if (hasDynamicProperty(_background, "disableIdleAnimations") || m_idleDisabled) return;
    if (!isHomeDialogOpen()) NuzzlepodViewController::runIdleAnimationAfterDelay(dt);
}

void NuzzlepodOndiViewController::validateXpSound() {
    if (m_model.getCurrentLevel() <= 3) notify("XpSoundValidated");
}

void NuzzlepodOndiViewController::alternateCharacterLayerLoaded(engine::Node*) {
    if (_character) _character->setVisible(false);
    unloadCharacter();
}

void NuzzlepodOndiViewController::alternateCharacterLayerUnloaded(engine::Node*) {
    // The celebrate room keeps the character hidden and unloaded after the other layer goes.
    if (getCurrentLocation() == "celebrate") return;
    if (_character) _character->setVisible(true);
    loadCharacter();
}

void NuzzlepodOndiViewController::useSpritesheetsPressed(engine::Node* node) {
    const bool wasOn = m_useSpritesheets;
    m_useSpritesheets = !m_useSpritesheets;
    // The colour shows the new state although it is chosen from the old one: blue for on, red for
    // off.
    if (node) node->setColor(wasOn ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 0, 255});
}

void NuzzlepodOndiViewController::goToPlayGround() {
    setLocationChangeSource("goPlay");
    moveToLocation("playground", false, true, false);
}

bool NuzzlepodOndiViewController::shouldShowDailyTasksButton() const {
    // Relies on the order of the tutorial states: a state added after
    // PLAYGROUND_TUTORIAL_STORK_AGAIN shows the button as well.
    return isPlaygroundTutorialCompleted() || m_playgroundTutorialState > PLAYGROUND_TUTORIAL_STORK_AGAIN;
}

void NuzzlepodOndiViewController::characterBodyPressed(engine::Node* node) {
    NuzzlepodViewController::characterBodyPressed(node);
    if (isCategoryOpen()) notify(gc::Notifications::CloseSidePanel);
    if (isDropDownOpen()) dropDownPressed(nullptr);
}

bool NuzzlepodOndiViewController::isGardenTooltipState() {
    return _help && KZLayer::getChildByProperty(_help, "enableStateTooltips", "1") != nullptr;
}

void NuzzlepodOndiViewController::setCharacterVisibilityAndFunction(bool visible) {
    if (_character) _character->setVisible(visible);
    if (visible)
        loadCharacter();
    else
        unloadCharacter();
}

void NuzzlepodOndiViewController::setMouthIdle(bool regular) {
    if (!_mouthNode) return;
    for (engine::Node* child : _mouthNode->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        const std::string name = properties ? properties->getStringProperty("name") : std::string();
        // The dirt layer stays visible in both modes, and the regular mouth follows the argument.
        // Children with another name or without properties are hidden.
        child->setVisible(name == "mouthWithDirt" || (name == "regularMouth" && regular));
    }
    runAnimation(gc::Timelines::MouthIdle, nullptr, false);
}
