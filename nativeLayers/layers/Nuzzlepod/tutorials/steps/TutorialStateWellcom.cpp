/*
 * Hides the header's outlets in one pass when the stage begins.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWellcom.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

void TutorialStateWellcom::onEnter() {
    TutorialStepContext& tutorial = context();
    // Listing the outlets as engine::Node* needs the full definition of each class, hence the node
    // includes above. Entries may be null where a layout lacks an outlet; setVisible skips them.
    const std::initializer_list<engine::Node*> header = {
        tutorial.levelProgressParent(), tutorial.levelLabel(),    tutorial.currencyParent(),
        tutorial.homeButton(),          tutorial.dailyMissions(), tutorial.dailyFake(),
        tutorial.dailyLabel(),          tutorial.giftNode()};
    for (engine::Node* node : header) TutorialSteps::setVisible(node, false);
}
