#pragma once

#include "engine/geometry/Vec2.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZTouchableNodeInterface.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

namespace KZS {
struct NotificationData;
}

// A sprite that leans toward the player's touch within "radius" of its home (a pupil
// following the finger), less so for touches nearer than "effectiveRadius", and every two
// seconds while nobody touches toward the node tagged "trackableNodeTag", else home. It
// hears every touch of the screen and never takes one.
class TouchTrackerSprite : public KZObserverNodeT<engine::Sprite>,
                           public KZTouchableNodeInterface,
                           public CcbNode<TouchTrackerSprite, SpriteLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "TouchTrackerSprite";
    static constexpr float kIdleInterval = 2.0f;

    static TouchTrackerSprite* create();
    ~TouchTrackerSprite() override;

    void onEnter() override;
    void onExit() override;

    // p in world space.
    void handleTouch(const engine::Vec2& p);
    void handleIdle(float dt);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Payload "point": a CompatabilityPoint in world space.
    void pointNotification(const KZS::NotificationData& data);
    void pointEndedNotification(const KZS::NotificationData& data);

    bool isTracking() const { return m_tracking; }
    const engine::Vec2& getHome() const { return m_home; }

private:
    void readProperties();
    void scheduleIdle();
    void goHome();
    engine::Vec2 homeInWorld() const;
    void setTrackableNode(engine::Node* node);

    engine::Vec2 m_home;
    float m_effectiveRadius = 0;
    float m_radius = 0;
    int m_trackableTag = engine::Node::INVALID_TAG;
    bool m_homeSet = false;
    bool m_tracking = false;
    engine::Node* m_trackableNode = nullptr;  // retained
};
