#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its actions one after the other; actions of no duration run at the moment their
// turn comes, several in one step when several are due.
class Sequence : public ActionGroup {
public:
    // Sequence::create(a, b, c), optionally closed by nullptr.
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithActions({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<double> m_starts;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace engine
