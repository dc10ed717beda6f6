/*
 * Interpolates x and y scales separately from the node's scales at the start. The end scales come
 * from the virtual setEnd(), which lets ScaleBy share everything else.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), m_givenX(scaleX), m_givenY(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Called after both starts are read, since an override may derive the end from them.
    setEnd(m_startX, m_startY);
}

void ScaleTo::update(float progress) {
    m_target->setScaleX(interpolate(m_startX, m_endX, progress));
    m_target->setScaleY(interpolate(m_startY, m_endY, progress));
}

// Ignores the start: the given scales are the end.
void ScaleTo::setEnd(float, float) {
    m_endX = m_givenX;
    m_endY = m_givenY;
}

}  // namespace engine
