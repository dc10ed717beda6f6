#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/PopupsMgr.h"
#include "kzs/services/GameCenter.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"

// Where the cover meets the game's bridges: the popups, the back button, the ad view and
// the social game service.

void NuzzlepodCoverViewController::showSessionStartPopup() {
    qxServices::PopupsMgr::instance()->showPopup(qxServices::PopupsMgr::SESSION_START, 0);
}

void NuzzlepodCoverViewController::tellBackButtonCoverEntered() {
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::COVER_PAGE_ENTER);
}

void NuzzlepodCoverViewController::setViewWithoutAds(bool withoutAds) {
    qxServices::AdGeneratorService::instance()->viewWithoutAds(withoutAds);
}

void NuzzlepodCoverViewController::connectGameCenter() { KZS::GameCenter::silentConnect(); }
