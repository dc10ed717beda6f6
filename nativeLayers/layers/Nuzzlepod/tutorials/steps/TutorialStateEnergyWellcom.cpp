/*
 * Turns off the overlays with the lamp as argument, hides the pacifier, sheets and teddy nodes,
 * and advances in the same tick.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnergyWellcom.h"

#include "engine/nodes/Node.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"

void TutorialStateEnergyWellcom::onTick() {
    TutorialStepContext& tutorial = context();
    tutorial.turnOffOverlays(tutorial.lampNode());
    // The nodes have different types; the casts give the braced list one element type, without
    // which the loop would not compile.
    for (engine::Node* node :
         {static_cast<engine::Node*>(tutorial.pacifierNode()),
          static_cast<engine::Node*>(tutorial.sheetsBtn()), static_cast<engine::Node*>(tutorial.teddyBtn()),
          static_cast<engine::Node*>(tutorial.sheetsPressable()),
          static_cast<engine::Node*>(tutorial.teddyPressable())}) {
        TutorialSteps::setVisible(node, false);
    }
    tutorial.moveToNextStage();
}
