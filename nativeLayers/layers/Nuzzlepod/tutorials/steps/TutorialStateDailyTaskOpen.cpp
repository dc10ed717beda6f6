#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskOpen.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

void TutorialStateDailyTaskOpen::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialSteps::setVisible(tutorial._giftNode, false);
    TutorialSteps::setVisible(tutorial._dailyFake, true);
    TutorialSteps::setVisible(tutorial._dailyLabel, true);
    TutorialSteps::setVisible(tutorial._tools, false);
    TutorialSteps::setVisible(tutorial._homeButton, false);
}

void TutorialStateDailyTaskOpen::onConsumeTool(const std::string&, int) {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.notify(gc::Notifications::DailyTasksDialog);
    tutorial.moveToNextStage();
}
