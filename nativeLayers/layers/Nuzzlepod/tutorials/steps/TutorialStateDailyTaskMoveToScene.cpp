#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskMoveToScene.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

void TutorialStateDailyTaskMoveToScene::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.notify("DailyTasksFake");
    if (tutorial._dailyFake) tutorial._dailyFake->setVisible(false);
}
