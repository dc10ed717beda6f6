#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

// Where the base screen meets the game's bridges: the content controller, the ad service,
// the back button, the splash, the popups, the layout sound engine and the analytics
// observer. Each call stays here so the screen's own code reads without them.

void NuzzlepodBaseViewController::setContentInTransition(bool) {}

void NuzzlepodBaseViewController::showBannerView() {}

void NuzzlepodBaseViewController::tellBackButtonDialogLoaded(bool) {}

bool NuzzlepodBaseViewController::isSplashActive() { return false; }

void NuzzlepodBaseViewController::onSplashIsDone() {}

void NuzzlepodBaseViewController::muteLayoutSounds(bool) {}

void NuzzlepodBaseViewController::startAnalyticsObserver() {}

void NuzzlepodBaseViewController::stopAnalyticsObserver() {}
