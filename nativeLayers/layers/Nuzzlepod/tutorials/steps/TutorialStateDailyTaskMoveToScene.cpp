/*
 * Posts the notification for the tutorial's tasks on entry, then hides the fake button if there is
 * one.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskMoveToScene.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZPressableSprite.h"

void TutorialStateDailyTaskMoveToScene::onEnter() {
    TutorialStepContext& tutorial = context();
    tutorial.notify("DailyTasksFake");
    if (tutorial.dailyFake()) tutorial.dailyFake()->setVisible(false);
}
