#pragma once

#include "engine/nodes/Node.h"

namespace qxServices {

// The node the location front keeps as the target of a show-later timer; nothing in the game
// schedules one.
class LocationMgrHandlerTimer : public engine::Node {};

}  // namespace qxServices
