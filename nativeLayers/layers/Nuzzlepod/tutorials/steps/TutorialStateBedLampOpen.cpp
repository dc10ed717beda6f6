/*
 * Dims the pacifier, sheets and teddy on entry, then advances on the next tick. The dimming is not
 * undone here; TutorialStateBuyPacifier undims the pacifier when it is entered.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampOpen.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZNode.h"

void TutorialStateBedLampOpen::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialCommon::dimmNode(tutorial.pacifierNode(), 0);
    TutorialCommon::dimmNode(tutorial.sheetsBtn(), 0);
    TutorialCommon::dimmNode(tutorial.teddyBtn(), 0);
}

void TutorialStateBedLampOpen::onTick() { context().moveToNextStage(); }
