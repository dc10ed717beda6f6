/*
 * Shifts the tool bar by a share of the screen height and hides the later tool buttons. The bar
 * may be absent; the buttons are hidden either way.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/DressUpToolsPanel.h"

#include "app/utils/Qx2CC.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

namespace DressUpToolsPanel {

void moveAway(TutorialStepContext& tutorial) {
    if (tutorial.tools()) {
        // The move is relative, so a second call would shift the bar by the same distance again.
        // TutorialStateDressUp clears its pending flag after one call for that reason.
        const float up = TutorialStepContext::kToolsDrop * Qx2CC::scrn().height;
        tutorial.tools()->runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                                             engine::MoveBy::create(0, engine::Vec2(0, up))));
    }
    for (engine::Node* button :
         std::initializer_list<engine::Node*>{tutorial.dressupTool2(), tutorial.dressupTool3(),
                                              tutorial.dressupTool4(), tutorial.dressupToolNext()})
        TutorialSteps::setVisible(button, false);
}

}  // namespace DressUpToolsPanel
