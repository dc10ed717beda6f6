/*
 * Defines the states that the bruises machine reports and the calls through which it questions and
 * informs its controller.
 */
#pragma once

namespace VarevoRazo {

struct BruisesState {
    enum Enum { BruiseIdle = 0, HoldingUsedBandAid = 1, HoldingFreshBandAid = 2 };
};

// What the band-aid tools offer the bruises machine.
class BruisesControllInterface {
public:
    virtual void notifyStateChange(BruisesState::Enum state) = 0;
    virtual void notifyBandAidAdheredToBruise() = 0;
    virtual void notifyBandAidRemoved() = 0;
    virtual void notifyUsedBandAidDropped() = 0;
    virtual bool isTouchingBruise() = 0;
    virtual bool isTouchOverTray() = 0;

protected:
    // Protected and not virtual: the machine only borrows its controller and cannot delete it
    // through this type.
    ~BruisesControllInterface() = default;
};

}  // namespace VarevoRazo
