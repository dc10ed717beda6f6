/*
 * Runs one drag as a Boost.Statechart machine: toolMoved and toolReleased become EvDrag and
 * EvRelease, and the active state object decides what each one means. The states hold no data;
 * through outermost_context() they ask the controller for hit tests and report back to it. Each
 * state announces itself from its constructor, so a change of state is also a notification.
 * start() has to come first, because initiate() is what enters ToolIdle.
 */
#include "nativeLayers/kzView/statemachines/BasicToolStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/ToolEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct ToolIdle;
struct ToolNotOverTarget;
struct ToolOverTarget;

// Borrows the controller by reference, so the controller must outlive the machine.
class BasicToolStateMachineImpl : public StrictStateMachine<BasicToolStateMachineImpl, ToolIdle> {
public:
    explicit BasicToolStateMachineImpl(BasicToolControllInterface& controller) : m_controller(controller) {}

    void notifyStateChange(BasicToolState::Enum state) { m_controller.notifyStateChange(state); }
    bool isToolOverTarget() { return m_controller.isToolOverTarget(); }
    void enteringTarget() { m_controller.enteringTarget(); }
    void droppingTool() { m_controller.droppingTool(); }

private:
    BasicToolControllInterface& m_controller;
};

// The first move goes to ToolNotOverTarget without a hit test, so a drag that begins on a target
// needs a second move to enter it.
struct ToolIdle : sc::state<ToolIdle, BasicToolStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvDrag, ToolNotOverTarget>, sc::custom_reaction<EvRelease>>;

    explicit ToolIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BasicToolState::ToolIdle);
    }
    sc::result react(const EvRelease&) { return discard_event(); }
};

struct ToolNotOverTarget : sc::state<ToolNotOverTarget, BasicToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ToolNotOverTarget(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BasicToolState::ToolNotOverTarget);
    }
    sc::result react(const EvDrag&) {
        if (!outermost_context().isToolOverTarget()) return discard_event();
        // Called before transit, which destroys this state and constructs ToolOverTarget, so the
        // controller hears enteringTarget ahead of the new state.
        outermost_context().enteringTarget();
        return transit<ToolOverTarget>();
    }
    sc::result react(const EvRelease&) {
        outermost_context().droppingTool();
        return transit<ToolIdle>();
    }
};

// Moves are swallowed here without a hit test, so enteringTarget comes at most once per drag.
// Release goes back to idle without calling droppingTool.
struct ToolOverTarget : sc::state<ToolOverTarget, BasicToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, ToolIdle>>;

    explicit ToolOverTarget(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BasicToolState::ToolOverTarget);
    }
    sc::result react(const EvDrag&) { return discard_event(); }
};

BasicToolStateMachine::BasicToolStateMachine(BasicToolControllInterface& controller)
    : m_impl(new BasicToolStateMachineImpl(controller)) {}
BasicToolStateMachine::~BasicToolStateMachine() { delete m_impl; }
void BasicToolStateMachine::start() { m_impl->initiate(); }
void BasicToolStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void BasicToolStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

}  // namespace VarevoRazo
