/*
 * Keeps the tutorial status words, looks after the header layer's life and holds small
 * notification and lookup helpers. Tutorial progress is a set of words in the cloud user data,
 * written by the setters and compared by the queries; finishing a tutorial starts the gift
 * countdown. When the header loads, headerLayerLoaded refreshes it at once and schedules a refresh
 * each second; headerLayerUnloaded stops that and drops its pointers to the header's nodes.
 * reloadPlaygoundLayers swaps the header for a new one.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nodes/GiftNode.h"
#include "nodes/KZPressableLayerColor.h"

namespace gc = GlobalConstants;

namespace {

const char* const kPlaygroundStatus = "PlaygroundTutorialStatus";
const char* const kExtendedStatus = "ExtendedTutorialStatus";
const char* const kPetStatus = "PetTutorialStatus";
const char* const kTapFirstStatus = "TapFirstTutorialStatus";
const char* const kPassed = "passed";
const char* const kAnnouncementSeen = "announcementSeen";
const char* const kPlaygroundToolsLayout = "ccb/CCBs/UI/UI_playgroundTools.ccbi";
const char* const kHeaderLayout = "ccb/CCBs/UI/UI_header.ccbi";
const float kViewUpdatePeriod = 1.0f;
const float kHeaderFollowUpDelay = 1.0f;
const float kCleanTouchBlockerDelay = 1.0f;

std::string status(const char* key) { return KZS::UserDataCloudAdapter::instance()->get(key); }

void setStatus(const char* key, const std::string& value) {
    KZS::UserDataCloudAdapter::instance()->put(key, value, true);
}

// No stored word counts as completed, so a tutorial is pending only once some other word has been
// written. The pet and tap-first queries compare with "passed" directly and treat an empty status
// as not completed.
bool completedWhenEmptyOrPassed(const char* key) {
    const std::string value = status(key);
    return value.empty() || value == kPassed;
}

}  // namespace

// Tutorial status words

bool NuzzlepodViewController::isPlaygroundTutorialCompleted() {
    return completedWhenEmptyOrPassed(kPlaygroundStatus);
}
bool NuzzlepodViewController::isPlaygroundTutorialStarted() { return status(kPlaygroundStatus) == "started"; }
bool NuzzlepodViewController::isPlaygroundTutorialAfterGame() {
    return status(kPlaygroundStatus) == "minigameplayed";
}
// Covers "started" and "minigameplayed". With "notstarted" or "active" the tutorial is neither
// running nor completed, so this is not the opposite of isPlaygroundTutorialCompleted.
bool NuzzlepodViewController::isPlaygroundTutorialRunning() {
    return isPlaygroundTutorialStarted() || isPlaygroundTutorialAfterGame();
}
void NuzzlepodViewController::setPlaygroundTutorialNotStarted() {
    setStatus(kPlaygroundStatus, "notstarted");
}
void NuzzlepodViewController::setPlaygroundTutorialStarted() { setStatus(kPlaygroundStatus, "started"); }
void NuzzlepodViewController::setPlaygroundTutorialMiniGamePlayed() {
    setStatus(kPlaygroundStatus, "minigameplayed");
}
void NuzzlepodViewController::setPlaygroundTutorialActive() { setStatus(kPlaygroundStatus, "active"); }
void NuzzlepodViewController::setPlaygroundTutorialCompleted() {
    // Stored before the notification, so observers that ask isPlaygroundTutorialCompleted already
    // get true.
    setStatus(kPlaygroundStatus, kPassed);
    notify(gc::Notifications::PlaygroundTutorialCompleted);
}
bool NuzzlepodViewController::isExtendedTutorialCompleted() {
    return completedWhenEmptyOrPassed(kExtendedStatus);
}
bool NuzzlepodViewController::isPetTutorialCompleted() { return status(kPetStatus) == kPassed; }
void NuzzlepodViewController::setPetTutorialCompleted() { setStatus(kPetStatus, kPassed); }
bool NuzzlepodViewController::isTapFirstTutorialCompleted() { return status(kTapFirstStatus) == kPassed; }
bool NuzzlepodViewController::isTapFirstTutorialActive() { return status(kTapFirstStatus) == "active"; }
void NuzzlepodViewController::setTapFirstTutorialCompleted() { setStatus(kTapFirstStatus, kPassed); }
void NuzzlepodViewController::setTapFirstTutorialActive() { setStatus(kTapFirstStatus, "active"); }

bool NuzzlepodViewController::isTapFirstTutorialOnScreen() {
    return getView() && KZLayer::getChildByProperty(getView(), "tapFirstTutorialItem", "tutorial");
}

void NuzzlepodViewController::setRunPlaygroundTutorial(bool run) { m_runPlaygroundTutorial = run; }
bool NuzzlepodViewController::canRunPlaygroundTutorial() const { return m_runPlaygroundTutorial; }

bool NuzzlepodViewController::timeForPlaygroundTutorial() {
    if (isPlaygroundTutorialCompleted()) return false;
    // Due from the required level upwards: if that is 3, level 2 gives false and level 3 true.
    // While this holds, homePressed ignores presses.
    return m_model.getCurrentLevel() >= getRequiredLevel("playground", OVERLAY_TYPE_LOCATION, false);
}

void NuzzlepodViewController::setIsFirstTimeUser(bool firstTime) {
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    // The value is written once: both forms below are non-empty, so later calls end here. A
    // first-time user on version 2.0 gets "fip-2.0", others plain "fip-".
    if (!std::string(userData->get(kAnnouncementSeen)).empty()) return;
    userData->put(kAnnouncementSeen, firstTime ? "fip-" + appVersion() : std::string("fip-"));
    userData->save();
}

// Tutorial notifications

void NuzzlepodViewController::onPlaygroundTutorialCompleted() { startGiftCounting(); }

void NuzzlepodViewController::onExtendedTutorialCompleted() { startGiftCounting(); }

void NuzzlepodViewController::startGiftCounting() {
    if (_giftNode) _giftNode->setStartCounting(true);
}

// A header reloaded after a mini-game brings a new gift node: it goes on counting down the
// gift already scheduled, as the first one did.
void NuzzlepodViewController::continueGiftCounting() {
    // Either completed tutorial is enough; when both are completed the node simply gets the same
    // call twice.
    if (_giftNode && isPlaygroundTutorialCompleted()) _giftNode->setCountingContinue(true);
    if (_giftNode && isExtendedTutorialCompleted()) _giftNode->setCountingContinue(true);
}

void NuzzlepodViewController::onPlaygroundToolsLoaded() {
    notify(gc::Notifications::PlayGroundOverlaysLoaded);
}

void NuzzlepodViewController::playgroundTutorialShowToolsPressed(const KZS::NotificationData&) {
    if (_touchBlocker) tryLoadLayer(_touchBlocker, kPlaygroundToolsLayout, 5, false, false);
    runAnimation(gc::Timelines::PlaygroundButtonsEnter, nullptr, true);
    notify(gc::Notifications::PlaygroundTutorialTools);
}

void NuzzlepodViewController::playgroundTutorialFinalPressed(const KZS::NotificationData&) {
    // Completion is recorded first because updateGiftNode below shows the gift only when
    // isPlaygroundTutorialCompleted is true.
    setPlaygroundTutorialCompleted();
    if (m_cloudHelper) m_cloudHelper->enableCloudDialogs(true);
    if (getCurrentLocation() == "playground") {
        loadTools(0);
        updateGiftNode();
    }
    setStatus("gpgsStatus", "gpgs1");
    scheduleOnce(&NuzzlepodViewController::cleanTouchBlocker, kCleanTouchBlockerDelay);
}

// Header layer

void NuzzlepodViewController::headerLayerLoaded(engine::Node*) {
    continueGiftCounting();
    m_needsInitialised = false;
    updateView();
    engine::Director::getInstance()->getScheduler()->schedule(&NuzzlepodViewController::updateViewPeriodic,
                                                              this, kViewUpdatePeriod, false);
    // updateView has already gone through updateCurrency, so the remembered amounts are reset
    // after it; the two calls below then start with no remembered balance.
    m_lastShownCoins = -1;
    m_lastShownGems = -1;
    updateCurrencyLabel(m_model.getCurrencyAmount("Coins"), "Coins");
    updateCurrencyLabel(m_model.getCurrencyAmount("Gems"), "Gems");
}

void NuzzlepodViewController::headerLayerUnloaded(engine::Node*) {
    // Matches the schedule call in headerLayerLoaded; without it the refresh would go on running
    // after the header is gone.
    engine::Director::getInstance()->getScheduler()->unschedule(&NuzzlepodViewController::updateViewPeriodic,
                                                                this);
    // These point at nodes of the header that is going away. Null lets code that tests them skip
    // the header until the next one loads.
    _levelLabel = nullptr;
    _levelProgress = nullptr;
    _currencyParent = nullptr;
    _xpInfluence = nullptr;
    _currencyInfluence = nullptr;
    _gemsInfluence = nullptr;
    _currencyLabel = nullptr;
    _gemsLabel = nullptr;
}

void NuzzlepodViewController::onHeaderEnterTransitionDidFinish() {
    initiateMiniGameConsume();
    m_inLocation = true;
    // Sets the flag alone; the gift node itself follows at the next updateGiftNode.
    setGiftVisible(true);
    if (_loadingScreen) _loadingScreen->setVisible(false);
    // These four run once, a second after the transition, instead of in the same frame.
    scheduleOnce(&NuzzlepodViewController::updateRewardButton, kHeaderFollowUpDelay);
    scheduleOnce(&NuzzlepodViewController::updateAnnouncements, kHeaderFollowUpDelay);
    scheduleOnce(&NuzzlepodViewController::updateDailyTasksButton, kHeaderFollowUpDelay);
    scheduleOnce(&NuzzlepodViewController::updateMissionStackButton, kHeaderFollowUpDelay);
}

void NuzzlepodViewController::updateViewPeriodic(float) {
    // The periodic refresh pauses during a mini-game. updateView comes through here too, so at
    // such a time it leaves needs and special nodes alone but still updates level, XP, currency
    // and overlays.
    if (m_gamesManager.isMiniGameRunning()) return;
    updateNeeds(true);
    updateSpecialNodes();
}

void NuzzlepodViewController::updateView() {
    updateViewPeriodic(0);
    updateLevel();
    updateXP(true);
    updateCurrency();
    updateOverlays();
}

// The scene's layout nests the header in a holder node of its own: it is unloaded wherever
// it sits under _header, so that a reload never stacks a second header over the first.
void NuzzlepodViewController::reloadPlaygoundLayers() {
    if (_header) unloadLayer(KZLayer::getChildByProperty(_header, "name", "header"));
    if (_headerForMiniGame) tryUnloadLayer(_headerForMiniGame, "headerForMiniGame");
    if (_header) tryLoadLayer(_header, kHeaderLayout, -1, false, false);
    notify(gc::Notifications::LocationChangeEnded);
    notify(getCurrentLocation() + ".showTitle");
    // The spots are reloaded between the two location notifications: in the garden,
    // "garden.showTitle" goes out before this call and "garden.reloaded" after it, so the latter
    // is the one to observe for work on the reloaded spots.
    m_model.reloadSpots();
    notify(getCurrentLocation() + ".reloaded");
    changeVisualState(0);
    if (_character) _character->setVisible(true);
}

// headerLayerLoaded resets this to false with each new header, so it has to be set again after a
// reload.
void NuzzlepodViewController::setNeedsInitialised(bool initialised) { m_needsInitialised = initialised; }
bool NuzzlepodViewController::areNeedsInitialised() const { return m_needsInitialised; }

// Debug

bool NuzzlepodViewController::updateDebugButtons() {
    const bool debug = isDebugMode();
    if (_debugManager) _debugManager->setVisible(debug);
    return debug;
}

bool NuzzlepodViewController::isCheatMode() { return isDebugMode(); }

void NuzzlepodViewController::dropDownPressed(engine::Node*) {
    // m_dropDownOn holds the state before the tap, so true plays the closing timeline; it is
    // flipped afterwards.
    runAnimation(m_dropDownOn ? gc::Timelines::DropDownMenuOff : "dropDownMenuOn", nullptr, false);
    m_dropDownOn = !m_dropDownOn;
}

// Scene notifications and item lookup

void NuzzlepodViewController::postNotification(const std::string& name, engine::Dictionary* dictionary) {
    notify(name, dictionary);
}

void NuzzlepodViewController::notifySpecificNode(engine::Node* node, const std::string& name,
                                                 engine::Dictionary* dictionary) {
    // Works on a copy, so the added notificationId does not show up in the caller's dictionary.
    // The node goes along as the notification's object.
    engine::Dictionary* payload = dictionary ? dictionary->copy() : engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, node);
}

void NuzzlepodViewController::notifySpecificNode(engine::Node* node, const std::string& name,
                                                 const KZS::NotificationData& data) {
    // Unlike the overload above, this writes the id into the caller's own dictionary, which keeps
    // it after the call. Without a dictionary the post goes out with no notificationId.
    if (data.dictionary) data.dictionary->setObject(engine::String::create(name), "notificationId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, node);
}

engine::Node* NuzzlepodViewController::getItemNodeById(const std::string& id, std::string prefix) {
    // The property name is built from the prefix: "tool" searches for "toolId". Without a view the
    // result is nullptr.
    return getView() ? KZLayer::getChildByProperty(getView(), prefix + "Id", id) : nullptr;
}
