/*
 * Opens and places the home map on entry, then has the particles lit from the first tick. Each
 * tick also sets the back button to scene mode again. The end of the stage stores the passed
 * status.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHomeDialogToScene.h"

#include "app/GlobalConstants.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialHomeMap.h"

namespace gc = GlobalConstants;

void TutorialStateHomeDialogToScene::onEnter() {
    TutorialStepContext& tutorial = context();
    KZSubLayer* scroll = TutorialHomeMap::open(tutorial);
    particlesPending = true;
    TutorialHomeMap::placeAt(scroll, "dressupTutorialMovement");
    tutorial.notify(gc::Notifications::TutorialHomeScreenOpened);
}

void TutorialStateHomeDialogToScene::onTick() {
    TutorialStepContext& tutorial = context();
    tutorial.setBackButtonToSceneMode();
    if (!particlesPending) return;
    tutorial.notify("unlockDressupParticles");
    particlesPending = false;
}

void TutorialStateHomeDialogToScene::onExit() {
    // The base exit is not called here, so the tooltip has to be stopped by name.
    context().stopAnimationIfRunning("toolTipDressup");
    KZS::UserDataCloudAdapter::instance()->put("ExtendedTutorialStatus", "passed", true);
}
