#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDailyTaskOpen.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZPressableSprite.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void TutorialStateDailyTaskOpen::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    show(tutorial._giftNode, false);
    show(tutorial._dailyFake, true);
    show(tutorial._dailyLabel, true);
    show(tutorial._tools, false);
    show(tutorial._homeButton, false);
}

void TutorialStateDailyTaskOpen::onConsumeTool(const std::string&, int) {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.notify("DailyTasks.dialog");
    tutorial.moveToNextStage();
}
