#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The daily tasks dialog shows its tutorial tasks; the fake button goes.
class TutorialStateDailyTaskMoveToScene : public ITutorialState {
public:
    void onEnter() override;
};
