/*
 * Turns the moves of a held tool into counted rubs on a target. The controller owns the target's
 * life: on each move that touches, the machine reads it, takes one off and hands the result back
 * through handleTargetRub. When nothing remains the machine returns to idle by itself, even though
 * the tool has not been released. start() must precede the first move.
 */
#include "nativeLayers/kzView/statemachines/DirectRubbingStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/ToolEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct DirectOintmentIdle;
struct DirectHoldingTool;

class DirectRubbingStateMachineImpl
    : public StrictStateMachine<DirectRubbingStateMachineImpl, DirectOintmentIdle> {
public:
    explicit DirectRubbingStateMachineImpl(RubbingControllInterface& controller) : m_controller(controller) {}
    virtual ~DirectRubbingStateMachineImpl() = default;

    virtual void notifyStateChange(DirectRubbingState::Enum state) { m_controller.notifyStateChange(state); }
    virtual void handleTargetRub(int remaining) { m_controller.handleTargetRub(remaining); }
    virtual bool isTouchingTarget() { return m_controller.isTouchingTarget(); }
    virtual int getTargetRemainingLife() { return m_controller.getTargetRemainingLife(); }

private:
    RubbingControllInterface& m_controller;
};

// The move that picks the tool up is not counted as a rub; counting starts with the following
// EvDrag.
struct DirectOintmentIdle : sc::state<DirectOintmentIdle, DirectRubbingStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvDrag, DirectHoldingTool>, sc::custom_reaction<EvRelease>>;

    explicit DirectOintmentIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(DirectRubbingState::DirectOintmentIdle);
    }
    // Needed because a finished target has already put the machine in idle by the time the release
    // arrives.
    sc::result react(const EvRelease&) { return discard_event(); }
};

struct DirectHoldingTool : sc::state<DirectHoldingTool, DirectRubbingStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, DirectOintmentIdle>>;

    explicit DirectHoldingTool(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(DirectRubbingState::DirectHoldingTool);
    }
    sc::result react(const EvDrag&) {
        DirectRubbingStateMachineImpl& machine = outermost_context();
        if (!machine.isTouchingTarget()) return discard_event();
        // The life is read afresh each time, so the controller has to store the value it is given
        // for the count to go down. From a life of 2, the first rub passes 1 and stays here; the
        // second passes 0 and goes to idle.
        m_remaining = machine.getTargetRemainingLife() - 1;
        machine.handleTargetRub(m_remaining);
        // A target whose life is already 0 gives -1, which also ends the hold.
        return m_remaining < 1 ? transit<DirectOintmentIdle>() : discard_event();
    }

    int m_remaining = 0;
};

DirectRubbingStateMachine::DirectRubbingStateMachine(RubbingControllInterface& controller)
    : m_impl(new DirectRubbingStateMachineImpl(controller)) {}
// Frees the states together with the machine; the controller is left alone.
DirectRubbingStateMachine::~DirectRubbingStateMachine() { delete m_impl; }
void DirectRubbingStateMachine::start() { m_impl->initiate(); }
void DirectRubbingStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void DirectRubbingStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

}  // namespace VarevoRazo
