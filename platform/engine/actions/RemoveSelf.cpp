/*
 * Detaches the node from its parent on update, handing on the cleanup choice made at construction.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/nodes/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

RemoveSelf::RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}

void RemoveSelf::update(float) { m_target->removeFromParentAndCleanup(m_cleanup); }

}  // namespace engine
