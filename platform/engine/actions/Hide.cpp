/*
 * Clears the node's visible flag on every update, whatever the progress.
 */
#include "engine/actions/Hide.h"

#include "engine/nodes/Node.h"

namespace engine {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) { m_target->setVisible(false); }

}  // namespace engine
