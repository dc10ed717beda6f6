#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnergyWellcom.h"

#include "engine/nodes/Node.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"

void TutorialStateEnergyWellcom::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.turnOffOverlays(tutorial._lampNode);
    for (engine::Node* node :
         {static_cast<engine::Node*>(tutorial._pacifierNode), static_cast<engine::Node*>(tutorial._sheetsBtn),
          static_cast<engine::Node*>(tutorial._teddyBtn),
          static_cast<engine::Node*>(tutorial._sheetsPressable),
          static_cast<engine::Node*>(tutorial._teddyPressable)}) {
        TutorialSteps::setVisible(node, false);
    }
    tutorial.moveToNextStage();
}
