#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

class ScrollViewDelegate;

// A window of a given view size onto a larger container that a finger drags. The content
// offset is the container's position, always held between the minimum and maximum
// container offsets; the delegate hears of every change. Children added to the view go
// into its container. The view's own bounding box is the view size; its content size is
// the container's.
class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    static constexpr float ANIMATION_DURATION = 0.15f;

    static ScrollView* create();
    // A new container layer when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setContainer(Node* container);
    Node* getContainer() const;
    void setViewSize(const Size& size);
    Size getViewSize() const;
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;

    // Animated: the container moves there over ANIMATION_DURATION, the delegate hearing each step.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Brings the offset back within the limits, as after the content size changed.
    void updateInset();
    // Scales the container about the middle of the view.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setDirection(Direction direction);
    Direction getDirection() const;
    void setBounceable(bool bounceable);
    bool isBounceable() const;
    void setDelegate(ScrollViewDelegate* delegate);  // not retained
    ScrollViewDelegate* getDelegate() const;
    bool isDragging() const;
    bool isTouchMoved() const;
    bool isNodeVisible(const Node* node) const;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    Vec2 clamped(const Vec2& offset) const;
    void stopAnimatedScroll();
    void didScroll();
    void endDrag(Touch* touch);

    Node* m_container = nullptr;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::BOTH;
    bool m_bounceable = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Touch* m_touch = nullptr;
};

}  // namespace engine
