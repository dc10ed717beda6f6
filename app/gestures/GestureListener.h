#pragma once

#include "app/gestures/CSwipeHandler.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vec2.h"

namespace engine {
class Node;
}

namespace qxServices {

// Base of the objects that move, scale or rotate a node with the gestures the recogniser
// routes to them. A subclass names its node (and, when the gesture drives an object rather
// than a view, that object), its scale limits, and the tags of the gestures it listens to.
class GestureListener : public CSwipeHandler {
public:
    enum GestureType { Pinch = 0, Tap = 1, Rotation = 2, Pan = 3 };

    // The action a gesture stops on its node when it starts.
    static const int kGestureActionTag = 86665;

    GestureListener();
    ~GestureListener() override;

    virtual void onLongPress(int tag);
    virtual void onSwipe(int tag, float first, float second, const engine::Vec2& from,
                         const engine::Vec2& to);
    virtual void onTap(int tag);
    virtual void gestureEnded(GestureType type);
    virtual void gestureCancelled();
    virtual engine::Node* getGestureNode();
    virtual engine::Ref* getGestureObject();
    virtual engine::Vec2 calculateMovingBy(float vx, float vy, float x1, float y1, float x2, float y2);
    // Where a node moved to (x, y) may go; the base keeps no position and answers (0, 0).
    virtual engine::Vec2 calculatePos(engine::Node* node, float x, float y, float& edge);
    // The value clamped to [-(a + b), a - b]; edge tells which end held it (-1 upper, 1 lower).
    virtual float calculatePos(float value, float a, float b, float& edge);
    virtual void onPinch(int tag, float unused, float scale, float x, float y);
    virtual void onRotation(int tag, float angle, float unused);
    virtual void onPan(int tag, float x, float y, float vx, float vy);
    virtual void pinchGestureStarted();
    virtual void rotateGestureStarted();
    virtual void panGestureStarted();

    int getTapTag() const { return m_tapTag; }
    int getPanTag() const { return m_panTag; }
    int getPinchTag() const { return m_pinchTag; }
    int getRotationTag() const { return m_rotationTag; }

    static void setIgnoreGestures(bool ignore) { m_ignoreGestures = ignore; }
    static bool isGestureStarted() { return m_gestureStarted; }

protected:
    engine::Rect m_activeRect;
    int m_tapTag = 0;
    int m_panTag = 0;
    int m_pinchTag = 0;
    int m_rotationTag = 0;
    engine::Vec2 m_panStartPosition;
    float m_pinchStartScaleX = 1.0f;
    float m_pinchStartScaleY = 1.0f;
    float m_rotateStartRotation = 0;
    float m_maxScale = 0;
    float m_minScale = 0;
    float m_lastPanX = 0;
    float m_lastPanY = 0;

    static bool m_ignoreGestures;
    static bool m_analyticsPinchSended;
    static bool m_analyticsTapSended;
    static bool m_analyticsPanSended;
    static bool m_analyticsRotateSended;

private:
    // Marks the gesture started; the node it drives, or null (the gesture then does not count).
    engine::Node* startGesture(bool& seen);
    void scaleAroundPinchPoint(engine::Node* node, float scaleX, float scaleY, float x, float y);
    void panObject(engine::Node* node, float x, float y);
    void panView(engine::Node* node, float x, float y);
};

}  // namespace qxServices
