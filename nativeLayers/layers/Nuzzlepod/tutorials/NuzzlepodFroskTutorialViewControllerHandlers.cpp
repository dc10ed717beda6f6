/*
 * Handles what the tutorial's layout buttons and notification observers send in, and posts the
 * answers back through notify or to a single node. Much of the work is passing events on to
 * m_currentTutorialStage, which may be null, so the stage is checked before each such call.
 * Touching a tool sets m_suspended and stops the running suspendable timeline; the tool coming
 * back or being rejected clears the flag again. Several handlers are empty because the layout or
 * framework hook needs no action in the tutorial.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodFroskTutorialViewController;

namespace {

// A notification without a dictionary reads as empty text, so callers can compare the result
// without a null check of their own.
std::string payloadText(const KZS::NotificationData& data, const char* key) {
    return data.dictionary ? data.dictionary->valueForKey(key) : std::string();
}

}  // namespace

// Layout handlers

void Tutorial::nextToolsPressed(engine::Node*) {
    // A press during either shift is ignored. Otherwise the flag below would flip again in
    // mid-movement and stop matching where the buttons stand.
    if (isAnimationRunning(gc::Timelines::ToolButtonsShift) ||
        isAnimationRunning(gc::Timelines::ToolButtonsShiftBack))
        return;
    runAnimation(
        m_toolButtonsShiftedBack ? gc::Timelines::ToolButtonsShift : gc::Timelines::ToolButtonsShiftBack,
        nullptr, false);
    // Flipped as the timeline starts, not when it ends. With the flag true, a press runs
    // ToolButtonsShift and leaves it false; the next press runs ToolButtonsShiftBack and makes it
    // true.
    m_toolButtonsShiftedBack = !m_toolButtonsShiftedBack;
}

// The profile shows the tutorial's own pet, whatever the model holds.
void Tutorial::profilePressed(engine::Node*) {
    engine::Dictionary* profile = engine::Dictionary::create();
    profile->setString("Frosk", "name");
    profile->setString("Level " + std::to_string(m_tutorialCharacter.level), "level");
    profile->setString("It's Christmas!", "daysCount");
    notify(gc::Notifications::ProfileData, profile);
    notify("characterState1");
    notify(gc::NameParts::ProfilePrefix + m_currentLocation);
}

// These members point at nodes of the header, so they are nulled when it unloads. Code such as
// setLevelString and getInfluenceSprite then meets null instead of a stale node.
void Tutorial::headerLayerUnloaded(engine::Node*) {
    _levelLabel = nullptr;
    _currencyLabel = nullptr;
    _levelProgress = nullptr;
    for (KZSprite** influence : {&_hungerInfluence, &_hygineInfluence, &_funInfluence, &_energyInfluence,
                                 &_xpInfluence, &_currencyInfluence}) {
        *influence = nullptr;
    }
}

void Tutorial::profileLayerUnloaded(engine::Node*) {}

void Tutorial::speakerOn(engine::Node*) {}

void Tutorial::speakerOff(engine::Node*) {}

// Observers

void Tutorial::toolPressed(const KZS::NotificationData& data) {
    auto* tool =
        data.dictionary ? dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj")) : nullptr;
    // dynamic_cast gives null for a null tool or one without dynamic properties, so the single
    // check below covers a missing payload, a missing object and a plain node.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(tool);
    if (properties && properties->hasProperty("isCategory") && properties->getBoolProperty("isCategory")) {
        categoryPressed(tool);
    }
}

// A tool in the hand holds the suspendable timelines and stops the one running.
void Tutorial::handleToolTouch(const KZS::NotificationData& data) {
    if (payloadText(data, "notificationId") != gc::Notifications::ToolTouchBegan) return;
    // Stays set until the tool is back in place or rejected, or until the tutorial changes stage.
    m_suspended = true;
    if (!m_suspendableAnimation.empty()) stopAnimationIfRunning(m_suspendableAnimation);
}

void Tutorial::onToolAllVisited(const KZS::NotificationData&) {}

void Tutorial::onToolBackInPlace(const KZS::NotificationData&) { m_suspended = false; }

void Tutorial::onToolRejected() { m_suspended = false; }

void Tutorial::onToolVisit(const KZS::NotificationData& data) {
    if (!data.dictionary) {
        report("payload.dictionary");
        return;
    }
    // A missing "toolId" is passed over quietly, while a missing dictionary is reported.
    if (!data.dictionary->objectForKey("toolId")) return;
    const std::string toolId = data.dictionary->valueForKey("toolId");
    if (toolId == "guitarTool1") pauseBackgroundMusic();
    if (m_currentTutorialStage) m_currentTutorialStage->onToolVisit(toolId);
}

// Every tool may be touched here, so the mobile always runs.
void Tutorial::handleSleepingMode(const KZS::NotificationData& data) {
    if (payloadText(data, "notificationId") != gc::Notifications::NotifMobileOn) return;
    engine::Node* mobile = KZLayer::getChildByProperty(getView(), "toolButtonId", "Mobile");
    if (!notifyToolTouched(mobile, "Mobile", false)) return;
    notify(gc::Notifications::NotifMobileRun);
    qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
}

void Tutorial::onCharacterNameEditingDidEnd(const KZS::NotificationData& data) {
    // Without a "text" entry the name stays as it was. An entry that is present but empty is still
    // handed on as the new name.
    if (!data.dictionary || !data.dictionary->objectForKey("text")) return;
    m_gameCharacter.setCharacterName(payloadText(data, "text"));
}

void Tutorial::onCharacterNameEditingDidBegan(const KZS::NotificationData&) {}

void Tutorial::xpCollected(const KZS::NotificationData&) {
    if (m_currentTutorialStage) m_currentTutorialStage->onCollectXp();
}

void Tutorial::cleanupEditBoxes() { cleanupAllEditBoxesInView(); }

// Node calls

void Tutorial::notifySpecificNode(engine::Node* node, const std::string& notificationId) {
    if (!node || notificationId.empty()) report("node && notificationId.size() > 0");
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // The id travels in the payload as well as in the post, because handlers such as
    // handleToolTouch read "notificationId" to tell notifications apart.
    data.dictionary->setString(notificationId, "notificationId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(notificationId, data, node);
}

void Tutorial::setLevelString() {
    if (_levelLabel) _levelLabel->setString(std::to_string(m_tutorialCharacter.level));
}

bool Tutorial::notifyToolTouched(engine::Node*, const std::string&, bool) { return true; }

void Tutorial::notifyNodeEnterTransitionDidFinish(engine::Node*) {}

void Tutorial::notifyNodeExit(engine::Node*) {}
