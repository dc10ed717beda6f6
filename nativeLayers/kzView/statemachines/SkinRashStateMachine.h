#pragma once

#include "nativeLayers/kzView/statemachines/SkinRashControllInterface.h"

namespace VarevoRazo {

class SkinRashStateMachineImpl;

// Rubbing ointment on a skin rash a counted number of times.
class SkinRashStateMachine {
public:
    explicit SkinRashStateMachine(SkinRashControllInterface& controller);
    ~SkinRashStateMachine();
    SkinRashStateMachine(const SkinRashStateMachine&) = delete;
    SkinRashStateMachine& operator=(const SkinRashStateMachine&) = delete;

    void start();
    void ointmentMoved();
    void ointmentReleased();
    void rashRubbed();
    void rubbingAborted();

private:
    SkinRashStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
