/*
 * Counts down the dirt targets of one bath tool and ends the stage when none are left.
 * Consumptions arrive through onConsumeTool, which starts the bar fill at zero; onTick then sees
 * the filled flag and moves on. The same tick handler repeats the helping hand until the countdown
 * is over. All waits compare elapsed() with a stored moment.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBathDrag.h"

#include <utility>

#include "app/GlobalConstants.h"
#include "app/utils/Qx2CC.h"
#include "engine/base/Array.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/kzView/KZRubbingToolNode.h"
#include "nativeLayers/kzView/KZRubbingToolSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

namespace {

// How long the hygiene bar fills, and how long the full bar shows before the next stage.
constexpr float kBarFillDuration = 1.7f;
constexpr float kFullBarShown = 1.0f;
constexpr float kHelpInterval = 2.0f;

// Ends the touch on every tool of this type under root. There is no real touch behind the call, so
// touchEnded gets null for both arguments.
template <typename Tool>
void dropTools(engine::Node* root) {
    engine::Array* tools = engine::Array::create();
    KZLayer::getChildrenOfType<Tool>(tools, root);
    for (engine::Ref* tool : tools->objects()) static_cast<Tool*>(tool)->touchEnded(nullptr, nullptr);
}

}  // namespace

TutorialStateBathDrag::TutorialStateBathDrag(std::string phaseToolId, int hygieneTarget)
    : toolId(std::move(phaseToolId)), barTarget(hygieneTarget) {}

// The targets are counted at the first consumption, not on entry. With three target ids and
// amounts of 1, targetsLeft goes 3, 2, 1, 0, and the last step fills the bar.
void TutorialStateBathDrag::onConsumeTool(const std::string&, int amount) {
    TutorialStepContext& tutorial = context();
    tutorial.stopAnimationIfRunning(helpName);
    lastHelpAt = elapsed();
    if (firstConsume) {
        targetsLeft = countTargets();
        firstConsume = false;
    }
    targetsLeft -= amount;
    if (targetsLeft > 0) return;
    helpActive = false;
    fillHygieneBar();
}

// A tool the layout lacks has no targets: its first consumption finishes the phase.
int TutorialStateBathDrag::countTargets() const {
    engine::Node* tool = KZLayer::getChildByProperty(context().tools(), "toolId", toolId);
    // The cast is null both for a missing tool and for one without dynamic properties; either way
    // the count is 0.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(tool);
    if (!properties) {
        qxLog(kLogTrace, "QX", "%s: no tool %s under the tools", stageName().c_str(), toolId.c_str());
        return 0;
    }
    return static_cast<int>(properties->getStringsProperty("toolTargetIds", ',').size());
}

void TutorialStateBathDrag::fillHygieneBar() {
    // This flag is shared by all influence sprites and is not reset here;
    // TutorialStateCollectHearts clears it after its first second.
    InfluenceSprite::m_ignoreTouch = true;
    TutorialSteps::fillBar(context().bathNeedParent(), static_cast<float>(barTarget), kBarFillDuration);
    lastHelpAt = elapsed();
    filledAt = elapsed();
    filled = true;
}

void TutorialStateBathDrag::onTick() {
    TutorialStepContext& tutorial = context();
    // lastHelpAt starts at -1, so the first help is due just after 1 s and later ones 2 s apart.
    if (helpActive && elapsed() > lastHelpAt + kHelpInterval) {
        lastHelpAt = elapsed();
        tutorial.runHelpAnimationByToolPriority(helpName, {toolId}, toolId);
    }
    // The wait counts from the moment the fill was started: with filledAt at 5.0 the stage moves
    // on at the first tick after 6.0.
    if (filled && elapsed() > filledAt + kFullBarShown) {
        tutorial.runAnimation(gc::Timelines::HygieneFull, nullptr, false);
        tutorial.moveToNextStage();
    }
}

void TutorialStateBathDrag::onExit() {
    stopAnimation("bathroomHelp", helpName);
    engine::Node* tools = context().tools();
    // The two rubbing tool classes are searched for separately, as each search covers one type.
    dropTools<Nuzzlepod::KZRubbingToolNode>(tools);
    dropTools<Nuzzlepod::KZRubbingToolSprite>(tools);
}

void TutorialStateBathDrag::hideCountBadge(engine::Node* holder) {
    TutorialSteps::setVisible(KZLayer::getChildByProperty(holder, "overlayId", "quantity"), false);
}

float TutorialStateBathDrag::screenHeight() { return Qx2CC::scrn().height; }
float TutorialStateBathDrag::screenWidth() { return Qx2CC::scrn().width; }
