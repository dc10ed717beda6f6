/*
 * Replaces only RotateBy's choice of path.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(float duration, float degrees) : RotateBy(duration, degrees) {}

void RotateTo::setPath(float start) {
    // From 350 to 10, the remainder -340 becomes a turn of 20, so the node passes 370 and then
    // ends on 10.
    float turn = std::fmod(m_given - start, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    m_turn = turn;
    m_end = m_given;
}

}  // namespace engine
