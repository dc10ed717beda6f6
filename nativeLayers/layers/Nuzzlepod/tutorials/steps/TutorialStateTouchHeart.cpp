/*
 * Takes the dimming off the level bar and its label on entry, then moves on at the first tick
 * where more than 0.1 s has passed; a tick at exactly 0.1 s still waits.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTouchHeart.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZSprite.h"

void TutorialStateTouchHeart::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialCommon::undimmNode(tutorial.levelProgressParent());
    TutorialCommon::undimmNode(tutorial.levelLabel());
}

void TutorialStateTouchHeart::onTick() {
    if (elapsed() > 0.1f) context().moveToNextStage();
}
