#pragma once

#include "nativeLayers/kzView/statemachines/BruisesControllInterface.h"

namespace VarevoRazo {

class BruisesStateMachineImpl;

// Taking the used band-aid off a bruise and putting a fresh one on.
class BruisesStateMachine {
public:
    explicit BruisesStateMachine(BruisesControllInterface& controller);
    ~BruisesStateMachine();
    BruisesStateMachine(const BruisesStateMachine&) = delete;
    BruisesStateMachine& operator=(const BruisesStateMachine&) = delete;

    void start();
    void freshBandAidMoved();
    void freshBandAidDropped();
    void usedBandAidMoved();
    void usedBandAidDropped();

private:
    BruisesStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
