/*
 * Ties a manager's reference to the lifetime of the root's user object.
 */
#include "engine/layout/AnimationManagerLink.h"

#include "engine/layout/AnimationManager.h"

namespace engine {

AnimationManagerLink::AnimationManagerLink(AnimationManager* manager) : m_manager(manager) {
    m_manager->retain();
}

AnimationManagerLink::~AnimationManagerLink() {
    // Must precede the release, which may destroy the manager.
    m_manager->forgetRootNode();
    m_manager->release();
}

AnimationManager* AnimationManagerLink::getManager() const { return m_manager; }

}  // namespace engine
