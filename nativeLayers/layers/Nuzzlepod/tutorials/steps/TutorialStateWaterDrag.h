#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBathDrag.h"

// The rinse phase of the bath: the tool buttons go, the panel rises and the water tap
// slides in from the right ("BathroomWaterTap.enter"); on leaving, it slides out again.
class TutorialStateWaterDrag : public TutorialStateBathDrag {
public:
    TutorialStateWaterDrag() : TutorialStateWaterDrag(100) {}

    void onEnter() override;
    void onExit() override;

protected:
    explicit TutorialStateWaterDrag(int hygieneTarget) : TutorialStateBathDrag("WaterTap", hygieneTarget) {}

private:
    // How far right of its place the tap waits off the screen.
    static float tapOffset();
};
