#pragma once

namespace VarevoRazo {

struct BasicToolState {
    enum Enum { ToolIdle = 0, ToolNotOverTarget = 1, ToolOverTarget = 2 };
};

// What a basic tool offers its machine.
class BasicToolControllInterface {
public:
    virtual void notifyStateChange(BasicToolState::Enum state) = 0;
    virtual bool isToolOverTarget() = 0;
    virtual void enteringTarget() = 0;
    virtual void droppingTool() = 0;

protected:
    ~BasicToolControllInterface() = default;
};

}  // namespace VarevoRazo
