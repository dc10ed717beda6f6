#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHomeDialogToScene.h"

#include "app/GlobalConstants.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialHomeMap.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

namespace gc = GlobalConstants;

using TutorialSteps::tutorialOf;

void TutorialStateHomeDialogToScene::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = tutorialOf(*this);
    KZSubLayer* scroll = TutorialHomeMap::open(tutorial);
    particlesPending = true;
    TutorialHomeMap::placeAt(scroll, "dressupTutorialMovement");
    tutorial.notify(gc::Notifications::TutorialHomeScreenOpened);
}

void TutorialStateHomeDialogToScene::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = tutorialOf(*this);
    tutorial.setBackButtonToSceneMode();
    if (!particlesPending) return;
    tutorial.notify("unlockDressupParticles");
    particlesPending = false;
}

void TutorialStateHomeDialogToScene::onExit() {
    tutorialOf(*this).stopAnimationIfRunning("toolTipDressup");
    KZS::UserDataCloudAdapter::instance()->put("ExtendedTutorialStatus", "passed", true);
}
