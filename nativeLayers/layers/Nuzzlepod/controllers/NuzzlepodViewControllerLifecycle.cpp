/*
 * Takes the scene through entry, exit and the return to the foreground, and filters its touches.
 * Two separate means hold touches back: the m_touchBlocked flag, which a timed action clears, and
 * the _touchBlocker layer, which is shown and hidden explicitly. ccTouchBegan and ccTouchEnded
 * also record the times from which getIdleTime works out how long the player has been idle, and
 * the automatic help depends on that.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/KZPressableLayerColor.h"

namespace gc = GlobalConstants;

namespace {

const float kLocationChangeEndedDelay = 1.0f;
const float kMiniGamePauseDelay = 0.5f;
const float kCloudFollowUpDelay = 2.0f;

double secondsBetween(const boost::posix_time::ptime& from, const boost::posix_time::ptime& to) {
    return (to - from).total_microseconds() / 1e6;
}

}  // namespace

// Stage

void NuzzlepodViewController::onEnter() {
    NuzzlepodBaseViewController::onEnter();
    // The pet stays hidden during the transition; onEnterTransitionDidFinish shows it again.
    if (_character) _character->setVisible(false);
}

void NuzzlepodViewController::onEnterTransitionDidFinish() {
    NuzzlepodBaseViewController::onEnterTransitionDidFinish();
    tellBackButtonSceneEntered();
    m_inAppHelper.addObservers();
    // Room notifications are the location plus a suffix: "playground" sends "playground.showTitle"
    // here and "playground.enter" further down, after the spots are reloaded and the pet's show
    // action is started.
    notify(getCurrentLocation() + ".showTitle");
    m_model.reloadSpots();
    if (_character) _character->runAction(engine::Show::create());
    launchDailyBonus();
    notify(getCurrentLocation() + ".enter");
    scheduleOnce(&NuzzlepodViewController::notifyLocationChangeEnded, kLocationChangeEndedDelay);
    updateDebugButtons();
    // The opacity has to be saved before activateTransparentTouchBlocker first sets it to 0, since
    // deactivateTransparentTouchBlocker restores it from the tag.
    if (_touchBlocker) _touchBlocker->setTag(_touchBlocker->getOpacity());
    deactivateTouchBlocker();
    m_sceneReady = true;
    if (showAnnouncements()) m_announcementsShown = true;
    syncRvPrize();
    connectToCloud();
    setRunPlaygroundTutorial(!isPlaygroundTutorialCompleted());
    if (_loadingScreen) _loadingScreen->setVisible(false);
    m_specialOfferHelper.showSpecialOffer(false);
}

void NuzzlepodViewController::onExit() {
    // Done before the base class's onExit, while the scene has not yet been taken through its
    // exit.
    m_plotsHelper.collectPrizeOnDestroy();
    NuzzlepodBaseViewController::onExit();
    releaseSceneHolds();
    // Counterpart of addObservers in onEnterTransitionDidFinish.
    m_inAppHelper.removeObservers();
    releasePreparedStateLayer();
}

void NuzzlepodViewController::onEnterForeground() {
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onEnterForeground -->");
    if (m_model.isInSleepingMode()) {
        qxLog(kLogTrace, "QX", "NuzzlepodViewController::onEnterForeground pauseBackgroundMusic");
        pauseBackgroundMusic();
    }
    activateSpots();
    // The flag excuses a single return to the foreground. It is cleared here, so the next return
    // with a mini-game running schedules the pause again.
    if (m_watchingRVInMiniGame) {
        // The video sent the application to the background; the game goes on.
        m_watchingRVInMiniGame = false;
    } else if (isBackButtonMiniGameRunning()) {
        qxLog(kLogTrace, "QX", "NuzzlepodViewController::onEnterForeground pause MiniGame");
        scheduleOnce(&NuzzlepodViewController::onPauseMiniGamePressed, kMiniGamePauseDelay);
    }
    m_needBoostTime = -1;
    notify("closeIcloudInvitationDialog");
    scheduleOnce(&NuzzlepodViewController::refreshCloudButtonDelayed, kCloudFollowUpDelay);
    connectToCloud();
    scheduleOnce(&NuzzlepodViewController::showCloudUseDialogDelayed, kCloudFollowUpDelay);
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onEnterForeground <--");
}

void NuzzlepodViewController::setLoadingScreenVisible(bool visible) {
    if (_loadingScreen) _loadingScreen->setVisible(visible);
}

void NuzzlepodViewController::notifyLocationChangeEnded(float) {
    notify(gc::Notifications::LocationChangeEnded);
}

void NuzzlepodViewController::setIsWatchingRVInMinigame(bool watching) { m_watchingRVInMiniGame = watching; }
bool NuzzlepodViewController::isSceneReady() const { return m_sceneReady; }
bool NuzzlepodViewController::wereAnnouncementsShown() const { return m_announcementsShown; }
bool NuzzlepodViewController::isInLocation() const { return m_inLocation; }

// Touches. While multi-touch is off one finger is followed; a swallowed touch (blocked or a
// second finger) is never handed to the framework, so neither are its end and cancellation.

bool NuzzlepodViewController::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_touchBlocked || !touch) return true;
    if (!isMultiTouchEnabled()) {
        // -1 means no finger is being followed. Until the followed one ends or is cancelled, a
        // second finger is claimed but ignored.
        if (m_trackedTouchId != -1) return true;
        m_trackedTouchId = touch->getID();
    }
    // Only an accepted touch holds off the next ones.
    if (!m_gamesManager.isMiniGameRunning()) touchBlocker(false);
    // The player is active, so the help planned by scheduleAutoHelpAfter is called off.
    engine::Director::getInstance()->getScheduler()->unschedule(
        &NuzzlepodViewController::onIdleAfterMovingToLcoation, this);
    m_touchBeganTime = KZS::SystemTime::universalTime();
    notify("any.touchBegan");
    const bool taken = NuzzlepodBaseViewController::ccTouchBegan(touch, event);
    // Recorded whatever the base class answered, because ccTouchEnded and ccTouchCancelled act
    // only on ids found in this set.
    m_acceptedTouches.insert(touch->getID());
    return taken;
}

void NuzzlepodViewController::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // erase gives 0 for an id that was never accepted, which drops the end of a swallowed touch.
    // It also removes an accepted id, so each one is finished once.
    if (!touch || !m_acceptedTouches.erase(touch->getID())) return;
    if (touch->getID() == m_trackedTouchId) m_trackedTouchId = -1;
    m_touchEndedTime = KZS::SystemTime::universalTime();
    NuzzlepodBaseViewController::ccTouchEnded(touch, event);
    notify("any.touchEnded");
}

void NuzzlepodViewController::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!touch || !m_acceptedTouches.erase(touch->getID())) return;
    if (touch->getID() == m_trackedTouchId) m_trackedTouchId = -1;
    NuzzlepodBaseViewController::ccTouchCancelled(touch, event);
}

bool NuzzlepodViewController::isTouchBlocked() const { return m_touchBlocked; }

float NuzzlepodViewController::getIdleTime() {
    float idle = -1;
    // While a finger is down the start is later than the last end, and -1 is returned. With a
    // touch begun at second 10 and ended at second 11, a call at second 41 gives 30.
    if (m_touchEndedTime >= m_touchBeganTime) {
        idle = static_cast<float>(secondsBetween(m_touchEndedTime, KZS::SystemTime::universalTime()));
    }
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::getIdleTime %f", idle);
    return idle;
}

// The short blocker: the last request decides when touches come back.
void NuzzlepodViewController::touchBlocker(bool longBlock) {
    KZLayer* view = getView();
    // The unblocking action runs on the view. Without a view nothing would ever clear the flag, so
    // it is not set.
    if (!view) return;
    // The earlier timer has to go first. Otherwise a long block requested during a short one would
    // be lifted when the short one ran out. In turn, a short request made during a long block
    // replaces its remaining time.
    view->stopActionByTag(TOUCH_BLOCKER_ACTION_TAG);
    m_touchBlocked = true;
    engine::Action* unblock =
        engine::Sequence::create(engine::DelayTime::create(longBlock ? LONG_TOUCH_BLOCK : SHORT_TOUCH_BLOCK),
                                 engine::CallFuncN::create(this, &NuzzlepodViewController::touchUnblocker));
    // The tag is what lets the next request find and stop this action.
    unblock->setTag(TOUCH_BLOCKER_ACTION_TAG);
    view->runAction(unblock);
}

void NuzzlepodViewController::touchUnblocker(engine::Node*) { m_touchBlocked = false; }

void NuzzlepodViewController::onRewardedAdTouchBlocker() {
    if (!m_rewardedAdsHelper.isRVDebugMode()) touchBlocker(true);
}

// The blocker layer. Its normal opacity is kept in its tag from the scene's entry.

void NuzzlepodViewController::activateTouchBlocker() {
    if (!_touchBlocker) return;
    _touchBlocker->setScale(1.0f);
    _touchBlocker->setVisible(true);
}

void NuzzlepodViewController::deactivateTouchBlocker() {
    if (!_touchBlocker) return;
    _touchBlocker->setScale(0);
    _touchBlocker->setVisible(false);
}

void NuzzlepodViewController::activateTransparentTouchBlocker() {
    // The layer is still activated in full; only its opacity differs, so it blocks without
    // darkening the scene.
    if (_touchBlocker) _touchBlocker->setOpacity(0);
    activateTouchBlocker();
}

void NuzzlepodViewController::deactivateTransparentTouchBlocker() {
    // Restores the opacity saved at the scene's entry: a tag of 180 gives 180. The mask keeps the
    // value within the 0 to 255 that a byte can hold.
    if (_touchBlocker) _touchBlocker->setOpacity(static_cast<std::uint8_t>(_touchBlocker->getTag() & 0xff));
    deactivateTouchBlocker();
}

void NuzzlepodViewController::onActivateTouchBlocker() { activateTransparentTouchBlocker(); }

void NuzzlepodViewController::onDeactivateTouchBlocker() { deactivateTransparentTouchBlocker(); }

void NuzzlepodViewController::cleanTouchBlocker(float) {
    deactivateTouchBlocker();
    if (_touchBlocker) _touchBlocker->removeAllChildren();
}

void NuzzlepodViewController::delayedDeactivateTouchBlocker(float) {
    // The layer stays up while shouldCloseBabyWants answers false, and in the playground until its
    // tutorial is completed. Nothing here tries again later.
    if (!shouldCloseBabyWants()) return;
    if (getCurrentLocation() == "playground" && !isPlaygroundTutorialCompleted()) return;
    deactivateTransparentTouchBlocker();
}

void NuzzlepodViewController::onIdleAfterMovingToLcoation(float) {
    // The restroom is left out for this timer only; helpPressed itself does not exclude it, so the
    // button can still ask for help there.
    if (m_gamesManager.isMiniGameRunning() || getCurrentLocation() == "restroom") return;
    helpPressed(nullptr);
}
