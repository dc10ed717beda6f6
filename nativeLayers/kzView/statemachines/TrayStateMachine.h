#pragma once

#include "nativeLayers/kzView/statemachines/TrayControllInterface.h"

namespace VarevoRazo {

class TrayStateMachineImpl;

// The tray sliding in and out: a request made while the opposite slide still runs waits
// for that slide to end.
class TrayStateMachine {
public:
    explicit TrayStateMachine(TrayControllInterface& controller);
    ~TrayStateMachine();
    TrayStateMachine(const TrayStateMachine&) = delete;
    TrayStateMachine& operator=(const TrayStateMachine&) = delete;

    void start();
    void enter();
    void entered();
    void exit();
    void exited();

private:
    TrayStateMachineImpl* m_impl;
};

}  // namespace VarevoRazo
