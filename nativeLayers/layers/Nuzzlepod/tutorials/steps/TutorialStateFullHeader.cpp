/*
 * Starts all its movement and dimming on entry and has no tick of its own. Exit finishes the job
 * by dimming the two nodes that entry had left blinking.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFullHeader.h"

#include <vector>

#include "app/utils/Qx2CC.h"
#include "engine/actions/MoveBy.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

void moveBy(engine::Node* node, float dy) {
    TutorialSteps::runOn(node, engine::MoveBy::create(1.0f, engine::Vec2(0, dy)));
}

}  // namespace

void TutorialStateFullHeader::onEnter() {
    TutorialStepContext& tutorial = context();
    // 40 percent of the screen height: at a height of 800 the header moves by -320 and the listed
    // nodes by +320, both over one second.
    const float shift = 0.4f * Qx2CC::scrn().height;
    moveBy(tutorial.header(), -shift);
    // MoveBy is relative, so the nodes keep their distances to one another wherever they stand.
    for (engine::Node* node : std::vector<engine::Node*>{
             tutorial.levelProgressParent(), tutorial.hungerNeedParent(), tutorial.currencyParent(),
             tutorial.energyProgressParent(), tutorial.bathNeedParent(), tutorial.levelLabel()}) {
        moveBy(node, shift);
    }
    // Not the same set as the one moved: the fun parent, middle buttons and currency label are
    // dimmed without a move, while the hunger, energy and bath parents are moved without being
    // dimmed here.
    for (engine::Node* node : std::vector<engine::Node*>{
             tutorial.funParent(), tutorial.midButtonsParent(), tutorial.currencyParent(),
             tutorial.currencyLabel(), tutorial.levelProgressParent(), tutorial.levelLabel()}) {
        TutorialCommon::dimmNode(node, 0);
    }
    runFadeInOutAnimation(tutorial.healthParent(), 3);
    runFadeInOutAnimation(tutorial.loveParent(), 3);
}

void TutorialStateFullHeader::onExit() {
    ITutorialState::onExit();
    TutorialStepContext& tutorial = context();
    TutorialCommon::dimmNode(tutorial.healthParent(), 0);
    TutorialCommon::dimmNode(tutorial.loveParent(), 0);
}
