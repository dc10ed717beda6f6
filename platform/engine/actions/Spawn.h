#pragma once

#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionGroup {
public:
    // Spawn::create(a, b), optionally closed by nullptr.
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<bool> m_finished;
};

}  // namespace engine
