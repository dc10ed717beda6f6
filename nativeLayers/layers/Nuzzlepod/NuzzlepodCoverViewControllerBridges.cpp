#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"

// Where the cover meets the game's bridges: the popups, the back button, the ad view and
// the social game service.

void NuzzlepodCoverViewController::showSessionStartPopup() {}

void NuzzlepodCoverViewController::tellBackButtonCoverEntered() {}

void NuzzlepodCoverViewController::setViewWithoutAds(bool) {}

void NuzzlepodCoverViewController::connectGameCenter() {}
