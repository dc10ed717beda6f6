/*
 * Supplies ProgressFromTo with a start value read from the timer when the action starts.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/nodes/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    return createAutoreleased<ProgressTo>(duration, toPercentage);
}

ProgressTo::ProgressTo(float duration, float toPercentage) : ProgressFromTo(duration, 0, toPercentage) {}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the constructor's placeholder 0; for other node types update() does nothing, so
    // m_from is unused.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) m_from = timer->getPercentage();
}

}  // namespace engine
