#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// After the rinse phase: the level bar comes back, an experience influence flies to it
// and the next stage begins at the first tick.
class TutorialStateWaterFinish : public ITutorialState {
public:
    TutorialStateWaterFinish() : TutorialStateWaterFinish(true) {}

    void onEnter() override;
    void onTick() override;

protected:
    explicit TutorialStateWaterFinish(bool sendsInfluence) : m_sendsInfluence(sendsInfluence) {}

private:
    bool m_sendsInfluence;
};
