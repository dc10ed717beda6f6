#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnd.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateEnd::onTick() { context().moveToNextStage(); }
