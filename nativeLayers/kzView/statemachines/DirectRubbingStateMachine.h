#pragma once

#include "nativeLayers/kzView/statemachines/RubbingControllInterface.h"

namespace VarevoRazo {

class DirectRubbingStateMachineImpl;

// The drag of a rubbing tool: every counted rub takes one unit of the target's life.
class DirectRubbingStateMachine {
public:
    explicit DirectRubbingStateMachine(RubbingControllInterface& controller);
    ~DirectRubbingStateMachine();
    DirectRubbingStateMachine(const DirectRubbingStateMachine&) = delete;
    DirectRubbingStateMachine& operator=(const DirectRubbingStateMachine&) = delete;

    void start();
    void toolMoved();
    void toolReleased();

private:
    DirectRubbingStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
