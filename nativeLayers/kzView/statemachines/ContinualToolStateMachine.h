#pragma once

#include "nativeLayers/kzView/statemachines/ContinualToolControllInterface.h"

namespace VarevoRazo {

class ContinualToolStateMachineImpl;

// The drag of a continual tool, which reports every target it enters and leaves.
class ContinualToolStateMachine {
public:
    explicit ContinualToolStateMachine(ContinualToolControllInterface& controller);
    ~ContinualToolStateMachine();
    ContinualToolStateMachine(const ContinualToolStateMachine&) = delete;
    ContinualToolStateMachine& operator=(const ContinualToolStateMachine&) = delete;

    void start();
    void toolMoved();
    void toolReleased();

private:
    ContinualToolStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
