#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// In the playground: from here on the pet plays no idle animations.
class TutorialStatePlayGround : public ITutorialState {
public:
    void onEnter() override;
};
