/*
 * Tracks which screen the player is on and turns a back press into the notifications that fit it.
 * Screen and popup events are combined into one of four basic states, while mini-game
 * notifications and the setters write a state directly; all of them pass through
 * setBackButtonState(). A press is deferred briefly, then looked up in reactionTo(), and the
 * result is posted as a dialog, an operation or both. On the cover page the press only opens a
 * dialog, and its approval notification later ends the application.
 */
#include "app/bridges/BackButtonHelper.h"

#include <initializer_list>
#include <utility>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"

namespace gc = GlobalConstants;

namespace {
// Indexed by the event's value, so the order must follow the enum.
const char* const kEventNames[] = {"coverPageEnter", "sceneEnter", "popUpOn", "popUpOff"};
// Indexed by the state's value. The sleep mini-game and closing states have no name here, so every
// lookup needs a range check first.
const char* const kStateNames[] = {"coverPage",      "coverPageWithPopUp", "scene",
                                   "sceneWithPopUp", "miniGameStarting",   "miniGameRunning",
                                   "miniGamePaused", "miniGameOver"};

// Both members may be null, for a state in which the press does nothing.
struct Reaction {
    const char* dialog;     // posted with {"notificationId": dialog}; null for none
    const char* operation;  // posted as "backButtonReaction"; null for none
};

// With a popup open, both parts are set: a sound or dialog notification and the closing operation.
// The sleep mini-game states post only their own notification. The default covers the closing
// state, so a press while the application ends has no effect.
Reaction reactionTo(BackButtonHelper::BackButtonState state) {
    switch (state) {
        case BackButtonHelper::COVER_PAGE:
            return {"CoverDialogOpen.dialog", nullptr};
        case BackButtonHelper::COVER_PAGE_WITH_POPUP:
        case BackButtonHelper::SCENE_WITH_POPUP:
            return {"backBtnPlay", "closePopUps"};
        case BackButtonHelper::SCENE:
            return {nullptr, "moveToCoverPage"};
        case BackButtonHelper::MINI_GAME_STARTING:
        case BackButtonHelper::MINI_GAME_OVER:
            return {nullptr, "exitMiniGame"};
        case BackButtonHelper::MINI_GAME_RUNNING:
            return {nullptr, "pauseMiniGame"};
        case BackButtonHelper::MINI_GAME_PAUSED:
            return {nullptr, "resumeMiniGame"};
        case BackButtonHelper::SLEEP_MINI_GAME_RUNNING:
            return {"sleepMiniGamePause", nullptr};
        case BackButtonHelper::SLEEP_MINI_GAME_PAUSED:
            return {"sleepMiniGameResume", nullptr};
        default:
            return {nullptr, nullptr};
    }
}

void postPayload(const std::string& name,
                 std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // The pairs are written key first, but setString takes the value first, hence the swapped
    // order.
    for (const auto& entry : entries) payload->setString(entry.second, entry.first);
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}
}  // namespace

BackButtonHelper* BackButtonHelper::getInstance() {
    // Created on first use and never deleted here, so the handlers that capture the object stay
    // valid while the program runs.
    static BackButtonHelper* instance = new BackButtonHelper();
    return instance;
}

BackButtonHelper::BackButtonHelper() {
    // Registered apart from the others because its handler takes the notification data; observe()
    // accepts only handlers without arguments.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::BackButtonPressed, this,
        [this](const std::string&, const KZS::NotificationData& data) { onBackPressed(data); });
    observe(gc::Notifications::MiniGameEnter, &BackButtonHelper::onEnterMiniGame);
    observe(gc::Notifications::MiniGameExit, &BackButtonHelper::onExitMiniGame);
    observe(gc::Notifications::MiniGameStart, &BackButtonHelper::onRunMiniGame);
    // Start, resume and play-on all lead to the same running state, so they share one handler.
    observe(gc::Notifications::MiniGameResume, &BackButtonHelper::onRunMiniGame);
    observe(gc::Notifications::MiniGamePaused, &BackButtonHelper::onPauseMiniGame);
    observe(gc::Notifications::MiniGamePlayon, &BackButtonHelper::onRunMiniGame);
    observe(gc::Notifications::MiniGameOver, &BackButtonHelper::onMiniGameOver);
    observe("CoverDialogApproved", &BackButtonHelper::onCoverDialogApproved);
    observe("CoverDialogDisapproved", &BackButtonHelper::onCoverDialogDisapproved);
}

BackButtonHelper::~BackButtonHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void BackButtonHelper::observe(const char* name, void (BackButtonHelper::*handler)()) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}

void BackButtonHelper::notifyBackButtonEvent(BackButtonEvent event) {
    // Checked before the name table is indexed. The count in this trace is the one before the
    // event is applied.
    bool known = event >= COVER_PAGE_ENTER && event <= POPUP_OFF;
    qxLog(kLogTrace, "QX", "BackButtonHelper::notifyBackButtonEvent state=%s popUpsCount= %d",
          known ? kEventNames[event] : "ERROR", m_popUpsCount);
    switch (event) {
        // Entering a page changes only the page flag. The popup count is kept, so a popup still
        // counted carries over into the new state.
        case COVER_PAGE_ENTER:
            m_onCover = true;
            break;
        case SCENE_ENTER:
            m_onCover = false;
            break;
        case POPUP_ON:
            ++m_popUpsCount;
            break;
        case POPUP_OFF:
            // The count never falls below zero: an extra "off" is logged and ignored, as a
            // negative count would swallow the next "on".
            if (m_popUpsCount > 0)
                --m_popUpsCount;
            else
                qxLog(kLogError, "QX",
                      "BackButtonHelper::notifyBackButtonEvent - ERROR m_popUpsCount is smaller than 0");
            break;
        default:
            return;
    }
    // Relies on the first four states having the values 0 to 3: popup adds 1, scene adds 2. Two
    // popups on a scene give 1 + 2 = 3, and closing one of them still gives 3. Any known event
    // thus also replaces a mini-game state.
    setBackButtonState(static_cast<BackButtonState>((m_popUpsCount > 0 ? 1 : 0) + (m_onCover ? 0 : 2)));
}

// Like the two setters below, this leaves the page flag and popup count alone, so the next event
// computes the state from those and not from the value set here.
void BackButtonHelper::setStateScene() { setBackButtonState(SCENE); }
void BackButtonHelper::setStateSleepMiniGameRunning() { setBackButtonState(SLEEP_MINI_GAME_RUNNING); }
void BackButtonHelper::setStateSleepMiniGamePaused() { setBackButtonState(SLEEP_MINI_GAME_PAUSED); }
bool BackButtonHelper::isMiniGameRunning() const { return m_state == MINI_GAME_RUNNING; }
std::string BackButtonHelper::getBackButtonStateStr() { return m_stateStr; }
BackButtonHelper::BackButtonState BackButtonHelper::getBackButtonState() const { return m_state; }
int BackButtonHelper::getPopUpsCount() const { return m_popUpsCount; }

void BackButtonHelper::setBackButtonState(BackButtonState state) {
    m_state = state;
    // Every state change resets the service to 0 except the change to closing, which sets 1.
    KZS::CMService::setState(state == APP_CLOSING ? 1 : 0);
    // Only the two cover page states give a text; in all others getBackButtonStateStr() returns an
    // empty string. The traces use logNameOf() instead.
    m_stateStr = state == COVER_PAGE || state == COVER_PAGE_WITH_POPUP ? kStateNames[state] : "";
    qxLog(kLogTrace, "QX", "%s state=%s", "BackButtonHelper::setBackButtonState", logNameOf(state));
}

const char* BackButtonHelper::logNameOf(BackButtonState state) {
    return state >= COVER_PAGE && state <= MINI_GAME_OVER ? kStateNames[state] : "ERROR";
}

void BackButtonHelper::onBackPressed(const KZS::NotificationData&) {
    // Schedules a single run after 0.1 seconds. The reaction is chosen from the state at that
    // later moment, not from the state at the press.
    engine::Director::getInstance()->getScheduler()->schedule(&BackButtonHelper::performBackPressed, this, 0,
                                                              0, 0.1f, false);
}

void BackButtonHelper::performBackPressed(float) {
    qxLog(kLogTrace, "QX", "%s state=%s", "BackButtonHelper::onBackPressed", logNameOf(m_state));
    // Taken once, before anything is posted, so a state change caused by the dialog notification
    // does not alter the operation that follows.
    Reaction reaction = reactionTo(m_state);
    if (reaction.dialog) postWithNotificationId(reaction.dialog);
    qxLog(kLogTrace, "QX", "BackButtonHelper::onBackPressed operation=%s",
          reaction.operation ? reaction.operation : "");
    // States with only a dialog stop here, so their presses are not logged as "Back_Pressed"
    // events.
    if (!reaction.operation) return;
    postPayload(gc::Notifications::BackButtonReaction, {{"backButtonOperation", reaction.operation}});
    postPayload(gc::Notifications::LogAnalyticsEvent,
                {{"eventName", "Back_Pressed"}, {"Operation_Type", reaction.operation}});
}

void BackButtonHelper::postWithNotificationId(const std::string& name) {
    // The name is both the notification posted and its own "notificationId" value.
    postPayload(name, {{"notificationId", name}});
}

void BackButtonHelper::exitApp() {
    // The model is told before the director ends, while it can still react. Without a model the
    // application ends all the same.
    if (m_model)
        m_model->applicationDidEnterBackground();
    else
        qxLog(kLogWarning, "QX", "BackButtonHelper::exitApp: no model to tell");
    engine::Director::getInstance()->end();
}

// Only the pointer is kept, and exitApp() uses it later, so it must stay valid or be set to null.
void BackButtonHelper::setModel(GameCharacterInterface* model) { m_model = model; }

void BackButtonHelper::onEnterMiniGame() { setBackButtonState(MINI_GAME_STARTING); }
// Goes to the plain scene state whatever the popup count is.
void BackButtonHelper::onExitMiniGame() { setBackButtonState(SCENE); }
void BackButtonHelper::onRunMiniGame() { setBackButtonState(MINI_GAME_RUNNING); }
void BackButtonHelper::onPauseMiniGame() { setBackButtonState(MINI_GAME_PAUSED); }
void BackButtonHelper::onMiniGameOver() { setBackButtonState(MINI_GAME_OVER); }

void BackButtonHelper::onCoverDialogApproved() {
    // Set before the exit, so the service already has the value 1 while the model is told and the
    // director ends.
    setBackButtonState(APP_CLOSING);
    exitApp();
}

// The state itself is not touched: on the cover page the next back press opens the dialog again.
void BackButtonHelper::onCoverDialogDisapproved() { KZS::CMService::setState(0); }
