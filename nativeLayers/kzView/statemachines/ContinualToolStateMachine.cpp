/*
 * Follows a drag that may cross targets many times, moving between the not-over and over states as
 * the controller's hit test changes. Each move is an EvDrag tested against the current state, so
 * enteringTarget and exitingTarget fire on the edges and not on every move. A release from either
 * dragging state calls droppingTool and returns to idle. The machine must be started before moves
 * or releases are passed in.
 */
#include "nativeLayers/kzView/statemachines/ContinualToolStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/ToolEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct ContinualToolIdle;
struct ContinualToolNotOverTarget;
struct ContinualToolOverTarget;

// Gives the states their only way to the controller, which is borrowed and has to live as long as
// the machine.
class ContinualToolStateMachineImpl
    : public StrictStateMachine<ContinualToolStateMachineImpl, ContinualToolIdle> {
public:
    explicit ContinualToolStateMachineImpl(ContinualToolControllInterface& controller)
        : m_controller(controller) {}

    void notifyStateChange(ContinualToolState::Enum state) { m_controller.notifyStateChange(state); }
    void enteringTarget() { m_controller.enteringTarget(); }
    void exitingTarget() { m_controller.exitingTarget(); }
    void droppingTool() { m_controller.droppingTool(); }
    bool isToolOverTarget() { return m_controller.isToolOverTarget(); }

private:
    ContinualToolControllInterface& m_controller;
};

// Leaving idle makes no hit test: if the tool is picked up on a target, the first move reports
// NotOverTarget and the second one calls enteringTarget.
struct ContinualToolIdle : sc::state<ContinualToolIdle, ContinualToolStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvDrag, ContinualToolNotOverTarget>, sc::custom_reaction<EvRelease>>;

    explicit ContinualToolIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(ContinualToolState::ContinualToolIdle);
    }
    sc::result react(const EvRelease&) { return discard_event(); }
};

struct ContinualToolNotOverTarget : sc::state<ContinualToolNotOverTarget, ContinualToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ContinualToolNotOverTarget(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(ContinualToolState::ContinualToolNotOverTarget);
    }
    // Moves that stay off the targets are discarded, which keeps this state object and sends no
    // new notification.
    sc::result react(const EvDrag&) {
        if (!outermost_context().isToolOverTarget()) return discard_event();
        outermost_context().enteringTarget();
        return transit<ContinualToolOverTarget>();
    }
    sc::result react(const EvRelease&) {
        outermost_context().droppingTool();
        return transit<ContinualToolIdle>();
    }
};

struct ContinualToolOverTarget : sc::state<ContinualToolOverTarget, ContinualToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ContinualToolOverTarget(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(ContinualToolState::ContinualToolOverTarget);
    }
    // The test is the reverse of the one in ContinualToolNotOverTarget. With hit tests of yes,
    // yes, no here, the first two moves do nothing and the third calls exitingTarget.
    sc::result react(const EvDrag&) {
        if (outermost_context().isToolOverTarget()) return discard_event();
        outermost_context().exitingTarget();
        return transit<ContinualToolNotOverTarget>();
    }
    sc::result react(const EvRelease&) {
        // A release over a target first closes the open enteringTarget, then drops the tool, so
        // work begun on entry is ended before the drop is handled.
        outermost_context().exitingTarget();
        outermost_context().droppingTool();
        return transit<ContinualToolIdle>();
    }
};

ContinualToolStateMachine::ContinualToolStateMachine(ContinualToolControllInterface& controller)
    : m_impl(new ContinualToolStateMachineImpl(controller)) {}
ContinualToolStateMachine::~ContinualToolStateMachine() { delete m_impl; }
// Enters ContinualToolIdle, so the controller receives its first notifyStateChange during this
// call and not during construction.
void ContinualToolStateMachine::start() { m_impl->initiate(); }
void ContinualToolStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void ContinualToolStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

}  // namespace VarevoRazo
