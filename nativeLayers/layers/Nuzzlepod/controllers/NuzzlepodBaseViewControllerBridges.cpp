#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/PopupsMgr.h"
#include "kzs/services/SplashManager.h"

// Where the base screen meets the game's bridges: the content controller, the ad service,
// the back button, the splash, the popups, the layout sound engine and the analytics
// observer. Each call stays here so the screen's own code reads without them.

void NuzzlepodBaseViewController::setContentInTransition(bool inTransition) {
    CQXActionsInterfaces::ms_pContentController->setInTransition(inTransition);
}

void NuzzlepodBaseViewController::showBannerView() { qxServices::AdGeneratorService::instance()->viewWithoutAds(false); }

void NuzzlepodBaseViewController::tellBackButtonDialogLoaded(bool) {}

bool NuzzlepodBaseViewController::isSplashActive() { return KZS::SplashManager::instance()->getSplashIsActive(); }

void NuzzlepodBaseViewController::onSplashIsDone() { qxServices::PopupsMgr::instance()->onSplashIsDone(); }

void NuzzlepodBaseViewController::muteLayoutSounds(bool) {}

void NuzzlepodBaseViewController::startAnalyticsObserver() {}

void NuzzlepodBaseViewController::stopAnalyticsObserver() {}
