#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialStateBabyWants::onEnter() { bubbleLoaded = false; }

void TutorialStateBabyWants::onTick() {
    if (elapsed() <= 0.5f || bubbleLoaded) return;
    bubbleLoaded = true;
    TutorialStepContext& tutorial = context();
    // A bubble still shown from before goes first: a tap takes one bubble away and moves
    // the pet on, so a second one left behind would move it on again.
    tutorial.tryUnloadLayer(tutorial.babyWants(), "BabyWants");
    tutorial.tryLoadLayer(tutorial.babyWants(), wantsLayout, 0, false, false);
}
