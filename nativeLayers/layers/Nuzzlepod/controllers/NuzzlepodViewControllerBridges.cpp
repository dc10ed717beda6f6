#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

#include "app/bridges/BackButtonHelper.h"
#include "kzs/services/AppLauncher.h"

// Where the pet scene meets the game's bridges: the back button, the application's
// version and the rewarded-video tester. Each call stays here so the scene's own code
// reads without them. The tester answers no until the rewarded-ads helper joins the scene.

void NuzzlepodViewController::tellBackButtonSceneEntered() {
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::SCENE_ENTER);
}

void NuzzlepodViewController::pressBackButton() { BackButtonHelper::getInstance()->onBackPressed(KZS::NotificationData()); }

bool NuzzlepodViewController::isBackButtonMiniGameRunning() { return BackButtonHelper::getInstance()->isMiniGameRunning(); }

std::string NuzzlepodViewController::appVersion() { return KZS::AppLauncher::getAppVersion(); }

bool NuzzlepodViewController::isRewardedVideoTesterMode() { return false; }
