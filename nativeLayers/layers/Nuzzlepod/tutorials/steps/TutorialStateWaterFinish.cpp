/*
 * Shows the level bar and label that the sponge stage hid, then on its first tick sends the
 * influence if the flag asks for it and moves on. The subclasses choose the flag or inherit it.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateWaterFinish::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::setVisible(tutorial.levelProgressParent(), true);
    TutorialSteps::setVisible(tutorial.levelLabel(), true);
}

void TutorialStateWaterFinish::onTick() {
    TutorialStepContext& tutorial = context();
    // Sent before the stage changes; the bath in three phases passes false, because its drying
    // stage is still to come.
    if (m_sendsInfluence) tutorial.createInfluence();
    tutorial.moveToNextStage();
}
