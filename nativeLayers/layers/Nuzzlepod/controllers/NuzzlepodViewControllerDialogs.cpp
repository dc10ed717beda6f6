/*
 * Answers the pet scene's dialog, home, back-button and tutorial events. Popups announce
 * themselves through popupLoaded and popupUnloaded, which keep m_popupStack in step with the
 * screen; the back button reads that stack to choose between closing the top popup and telling the
 * dialogs at large to close. The home dialog is guarded by m_homeDialogOpen, set in homePressed
 * and cleared in homeLayerUnloaded. A tutorial start closes the dialogs first and replaces the
 * scene after a short delay.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/DynamicScrollView.h"

namespace gc = GlobalConstants;

namespace {

const float kTutorialStartDelay = 0.3f;
// The name the game's diagnostics know the pet scene's assertions by.
const char* const kAssertSource = "nativeLayers/layers/Nuzzlepod/NuzzlepodViewController";

}  // namespace

// The payload of a notification that must carry one; the framework assertion otherwise.
engine::Dictionary* NuzzlepodViewController::requiredPayload(const KZS::NotificationData& data) {
    // Callers still test the returned pointer, so a handler with no payload stops there if
    // execution goes on past the assertion.
    if (!data.dictionary) KZS::qx_assert(kAssertSource, __LINE__, "payload.dictionary");
    return data.dictionary;
}

// Dialogs

KZLayer* NuzzlepodViewController::loadDialogLayer(const std::string& file, const std::string& name) {
    // The event goes out before _dialogs is checked, so it records a request to open: it is posted
    // even when there is no holder and the caller gets nullptr.
    if (m_model.isDeltaDnaActive()) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create("dialogOpened"), "eventName");
        payload->setObject(engine::String::create(name), "dialogName");
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogComplexAnalyticsEvent,
                                                                  data, nullptr);
    }
    if (!_dialogs) return nullptr;
    return tryLoadLayer(_dialogs, file, 0, false, false);
}

// Compares the full ccbi file name of the sub-layers found under _dialogs. The static_cast holds
// because getChildrenOfType is asked for KZSubLayer alone.
bool NuzzlepodViewController::isDialogLoaded(const std::string& file) {
    if (!_dialogs) return false;
    engine::Array* layers = engine::Array::create();
    KZLayer::getChildrenOfType<KZSubLayer>(layers, _dialogs);
    for (engine::Ref* layer : layers->objects()) {
        if (static_cast<KZSubLayer*>(layer)->getCcbiFilename() == file) return true;
    }
    return false;
}

void NuzzlepodViewController::setClosingDialog(KZSubLayer* dialog) { m_closingDialog = dialog; }

KZSubLayer* NuzzlepodViewController::getClosingDialog() const { return m_closingDialog; }

// Popup stack. It holds the popups on screen, each retained while it is there, so that a
// popup dropped without its "popupUnloaded" cannot leave a dangling entry behind.

void NuzzlepodViewController::popupLoaded(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    auto* layer = dynamic_cast<KZLayer*>(payload->objectForKey("dialogObject"));
    if (layer) layer->retain();
    // A payload without a KZLayer still pushes a null entry: popupUnloaded takes one entry off per
    // call and cannot tell which popup went, so the depth must match the number of announcements.
    // Readers of the stack must therefore expect null.
    m_popupStack.push_back(layer);
    auto* properties = dynamic_cast<CCBDynamicProperties*>(layer);
    if (properties && properties->hasProperty("isInAppDialog") &&
        properties->getBoolProperty("isInAppDialog")) {
        m_inAppHelper.handleInAppDialog(layer);
    }
    // One-shot request from setRestroomWants: the first popup to load afterwards closes the baby
    // wants, and the flag is cleared first so that the next popup does not repeat it.
    if (m_restroomWants) {
        m_restroomWants = false;
        m_babyWantsHelper.closeBabyWants(0);
    }
}

// Removes the top entry, whichever popup was unloaded. Finding the stack empty is normal after
// unloadAllDialogs, which clears it before the dialogs are told to close.
void NuzzlepodViewController::popupUnloaded() {
    if (m_popupStack.empty()) return;
    if (KZLayer* layer = m_popupStack.back()) layer->release();
    m_popupStack.pop_back();
}

// Posts the close request with the top popup as its object, where unloadAllDialogs sends the same
// notification through notify. The entry itself stays on the stack; popupUnloaded takes it off.
void NuzzlepodViewController::popDialogStack() {
    if (m_popupStack.empty()) return;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(gc::Notifications::CloseAllDialogs), "notificationId");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::CloseAllDialogs, data,
                                                              m_popupStack.back());
}

void NuzzlepodViewController::unloadAllDialogs() {
    // The stack is emptied before the notification, so popupUnloaded calls that follow from the
    // closing find nothing to release a second time.
    releasePopupStack();
    notify(gc::Notifications::CloseAllDialogs);
}

void NuzzlepodViewController::releasePopupStack() {
    for (KZLayer* layer : m_popupStack) {
        if (layer) layer->release();
    }
    m_popupStack.clear();
}

// Returns a copy, so the caller can loop over it while popups close. The copy adds no retain: a
// layer in it lives on only as long as something else holds it.
std::vector<KZLayer*> NuzzlepodViewController::getPopupStack() const {
    return std::vector<KZLayer*>(m_popupStack.begin(), m_popupStack.end());
}

engine::Node* NuzzlepodViewController::dynamicDialogLoader(engine::Node* node) {
    if (!node) return nullptr;
    auto* list = dynamic_cast<DynamicScrollView*>(
        KZLayer::getChildByProperty(node, "DynamicDialogWindow", "dialogWindow"));
    if (!list) return nullptr;
    list->dynamicDialogLoader(m_dailyMissionHelper.getNumberOfMissions(), "mission");
    return list;
}

// Home (map) dialog

bool NuzzlepodViewController::isGiftBoxWaiting() {
    PlimboGift* gift = m_plimboGiftHelper.getCurrentPlimboGift();
    return gift && !gift->isCollected();
}

void NuzzlepodViewController::homePressed(engine::Node*) {
    if (isGiftBoxWaiting() || m_visualStateChanging || timeForPlaygroundTutorial()) return;
    // A game's name is recorded from its button to its start (the manager's id outlives the game).
    if (!m_miniGameToStart.empty() || m_gamesManager.isMiniGameRunning()) {
        const std::string& game =
            m_miniGameToStart.empty() ? m_gamesManager.getMiniGameId() : m_miniGameToStart;
        qxLog(kLogTrace, "QX", "Home dialog not available while running %s", game.c_str());
        return;
    }
    // The flag stays set until homeLayerUnloaded clears it, so a second press cannot send the
    // opening notifications twice.
    if (m_homeDialogOpen) return;
    m_homeDialogOpen = true;
    notify(gc::Notifications::UnregisterObserverTouchableNode);
    notify(gc::Notifications::HomeDialog);
    notify(gc::NameParts::HomePrefix + getCurrentLocation());
    notify("home.visualState" + std::to_string(m_model.getVisualState()));
    updateDialogRewardedAdsButton("home", m_rewardedAdsHelper.isRewardedAdsReady(), false);
    updateNeeds(false);
    updateLocationOverlays();
    m_locationChangeSource = "Map";
    logRoomEnteredAnalytics(-1, "Map");
}

void NuzzlepodViewController::homeLayerUnloaded(engine::Node*) {
    notify(gc::Notifications::HomeExit);
    notify(gc::NameParts::HomePrefix + getCurrentLocation() + ".exit");
    // Cleared before the touchable nodes are registered again, so whatever responds to that
    // already sees the home dialog as closed.
    m_homeDialogOpen = false;
    notify(gc::Notifications::RegisterObserverTouchableNode);
    runIdleAnimation();
}

bool NuzzlepodViewController::isHomeDialogOpen() const { return m_homeDialogOpen; }

// Back button

void NuzzlepodViewController::onBackPressed(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    const std::string operation = payload->valueForKey("backButtonOperation");
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onBackPressed operation=%s", operation.c_str());
    handleBackPressed(operation);
}

void NuzzlepodViewController::handleBackPressed(const std::string& operation) {
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::handleBackPressed operation=%s -->", operation.c_str());
    // Runs for every operation, though its result matters to moveToCoverPage alone, where a press
    // the tutorial has handled must not leave the scene.
    const bool tutorialHandled = handleBackPressedOnPlaygroundTutorial();
    if (operation == "closePopUps") {
        // One press asks one popup to close: with three entries on the stack, the request is
        // addressed to the third.
        if (m_popupStack.empty())
            notify(gc::Notifications::CloseAllDialogs);
        else
            popDialogStack();
    } else if (operation == "moveToCoverPage") {
        if (!tutorialHandled) moveToCoverPage();
    } else if (operation == "pauseMiniGame") {
        if (shouldPauseResume()) m_gamesManager.pauseMiniGamePressed();
    } else if (operation == "resumeMiniGame") {
        if (shouldPauseResume()) notify(gc::Notifications::ResumeLastMiniGamePressed);
    } else if (operation == "exitMiniGame") {
        notify(gc::Notifications::HomeMiniGameOverDialogPressed);
        m_miniGamePopupClosing = false;
    }
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::handleBackPressed <--");
}

void NuzzlepodViewController::moveToCoverPage() {
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onBackPressed moveToCoverPage -->");
    notify(gc::Notifications::MoveBackToCover);
    m_sceneManager.replaceScene("Cover", m_model);
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onBackPressed moveToCoverPage <--");
}

void NuzzlepodViewController::fakeAndroidBackButton() {
    if (isDebugMode()) pressBackButton();
}

// Tutorial start from the scene

void NuzzlepodViewController::tutorialPressed(engine::Node*) {
    if (m_tutorialSceneName.empty()) return;
    if (m_model.isInSleepingMode()) exitSleepingMode();
    notify(gc::Notifications::CloseAllDialogs);
    setIsTutorialPlayed();
    scheduleOnce(&NuzzlepodViewController::delayedStartTutorial, kTutorialStartDelay);
}

// Reads m_tutorialSceneName when the 0.3 s are over, so a name set in between is the one that
// loads.
void NuzzlepodViewController::delayedStartTutorial(float) {
    m_sceneManager.replaceScene(m_tutorialSceneName, m_model);
}

void NuzzlepodViewController::setTutorialSceneName(const std::string& name) { m_tutorialSceneName = name; }

void NuzzlepodViewController::setVisualStateChanging(bool changing) { m_visualStateChanging = changing; }
bool NuzzlepodViewController::isVisualStateChanging() const { return m_visualStateChanging; }
void NuzzlepodViewController::setRestroomWants(bool wants) { m_restroomWants = wants; }
