/*
 * Declares the drag and release events for antiseptic and bandage that both wound machines react
 * to.
 */
#pragma once

#include <boost/statechart/event.hpp>

namespace VarevoRazo {

struct EvAntisepticDrag : boost::statechart::event<EvAntisepticDrag> {};
struct EvAnticepticRelease : boost::statechart::event<EvAnticepticRelease> {};
struct EvBandageDrag : boost::statechart::event<EvBandageDrag> {};
struct EvBandageRelease : boost::statechart::event<EvBandageRelease> {};

}  // namespace VarevoRazo
