/*
 * Wraps an engine animation manager together with its root node, retaining both for the wrapper's
 * whole life. Playback calls and queries are forwarded to the engine manager. Completions travel
 * the other way: the wrapper is the manager's delegate and passes them to the view controller,
 * which it does not retain, until detachController cuts that link.
 */
#include "kzs/view/KZCCBAnimationManager.h"

#include <algorithm>

#include "engine/layout/AnimationManager.h"
#include "engine/nodes/Node.h"
#include "kzs/view/KZViewController.h"

KZCCBAnimationManager* KZCCBAnimationManager::create(engine::AnimationManager* manager,
                                                     KZViewController* controller) {
    return engine::createAutoreleased<KZCCBAnimationManager>(manager, controller);
}

KZCCBAnimationManager::KZCCBAnimationManager(engine::AnimationManager* manager, KZViewController* controller)
    : m_manager(manager), m_rootNode(manager->getRootNode()), m_controller(controller) {
    m_manager->retain();
    // KZAnimationRegistry::prune relies on the wrapper holding exactly one reference to the root.
    m_rootNode->retain();
    m_manager->setDelegate(this);
}

KZCCBAnimationManager::~KZCCBAnimationManager() {
    // Another delegate may have been set since, and it must stay; only this object's own
    // registration is cleared, so the manager is not left pointing at a destroyed wrapper.
    if (m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
    m_manager->release();
    m_rootNode->release();
}

engine::Node* KZCCBAnimationManager::getRootNode() const { return m_rootNode; }

const std::string& KZCCBAnimationManager::getDocumentName() const { return m_manager->getDocumentName(); }

bool KZCCBAnimationManager::hasSequence(const std::string& name) const {
    return m_manager->hasSequence(name);
}

std::vector<std::string> KZCCBAnimationManager::getSequenceNames() const {
    return m_manager->getSequenceNames();
}

std::vector<CCBSequence> KZCCBAnimationManager::getSequences() const {
    const std::vector<std::string> names = m_manager->getSequenceNames();
    // An id is the name's index in names. With "idle" and "open", where only "open" is chained, to
    // "idle", "open" gets id 1 and chained id 0, and "idle" gets id 0 and NO_CHAIN. A chained name
    // that is not in the list gives NO_CHAIN too.
    const auto idOf = [&names](const std::string& name) {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? CCBSequence::NO_CHAIN : static_cast<int>(found - names.begin());
    };
    std::vector<CCBSequence> sequences;
    for (const std::string& name : names) {
        const std::string chained = m_manager->getChainedSequenceName(name);
        sequences.push_back({name, idOf(name), m_manager->getSequenceDuration(name),
                             chained.empty() ? CCBSequence::NO_CHAIN : idOf(chained)});
    }
    return sequences;
}

const std::string& KZCCBAnimationManager::getAutoPlaySequenceName() const {
    return m_manager->getAutoPlaySequenceName();
}

const std::string& KZCCBAnimationManager::getRunningSequenceName() const {
    return m_manager->getRunningSequenceName();
}

bool KZCCBAnimationManager::isRunning(const std::string& name) const {
    // An empty name never counts as running, even when the running name is empty as well.
    return !name.empty() && getRunningSequenceName() == name;
}

bool KZCCBAnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    return m_manager->runAnimationsForSequenceNamed(name);
}

bool KZCCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name,
                                                                       float tweenDuration) {
    return m_manager->runAnimationsForSequenceNamedTweenDuration(name, tweenDuration);
}

void KZCCBAnimationManager::stopAnimation() { m_manager->stopAnimation(); }

void KZCCBAnimationManager::resetAnimations(const std::string& sequence, bool toEnd) {
    // Only the timeline now running is reset; any other name is ignored.
    if (isRunning(sequence)) m_manager->resetSequence(sequence, toEnd);
}

void KZCCBAnimationManager::completedAnimationSequenceNamed(const std::string& name) {
    if (!m_controller) return;
    retain();  // the controller's handling may unregister this manager
    m_controller->completedAnimationSequenceNamed(this, name);
    // This may destroy the object, so no member may be touched after it.
    release();
}

// From here on completions are dropped and the controller pointer is not used again, so the
// wrapper may outlive its controller.
void KZCCBAnimationManager::detachController() { m_controller = nullptr; }
