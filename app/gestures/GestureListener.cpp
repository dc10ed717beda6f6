/*
 * Turns recognised pinches, rotations and pans into changes of the node a subclass names through
 * getGestureNode(). The matching start method must run first: it records the node's scale,
 * rotation or position, and the later calls work from those values. When getGestureObject() also
 * returns something, the gesture drives an object inside its parent; otherwise it moves or scales
 * a view, whose position passes through calculatePos(). The started and ignore flags are static,
 * so all listeners share them.
 */
#include "app/gestures/GestureListener.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/nodes/Node.h"

namespace qxServices {

namespace {
const float kPinchStepLow = 0.7f;
const float kPinchStepHigh = 1.3f;
const float kPi = 3.14159265358979f;

// Both bounds are exclusive, and a NaN ratio fails as well.
bool insideBand(float step) { return step > kPinchStepLow && step < kPinchStepHigh; }

engine::Vec2 parentScale(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? engine::Vec2(parent->getScaleX(), parent->getScaleY()) : engine::Vec2(1, 1);
}
}  // namespace

bool GestureListener::m_ignoreGestures = false;
bool GestureListener::m_analyticsPinchSended = false;
bool GestureListener::m_analyticsTapSended = false;
bool GestureListener::m_analyticsPanSended = false;
bool GestureListener::m_analyticsRotateSended = false;

// The window size is read once, at construction, so the director must know it by then.
GestureListener::GestureListener()
    : m_activeRect(engine::Vec2::ZERO, engine::Director::getInstance()->getWinSize()) {}

GestureListener::~GestureListener() = default;

void GestureListener::onLongPress(int) {}

void GestureListener::onSwipe(int, float, float, const engine::Vec2&, const engine::Vec2&) {}

void GestureListener::onTap(int) {}

void GestureListener::gestureEnded(GestureType type) {
    if (m_ignoreGestures) return;
    switch (type) {
        case Pinch:
            m_analyticsPinchSended = false;
            break;
        case Tap:
            m_analyticsTapSended = false;
            break;
        case Rotation:
            m_analyticsRotateSended = false;
            break;
        case Pan:
            m_analyticsPanSended = false;
            break;
    }
    m_gestureStarted = false;
}

void GestureListener::gestureCancelled() {
    if (m_ignoreGestures) return;
    m_analyticsPinchSended = m_analyticsTapSended = m_analyticsPanSended = m_analyticsRotateSended = false;
    m_gestureStarted = false;
}

engine::Node* GestureListener::getGestureNode() { return nullptr; }

engine::Ref* GestureListener::getGestureObject() { return nullptr; }

engine::Vec2 GestureListener::calculateMovingBy(float vx, float vy, float x1, float y1, float x2, float y2) {
    engine::Vec2 distance(x2 - x1, y2 - y1);
    // The faster axis alone sets the speed, squared. With vx 2000, vy 0 and a distance of (99, 0),
    // the speed is 4, the factor 50 * 4 / 100 = 2 and the result (198, 0). The 1 added to the
    // length keeps a zero distance from dividing by zero.
    float speed = std::max(std::pow(vx / 1000, 2.0f), std::pow(vy / 1000, 2.0f));
    return distance * (50 * speed / (distance.length() + 1));
}

engine::Vec2 GestureListener::calculatePos(engine::Node*, float, float, float&) { return engine::Vec2(0, 0); }

float GestureListener::calculatePos(float value, float a, float b, float& edge) {
    // With a = 100 and b = 20 the range is -120 to 80: 95 gives 80 with edge -1, -130 gives -120
    // with edge 1. A value inside leaves edge untouched, so callers set it beforehand.
    if (value > a - b) {
        edge = -1;
        return a - b;
    }
    if (value < -(a + b)) {
        edge = 1;
        return -(a + b);
    }
    return value;
}

void GestureListener::onPinch(int, float, float scale, float x, float y) {
    engine::Node* node = getGestureNode();
    if (m_ignoreGestures || !node || scale < 0) return;
    float scaleX = scale * m_pinchStartScaleX;
    float scaleY = scale * m_pinchStartScaleY;
    // The scale counts from the start of the pinch, but the jump is measured against the node's
    // present scale. Started at 1 and now at 1.2, a scale of 1.5 is a step of 1.25 and passes; 1.7
    // is a step of about 1.42 and is dropped.
    if (!insideBand(scaleX / node->getScaleX()) || !insideBand(scaleY / node->getScaleY())) return;
    bool drivesObject = getGestureObject() != nullptr;
    if (!drivesObject) {
        scaleX = std::max(scaleX, 1.0f);
        scaleY = std::max(scaleY, 1.0f);
    }
    // Both limits are exclusive and default to 0, which lets nothing through, so a subclass has to
    // set them before a pinch can work.
    auto withinLimits = [this](float candidate) { return candidate > m_minScale && candidate < m_maxScale; };
    if (!withinLimits(scaleX) || !withinLimits(scaleY)) return;
    if (drivesObject)
        node->setScale((scaleX + scaleY) / 2);
    else
        scaleAroundPinchPoint(node, scaleX, scaleY, x, y);
}

// The pinch point, in node space from the centre of the active rectangle, stays where it is.
void GestureListener::scaleAroundPinchPoint(engine::Node* node, float scaleX, float scaleY, float x,
                                            float y) {
    // Converted while the node still has its old scale. For a point 100 from the centre and a
    // scale going from 1 to 1.2, the shift is 100 - 120 = -20, which cancels the point's outward
    // move.
    engine::Vec2 point = node->convertToNodeSpace(engine::Vec2(x, y)) -
                         engine::Vec2(m_activeRect.getMidX(), m_activeRect.getMidY());
    engine::Vec2 shift(point.x * node->getScaleX() - point.x * scaleX,
                       point.y * node->getScaleY() - point.y * scaleY);
    engine::Vec2 position = node->getPosition() + shift;
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    // The new scale is already set, so an override of calculatePos() can read it from the node.
    if (scaleX > 1) {
        float edge = 0;
        position = calculatePos(node, position.x, position.y, edge);
    }
    node->setPosition(position);
}

void GestureListener::onRotation(int, float angle, float) {
    engine::Node* node = getGestureNode();
    if (m_ignoreGestures || !node || !getGestureObject()) return;
    // The angle comes in radians and the node takes degrees: a start of 30 and a quarter turn give
    // 120.
    node->setRotation(m_rotateStartRotation + angle * 180 / kPi);
}

void GestureListener::onPan(int, float x, float y, float, float) {
    engine::Node* node = getGestureNode();
    if (m_ignoreGestures || !node || (x == 0 && y == 0)) return;
    if (getGestureObject())
        panObject(node, x, y);
    else
        panView(node, x, y);
}

void GestureListener::panObject(engine::Node* node, float x, float y) {
    engine::Node* parent = node->getParent();
    if (!parent || parent->getScaleX() == 0 || parent->getScaleY() == 0) return;
    // The start position was multiplied by the parent's scale, so the drag is added at that scale
    // and divided back. At parent scale 2, a node at x 50 starts at 100; a drag of 40 gives 140 /
    // 2 = 70. The y drag is subtracted because it runs opposite to the node's axis.
    engine::Vec2 target((m_panStartPosition.x + x) / parent->getScaleX(),
                        (m_panStartPosition.y - y) / parent->getScaleY());
    // A target outside the box is ignored, not clamped, so the node stays at its last accepted
    // place.
    if (parent->getBoundingBox().containsPoint(target)) node->setPosition(target);
}

void GestureListener::panView(engine::Node* node, float x, float y) {
    float edge = 0;
    const engine::Vec2& position = node->getPosition();
    // x and y are totals since the pan began, so only the growth is applied: totals of 10 and then
    // 25 move the node by 10 and then 15.
    node->setPosition(calculatePos(node, position.x + x - m_lastPanX, position.y - (y - m_lastPanY), edge));
    m_lastPanX = x;
    m_lastPanY = y;
}

engine::Node* GestureListener::startGesture(bool& seen) {
    if (m_ignoreGestures) return nullptr;
    seen = true;
    // While this is set, gestureEnd() of an earlier swipe motion leaves m_gestureStarted alone.
    m_isNewGestureStarted = true;
    m_gestureStarted = true;
    engine::Node* node = getGestureNode();
    // A tagged action still running would go on changing the node against the gesture, so it is
    // stopped before the caller records its start values.
    if (node)
        node->stopActionByTag(kGestureActionTag);
    else
        m_gestureStarted = false;
    return node;
}

void GestureListener::pinchGestureStarted() {
    engine::Node* node = startGesture(m_analyticsPinchSended);
    if (!node) return;
    m_pinchStartScaleX = node->getScaleX();
    m_pinchStartScaleY = node->getScaleY();
}

void GestureListener::rotateGestureStarted() {
    engine::Node* node = startGesture(m_analyticsRotateSended);
    if (node) m_rotateStartRotation = node->getRotation();
}

void GestureListener::panGestureStarted() {
    engine::Node* node = startGesture(m_analyticsPanSended);
    if (!node) return;
    engine::Vec2 scale = parentScale(node);
    m_panStartPosition = engine::Vec2(node->getPositionX() * scale.x, node->getPositionY() * scale.y);
    // The totals restart with each pan; old ones would make the first panView() call jump.
    m_lastPanX = 0;
    m_lastPanY = 0;
}

}  // namespace qxServices
