#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateBabyWants::onEnter() { bubbleLoaded = false; }

void TutorialStateBabyWants::onTick() {
    if (elapsed <= 0.5f || bubbleLoaded) return;
    bubbleLoaded = true;
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.tryLoadLayer(tutorial._babyWants, wantsLayout, 0, false, false);
}
