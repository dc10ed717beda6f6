/*
 * Guides the treatment of a wound with an antiseptic and a bandage, reporting each state to a
 * controller on entry. A first drag takes up a tool; a held bandage then ends with a drag over the
 * tray or a release, while a drag of the antiseptic onto the wound opens a separate rubbing state.
 * There, rubs on the zoomed-in wound are counted in the state object until the target or an abort
 * ends the round. Public calls become events for the active state, and start() must run first; an
 * event the active state does not list raises the strict alert.
 */
#include "nativeLayers/kzView/statemachines/WoundsStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/WoundEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct EvAntisepticRub : sc::event<EvAntisepticRub> {};
struct EvDisinfectionAbort : sc::event<EvDisinfectionAbort> {};

struct WoundIdle;
struct HoldingAnticeptic;
struct HoldingBandage;
struct ApplyingAntiseptic;

class WoundsStateMachineImpl : public StrictStateMachine<WoundsStateMachineImpl, WoundIdle> {
public:
    explicit WoundsStateMachineImpl(WoundsControllInterface& controller) : m_controller(controller) {}
    virtual ~WoundsStateMachineImpl() = default;

    virtual void notifyStateChange(WoundsState::Enum state) { m_controller.notifyStateChange(state); }
    virtual void handleWoundRub(int rubs) { m_controller.handleWoundRub(rubs); }
    virtual void notifyDisinfectionAbortion() { m_controller.notifyDisinfectionAbortion(); }
    virtual void notifyBandageRemoved() { m_controller.notifyBandageRemoved(); }
    virtual void notifyBandageDropped() { m_controller.notifyBandageDropped(); }
    virtual bool isTouchingWound() { return m_controller.isTouchingWound(); }
    virtual bool isTouchingZoomedinWound() { return m_controller.isTouchingZoomedinWound(); }
    virtual bool isTouchOverTray() { return m_controller.isTouchOverTray(); }
    virtual int getTargetWoundRubsCount() { return m_controller.getTargetWoundRubsCount(); }

private:
    WoundsControllInterface& m_controller;
};

// Both releases are consumed without effect, as the finger may lift after the last rub, an abort
// or a bandage removal has led back here.
struct WoundIdle : sc::state<WoundIdle, WoundsStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvAntisepticDrag, HoldingAnticeptic>,
                         sc::transition<EvBandageDrag, HoldingBandage>,
                         sc::custom_reaction<EvAnticepticRelease>, sc::custom_reaction<EvBandageRelease>>;

    explicit WoundIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsState::WoundIdle);
    }
    sc::result react(const EvAnticepticRelease&) { return discard_event(); }
    sc::result react(const EvBandageRelease&) { return discard_event(); }
};

struct HoldingAnticeptic : sc::state<HoldingAnticeptic, WoundsStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvAntisepticDrag>,
                                       sc::transition<EvAnticepticRelease, WoundIdle>>;

    explicit HoldingAnticeptic(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsState::HoldingAnticeptic);
    }
    // Contact is tested on later drags, so taking the antiseptic up needs one drag and starting to
    // rub needs at least one more.
    sc::result react(const EvAntisepticDrag&) {
        return outermost_context().isTouchingWound() ? transit<ApplyingAntiseptic>() : discard_event();
    }
};

struct HoldingBandage : sc::state<HoldingBandage, WoundsStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvBandageDrag>, sc::custom_reaction<EvBandageRelease>>;

    explicit HoldingBandage(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(WoundsState::HoldingBandage);
    }
    sc::result react(const EvBandageDrag&) {
        if (!outermost_context().isTouchOverTray()) return discard_event();
        outermost_context().notifyBandageRemoved();
        return transit<WoundIdle>();
    }
    // A release counts as a drop wherever the finger is, since only drags ask about the tray.
    sc::result react(const EvBandageRelease&) {
        outermost_context().notifyBandageDropped();
        return transit<WoundIdle>();
    }
};

// Lists neither drags nor releases, so a caller has to stop sending them once state 3 is reported,
// or the alert is raised.
struct ApplyingAntiseptic : sc::state<ApplyingAntiseptic, WoundsStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvAntisepticRub>, sc::custom_reaction<EvDisinfectionAbort>>;

    // my_base is set up first, which lets the initialiser reach the controller; the target read
    // here stays fixed for the round.
    explicit ApplyingAntiseptic(my_context context)
        : my_base(context), m_target(outermost_context().getTargetWoundRubsCount()) {
        outermost_context().notifyStateChange(WoundsState::ApplyingAntiseptic);
    }
    sc::result react(const EvAntisepticRub&) {
        if (!outermost_context().isTouchingZoomedinWound()) return discard_event();
        outermost_context().handleWoundRub(++m_rubs);
        // With a target of 2 the controller hears 1, 2 and then the idle state. A target of 0 or
        // less still takes one counted rub, because the check follows the count.
        return m_rubs >= m_target ? transit<WoundIdle>() : discard_event();
    }
    sc::result react(const EvDisinfectionAbort&) {
        // The abort is reported while this state is still active, ahead of the idle report.
        outermost_context().notifyDisinfectionAbortion();
        return transit<WoundIdle>();
    }

    int m_target;
    // A new round starts from 0, since leaving the state destroys its count.
    int m_rubs = 0;
};

WoundsStateMachine::WoundsStateMachine(WoundsControllInterface& controller)
    : m_impl(new WoundsStateMachineImpl(controller)) {}
// The active state goes down with the machine and reports nothing, as the states have no exit
// code.
WoundsStateMachine::~WoundsStateMachine() { delete m_impl; }
void WoundsStateMachine::start() { m_impl->initiate(); }
void WoundsStateMachine::antisepticMoved() { m_impl->process_event(EvAntisepticDrag()); }
void WoundsStateMachine::antisepticReleased() { m_impl->process_event(EvAnticepticRelease()); }
void WoundsStateMachine::antisepticRubbed() { m_impl->process_event(EvAntisepticRub()); }
void WoundsStateMachine::disinfectionAborted() { m_impl->process_event(EvDisinfectionAbort()); }
void WoundsStateMachine::bandageMoved() { m_impl->process_event(EvBandageDrag()); }
void WoundsStateMachine::bandageReleased() { m_impl->process_event(EvBandageRelease()); }

}  // namespace VarevoRazo
