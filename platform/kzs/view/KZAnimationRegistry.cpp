/*
 * Wraps each engine animation manager in a KZCCBAnimationManager and owns one reference to every
 * wrapper. The look-ups prune first, dropping wrappers whose root has no other holder, and every
 * removal goes through erase. Returned pointers are not retained, so a later look-up or removal
 * may free them.
 */
#include "kzs/view/KZAnimationRegistry.h"

#include "engine/layout/AnimationManager.h"
#include "engine/nodes/Node.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZCCBAnimationManager.h"

namespace {

// A null ancestor matches nothing, since the walk ends before null is compared.
bool isAtOrUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string wantedKey(const engine::AnimationManager* manager) {
    // The cast crosses from the node to its property bag; a root without one falls back to the
    // document name.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(manager->getRootNode());
    const std::string name = properties ? properties->getStringProperty("name") : std::string();
    return name.empty() ? manager->getDocumentName() : name;
}

}  // namespace

KZAnimationRegistry::KZAnimationRegistry(KZViewController* controller) : m_controller(controller) {}

KZAnimationRegistry::~KZAnimationRegistry() { clear(); }

std::string KZAnimationRegistry::add(engine::AnimationManager* manager) {
    prune();
    for (const auto& [key, kept] : m_managers) {
        // Roots are compared, not managers: a second manager over the same root gets the existing
        // key and is not wrapped.
        if (kept->getRootNode() == manager->getRootNode()) return key;
    }
    const std::string key = uniqueKey(wantedKey(manager));
    KZCCBAnimationManager* kept = KZCCBAnimationManager::create(manager, m_controller);
    // create returns an autoreleased object; this retain is the map's own reference, given back in
    // erase.
    kept->retain();
    m_managers.emplace(key, kept);
    return key;
}

void KZAnimationRegistry::removeUnder(const engine::Node* node) {
    for (auto it = m_managers.begin(); it != m_managers.end();) {
        // Taken before the erase, which invalidates it.
        auto next = std::next(it);
        if (isAtOrUnder(it->second->getRootNode(), node)) erase(it);
        it = next;
    }
}

void KZAnimationRegistry::clear() {
    while (!m_managers.empty()) erase(m_managers.begin());
}

KZCCBAnimationManager* KZAnimationRegistry::get(const std::string& key) {
    prune();
    auto it = m_managers.find(key);
    return it == m_managers.end() ? nullptr : it->second;
}

std::vector<std::string> KZAnimationRegistry::keys() {
    prune();
    std::vector<std::string> result;
    for (const auto& entry : m_managers) result.push_back(entry.first);
    return result;
}

std::vector<KZCCBAnimationManager*> KZAnimationRegistry::managers() {
    prune();
    std::vector<KZCCBAnimationManager*> result;
    for (const auto& entry : m_managers) result.push_back(entry.second);
    return result;
}

KZCCBAnimationManager* KZAnimationRegistry::find(const std::string& sequence) {
    KZCCBAnimationManager* offStage = nullptr;
    for (KZCCBAnimationManager* manager : managers()) {
        if (!manager->hasSequence(sequence)) continue;
        if (manager->getRootNode()->isRunning()) return manager;
        // Remembers the first match in key order, used only when no matching root is running.
        if (!offStage) offStage = manager;
    }
    return offStage;
}

KZCCBAnimationManager* KZAnimationRegistry::findAround(const engine::Node* node,
                                                       const std::string& sequence) {
    const std::vector<KZCCBAnimationManager*> kept = managers();
    // The outer loop climbs from node, so nearness decides before key order does.
    for (; node; node = node->getParent()) {
        for (KZCCBAnimationManager* manager : kept) {
            if (manager->getRootNode() == node && manager->hasSequence(sequence)) return manager;
        }
    }
    return nullptr;
}

std::vector<KZCCBAnimationManager*> KZAnimationRegistry::under(const engine::Node* node) {
    std::vector<KZCCBAnimationManager*> result;
    for (KZCCBAnimationManager* manager : managers()) {
        if (isAtOrUnder(manager->getRootNode(), node)) result.push_back(manager);
    }
    return result;
}

void KZAnimationRegistry::prune() {
    for (auto it = m_managers.begin(); it != m_managers.end();) {
        auto next = std::next(it);
        // The wrapper itself retains the root, so a count of 1 means that this reference is the
        // last one. A root retained anywhere else counts 2 or more and stays.
        if (it->second->getRootNode()->getReferenceCount() == 1) erase(it);
        it = next;
    }
}

std::string KZAnimationRegistry::uniqueKey(const std::string& wanted) const {
    std::string key = wanted;
    // With "menu" and "menu#2" taken, a third "menu" becomes "menu#3". Once "menu#2" has left, the
    // next one gets that key again.
    for (int n = 2; m_managers.count(key); ++n) key = wanted + "#" + std::to_string(n);
    return key;
}

void KZAnimationRegistry::erase(std::map<std::string, KZCCBAnimationManager*>::iterator it) {
    KZCCBAnimationManager* manager = it->second;
    // The entry leaves the map first, so nothing that the stop or the release sets off can find
    // the manager here. The controller is detached before the release because another holder may
    // keep the wrapper alive beyond it.
    m_managers.erase(it);
    manager->stopAnimation();
    manager->detachController();
    manager->release();
}
