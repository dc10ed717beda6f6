/*
 * Builds the idle rules and keeps them sorted by ascending priority number, so that getAnimation
 * can return the first non-empty answer. init empties the list and belongs before a rebuild,
 * because build only adds to it.
 */
#include "code/pebblimoor/idle/IdleAnimationManager.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/idle/IdleAnimation.h"
#include "qxzorb/QXDictionary.h"

IdleAnimationManager::IdleAnimationManager(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void IdleAnimationManager::init() { m_idleAnimations.clear(); }

bool IdleAnimationManager::build(qxzorb::QXDictionary* idles) {
    if (!ConfigurationSection::hasEntries(idles)) return false;
    for (const std::string& key : idles->keys()) {
        qxzorb::QXDictionary* ruleDict =
            ConfigurationSection::entry(idles, key, "Idle Configuration Error", "idle");
        if (!ruleDict) return false;
        auto rule = std::make_shared<IdleAnimation>(key, m_callbacks);
        // A rule is inserted only after its own build, which reads the priority that places it. A
        // failure returns at once and leaves the rules inserted so far in the list.
        if (!rule->build(ruleDict)) return false;
        insertByPriority(rule);
    }
    return true;
}

// Before the first rule of a greater priority, so rules of equal priority keep their order.
void IdleAnimationManager::insertByPriority(const std::shared_ptr<IdleAnimation>& rule) {
    // upper_bound needs a list already sorted by this same comparison, which holds because rules
    // are inserted only here. With priorities 1, 2, 2, 5 a new 2 lands just before the 5.
    auto position = std::upper_bound(
        m_idleAnimations.begin(), m_idleAnimations.end(), rule,
        [](const auto& lhs, const auto& rhs) { return lhs->getPriority() < rhs->getPriority(); });
    m_idleAnimations.insert(position, rule);
}

std::string IdleAnimationManager::getAnimation(int value, std::string& description) const {
    for (const auto& rule : m_idleAnimations) {
        std::string animation = rule->getAnimation(value, description);
        if (!animation.empty()) return animation;
    }
    return "";
}
