/*
 * Keeps the small overlays on the tool buttons (lock, currency, quantity, level) in line with what
 * the player owns and has reached, runs the tutorial market, and points a help hand from a tool to
 * its target. Each overlay is found by climbing from a node to its tool button and searching
 * inside that button, so any node within a button will do as a start. The help picks a tool by
 * priority, scrolls the tool bar if the tool is off the screen, and otherwise places the hand and
 * plays the timeline.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZDynamicPositionNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

const int kOverlayLabelTag = 1;

bool hasProperty(engine::Node* node, const char* name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

// Shows the overlay exactly when shown is true; with a number, writes it into its label.
void showOverlay(engine::Node* overlay, bool shown) {
    if (overlay) overlay->setVisible(shown);
}

engine::Label* overlayLabel(engine::Node* overlay) {
    return overlay ? dynamic_cast<engine::Label*>(overlay->getChildByTag(kOverlayLabelTag)) : nullptr;
}

}  // namespace

// Overlays of the tool buttons

engine::Node* Tutorial::getOverlay(engine::Node* node, const std::string& overlayId) {
    // The climb ends at the nearest ancestor with a toolButtonId, even if that button lacks the
    // overlay. Reaching a KZLayer first, or running out of parents, gives null, so a node outside
    // a button never picks up another button's overlay.
    for (; node && !dynamic_cast<KZLayer*>(node); node = node->getParent()) {
        if (hasProperty(node, "toolButtonId"))
            return KZLayer::getChildByProperty(node, "overlayId", overlayId);
    }
    return nullptr;
}

void Tutorial::turnOffOverlays(engine::Node* node) {
    showOverlay(getOverlay(node, "quantity"), false);
    showOverlay(getOverlay(node, "lock"), false);
}

// Returns whether the button had an overlay to set. With 0 owned, a required level of 3 and _level
// at 2, the currency overlay shows, quantity is hidden with the text 0, and level shows 3. With 2
// owned and _level at 3, only quantity shows, with the text 2. Categories need level 1.
bool Tutorial::updateOverlays(engine::Node* node, const std::string& toolId, bool isCategory) {
    bool handled = false;
    if (engine::Node* lock = getOverlay(node, "lock")) {
        lock->setVisible(false);
        handled = true;
    }
    const int count = _myCharacter.getToolCount(toolId);
    if (engine::Node* currency = getOverlay(node, "currency")) {
        currency->setVisible(count == 0);
        handled = true;
    }
    engine::Node* quantity = getOverlay(node, "quantity");
    if (engine::Label* label = overlayLabel(quantity)) {
        quantity->setVisible(count > 0);
        label->setString(std::to_string(count));
        handled = true;
    }
    engine::Node* level = getOverlay(node, "level");
    engine::Label* levelText = overlayLabel(level);
    if (!levelText) return handled;
    const int required = isCategory ? 1 : _gameCharacter.getToolRequiredLevel(toolId);
    level->setVisible(_level < required);
    levelText->setString(std::to_string(required));
    return true;
}

void Tutorial::updatePacifierOverlay(bool bought) {
    engine::Node* quantity = getOverlay(_pacifierNode, "quantity");
    // Sets the overlays from the flag alone, without asking for the tool count, so a bought
    // pacifier reads 1.
    if (bought) {
        showOverlay(getOverlay(_pacifierNode, "currency"), false);
        if (engine::Label* label = overlayLabel(quantity)) {
            quantity->setVisible(true);
            label->setString("1");
        }
    } else {
        showOverlay(getOverlay(_pacifierNode, "currency"), true);
        showOverlay(quantity, false);
    }
}

void Tutorial::updatePacifierCurrency() { showOverlay(getOverlay(_pacifierNode, "currency"), true); }

// Touching the pacifier opens the tutorial market once.
bool Tutorial::notifyToolTouched(engine::Node*, const std::string& toolId, bool) {
    if (toolId == "Pacifier" && !_marketShown) {
        _marketLayer = tryLoadLayer(_tutorialInstructions, "ccb/CCBs/tutorial/market.ccbi", 50, false, false);
        _marketShown = true;
    }
    return true;
}

// The marker may be pressed before the market opened, and the market may have closed
// itself meanwhile: only a market still up is unloaded.
void Tutorial::closeMarket() {
    if (_marketLayer && _marketLayer->getParent()) unloadLayer(_marketLayer.get());
    // _marketShown stays set, so a later touch on the pacifier does not open the market again.
    _marketLayer = nullptr;
}

void Tutorial::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    if (!tool) return;
    CCBDynamicProperties* properties = propertiesOf(node);
    // A mini-game button goes by its miniGameId; the tool's own id serves only when that property
    // is absent.
    const std::string id = properties && properties->hasProperty("miniGameId")
                               ? properties->getStringProperty("miniGameId")
                               : tool->getToolId();
    updateOverlays(node, id, tool->isCategory());
}

void Tutorial::notifyNodeExit(engine::Node* node) { KZViewController::notifyNodeExit(node); }

KZSprite* Tutorial::getInfluenceSprite(const std::string& influenceeId) {
    // Matches anywhere in the id and minds upper and lower case; an id holding both words gets the
    // xp sprite.
    if (influenceeId.find("xp") != std::string::npos) return _xpInfluence;
    if (influenceeId.find("Coins") != std::string::npos) return _currencyInfluence;
    return nullptr;
}

// Tool help: a pointing hand from a tool to one of its targets on screen

engine::Node* Tutorial::toolNode(const std::string& toolId) {
    return KZLayer::getChildByProperty(_tools, "toolId", toolId);
}

std::vector<std::string> Tutorial::toolTargetIds(engine::Node* tool) {
    std::vector<std::string> ids;
    CCBDynamicProperties* properties = propertiesOf(tool);
    if (properties && properties->hasProperty("toolTargetIds")) {
        HelperUtils::convertStringToList(properties->getStringProperty("toolTargetIds"), ids, ',');
    }
    return ids;
}

engine::Node* Tutorial::getToolActiveTarget(const std::string& toolId) {
    // The order of toolTargetIds is the order of preference: the first target that exists and is
    // seen wins.
    for (const std::string& id : toolTargetIds(toolNode(toolId))) {
        engine::Node* target = KZLayer::getChildByProperty(getView(), "targetId", id);
        if (target && isNodeSeen(target)) return target;
    }
    return nullptr;
}

// A tool off the screen scrolls the tool bar first; the help comes again 1 s later.
void Tutorial::runHelpAnimationOnTool(const std::string& helpTimeline, engine::Node* tool,
                                      engine::Node* target,
                                      void (NuzzlepodOndiTutorialViewController::*retry)(float)) {
    if (!tool || !target || !getView()) return;
    const engine::Vec2 from = TutorialCommon::getAnchorPointWorldPosition1(tool);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // _toolButtonsShiftedBack says which way the bar stands, so it is scrolled only towards the
    // side it can still reveal. In a view 1000 wide, a tool at x 1200 with the flag set shifts the
    // bar and clears the flag; should the tool still be at 1200 next time, neither check holds and
    // the hand plays.
    if (_toolButtonsShiftedBack && from.x > getView()->getContentSize().width) {
        runAnimation(gc::Timelines::ToolButtonsShift, nullptr, false);
        _toolButtonsShiftedBack = false;
        scheduler->schedule(&Tutorial::runBathRoomHelpAnimation, this, 0, 0, 1.0f, false);
        return;
    }
    if (!_toolButtonsShiftedBack && from.x < 0) {
        runAnimation(gc::Timelines::ToolButtonsShiftBack, nullptr, false);
        _toolButtonsShiftedBack = true;
        scheduler->schedule(retry, this, 0, 0, 1.0f, false);
        return;
    }
    if (auto* pointer = KZLayer::getFirstChildOfType<KZDynamicPositionNode>(_help)) {
        // The end points are set before the timeline starts, so the hand travels between the
        // present positions of tool and target.
        pointer->setWorldPoints({from, TutorialCommon::getAnchorPointWorldPosition1(target)});
    }
    runAnimation(helpTimeline, nullptr, true);
}

void Tutorial::runHelpAnimationByToolPriority(const std::string& helpTimeline,
                                              const std::vector<std::string>& toolIds,
                                              const std::string& fallbackToolId) {
    if (helpTimeline.empty() || toolIds.empty()) return;
    const auto retry = &Tutorial::runBathRoomHelpAnimation;
    // The first owned tool with a seen target gets the hand. For Sponge, WaterTap, Towel with
    // counts 0, 2, 1, the sponge is passed over, the tap is tried, and the towel comes next only
    // if no target of the tap is seen.
    for (const std::string& id : toolIds) {
        if (_myCharacter.getToolCount(id) == 0) continue;
        if (engine::Node* target = getToolActiveTarget(id)) {
            runHelpAnimationOnTool(helpTimeline, toolNode(id), target, retry);
            return;
        }
    }
    // The fallback is shown even when none is owned, and its first target is taken without a check
    // that it is seen; a target that does not exist ends the help in runHelpAnimationOnTool.
    engine::Node* fallback = toolNode(fallbackToolId);
    const std::vector<std::string> targets = toolTargetIds(fallback);
    if (targets.empty()) return;
    runHelpAnimationOnTool(helpTimeline, fallback,
                           KZLayer::getChildByProperty(getView(), "targetId", targets.front()), retry);
}

// Has the scheduler's callback form so that it can serve as its own retry; each retry chooses tool
// and target afresh.
void Tutorial::runBathRoomHelpAnimation(float) {
    runHelpAnimationByToolPriority("bathroomHelp", {"Sponge", "WaterTap", "Towel"}, "Sponge");
}
