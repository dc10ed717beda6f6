/*
 * Moves the player between rooms and keeps the pet's look in step with the model. moveToLocation
 * checks and starts a move, and enterRoom loads the new layers and adjusts header, footer,
 * character and clothes. Once the layers may play, finishLocationChange posts the old room's
 * ".exit" and the new room's ".enter"; when the leaving timeline ends, animationDidComplete
 * unloads the old layers and declares the move over. The pet's look is changed by a method that
 * reschedules itself until the screen allows it, and its on-demand sprites are then loaded a few
 * at a time.
 */
#include <map>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZDressUpSprite.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBase.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZPressableLayerColor.h"

namespace gc = GlobalConstants;

namespace {

using Frosk = NuzzlepodFroskViewController;

const char* const kScenes = "ccb/CCBs/Scenes/";
const char* const kHeaderFile = "ccb/CCBs/UI/UI_header.ccbi";
const char* const kFooterFile = "ccb/CCBs/UI/UI_footer.ccbi";
const char* const kKitchenMarket = "kitchenMarket";
constexpr float kVisualStateRetry = 1.0f;
// Together with the limit below this starts at most about 40 sprites a second: 20 ticks of 2 each.
constexpr float kOnDemandPeriod = 0.05f;
constexpr int kOnDemandPerTick = 2;
constexpr float kDecorationsAfterFirstRoom = 2.0f;
constexpr float kInventoryPreloadDelay = 5.0f;
constexpr float kPlaygroundTutorialDelay = 0.5f;
constexpr float kCleanCacheDelay = 0.01f;

// Uses find, so an unknown key gives an empty string: getNeedFromLocation("dressup") returns "".
std::string lookUp(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

// Rooms that are not part of the house: the map button never returns to them.
bool isHouseRoom(const std::string& room) {
    // enterRoom remembers only rooms that pass this test, and mainHousePressed goes back to the
    // last of them.
    return room != "dressup" && room != kKitchenMarket && room != "playground";
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// Rooms

void NuzzlepodFroskViewController::initLocations(int) {
    struct Room {
        const char* name;
        const char* need;
        bool header, footer, character, gift, clothes;
    };
    // The flags follow the order of the struct: header, footer, character, gift, clothes. The
    // market, for instance, has only clothes set. Rooms without a need carry an empty string.
    static const Room rooms[] = {
        {"kitchen", "Hunger", true, true, true, false, true},
        {"bathroom", "Hygiene", true, true, true, true, false},
        {"bedroom", "Energy", true, true, true, true, true},
        {"dressup", "", true, false, true, true, true},
        {"livingroom", "Fun", true, true, true, true, true},
        {kKitchenMarket, "", false, false, false, false, true},
        {"playground", "", true, false, true, true, true},
    };
    std::vector<std::string> names;
    for (const Room& room : rooms) names.push_back(room.name);
    LocationsHelper& helper = getLocationsHelper();
    // The helper gets the complete list of names before any room's details are added.
    helper.init(names);
    for (const Room& room : rooms) {
        helper.addLocation(room.name, room.need, room.header, room.footer, room.character, room.gift,
                           room.clothes);
    }
}

std::string NuzzlepodFroskViewController::getLocationFromNeed(const std::string& need) {
    // The reverse of the map in getNeedFromLocation. Both must agree with each other and with the
    // need column in initLocations.
    static const std::map<std::string, std::string> rooms = {
        {"Hunger", "kitchen"}, {"Hygiene", "bathroom"}, {"Fun", "livingroom"}, {"Energy", "bedroom"}};
    return lookUp(rooms, need);
}

std::string NuzzlepodFroskViewController::getNeedFromLocation(const std::string& location) {
    static const std::map<std::string, std::string> needs = {
        {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"livingroom", "Fun"}, {"bedroom", "Energy"}};
    return lookUp(needs, location);
}

// Returns false if the move was refused, in which case nothing below the first check has run. True
// means the move has started, not that the new room is ready.
bool NuzzlepodFroskViewController::moveToLocation(const std::string& room, bool isMiniGame, bool clap,
                                                  bool noPopup) {
    // The order matters: initNewLocation runs only after the two other checks have passed, so a
    // refused move doesn't touch the location state through it.
    if (isLevelUpDialogShowing() || isNextLocationTheSame(room) || !initNewLocation(room, isMiniGame))
        return false;
    LocationsHelper& helper = getLocationsHelper();
    stopCurrentAnimation();
    const std::string previous = helper.getPreviousLocation();
    // Both resets must come before enterRoom, which loads the layers and may finish the move
    // itself. A flag left over from the last move would suppress the ".exit" and ".enter"
    // notifications.
    m_locationChangeFinished = false;
    m_roomLayers.clear();
    delayedCancelAllTouches(0);
    notify(previous + ".willExit");
    if (isMiniGame)
        moveToMiniGame(previous);
    else
        enterRoom(room, previous, clap, noPopup);
    // The first room of the scene is not a change of room, so it announces none.
    if (!previous.empty()) {
        initRoomBlocker(room);
        notify(gc::Notifications::LocationChangeStarted);
    }
    if (_tools) tryUnloadLayer(_tools, previous);
    updateRewardButton(0.f);
    return true;
}

// The visible part of a move: the room's layers, header, footer, character and clothes.
void NuzzlepodFroskViewController::enterRoom(const std::string& room, const std::string& previous, bool clap,
                                             bool noPopup) {
    LocationsHelper& helper = getLocationsHelper();
    // Entering the playground clears the mini game mark unless an entry is pending. The pending
    // flag is read first and then used up by whichever room is entered.
    if (room == "playground" && !m_miniGameEntryPending) m_miniGameEntered = false;
    m_miniGameEntryPending = false;
    if (isHouseRoom(room)) m_lastHouseRoom = room;
    const bool popupClosing = isMiniGamePopupClosing();
    // The first room and a return from a closing mini game popup load at once; other moves load in
    // the background. This also decides who finishes the move: this method at its end, or
    // canAutoPlayLayer once the layers are ready.
    const bool async = !previous.empty() && !popupClosing;
    KZLayer* background = tryLoadLayer(_background, kScenes + room + "Background.ccbi", -1, true, async);
    // Registers background and foreground as a pair, which canAutoPlayLayer uses to start them
    // together.
    m_roomLayers.set(background,
                     tryLoadLayer(_foreground, kScenes + room + "Foreground.ccbi", -1, true, async));
    // The first room of the scene turns on all it shows: there is no room before it.
    const bool first = previous.empty();
    if (first ? helper.shouldShowHeader() : helper.shouldTurnOnHeader()) {
        tryLoadLayer(_header, kHeaderFile, -1, false, false);
    }
    if (first ? helper.shouldShowFooter() : helper.shouldTurnOnFooter(false)) {
        tryLoadLayer(_footer, kFooterFile, -1, false, false);
    } else if (helper.shouldTurnOnFooter(true) && isAnimationRunning("footerExit")) {
        // The footer is still sliding out from an earlier move although this room needs it. It is
        // replaced by a fresh one, as the old one would go on leaving the screen.
        tryUnloadLayer(_footer, "footer");
        tryLoadLayer(_footer, kFooterFile, -1, false, false);
    }
    if (first ? helper.shouldShowCharacter() : helper.shouldTurnOnCharacter()) {
        changeVisualState(0);
        if (_character) _character->setVisible(true);
    }
    updateGiftNode();
    // The decorations button sits in the footer, so there is a badge to update only if the footer
    // is there.
    if (childOfType(_footer, "footer")) updateNewRoomDecoration(0);
    if (helper.shouldHideHeader()) tryUnloadLayer(_header, "header");
    if (helper.shouldHideFooter()) tryUnloadLayer(_footer, "footer");
    // The look stays loaded while hidden: the state is still the current one when the pet
    // comes back, so nothing would load it again.
    if (helper.shouldHideCharacter() && _character) _character->setVisible(false);
    // Dressing is always sent first and undressing may follow. In the reverse order the pet would
    // end up dressed in rooms that hide clothes.
    notify(gc::Notifications::DressCharacter);
    if (helper.shouldHideClothes() || KZS::CVarsContainer::instance()->get("closingTutorialFrosk") == 1.0f) {
        notify(gc::Notifications::UndressCharacter);
    }
    // Comes after the dress notifications, and the empty id makes it check all hats afresh.
    setBlorit("");
    // Neither room has a footer, and so no decorations button to open the tools with; they are
    // loaded on entry instead.
    if (room == "dressup" || room == "playground") loadTools(0);
    if (popupClosing) cleanUnusedCache(0);
    // Nothing is left to wait for after a direct load. If the move has been finished already, the
    // call does nothing.
    if (!async) finishLocationChange();
    if (clap && hasAnimation(gc::Timelines::ReactionVeryExcitedClaps))
        runAnimation(gc::Timelines::ReactionVeryExcitedClaps, nullptr, false);
    if (!noPopup && !popupClosing) showMarketingPopup(helper.getCurrentLocationIndex() + 1, 0);
    setLastRoomNeedValue(100);
    updateMarketButtons(room);
}

// The room's layers are in: once per move.
void NuzzlepodFroskViewController::finishLocationChange() {
    if (m_locationChangeFinished) return;
    // Set before the notifications, so a call that comes back here while they are handled returns
    // at once.
    m_locationChangeFinished = true;
    const std::string previous = getLocationsHelper().getPreviousLocation();
    if (previous.empty()) return;
    // A move from kitchen to bedroom posts "kitchen.exit" and then "bedroom.enter". The first room
    // has no predecessor and posts neither.
    notify(previous + ".exit");
    notify(getCurrentLocation() + ".enter");
}

// The room's background and foreground start their timelines together, and the move
// finishes then. A room with one of the two layouts missing plays the other at once.
bool NuzzlepodFroskViewController::canAutoPlayLayer(KZLayer* layer) {
    // Layers outside the pair, such as the header and footer, don't wait for anything.
    if (!m_roomLayers.holds(layer)) return true;
    // False holds this layer back until the pair is ready to start.
    if (!m_roomLayers.canAutoPlay(layer, *this)) return false;
    if (!getLocationsHelper().getPreviousLocation().empty()) finishLocationChange();
    return true;
}

// Every room is open: the banner only learns the room's level.
void NuzzlepodFroskViewController::initRoomBlocker(const std::string& room) {
    const int level = getRequiredLevel(room, OVERLAY_TYPE_LOCATION, true);
    postNotification("roomUnlockLevel",
                     HelperPosts::dictionary({{"level", HelperUtils::intToStr(level, "0")}}));
    // Hidden whatever the level is; the level is only posted for display.
    if (_roomBlocker) _roomBlocker->setVisible(false);
}

bool NuzzlepodFroskViewController::locationOpensNow(const std::string& room) {
    // True only at the exact level: a room that needs level 4 opens "now" at 4, but no longer at
    // 5. The room the player is in never counts.
    return room != getCurrentLocation() &&
           m_model.getCurrentLevel() == getRequiredLevel(room, OVERLAY_TYPE_LOCATION, false);
}

void NuzzlepodFroskViewController::loadFirstLocation() {
    NuzzlepodViewController::loadFirstLocation();
    if (getCurrentLocation() == "bathroom") notify(gc::Notifications::UndressCharacter);
    // Checks the badge again a little later, once the first room has had time to settle.
    scheduleOnce(&NuzzlepodFroskViewController::updateNewRoomDecoration, kDecorationsAfterFirstRoom);
}

void NuzzlepodFroskViewController::mainHousePressed(engine::Node*) {
    stopCurrentAnimation();
    if (m_lastHouseRoom.empty()) return;
    // A copy, because enterRoom assigns m_lastHouseRoom during the move while the name is passed
    // along by reference.
    const std::string room = m_lastHouseRoom;
    setLocationChangeSource("map");
    moveToLocation(room, false, true, false);
    // The press is logged whether or not the move was accepted.
    logLocationClickedAnalytics(room);
}

void NuzzlepodFroskViewController::moveToLocationOnPress(engine::Node* node, bool untouchOnFailure,
                                                         const std::string& room) {
    // A room passed in wins over the node's "location" property.
    const std::string target = room.empty() ? stringProperty(node, "location") : room;
    if (!getLocationsHelper().locationExists(target)) {
        KZS::qx_alert_user("Location Not Found", target);
        return;
    }
    // A refused move, such as a press on the room already shown, releases the touched tool if the
    // caller asked for it.
    if (moveToLocation(target, false, true, false) || !untouchOnFailure) return;
    if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node)) tool->untouch();
}

// Timeline ends

void NuzzlepodFroskViewController::animationDidComplete(const std::string& name) {
    // Looked up before the base class handles the end of the timeline, so the tests below work on
    // the value from before.
    const std::string notification = notificationForAnimation(name);
    qxLog(kLogTrace, "QX", "%s %s (%s)", "animationDidComplete", name.c_str(), notification.c_str());
    NuzzlepodViewController::animationDidComplete(name);
    if (name == gc::CompletionNames::TakePhotoFlash) {
        takePhotoDidFinish();
        return;
    }
    if (name == "playgroundHelpOut.4final") {
        scheduleOnce(&NuzzlepodFroskViewController::launchBabyWantsForcedDelayed, 1.0f);
    }
    // The layer's name is checked as well, so the same notification from a timeline of another
    // layer doesn't open the market.
    if (notification == "kitchenMarket.enter" &&
        stringProperty(getLayerForAnimation(name), "name") == kKitchenMarket) {
        initKitchenMarket();
    }
    const std::string room = getCurrentLocation();
    if (notification.find(".enter") != std::string::npos) {
        // The pet's clothes and both decorations are brought in line with the room just entered;
        // the empty ids make the two setters look at what is visible.
        if (room == "bathroom") notify(gc::Notifications::UndressCharacter);
        setBlorit("");
        setPlantTarget("");
    }
    // Both conditions are needed: the notification names the room that was left, and the "Leave"
    // suffix picks out the timeline that ends its departure.
    if (HelperUtils::endsWith(notification, ".exit") && HelperUtils::endsWith(name, "Leave")) {
        // Drops the 5 characters of ".exit": "kitchen.exit" leaves "kitchen".
        const std::string left = notification.substr(0, notification.size() - 5);
        // The background's removal guards the rest. If it wasn't unloaded, the move is not
        // declared over, so repeated timeline ends don't announce it again.
        if (!tryUnloadLayer(_background, left)) return;
        initRoomBlocker(room);
        tryUnloadLayer(_foreground, left);
        scheduleOnce(&NuzzlepodViewController::cleanUnusedCache, kCleanCacheDelay);
        notify(gc::Notifications::LocationChangeEnded);
        // Cleared before LocationChanged is posted, so that whoever receives it finds the move
        // already over.
        setLocationChanging(false);
        notify(gc::Notifications::LocationChanged);
        return;
    }
    if (notification == gc::Notifications::PlaygroundTutorialMiniGame) cleanTouchBlocker(0);
    // Repeated after other timelines in the bathroom, so the pet stays undressed there.
    if (room == "bathroom") notify(gc::Notifications::UndressCharacter);
}

void NuzzlepodFroskViewController::onLocationChangeEnded() {
    setBlorit("");
    setPlantTarget("");
    engine::Node* blocker = _touchBlocker;
    // Without a running touch blocker the tutorial, the auto help and the music are left alone;
    // only the two decorations have been updated.
    if (!blocker || !blocker->isRunning()) return;
    const std::string room = getCurrentLocation();
    // The tutorial goes first. The auto help delay is asked for only if no tutorial is due, and
    // zero or less schedules nothing.
    if (timeForPlaygroundTutorial() && canRunPlaygroundTutorial()) {
        scheduleOnce(&NuzzlepodFroskViewController::playPlaygroundTutorial, kPlaygroundTutorialDelay);
    } else if (const int delay = getDelayUntilAutoHelp(); delay > 0) {
        scheduleAutoHelpAfter(delay);
    }
    // A running mini game keeps the room's music from coming back.
    if (!m_gamesManager.isMiniGameRunning()) resumeBackgroundMusic(0);
    qxLog(kLogTrace, "QX", "Location changed to %s; currently loaded layers %s", room.c_str(),
          listOfAllSubLayers().c_str());
}

// The pet's look

std::string NuzzlepodFroskViewController::getVisualStateFileName(int state) {
    return "ccb/CCBs/Frosks/frosk" + std::to_string(state) + ".ccbi";
}

// Runs until the look is the model's; while a dialog or a non-interruptable timeline is on
// screen, or in the market, it waits and looks again every second.
void NuzzlepodFroskViewController::changeVisualState(float) {
    const int state = m_model.getVisualState();
    updateLevel(0.0f);
    // If the layer for this state is already attached, it only needs to be recorded as current.
    // The comparison below then ends the retries without loading anything.
    if (stateLayer(state)) setCurrentVisualState(state);
    if (state == getCurrentVisualState()) {
        scheduler()->unschedule(&Frosk::changeVisualState, this);
        return;
    }
    if (!canChangeVisualStateNow()) {
        // The timer calls this method again, which reads the model afresh, so a state that changes
        // during the wait is picked up.
        startVisualStateRetry(kVisualStateRetry);
        return;
    }
    // Touches are cancelled before the look is replaced, so none stays tied to the old one.
    cancelAllTouches();
    NuzzlepodViewController::changeVisualState(0);
    setBlorit("");
    scheduler()->unschedule(&Frosk::changeVisualState, this);
}

bool NuzzlepodFroskViewController::canChangeVisualStateNow() {
    // A postponed level-up dialog blocks the change just like one on screen.
    return !isLevelUpDialogShowing() && !isLevelUpDialogPostponed() && !isHomeDialogOpen() &&
           !childOfType(getView(), "giftDialog") && nonInterruptableAnimationsRunningCount(_character) == 0 &&
           getCurrentLocation() != kKitchenMarket;
}

void NuzzlepodFroskViewController::startVisualStateRetry(float interval) {
    scheduler()->schedule(&Frosk::changeVisualState, this, interval, engine::kRepeatForever, 0, false);
}

void NuzzlepodFroskViewController::attachCharacterVisualState(bool reloadSpots) {
    NuzzlepodViewController::attachCharacterVisualState(reloadSpots);
    // Before the scene is ready this is skipped; onEnterTransitionDidFinish then schedules the
    // loading.
    if (isSceneReady()) scheduler()->schedule(&Frosk::loadOnDemandSprites, this, kOnDemandPeriod, false);
}

// Walks the tree depth first, starts up to limit loads and returns how many it started. With a
// limit of 2, a node that loads itself leaves 1 for its children. Zero means that no sprite is
// waiting to be started.
int NuzzlepodFroskViewController::preloadOnDemandSprites(engine::Node* node, int limit) {
    if (!node) return 0;
    int count = 0;
    auto* sprite = dynamic_cast<KZSpriteBase*>(node);
    // Sprites already loading are not counted, and dress-up sprites are left out altogether.
    if (sprite && sprite->isOnDemand() && !sprite->isLoading() && !sprite->isLoaded() &&
        !dynamic_cast<KZDressUpSprite*>(node)) {
        // Must be set before the load starts, otherwise it would not apply to that load.
        sprite->setAsynchronousLoad(true);
        sprite->loadIfNotLoading();
        count = 1;
    }
    // A copy of the list, so a change to the node's children during the loop can't invalidate it.
    const std::vector<engine::Node*> children = node->getChildren();
    for (std::size_t i = 0; i < children.size() && count < limit; ++i) {
        count += preloadOnDemandSprites(children[i], limit - count);
    }
    return count;
}

void NuzzlepodFroskViewController::loadOnDemandSprites(float) {
    // Stops its own timer when nothing is left to start, or when there is no character. The last
    // loads may still be running then.
    if (preloadOnDemandSprites(_character, kOnDemandPerTick) == 0)
        scheduler()->unschedule(&Frosk::loadOnDemandSprites, this);
}

void NuzzlepodFroskViewController::onEnterTransitionDidFinish() {
    NuzzlepodViewController::onEnterTransitionDidFinish();
    scheduler()->schedule(&Frosk::loadOnDemandSprites, this, kOnDemandPeriod, false);
    // The currency display stays hidden until the playground tutorial is completed.
    if (_currencyParent) _currencyParent->setVisible(isPlaygroundTutorialCompleted());
    scheduleOnce(&NuzzlepodFroskViewController::loadLevelUpInventory, kInventoryPreloadDelay);
}

void NuzzlepodFroskViewController::loadLevelUpInventory(float) {
    // Lets the timer and setInventoryCcbi both call this in either order; the inventory is loaded
    // once. A failed load leaves the pointer null, so the next call tries again.
    if (m_levelUpInventory) return;
    m_levelUpInventory = loadNode(kLevelUpInventory, true, false);
    // Holds a reference of its own, so the node stays alive between uses while it belongs to no
    // parent.
    if (m_levelUpInventory) m_levelUpInventory->retain();
}

void NuzzlepodFroskViewController::setInventoryCcbi(engine::Dictionary* dictionary) {
    // Loads on the spot if the dialog comes before the preload timer has fired. If that fails, the
    // dictionary gets no "inventory" entry.
    loadLevelUpInventory(0);
    if (dictionary && m_levelUpInventory) dictionary->setObject(m_levelUpInventory, "inventory");
}

engine::Node* NuzzlepodFroskViewController::stateLayer(int state) const {
    // The child type ends in the state number, so each look has its own. changeVisualState uses
    // the result to tell whether a look is already attached.
    return childOfType(_character, gc::Notifications::CharacterStateEvent + std::to_string(state));
}
