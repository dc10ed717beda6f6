/*
 * Runs a two-tool sequence: the x-ray is moved until it finds a fracture, and only then can a cast
 * be moved onto it. Each tool has its own events, and the reaction list of each state sets which
 * of them count at that stage. Hit tests are put to the controller during moves, and finds and
 * placements are reported to it before the state changes. Placing the cast returns the machine to
 * Idle, ready for the next search. start() must be called before the first event.
 */
#include "nativeLayers/kzView/statemachines/FractureStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

// Events carry no position; the states ask the controller where the tools are.
struct EvXrayMoved : sc::event<EvXrayMoved> {};
struct EvXrayDropped : sc::event<EvXrayDropped> {};
struct EvCancelCast : sc::event<EvCancelCast> {};
struct EvCastMoved : sc::event<EvCastMoved> {};
struct EvCastDropped : sc::event<EvCastDropped> {};

struct Idle;
struct XrayMoving;
struct FractureFound;
struct CastMoving;

class FractureStateMachineImpl : public StrictStateMachine<FractureStateMachineImpl, Idle> {
public:
    explicit FractureStateMachineImpl(FracturesControllInterface& controller) : m_controller(controller) {}

    void reportState(FractureState::Enum state) { m_controller.reportState(state); }
    bool isXrayOnFracture() { return m_controller.isXrayOnFracture(); }
    bool isCastOnFracture() { return m_controller.isCastOnFracture(); }
    void reportXrayOnFracture() { m_controller.reportXrayOnFracture(); }
    void reportCastOnFracture() { m_controller.reportCastOnFracture(); }
    void hideTray() { m_controller.hideTray(); }

private:
    FracturesControllInterface& m_controller;
};

// Cast events have no reaction here, so a cast cannot be started before a fracture has been found.
struct Idle : sc::state<Idle, FractureStateMachineImpl> {
    using reactions = sc::transition<EvXrayMoved, XrayMoving>;

    explicit Idle(my_context context) : my_base(context) {
        outermost_context().reportState(FractureState::Idle);
    }
};

struct XrayMoving : sc::state<XrayMoving, FractureStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvXrayMoved>, sc::transition<EvXrayDropped, Idle>>;

    explicit XrayMoving(my_context context) : my_base(context) {
        outermost_context().reportState(FractureState::XrayMoving);
    }
    // The find is reported while XrayMoving is still active, so reportXrayOnFracture reaches the
    // controller before the FractureFound state does.
    sc::result react(const EvXrayMoved&) {
        if (!outermost_context().isXrayOnFracture()) return discard_event();
        outermost_context().reportXrayOnFracture();
        return transit<FractureFound>();
    }
};

// Waits for a choice: moving the cast goes on, cancelling gives up, and moving the x-ray resumes
// the search.
struct FractureFound : sc::state<FractureFound, FractureStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvCastMoved, CastMoving>,
                                       sc::transition<EvCancelCast, Idle>, sc::custom_reaction<EvXrayMoved>>;

    explicit FractureFound(my_context context) : my_base(context) {
        outermost_context().reportState(FractureState::FractureFound);
    }
    sc::result react(const EvXrayMoved&) {
        // Called only on this way out; starting or cancelling the cast leaves without it.
        outermost_context().hideTray();
        return transit<XrayMoving>();
    }
};

// A cast dropped off the fracture goes back to FractureFound, so it can be tried again without
// another x-ray search.
struct CastMoving : sc::state<CastMoving, FractureStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvCastMoved>, sc::transition<EvCastDropped, FractureFound>>;

    explicit CastMoving(my_context context) : my_base(context) {
        outermost_context().reportState(FractureState::CastMoving);
    }
    // As the move that entered CastMoving was not tested, the cast can be placed from its second
    // move on. Success goes to Idle and not to FractureFound, because this fracture is done.
    sc::result react(const EvCastMoved&) {
        if (!outermost_context().isCastOnFracture()) return discard_event();
        outermost_context().reportCastOnFracture();
        return transit<Idle>();
    }
};

FractureStateMachine::FractureStateMachine(FracturesControllInterface& controller)
    : m_impl(new FractureStateMachineImpl(controller)) {}
FractureStateMachine::~FractureStateMachine() { delete m_impl; }
void FractureStateMachine::start() { m_impl->initiate(); }
void FractureStateMachine::xrayMoved() { m_impl->process_event(EvXrayMoved()); }
void FractureStateMachine::xrayDropped() { m_impl->process_event(EvXrayDropped()); }
// Has a reaction only in FractureFound; CastMoving does not list it, so a cast in hand must be
// dropped first.
void FractureStateMachine::cancelCast() { m_impl->process_event(EvCancelCast()); }
void FractureStateMachine::castMoved() { m_impl->process_event(EvCastMoved()); }
void FractureStateMachine::castDropped() { m_impl->process_event(EvCastDropped()); }

}  // namespace VarevoRazo
