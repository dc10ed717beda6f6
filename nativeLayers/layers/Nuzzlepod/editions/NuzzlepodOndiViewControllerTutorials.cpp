/*
 * Drives two guided tutorials as state machines, one for the playground and one called tap-first.
 * The playground one loads the stork layer, waits for the loaded callback, passes through the
 * wants and currency steps and a mini-game, then loads the stork again before its tools and done
 * steps. The tap-first one keeps a number from 1 to 5 in the cloud-backed store and resumes one
 * past the stored number. Finished room moves run the current step again, so steps must cope with
 * being entered more than once. Both report their progress through sendTutorialEvent.
 */
#include <cerrno>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/CrashAnalyticsToolHandler.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableLayerColor.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

namespace {

const char* const kTapFirstStateKey = "currentTapFirstTutorialState";
const char* const kPlayground = "playground";
// The layers the stork's layouts load as.
const char* const kPlaygroundTutorialLayer = "playgroundTutorial";
const char* const kPlaygroundTutorialHandLayer = "playgroundTutorialHand";

// Depends on the order of the enum: a state placed between these two counts as running, which
// makes room moves and mini-game exits act on it.
bool isRunningState(int state) {
    return state >= NuzzlepodOndiViewController::PLAYGROUND_TUTORIAL_RESTART &&
           state <= NuzzlepodOndiViewController::PLAYGROUND_TUTORIAL_TOOLS;
}

}  // namespace

// Playground tutorial

void NuzzlepodOndiViewController::startPlaygroundTutorial() {
    // A second call does nothing, because the state has already left NOT_STARTED.
    if (m_playgroundTutorialState != PLAYGROUND_TUTORIAL_NOT_STARTED) return;
    setPlaygroundTutorialStarted();
    if (m_cloudHelper) m_cloudHelper->enableCloudDialogs(false);
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_START;
    playgroundTutorialStart();
}

// Enters a state and runs its step. Steps move the state on themselves, so the value left
// afterwards often differs from the argument: passing START leaves STORK_LOADING, and passing
// TOOLS leaves DONE.
void NuzzlepodOndiViewController::setPlaygroundTutorialState(int state) {
    m_playgroundTutorialState = state;
    switch (state) {
        case PLAYGROUND_TUTORIAL_RESTART:
            m_playgroundTutorialState = PLAYGROUND_TUTORIAL_START;
            [[fallthrough]];
        case PLAYGROUND_TUTORIAL_START:
            playgroundTutorialStart();
            break;
        case PLAYGROUND_TUTORIAL_STORK_LOADED:
            // The stork is loaded again without the bubble, and then the wants step follows in the
            // same call.
            playgroundTutorialInitialSteps(false);
            m_playgroundTutorialState = PLAYGROUND_TUTORIAL_WANTS;
            [[fallthrough]];
        case PLAYGROUND_TUTORIAL_WANTS:
            playgroundTutorialWants();
            break;
        case PLAYGROUND_TUTORIAL_CURRENCY:
            playgroundTutorialCurrency();
            break;
        case PLAYGROUND_TUTORIAL_BEFORE_MINI_GAME:
            playgroundTutorialBeforeMiniGame();
            break;
        case PLAYGROUND_TUTORIAL_AFTER_MINI_GAME:
            playgroundTutorialAfterMiniGame();
            sendTutorialEvent("MiniGameOverClose", 4, "none");
            break;
        case PLAYGROUND_TUTORIAL_TOOLS_RESUME:
            m_playgroundTutorialState = PLAYGROUND_TUTORIAL_TOOLS;
            [[fallthrough]];
        case PLAYGROUND_TUTORIAL_TOOLS:
            playgroundTutorialTools();
            break;
        case PLAYGROUND_TUTORIAL_DONE:
            playgroundTutorialDone();
            break;
        // Waiting states such as STORK_LOADING, STORK_AGAIN and IN_MINI_GAME land here. They have
        // no step to run and are left by the loaded callback or by the mini-game exit.
        default:
            break;
    }
}

void NuzzlepodOndiViewController::closeProfileAndAwards() {
    closeProfileDialogIfOpen();
    closeAwardsDialogIfOpen();
}

void NuzzlepodOndiViewController::playgroundTutorialStart() {
    playgroundTutorialInitialSteps(true);
    // STORK_LOADING is what lets onPlaygroundTutorialLoaded carry on to the wants step; without it
    // that callback would do nothing.
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_STORK_LOADING;
    notify(gc::Notifications::HideDailyMissions);
}

// One callback serves both stork loads, and the state tells them apart: STORK_AGAIN after the
// mini-game leads to the tools step, STORK_LOADING at the start leads to the wants step. In other
// states it is ignored.
void NuzzlepodOndiViewController::onPlaygroundTutorialLoaded() {
    if (m_playgroundTutorialState == PLAYGROUND_TUTORIAL_STORK_AGAIN) {
        m_playgroundTutorialState = PLAYGROUND_TUTORIAL_TOOLS;
        playgroundTutorialTools();
    } else if (m_playgroundTutorialState == PLAYGROUND_TUTORIAL_STORK_LOADING) {
        // Leaving STORK_LOADING before the stork is loaded once more keeps a further loaded
        // callback from entering this branch again.
        m_playgroundTutorialState = PLAYGROUND_TUTORIAL_STORK_LOADED;
        playgroundTutorialInitialSteps(false);
        m_playgroundTutorialState = PLAYGROUND_TUTORIAL_WANTS;
        playgroundTutorialWants();
        notify(gc::Notifications::CloseAllDialogs);
    }
}

void NuzzlepodOndiViewController::playgroundTutorialInitialSteps(bool withBubble) {
    closeProfileAndAwards();
    activateTouchBlocker();
    loadStorkAndBubble(withBubble);
    if (_tutorialSkip) _tutorialSkip->setVisible(false);
}

void NuzzlepodOndiViewController::playgroundTutorial1stStorkLoaded() {
    playgroundTutorialInitialSteps(false);
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_WANTS;
    playgroundTutorialWants();
}

void NuzzlepodOndiViewController::playgroundTutorialWants() {
    // Away from the playground the state stays at WANTS. The next finished room move runs this
    // step again, so the tutorial picks up when the player arrives.
    if (getCurrentLocation() != kPlayground) return;
    sendTutorialEvent("PlaygroundBubbleTapped", 2, "none");
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_CURRENCY;
    playgroundTutorialCurrency();
}

// The lookup result may be null or of another type, and dynamic_cast gives null for both. Callers
// use the answer to choose between the layout with a tools button and the one without.
bool NuzzlepodOndiViewController::hasShowToolsButton() {
    auto* button = dynamic_cast<KZPressableNode*>(
        KZLayer::getChildByProperty(getView(), "toolId", "playgroundTutorialShowTools"));
    return button != nullptr;
}

void NuzzlepodOndiViewController::playgroundTutorialCurrency() {
    setRestroomWants(false);
    notify(gc::Notifications::HideDailyMissions);
    // With no button to press, the step goes on as though it had been pressed, handing over empty
    // notification data, and the currency notification is not posted.
    if (!hasShowToolsButton()) {
        m_babyWantsHelper.closeBabyWants(0);
        playgroundTutorialShowToolsPressed(KZS::NotificationData());
        return;
    }
    activateTouchBlocker();
    m_babyWantsHelper.closeBabyWants(0);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(std::to_string(m_model.getCurrencyAmount("Gems")), "gems");
    payload->setString(std::to_string(m_model.getCurrencyAmount("Coins")), "currency");
    notify(gc::Notifications::PlaygroundTutorialCurrency, payload);
}

void NuzzlepodOndiViewController::playgroundTutorialBeforeMiniGame() {
    // Besides recording the coins, this marks that the mini-game step was reached: the back button
    // handler tests for a count of zero or more.
    m_coinsBeforeTutorialMiniGame = m_model.getCurrencyAmount("Coins");
    notify(gc::Notifications::PlaygroundTutorialMiniGame);
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_IN_MINI_GAME;
    notify(gc::Notifications::HideDailyMissions);
}

void NuzzlepodOndiViewController::playgroundTutorialAfterMiniGame() {
    if (!hasShowToolsButton()) initiateMiniGameConsume();
    activateTouchBlocker();
    loadStorkAndBubble(false);
    if (_tutorialSkip) _tutorialSkip->setVisible(false);
    // Waits for the stork again; the loaded callback then goes to the tools step instead of the
    // wants step.
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_STORK_AGAIN;
}

void NuzzlepodOndiViewController::playgroundTutorialTools() {
    if (_currencyParent) _currencyParent->setVisible(true);
    notify(gc::Notifications::PlaygroundTutorialStart);
    notify(gc::Notifications::PlaygroundTutorialFinal);
    // Step 5 gets past the completion check in sendTutorialEvent, so this event is not held back
    // even if the tutorial already counts as completed.
    sendTutorialEvent("PlaygroundOndiClose", 5, "none");
    notify(gc::Notifications::HideDailyMissions);
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_DONE;
    playgroundTutorialDone();
}

void NuzzlepodOndiViewController::playgroundTutorialDone() {
    notify(gc::Notifications::PlaygroundTutorialDone);
    notify(gc::Notifications::StartTapFirstTutorialReady);
}

void NuzzlepodOndiViewController::playgroundTutorialBubble(float) { m_playgroundBubbleShown = true; }

void NuzzlepodOndiViewController::loadStorkAndBubble(bool withBubble) {
    // The old wants layer goes first, so the lookup by name further down finds the one
    // showBabyWants brings.
    if (withBubble && _babyWants) tryUnloadLayer(_babyWants, "BabyWants");
    engine::Node* blocker = _touchBlocker;
    // Each step brings the stork anew; the one of the step before goes, or they pile up.
    if (blocker) {
        tryUnloadLayer(blocker, kPlaygroundTutorialLayer);
        tryLoadLayer(blocker, kPlaygroundTutorialCcbi, 1, false, false);
    }
    // The bubble does not need the touch blocker, so it is shown even when there is no blocker to
    // carry the stork and the hand.
    if (withBubble) {
        setRestroomWants(true);
        showBabyWants(kPlayground, true);
        auto* wants = dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "BabyWants"));
        auto* bubble =
            wants
                ? dynamic_cast<KZPressableNode*>(KZLayer::getChildByProperty(wants, "location", kPlayground))
                : nullptr;
        // A cast across to a second base class, which succeeds only if the bubble's actual class
        // has it. A null bubble gives null here, and the breadcrumb tells the two failures apart.
        auto* properties = dynamic_cast<CCBDynamicProperties*>(bubble);
        KZS::CrashAnalyticsToolHandler::leaveBreadcrumb(
            std::string("loadStorkAndBubble: bubbleForPlayground ") + (bubble ? "not null" : "is null") +
                ", bubbleForPlaygroundProps " + (properties ? "not null" : "is null"),
            "CrashSearch");
        if (properties) properties->setProperty("executionDelay", 0.0f);
    }
    if (blocker) {
        tryUnloadLayer(blocker, kPlaygroundTutorialHandLayer);
        tryLoadLayer(blocker, kPlaygroundTutorialHandCcbi, 4, false, false);
    }
}

void NuzzlepodOndiViewController::playgroundLayerExit() { notify("stopPlaygroundHintAnimation"); }

void NuzzlepodOndiViewController::playgroundTutorialShadeOff() { activateTouchBlocker(); }

void NuzzlepodOndiViewController::playgroundOverlaysLoaded() { createPlaygroundSequence(); }

// The hint counts the mini-game buttons the overlay refresh recorded that the pet is old enough for.
void NuzzlepodOndiViewController::createPlaygroundSequence() {
    if (!isPlaygroundTutorialCompleted()) return;
    // The refresh has to come before the count, since it records the required levels. They are
    // cleared after counting, even when no hint follows, so the next call does not count them
    // twice.
    updateOverlays();
    const int level = m_model.getCurrentLevel();
    int count = 0;
    // The comparison adds 0 or 1. For required levels 1, 3 and 8 and a pet at level 5 the count is
    // 2, which later gives "PlaygroundHint2".
    for (const auto& recorded : getMiniGameRequiredLevels()) count += recorded.second <= level;
    clearMiniGameRequiredLevels();
    if (count == 0 || !getView()) return;
    engine::Node* view = getView();
    // The callback holds this and the view as plain pointers, so both must still exist when it
    // runs one second later. The count is copied and keeps today's value.
    view->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this, view, count] { playgroundHandNotification(view, count); })));
}

void NuzzlepodOndiViewController::playgroundHandNotification(engine::Node*, int count) {
    // Ad readiness is read when the hint is posted, not when it was queued; when ready, the name
    // becomes for example "RVPlaygroundHint2".
    notify(std::string(isRewardedAdReady() ? "RV" : "") + "PlaygroundHint" + std::to_string(count));
}

void NuzzlepodOndiViewController::onOndiPlaygroundTutorialCompleted() {
    sendTutorialEvent("PlaygroundOndiClose", 5, "none");
}

void NuzzlepodOndiViewController::onMiniGameExit() {
    // Any running state jumps to the step after the mini-game. Games left outside the tutorial
    // change nothing.
    if (isRunningState(m_playgroundTutorialState))
        setPlaygroundTutorialState(PLAYGROUND_TUTORIAL_AFTER_MINI_GAME);
}

// Back button

bool NuzzlepodOndiViewController::handleBackPressedOnPlaygroundTutorial() {
    auto* stork = dynamic_cast<KZNode*>(KZLayer::getChildByProperty(getView(), "name", "allStork"));
    bool inView = false;
    if (stork && getView()) {
        // The press is handled here only while the stork's origin lies inside the view and the
        // tutorial is running. A stork that is loaded but positioned outside the view does not
        // count.
        const engine::Vec2 origin = stork->convertToWorldSpace(engine::Vec2(0, 0));
        inView = getView()->getBoundingBox().containsPoint(origin) && isPlaygroundTutorialRunning();
    }
    qxLog(kLogTrace, "QX", "tutorialPopupInView=%s", inView ? "true" : "false");
    if (inView) backPressedOnPlaygroundTutorial();
    return inView;
}

// The checks run from the most specific situation down, and the first match wins: another room,
// then a mini-game already reached, then the currency text on screen. What remains uses
// m_backPressedOnce, so a first press asks for the tools and a later one leaves for the cover
// page. A press on the currency text also counts as the first.
void NuzzlepodOndiViewController::backPressedOnPlaygroundTutorial() {
    if (getCurrentLocation() != kPlayground) {
        notify("playgroundTutorial.start.back");
        return;
    }
    if (m_coinsBeforeTutorialMiniGame >= 0) {
        notify(gc::Notifications::PlaygroundTutorialFinalPressed);
        return;
    }
    engine::Node* text = KZLayer::getChildByProperty(getView(), "name", "playText2");
    // A text squeezed to zero width may still be flagged visible, hence the extra scale test.
    if (text && KZLayer::isVisibleIncludingParents(text) && text->getScaleX() != 0) {
        notify("playgroundTutorial.currency.back");
        m_backPressedOnce = true;
        return;
    }
    if (!m_backPressedOnce) {
        notify(gc::Notifications::PlaygroundTutorialShowToolsPressed);
        m_backPressedOnce = true;
    } else {
        moveToCoverPage();
    }
}

// Tap-first tutorial

// A stored value that is not a whole number in range starts the tutorial over.
int NuzzlepodOndiViewController::resumedTapFirstTutorialState(const std::string& stored) {
    if (stored.empty()) return 1;
    // strtol reports overflow through errno but does not clear it, so an old error would otherwise
    // reject a good value.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(stored.c_str(), &end, 10);
    if (errno != 0 || end == stored.c_str() || *end != '\0' || value < 0) return 1;
    // Resumes one past the stored state and stops at 5: "2" gives 3, "4" and "9" give 5, while
    // "3x" and "-1" were already sent to 1 above. Comparing before the cast keeps large values
    // from being narrowed to int.
    return value >= 4 ? 5 : static_cast<int>(value) + 1;
}

void NuzzlepodOndiViewController::startTapFirstTutorial() {
    const int state =
        resumedTapFirstTutorialState(KZS::UserDataCloudAdapter::instance()->get(kTapFirstStateKey));
    // Activation comes first because sendTutorialEvent may drop the gift and tasks steps while
    // tap-first is inactive, and because state 5 marks the tutorial completed, which must be the
    // last word.
    setTapFirstTutorialActive();
    setTapFirstTutorialState(state);
}

void NuzzlepodOndiViewController::setTapFirstTutorialState(int state) {
    m_tapFirstTutorialState = state;
    // Saved before the step runs, so a step that is interrupted is passed over on the next start.
    // States 1 and 3 are stored but have no step of their own.
    KZS::UserDataCloudAdapter::instance()->put(kTapFirstStateKey, std::to_string(state), true);
    if (state == 2)
        tapFirstTutorialGift();
    else if (state == 4)
        tapFirstTutorialTasksBoard();
    else if (state == 5)
        tapFirstTutorialDone();
}

void NuzzlepodOndiViewController::moveToNextTapFirstTutorialState() {
    const std::string current = getCurrentLocation();
    // Going into or coming out of the diaper room does not count as progress.
    if (current == "diaper" || m_movePrevious == "diaper") return;
    switch (m_tapFirstTutorialState) {
        case 0:
        case 5:
            break;
        case 1:
            if (current != "garden") m_tapFirstTutorialState = 2;
            break;
        case 2:
            // Coming from the celebration inserts state 3 before the tasks board; any other move
            // goes straight to 4. These cases change just the member, and the value is saved and
            // its step run once setTapFirstTutorialState is called with it.
            m_tapFirstTutorialState = m_movePrevious == "celebrate" ? 3 : 4;
            break;
        case 3:
            m_tapFirstTutorialState = 4;
            break;
        case 4:
            // State 5 goes through the setter at once, because isTutorialOnRoomChange leaves 5 out
            // and a room move would never run the done step.
            setTapFirstTutorialState(5);
            break;
        default:
            qxLog(kLogError, "QX",
                  "Possible ERROR: m_tapFirstTutorialState not in the range of the enum "
                  "TapFirstTutorialStateEnum");
            break;
    }
}

void NuzzlepodOndiViewController::tapFirstTutorialGift() {
    if (std::string(KZS::UserDataService::instance()->get("TapFirstTutorialStateGift")) == "yes") return;
    // The tutorials keep this status in the cloud-backed store.
    if (KZS::UserDataCloudAdapter::instance()->get("ExtendedTutorialStatus") == "passed") {
        if (_giftNode) _giftNode->setStartCounting(true);
        return;
    }
    // The dialogs layer is loaded before the notification goes out, so whatever in it listens can
    // receive it.
    if (_help) tryLoadLayer(_help, kTutorialDialogsCcbi, 1, false, false);
    if (_giftNode) _giftNode->forceFinish();
    notify("tapFirstTutorialGift");
    sendTutorialEvent("TapFirstGift", 6, "none");
}

void NuzzlepodOndiViewController::tapFirstTutorialTasksBoard() {
    KZS::UserDataService* local = KZS::UserDataService::instance();
    if (std::string(local->get("TapFirstTutorialStateTasks")) == "yes") return;
    // The local flag is written and saved before the dialog appears, so running state 4 again
    // after a room move shows nothing new.
    local->put("TapFirstTutorialStateTasks", "yes");
    local->save();
    if (_help) tryLoadLayer(_help, kTutorialDialogsCcbi, 1, false, false);
    notify("tapFirstTutorialTasks");
    notify(gc::Notifications::RegularDailyTasksSession);
    sendTutorialEvent("TapFirstTasksBoard", 7, "none");
}

void NuzzlepodOndiViewController::tapFirstTutorialDone() {
    notify("tapFirstTutorialDone");
    setTapFirstTutorialCompleted();
}

// Closes the dialog that belongs to the current state. The state may already have moved on while
// the dialog is open, so 5 still closes the tasks and 3 still closes the gift. A tap while a popup
// is open, or in other states, leaves the dialogs layer loaded.
void NuzzlepodOndiViewController::tapFirstTutorialNextTapped() {
    engine::Array* popups = KZLayer::getChildrenWithProperty(getView(), "isPopupDialog");
    if (popups && popups->count() > 0) return;
    if (m_tapFirstTutorialState == 4 || m_tapFirstTutorialState == 5)
        notify("tapFirstTutorialTasksClose");
    else if (m_tapFirstTutorialState == 2 || m_tapFirstTutorialState == 3)
        notify("tapFirstTutorialGiftClose");
    else
        return;
    if (_help) tryUnloadLayer(_help, "dialogs");
}

// A move into a mini-game during the playground tutorial is its mini-game step.
void NuzzlepodOndiViewController::onMiniGameMoveTutorials() {
    if (!isRunningState(m_playgroundTutorialState)) return;
    // BEFORE_MINI_GAME lasts just for the call below, which ends in IN_MINI_GAME and waits there
    // for the exit.
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_BEFORE_MINI_GAME;
    playgroundTutorialBeforeMiniGame();
}

// Whether a finished room move runs a tutorial's step again in the new room.
bool NuzzlepodOndiViewController::isTutorialOnRoomChange() {
    const std::string current = getCurrentLocation();
    // A running playground tutorial qualifies in every room. The tap-first one needs a state from
    // 1 to 4 and sits out the celebration and diaper rooms.
    return isRunningState(m_playgroundTutorialState) ||
           (m_tapFirstTutorialState >= 1 && m_tapFirstTutorialState <= 4 && current != "celebrate" &&
            current != "diaper");
}

// A finished room move runs the tutorials' step again in the new room.
void NuzzlepodOndiViewController::onRoomChangeTutorials() {
    if (!isTutorialOnRoomChange()) return;
    // The playground tutorial goes first when both are under way, and the tap-first step is then
    // not run for this move. Passing the current state back to its setter is what repeats the
    // step; in a waiting playground state that does nothing.
    if (isRunningState(m_playgroundTutorialState))
        setPlaygroundTutorialState(m_playgroundTutorialState);
    else
        setTapFirstTutorialState(m_tapFirstTutorialState);
}
