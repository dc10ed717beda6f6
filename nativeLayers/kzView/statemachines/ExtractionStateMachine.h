#pragma once

#include "nativeLayers/kzView/statemachines/ExtractionControllInterface.h"

namespace VarevoRazo {

class ExtractionStateMachineImpl;

// The drag of an extraction tool: empty, carrying a target, and the two passing states of
// a target dropped or put on the tray.
class ExtractionStateMachine {
public:
    explicit ExtractionStateMachine(ExtractionControllInterface& controller);
    ~ExtractionStateMachine();
    ExtractionStateMachine(const ExtractionStateMachine&) = delete;
    ExtractionStateMachine& operator=(const ExtractionStateMachine&) = delete;

    void start();
    void toolMoved();
    void toolReleased();

private:
    ExtractionStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
