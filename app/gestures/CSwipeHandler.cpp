/*
 * Defines the gesture flags shared by every handler and clears one when a motion ends.
 */
#include "app/gestures/CSwipeHandler.h"

namespace qxServices {

bool CSwipeHandler::m_gestureStarted = false;
bool CSwipeHandler::m_isNewGestureStarted = false;

void CSwipeHandler::gestureEnd(engine::Node*) {
    if (!m_isNewGestureStarted) m_gestureStarted = false;
}

}  // namespace qxServices
