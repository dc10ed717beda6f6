/*
 * Defines the five states that the extraction machine reports and the two hit tests it asks of its
 * controller.
 */
#pragma once

namespace VarevoRazo {

struct ExtractionState {
    enum Enum {
        ExtractionToolIdle = 0,
        ToolEmpty = 1,
        ToolWithTarget = 2,
        TargetDropped = 3,
        TargetOnTray = 4
    };
};

// What an extraction tool offers its machine.
class ExtractionControllInterface {
public:
    // Two notifications can arrive within one machine call, since TargetDropped and TargetOnTray
    // are left at once.
    virtual void notifyStateChange(ExtractionState::Enum state) = 0;
    virtual bool isToolOnTarget() = 0;
    virtual bool isToolOnTray() = 0;

protected:
    ~ExtractionControllInterface() = default;
};

}  // namespace VarevoRazo
