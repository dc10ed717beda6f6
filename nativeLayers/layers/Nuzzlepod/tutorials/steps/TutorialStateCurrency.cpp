/*
 * Sets up the coin counter's entrance once, on entry, and dims the level display so that the
 * counter stands out.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCurrency.h"

#include "app/utils/Qx2CC.h"
#include "engine/actions/MoveBy.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateCurrency::onEnter() {
    TutorialStepContext& tutorial = context();
    if (tutorial.currencyLabel()) tutorial.currencyLabel()->setString("200");
    // On a screen 1000 high this moves the counter 400 down in 0.1 s. The move is relative, so the
    // end place depends on where the counter stood.
    TutorialSteps::runOn(tutorial.currencyParent(),
                         engine::MoveBy::create(0.1f, engine::Vec2(0, -0.4f * Qx2CC::scrn().height)));
    runFadeInOutAnimation(tutorial.currencyParent(), 0);
    TutorialCommon::dimmNode(tutorial.levelProgressParent(), 0);
    TutorialCommon::dimmNode(tutorial.levelLabel(), 0);
}
