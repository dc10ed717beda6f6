#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The pet wishes to play: its fun bar comes out of the grey.
class TutorialWantsPlayGround : public ITutorialState {
public:
    void onEnter() override;
};
