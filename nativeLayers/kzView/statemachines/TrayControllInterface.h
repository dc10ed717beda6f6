#pragma once

namespace VarevoRazo {

struct TrayState {
    enum Enum { Hidden = 0, Entering = 1, Shown = 2, Exiting = 3 };
};

// What the tray's owner learns from the tray's machine.
class TrayControllInterface {
public:
    virtual void notifyStateChange(TrayState::Enum state) = 0;

protected:
    ~TrayControllInterface() = default;
};

}  // namespace VarevoRazo
