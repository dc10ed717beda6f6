#pragma once

#include <boost/statechart/event.hpp>

namespace VarevoRazo {

// The finger moved the tool.
struct EvDrag : boost::statechart::event<EvDrag> {};
// The finger let go of the tool.
struct EvRelease : boost::statechart::event<EvRelease> {};

}  // namespace VarevoRazo
