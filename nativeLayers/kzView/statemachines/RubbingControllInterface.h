/*
 * Defines a two-value state enum and the pure virtual calls through which a machine queries and
 * informs a tool, which cannot be deleted through this type.
 */
#pragma once

namespace VarevoRazo {

struct DirectRubbingState {
    enum Enum { DirectOintmentIdle = 0, DirectHoldingTool = 1 };
};

// What a rubbing tool offers its machine.
class RubbingControllInterface {
public:
    virtual void notifyStateChange(DirectRubbingState::Enum state) = 0;
    virtual void handleTargetRub(int remaining) = 0;
    virtual bool isTouchingTarget() = 0;
    virtual int getTargetRemainingLife() = 0;

protected:
    ~RubbingControllInterface() = default;
};

}  // namespace VarevoRazo
