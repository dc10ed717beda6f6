#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateEnd.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateEnd::onTick() { TutorialSteps::tutorialOf(*this).moveToNextStage(); }
