#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundEnter.h"

#include "app/GlobalConstants.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

namespace gc = GlobalConstants;

void TutorialStatePlaygroundEnter::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    tutorial.handleShowerCap(false);
    tutorial.notify(gc::Notifications::DressCharacter);
}

// Only an id that a node of the scene offers as its mini game names one; any other id
// would have the games manager build a game that does not exist.
void TutorialStatePlaygroundEnter::onConsumeTool(const std::string& toolId, int) {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (toolId.empty() || !KZLayer::getChildByProperty(tutorial.getView(), "miniGameId", toolId)) return;
    tutorial.moveToLocation(toolId, true);
    tutorial.moveToNextStage();
}
