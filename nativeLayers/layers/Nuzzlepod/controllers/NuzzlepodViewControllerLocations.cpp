/*
 * Moves the pet between rooms: it takes requests from buttons, notifications, timers and the
 * session start, and holds the preparation they share. A request that has a source for the move
 * stores it in m_locationChangeSource before asking for the move. initNewLocation refuses to start
 * while another move, a visual change or a protected animation is running, and otherwise raises
 * m_locationChanging. That flag also switches touch off, so a move has to end with
 * setLocationChanging(false).
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const char* const kKitchen = "kitchen";

}  // namespace

// Queries

std::string NuzzlepodViewController::getCurrentLocation() { return m_locationsHelper.getCurrentLocation(); }

std::string NuzzlepodViewController::getNeedFromCurrentLocation() {
    return getNeedFromLocation(getCurrentLocation());
}

bool NuzzlepodViewController::isLocationChanging() const { return m_locationChanging; }

// The flag and touch change together: raising it blocks input, and lowering it both gives input
// back and lets initNewLocation accept the next move.
void NuzzlepodViewController::setLocationChanging(bool changing) {
    m_locationChanging = changing;
    setTouchEnabled(!changing);
}

int NuzzlepodViewController::getRequiredLevel(const std::string& id, OverlayMaskType type, bool shown) {
    return m_toolOverlayHelper.getRequiredLevel(id, type, shown);
}

// A room opens at its required level, not one above it: with a requirement of 5, level 4 is locked
// and level 5 is not.
bool NuzzlepodViewController::isLocationLocked(const std::string& location) {
    return m_model.getCurrentLevel() < getRequiredLevel(location, OVERLAY_TYPE_LOCATION, true);
}

const std::string& NuzzlepodViewController::getLocationChangeSource() const { return m_locationChangeSource; }
void NuzzlepodViewController::setLocationChangeSource(const std::string& source) {
    m_locationChangeSource = source;
}
bool NuzzlepodViewController::isMovingFromBabyWants() const { return m_movingFromBabyWants; }
void NuzzlepodViewController::setMovingFromBabyWants(bool moving) { m_movingFromBabyWants = moving; }
LocationsHelper& NuzzlepodViewController::getLocationsHelper() { return m_locationsHelper; }

// Move requests

void NuzzlepodViewController::gotoToLocation(const std::string& location) {
    moveToLocation(location, false, true, false);
}

// The banner's room comes from stored (cloud) data: a room the edition does not have is refused.
void NuzzlepodViewController::moveToLocationNotification(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    const std::string room = data.dictionary->valueForKey("location");
    if (isKnownRoom(room, gc::Notifications::MoveToLocationNotification))
        moveToLocation(room, false, true, false);
}

bool NuzzlepodViewController::isKnownRoom(const std::string& room, const char* caller) {
    if (m_locationsHelper.locationExists(room)) return true;
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::%s unknown room '%s'", caller, room.c_str());
    return false;
}

void NuzzlepodViewController::moveToLocationPressed(engine::Node* node) {
    // Read before the move so that the analytics call at the end has the name without touching the
    // node again.
    const std::string location = stringProperty(node, "location");
    setClosingDialog(KZLayer::getParentOfType<KZSubLayer>(node));
    // A button without this property leaves the stored source as it is.
    if (hasDynamicProperty(node, "locationChangeSource")) {
        m_locationChangeSource = stringProperty(node, "locationChangeSource");
    }
    moveToLocationOnPress(node, false, "");
    logLocationClickedAnalytics(location);
}

void NuzzlepodViewController::moveToLocationOnPressWithDelay(engine::Node* node, float delay) {
    m_pendingLocation = stringProperty(node, "location");
    // The blocker goes up only when there is a room to go to. With an empty name the timer still
    // fires, but its callback returns without moving.
    if (!m_pendingLocation.empty()) touchBlocker(true);
    scheduleOnce(&NuzzlepodViewController::delayedMoveToLocationOnBabywantPress, delay);
}

void NuzzlepodViewController::delayedMoveToLocationOnBabywantPress(float) {
    if (m_pendingLocation.empty()) return;
    m_locationChangeSource = "babyWants";
    m_movingFromBabyWants = true;
    moveToLocation(m_pendingLocation, false, true, false);
}

// The first room of a session. The debug keys that send it elsewhere count only in debug
// mode: outside it, a stale key left by the debug player must not move the player.
void NuzzlepodViewController::loadFirstLocation() {
    const std::string location = getCurrentLocation();
    // The saved room is copied first, then cleared. If it were still current,
    // isNextLocationTheSame would report the player as already there.
    m_locationsHelper.clearCurrentLocation();
    m_locationChangeSource = "SessionStart";
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    const std::string next = isDebugMode() ? std::string(userData->get("debugNextLocation")) : std::string();
    const bool returnToPrevious =
        isDebugMode() && std::string(userData->get("debugReturnToPreviousLocation")) == "yes";
    // The detour needs the flag, a room name and a room other than the kitchen; otherwise the
    // saved room is loaded.
    if (returnToPrevious && !next.empty() && next != kKitchen) {
        // The flag is reset and saved before the move, so the detour happens once and the next
        // session starts normally.
        userData->put("debugReturnToPreviousLocation", "no");
        userData->save();
        // The kitchen is made current first, so the debug move starts from it.
        m_locationsHelper.changeLocation(kKitchen);
        m_model.onLocationRefusalRVSuccess();
        moveToLocation(next, false, true, false);
    } else {
        moveToLocation(location, false, true, true);
    }
    setLocationChanging(false);
}

// The common preparation of every move; false when the move may not start now.
bool NuzzlepodViewController::initNewLocation(const std::string& location, bool flag) {
    // The refusals come before the first state change, so a false result leaves the current room
    // as it was.
    if (m_locationChanging || m_visualStateChanging) return false;
    for (const std::string& animation : m_nonInterruptableAnimations) {
        // A listed name the pet has no animation for is passed over, so it cannot hold up the
        // move.
        if (hasAnimation(animation) && isAnimationRunning(animation)) return false;
    }
    // Nothing in this method lowers the flag again. After a true result the rest of the move must
    // do so, or touch stays off and later moves are refused.
    setLocationChanging(true);
    // The coin source belongs to the room being left.
    m_coinSourceNode = nullptr;
    m_babyWantsHelper.closeBabyWants(0);
    // The waiting entry into sleep is cancelled before sleeping mode is left; otherwise its timer
    // could still fire during or after the move.
    engine::Director::getInstance()->getScheduler()->unschedule(&NuzzlepodViewController::enterSleepingMode,
                                                                this);
    exitSleepingMode();
    unschedulePetCounters();
    m_locationsHelper.changeLocation(location);
    // Read after changeLocation, so it names the room just left: going from kitchen to bedroom
    // logs that pair, and an empty previous name is logged as "coverPage".
    const std::string& previous = m_locationsHelper.getPreviousLocation();
    logLocationChangedAnalytics(previous.empty() ? "coverPage" : previous, location, flag);
    m_babyWantsHelper.setCurrentWant("none");
    m_seenDressupCategories.clear();
    return true;
}

// On a match it sends a general notice and one for the room, such as "bedroom.alreadyThere", and
// true tells the caller that no move is needed.
bool NuzzlepodViewController::isNextLocationTheSame(const std::string& location) {
    if (location != getCurrentLocation()) return false;
    notify("location.alreadyThere");
    notify(getCurrentLocation() + ".alreadyThere");
    return true;
}

void NuzzlepodViewController::locationChangeEndedDelayed(float) { onLocationChangeEnded(); }
