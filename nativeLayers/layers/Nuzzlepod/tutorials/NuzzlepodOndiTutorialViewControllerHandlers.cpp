/*
 * Reacts to the tutorial's buttons, tool touches, back button and sleeping mode. Many handlers
 * only set a flag or repost an event under another name; others pass work to the current step, the
 * mini game manager or the audio engine. Flags such as _sleepMusicOn, _toolTouching and
 * _nameEntered carry the result from one event to later code. Handlers that serve several
 * notifications read the "notificationId" from the payload, and a missing payload leads to an
 * empty text or an early return.
 */
#include "app/GlobalConstants.h"
#include "app/bridges/BackButtonHelper.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZDressUpNodeT.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateNameDialog.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

// Gives an empty text when there is no dictionary, so the comparisons in the handlers simply fail
// to match and nothing changes.
std::string payloadText(const KZS::NotificationData& data, const char* key) {
    return data.dictionary ? data.dictionary->valueForKey(key) : std::string();
}

// The name the game's diagnostics know the tutorial's assertions by.
const char* const kAssertSource = "nativeLayers/layers/Nuzzlepod/NuzzlepodOndiTutorialViewController";

// The handlers that read a payload report one that is missing and do nothing more.
bool hasPayload(const KZS::NotificationData& data, int line) {
    // The caller passes its own __LINE__, so the report points at the handler and not at this
    // helper.
    if (data.dictionary) return true;
    KZS::qx_assert(kAssertSource, line, "payload.dictionary");
    return false;
}

qxSimpleAudioEngine::QXSimpleAudioEngine* audio() {
    return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
}

}  // namespace

// Layout handlers

void Tutorial::nextToolsPressed(engine::Node*) {
    // A press during either shift is ignored. The flag below flips when an animation starts, not
    // when it ends, so a second press in between would start the opposite shift from a half-moved
    // position.
    if (isAnimationRunning(gc::Timelines::ToolButtonsShift) ||
        isAnimationRunning(gc::Timelines::ToolButtonsShiftBack))
        return;
    // The flag chooses the direction: while it is false the buttons shift back and it becomes
    // true, and the next press shifts them forward again.
    runAnimation(
        _toolButtonsShiftedBack ? gc::Timelines::ToolButtonsShift : gc::Timelines::ToolButtonsShiftBack,
        nullptr, false);
    _toolButtonsShiftedBack = !_toolButtonsShiftedBack;
}

void Tutorial::profilePressed(engine::Node*) {
    notify(gc::Notifications::HideAllSpots);
    notify(gc::Notifications::ProfileDialog);
    notify("ProfileTutorial.dialog");
    // The profile data goes out after the dialog notification, so a dialog opened by that one can
    // receive it. Level and age are fixed texts here; only the name comes from the character.
    engine::Dictionary* profile = engine::Dictionary::create();
    profile->setString(_gameCharacter.getCharacterName(), "name");
    profile->setString("Level 2", "level");
    profile->setString("2 Months old", "age");
    notify(gc::Notifications::ProfileData, profile);
    // The state number becomes part of the name: for state 2 the event name ends in "2".
    notify(gc::Notifications::CharacterStateEvent + std::to_string(_visualState));
    _profilePressed = true;
}

// Clears the pointers to the header's labels, progress bar and influence pictures once it is
// unloaded. Code such as createInfluence tests them for null, and would otherwise use nodes that
// are gone.
void Tutorial::headerLayerUnloaded(engine::Node*) {
    _levelLabel = nullptr;
    _levelProgress = nullptr;
    _currencyLabel = nullptr;
    _gemsLabel = nullptr;
    // The list holds addresses of the members, so the loop can reset the members themselves and
    // not copies of them.
    for (KZSprite** influence : {&_healthInfluence, &_hungerInfluence, &_hygineInfluence, &_loveInfluence,
                                 &_funInfluence, &_energyInfluence, &_xpInfluence, &_currencyInfluence}) {
        *influence = nullptr;
    }
}

void Tutorial::profileLayerUnloaded(engine::Node*) { _profileLayerUnloaded = true; }

// Drops the node argument that the menu table requires; coverPressed is also called directly by
// onBackToCover.
void Tutorial::coverPressedHandler(engine::Node*) { coverPressed(); }

void Tutorial::homePressed(engine::Node*) { _homePressed = true; }

// The daily task button counts as using a tool named "DailyTask", so a step can handle it in the
// same method as a mini game start.
void Tutorial::dailyTasksButtonPressed(engine::Node*) {
    if (_currentState) _currentState->onConsumeTool("DailyTask", 1);
}

// Moves on first and posts the two touch notifications afterwards, on each press and whatever the
// stage is.
void Tutorial::tutorialNextPressed(engine::Node*) {
    moveToNextStage();
    notify("tutorialRoomTouched");
    notify("bathroomTouched");
}

void Tutorial::tutorialSkipPressedHandler(engine::Node*) { tutorialSkipPressed(); }

void Tutorial::pacifierInMarkerPressed(engine::Node*) { _pacifierMarkerPressed = true; }

// Observers

void Tutorial::handleToolTouch(const KZS::NotificationData& data) {
    // Both touch notifications arrive here and the id tells them apart. Any other id leaves the
    // flag as it was.
    const std::string id = payloadText(data, "notificationId");
    if (id == gc::Notifications::ToolTouchBegan)
        _toolTouching = true;
    else if (id == gc::Notifications::ToolTouchEnded)
        _toolTouching = false;
}

// Handles lamp and mobile together. Switching the mobile on starts the sleep scene; switching it
// off, or the lamp on, brings back the normal music and reports completion. Lamp off only clears
// the mobile flag, since the shirt is handled by a separate notification.
void Tutorial::handleSleepingMode(const KZS::NotificationData& data) {
    if (_ignoreSleepNotifications) return;
    const std::string id = payloadText(data, "notificationId");
    if (id == gc::Notifications::NotifLampOff) {
        _mobileOn = false;
    } else if (id == gc::Notifications::NotifMobileOn) {
        engine::Node* mobile = KZLayer::getChildByProperty(getView(), "toolButtonId", "Mobile");
        notify("SleepTutorialStarted");
        notifyToolTouched(mobile, "Mobile", false);
        notify(gc::Notifications::NotifMobileRun);
        closeBabyWants();
        // The flag makes a later exitSleepingModeMusic take effect; with it unset that method
        // returns at once.
        _sleepMusicOn = true;
        // The room music is stopped before the sleeping track is looked up, so the scene is silent
        // if the bedroom has no such track.
        stopBackgroundMusic();
        undressCharacterShirt();
        playSleepingMusic();
        _mobileOn = true;
    } else if (id == gc::Notifications::NotifLampOn || id == gc::Notifications::NotifMobileOff) {
        playBackgroundMusic();
        notify("SleepTutorialCompleted");
        if (id == gc::Notifications::NotifMobileOff) _mobileOn = false;
    }
}

// The track's name comes from the bedroom node's "sleepingBackground" property. A missing node,
// property or file means nothing is started.
void Tutorial::playSleepingMusic() {
    auto* bedroom =
        dynamic_cast<CCBDynamicProperties*>(KZLayer::getChildByProperty(_background, "name", "bedroom"));
    if (!bedroom || !bedroom->hasProperty("sleepingBackground")) return;
    const std::string path = KZS::CMService::lookForFile(bedroom->getStringProperty("sleepingBackground"));
    if (!path.empty()) audio()->playBackgroundMusic(path, true, 0);
}

void Tutorial::onCharacterNameEditingDidEnd(const KZS::NotificationData& data) {
    const std::string text = payloadText(data, "text");
    // The comparison has to come before setCharacterName, or the two names would always be equal.
    // The flag is only ever cleared here, so typing the old name again later does not set it back.
    if (text != _gameCharacter.getCharacterName()) _nameUnchanged = false;
    _gameCharacter.setCharacterName(text);
    _nameEntered = true;
    // An empty name is still stored and still counts as entered, but it is not reported to
    // analytics.
    if (text.empty() || !_gameCharacter.isDeltaDnaActive()) return;
    engine::Dictionary* event = engine::Dictionary::create();
    event->setString("updateName", "eventName");
    event->setString("true", "isTutorial");
    event->setString(_gameCharacter.getCharacterName(), "name");
    KZS::NotificationData analytics;
    analytics.dictionary = event;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogComplexAnalyticsEvent,
                                                              analytics, nullptr);
}

void Tutorial::onCharacterNameEditingDidBegan(const KZS::NotificationData&) {
    _nameEditingBegan = true;
    // The name step can go on about five seconds after editing begins, even if no end notification
    // arrives, because the scheduled method sets the same flag as onCharacterNameEditingDidEnd.
    engine::Director::getInstance()->getScheduler()->schedule(&Tutorial::characterNamingStarted, this, 5.0f,
                                                              false);
}

void Tutorial::characterNamingStarted(float) { _nameEntered = true; }

void Tutorial::onTutorialEnergyBarFull() {
    // A latch: the bar may report full many times, but EnergyFullReached is posted once as long as
    // the flag stays set.
    if (_energyFullReached) return;
    _energyFullReached = true;
    notify(gc::Notifications::EnergyFullReached);
}

// Sends an on-screen back press through BackButtonHelper instead of calling onBackPressed of this
// class directly.
void Tutorial::fakeAndroidBackButton() {
    BackButtonHelper::getInstance()->onBackPressed(KZS::NotificationData());
}

// Carries out the operation named in the payload; an unknown name does nothing beyond the stork
// notification. Leaving for the cover has its own rules in onBackToCover.
void Tutorial::onBackPressed(const KZS::NotificationData& data) {
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed -->");
    if (!hasPayload(data, __LINE__)) return;
    const std::string operation = payloadText(data, "backButtonOperation");
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed operation=%s",
          operation.c_str());
    // Read once before any operation runs, so the stage notification and onBackToCover work with
    // the same answer even if the screen changes meanwhile.
    const bool storkInView = isStorkInView();
    if (storkInView) notify("backPressed." + getStageConfig(_stageIndex).stageName);
    if (operation == "closePopUps") {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed closePopups");
        notify(gc::Notifications::CloseAllDialogs);
        if (dynamic_cast<TutorialStateNameDialog*>(_currentState)) {
            qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed moveToNextStage");
        }
    } else if (operation == "moveToCoverPage") {
        onBackToCover(storkInView);
    } else if (operation == "pauseMiniGame") {
        // The same two calls as in backFromMiniGamePressed, so the back key and the on-screen
        // button behave alike.
        m_gamesManager.pauseMiniGame();
        m_gamesManager.onMiniGameOver(0.0f);
    } else if (operation == "exitMiniGame") {
        // onClosingGameOverPopup observes this notification and does the actual clean-up.
        notify(gc::Notifications::HomeMiniGameOverDialogPressed);
    }
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed <--");
}

// The skip dialog when the skip button shows, else (first run) back to the cover; with the
// stork on screen the back button leaves nothing.
void Tutorial::onBackToCover(bool storkInView) {
    // Posted in each case, even when the stork then keeps the player in the tutorial.
    notify("TutorialMoveToCover");
    // An open dialog is checked first, so back closes it even while the stork is on screen.
    if (_skipDialogOpen) {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed closeSkipDialog");
        // The button counts as showing while its horizontal scale is above 0. At scale 0 with the
        // stork away, control falls through to the cover; at scale 1 the dialog opens instead.
        notify(gc::Notifications::SkipTutorialClose);
    } else if (_tutorialSkip && _tutorialSkip->getScaleX() > 0) {
        if (storkInView) return;
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed openSkipDialog");
        notify(gc::Notifications::SkipTutorialOpen);
    } else if (!storkInView) {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed moveToCover");
        coverPressed();
    }
}

void Tutorial::cleanupEditBoxes() { cleanupAllEditBoxesInView(); }

// The room is part of the name: in "bedroom" the notification ends with "bedroom.exit".
void Tutorial::onProfileDialogClose() { notify(gc::NameParts::ProfilePrefix + _currentLocation + ".exit"); }

// Reposts under a name ending in ".execute", which differs from the observed one, so this handler
// does not trigger itself. The love bar works the same way.
void Tutorial::onTutorialNotificationHunger() { notify("tutorial.hungerNeedBarFull.execute"); }

void Tutorial::onTutorialNotificationLove() { notify("tutorial.loveNeedBarFull.execute"); }

void Tutorial::onDressUpTint(const KZS::NotificationData& data) {
    if (!hasPayload(data, __LINE__)) return;
    // Each tool gets its own notification, for example "hat.tint" for the tool id "hat".
    notify(payloadText(data, "toolId") + ".tint");
}

// Sleeping music, the stork, the bubble

void Tutorial::exitSleepingModeMusic() {
    // Without this check a call outside sleeping mode would resume music nobody paused and report
    // the energy bar as full. Clearing the flag makes a second call do nothing.
    if (!_sleepMusicOn) return;
    _sleepMusicOn = false;
    audio()->resumeBackgroundMusic();
    notify("tutorial.energyNeedBarFull.execute");
}

// Pauses the track rather than stopping it, so exitSleepingModeMusic can resume it from the same
// place.
void Tutorial::enterSleepingModeMusic() {
    _sleepMusicOn = true;
    audio()->pauseBackgroundMusic();
}

bool Tutorial::isStorkInView() {
    auto* stork = dynamic_cast<KZNode*>(KZLayer::getChildByProperty(getView(), "name", "allStork"));
    // Only the stork's own origin is tested, not its whole outline. If that point lies left of the
    // view the stork counts as away, even when part of it still shows.
    const bool inView =
        stork && getView() && getView()->getBoundingBox().containsPoint(stork->convertToWorldSpace({0, 0}));
    qxLog(kLogTrace, "QX", "storkInView=%s", inView ? "true" : "false");
    return inView;
}

void Tutorial::closeBabyWants() { notify(gc::Notifications::BabyWantsExit); }

// Dress-up and tools

void Tutorial::categoryPressed(engine::Node*) {
    // The pressed node is not used, which is why toolPressed can call this with the tool it
    // received.
    runAnimation(gc::Timelines::LeftPanelEnter, nullptr, false);
    if (_categories) {
        for (engine::Node* category : _categories->getChildren()) {
            // Containers without children are skipped and keep their visibility. Of the others
            // only "Shirts" is shown, but overlays are turned off in the hidden ones too.
            if (category->getChildrenCount() == 0) continue;
            auto* properties = dynamic_cast<CCBDynamicProperties*>(category);
            category->setVisible(properties &&
                                 properties->getStringProperty(gc::NameParts::CategoryId) == "Shirts");
            for (engine::Node* item : category->getChildren()) turnOffOverlays(item);
        }
    }
    _categoryPressed = true;
}

void Tutorial::dressupItemPressed(engine::Node* node) {
    // The category id is looked up through the item's parents, so the items need not carry it
    // themselves.
    auto* category = dynamic_cast<CCBDynamicProperties*>(
        KZLayer::getNodeForInheritedProperty(node, gc::NameParts::CategoryId));
    auto* pressed = dynamic_cast<CCBDynamicProperties*>(node);
    if (!category || !pressed) return;
    const std::string categoryId = category->getStringProperty(gc::NameParts::CategoryId);
    const std::string name = KZDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification(categoryId);
    // The index travels as text, like other numbers in these payloads, and the notification's own
    // name is repeated in "notificationId" for observers that share a handler.
    engine::Dictionary* item = engine::Dictionary::create();
    item->setString(name, "notificationId");
    item->setString(categoryId, gc::NameParts::CategoryId);
    item->setString(std::to_string(pressed->getIntProperty("index")), "index");
    if (pressed->hasProperty("undressOnClick"))
        item->setObject(engine::Bool::create(false), "undressOnClick");
    KZS::NotificationData data;
    data.dictionary = item;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

void Tutorial::toolPressed(const KZS::NotificationData& data) {
    // The sender puts the pressed object under "toolObj". It has to be both a node and a touchable
    // tool; with anything else the press is ignored.
    auto* node =
        data.dictionary ? dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj")) : nullptr;
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    if (!tool) return;
    if (tool->getToolId() == "babyWants") {
        stopAnimationIfRunning("wantsHelp");
        stopAnimationIfRunning("wantsHelpDressUp");
        // The helping hand is found by the current room, so only that room's hand is hidden. It is
        // scaled to 0, made invisible and made transparent, after its animations were stopped so
        // they cannot change it again.
        if (auto* hand = dynamic_cast<KZSprite*>(
                KZLayer::getChildByProperty(getView(), "wantsHelpingHand", _currentLocation))) {
            hand->setScale(0);
            hand->setVisible(false);
            hand->setOpacity(0);
        }
    }
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // The property must exist and be true; a tool marked with a false value is not treated as a
    // category.
    if (properties && properties->hasProperty("isCategory") && properties->getBoolProperty("isCategory")) {
        categoryPressed(node);
    }
}
