/*
 * Runs one stage of the tutorial: timed actions are forwarded to the controller, and an elapsed
 * time or a matching event ends the stage. tick drives the clock and the actions, while the event
 * handlers compare what happened with the config. Both ways lead to end, which marks the stage as
 * ended and asks the controller to move on. onExit stops what the stage left running, and
 * resetStageOnPrev makes the stage ready to run again.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStage.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStageController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

FroskTutorialStage::FroskTutorialStage(FroskTutorialStageController* controller, int index)
    : m_controller(controller), m_index(index) {}

FroskTutorialStage::~FroskTutorialStage() {
    // The notification centre must not keep a pointer to a deleted stage.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void FroskTutorialStage::setConfig(const TutorialStageConfig& config) {
    m_config = config;
    // m_actions is the working copy whose run counters change; the list in the config stays
    // untouched, so a reset can start from it again.
    m_actions = m_config.actions;
}

// Ticks

bool FroskTutorialStage::isDue(const TutorialAction& action) const {
    if (action.repeateEvery == 0) return m_elapsed >= action.startAt && action.timesRun == 0;
    // Due times follow from the number of runs, not from the last run. With startAt 1 and
    // repeateEvery 2 they are 1, 3 and 5 seconds. An action that was held back stays due and
    // catches up by one run per tick.
    return m_elapsed >= action.startAt + action.repeateEvery * static_cast<float>(action.timesRun);
}

// A suspendable timeline waits, uncounted, until the tool is put back.
bool FroskTutorialStage::isHeldBySuspension(const TutorialAction& action) const {
    return action.type == "animation" && action.allowSuspend && m_controller->isSuspended();
}

void FroskTutorialStage::tick() {
    onTick();
    // Checked after onTick so that a stage ended there, or by an earlier event, runs no more
    // actions.
    if (m_ended) return;
    // The comparison is strict and comes before the actions. With stageEndTime 0.25, ticks at 0,
    // 0.1 and 0.2 run their actions, and the tick at about 0.3 ends the stage without running any.
    if (m_config.automatic && m_elapsed > m_config.stageEndTime) return end();
    for (std::size_t index = 0; index < m_actions.size(); ++index) {
        if (m_config.stageName.empty()) {
            const std::string message =
                "Found stage without name, index= " + HelperUtils::intToStr(static_cast<int>(index), "0");
            KZS::qx_assert(__FILE__, __LINE__, message.c_str());
        }
        // A copy is needed, not a reference: dispatch calls the controller, and a reset of this
        // stage during that call would replace m_actions.
        const TutorialAction action = m_actions[index];
        if (!isDue(action)) continue;
        if (!isHeldBySuspension(action)) {
            dispatch(action);
            // The index is tested again because the list may have become shorter during dispatch.
            if (index < m_actions.size()) ++m_actions[index].timesRun;
        }
        if (!action.sound.empty()) m_controller->tutorialActionPlaySound(m_config.stageName, action.sound);
    }
    // Stage time is counted in ticks of 0.1 seconds, not measured, so the caller has to tick at
    // that rate. Adding it after the loop lets an action with startAt 0 run on the first tick from
    // zero.
    m_elapsed += 0.1f;
}

// Maps the action's type text to one controller call, passing only the fields that call uses. A
// type not listed here calls nothing, yet tick still counts it as run.
void FroskTutorialStage::dispatch(const TutorialAction& action) {
    FroskTutorialStageController& c = *m_controller;
    const std::string& stage = m_config.stageName;
    const std::string& type = action.type;
    if (type == "setVisibleOn")
        c.tutorialActionSetVisibleOn(stage, action.node);
    else if (type == "setVisibleOff")
        c.tutorialActionSetVisibleOff(stage, action.node);
    else if (type == "scale1")
        c.tutorialActionScale1(stage, action.node);
    else if (type == "scale0")
        c.tutorialActionScale0(stage, action.node);
    else if (type == "fadeInOut")
        c.tutorialActionFadeInOut(stage, action.node, action.value);
    else if (type == "block")
        c.tutorialActionBlock(stage, action.node);
    else if (type == "unblock")
        c.tutorialActionUnblock(stage, action.node);
    else if (type == "dimm")
        c.tutorialActionDimm(stage, action.node);
    else if (type == "undimm")
        c.tutorialActionUndimm(stage, action.node);
    else if (type == "notification")
        c.tutorialActionSendNotification(stage, action.name, action.node);
    else if (type == "animation")
        c.tutorialActionRunAnimation(stage, action.name, action.node, action.allowSuspend);
    else if (type == "stageHelp")
        c.tutorialActionHelpIn(stage);
    else if (type == "stageHelpOut")
        c.tutorialActionHelpOut(stage);
    else if (type == "setNeed")
        c.tutorialActionSetNeed(stage, action.name, action.value, action.duration);
    else if (type == "setLevel")
        c.tutorialActionSetLevel(stage, action.value);
    else if (type == "setXp")
        c.tutorialActionSetXp(stage, action.value, action.duration);
    else if (type == "xpInfluence")
        c.turotialActionXpInfluence(stage, action.value, action.size);
    else if (type == "loadTools")
        c.tutorialActionLoadTools(stage);
    else if (type == "openDressupCategory")
        c.tutorialActionOpenDressupCategory(stage, action.name);
    else if (type == "setEnterHouseRoom")
        c.tutorialActionSetEnterHouseRoom(stage, action.name);
}

// Entering and leaving

void FroskTutorialStage::onEnter() {
    // Indexes below 10 get a leading zero: stage 3 named intro gives 03.intro, and stage 12 gives
    // 12.intro.
    const std::string label = (m_index < 10 ? "0" : "") + std::to_string(m_index) + "." + m_config.stageName;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("Tutorial_State_Reached"), "eventName");
    payload->setObject(engine::String::create(label), "Tutorial_State Name");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogAnalyticsEvent, data,
                                                              nullptr);
}

// Also after a back walk: the help and the stage's timelines go with the stage.
void FroskTutorialStage::onExit() {
    // A repeated call does nothing until resetStageOnPrev clears the flag, so the help is taken
    // out and the timelines are stopped once per visit.
    if (m_exited) return;
    m_exited = true;
    if (m_helpShown) m_controller->tutorialActionHelpOut(m_config.stageName);
    for (const std::string& name : m_config.stopOnExit) m_controller->stopAnimationIfRunning(name);
}

// The after-back list is taken once here, so each of its actions runs on its own times.
void FroskTutorialStage::resetStageOnPrev(bool afterBack) {
    // Start times count from the return to the stage. The ended and exited flags must be cleared
    // too, or tick would stop early and the next onExit would be skipped.
    m_elapsed = 0;
    m_exited = false;
    m_ended = false;
    m_afterBack = afterBack;
    // Without an actionsAfterBack list in the guide, a stage returned to this way runs no actions
    // and just waits for its end.
    m_actions = afterBack ? m_config.actionsAfterBack : m_config.actions;
    for (TutorialAction& action : m_actions) action.timesRun = 0;
}

// Events

void FroskTutorialStage::end() {
    // Set before the controller is called: if that call resets this stage, setting the flag
    // afterwards would mark the restarted stage as ended.
    m_ended = true;
    m_controller->moveToNextStage();
}

void FroskTutorialStage::endIf(bool condition) {
    if (condition) end();
}

bool FroskTutorialStage::isEndTool(const std::string& toolId) const {
    const auto& tools = m_config.stageEndTools;
    // One listed tool is enough. With soap and towel in the list either ends the stage, and an
    // empty list matches no tool. The id must match exactly.
    return std::find(tools.begin(), tools.end(), toolId) != tools.end();
}

// The second argument is ignored, so a single use of a listed tool ends the stage whatever number
// comes with it.
void FroskTutorialStage::onToolUse(const std::string& toolId, int) {
    endIf(m_config.toolEnd && isEndTool(toolId));
}
void FroskTutorialStage::onToolVisit(const std::string& toolId) {
    endIf(m_config.toolEnd && isEndTool(toolId));
}
void FroskTutorialStage::onEnterLocation(const std::string& location) {
    endIf(m_config.enterLocation && location == m_config.stageEndLocation);
}
void FroskTutorialStage::onCollectXp() { endIf(m_config.collectXp); }
void FroskTutorialStage::onEnterMap() { endIf(m_config.enterMap); }
void FroskTutorialStage::onPressNeed(const std::string& location) {
    // Compares with its own location field, which the guide fills from the same stageEndLocation
    // key that enterLocation uses.
    endIf(m_config.pressNeed && location == m_config.pressNeedLocation);
}
void FroskTutorialStage::onPressHome() { endIf(m_config.pressHome); }
void FroskTutorialStage::onPressMainHouse() { endIf(m_config.pressMainHouse); }
void FroskTutorialStage::onClickNext() { endIf(m_config.clickNext); }

// Node helpers

void FroskTutorialStage::runFadeInOutAnimation(engine::Node* node, int times) {
    TutorialBlink::blinkTree(node, times);
}

void FroskTutorialStage::stopAnimation(const std::string& layerName, const std::string& name) {
    // A layer for which the controller returns no animation manager is skipped.
    if (KZCCBAnimationManager* manager = m_controller->getAnimationManager(layerName))
        manager->resetAnimations(name, true);
}
