/*
 * Moves a sprite a limited distance from its home toward a point, which comes from screen touches,
 * point notifications or a repeating idle callback. These paths meet in handleTouch(), which works
 * in world space and converts the result back to the parent's space. A touch stops the idle
 * callback and its end starts it again, so the two do not pull at the sprite together. The home is
 * taken on entering the scene, and the controller registration is undone in onExit().
 */
#include "nodes/TouchTrackerSprite.h"

#include "engine/base/Dictionary.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationData.h"
#include "kzs/view/CompatabilityPoint.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "kzs/view/ScreenPercentage.h"
#include "nodes/ViewControllerOf.h"

namespace {

constexpr char kIdleKey[] = "TouchTrackerSprite.handleIdle";

}  // namespace

TouchTrackerSprite* TouchTrackerSprite::create() { return createInitialised(); }

TouchTrackerSprite::~TouchTrackerSprite() { setTrackableNode(nullptr); }

void TouchTrackerSprite::onEnter() {
    KZObserverNodeT<engine::Sprite>::onEnter();
    m_tracking = false;
    setTrackableNode(nullptr);
    scheduleIdle();
    readProperties();
    if (!m_homeSet) {
        m_home = getPosition();
        m_homeSet = true;
    }
    // Untagged nodes carry the invalid tag: without a tag of its own the tracker looks at nothing.
    if (m_trackableTag != INVALID_TAG)
        setTrackableNode(KZLayer::getFirstChildWithTag(KZLayer::getRootView(this), m_trackableTag, true));
    if (KZViewController* controller = viewControllerOf(this)) controller->registerTrackingNode(this);
}

void TouchTrackerSprite::onExit() {
    if (KZViewController* controller = viewControllerOf(this)) controller->unregisterTrackingNode(this);
    KZObserverNodeT<engine::Sprite>::onExit();
    m_homeSet = false;
    m_tracking = false;
    setTrackableNode(nullptr);
    unscheduleAllCallbacks();
}

// Held, so a node taken out of the scene meanwhile is still there to look at.
void TouchTrackerSprite::setTrackableNode(engine::Node* node) {
    // Retaining first keeps the node alive when the same one is passed again, as the release could
    // otherwise be its last.
    if (node) node->retain();
    if (m_trackableNode) m_trackableNode->release();
    m_trackableNode = node;
}

void TouchTrackerSprite::readProperties() {
    m_effectiveRadius =
        xPercentageToPoint(hasProperty("effectiveRadius") ? getFloatProperty("effectiveRadius") : 10);
    m_radius = xPercentageToPoint(hasProperty("radius") ? getFloatProperty("radius") : 5);
    m_trackableTag = hasProperty("trackableNodeTag") ? getIntProperty("trackableNodeTag") : INVALID_TAG;
}

void TouchTrackerSprite::handleTouch(const engine::Vec2& p) {
    m_tracking = true;
    const engine::Vec2 home = homeInWorld();
    const float d = p.distance(home);
    // At home there is no direction to lean in, and the division by d below would have a zero
    // divisor.
    if (d == 0) {
        setPosition(m_home);
        return;
    }
    // With home (0, 0), p (30, 40) and a radius of 10, d is 50 and the target (6, 8), 10 points
    // out; an effective radius of 100 halves that to (3, 4).
    engine::Vec2 target = home + (p - home) * (m_radius / d);
    if (d < m_effectiveRadius) target = home + (target - home) * (d / m_effectiveRadius);
    setPosition(getParent() ? getParent()->convertToNodeSpace(target) : target);
}

void TouchTrackerSprite::handleIdle(float) {
    if (m_trackableNode) {
        // A node without a parent sits in world space already.
        engine::Node* parent = m_trackableNode->getParent();
        const engine::Vec2 position = m_trackableNode->getPosition();
        handleTouch(parent ? parent->convertToWorldSpace(position) : position);
        // handleTouch() sets the flag, but looking at a node is not a touch, so it is cleared
        // again for isTracking().
        m_tracking = false;
    } else {
        goHome();
    }
}

bool TouchTrackerSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    unschedule(kIdleKey);
    if (touch) handleTouch(touch->getLocation());
    return false;
}

void TouchTrackerSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (touch) handleTouch(touch->getLocation());
}

void TouchTrackerSprite::touchEnded(engine::Touch*, engine::Event*) {
    m_tracking = false;
    goHome();
    scheduleIdle();
}

void TouchTrackerSprite::touchCancelled(engine::Touch*, engine::Event*) {}

void TouchTrackerSprite::pointNotification(const KZS::NotificationData& data) {
    auto* point =
        data.dictionary ? dynamic_cast<CompatabilityPoint*>(data.dictionary->objectForKey("point")) : nullptr;
    if (point) handleTouch(point->getPoint());
}

void TouchTrackerSprite::pointEndedNotification(const KZS::NotificationData&) {
    // The point notifications do not stop the idle callback, so unlike touchEnded() this has no
    // need to schedule it again.
    m_tracking = false;
    goHome();
}

void TouchTrackerSprite::scheduleIdle() {
    schedule([this](float dt) { handleIdle(dt); }, kIdleInterval, kIdleKey);
}

void TouchTrackerSprite::goHome() {
    // Before onEnter() has run, m_home holds no position of this sprite.
    if (m_homeSet) setPosition(m_home);
}

engine::Vec2 TouchTrackerSprite::homeInWorld() const {
    // Worked out on each call, so a parent that has moved is taken into account.
    return getParent() ? getParent()->convertToWorldSpace(m_home) : m_home;
}
