#pragma once

#include "nativeLayers/kzView/statemachines/WoundsDirectControllInterface.h"

namespace VarevoRazo {

class WoundsDirectStateMachineImpl;

// The wound treatment whose antiseptic counts down on every drag over the wound.
class WoundsDirectStateMachine {
public:
    explicit WoundsDirectStateMachine(WoundsDirectControllInterface& controller);
    ~WoundsDirectStateMachine();
    WoundsDirectStateMachine(const WoundsDirectStateMachine&) = delete;
    WoundsDirectStateMachine& operator=(const WoundsDirectStateMachine&) = delete;

    void start();
    void antisepticMoved();
    void antisepticReleased();
    void bandageMoved();
    void bandageReleased();

private:
    WoundsDirectStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
