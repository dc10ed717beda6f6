#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBuyPacifier.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"

void TutorialStateBuyPacifier::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialCommon::dimmNode(tutorial._lampNode, 0);
    TutorialCommon::undimmNode(tutorial._pacifierNode);
    marketHandled = false;
    pressed = false;
    pressedAt = 0;
}

void TutorialStateBuyPacifier::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._marketShown && !marketHandled) {
        ITutorialState::onExit();
        marketHandled = true;
    }
    if (tutorial._pacifierMarkerPressed && !pressed) {
        pressed = true;
        pressedAt = elapsed;
    }
    if (!pressed || !(elapsed > pressedAt + 1)) return;
    if (tutorial._currencyLabel) tutorial._currencyLabel->setString("190");
    // The marker may be pressed before the market opened, and the market may have closed
    // itself meanwhile: only a market still up is unloaded.
    if (tutorial._marketLayer && tutorial._marketLayer->getParent())
        tutorial.unloadLayer(tutorial._marketLayer.get());
    tutorial._marketLayer = nullptr;
    TutorialCommon::dimmNode(tutorial._currencyParent, 0);
    tutorial.updatePacifierOverlay(true);
    tutorial.moveToNextStage();
}
