/*
 * Defines the states that the continual tool machine reports and the calls its controller answers,
 * with enteringTarget and exitingTarget as a pair.
 */
#pragma once

namespace VarevoRazo {

struct ContinualToolState {
    enum Enum { ContinualToolIdle = 0, ContinualToolNotOverTarget = 1, ContinualToolOverTarget = 2 };
};

// What a continual tool offers its machine.
class ContinualToolControllInterface {
public:
    virtual void notifyStateChange(ContinualToolState::Enum state) = 0;
    virtual bool isToolOverTarget() = 0;
    virtual void enteringTarget() = 0;
    virtual void exitingTarget() = 0;
    virtual void droppingTool() = 0;

protected:
    // Not public, so a controller cannot be destroyed through this interface.
    ~ContinualToolControllInterface() = default;
};

}  // namespace VarevoRazo
