/*
 * Sets the node's visible flag on every update, whatever the progress.
 */
#include "engine/actions/Show.h"

#include "engine/nodes/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) { m_target->setVisible(true); }

}  // namespace engine
