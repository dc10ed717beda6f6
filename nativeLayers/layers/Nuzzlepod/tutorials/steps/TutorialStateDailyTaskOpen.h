#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The daily tasks button comes out alone; using it opens the daily tasks dialog and moves on.
class TutorialStateDailyTaskOpen : public ITutorialState {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
};
