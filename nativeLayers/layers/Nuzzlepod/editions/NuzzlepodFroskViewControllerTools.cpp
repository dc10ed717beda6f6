/*
 * Handles a pet scene's tool touches, speaker and help buttons, mini-game results, want bubble and
 * playground tutorial. Tool handlers mostly stop the running animation first, then change the
 * model or post a notification. A level-up stores a room in m_forcedBabyWant, a delayed call opens
 * the bubble, and selectNeedForWants takes that room once and clears it. The tutorial chooses a
 * stage from the current room, the mini-game state and m_tutorialCoins. It then records stage and
 * popup from the notifications that arrive, which is how the back button knows what to close.
 */
#include <cstdlib>
#include <set>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/geometry/Vec2.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/KZPressableLayerColor.h"

namespace gc = GlobalConstants;

namespace {

using Frosk = NuzzlepodFroskViewController;

const char* const kPlayground = "playground";
const char* const kTutorialLayout = "ccb/CCBs/tutorial/playgroundTutorial.ccbi";
const char* const kTutorialHandLayout = "ccb/CCBs/tutorial/playgroundTutorialHand.ccbi";
// loadTutorialLayer looks for a child of this type before it loads the layout, so the name has to
// match the loaded layer; otherwise the layer would be loaded again on each pass.
const char* const kTutorialLayer = "playgroundTutorial";
const char* const kTutorialHandLayer = "playgroundTutorialHand";
constexpr float kRefusedTouchEndDelay = 0.3f;
constexpr float kMiniGameFunDelay = 1.0f;
constexpr float kForcedWantSoon = 0.1f;
constexpr float kForcedWantAfterLook = 5.0f;
constexpr int kSpeakerNeedLimit = 94;
constexpr long kPlaygroundWantsShare = 85;

// A payload without a dictionary gives an empty string, so callers need no null check of their
// own.
std::string payloadText(const KZS::NotificationData& data, const std::string& key) {
    return data.dictionary ? std::string(data.dictionary->valueForKey(key)) : std::string();
}

// The match is exact: speakerTool1 to speakerTool6 are speakers, while an id such as speakerTool7
// would be treated as an ordinary tool by onToolConsumed.
bool isSpeaker(const std::string& toolId) {
    static const std::set<std::string> speakers = {"speakerTool1", "speakerTool2", "speakerTool3",
                                                   "speakerTool4", "speakerTool5", "speakerTool6"};
    return speakers.count(toolId) > 0;
}

// One row ties a notification to the stage it stands for and says whether that stage has a popup
// the back button may close.
struct TutorialStep {
    const char* notification;
    Frosk::PlaygroundTutorialStage stage;
    bool popupOpen;
};

// The mini-game and final-pressed rows carry false, so after either of them
// handleBackPressedOnPlaygroundTutorial leaves the back press to its caller.
const TutorialStep kTutorialSteps[] = {
    {gc::Notifications::PlaygroundTutorialWants, Frosk::PLAYGROUND_TUTORIAL_WANTS, true},
    {gc::Notifications::PlaygroundTutorialCurrency, Frosk::PLAYGROUND_TUTORIAL_CURRENCY, true},
    {gc::Notifications::PlaygroundTutorialTools, Frosk::PLAYGROUND_TUTORIAL_TOOLS, true},
    {gc::Notifications::PlaygroundTutorialMiniGame, Frosk::PLAYGROUND_TUTORIAL_MINI_GAME, false},
    {gc::Notifications::PlaygroundTutorialFinal, Frosk::PLAYGROUND_TUTORIAL_FINAL, true},
    {gc::Notifications::PlaygroundTutorialFinalPressed, Frosk::PLAYGROUND_TUTORIAL_FINAL_PRESSED, false},
};

}  // namespace

// Tool notifications

void NuzzlepodFroskViewController::toolPressed(const KZS::NotificationData&) { stopCurrentAnimation(); }

// The touch phase is read from the payload's notificationId, so the end of a touch, or a payload
// without that key, leaves the animation running.
void NuzzlepodFroskViewController::handleToolTouch(const KZS::NotificationData& data) {
    if (payloadText(data, "notificationId") == gc::Notifications::ToolTouchBegan) stopCurrentAnimation();
}

// Builds a notification for the one tool: toolId "Sponge" posts "Sponge.backInPlace", with the
// same name repeated in the payload for receivers that read notificationId. An empty id posts
// nothing.
void NuzzlepodFroskViewController::onToolBackInPlace(const KZS::NotificationData& data) {
    const std::string toolId = payloadText(data, "toolId");
    if (toolId.empty()) return;
    const std::string name = toolId + ".backInPlace";
    notify(name, HelperPosts::dictionary({{"notificationId", name}}));
}

void NuzzlepodFroskViewController::onToolRejected() { launchBabyWantsOnNeedFull(KZS::NotificationData()); }

void NuzzlepodFroskViewController::onToolConsumed(const KZS::NotificationData& data) {
    stopCurrentAnimation();
    if (!data.dictionary) {
        // The animation has already been stopped here; without a payload there is no tool id, so
        // nothing is refilled or refreshed.
        KZS::qx_assert("nativeLayers/layers/Nuzzlepod/NuzzlepodFroskViewController", __LINE__,
                       "payload.dictionary");
        return;
    }
    const std::string toolId = payloadText(data, "toolId");
    if (toolId == "Towel") {
        engine::Node* sponge =
            _foreground ? KZLayer::getChildByProperty(_foreground, "toolId", "Sponge") : nullptr;
        // The towel completes a wash only when the sponge has no active target left. Then Hygiene
        // is refilled, with its XP deferred, and the bath counts towards the TidyBaby award.
        if (!getToolActiveTarget(sponge)) {
            m_model.refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, false);
            m_model.incrementAwardScore("TidyBaby");
            armRateUs();
        }
    }
    if (getCurrentLocation() == "kitchen" && _foreground) {
        // Using up a kitchen tool can change its stock, so the overlay on that tool's node is
        // brought up to date.
        m_toolOverlayHelper.updateOverlays(KZLayer::getChildByProperty(_foreground, "toolId", toolId), toolId,
                                           OVERLAY_TYPE_TOOL);
    }
    // Speakers never ask for the next want here, and neither does a pet at level 1; from level 2
    // on other tools do.
    if (!isSpeaker(toolId) && m_model.getCurrentLevel() >= 2) launchBabyWantsOnNeedFull(data);
}

// Touch gate: a tool out of stock that is sold for currency is refused.
bool NuzzlepodFroskViewController::notifyToolTouched(engine::Node* node, const std::string& toolId, bool) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // A node marked "skip" is refused before the animation is stopped, so touching it interrupts
    // nothing.
    if (properties && properties->hasProperty("skip") && properties->getBoolProperty("skip")) return false;
    stopCurrentAnimation();
    // True lets the touch go on. It is refused only when both hold: the node has a currency
    // overlay and the stock is exactly 0. With 3 left, or without the overlay, the tool may be
    // used.
    if (!getOverlay(node, "currency") || m_model.getToolCount(toolId) != 0) return true;
    notify(toolId + ".Currency");
    // The refused touch still gets its end notification, 0.3 seconds later, so that listeners
    // waiting for the end of a touch are not left hanging.
    scheduleOnce(&NuzzlepodFroskViewController::delayedNotifyTouchEndedForTooYoung, kRefusedTouchEndDelay);
    return false;
}

// Despite the name, the caller in notifyToolTouched schedules this for a tool that is out of
// stock, not for a pet that is too young.
void NuzzlepodFroskViewController::delayedNotifyTouchEndedForTooYoung(float) {
    notify(gc::Notifications::TouchPointEndedNotification);
}

// Speakers, help and mini-games

void NuzzlepodFroskViewController::speakerOn(engine::Node* node) {
    stopCurrentAnimation();
    const std::string toolId = stringProperty(node, "toolId");
    notifySpecificNode(node, toolId + ".Play", nullptr);
    // The sound plays in either case, but the tool is used up only while the room's need has
    // space: at 94 percent one unit is consumed, at 95 none.
    if (m_model.getNeedValueInPercents(getNeedFromLocation(getCurrentLocation())) <= kSpeakerNeedLimit) {
        consumeTool(toolId, 1);
    }
}

void NuzzlepodFroskViewController::speakerOff(engine::Node*) {
    stopCurrentAnimation();
    resumeBackgroundMusic(0);
}

void NuzzlepodFroskViewController::helpPressed(engine::Node*) {
    const std::string room = getCurrentLocation();
    // In a room the pet's level has not opened yet, help does nothing and the running animation
    // goes on.
    if (m_model.getCurrentLevel() < getRequiredLevel(room, OVERLAY_TYPE_LOCATION, false)) return;
    // The help is the running animation now: the next tool or tap stops it.
    setCurrentIdleAnimation("helpNotifications");
    notify("showHelp." + room);
}

void NuzzlepodFroskViewController::setEnteringMiniGame() {
    // This flag outlasts the entry itself: it switches the idle want period in the playground and
    // keeps playPlaygroundTutorial from starting the wants stage again.
    m_miniGameEntered = true;
    m_miniGameEntryPending = true;
    stopCurrentAnimation();
}

// The amount waits in m_pendingMiniGameFun and reaches the model one second later. A second call
// within that second overwrites the first amount; the two are not added up.
void NuzzlepodFroskViewController::fixMiniGameInfluence(int amount) {
    m_pendingMiniGameFun = amount;
    scheduleOnce(&NuzzlepodFroskViewController::fixMiniGameInfluenceDelayed, kMiniGameFunDelay);
}

void NuzzlepodFroskViewController::fixMiniGameInfluenceDelayed(float) {
    if (m_pendingMiniGameFun != 0) m_model.applyInfluence("Fun", m_pendingMiniGameFun);
    // Cleared after use, so another run of the callback cannot apply the same result twice.
    m_pendingMiniGameFun = 0;
}

// Baby wants

std::string NuzzlepodFroskViewController::selectNeedForWants() {
    const std::string room = getCurrentLocation();
    const std::string forced = m_forcedBabyWant;
    // Cleared before it is tested, so a forced want counts for one selection only, even when it is
    // dropped because the pet already stands in that room.
    m_forcedBabyWant.clear();
    if (!forced.empty() && forced != room) return forced;
    // The model chooses from what remains: the current room is out, the playground is out while
    // the pet is not in the mood or the tutorial is unfinished, and so is each room whose required
    // level is above the pet's.
    std::set<std::string> excluded = {room};
    if (!m_model.isInTheMoodToPlay() || !isPlaygroundTutorialCompleted()) excluded.insert(kPlayground);
    const int level = m_model.getCurrentLevel();
    for (const std::string& other : getLocationsHelper().getLocations()) {
        if (getRequiredLevel(other, OVERLAY_TYPE_LOCATION, false) > level) excluded.insert(other);
    }
    return m_model.selectBabyWants(excluded);
}

// Not called by the scene itself.
std::string NuzzlepodFroskViewController::selectDefaultNeedForWants() const {
    auto* scene = const_cast<NuzzlepodFroskViewController*>(this);
    const std::string room = scene->getCurrentLocation();
    const bool playground = room != kPlayground && isPlaygroundTutorialCompleted();
    // Below the level that brings outfit4, dressup is not offered, which leaves the playground or
    // an empty string for no want.
    if (m_model.getCurrentLevel() < scene->getRequiredLevel("outfit4", OVERLAY_TYPE_TOOL, false)) {
        return playground ? kPlayground : "";
    }
    if (!playground || room == "dressup") return "";
    // The remainder runs from 0 to 99, so 0 to 84 choose the playground and 85 to 99 dressup.
    return lrand48() % 100 < kPlaygroundWantsShare ? kPlayground : "dressup";
}

float NuzzlepodFroskViewController::getBabyWantsPeriod(const std::string& kind) {
    if (kind == "Idle" && getCurrentLocation() == kPlayground && m_miniGameEntered) {
        return m_model.getBabyWantsPeriod("Playground");
    }
    return m_model.getBabyWantsPeriod(kind);
}

// After a level-up the pet asks for the room or the toy the new level brings.
void NuzzlepodFroskViewController::launchBabyWantsOnLevelUp() {
    m_forcedBabyWant.clear();
    // The order of this list is the priority: if kitchen and bedroom both open at this level, the
    // kitchen wins. The toy checks below run only when no room was found.
    for (const char* room : {"kitchen", "livingroom", "bathroom", "bedroom"}) {
        if (!locationOpensNow(room)) continue;
        m_forcedBabyWant = room;
        break;
    }
    const std::string room = getCurrentLocation();
    const int level = m_model.getCurrentLevel();
    if (m_forcedBabyWant.empty() && room != kPlayground &&
        level == getRequiredLevel("balloons", OVERLAY_TYPE_TOOL, false)) {
        m_forcedBabyWant = kPlayground;
    } else if (m_forcedBabyWant.empty() && room != "dressup" &&
               level == getRequiredLevel("outfit4", OVERLAY_TYPE_TOOL, false)) {
        m_forcedBabyWant = "dressup";
    }
    if (m_forcedBabyWant.empty()) return;
    // The bubble waits 0.1 seconds if the scene already shows the model's visual state, and 5
    // seconds if the pet's look still has to change.
    const bool lookSettled = m_model.getVisualState() == getCurrentVisualState();
    scheduleOnce(&NuzzlepodFroskViewController::launchBabyWantsForcedDelayed,
                 lookSettled ? kForcedWantSoon : kForcedWantAfterLook);
}

void NuzzlepodFroskViewController::launchBabyWantsForcedDelayed(float) {
    // A bubble already on screen is closed only while a forced want is pending; otherwise it is
    // left to launchBabyWants.
    if (!m_forcedBabyWant.empty() && m_babyWantsHelper.isShowing()) m_babyWantsHelper.closeBabyWants(0);
    stopCurrentAnimation();
    m_babyWantsHelper.launchBabyWants(true, true, "");
}

// A forced want replaces the bubble: the closing timer of the one before must not close it.
void NuzzlepodFroskViewController::unloadBabyWants(float) {
    NuzzlepodViewController::unloadBabyWants(0);
    if (m_forcedBabyWant.empty()) return;
    // The base class has just unloaded the old bubble, but its closing timer may still be running,
    // so it is cancelled before the forced bubble opens.
    unscheduleBabyWantsClose();
    m_babyWantsHelper.launchBabyWants(true, true, "");
}

// The timer belongs to the helper, not to the scene, so it has to be cancelled at the scheduler
// with the helper as target.
void NuzzlepodFroskViewController::unscheduleBabyWantsClose() {
    engine::Director::getInstance()->getScheduler()->unschedule(&BabyWantsHelper::closeBabyWants,
                                                                &m_babyWantsHelper);
}

void NuzzlepodFroskViewController::onBabyWantsExit() {
    // While the home or profile dialog is open the bubble leaves without posting an exit.
    if (isHomeDialogOpen() || childOfType(_dialogs, "profile")) return;
    notify(gc::NameParts::BabyWantsPrefix + getCurrentLocation() + ".exit");
}

// The bubble's first child moves so that the bubble points at the pet's head.
void NuzzlepodFroskViewController::adjustBabyWantsPosition() {
    if (!_headPosition || !_wantsBubble || !_babyWants || _babyWants->getChildren().empty()) return;
    const auto world = [](engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                 : node->getPosition();
    };
    const engine::Vec2 head = world(_headPosition);
    const engine::Vec2 bubble = world(_wantsBubble);
    // Offsets are cut to whole units. With the head at (300, 500) and the bubble at (260.6, 450),
    // dx is 39 and dy 50, so the child moves 39 left and 50 down. With a head at or below the
    // bubble only x changes.
    const int dx = static_cast<int>(head.x - bubble.x);
    const int dy = static_cast<int>(head.y - bubble.y);
    engine::Node* moved = _babyWants->getChildren()[0];
    const engine::Vec2 at = moved->getPosition();
    moved->setPosition(engine::Vec2(at.x - dx, dy > 0 ? at.y - dy : at.y));
}

// Not called by the scene itself.
void NuzzlepodFroskViewController::setMouthIdle(bool idle) {
    if (_mouthNode) {
        for (engine::Node* child : _mouthNode->getChildren()) {
            // With idle true only the child named regularMouth is shown; with false all of them
            // are hidden.
            child->setVisible(idle && stringProperty(child, "name") == "regularMouth");
        }
    }
    runAnimation(gc::Timelines::MouthIdle, nullptr, false);
}

// The playground tutorial: its layouts post the notifications that move it on.

void NuzzlepodFroskViewController::onPlayGroundTutorialNotification(const std::string& name) {
    // A name that is not in the table leaves stage and popup flag as they were.
    for (const TutorialStep& step : kTutorialSteps) {
        if (name != step.notification) continue;
        m_playgroundTutorialStage = step.stage;
        m_stagePopupOpen = step.popupOpen;
        return;
    }
}

void NuzzlepodFroskViewController::playPlaygroundTutorial(float) {
    // A mini-game whose popup is already closing no longer counts as running, so the room decides
    // the stage instead.
    if (m_gamesManager.isMiniGameRunning() && !isMiniGamePopupClosing()) {
        playPlaygroundTutorialStage(PLAYGROUND_TUTORIAL_MINI_GAME);
        return;
    }
    if (getCurrentLocation() != kPlayground) {
        engine::Node* wants = childOfType(_touchBlocker, "BabyWants");
        // The playground bubble is already up, so running the wants stage again would only close
        // and rebuild it.
        if (wants && KZLayer::getChildByProperty(wants, "location", kPlayground)) return;
        if (m_miniGameEntered) return;
        playPlaygroundTutorialStage(PLAYGROUND_TUTORIAL_WANTS);
        return;
    }
    // The mini-game stage stores the coin amount, so a value of 0 or more means the game has been
    // started and the final stage is due; a negative one leads to the currency stage.
    playPlaygroundTutorialStage(m_tutorialCoins >= 0 ? PLAYGROUND_TUTORIAL_FINAL
                                                     : PLAYGROUND_TUTORIAL_CURRENCY);
}

// The wants stage runs again at every room change until the tutorial is done: its layers
// are loaded once, not once more each time.
void NuzzlepodFroskViewController::loadTutorialLayer(const std::string& file, const std::string& name,
                                                     int zOrder) {
    if (!childOfType(_touchBlocker, name)) tryLoadLayer(_touchBlocker, file, zOrder, false, false);
}

void NuzzlepodFroskViewController::playPlaygroundTutorialStage(int stage) {
    const int coins = m_model.getCurrencyAmount("Coins");
    switch (stage) {
        case PLAYGROUND_TUTORIAL_WANTS:
            // The old bubble and its timer go first, since a late close would take away the
            // playground bubble opened below.
            unscheduleBabyWantsClose();
            m_babyWantsHelper.closeBabyWants(0);
            if (_babyWants) tryUnloadLayer(_babyWants, "BabyWants");
            loadTutorialLayer(kTutorialLayout, kTutorialLayer, 1);
            showBabyWants(kPlayground, true);
            loadTutorialLayer(kTutorialHandLayout, kTutorialHandLayer, 4);
            notify(gc::Notifications::PlaygroundTutorialStart);
            setPlaygroundTutorialStarted();
            notify(gc::Notifications::CloseAllDialogs);
            notify(gc::Notifications::PlaygroundTutorialWants);
            break;
        case PLAYGROUND_TUTORIAL_CURRENCY:
            activateTouchBlocker();
            m_babyWantsHelper.closeBabyWants(0);
            notify(gc::Notifications::PlaygroundTutorialCurrency,
                   HelperPosts::dictionary({{"currency", std::to_string(coins)}}));
            break;
        case PLAYGROUND_TUTORIAL_MINI_GAME:
            // Besides keeping the amount, this marks the mini-game as started for the next call of
            // playPlaygroundTutorial.
            m_tutorialCoins = coins;
            notify(gc::Notifications::PlaygroundTutorialMiniGame);
            break;
        case PLAYGROUND_TUTORIAL_FINAL:
            loadTutorialLayer(kTutorialLayout, kTutorialLayer, 1);
            activateTouchBlocker();
            if (_currencyParent) _currencyParent->setVisible(true);
            notify(gc::Notifications::PlaygroundTutorialFinal);
            setPlaygroundTutorialMiniGamePlayed();
            loadTools(0);
            break;
        default:
            break;
    }
}

// A tutorial popup on screen takes the back button and closes.
bool NuzzlepodFroskViewController::handleBackPressedOnPlaygroundTutorial() {
    // Read before the call, because backPressedOnPlaygroundTutorial clears the flag. The result
    // tells the caller whether the press was used.
    const bool open = m_stagePopupOpen;
    if (open) backPressedOnPlaygroundTutorial();
    qxLog(kLogTrace, "QX", "tutorialPopupInView=%s", open ? "true" : "false");
    return open;
}

void NuzzlepodFroskViewController::backPressedOnPlaygroundTutorial() {
    // Cleared first, so a second back press is not taken by the same popup. The posted name is the
    // one that belongs to the current stage; a stage without a case posts nothing.
    m_stagePopupOpen = false;
    const char* name = nullptr;
    switch (m_playgroundTutorialStage) {
        case PLAYGROUND_TUTORIAL_WANTS:
            name = "playgroundTutorial.wants.out";
            break;
        case PLAYGROUND_TUTORIAL_CURRENCY:
            name = gc::Notifications::PlaygroundTutorialShowToolsPressed;
            break;
        case PLAYGROUND_TUTORIAL_TOOLS:
            name = "playgroundTutorial.tools.out";
            break;
        case PLAYGROUND_TUTORIAL_FINAL:
            name = gc::Notifications::PlaygroundTutorialFinalPressed;
            break;
        default:
            break;
    }
    if (!name) return;
    qxLog(kLogTrace, "QX", "backPressedOnPlaygroundTutorial %s", name);
    notify(name);
}
