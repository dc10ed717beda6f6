#pragma once

#include <boost/core/demangle.hpp>
#include <boost/statechart/event_base.hpp>
#include <boost/statechart/state_machine.hpp>
#include <string>
#include <typeinfo>

#include "kzs/diagnostics/Alert.h"

namespace VarevoRazo {

// A statechart machine that treats an event no state takes as a fault: it raises the
// framework alert "Error" naming the machine, the event and the state, and stays put.
template <class MostDerived, class InitialState>
class StrictStateMachine : public boost::statechart::state_machine<MostDerived, InitialState> {
public:
    void unconsumed_event(const boost::statechart::event_base& event) {
        KZS::qx_alert_user("Error", boost::core::demangle(typeid(MostDerived).name()) +
                                        " received an unexpected event " +
                                        boost::core::demangle(typeid(event).name()) + " while in state " +
                                        currentStateName() + "\n");
    }

private:
    std::string currentStateName() const {
        if (this->terminated()) return "none";
        return boost::core::demangle(typeid(*this->state_begin()).name());
    }
};

}  // namespace VarevoRazo
