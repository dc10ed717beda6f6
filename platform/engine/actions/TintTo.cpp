/*
 * Blends red, green and blue separately from the colour the node has at the start.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {
std::uint8_t channel(std::uint8_t from, std::uint8_t to, float progress) {
    // Worked out in float because eased progress can leave the byte range: 200 to 250 at progress
    // 1.2 gives 260, held to 255. Converting an out-of-range float to a byte would be undefined.
    // Rounding takes 127.5 to 128.
    float value = interpolate(static_cast<float>(from), static_cast<float>(to), progress);
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleased<TintTo>(duration, color);
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_to(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float progress) {
    m_target->setColor(Color3B{channel(m_from.r, m_to.r, progress), channel(m_from.g, m_to.g, progress),
                               channel(m_from.b, m_to.b, progress)});
}

}  // namespace engine
