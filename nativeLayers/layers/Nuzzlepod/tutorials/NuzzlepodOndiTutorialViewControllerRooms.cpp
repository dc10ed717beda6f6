/*
 * Moves the tutorial from room to room and reacts to the ends of timelines. moveToLocation asks
 * decideMove whether the move goes ahead, which may also advance the stage, then posts the leave
 * and enter notifications and loads the new room's layers beside the old ones. The old layers go
 * later, when the room's Leave timeline ends and animationDidComplete calls unloadLeftRoom.
 * _locationChangeInProgress spans that whole time and refuses other moves; a mini game clears it
 * at once. The baby-wants bubbles drive the usual round through followBabyWants.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "app/utils/Qx2CC.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

// The indices are compared with _stageIndex as it stands before the stage advances. One index may
// serve several rooms: at 27, entering the bedroom, the playground or the kitchen moves on.
struct StageRule {
    const char* room;
    std::vector<int> stageIndices;
};

// Entering these rooms at these stages moves the tutorial on.
const StageRule kStageRules[] = {
    {"dressup", {4}},
    {"bedroom", {7, 8, 15, 20, 27, 29}},
    {"playground", {18, 23, 25, 27}},
    {"kitchen", {27, 28, 29, 34, 35, 36}},
};

float screenHeight() { return Qx2CC::scrn().height; }

// A node shown and lifted onto the screen, as the room's buttons arrive.
void liftIn(engine::Node* node) {
    if (!node) return;
    const float height = screenHeight();
    // Drops the node by 0.125 of the height at once, then raises it by 0.525 in 0.1 s. At a height
    // of 1000 that is 125 down and 525 up, so it ends 400 above its start. The moves are relative,
    // so a second call lifts it again.
    node->runAction(engine::Sequence::create(
        engine::Show::create(), engine::MoveBy::create(0, engine::Vec2(0, -0.125f * height)),
        engine::MoveBy::create(0.1f, engine::Vec2(0, 0.4f * height + 0.125f * height))));
}

}  // namespace

bool Tutorial::advancesStage(const std::string& room) const {
    for (const StageRule& rule : kStageRules) {
        // The first row for a room decides, so all indices of a room belong in one row.
        if (room != rule.room) continue;
        const auto& indices = rule.stageIndices;
        return std::find(indices.begin(), indices.end(), _stageIndex) != indices.end();
    }
    return false;
}

// The leave posts come once the move is known to happen, so a refused move leaves the
// room (and the pet's shirt) as it was.
bool Tutorial::moveToLocation(const std::string& room, bool miniGame) {
    notify(room + ".tutorialEnter");
    // Cleared here so that the check at the end hides only a camera set during this move.
    _camera = nullptr;
    if (_locationChangeInProgress || room == _currentLocation) return false;
    // Set before decideMove, because the steps left and entered there may ask for a move
    // themselves.
    _locationChangeInProgress = true;
    if (!decideMove(room, miniGame)) {
        _locationChangeInProgress = false;
        return false;
    }
    if (room == "bedroom")
        undressCharacterShirt();
    else if (room == "bathroom")
        notify(gc::Notifications::HomeExit);
    else if (room == "playground") {
        notify(gc::Notifications::CloseAllDialogs);
        notify(gc::Notifications::HomeExit);
    }
    const std::string previous = _currentLocation;
    // The new room is current before the old one's exit posts go out, so their handlers already
    // see it.
    _currentLocation = room;
    notify(previous + ".exit");
    notify(previous + (_toolButtonsShiftedBack ? ".tools1exit" : ".tools2exit"));
    closeBabyWants();
    if (miniGame) {
        startTutorialMiniGame(room);
    } else {
        loadRoomLayers(room);
        placeRoomToolButtons(room);
    }
    notify(room + ".enter");
    notify(gc::Notifications::LocationChangeStarted);
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LocationChanged, nullptr);
    if (_camera) _camera->setVisible(false);
    return true;
}

// Whether the move goes ahead; the stage moves on where the tutorial says so. A move that
// ended the tutorial goes no further.
bool Tutorial::decideMove(const std::string& room, bool miniGame) {
    if (room == "celebrate") {
        engine::Node* inventory = loadNodeTemp("ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi", true);
        // This retain and onEnter are matched by the release and onExit in
        // releaseCelebrateInventory when the pet leaves the celebration.
        if (inventory) {
            inventory->retain();
            inventory->onEnter();
        }
        _celebrateInventory = inventory;
        moveToNextStage();
        playCcbBackgroundMusic(_background, "giftBackground");
    } else if (_currentLocation == "celebrate") {
        releaseCelebrateInventory();
        notify(gc::Notifications::EndAllPlimbGift);
        moveToNextStage();
        playBackgroundMusic();
    } else if (advancesStage(room)) {
        // Outside the celebration, a room whose rule does not hold is refused unless it is the
        // bathroom, the playground or a mini game. Dressup at stage 4 moves on to stage 5; asked
        // for at stage 5, it is refused.
        moveToNextStage();
    } else if (room != "bathroom" && room != "playground" && !miniGame) {
        return false;
    }
    // moveToNextStage may have run out of steps and handed over to the pet scene.
    return !m_handedOver;
}

void Tutorial::releaseCelebrateInventory() {
    if (!_celebrateInventory) return;
    _celebrateInventory->onExit();
    _celebrateInventory->release();
    _celebrateInventory = nullptr;
}

void Tutorial::startTutorialMiniGame(const std::string& gameId) {
    stopBackgroundMusic();
    m_gamesManager.createMiniGame(_miniGame, gameId, 1);
    if (_miniGame) _miniGame->setVisible(true);
    tryLoadLayer(_headerForMiniGame, "ccb/CCBs/UI/UI_headerForMiniGameTutorial.ccbi", 1100, false, false);
    // Also keeps runIdleAnimationAfterDelay from starting idle timelines during the game.
    _miniGameActive = true;
    notify(gc::Notifications::MiniGameEnter);
    _locationChangeInProgress = false;
}

void Tutorial::loadRoomLayers(const std::string& room) {
    tryLoadLayer(_background, "ccb/CCBs/Scenes/" + room + "Background.ccbi", -1, false, false);
    if (room != "kitchen")
        tryLoadLayer(_foreground, "ccb/CCBs/Scenes/" + room + "Foreground.ccbi", -1, false, false);
    tryLoadLayer(_tools, "ccb/CCBs/UI/UI_" + room + "Tools.ccbi", -1, false, false);
    const std::string sidePanel = room == "dressup" ? "SidePanel1.ccbi" : "SidePanel.ccbi";
    tryLoadLayer(_sidePanel, "ccb/CCBs/UI/UI_" + room + sidePanel, -1, false, false);
    tryLoadLayer(_help, "ccb/CCBs/Scenes/" + room + "Help.ccbi", -1, false, false);
}

void Tutorial::placeRoomToolButtons(const std::string& room) {
    if (room != "playground") {
        _toolButtonsShiftedBack = true;
        return;
    }
    // The shift is for a running mini game with the bar not yet shifted back; otherwise the
    // buttons make their normal entrance.
    if (!m_gamesManager.isMiniGameRunning() || _toolButtonsShiftedBack) {
        runAnimation(gc::Timelines::PlaygroundButtonsEnter, nullptr, true);
        _toolButtonsShiftedBack = true;
        return;
    }
    if (engine::Node* tools = KZLayer::getChildByProperty(_tools, "name", room)) {
        runAnimation(gc::Timelines::ToolButtonsShift, tools, false);
    }
    _toolButtonsShiftedBack = false;
}

void Tutorial::moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    const std::string room = properties ? properties->getStringProperty("location") : std::string();
    // Kept even if the move fails: getNextState adds it to the step name sent to analytics.
    _pressedLocation = room;
    if (room != "diaper" && std::find(_locations.begin(), _locations.end(), room) == _locations.end()) {
        KZS::qx_alert_user("Location Not Found", room);
        return;
    }
    if (moveToLocation(room, false) || !untouchOnRefusal) return;
    if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node)) tool->untouch();
}

void Tutorial::needBarPressed(engine::Node* node) { moveToLocationOnPress(node, true); }

void Tutorial::dailyTasksMovePressed(engine::Node*) {
    moveToLocation("kitchen", false);
    notify(gc::Notifications::DressCharacter);
}

void Tutorial::dailyMissionsLayerUnloaded(engine::Node* node) {
    // In the kitchen the move would be refused, but the dress post would still go out, hence the
    // check.
    if (_currentLocation != "kitchen") dailyTasksMovePressed(node);
}

// Timeline ends

void Tutorial::animationDidComplete(const std::string& name) {
    qxLog(kLogTrace, "QX", "%s %s", "animationDidComplete", name.c_str());
    const std::string notification = notificationForAnimation(name);
    // A dialog's closing timeline leads nowhere, whatever notification it carries.
    if (name == "dialogClose") return;
    if (notification == gc::Notifications::BabyWantsExit) tryUnloadLayer(_babyWants, "BabyWants");
    if (notification == gc::Notifications::CharacterAnystateEnter ||
        notification == gc::Notifications::CharacterSizeChange) {
        // The layer is attached first, so the size nodes are looked up with the new layer in
        // place.
        attachCharacterVisualState(false);
        rescaleCharacter();
        // Only changeVisualState sets the flag, so a mere change of size is not reported as a
        // change of state.
        if (_anyStateChangePending) {
            _anyStateChangePending = false;
            notify(gc::Notifications::CharacterAnystateChanged);
        }
    }
    if (HelperUtils::endsWith(notification, ".exit") && HelperUtils::endsWith(name, "Leave")) {
        // Cuts the five characters of ".exit": "kitchen.exit" gives "kitchen".
        unloadLeftRoom(notification.substr(0, notification.size() - 5));
        return;
    }
    if (name == "bubbleTouched" || name == "bubbleFadesOut")
        followBabyWants();
    else if (name == "kitchenEnter" && _wipe)
        _wipe->setScale(0);
    else if (name == "skipDialogOpen1")
        _skipDialogOpen = true;
    else if (name == "skipDialogClose")
        _skipDialogOpen = false;
    else if (name == "kitchenButtonsEnter") {
        runAnimation(gc::Timelines::HideDarker, nullptr, false);
        runAnimation(gc::Timelines::HideBlocker, nullptr, false);
        liftIn(_bottle);
    } else if (name == gc::Notifications::ShowFoamOnHead && _currentState) {
        _currentState->onConsumeTool("Sponge", 3);
    } else if (name == "bathroomButtonsEnter") {
        liftIn(_bath1Tool);
    }
}

void Tutorial::unloadLeftRoom(const std::string& room) {
    // The background stands for the whole room: if it cannot be unloaded, the other layers stay
    // and the change remains open.
    if (!tryUnloadLayer(_background, room)) return;
    for (engine::Node* container : {_foreground, _tools, _sidePanel, _help}) tryUnloadLayer(container, room);
    notify(gc::Notifications::LocationChangeEnded);
    _locationChangeInProgress = false;
}

// The baby-wants bubbles lead from room to room; in the bathroom, past the exit stage,
// the tutorial ends there.
void Tutorial::followBabyWants() {
    tryUnloadLayer(_babyWants, "BabyWants");
    if (_currentLocation == "kitchen")
        moveToLocation("dressup", false);
    else if (_currentLocation == "dressup")
        moveToLocation("bedroom", false);
    else if (_currentLocation == "bedroom")
        moveToLocation("bathroom", false);
    else if (_currentLocation == "bathroom") {
        // With an exit step of 20, stage 20 still leads to the playground and stage 21 ends the
        // tutorial, storing no status.
        if (_stageIndex > _exitStepNumber) {
            endTutorial({}, 7);
            return;
        }
        moveToLocation("playground", false);
        storeTutorialStatus("ExtendedTutorialStatus");
        storeTutorialStatus("PlaygroundTutorialStatus");
    } else if (_currentLocation == "playground") {
        // Ends a change that may still be open, which would otherwise have this move refused.
        _locationChangeInProgress = false;
        moveToLocation("bedroom", false);
        if (_tools) {
            _tools->runAction(engine::Sequence::create(
                engine::DelayTime::create(0),
                engine::MoveBy::create(0, engine::Vec2(0, kToolsDrop * screenHeight()))));
        }
    }
}

void Tutorial::tutorialSkip() {
    // Stage 4 is the one at which entering the dressup room advances, so the move below is
    // accepted and leads to stage 5.
    _stageIndex = 4;
    if (_levelProgressParent) {
        static_cast<engine::Node*>(_levelProgressParent)
            ->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, -kToolsDrop * screenHeight())));
    }
    runAnimation(gc::Timelines::HideDarker, nullptr, false);
    runAnimation(gc::Timelines::HideBlocker, nullptr, false);
    moveToLocation("dressup", false);
}
