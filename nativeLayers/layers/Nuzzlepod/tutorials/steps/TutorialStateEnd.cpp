/*
 * Advances the tutorial as soon as it is ticked, with no condition.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnd.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialStateEnd::onTick() { context().moveToNextStage(); }
