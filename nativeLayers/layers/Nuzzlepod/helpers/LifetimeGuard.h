#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

// For a helper that runs a delayed call as an action on a scene node: the node may outlive
// the helper, so the call does nothing once its guard is gone.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    // Runs call on node after delay seconds, unless the guard has gone by then. A null node is
    // refused with an assertion.
    void runLater(engine::Node* node, float delay, std::function<void()> call) const;

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
