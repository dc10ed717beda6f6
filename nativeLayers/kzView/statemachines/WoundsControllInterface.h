/*
 * Declares the wound states and the callbacks by which the wounds machine asks about touches, the
 * tray and the rub target, and reports rubs, aborts and what became of the bandage.
 */
#pragma once

namespace VarevoRazo {

struct WoundsState {
    enum Enum { WoundIdle = 0, HoldingAnticeptic = 1, HoldingBandage = 2, ApplyingAntiseptic = 3 };
};

// What the antiseptic and bandage tools offer the wounds machine.
class WoundsControllInterface {
public:
    virtual void notifyStateChange(WoundsState::Enum state) = 0;
    virtual void handleWoundRub(int rubs) = 0;
    virtual void notifyDisinfectionAbortion() = 0;
    virtual void notifyBandageRemoved() = 0;
    virtual void notifyBandageDropped() = 0;
    virtual bool isTouchingWound() = 0;
    virtual bool isTouchingZoomedinWound() = 0;
    virtual bool isTouchOverTray() = 0;
    virtual int getTargetWoundRubsCount() = 0;

protected:
    ~WoundsControllInterface() = default;
};

}  // namespace VarevoRazo
