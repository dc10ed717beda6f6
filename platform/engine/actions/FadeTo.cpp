/*
 * Moves a node's opacity from the value it has when the action starts, not when it is created, to
 * a fixed end value.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_to(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float progress) {
    // Eased progress may overshoot and carry the value past 255 or below 0, and casting such a
    // float to uint8_t is undefined, so it is clamped first.
    float opacity = std::clamp(std::round(interpolate(m_from, m_to, progress)), 0.0f, 255.0f);
    m_target->setOpacity(static_cast<std::uint8_t>(opacity));
}

}  // namespace engine
