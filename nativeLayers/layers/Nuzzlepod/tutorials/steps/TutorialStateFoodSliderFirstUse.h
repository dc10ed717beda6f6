#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Feeding from the food slider: two foods fill the hunger bar in halves; 1 s after the
// second (or any later one) the bar is full, an experience heart flies and the stage ends.
// The vegetables hint comes once, 0.5 s in; opening the food category points at the baby.
class TutorialStateFoodSliderFirstUse : public ITutorialState {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
    void onTick() override;
    // Stops listening, so opening the side panel in a later stage points at nothing; then
    // the leave animations.
    void onExit() override;
    void foodCategoryTutorialPressed();

private:
    int consumedCount = 0;  // never reset: counts over every entry of the stage
    float filledAt = -1;    // negative until the second food
    bool veggiesHintPending = true;
};
