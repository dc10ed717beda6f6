#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFullHeader.h"

#include <vector>

#include "app/utils/Qx2CC.h"
#include "engine/actions/MoveBy.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

void moveBy(engine::Node* node, float dy) {
    TutorialSteps::runOn(node, engine::MoveBy::create(1.0f, engine::Vec2(0, dy)));
}

}  // namespace

void TutorialStateFullHeader::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    const float shift = 0.4f * Qx2CC::scrn().height;
    moveBy(tutorial._header, -shift);
    for (engine::Node* node : std::vector<engine::Node*>{
             tutorial._levelProgressParent, tutorial._hungerNeedParent, tutorial._currencyParent,
             tutorial._energyProgressParent, tutorial._bathNeedParent, tutorial._levelLabel}) {
        moveBy(node, shift);
    }
    for (engine::Node* node : std::vector<engine::Node*>{
             tutorial._funParent, tutorial._midButtonsParent, tutorial._currencyParent,
             tutorial._currencyLabel, tutorial._levelProgressParent, tutorial._levelLabel}) {
        TutorialCommon::dimmNode(node, 0);
    }
    runFadeInOutAnimation(tutorial._healthParent, 3);
    runFadeInOutAnimation(tutorial._loveParent, 3);
}

void TutorialStateFullHeader::onExit() {
    ITutorialState::onExit();
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialCommon::dimmNode(tutorial._healthParent, 0);
    TutorialCommon::dimmNode(tutorial._loveParent, 0);
}
