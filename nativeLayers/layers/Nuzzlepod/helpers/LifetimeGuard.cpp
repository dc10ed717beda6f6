/*
 * Wraps a delayed call so that it checks, at the moment it fires, whether the guard still exists.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/LifetimeGuard.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Alert.h"

void LifetimeGuard::runLater(engine::Node* node, float delay, std::function<void()> call) const {
    QX_ASSERT(node);
    if (!node) return;
    // The lambda must hold a weak pointer: a shared one would keep the token alive and the check
    // would always pass.
    std::weak_ptr<const bool> alive = m_alive;
    auto guarded = [alive, call = std::move(call)] {
        if (!alive.expired()) call();
    };
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(guarded)));
}
