/*
 * Tracks two separate drags, one of a fresh band-aid and one of a used one, in a single
 * Boost.Statechart machine, so only one can be held at a time. Each public method turns into its
 * own event type, and BruiseIdle picks the holding state from the kind that moved. A hold ends on
 * release or when the controller's hit test succeeds: the bruise for a fresh band-aid, the tray
 * for a used one. Both ways lead back to BruiseIdle, and start() must run before the first event.
 */
#include "nativeLayers/kzView/statemachines/BruisesStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

// Fresh and used band-aids have separate events because the event type alone tells the states
// which one is being dragged.
struct EvMoveFreshBandAid : sc::event<EvMoveFreshBandAid> {};
struct EvReleaseFreshBandAid : sc::event<EvReleaseFreshBandAid> {};
struct EvMoveUsedBandAid : sc::event<EvMoveUsedBandAid> {};
struct EvReleaseUsedBandAid : sc::event<EvReleaseUsedBandAid> {};

struct BruiseIdle;
struct HoldingUsedBandAid;
struct HoldingFreshBandAid;

class BruisesStateMachineImpl : public StrictStateMachine<BruisesStateMachineImpl, BruiseIdle> {
public:
    explicit BruisesStateMachineImpl(BruisesControllInterface& controller) : m_controller(controller) {}
    virtual ~BruisesStateMachineImpl() = default;

    virtual void notifyStateChange(BruisesState::Enum state) { m_controller.notifyStateChange(state); }
    virtual void notifyBandAidAdheredToBruise() { m_controller.notifyBandAidAdheredToBruise(); }
    virtual void notifyBandAidRemoved() { m_controller.notifyBandAidRemoved(); }
    virtual void notifyUsedBandAidDropped() { m_controller.notifyUsedBandAidDropped(); }
    virtual bool isTouchingBruise() { return m_controller.isTouchingBruise(); }
    virtual bool isTouchOverTray() { return m_controller.isTouchOverTray(); }

private:
    BruisesControllInterface& m_controller;
};

// The move that starts a hold is not hit-tested; the test begins with the next move of the same
// band-aid.
struct BruiseIdle : sc::state<BruiseIdle, BruisesStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvMoveFreshBandAid, HoldingFreshBandAid>,
                                       sc::transition<EvMoveUsedBandAid, HoldingUsedBandAid>,
                                       sc::custom_reaction<EvReleaseFreshBandAid>,
                                       sc::custom_reaction<EvReleaseUsedBandAid>>;

    explicit BruiseIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BruisesState::BruiseIdle);
    }
    // A release can arrive after the hold has already ended by itself, on the bruise or over the
    // tray, so idle consumes it quietly.
    sc::result react(const EvReleaseFreshBandAid&) { return discard_event(); }
    sc::result react(const EvReleaseUsedBandAid&) { return discard_event(); }
};

struct HoldingUsedBandAid : sc::state<HoldingUsedBandAid, BruisesStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvMoveUsedBandAid>, sc::custom_reaction<EvReleaseUsedBandAid>>;

    explicit HoldingUsedBandAid(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BruisesState::HoldingUsedBandAid);
    }
    // Reaching the tray finishes the removal at once, without waiting for a release. The
    // notification precedes transit because transit destroys this state.
    sc::result react(const EvMoveUsedBandAid&) {
        if (!outermost_context().isTouchOverTray()) return discard_event();
        outermost_context().notifyBandAidRemoved();
        return transit<BruiseIdle>();
    }
    // Letting go before the tray was reached counts as a drop, which the controller hears as a
    // separate call from a removal.
    sc::result react(const EvReleaseUsedBandAid&) {
        outermost_context().notifyUsedBandAidDropped();
        return transit<BruiseIdle>();
    }
};

// Releasing away from the bruise has no call of its own; the controller learns of it only through
// the BruiseIdle state change.
struct HoldingFreshBandAid : sc::state<HoldingFreshBandAid, BruisesStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvMoveFreshBandAid>,
                                       sc::transition<EvReleaseFreshBandAid, BruiseIdle>>;

    explicit HoldingFreshBandAid(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(BruisesState::HoldingFreshBandAid);
    }
    sc::result react(const EvMoveFreshBandAid&) {
        if (!outermost_context().isTouchingBruise()) return discard_event();
        outermost_context().notifyBandAidAdheredToBruise();
        return transit<BruiseIdle>();
    }
};

BruisesStateMachine::BruisesStateMachine(BruisesControllInterface& controller)
    : m_impl(new BruisesStateMachineImpl(controller)) {}
BruisesStateMachine::~BruisesStateMachine() { delete m_impl; }
void BruisesStateMachine::start() { m_impl->initiate(); }
// Controller callbacks run before process_event returns, so a controller must not feed the machine
// another event from inside one.
void BruisesStateMachine::freshBandAidMoved() { m_impl->process_event(EvMoveFreshBandAid()); }
void BruisesStateMachine::freshBandAidDropped() { m_impl->process_event(EvReleaseFreshBandAid()); }
void BruisesStateMachine::usedBandAidMoved() { m_impl->process_event(EvMoveUsedBandAid()); }
void BruisesStateMachine::usedBandAidDropped() { m_impl->process_event(EvReleaseUsedBandAid()); }

}  // namespace VarevoRazo
