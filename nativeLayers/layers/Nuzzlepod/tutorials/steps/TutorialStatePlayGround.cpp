#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlayGround.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStatePlayGround::onEnter() { context().suppressIdle(); }
