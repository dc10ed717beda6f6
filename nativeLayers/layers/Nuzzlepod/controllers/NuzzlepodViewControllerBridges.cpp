#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "kzs/services/AppLauncher.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// Where the pet scene meets the game's bridges: the back button, the application's
// version and the banner. Each call stays here so the scene's own code reads without them.

void NuzzlepodViewController::tellBackButtonSceneEntered() {
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::SCENE_ENTER);
}

void NuzzlepodViewController::pressBackButton() {
    BackButtonHelper::getInstance()->onBackPressed(KZS::NotificationData());
}

bool NuzzlepodViewController::isBackButtonMiniGameRunning() {
    return BackButtonHelper::getInstance()->isMiniGameRunning();
}

std::string NuzzlepodViewController::appVersion() { return KZS::AppLauncher::getAppVersion(); }

void NuzzlepodViewController::viewWithoutAds(bool withoutAds) {
    qxServices::AdGeneratorService::instance()->viewWithoutAds(withoutAds);
}
