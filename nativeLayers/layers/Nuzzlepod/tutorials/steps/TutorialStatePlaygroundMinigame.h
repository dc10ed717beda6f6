#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// While the tutorial mini game runs: the tutorial's own triggers end the stage.
class TutorialStatePlaygroundMinigame : public ITutorialState {};
