/*
 * Drives a tool that picks up a target and carries it to the tray or drops it. Moves are checked
 * against the target while the tool is empty and against the tray while it is loaded. The
 * controller gets no separate calls for pickup, drop or delivery; the state changes are the whole
 * report. TargetDropped and TargetOnTray exist for that report alone and move on within the same
 * process_event call. start() has to be called before any move or release.
 */
#include "nativeLayers/kzView/statemachines/ExtractionStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/ToolEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

// Leaves a passing state once the event that led there is done.
struct EvRestart : sc::event<EvRestart> {};

struct ExtractionToolIdle;
struct ToolEmpty;
struct ToolWithTarget;
struct TargetDropped;
struct TargetOnTray;

class ExtractionStateMachineImpl : public StrictStateMachine<ExtractionStateMachineImpl, ExtractionToolIdle> {
public:
    explicit ExtractionStateMachineImpl(ExtractionControllInterface& controller) : m_controller(controller) {}

    void reportState(ExtractionState::Enum state) { m_controller.notifyStateChange(state); }
    bool isToolOnTarget() const { return m_controller.isToolOnTarget(); }
    bool isToolOnTray() const { return m_controller.isToolOnTray(); }

private:
    ExtractionControllInterface& m_controller;
};

// A move leaves idle without testing for a target, so the earliest pickup is on the second move.
struct ExtractionToolIdle : sc::state<ExtractionToolIdle, ExtractionStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, ToolEmpty>, sc::custom_reaction<EvRelease>>;

    explicit ExtractionToolIdle(my_context context) : my_base(context) {
        outermost_context().reportState(ExtractionState::ExtractionToolIdle);
    }
    sc::result react(const EvRelease&) { return discard_event(); }
};

struct ToolEmpty : sc::state<ToolEmpty, ExtractionStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, ExtractionToolIdle>>;

    explicit ToolEmpty(my_context context) : my_base(context) {
        outermost_context().reportState(ExtractionState::ToolEmpty);
    }
    sc::result react(const EvDrag&) {
        return outermost_context().isToolOnTarget() ? transit<ToolWithTarget>() : discard_event();
    }
};

// From here a release means a lost target, while a move onto the tray means a delivered one; the
// tool stays loaded until one of them happens.
struct ToolWithTarget : sc::state<ToolWithTarget, ExtractionStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, TargetDropped>>;

    explicit ToolWithTarget(my_context context) : my_base(context) {
        outermost_context().reportState(ExtractionState::ToolWithTarget);
    }
    sc::result react(const EvDrag&) {
        return outermost_context().isToolOnTray() ? transit<TargetOnTray>() : discard_event();
    }
};

// Returns to idle because the tool itself was let go. One toolReleased call with a target thus
// reports 3 and then 0.
struct TargetDropped : sc::state<TargetDropped, ExtractionStateMachineImpl> {
    using reactions = sc::transition<EvRestart, ExtractionToolIdle>;

    explicit TargetDropped(my_context context) : my_base(context) {
        outermost_context().reportState(ExtractionState::TargetDropped);
        // A constructor cannot transit, so the event is queued and handled after this state is
        // fully entered.
        post_event(EvRestart());
    }
};

// Returns to ToolEmpty and not to idle, since the tool is still held and can fetch another target
// in the same drag. One toolMoved call onto the tray reports 4 and then 1.
struct TargetOnTray : sc::state<TargetOnTray, ExtractionStateMachineImpl> {
    using reactions = sc::transition<EvRestart, ToolEmpty>;

    explicit TargetOnTray(my_context context) : my_base(context) {
        outermost_context().reportState(ExtractionState::TargetOnTray);
        post_event(EvRestart());
    }
};

ExtractionStateMachine::ExtractionStateMachine(ExtractionControllInterface& controller)
    : m_impl(new ExtractionStateMachineImpl(controller)) {}
ExtractionStateMachine::~ExtractionStateMachine() { delete m_impl; }
void ExtractionStateMachine::start() { m_impl->initiate(); }
// Also drains the queue before returning, so the caller does not find the machine resting in a
// passing state.
void ExtractionStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void ExtractionStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

}  // namespace VarevoRazo
