/*
 * Changes only how ScaleTo gets its end scales; the interpolation is inherited.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY) : ScaleTo(duration, factorX, factorY) {}

void ScaleBy::setEnd(float startX, float startY) {
    // Starting at scale 2, a factor of 1.5 ends at 3; a start of 0 stays 0.
    m_endX = startX * m_givenX;
    m_endY = startY * m_givenY;
}

}  // namespace engine
