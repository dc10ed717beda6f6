/*
 * Gives the declared white and black constants their single definition.
 */
#include "engine/base/Color3B.h"

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};

}  // namespace engine
