#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/AnalyticsObserver.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/CcbAudioEngine.h"
#include "app/bridges/PopupsMgr.h"
#include "kzs/services/SplashManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

// Where the base screen meets the game's bridges: the content controller, the ad service,
// the back button, the splash, the popups, the layout sound engine and the analytics
// observer. Each call stays here so the screen's own code reads without them.

void NuzzlepodBaseViewController::setContentInTransition(bool inTransition) {
    CQXActionsInterfaces::ms_pContentController->setInTransition(inTransition);
}

void NuzzlepodBaseViewController::showBannerView() {
    qxServices::AdGeneratorService::instance()->viewWithoutAds(false);
}

void NuzzlepodBaseViewController::tellBackButtonDialogLoaded(bool loaded) {
    m_backButtonHelper->notifyBackButtonEvent(loaded ? BackButtonHelper::POPUP_ON
                                                     : BackButtonHelper::POPUP_OFF);
}

bool NuzzlepodBaseViewController::isSplashActive() {
    return KZS::SplashManager::instance()->getSplashIsActive();
}

void NuzzlepodBaseViewController::onSplashIsDone() { qxServices::PopupsMgr::instance()->onSplashIsDone(); }

// The layout sound engine, installed for the layouts on first use.
void NuzzlepodBaseViewController::muteLayoutSounds(bool mute) { CcbAudioEngine::instance()->setMuted(mute); }

void NuzzlepodBaseViewController::startAnalyticsObserver() {
    stopAnalyticsObserver();
    m_analyticsObserver = std::make_unique<AnalyticsObserver>(getGameCharacter(true));
    registerNodeTouchObserver(m_analyticsObserver.get());
}

void NuzzlepodBaseViewController::stopAnalyticsObserver() {
    if (!m_analyticsObserver) return;
    unregisterNodeTouchObserver(m_analyticsObserver.get());
    m_analyticsObserver.reset();
}
