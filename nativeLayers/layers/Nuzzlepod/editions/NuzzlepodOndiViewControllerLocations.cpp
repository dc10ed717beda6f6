/*
 * Moves the pet between rooms and keeps the layers, music, help and notifications in step with the
 * move. moveToLocation checks whether a move may start, then enterRoom loads the new layers, and
 * finishLocationChange runs once per move, either at once or when canAutoPlayLayer sees both
 * layers ready. A room with a leave timeline keeps its layer until that timeline ends, and the
 * change stays open until then. m_movePrevious holds the room left for the whole move, because the
 * helper's own record is cleared when the move finishes. Timed follow-ups such as popups and bath
 * help are scheduled afterwards.
 */
#include <map>

#include "app/GlobalConstants.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/IContentController.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/geometry/Vec2.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

namespace {

const char* const kCelebrate = "celebrate";
const char* const kDiaper = "diaper";
const char* const kScenes = "ccb/CCBs/Scenes/";
constexpr int kRestroomLevel = 6;
constexpr float kAfterFinishDelay = 1.0f;
constexpr float kParticlesDelay = 2.0f;
constexpr float kBathHelpDelay = 4.0f;
constexpr float kToolsAfterMiniGameDelay = 1.0f;
constexpr int kFullNeed = 100;

// An unknown key gives an empty string, so callers can test for "no match" without an exception or
// a new map entry.
std::string lookUp(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

// A room layer that answers the room's ".exit" with a timeline of its own.
bool hasLeaveTimeline(engine::Node* layer, const std::string& room) {
    // The cast gives null for a null layer or one without dynamic properties, and both count as
    // having no leave timeline. The layer's "name" must also equal the room, so shared layers do
    // not qualify.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(layer);
    if (room.empty() || !properties || properties->getStringProperty("name") != room) return false;
    engine::Array* listeners = KZLayer::getChildrenWithProperty(layer, "on" + room + ".exit");
    return listeners && listeners->count() > 0;
}

bool hasChildWithPropertyValue(engine::Node* root, const std::string& name, const std::string& value) {
    return root && KZLayer::getChildByProperty(root, name, value) != nullptr;
}

}  // namespace

std::string NuzzlepodOndiViewController::getLocationFromNeed(const std::string& need) {
    static const std::map<std::string, std::string> rooms = {
        {"Hunger", "kitchen"}, {"Hygiene", "bathroom"}, {"Health", "clinic"},
        {"Fun", "playground"}, {"Energy", "bedroom"},   {"Love", "dressup"},
        {"Spa", "spa"},        {"Pet", "petCare"},      {"Dance", "danceroom"},
    };
    return lookUp(rooms, need);
}

// Not the exact inverse of getLocationFromNeed: "sink" and "sinkSmall" map to Hygiene, which maps
// back to "bathroom", and "spa" has no entry here although Spa leads to it.
std::string NuzzlepodOndiViewController::getNeedFromLocation(const std::string& location) {
    static const std::map<std::string, std::string> needs = {
        {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"sink", "Hygiene"},   {"sinkSmall", "Hygiene"},
        {"clinic", "Health"},  {"playground", "Fun"},   {"bedroom", "Energy"}, {"dressup", "Love"},
        {"petCare", "Pet"},    {"danceroom", "Dance"},
    };
    return lookUp(needs, location);
}

// Returns true when a move, to a room or a mini-game, has started. The checks run in order: same
// room, refusal by the pet, level-up dialog, then initNewLocation; the last of these sets up the
// helper's previous room, which is read just after it.
bool NuzzlepodOndiViewController::moveToLocation(const std::string& room, bool isMiniGame, bool giggle,
                                                 bool quiet) {
    setMovingFromBabyWants(false);
    const std::string current = getCurrentLocation();
    if (isNextLocationTheSame(room)) {
        checkForLocationBackgroundMusic();
        return false;
    }
    if (shouldRefuseLocationChange(room)) {
        // The refused room is remembered in the model; onLocationRefusalRVSuccess moves to the
        // room the model then returns.
        m_model.setPendingLocation(room);
        return false;
    }
    // The celebration and diaper scenes are passing stops, so they do not overwrite the room to
    // return to.
    if (current != kCelebrate && current != kDiaper) m_returnLocation = current;
    if (isLevelUpDialogShowing()) return false;
    if (!initNewLocation(room, isMiniGame)) {
        checkForLocationBackgroundMusic();
        return false;
    }
    const std::string previous = getLocationsHelper().getPreviousLocation();
    m_movePrevious = previous;
    CQXActionsInterfaces::ms_pContentController->setInTransition(room == kCelebrate);
    clearToolPlaceholders();
    // Reopens finishLocationChange for this move. It must come before enterRoom, which can finish
    // the move within the same call.
    m_locationChangeFinished = false;
    // The exit depends on where the tool row stands: leaving the kitchen sends
    // "kitchen.tools1exit" with the row in place and "kitchen.tools2exit" when it is shifted.
    notify(previous + (m_toolButtonsInPlace ? ".tools1exit" : ".tools2exit"));
    if (_sidePanel && _sidePanel->getChildrenCount() > 0 && !m_currentCategory.empty()) {
        notify(previous + ".sidePanelExit");
    }
    if (isDropDownOpen()) dropDownPressed(nullptr);
    if (isMiniGame) {
        sendTutorialEvent("MiniGameTapped", 3, previous);
        moveToMiniGame(previous);
        onMiniGameMoveTutorials();
    } else {
        enterRoom(room, previous, giggle, quiet);
    }
    specialOfferTestHook(false);
    // An empty previous room means the first room is being entered, and there is nothing to
    // announce as left.
    if (!previous.empty()) {
        notify(gc::Notifications::LocationChangeStarted);
        notify(previous + ".exited");
    }
    clearForceAnimationRules();
    return true;
}

// A started move that is no mini-game: the room's layers, its tools and its rules.
void NuzzlepodOndiViewController::enterRoom(const std::string& room, const std::string& previous, bool giggle,
                                            bool quiet) {
    if (room != kCelebrate) {
        KZS::UserDataService* local = KZS::UserDataService::instance();
        local->put("debugNextLocation", room);
        local->save();
    }
    // Every room except the celebration advances this tutorial; the celebration does so in state
    // 4.
    if (room != kCelebrate || getTapFirstTutorialState() == 4) moveToNextTapFirstTutorialState();
    // Back from a mini-game the room loads at once and its tools follow a second later.
    const bool fromMiniGame = getIsWatchingRVInMinigame();
    // Layers load asynchronously when there is a room to leave behind. The first room and a return
    // from a mini-game load synchronously, so finishLocationChange runs inside this call.
    loadRoomLayers(room, !fromMiniGame && !previous.empty());
    if (fromMiniGame)
        scheduleOnce(&NuzzlepodOndiViewController::loadTools, kToolsAfterMiniGameDelay);
    else
        loadTools(0);
    // Not restarted while it is already playing, and skipped when the timeline is not available.
    if (giggle && !isAnimationRunning("reactionSmallGiggle") && hasAnimation("reactionSmallGiggle")) {
        runAnimation("reactionSmallGiggle", nullptr, false);
    }
    if (!quiet && !fromMiniGame) {
        // Picked up by afterFinishLocationChange, which runs at least a second later, so setting
        // it after the layers are loaded is early enough even for a synchronous load.
        m_marketingPopupPending = true;
        touchBlocker(false);
    }
    setLastRoomNeedValue(kFullNeed);
    updateMarketButtons(room);
    // A scale of zero hides the particles during the move and is also the mark
    // onLocationChangeEnded looks for before it schedules them to appear.
    if (room == "garden" && _dirtyDiaperParticles) _dirtyDiaperParticles->setScale(0);
    // Stops a bath hint that is still waiting on its timer, which would otherwise play in one of
    // these rooms.
    if (room == "sink" || room == "bathroom" || room == "restroom") {
        engine::Director::getInstance()->getScheduler()->unschedule(
            &NuzzlepodOndiViewController::runBathHelpAnimation, this);
    }
    notify(gc::Notifications::CharacterState + std::to_string(m_model.getVisualState()) + "." +
           getCurrentLocation() + ".changed");
}

// The room's layers are in: once per move.
void NuzzlepodOndiViewController::finishLocationChange() {
    if (m_locationChangeFinished) return;
    m_locationChangeFinished = true;
    m_model.setIgnoreChangeVisualState(isIgnoreLevelUpLocation());
    const std::string current = getCurrentLocation();
    // The first room has no predecessor, so neither ".exit" nor ".enter" is sent for it. In other
    // moves ".exit" is the notification that a leave timeline listens for.
    if (!m_movePrevious.empty()) {
        notify(m_movePrevious + ".exit");
        notify(current + ".enter");
    }
    m_capeOn = false;
    handleLocationDress(current);
    // From here on the helper no longer knows the room left; onRoomLeft takes the name from its
    // timeline's notification.
    getLocationsHelper().clearPreviousLocation();
    scheduleOnce(&NuzzlepodOndiViewController::afterFinishLocationChange, kAfterFinishDelay);
    // Lets the tool-priority help run again in the new room, even if a tool marked as finisher had
    // ended it in the last one.
    m_toolHelpFinished = false;
    if (current != kCelebrate) {
        // The landing point is cached per room, falling back to (0, 0) without the node. The
        // celebration leaves the previous room's point in place.
        m_landingX = _influenceLendingNode ? _influenceLendingNode->getPosition().x : 0;
        m_landingY = _influenceLendingNode ? _influenceLendingNode->getPosition().y : 0;
    }
    if (m_alternateCharacterEnabled) notifyLocationAlternateCharacter(m_model.getVisualState(), current);
    checkForLocationBackgroundMusic();
    // A room left with a leave timeline ends the change when that timeline ends.
    if (m_leavingRoom.empty()) setLocationChanging(false);
    if (isBathroomTutorialCompleted())
        scheduleOnce(&NuzzlepodOndiViewController::checkBabyWantsOnToolsUsed, 1.0f);
    onRoomChangeTutorials();
}

engine::Vec2 NuzzlepodOndiViewController::getInfluenceLandingPoint() const {
    return {m_landingX, m_landingY};
}

void NuzzlepodOndiViewController::afterFinishLocationChange(float) {
    const std::string current = getCurrentLocation();
    // On arrival in the celebration the popup stays pending and is shown after the next move to
    // another room.
    if (m_marketingPopupPending && current != kCelebrate) {
        showMarketingPopup(getLocationsHelper().getCurrentLocationIndex() + 1, 0);
        m_marketingPopupPending = false;
    }
    touchUnblocker(nullptr);
    m_wantsBubbleBlocked = hasChildWithPropertyValue(getView(), "disableWantsBubble", "1");
    if (m_wantsBubbleBlocked) {
        if (_babyWants) tryUnloadLayer(_babyWants, "BabyWants");
    } else if (current == "petCare" && !isPetTutorialCompleted()) {
        // The wants bubble is held back in pet care until its tutorial is done. Unlike the
        // property case above, a wants layer already shown is not unloaded.
        m_wantsBubbleBlocked = true;
    }
    m_wantsBubbleDisabledOnClick = hasChildWithPropertyValue(getView(), "disableWantsBubbleOnClick", "1");
    m_bubbleAnimationDisabled = false;
}

// The room's ".exited" went out when the move started; it is not repeated here.
void NuzzlepodOndiViewController::onLocationChangeEnded() {
    if (!_touchBlocker || !reinterpret_cast<engine::Node*>(_touchBlocker)->isRunning()) return;
    const std::string current = getCurrentLocation();
    // Automatic help is held back while a room-change tutorial runs, and in the bathroom until its
    // own tutorial is completed. A delay below 1 schedules nothing.
    if (!isTutorialOnRoomChange() && (isBathroomTutorialCompleted() || current != "bathroom")) {
        if (const int delay = getDelayUntilAutoHelp(); delay >= 1) scheduleAutoHelpAfter(delay);
    }
    // The zero scale set by enterRoom shows that the particles are still hidden; they return after
    // 2 seconds.
    if (current == "garden" && _dirtyDiaperParticles && _dirtyDiaperParticles->getScale() == 0) {
        scheduleOnce(&NuzzlepodOndiViewController::showDirtyDiaperParticles, kParticlesDelay);
        m_plotsHelper.reset();
    }
    if (current == "bath" && !isTapFirstTutorialOnScreen()) {
        scheduleOnce(&NuzzlepodOndiViewController::runBathHelpAnimation, kBathHelpDelay);
    }
    if (current == "sinkSmall" && !isTapFirstTutorialOnScreen())
        runHelpAnimation("sinkSmallHelp", nullptr, false);
}

// The room's layers replace the last room's; the move finishes once both are attached. A
// layer of the room left that plays a leave timeline stays until that timeline ends.
void NuzzlepodOndiViewController::loadRoomLayers(const std::string& room, bool async) {
    m_leavingRoom.clear();
    for (engine::Node* parent : {_background, _foreground}) {
        if (!parent) continue;
        // Works on a copy of the child list, because unloading a child changes the parent's list
        // during the loop.
        const std::vector<engine::Node*> old = parent->getChildren();
        for (engine::Node* child : old) {
            if (hasLeaveTimeline(child, m_movePrevious)) {
                // The background is the layer onRoomLeft waits for, so it alone marks the room as
                // leaving and keeps the change open.
                if (parent == _background) m_leavingRoom = m_movePrevious;
            } else {
                unloadLayer(child);
            }
        }
    }
    KZLayer* background = tryLoadLayer(_background, kScenes + room + "Background.ccbi", -1, false, async);
    KZLayer* foreground = tryLoadLayer(_foreground, kScenes + room + "Foreground.ccbi", -1, false, async);
    m_roomLayers.clear();
    // With asynchronous layers under way, canAutoPlayLayer finishes the move later. If neither
    // load returned a layer there is nothing to wait for, and the move finishes now.
    if (async && (background || foreground))
        m_roomLayers.set(background, foreground);
    else
        finishLocationChange();
}

// Asked for a layer before it plays. Tool layers report toolsLoaded and play at once, unrelated
// layers simply play, and a room layer waits until m_roomLayers allows it. The move then finishes
// before true is returned.
bool NuzzlepodOndiViewController::canAutoPlayLayer(KZLayer* layer) {
    if (isRoomToolsLayer(layer)) {
        toolsLoaded();
        return true;
    }
    if (!m_roomLayers.holds(layer)) return true;
    if (!m_roomLayers.canAutoPlay(layer, *this)) return false;
    // finishLocationChange clears the previous room, so a second layer of the same move does not
    // enter this branch.
    if (!getLocationsHelper().getPreviousLocation().empty()) finishLocationChange();
    return true;
}

// Has side effects besides its answer: a refusal opens the dialog when a rewarded ad is ready and
// otherwise goes straight to the failure path. An empty need from the model means the move is
// allowed, and the diaper and celebration scenes can be left without asking.
bool NuzzlepodOndiViewController::shouldRefuseLocationChange(const std::string& room) {
    const std::string current = getCurrentLocation();
    if (current == kDiaper || current == kCelebrate) return false;
    const std::string need = m_model.shouldRefuseLocationChange(room);
    if (need.empty()) return false;
    if (isRewardedAdReady()) {
        notify("location.reject.watch");
        notify("LocationRefusalDialog" + m_model.findNeedBabyWants(need));
    } else {
        onLocationRefusalRVFail();
    }
    return true;
}

void NuzzlepodOndiViewController::onLocationRefusalRVSuccess() {
    const std::string room = m_model.onLocationRefusalRVSuccess();
    // Goes through moveToLocation again, so all its checks apply a second time.
    if (!room.empty()) moveToLocation(room, false, true, false);
}

void NuzzlepodOndiViewController::onLocationRefusalRVFail() {
    const std::string need = m_model.onLocationRefusalRVFail();
    CloseHomeDialogPressed(nullptr);
    const std::string wanted = m_model.findNeedBabyWants(need);
    const std::string current = getCurrentLocation();
    // The wanted room is not suggested when the pet is already there, is asleep or is in the
    // restroom.
    if (current != wanted && !m_model.isInSleepingMode() && current != "restroom")
        showBabyWants(wanted, false);
}

void NuzzlepodOndiViewController::checkForLocationBackgroundMusic() {
    engine::Node* room = KZLayer::getChildByProperty(getView(), "name", getCurrentLocation());
    engine::Array* nodes = room ? KZLayer::getChildrenWithProperty(room, "locationBackgroundMusic") : nullptr;
    // A room without a music node of its own falls back to the general music check.
    if (!nodes || nodes->count() == 0) {
        checkForLocationBackgroundMusicChange();
        return;
    }
    // The first music node counts and others are ignored. Without both a fade time and a volume
    // the current music is left as it is.
    auto* music = dynamic_cast<CCBDynamicProperties*>(nodes->objectAtIndex(0));
    if (!music || !music->hasProperty("backgroundMusicFadeTime") ||
        !music->hasProperty("backgroundMusicVolume"))
        return;
    setBackgroundMusicWithFadeOut(music->getStringProperty("locationBackgroundMusic"),
                                  music->getFloatProperty("backgroundMusicFadeTime"),
                                  music->getFloatProperty("backgroundMusicVolume"));
}

void NuzzlepodOndiViewController::notifyLocationAlternateCharacter(int visualState, const std::string& room) {
    notify(room + ".alternateBaby" + std::to_string(visualState));
}

bool NuzzlepodOndiViewController::isIgnoreLevelUpLocation() {
    // The property holds a room name rather than a flag, so a layer can name the room in which
    // visual state changes are ignored.
    return hasChildWithPropertyValue(getView(), "ignoreChangeVisualState", getCurrentLocation());
}

void NuzzlepodOndiViewController::moveToCelebrateLocation() {
    if (getCurrentLocation() != kCelebrate)
        m_movingToCelebrate = !moveToLocation(kCelebrate, false, true, false);
    else
        m_movingToCelebrate = false;
    // Comes last because moveToLocation may restart room music when it does not move; the music
    // stops in either case.
    stopBackgroundMusic();
}

void NuzzlepodOndiViewController::moveToRestroomLocation() {
    if (m_model.getCurrentLevel() >= kRestroomLevel) moveToLocation("restroom", false, true, false);
}

void NuzzlepodOndiViewController::moveToSinkLocation() { moveToLocation("sink", false, true, false); }

void NuzzlepodOndiViewController::onRestroomExit() {
    stopAnimationIfRunning("sitOnToiletHelp");
    stopAnimationIfRunning("restroomHelp");
}

// Ends the hint that onLocationChangeEnded starts on arrival at the small sink.
void NuzzlepodOndiViewController::onSinkSmallExit() { stopAnimationIfRunning("sinkSmallHelp"); }
void NuzzlepodOndiViewController::onSinkSmallHandWashCompleted() {
    notify(gc::Notifications::LaunchBabyWants);
}
void NuzzlepodOndiViewController::homeExit() { runIdleAnimationAfterDelay(0); }

void NuzzlepodOndiViewController::handleBackPressed(const std::string& operation) {
    // In the celebration the back button opens the remaining gifts instead of leaving the scene.
    if (getCurrentLocation() == kCelebrate)
        m_plimboGiftHelper.openAllItems();
    else
        NuzzlepodViewController::handleBackPressed(operation);
}

// The room buttons step through the helper's rooms and move there (back and forward).
void NuzzlepodOndiViewController::stepRoom(int step) {
    if (isLocationChanging() || getCurrentLocation() == kDiaper) return;
    LocationsHelper& helper = getLocationsHelper();
    const int count = helper.getLocationsNum();
    // Also protects the modulo below from dividing by zero.
    if (count == 0) return;
    // The second modulo handles stepping back from the first room, as C++ keeps the sign of a
    // negative remainder. With 5 rooms, index 0 and step -1 give (-1 + 5) % 5 = 4, and index 4
    // with step 1 wraps to 0.
    const int index = ((helper.getCurrentLocationIndex() + step) % count + count) % count;
    setLocationChangeSource("Map");
    moveToLocation(helper.getLocationAt(index), false, true, false);
}

void NuzzlepodOndiViewController::prevScenePressed(engine::Node*) { stepRoom(-1); }
void NuzzlepodOndiViewController::nextScenePressed(engine::Node*) { stepRoom(1); }
