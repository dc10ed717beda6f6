#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class AnimationManager;
class Node;
}  // namespace engine

class KZCCBAnimationManager;
class KZViewController;

// The animation managers of the layouts a view controller loaded, by key: the root's
// "name" property, else its document name, made unique with "#2", "#3"... Each holds its
// document's root, so a registered timeline never plays on a freed node; a manager whose
// root nobody else holds any more (its layer was dropped) leaves at the next look-up.
class KZAnimationRegistry {
public:
    explicit KZAnimationRegistry(KZViewController* controller);
    ~KZAnimationRegistry();
    KZAnimationRegistry(const KZAnimationRegistry&) = delete;
    KZAnimationRegistry& operator=(const KZAnimationRegistry&) = delete;

    // The key it is kept under; a manager already kept keeps its key.
    std::string add(engine::AnimationManager* manager);
    // Drops the managers whose root is node or lies under it.
    void removeUnder(const engine::Node* node);
    void clear();

    KZCCBAnimationManager* get(const std::string& key);  // null when unknown
    std::vector<std::string> keys();                     // in key order
    std::vector<KZCCBAnimationManager*> managers();      // in key order
    // The manager with a timeline of that name: one whose root is on stage first.
    KZCCBAnimationManager* find(const std::string& sequence);
    // The manager of the nearest document around node (node included) with that timeline.
    KZCCBAnimationManager* findAround(const engine::Node* node, const std::string& sequence);
    // The managers whose root is node or lies under it.
    std::vector<KZCCBAnimationManager*> under(const engine::Node* node);

private:
    void prune();
    std::string uniqueKey(const std::string& wanted) const;
    void erase(std::map<std::string, KZCCBAnimationManager*>::iterator it);

    KZViewController* m_controller;
    std::map<std::string, KZCCBAnimationManager*> m_managers;
};
