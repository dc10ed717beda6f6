#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// After the sponge phase: the sponge goes down, and a second later the next stage begins.
class TutorialStateSpongeFinish : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;

private:
    float startedAt = 0;
};
