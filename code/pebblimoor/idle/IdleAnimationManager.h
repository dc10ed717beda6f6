#pragma once

#include <memory>
#include <string>
#include <vector>

class GameCharacterCallbacks;
class IdleAnimation;
namespace qxzorb {
class QXDictionary;
}

// Picks the pet's idle animation from the "IdleAnimations" rules, asked in priority order.
class IdleAnimationManager {
public:
    explicit IdleAnimationManager(GameCharacterCallbacks& callbacks);

    void init();
    bool build(qxzorb::QXDictionary* idles);

    // The animation of the first rule, lowest priority number first, that has one for the
    // mood value; empty, with description untouched, when none has.
    std::string getAnimation(int value, std::string& description) const;

private:
    void insertByPriority(const std::shared_ptr<IdleAnimation>& rule);

    std::vector<std::shared_ptr<IdleAnimation>> m_idleAnimations;
    GameCharacterCallbacks& m_callbacks;
};
