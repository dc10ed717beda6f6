#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

#include "app/bridges/BackButtonHelper.h"
#include "kzs/services/AppLauncher.h"

// Where the pet scene meets the game's bridges: the back button and the application's
// version. Each call stays here so the scene's own code reads without them.

void NuzzlepodViewController::tellBackButtonSceneEntered() {
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::SCENE_ENTER);
}

void NuzzlepodViewController::pressBackButton() { BackButtonHelper::getInstance()->onBackPressed(KZS::NotificationData()); }

bool NuzzlepodViewController::isBackButtonMiniGameRunning() { return BackButtonHelper::getInstance()->isMiniGameRunning(); }

std::string NuzzlepodViewController::appVersion() { return KZS::AppLauncher::getAppVersion(); }
