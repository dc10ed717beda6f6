#pragma once

#include "nativeLayers/kzView/statemachines/BasicToolControllInterface.h"

namespace VarevoRazo {

class BasicToolStateMachineImpl;

// The drag of a basic tool: idle, held away from its targets, over a target.
class BasicToolStateMachine {
public:
    explicit BasicToolStateMachine(BasicToolControllInterface& controller);
    ~BasicToolStateMachine();
    BasicToolStateMachine(const BasicToolStateMachine&) = delete;
    BasicToolStateMachine& operator=(const BasicToolStateMachine&) = delete;

    void start();
    void toolMoved();
    void toolReleased();

private:
    BasicToolStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
