/*
 * Keeps the pet's look in step with the tutorial: its state layer, its scale, its idle timeline,
 * the shower cap and the shirt. A change of state has two halves: the next layer is loaded into
 * _visualStateLayer, then goes onto _character either at once or when the enter timeline ends and
 * animationDidComplete calls attachCharacterVisualState. _visualStateChanging stays set between
 * the halves and turns further changes away. Both ways of scaling end in scaleSizeNodes, and
 * _characterScale remembers the last scale that reached a node.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialTimelines.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

// Layers are found again by this name, both to unload the old state and to spot one that is
// already shown.
std::string stateLayerName(int state) {
    return gc::Notifications::CharacterStateEvent + std::to_string(state);
}

}  // namespace

bool Tutorial::isUndressedRoom() const {
    return _currentLocation == "bathroom" || _currentLocation == "spa" || _currentLocation == "hairSalon";
}

// Visual states

void Tutorial::changeVisualState(int type) {
    // For a resizable pet the type is only a trigger and the state comes from getVisualState; for
    // any other pet the type is the state. Going from 1 to 2 on a pet that is not resizable: 2
    // differs from 1, layer 1 gets onExit, baby_timelines_2.ccbi is loaded and then waits for the
    // enter timeline.
    const bool resizable = _gameCharacter.isResizableCharacter();
    int state = type;
    if (resizable) {
        if (type == 2) {
            notify("character.visualstatechange2");
            forceScaleCharacter(0.86f);
            // Set before the comparison below, so a resizable pet whose own state is 1 stops there
            // with only its scale changed.
            _visualState = 1;
        }
        state = _gameCharacter.getVisualState();
    }
    if (state == _visualState || _visualStateChanging) return;
    _visualStateChanging = true;
    _previousVisualState = _visualState;
    _visualState = state;
    if (!resizable && _previousVisualState > 0) {
        if (auto* previous = dynamic_cast<KZSubLayer*>(
                KZLayer::getChildByProperty(_character, "name", stateLayerName(_previousVisualState)))) {
            previous->onExit();
        }
    }
    if (type == 1 || !resizable) loadCharacterVisualState();
    if (_previousVisualState < 1) {
        // With no earlier state there is nothing to change from, so the layer goes on without
        // waiting for a timeline.
        attachCharacterVisualState(false);
    } else {
        _anyStateChangePending = true;
        notify(gc::Notifications::CharacterAnystateEnter);
        notify(gc::Notifications::CharacterState + std::to_string(_previousVisualState) + ".exit");
        notify(gc::Notifications::CharacterState + std::to_string(_visualState) + ".enter");
        notify(gc::NameParts::CharacterAnystatePrefix + _currentLocation + ".changed");
    }
    if (isUndressedRoom()) notify(gc::Notifications::UndressCharacter);
    if (resizable && type == 1) forceScaleCharacter(0.75f);
    if (_currentLocation == "bathroom") handleShowerCap(true);
}

// A layer that was still waiting is let go when a newer one replaces it.
void Tutorial::loadCharacterVisualState() {
    if (_visualStateLayer) {
        engine::Node* shown = KZLayer::getChildByProperty(_character, "name", stateLayerName(_visualState));
        // The waiting layer stays in place when no layer of the new state's name is shown yet, or
        // when it is itself the shown one.
        if (!shown || shown == _visualStateLayer) return;
        shown->removeFromParentAndCleanup(false);
        _visualStateLayer->release();
        _visualStateLayer = nullptr;
    }
    _visualStateLayer = newLayer(
        "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(_visualState) + ".ccbi", true, false);
    // Holds the layer until attachCharacterVisualState has added it to _character and releases it.
    if (_visualStateLayer) _visualStateLayer->retain();
    if (isUndressedRoom()) notify(gc::Notifications::UndressCharacter);
}

// Without a waiting layer (its layout is missing) the change is over too, so the next
// change is not held back for good.
void Tutorial::attachCharacterVisualState(bool) {
    if (!_visualStateLayer) {
        _visualStateChanging = false;
        return;
    }
    if (_previousVisualState > 0) tryUnloadLayer(_character, stateLayerName(_previousVisualState));
    if (_character) _character->addChild(_visualStateLayer);
    _visualStateLayer->release();
    _visualStateLayer = nullptr;
    if (isUndressedRoom()) notify(gc::Notifications::UndressCharacter);
    notify(_currentLocation + ".visualStateChanged");
    _visualStateChanging = false;
}

void Tutorial::rescaleCharacter() {
    if (!_gameCharacter.isResizableCharacter()) return;
    const float size = _gameCharacter.getCharacterSize();
    // Compared exactly because _characterScale is a copy of the value last applied, not a computed
    // one.
    if (size == _characterScale) return;
    notify(gc::Notifications::CharacterSizeChange);
    notify(gc::NameParts::CharacterSizeChangePrefix + std::to_string(_gameCharacter.getCurrentLevel()));
    scaleSizeNodes(size);
}

void Tutorial::forceScaleCharacter(float scale) {
    if (scale == _characterScale) return;
    notify(gc::Notifications::CharacterSizeChange);
    notify("character.size.change.3");
    scaleSizeNodes(scale);
}

// A layout without size nodes keeps the scale it had.
void Tutorial::scaleSizeNodes(float scale) {
    engine::Array* nodes = KZLayer::getChildrenWithProperty(_character, "CharacterSizeNode");
    if (!nodes || nodes->count() == 0) return;
    for (engine::Ref* node : nodes->objects()) static_cast<engine::Node*>(node)->setScale(scale);
    _characterScale = scale;
}

// Timelines and idle animations

void Tutorial::runAnimation(const std::string& name, engine::Node* node, bool tween) {
    if (TutorialTimelines::prepareRun(*this, name, node))
        NuzzlepodBaseViewController::runAnimation(name, node, tween);
}

bool Tutorial::runIdleAnimation() {
    qxLog(kLogTrace, "QX", "runIdleAnimation");
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto idle = &Tutorial::runIdleAnimationAfterDelay;
    // Unscheduling first leaves a single pending run however often this is called. A requested
    // timeline starts after 0.1 s, the pet's own idle after 1 s.
    scheduler->unschedule(idle, this);
    scheduler->schedule(idle, this, 0, 0, getPendingIdleAnimation().empty() ? 1.0f : 0.1f, false);
    return true;
}

void Tutorial::runIdleAnimationAfterDelay(float) {
    // Checked when the delay is over, since a mini game or the sleep music may have begun
    // meanwhile.
    if (_miniGameActive || _sleepMusicOn || _idleSuppressed) return;
    const std::string name =
        getPendingIdleAnimation().empty() ? _myCharacter.getIdleAnimation() : getPendingIdleAnimation();
    if (!_character || _character->getChildrenCount() == 0) return;
    // A true result puts the run off with the pending name uncleared, so a later run still finds
    // it.
    if (resetCollidingAnimations(name, _character->getChildren()[0], true)) return;
    setPendingIdleAnimation("");
    runAnimation(name, nullptr, false);
}

// The character's look

void Tutorial::handleShowerCap(bool on) {
    if (!_hairNode || !_showerCap) return;
    _showerCap->setVisible(on);
    _hairNode->setVisible(!on);
    if (_hairBack) _hairBack->setVisible(!on);
}

bool Tutorial::useDressupPreview() {
    auto* view = dynamic_cast<CCBDynamicProperties*>(getView());
    // The preview counts as on unless the view carries the property and its value is false.
    return !view || !view->hasProperty("useDressupPreview") || view->getBoolProperty("useDressupPreview");
}

void Tutorial::undressCharacterShirt() {
    if (!useDressupPreview()) return;
    engine::Dictionary* shirt = engine::Dictionary::create();
    // setString takes the value first and the key second.
    shirt->setString("", "toolId");
    shirt->setString("Shirts", gc::NameParts::CategoryId);
    KZS::NotificationData data;
    data.dictionary = shirt;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::LayoutProperties::PreviewDressCharacter,
                                                              data, nullptr);
}
