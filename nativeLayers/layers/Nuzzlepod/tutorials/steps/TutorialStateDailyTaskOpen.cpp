/*
 * Leaves the daily tasks button and its label showing while the gift, tools and home button are
 * hidden. The stage then waits for a consumption, which opens the dialog and advances.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskOpen.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

void TutorialStateDailyTaskOpen::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::setVisible(tutorial.giftNode(), false);
    TutorialSteps::setVisible(tutorial.dailyFake(), true);
    TutorialSteps::setVisible(tutorial.dailyLabel(), true);
    TutorialSteps::setVisible(tutorial.tools(), false);
    TutorialSteps::setVisible(tutorial.homeButton(), false);
}

// Neither the tool id nor the amount is looked at, so any consumption counts as pressing the
// button.
void TutorialStateDailyTaskOpen::onConsumeTool(const std::string&, int) {
    TutorialStepContext& tutorial = context();
    tutorial.notify(gc::Notifications::DailyTasksDialog);
    tutorial.moveToNextStage();
}
