#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundEnter.h"

#include "app/GlobalConstants.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

namespace gc = GlobalConstants;

void TutorialStatePlaygroundEnter::onEnter() {
    TutorialStepContext& tutorial = context();
    tutorial.handleShowerCap(false);
    tutorial.notify(gc::Notifications::DressCharacter);
}

// Only an id that a node of the scene offers as its mini game names one; any other id
// would have the games manager build a game that does not exist.
void TutorialStatePlaygroundEnter::onConsumeTool(const std::string& toolId, int) {
    TutorialStepContext& tutorial = context();
    if (toolId.empty() || !KZLayer::getChildByProperty(tutorial.getView(), "miniGameId", toolId)) return;
    tutorial.moveToLocation(toolId, true);
    tutorial.moveToNextStage();
}
