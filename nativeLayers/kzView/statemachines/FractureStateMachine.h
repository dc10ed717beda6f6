#pragma once

#include "nativeLayers/kzView/statemachines/FracturesControllInterface.h"

namespace VarevoRazo {

class FractureStateMachineImpl;

// Finding a fracture with the x-ray and putting a cast on it.
class FractureStateMachine {
public:
    explicit FractureStateMachine(FracturesControllInterface& controller);
    ~FractureStateMachine();
    FractureStateMachine(const FractureStateMachine&) = delete;
    FractureStateMachine& operator=(const FractureStateMachine&) = delete;

    void start();
    void xrayMoved();
    void xrayDropped();
    void cancelCast();
    void castMoved();
    void castDropped();

private:
    FractureStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
