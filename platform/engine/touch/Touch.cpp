/*
 * Tracks one touch's start, previous and current points in view coordinates, converting them
 * through the director on request.
 */
#include "engine/touch/Touch.h"

#include "engine/base/Director.h"

namespace engine {

Touch* Touch::create() { return createAutoreleased<Touch>(); }

void Touch::setTouchInfo(int id, float xInView, float yInView) {
    m_id = id;
    // Must precede the update of m_point. A first call at (10, 20) sets all three points there, so
    // the delta is zero; a second at (15, 20) leaves (10, 20) as previous and start.
    m_previousPoint = m_started ? m_point : Vec2(xInView, yInView);
    m_point = Vec2(xInView, yInView);
    if (!m_started) m_startPoint = m_point;
    m_started = true;
}

int Touch::getID() const { return m_id; }
Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(m_point); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(m_previousPoint); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(m_startPoint); }
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }
const Vec2& Touch::getLocationInView() const { return m_point; }
const Vec2& Touch::getPreviousLocationInView() const { return m_previousPoint; }
const Vec2& Touch::getStartLocationInView() const { return m_startPoint; }

}  // namespace engine
