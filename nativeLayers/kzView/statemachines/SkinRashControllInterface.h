/*
 * Declares three rubbing states and the callbacks through which the skin-rash machine asks about
 * touches and the rub target and reports its progress.
 */
#pragma once

namespace VarevoRazo {

struct SkinRashState {
    enum Enum { OintmentIdle = 0, HoldingOintment = 1, RubbingOintment = 2 };
};

// What an ointment tool offers the skin-rash machine.
class SkinRashControllInterface {
public:
    virtual void notifyStateChange(SkinRashState::Enum state) = 0;
    // rubs is a running count that starts at 1 in each rubbing round.
    virtual void handleRashRub(int rubs) = 0;
    virtual void notifyRubbingAbortion() = 0;
    virtual bool isTouchingSkinRash() = 0;
    virtual bool isTouchingZoomedinSkinRash() = 0;
    virtual int getTargetRashRubsCount() = 0;

protected:
    ~SkinRashControllInterface() = default;
};

}  // namespace VarevoRazo
