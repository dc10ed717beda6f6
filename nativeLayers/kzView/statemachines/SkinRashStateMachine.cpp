/*
 * Turns ointment drags, releases, rubs and aborts into a three-state sequence and tells a
 * controller about each state entered. The public class wraps each call in an event and hands it
 * to a Boost.Statechart machine, whose active state decides what happens. A first drag picks the
 * ointment up, a later drag that touches the rash starts the rubbing, and rubs on the zoomed-in
 * rash count up to a target. start() must come first, since it enters idle. An event the active
 * state does not list raises the StrictStateMachine alert.
 */
#include "nativeLayers/kzView/statemachines/SkinRashStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

#include "nativeLayers/kzView/statemachines/StrictStateMachine.h"
#include "nativeLayers/kzView/statemachines/ToolEvents.h"

namespace sc = boost::statechart;

namespace VarevoRazo {

struct EvRub : sc::event<EvRub> {};
struct EvAbort : sc::event<EvAbort> {};

struct OintmentIdle;
struct HoldingOintment;
struct RubbingOintment;

class SkinRashStateMachineImpl : public StrictStateMachine<SkinRashStateMachineImpl, OintmentIdle> {
public:
    explicit SkinRashStateMachineImpl(SkinRashControllInterface& controller) : m_controller(controller) {}
    virtual ~SkinRashStateMachineImpl() = default;

    virtual void notifyStateChange(SkinRashState::Enum state) { m_controller.notifyStateChange(state); }
    virtual void handleRashRub(int rubs) { m_controller.handleRashRub(rubs); }
    virtual void notifyRubbingAbortion() { m_controller.notifyRubbingAbortion(); }
    virtual bool isTouchingSkinRash() { return m_controller.isTouchingSkinRash(); }
    virtual bool isTouchingZoomedinSkinRash() { return m_controller.isTouchingZoomedinSkinRash(); }
    virtual int getTargetRashRubsCount() { return m_controller.getTargetRashRubsCount(); }

private:
    // Held by reference, so the controller has to stay alive for as long as events are sent.
    SkinRashControllInterface& m_controller;
};

// Release and rub are listed here just to be discarded: they can still arrive after the last rub
// or an abort has led back to idle, and unlisted they would raise the alert.
struct OintmentIdle : sc::state<OintmentIdle, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, HoldingOintment>,
                                       sc::custom_reaction<EvRelease>, sc::custom_reaction<EvRub>>;

    explicit OintmentIdle(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(SkinRashState::OintmentIdle);
    }
    sc::result react(const EvRelease&) { return discard_event(); }
    sc::result react(const EvRub&) { return discard_event(); }
};

struct HoldingOintment : sc::state<HoldingOintment, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, OintmentIdle>>;

    explicit HoldingOintment(my_context context) : my_base(context) {
        outermost_context().notifyStateChange(SkinRashState::HoldingOintment);
    }
    sc::result react(const EvDrag&) {
        return outermost_context().isTouchingSkinRash() ? transit<RubbingOintment>() : discard_event();
    }
};

struct RubbingOintment : sc::state<RubbingOintment, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvRub>, sc::custom_reaction<EvAbort>>;

    // The target is read once, before the state is reported, so a count the controller changes in
    // notifyStateChange comes too late for this round.
    explicit RubbingOintment(my_context context)
        : my_base(context), m_target(outermost_context().getTargetRashRubsCount()) {
        outermost_context().notifyStateChange(SkinRashState::RubbingOintment);
    }
    sc::result react(const EvRub&) {
        if (!outermost_context().isTouchingZoomedinSkinRash()) return discard_event();
        outermost_context().handleRashRub(++m_rubs);
        // The count is reported before it is compared: a target of 3 gives 1, 2, 3 and then idle,
        // while a target of 0 still takes one rub.
        return m_rubs >= m_target ? transit<OintmentIdle>() : discard_event();
    }
    sc::result react(const EvAbort&) {
        outermost_context().notifyRubbingAbortion();
        return transit<OintmentIdle>();
    }

    int m_target;
    // Starts at 0 on each entry, because a transition builds a new state object.
    int m_rubs = 0;
};

SkinRashStateMachine::SkinRashStateMachine(SkinRashControllInterface& controller)
    : m_impl(new SkinRashStateMachineImpl(controller)) {}
SkinRashStateMachine::~SkinRashStateMachine() { delete m_impl; }
void SkinRashStateMachine::start() { m_impl->initiate(); }
void SkinRashStateMachine::ointmentMoved() { m_impl->process_event(EvDrag()); }
void SkinRashStateMachine::ointmentReleased() { m_impl->process_event(EvRelease()); }
void SkinRashStateMachine::rashRubbed() { m_impl->process_event(EvRub()); }
void SkinRashStateMachine::rubbingAborted() { m_impl->process_event(EvAbort()); }

}  // namespace VarevoRazo
