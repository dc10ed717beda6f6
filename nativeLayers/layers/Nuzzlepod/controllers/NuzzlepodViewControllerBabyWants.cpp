/*
 * Decides when the pet's wants bubble may appear, loads it, and handles taps on it.
 * shouldPreventBabyWants holds the conditions; showBabyWants does the loading and does not call
 * it. An ordinary bubble sits in _babyWants and is closed by a timer, while a forced one sits on
 * the touch blocker and gets no such timer; unloadWantsLayer clears both places. A tap blocks
 * further touches, then moves to the wanted room after a short delay. Needs filled past their
 * upper limit launch a new want.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/KZPressableLayerColor.h"

namespace gc = GlobalConstants;

namespace {

const float kWantsOnNeedFullDelay = 2.0f;
const float kMoveOnPressDelay = 1.0f;
// Longer than kMoveOnPressDelay, so touches stay blocked until the delayed move is due.
const float kBlockAfterPress = 2.0f;
const int kForcedWantsOpacity = 130;
const int kForcedWantsZOrder = 3;
const char* const kWantsLayer = "BabyWants";

}  // namespace

// Whether no bubble may show now; the order of the checks is the order of their cost.
bool NuzzlepodViewController::shouldPreventBabyWants(bool ignoreNeedLimit) {
    if (m_babyWantsAnimationDisabled) return true;
    if (m_model.isInSleepingMode() || m_gamesManager.isMiniGameRunning()) return true;
    // An unfinished tutorial blocks bubbles from the playground's level on; below that level they
    // may show.
    if (m_model.getCurrentLevel() >= getRequiredLevel("playground", OVERLAY_TYPE_LOCATION, false) &&
        !isPlaygroundTutorialCompleted()) {
        return true;
    }
    // m_restroomWants blocks just while a bubble is up, which is why unloadWantsLayer has to reset
    // the showing flag.
    if ((m_restroomWants && m_babyWantsHelper.isShowing()) || m_homeDialogOpen || m_locationChanging ||
        isProfileOpen()) {
        return true;
    }
    if (getCurrentLocation() == "kitchenMarket") return true;
    if (isWantsBubbleBlocked()) return true;
    if (nonInterruptableAnimationsRunningAnywhere() > 0) return true;
    // A pet already in need in this room does not ask for another room.
    const std::string need = getNeedFromCurrentLocation();
    if (need.empty()) return false;
    // With a lower limit of 30, a need at 20 blocks the bubble and one at 30 does not.
    // ignoreNeedLimit lifts this last check; the earlier ones still hold.
    return !ignoreNeedLimit &&
           m_model.getNeedValueInPercents(need) < m_model.getBabyWantsLowerNeedLimit(need);
}

bool NuzzlepodViewController::isWantsBubbleBlocked() const { return false; }

void NuzzlepodViewController::showBabyWants(const std::string& room, bool forced) {
    if (shouldPreventAlternativeBabyWants()) return;
    if (forced) {
        activateTouchBlocker();
        if (_touchBlocker) _touchBlocker->setOpacity(kForcedWantsOpacity);
    }
    const std::string location = getCurrentLocation();
    const std::string state = std::to_string(m_currentVisualState);
    if (m_model.getCurrentLevel() >= getRequiredLevel(room, OVERLAY_TYPE_LOCATION, false)) {
        if (_babyWants) _babyWants->removeAllChildren();
        engine::Node* holder = forced ? static_cast<engine::Node*>(_touchBlocker) : _babyWants;
        if (holder) {
            tryLoadLayer(holder, "ccb/CCBs/babyWants/" + room + "Wants.ccbi", forced ? kForcedWantsZOrder : 0,
                         false, false);
        }
        adjustBabyWantsPosition();
        notify("babyWantsShow");
        notify(gc::NameParts::BabyWantsPrefix + room);
        // The location here is the room the pet is in, not the one it wants. In state 2 in the
        // kitchen this sends "babyWants.in.kitchen", "babyWants.state2.in.kitchen" and
        // "babyWants.state2", so a listener can react to the room, the state or both.
        notify("babyWants.in." + location);
        notify("babyWants.state" + state + ".in." + location);
        notify("babyWants.state" + state);
    }
    if (!forced) {
        // The target is the helper, not this controller, so stopping the controller's timers
        // leaves this one running; cloudSyncPressed therefore clears both.
        engine::Director::getInstance()->getScheduler()->schedule(
            &BabyWantsHelper::closeBabyWants, &m_babyWantsHelper, 0, 0, getBabyWantsPeriod("Show"), false);
    }
    notify(gc::Notifications::CharacterState + state + "." + location + ".changed");
}

void NuzzlepodViewController::adjustBabyWantsPosition() {}

void NuzzlepodViewController::unloadBabyWants(float) { unloadWantsLayer(); }

// A forced bubble sits on the touch blocker: it goes too, or it would show again with the
// next blocker.
void NuzzlepodViewController::unloadWantsLayer() {
    if (_babyWants) tryUnloadLayer(_babyWants, kWantsLayer);
    if (_touchBlocker) tryUnloadLayer(_touchBlocker, kWantsLayer);
    m_babyWantsHelper.setShowing(false);
}

bool NuzzlepodViewController::isAnyScreenOpen() {
    engine::Array* layers = engine::Array::create();
    KZLayer::getChildrenOfType<KZSubLayer>(layers, getView());
    for (engine::Ref* layer : layers->objects()) {
        if (static_cast<KZSubLayer*>(layer)->isScreen()) return true;
    }
    return false;
}

void NuzzlepodViewController::babyWantsPressed(engine::Node* node) {
    // The name of a game waits here between its button and its start; the manager keeps the
    // id of the last game played, so it is no sign of one starting.
    if (!m_miniGameToStart.empty() || m_gamesManager.isMiniGameRunning() || isAnyScreenOpen()) return;
    stopCurrentHelpAnimation();
    if (!isPlaygroundTutorialCompleted()) notify("playgroundTutorial.wantsPressed");
    activateTransparentTouchBlocker();
    scheduleOnce(&NuzzlepodViewController::delayedDeactivateTouchBlocker, kBlockAfterPress);
    moveToLocationOnPressWithDelay(node, kMoveOnPressDelay);
    m_model.incrementAwardScore("GoodListener");
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Baby_Wants_Clicked"},
               {"Location_Name", properties ? properties->getStringProperty("location") : ""}});
}

void NuzzlepodViewController::launchBabyWantsOnNeedFull(const KZS::NotificationData&) {
    scheduleOnce(&NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed, kWantsOnNeedFullDelay);
}

// A need of this room filled beyond its want's limit brings a want at once and counts for
// the missions.
void NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed(float) {
    // Read when the timer fires: if the player has changed rooms during the two seconds, the new
    // room's needs are tested.
    const std::string location = getCurrentLocation();
    // Works on a copy, so a change to m_needBars while a want is launched cannot invalidate the
    // iteration.
    const std::vector<KZProgressBar*> bars = m_needBars;
    for (KZProgressBar* bar : bars) {
        const std::string need = bar->getStringProperty("needId");
        if (getLocationFromNeed(need) != location) continue;
        // The value must lie strictly above the limit: with a limit of 90, 90 is skipped and 91
        // passes.
        if (m_model.getNeedValueInPercents(need) <= m_model.getBabyWantsUpperNeedLimit(need)) continue;
        m_babyWantsHelper.launchBabyWants(true, true, std::string());
        postMissionUpdate(gc::Notifications::Need, need, need, "1");
    }
}

// A flag, not a counter: one enableBabyWants undoes any number of calls here. It stops new bubbles
// through shouldPreventBabyWants but does not remove one already on screen.
void NuzzlepodViewController::disableBabyWants() { m_babyWantsAnimationDisabled = true; }
void NuzzlepodViewController::enableBabyWants() { m_babyWantsAnimationDisabled = false; }
bool NuzzlepodViewController::getBabyWantsAnimationDisabled() { return m_babyWantsAnimationDisabled; }
