#pragma once

namespace VarevoRazo {

struct WoundsDirectState {
    enum Enum { DirectWoundIdle = 0, DirectHoldingAnticeptic = 1, DirectHoldingBandage = 2 };
};

// What the antiseptic and bandage tools offer the direct wounds machine.
class WoundsDirectControllInterface {
public:
    virtual void notifyStateChange(WoundsDirectState::Enum state) = 0;
    virtual void handleWoundRub(int remaining) = 0;
    virtual void notifyBandageRemoved() = 0;
    virtual void notifyBandageDropped() = 0;
    virtual bool isTouchingWound() = 0;
    virtual bool isTouchOverTray() = 0;
    virtual int getTargetWoundRubsCount() = 0;

protected:
    ~WoundsDirectControllInterface() = default;
};

}  // namespace VarevoRazo
