#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// Where the pet scene meets the game's bridges: the back button, the application's
// version and the rewarded-video tester. Each call stays here so the scene's own code
// reads without them; until a bridge joins the build its call answers neutrally.

void NuzzlepodViewController::tellBackButtonSceneEntered() {}

void NuzzlepodViewController::pressBackButton() {}

bool NuzzlepodViewController::isBackButtonMiniGameRunning() { return false; }

std::string NuzzlepodViewController::appVersion() { return {}; }

bool NuzzlepodViewController::isRewardedVideoTesterMode() { return false; }
