#pragma once

#include "nativeLayers/kzView/statemachines/WoundsControllInterface.h"

namespace VarevoRazo {

class WoundsStateMachineImpl;

// Taking the old bandage off a wound and disinfecting it with counted rubs.
class WoundsStateMachine {
public:
    explicit WoundsStateMachine(WoundsControllInterface& controller);
    ~WoundsStateMachine();
    WoundsStateMachine(const WoundsStateMachine&) = delete;
    WoundsStateMachine& operator=(const WoundsStateMachine&) = delete;

    void start();
    void antisepticMoved();
    void antisepticReleased();
    void antisepticRubbed();
    void disinfectionAborted();
    void bandageMoved();
    void bandageReleased();

private:
    WoundsStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
