/*
 * Exchanges the layer that shows the pet when the model's visual state number changes.
 * changeVisualState raises a changing flag and prepares the new layer; the first state is attached
 * at once, while later ones are announced by notifications and the flag stays up until
 * attachCharacterVisualState runs. Between the two steps the prepared layer is kept alive by a
 * reference of the scene's own. The pet's scaling, randomly numbered notifications and pausing of
 * whole node trees are handled here too.
 */
#include "app/GlobalConstants.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/RandomRange.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

// Rooms where the pet wears nothing.
bool undressingRoom(const std::string& location) {
    return location == "bathroom" || location == "spa" || location == "hairSalon";
}

// The same text is the "name" property by which a state's layer is found and the name under which
// it is unloaded, so the two must stay in step.
std::string stateName(int state) { return gc::Notifications::CharacterStateEvent + std::to_string(state); }

}  // namespace

engine::Node* NuzzlepodViewController::characterStateLayer(int state) const {
    if (!_character) return nullptr;
    for (engine::Node* child : _character->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        if (properties && properties->getStringProperty("name") == stateName(state)) return child;
    }
    return nullptr;
}

void NuzzlepodViewController::changeVisualState(float) {
    // Comes before the early return, so a new size takes effect even when the state number is
    // unchanged.
    rescaleCharacter();
    const int state = m_model.getVisualState();
    // While a change is under way a newer state is not taken up; a later call finds the difference
    // again once the flag is down.
    if (state == m_currentVisualState || isVisualStateChanging()) return;
    setVisualStateChanging(true);
    m_previousVisualState = m_currentVisualState;
    m_currentVisualState = state;
    closeProfileDialogIfOpen();
    if (m_previousVisualState > 0) {
        // The old layer gets its exit call now but remains a child of the character until
        // attachCharacterVisualState unloads it.
        if (auto* previous = dynamic_cast<KZSubLayer*>(characterStateLayer(m_previousVisualState)))
            previous->onExit();
    }
    loadCharacterVisualState();
    const std::string location = getCurrentLocation();
    // With no earlier state there is nothing to leave, so the layer goes on at once and no exit or
    // enter is announced.
    if (m_previousVisualState < 1) {
        attachCharacterVisualState(true);
    } else {
        m_visualChangeAnnounced = true;
        // The old state's exit is posted before the new one's enter: going from 2 to 3 gives names
        // ending in "2.exit" and then "3.enter".
        notify(gc::Notifications::CharacterAnystateEnter);
        notify(gc::Notifications::CharacterState + std::to_string(m_previousVisualState) + ".exit");
        notify(gc::Notifications::CharacterState + std::to_string(m_currentVisualState) + ".enter");
        notify(gc::NameParts::CharacterAnystatePrefix + location + ".enter");
        showMarketingPopup(qxServices::PopupsMgr::ACTION_SCENE, 5);
        postEvent(gc::Notifications::LogAnalyticsEvent,
                  {{"eventName", "Visual_State_Changed"}, {"Visual_State_Number", std::to_string(state)}});
    }
    if (undressingRoom(location)) notify(gc::Notifications::UndressCharacter);
    // Of use when the first call found no nodes to scale: the stored size is then still the old
    // one, and a layer attached since may have brought such nodes.
    rescaleCharacter();
}

// The prepared layer is owned (retained) here until it is attached. One already prepared
// stays, unless the current state's layer is still on the character: that one is taken
// off, and a fresh layer is built in its place.
void NuzzlepodViewController::loadCharacterVisualState() {
    if (m_preparedStateLayer) {
        engine::Node* existing = characterStateLayer(m_currentVisualState);
        if (!existing || existing == m_preparedStateLayer) return;
        existing->removeFromParentAndCleanup(false);
    }
    releasePreparedStateLayer();
    m_preparedStateLayer = newLayer(getVisualStateFileName(m_currentVisualState), true, false);
    // The layer has no parent yet, and this reference keeps it alive until it is attached, which
    // may be much later.
    if (m_preparedStateLayer) m_preparedStateLayer->retain();
    if (undressingRoom(getCurrentLocation())) notify(gc::Notifications::UndressCharacter);
}

void NuzzlepodViewController::releasePreparedStateLayer() {
    if (m_preparedStateLayer) m_preparedStateLayer->release();
    // Clearing the pointer makes a repeated call harmless to the reference count and lets
    // hasPreparedStateLayer answer correctly.
    m_preparedStateLayer = nullptr;
}

// A state without a layer ends the change too, so room moves are not held back for ever.
void NuzzlepodViewController::attachCharacterVisualState(bool reloadSpots) {
    if (!m_preparedStateLayer || !_character) {
        releasePreparedStateLayer();
        setVisualStateChanging(false);
        return;
    }
    if (m_previousVisualState > 0) tryUnloadLayer(_character, stateName(m_previousVisualState));
    _character->addChild(m_preparedStateLayer);
    // Must follow addChild: the character has to hold the layer before the scene gives up its own
    // reference.
    releasePreparedStateLayer();
    const std::string location = getCurrentLocation();
    if (undressingRoom(location)) notify(gc::Notifications::UndressCharacter);
    notify(location + ".visualStateChanged");
    cleanUnusedCache(0);
    // In these three rooms the spots are left alone even when the caller asks for a reload.
    if (reloadSpots && location != "bathroom" && location != "clinic" && location != "spa")
        m_model.reloadSpots();
    if (timeForPlaygroundTutorial() && canRunPlaygroundTutorial()) startPlaygroundTutorial();
    // Lowered last, so changeVisualState cannot begin another change while the steps above are
    // still running.
    setVisualStateChanging(false);
}

void NuzzlepodViewController::rescaleCharacter() {
    if (!m_model.isResizableCharacter()) return;
    const float size = m_model.getCharacterSize();
    // An exact comparison suits here, because the stored value is a copy of one the model gave
    // earlier and not the result of a calculation.
    if (size != m_characterSize) {
        notify(gc::Notifications::CharacterSizeChange);
        notify(gc::NameParts::CharacterSizeChangePrefix + std::to_string(m_model.getCurrentLevel()));
        engine::Array* nodes =
            _character ? KZLayer::getChildrenWithProperty(_character, "CharacterSizeNode") : nullptr;
        const bool found = nodes && nodes->count() > 0;
        if (found) {
            for (engine::Ref* object : nodes->objects()) static_cast<engine::Node*>(object)->setScale(size);
            // Stored only after some node was really scaled. With no nodes the next call sees the
            // difference again, repeats the notifications and makes another attempt.
            m_characterSize = size;
        }
    }
    if (timeForPlaygroundTutorial() && canRunPlaygroundTutorial()) startPlaygroundTutorial();
}

int NuzzlepodViewController::getCurrentVisualState() const { return m_currentVisualState; }
void NuzzlepodViewController::setCurrentVisualState(int state) { m_currentVisualState = state; }
bool NuzzlepodViewController::hasPreparedStateLayer() const { return m_preparedStateLayer != nullptr; }
void NuzzlepodViewController::startPlaygroundTutorial() {}

// Posts a notification with a random number at its end, as set up by the properties of the node
// named in the data. Without a node, or below its "RequiredLevel", nothing is posted.
void NuzzlepodViewController::onInvokeRandom(const KZS::NotificationData& data) {
    engine::Node* node = data.dictionary ? KZGlow::atollnode(data.dictionary->valueForKey("node")) : nullptr;
    if (!node) return;
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // Missing properties fall back to level 0 and the bounds 0 and 1, so a node with only a prefix
    // still works.
    auto intOr = [properties](const char* name, int fallback) {
        return properties && properties->hasProperty(name) ? properties->getIntProperty(name) : fallback;
    };
    const std::string prefix = properties ? properties->getStringProperty("prefix") : std::string();
    const std::string suffix = properties ? properties->getStringProperty("suffix") : std::string();
    if (m_model.getCurrentLevel() < intOr("RequiredLevel", 0)) return;
    // With prefix "pet", suffix "Blink" and bounds 1 and 3, the name may be "petRandomBlink2".
    notify(prefix + "Random" + suffix +
           std::to_string(getRandomIntInRange(intOr("min", 0), intOr("max", 1))));
}

// Pauses the node itself as well as everything below it, parents before children. A null node is
// ignored.
void NuzzlepodViewController::pauseRecursiveAllChildren(engine::Node* node) {
    if (!node) return;
    node->pause();
    for (engine::Node* child : node->getChildren()) pauseRecursiveAllChildren(child);
}

// Reaches only what is under the node now, so a child taken out since the pause is not resumed by
// this call.
void NuzzlepodViewController::resumeRecursiveAllChildren(engine::Node* node) {
    if (!node) return;
    node->resume();
    for (engine::Node* child : node->getChildren()) resumeRecursiveAllChildren(child);
}
