/*
 * Detects rubs by comparing a touch with the last accepted point, which stays put during small
 * moves so that slow travel adds up to the threshold.
 */
#include "nativeLayers/kzView/RubbingHelper.h"

#include <cmath>

#include "kzs/view/ScreenPercentage.h"

namespace Nuzzlepod {

namespace {

constexpr float kRubThresholdPercent = 3;

int directionOf(float delta) { return delta >= 0 ? 1 : -1; }

}  // namespace

bool RubbingHelper::isRubbingTarget(const engine::Vec2& point, engine::Node* target, bool colliding) {
    if (!colliding) return false;
    if (target != m_lastTarget) {
        m_lastTarget = target;
        m_lastPoint = point;
        m_xDirection = 1;
        m_yDirection = 1;
        return true;
    }
    const float dx = point.x - m_lastPoint.x;
    const float dy = point.y - m_lastPoint.y;
    if (std::fabs(dx) < xPercentageToPoint(kRubThresholdPercent) &&
        std::fabs(dy) < yPercentageToPoint(kRubThresholdPercent))
        return false;
    const int sx = directionOf(dx);
    const int sy = directionOf(dy);
    // A negative product means the direction flipped on that axis: moving left after a rightward
    // move gives 1 * -1, which counts as a rub.
    const bool reversed = m_xDirection * sx < 0 || m_yDirection * sy < 0;
    m_xDirection = sx;
    m_yDirection = sy;
    m_lastPoint = point;
    return reversed;
}

}  // namespace Nuzzlepod
