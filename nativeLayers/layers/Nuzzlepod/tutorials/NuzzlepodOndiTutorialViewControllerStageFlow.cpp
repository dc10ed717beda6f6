/*
 * Drives the tutorial's stages and its end. initStateFactory builds one step object per row of the
 * step table; for each stage the stage file supplies a name, getNextState looks up its object and
 * prepares it, and moveToNextStage leaves the old step and enters the new one. When a stage has no
 * step object, endTutorial stores the passed statuses, builds the pet scene and replaces the
 * running scene. m_handedOver marks that moment, and stage moves and further ends are ignored from
 * then on. The factory must be filled before the first stage is asked for, since an empty one ends
 * the tutorial.
 */
#include <cstdio>
#include <memory>

#include "app/GlobalConstants.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/utils/Qx2CC.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionCrossFade.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWantsDressUp.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWantsPlayground.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWantsSleep.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampClose.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampOpen.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBuyPacifier.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateChooseName.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCollectHearts.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCurrency.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskMoveToScene.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskOpen.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUp.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUpCategory.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnd.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnergyWellcom.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFood.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodDone.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodSliderFirstUse.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFullHeader.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHelp.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHomeDialog.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHomeDialogToScene.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateLevelUp.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateMoveToGame.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateNameDialog.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateOpenHomeDialog.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlayGround.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundCurrencies.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundEnter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundMinigame.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlimboGiftClick.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlimboGiftOpen.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateShowHome.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag3Phases.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDragMoreTargets.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDragMoreTargets3Phases.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeFinish.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTouchHeart.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTowelDrag.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTowelDragTowelTool.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTowelFinish.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateUsePacifier.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterDrag.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterDrag3Phases.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish3Phases.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWellcom.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialWantsPlayGround.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

// The cover page's analytics steps come first: the tutorial's count from 3.
constexpr int kFirstStepNumber = 3;

using StepPtr = std::unique_ptr<ITutorialState>;

// A row's create for a step class built from fixed values (none, a level, a flag).
template <class Step, auto... values>
StepPtr make(TutorialStepContext&) {
    // The values are template arguments so that every row can share one plain function type:
    // make<TutorialStateLevelUp, 2> builds TutorialStateLevelUp(2), and a row without values uses
    // the default constructor. The context is there only to fit that type.
    return std::make_unique<Step>(values...);
}

// The home dialog step works on the tutorial's view.
StepPtr homeDialog(TutorialStepContext& context, const char* room, bool endsTutorial) {
    // The view is read at the moment the step is made, so the factory has to be filled once the
    // view exists.
    return std::make_unique<TutorialStateHomeDialog>(context.getView(), room, endsTutorial);
}

// Pads only below ten: 7 gives 07, 12 stays 12 and 103 stays 103. This keeps step names in stage
// order when sorted as text, as long as they stay below 100.
std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

void post(const char* name, std::initializer_list<std::pair<const char*, std::string>> values) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    // The pairs are written key first for the caller's sake, while setString wants the value
    // first, hence the swap.
    for (const auto& value : values) dictionary->setString(value.second, value.first);
    KZS::NotificationData data;
    data.dictionary = dictionary;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

}  // namespace

// The step table: every name the stage file may use, in the order the objects are made,
// with the class that serves it. A class serving several names makes one object per name.
const std::vector<Tutorial::StepEntry>& Tutorial::stepTable() {
    // Built on the first call and shared from then on. Names are matched exactly, including upper
    // and lower case, and must be unique: a second row with the same name would replace the first
    // one's object in the factory. The class name serves only the log. A new step needs its
    // include above and a row here; without the row, a stage using its name ends the tutorial.
    static const std::vector<StepEntry> table = {
        {"wellcom", "TutorialStateWellcom", &make<TutorialStateWellcom>},
        {"food", "TutorialStateFood", &make<TutorialStateFood>},
        {"foodDone", "TutorialStateFoodDone", &make<TutorialStateFoodDone>},
        {"babyWantsDressUp", "TutorialStateBabyWantsDressUp", &make<TutorialStateBabyWantsDressUp>},
        {"dressUp", "TutorialStateDressUp", &make<TutorialStateDressUp>},
        {"collectHeartsKitchen", "TutorialStateCollectHearts", &make<TutorialStateCollectHearts>},
        {"collectHeartsDressUp", "TutorialStateCollectHearts", &make<TutorialStateCollectHearts>},
        {"collectHeartBedRoom", "TutorialStateCollectHearts", &make<TutorialStateCollectHearts>},
        {"levelUp", "TutorialStateLevelUp", &make<TutorialStateLevelUp, 2>},
        {"babyWantsSleep", "TutorialStateBabyWantsSleep", &make<TutorialStateBabyWantsSleep>},
        {"energyWellcom", "TutorialStateEnergyWellcom", &make<TutorialStateEnergyWellcom>},
        {"bedLampOpen", "TutorialStateBedLampOpen", &make<TutorialStateBedLampOpen>},
        {"bedLampClose", "TutorialStateBedLampClose", &make<TutorialStateBedLampClose, true>},
        {"chooseName", "TutorialStateChooseName", &make<TutorialStateChooseName>},
        {"touchHeart", "TutorialStateTouchHeart", &make<TutorialStateTouchHeart>},
        {"nameDialog", "TutorialStateNameDialog", &make<TutorialStateNameDialog>},
        {"showHome", "TutorialStateShowHome", &make<TutorialStateShowHome>},
        {"openHomeDialog", "TutorialStateOpenHomeDialog", &make<TutorialStateOpenHomeDialog>},
        {"homeDialog", "TutorialStateHomeDialog",
         [](TutorialStepContext& t) { return homeDialog(t, "bathroom", true); }},
        {"WelcomePopUpClosed", "TutorialStateWellcom", &make<TutorialStateWellcom>},
        {"BottleDraged", "TutorialStateFood", &make<TutorialStateFood>},
        {"BottleDrankFinish", "TutorialStateFoodDone", &make<TutorialStateFoodDone>},
        {"dressUpBubbleTapped", "TutorialStateBabyWantsDressUp", &make<TutorialStateBabyWantsDressUp>},
        {"dressUpCategoryTapped", "TutorialStateDressUpCategory", &make<TutorialStateDressUpCategory>},
        {"dressUpItemTapped", "TutorialStateDressUp", &make<TutorialStateDressUp>},
        {"LevelUp2Close", "TutorialStateLevelUp", &make<TutorialStateLevelUp, 2>},
        {"BedRoomBubbleTapped", "TutorialStateBabyWantsSleep", &make<TutorialStateBabyWantsSleep>},
        {"BedRoomLampOff", "TutorialStateBedLampOpen", &make<TutorialStateBedLampOpen>},
        {"BedRoomLampOn", "TutorialStateBedLampClose", &make<TutorialStateBedLampClose, true>},
        {"BedRoomLampOnSimple", "TutorialStateBedLampClose", &make<TutorialStateBedLampClose, false>},
        {"ProfileTapped", "TutorialStateNameDialog", &make<TutorialStateNameDialog>},
        {"ProfileClosed", "TutorialStateShowHome", &make<TutorialStateShowHome>},
        {"MapButtonTapped", "TutorialStateOpenHomeDialog", &make<TutorialStateOpenHomeDialog>},
        {"BathEntered", "TutorialStateHomeDialog",
         [](TutorialStepContext& t) { return homeDialog(t, "bathroom", false); }},
        {"PlaygroundEnteredMap", "TutorialStateHomeDialog",
         [](TutorialStepContext& t) { return homeDialog(t, "playground", false); }},
        {"SpongeDrag", "TutorialStateSpongeDrag", &make<TutorialStateSpongeDrag>},
        {"SpongeDrag3Phases", "TutorialStateSpongeDrag3Phases", &make<TutorialStateSpongeDrag3Phases>},
        {"SpongeDragMoreTargets", "TutorialStateSpongeDragMoreTargets",
         &make<TutorialStateSpongeDragMoreTargets>},
        {"SpongeDragMoreTargets3Phases", "TutorialStateSpongeDragMoreTargets3Phases",
         &make<TutorialStateSpongeDragMoreTargets3Phases>},
        {"SpongeFinish", "TutorialStateSpongeFinish", &make<TutorialStateSpongeFinish>},
        {"WaterDrag", "TutorialStateWaterDrag", &make<TutorialStateWaterDrag>},
        {"WaterFinish", "TutorialStateWaterFinish", &make<TutorialStateWaterFinish>},
        {"WaterDrag3Phases", "TutorialStateWaterDrag3Phases", &make<TutorialStateWaterDrag3Phases>},
        {"WaterFinish3Phases", "TutorialStateWaterFinish3Phases", &make<TutorialStateWaterFinish3Phases>},
        {"TowelDrag", "TutorialStateTowelDrag", &make<TutorialStateTowelDrag>},
        {"TowelDragTowelTool", "TutorialStateTowelDragTowelTool", &make<TutorialStateTowelDragTowelTool>},
        {"TowelFinish", "TutorialStateTowelFinish", &make<TutorialStateTowelFinish>},
        {"collectHeartBath", "TutorialStateCollectHearts", &make<TutorialStateCollectHearts>},
        {"LevelUp3Close", "TutorialStateLevelUp", &make<TutorialStateLevelUp, 3>},
        {"LevelUp4Close", "TutorialStateLevelUp", &make<TutorialStateLevelUp, 4>},
        {"PlaygroundBubbleTapped", "TutorialStateBabyWantsPlayground",
         &make<TutorialStateBabyWantsPlayground>},
        {"currency", "TutorialStateCurrency", &make<TutorialStateCurrency>},
        {"buyPacifier", "TutorialStateBuyPacifier", &make<TutorialStateBuyPacifier>},
        {"usePacifier", "TutorialStateUsePacifier", &make<TutorialStateUsePacifier>},
        {"fullHeader", "TutorialStateFullHeader", &make<TutorialStateFullHeader>},
        {"help", "TutorialStateHelp", &make<TutorialStateHelp>},
        {"wantsPlayGround", "TutorialWantsPlayGround", &make<TutorialWantsPlayGround>},
        {"playGround", "TutorialStatePlayGround", &make<TutorialStatePlayGround>},
        {"end", "TutorialStateEnd", &make<TutorialStateEnd>},
        {"moveToGames", "TutorialStateMoveToGame", &make<TutorialStateMoveToGame>},
        {"goToPlay", "TutorialStateBabyWantsPlayground", &make<TutorialStateBabyWantsPlayground>},
        {"playgroundEnter", "TutorialStatePlaygroundEnter", &make<TutorialStatePlaygroundEnter>},
        {"playgroundMinigame", "TutorialStatePlaygroundMinigame", &make<TutorialStatePlaygroundMinigame>},
        {"playgroundCurrenciesLevel2", "TutorialStatePlaygroundCurrencies",
         &make<TutorialStatePlaygroundCurrencies, 2>},
        {"playgroundCurrencies", "TutorialStatePlaygroundCurrencies",
         &make<TutorialStatePlaygroundCurrencies, 3>},
        {"plimboGiftClick", "TutorialStatePlimboGiftClick", &make<TutorialStatePlimboGiftClick>},
        {"plimboGiftOpen", "TutorialStatePlimboGiftOpen", &make<TutorialStatePlimboGiftOpen>},
        {"dailyTaskOpen", "TutorialStateDailyTaskOpen", &make<TutorialStateDailyTaskOpen>},
        {"dailyTaskMoveToScene", "TutorialStateDailyTaskMoveToScene",
         &make<TutorialStateDailyTaskMoveToScene>},
        {"foodSliderFirstUse", "TutorialStateFoodSliderFirstUse", &make<TutorialStateFoodSliderFirstUse>},
        {"MapButtonTappedFinal", "TutorialStateHomeDialogToScene", &make<TutorialStateHomeDialogToScene>},
    };
    return table;
}

// The controller passes itself as the context, which is how the home dialog rows reach its view. A
// null result is allowed and is counted by initStateFactory.
StepPtr Tutorial::createStep(const StepEntry& entry) { return entry.create(*this); }

// All steps are made up front, so changing stage is only a lookup and a step object lives through
// the whole tutorial, keeping its fields if its name comes up again. A row whose create gives null
// is left out of the map; reaching that stage later makes getState return null and the tutorial
// end.
void Tutorial::initStateFactory() {
    int missing = 0;
    for (const StepEntry& entry : stepTable()) {
        StepPtr step = createStep(entry);
        if (!step) {
            ++missing;
            continue;
        }
        _stateFactory[entry.name] = std::move(step);
    }
    if (missing > 0)
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController: %d step names have no step class",
              missing);
}

void Tutorial::clearStateFactory() {
    _stateFactory.clear();
    // The factory owns the steps and _currentState only points at one, so it must be cleared with
    // them; tutorialTick and consumeTool check it for null. The running step gets no onExit here.
    _currentState = nullptr;
}

// The pointer stays the factory's property and is valid until the factory is cleared or filled
// again. An unknown name gives null and adds nothing to the map.
ITutorialState* Tutorial::getState(const std::string& name) const {
    auto found = _stateFactory.find(name);
    return found == _stateFactory.end() ? nullptr : found->second.get();
}

// Stages

// Every question reads the file again and refreshes the values the steps read.
Tutorial::StageConfig Tutorial::getStageConfig(int index) {
    StageConfig stage = m_stageFile.getStageConfig(index);
    refreshStageValues();
    return stage;
}

// Rooms are merged into _roomExperience, so a room that drops out of the file keeps its earlier
// value. The stage count is taken only while it is still 0; the other values are replaced on each
// call.
void Tutorial::refreshStageValues() {
    _tutorialEndStageNumber = m_stageFile.getTutorialEndStageNumber();
    _tutorialFinishLocation = m_stageFile.getTutorialFinishLocation();
    _exitStepNumber = m_stageFile.getExitStepNumber();
    for (const auto& room : m_stageFile.getRoomExperiences()) _roomExperience[room.first] = room.second;
    if (_stageCount == 0) _stageCount = m_stageFile.getStageCount();
}

// Advances first and reads afterwards, so an index of -1 leads to stage 0. The index stays
// advanced even when no step is found, and the analytics event is posted in that case too.
ITutorialState* Tutorial::getNextState() {
    ++_stageIndex;
    const StageConfig stage = getStageConfig(_stageIndex);
    _currentState = getState(stage.stageName);
    if (!_currentState) {
        // Looks through the table only to tell two failures apart in the log: a name that has a
        // row but no object, and a name that has no row at all, which gets just the general
        // message.
        for (const StepEntry& entry : stepTable()) {
            if (stage.stageName == entry.name) {
                qxLog(kLogTrace, "QX", "getStage - %s needs %s, which is not built", entry.name,
                      entry.className);
            }
        }
        qxLog(kLogTrace, "QX", "getStage - failed %d\n", _stageIndex);
    } else {
        qxLog(kLogTrace, "QX", "getStage - %s", stage.stageName.c_str());
        // The label counts from 1 while the index counts from 0: index 4 with stage dressUp reads
        // 5:dressUp.
        if (_stageLabel) _stageLabel->setString(std::to_string(_stageIndex + 1) + ":" + stage.stageName);
        // The new step is prepared while the old one has not yet had its onExit, so prepare must
        // not count on the old step having tidied up.
        _currentState->prepare(this, stage);
    }
    // At index 4 with stage dressUp and the kitchen as the last room pressed, the number is 4 + 3
    // and the name becomes 07.dressUpkitchen.
    const std::string stepName =
        twoDigits(_stageIndex + kFirstStepNumber) + "." + stage.stageName + _pressedLocation;
    postStepAnalytics(stepName, stage.stageName);
    return _currentState;
}

void Tutorial::postStepAnalytics(const std::string& stepName, const std::string& stageName) {
    post(gc::Notifications::LogAnalyticsEvent,
         {{"eventName", "Tutorial_State_Reached"}, {"Tutorial_State Name", stepName}});
    // The event above goes out for every stage; the detailed one below only when this check allows
    // it.
    if (!_gameCharacter.isDeltaDnaActive()) return;
    std::string complexName = stepName;
    if (stageName == "showHome" && _nameUnchanged)
        complexName += twoDigits(_stageIndex) + ".gotoMapWithoutRename";
    post(gc::Notifications::LogComplexAnalyticsEvent,
         {{"eventName", "tutorial"},
          {"tutorialStepsCompleted", HelperUtils::intToStr(_stageIndex + kFirstStepNumber, "0")},
          {"tutorialStepsRequired", HelperUtils::intToStr(_stageCount + _tutorialEndStageNumber + 2, "0")},
          {"missionName", "none"},
          {"tutorialStepName", complexName},
          {"tutorialID", "MainTutorial"}});
}

// The new step is current before the old one is left. After the hand-over nothing moves.
void Tutorial::moveToNextStage() {
    if (m_handedOver) {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::moveToNextStage after the end: ignored");
        return;
    }
    // Taken before getNextState, which overwrites _currentState. If two stages in a row use the
    // same name, previous and next are the same object, and it gets prepare, onExit and onEnter in
    // that order.
    ITutorialState* previous = _currentState;
    ITutorialState* next = getNextState();
    // The returned stage is not used; the call refreshes the stage values once more after prepare,
    // so that onExit, onEnter and the end below work with current ones.
    getStageConfig(_stageIndex);
    if (previous) previous->onExit();
    if (next)
        next->onEnter();
    else
        endTutorial({"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}, _tutorialFinishLocation);
}

void Tutorial::tutorialTick(float) {
    if (_currentState) _currentState->tick();
}

// True means that there was a step to pass the tool to, not that the step had a use for it.
bool Tutorial::consumeTool(const std::string& toolId, int amount) {
    if (!_currentState) return false;
    _currentState->onConsumeTool(toolId, amount);
    return true;
}

// Ends and the hand-over

void Tutorial::endTutorial(std::initializer_list<const char*> passedStatuses, int entryMode) {
    // The statuses are stored before the pet scene is built and stay stored if that fails. In that
    // case _nextScene is null, moveToViewController does nothing, the tutorial stays on screen and
    // a later call can try again. An empty list stores nothing, as when the bathroom bubble ends
    // the tutorial with entry mode 7.
    if (m_handedOver) return;
    for (const char* key : passedStatuses) storeTutorialStatus(key);
    preLoadViewController(entryMode);
    moveToViewController();
}

void Tutorial::storeTutorialStatus(const std::string& key) {
    KZS::UserDataCloudAdapter::instance()->put(key, "passed", true);
}

KZViewController* Tutorial::createPetScene(int entryMode) {
    NuzzlepodOndiViewController* scene = NuzzlepodOndiViewController::create(_gameCharacter, entryMode);
    // A pet scene without a view counts as a failure, so the tutorial is never replaced by a scene
    // with nothing to show.
    return scene && scene->getView() ? scene : nullptr;
}

void Tutorial::preLoadViewController(int location) {
    if (m_handedOver) return;
    // A scene prepared by an earlier call is let go first, so at most one is held. If the new one
    // cannot be built, none is left and moveToViewController has nothing to go to.
    if (_nextScene) _nextScene->release();
    _nextScene = nullptr;
    KZViewController* petScene = createPetScene(location);
    if (!petScene) {
        qxLog(kLogTrace, "QX",
              "NuzzlepodOndiTutorialViewController: the pet scene (entry mode %d) cannot be built", location);
        return;
    }
    _nextScene = NuzzlepodSceneManager::sceneFor(petScene);
    // Keeps the scene alive until moveToViewController has given it to the director, which need
    // not happen in the same frame.
    _nextScene->retain();
}

// Runs once: the pet scene is built once and the scene replaced once.
void Tutorial::moveToViewController() {
    if (m_handedOver || !_nextScene) return;
    // Set before the post below, so a handler that asks for the next stage or for another end is
    // turned away instead of starting a second hand-over.
    m_handedOver = true;
    notify("tutorialEnded");
    // Stops the layers' actions while the view is still up, so they do not run on into the scene
    // change.
    stopAllActions();
    engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(0, _nextScene));
    // Gives up the reference taken in preLoadViewController; it comes after replaceScene because
    // the transition has to be handed a live scene.
    _nextScene->release();
    _nextScene = nullptr;
}

void Tutorial::stopAllActions() {
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::stopAllActions -->");
    engine::Array* layers = engine::Array::create();
    // Only the KZSubLayer nodes found under the view are stopped; actions on other nodes are not
    // touched here. The cast below relies on the array holding nothing else.
    KZLayer::getChildrenOfType<KZSubLayer>(layers, getView());
    for (engine::Ref* layer : layers->objects()) static_cast<engine::Node*>(layer)->stopAllActions();
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::stopAllActions <--");
}

// The running step is not left: the scene goes.
void Tutorial::tutorialSkipPressed() {
    // The sponge levels are put back and the game node is removed before the hand-over. Both
    // happen on every press, since the check for an earlier end sits in endTutorial.
    restoreSpongeLevels();
    m_gamesManager.removeGameNode(GamesManager::kGameEnd);
    endTutorial({"PlaygroundTutorialStatus", "ExtendedTutorialStatus"}, _tutorialFinishLocation);
}

// Goes to the cover without the MoveBackToCover post that moveToCoverPage sends first. Neither way
// stores a passed status or marks the tutorial as handed over.
void Tutorial::coverPressed() { _sceneManager.replaceScene("Cover", _gameCharacter); }

void Tutorial::moveToCoverPage() {
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed moveToCoverPage -->");
    notify(gc::Notifications::MoveBackToCover);
    _sceneManager.replaceScene("Cover", _gameCharacter);
    qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController::onBackPressed yerPage <--");
}

// Indexing adds a room it does not know with the value 0, so this cannot be const; roomExperience
// gives the same answer without changing the map.
int Tutorial::getXpForCurrentLocation() { return _roomExperience[_currentLocation]; }

int Tutorial::roomExperience(const std::string& room) const {
    const auto found = _roomExperience.find(room);
    return found == _roomExperience.end() ? 0 : found->second;
}

void Tutorial::setBackButtonToSceneMode() { BackButtonHelper::getInstance()->setStateScene(); }
