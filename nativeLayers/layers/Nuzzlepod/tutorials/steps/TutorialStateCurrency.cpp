#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCurrency.h"

#include "app/utils/Qx2CC.h"
#include "engine/actions/MoveBy.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateCurrency::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._currencyLabel) tutorial._currencyLabel->setString("200");
    TutorialSteps::runOn(tutorial._currencyParent,
                         engine::MoveBy::create(0.1f, engine::Vec2(0, -0.4f * Qx2CC::scrn().height)));
    runFadeInOutAnimation(tutorial._currencyParent, 0);
    TutorialCommon::dimmNode(tutorial._levelProgressParent, 0);
    TutorialCommon::dimmNode(tutorial._levelLabel, 0);
}
