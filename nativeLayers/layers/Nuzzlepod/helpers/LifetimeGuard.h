#pragma once

#include <functional>
#include <memory>

// For a helper that runs a delayed call as an action on a scene node: the node may outlive
// the helper, so the call it is handed does nothing once its guard is gone.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    std::function<void()> guard(std::function<void()> call) const {
        std::weak_ptr<const bool> alive = m_alive;
        return [alive, call = std::move(call)] {
            if (!alive.expired()) call();
        };
    }

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
