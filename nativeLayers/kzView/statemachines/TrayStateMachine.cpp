/*
 * Drives a tray through hidden, entering, shown and exiting, and reports each state on entry.
 * enter() and exit() ask for a slide, while entered() and exited() announce that a slide has
 * ended; until then an opposite request is only remembered in a flag. When the slide ends, the
 * flag picks the next state, so the last request wins. start() has to run before the others, as it
 * enters the hidden state.
 */
#include "nativeLayers/kzView/statemachines/TrayStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct EvEnter : sc::event<EvEnter> {};
struct EvEntered : sc::event<EvEntered> {};
struct EvExit : sc::event<EvExit> {};
struct EvExited : sc::event<EvExited> {};

struct Hidden;
struct Entering;
struct Shown;
struct Exiting;

class TrayStateMachineImpl : public StrictStateMachine<TrayStateMachineImpl, Hidden> {
public:
    explicit TrayStateMachineImpl(TrayControllInterface& controller) : m_controller(controller) {}

    void reportState(TrayState::Enum state) { m_controller.notifyStateChange(state); }

private:
    TrayControllInterface& m_controller;
};

// Takes nothing but an enter request; an exit sent here raises the strict alert.
struct Hidden : sc::state<Hidden, TrayStateMachineImpl> {
    using reactions = sc::transition<EvEnter, Entering>;

    explicit Hidden(my_context context) : my_base(context) {
        outermost_context().reportState(TrayState::Hidden);
    }
};

struct Entering : sc::state<Entering, TrayStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvEnter>, sc::custom_reaction<EvEntered>,
                                       sc::custom_reaction<EvExit>>;

    explicit Entering(my_context context) : my_base(context) {
        outermost_context().reportState(TrayState::Entering);
    }
    // Cancels an exit asked for earlier in the same slide: enter, exit, enter, entered ends in
    // Shown.
    sc::result react(const EvEnter&) {
        m_exitPending = false;
        return discard_event();
    }
    sc::result react(const EvEntered&);
    sc::result react(const EvExit&) {
        m_exitPending = true;
        return discard_event();
    }

    // Lives in the state object, so each new slide starts with no exit waiting.
    bool m_exitPending = false;
};

struct Shown : sc::state<Shown, TrayStateMachineImpl> {
    using reactions = sc::transition<EvExit, Exiting>;

    explicit Shown(my_context context) : my_base(context) {
        outermost_context().reportState(TrayState::Shown);
    }
};

struct Exiting : sc::state<Exiting, TrayStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvEnter>, sc::custom_reaction<EvExit>,
                                       sc::custom_reaction<EvExited>>;

    explicit Exiting(my_context context) : my_base(context) {
        outermost_context().reportState(TrayState::Exiting);
    }
    // Remembered until exited() arrives, and dropped again by a later exit.
    sc::result react(const EvEnter&) {
        m_enterPending = true;
        return discard_event();
    }
    sc::result react(const EvExit&) {
        m_enterPending = false;
        return discard_event();
    }
    sc::result react(const EvExited&) {
        // With an enter waiting, the machine goes straight to Entering and Hidden is not reported.
        if (m_enterPending) return transit<Entering>();
        return transit<Hidden>();
    }

    bool m_enterPending = false;
};

// Defined after Shown and Exiting, where both are complete types. The sequence enter, exit,
// entered reports 1 and then 3, skipping Shown.
sc::result Entering::react(const EvEntered&) {
    if (m_exitPending) return transit<Exiting>();
    return transit<Shown>();
}

TrayStateMachine::TrayStateMachine(TrayControllInterface& controller)
    : m_impl(new TrayStateMachineImpl(controller)) {}
TrayStateMachine::~TrayStateMachine() { delete m_impl; }
void TrayStateMachine::start() { m_impl->initiate(); }
void TrayStateMachine::enter() { m_impl->process_event(EvEnter()); }
void TrayStateMachine::entered() { m_impl->process_event(EvEntered()); }
void TrayStateMachine::exit() { m_impl->process_event(EvExit()); }
void TrayStateMachine::exited() { m_impl->process_event(EvExited()); }

}  // namespace VarevoRazo
