/*
 * Drives a timer's percentage between two values fixed at construction, without reading the
 * timer's own value.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), m_from(fromPercentage), m_to(toPercentage) {}

void ProgressFromTo::update(float progress) {
    // On a node that is not a ProgressTimer the cast gives null, and the action runs its time
    // without effect.
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(interpolate(m_from, m_to, progress));
}

}  // namespace engine
