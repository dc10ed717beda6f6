#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// On the way to the games: the tutorial's own triggers end the stage.
class TutorialStateMoveToGame : public ITutorialState {};
