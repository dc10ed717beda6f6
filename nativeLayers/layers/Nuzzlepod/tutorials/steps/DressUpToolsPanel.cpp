#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/DressUpToolsPanel.h"

#include "app/utils/Qx2CC.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

namespace DressUpToolsPanel {

void moveAway(NuzzlepodOndiTutorialViewController& tutorial) {
    if (tutorial._tools) {
        const float up = NuzzlepodOndiTutorialViewController::kToolsDrop * Qx2CC::scrn().height;
        tutorial._tools->runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                                            engine::MoveBy::create(0, engine::Vec2(0, up))));
    }
    for (engine::Node* button :
         std::initializer_list<engine::Node*>{tutorial._dressupTool2, tutorial._dressupTool3,
                                              tutorial._dressupTool4, tutorial._dressupToolNext})
        TutorialSteps::setVisible(button, false);
}

}  // namespace DressUpToolsPanel
