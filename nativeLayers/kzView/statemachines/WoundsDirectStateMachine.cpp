/*
 * Runs a wound treatment with two tools, antiseptic and bandage, from one idle state. The first
 * drag of a tool enters its holding state, and later drags there do the work: antiseptic on the
 * wound reports a remaining count, and a bandage over the tray counts as removed. The remaining
 * count is derived from the controller's answer at each such drag, so the controller has to lower
 * its own figure for the treatment to progress. Each public call becomes one event, and start()
 * must come before them to enter idle.
 */
#include "nativeLayers/kzView/statemachines/WoundsDirectStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/WoundEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct DirectWoundIdle;
struct DirectHoldingAnticeptic;
struct DirectHoldingBandage;

class WoundsDirectStateMachineImpl
    : public StrictStateMachine<WoundsDirectStateMachineImpl, DirectWoundIdle> {
public:
    explicit WoundsDirectStateMachineImpl(WoundsDirectControllInterface& controller)
        : m_controller(controller) {}
    virtual ~WoundsDirectStateMachineImpl() = default;

    virtual void notifyStateChange(WoundsDirectState::Enum state) { m_controller.notifyStateChange(state); }
    virtual void handleWoundRub(int remaining) { m_controller.handleWoundRub(remaining); }
    virtual void notifyBandageRemoved() { m_controller.notifyBandageRemoved(); }
    virtual void notifyBandageDropped() { m_controller.notifyBandageDropped(); }
    virtual bool isTouchingWound() { return m_controller.isTouchingWound(); }
    virtual bool isTouchOverTray() { return m_controller.isTouchOverTray(); }
    virtual int getTargetWoundRubsCount() { return m_controller.getTargetWoundRubsCount(); }

private:
    WoundsDirectControllInterface& m_controller;
};

// Releases are discarded because the finger can lift after a finished count or a removed bandage
// has already returned the machine to idle.
struct DirectWoundIdle : sc::state<DirectWoundIdle, WoundsDirectStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvAntisepticDrag, DirectHoldingAnticeptic>,
                         sc::transition<EvBandageDrag, DirectHoldingBandage>,
                         sc::custom_reaction<EvAnticepticRelease>, sc::custom_reaction<EvBandageRelease>>;

    explicit DirectWoundIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsDirectState::DirectWoundIdle);
    }
    sc::result react(const EvAnticepticRelease&) { return discard_event(); }
    sc::result react(const EvBandageRelease&) { return discard_event(); }
};

struct DirectHoldingAnticeptic : sc::state<DirectHoldingAnticeptic, WoundsDirectStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvAntisepticDrag>,
                                       sc::transition<EvAnticepticRelease, DirectWoundIdle>>;

    explicit DirectHoldingAnticeptic(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsDirectState::DirectHoldingAnticeptic);
    }
    // The drag that entered this state was not tested against the wound; the ones that follow are.
    sc::result react(const EvAntisepticDrag&) {
        WoundsDirectStateMachineImpl& machine = outermost_context();
        if (!machine.isTouchingWound()) return discard_event();
        // Asked afresh at each drag over the wound, not counted down here: an answer of 3 reports
        // 2 and stays, an answer of 1 reports 0 and ends. An answer of 0 would report -1 and end
        // too.
        m_remaining = machine.getTargetWoundRubsCount() - 1;
        machine.handleWoundRub(m_remaining);
        // The report goes out before the transition, as transit destroys this state and
        // m_remaining with it.
        return m_remaining < 1 ? transit<DirectWoundIdle>() : discard_event();
    }

    int m_remaining = 0;
};

struct DirectHoldingBandage : sc::state<DirectHoldingBandage, WoundsDirectStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvBandageDrag>, sc::custom_reaction<EvBandageRelease>>;

    explicit DirectHoldingBandage(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsDirectState::DirectHoldingBandage);
    }
    sc::result react(const EvBandageDrag&) {
        if (!outermost_context().isTouchOverTray()) return discard_event();
        // Told before the transition, so the controller hears of the removal ahead of the idle
        // report.
        outermost_context().notifyBandageRemoved();
        return transit<DirectWoundIdle>();
    }
    // Reached when the bandage is let go before a drag found it over the tray; the tray is not
    // asked about here.
    sc::result react(const EvBandageRelease&) {
        outermost_context().notifyBandageDropped();
        return transit<DirectWoundIdle>();
    }
};

WoundsDirectStateMachine::WoundsDirectStateMachine(WoundsDirectControllInterface& controller)
    : m_impl(new WoundsDirectStateMachineImpl(controller)) {}
WoundsDirectStateMachine::~WoundsDirectStateMachine() { delete m_impl; }
void WoundsDirectStateMachine::start() { m_impl->initiate(); }
void WoundsDirectStateMachine::antisepticMoved() { m_impl->process_event(EvAntisepticDrag()); }
void WoundsDirectStateMachine::antisepticReleased() { m_impl->process_event(EvAnticepticRelease()); }
void WoundsDirectStateMachine::bandageMoved() { m_impl->process_event(EvBandageDrag()); }
void WoundsDirectStateMachine::bandageReleased() { m_impl->process_event(EvBandageRelease()); }

}  // namespace VarevoRazo
