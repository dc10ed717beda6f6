#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// In the playground, dressed again: the first mini game the player starts runs, and the
// stage moves on. Other consumptions (a tool used meanwhile) start nothing.
class TutorialStatePlaygroundEnter : public ITutorialState {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
};
