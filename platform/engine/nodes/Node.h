#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class DrawTarget;
class Scene;
class Touch;

// The element of the scene graph: a transform (position, anchor, size, scale, rotation,
// skew), ordered children, a running state with enter/exit cascades, and the node's own
// timers, actions, colour and opacity.
//
// Children are kept in z-order, equal z-orders in order of arrival. A parent retains its
// children; a running node's timers and actions advance, a node that is not running has
// them paused. Rotation and skew are in degrees, rotation clockwise.
class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y);
    const Vec2& getPosition() const;
    void setPositionX(float x);
    void setPositionY(float y);
    float getPositionX() const;
    float getPositionY() const;
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    const Vec2& getAnchorPoint() const;
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const;
    void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScale() const;  // the x scale
    float getScaleX() const;
    float getScaleY() const;
    void setRotation(float degrees);
    float getRotation() const;
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const;
    float getSkewY() const;
    // When set, the position places the lower-left corner instead of the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const;
    virtual void setVisible(bool visible);
    bool isVisible() const;
    // Whether every ancestor is visible.
    bool hasVisibleParents() const;

    void setTag(int tag);
    int getTag() const;
    void setName(const std::string& name);
    const std::string& getName() const;
    void setUserObject(Ref* object);  // retained
    Ref* getUserObject() const;
    void setUserData(void* data);
    void* getUserData() const;

    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;
    Node* getParent() const;
    Scene* getScene() const;  // the root of this node's tree when it is a scene
    // Exits the child when this node runs; cleanup also stops its actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // A new z-order also counts as a new arrival among equal z-orders.
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const;
    unsigned long getOrderOfArrival() const;

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const;
    // Walks the visible subtree; a render texture between begin and end draws it, children
    // of negative z-order under the node, the others over it.
    virtual void visit();
    // Draws the node alone into the target, with the target's current transform; a plain
    // node draws nothing.
    virtual void draw(DrawTarget& target);

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    // Whether a world point falls on the content rectangle.
    bool hitTest(const Vec2& worldPoint) const;

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const;
    // The opacity multiplied by the displayed opacity of a parent that cascades it.
    std::uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const;
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const;
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const;

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0) {
        schedule(selector, interval, kRepeatForever, 0);
    }
    template <typename T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay) {
        getScheduler()->schedule(selector, static_cast<T*>(this), interval, repeat, delay, !m_running);
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*selector)(float)) {
        getScheduler()->unschedule(selector, static_cast<T*>(this));
    }
    template <typename T>
    bool isScheduled(void (T::*selector)(float)) const {
        return getScheduler()->isScheduled(selector, static_cast<const T*>(this));
    }
    void schedule(const SchedulerCallback& callback, const std::string& key);
    void schedule(const SchedulerCallback& callback, float interval, const std::string& key);
    void schedule(const SchedulerCallback& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) on every step.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void unscheduleAllCallbacks();

    // Holds and releases the node's timers, actions and touch listeners.
    void pause();
    void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    template <typename Step>
    void forEachChild(Step step);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;

    int m_tag = INVALID_TAG;
    std::string m_name;
    Ref* m_userObject = nullptr;
    void* m_userData = nullptr;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    unsigned long m_orderOfArrival = 0;

    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_detaching = false;

    std::uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
};

}  // namespace engine
