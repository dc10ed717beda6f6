/*
 * Scrolls a container node behind a fixed window by changing the container's position. Drags,
 * zooming and size changes end in setContentOffset, which stops a running animation, clamps the
 * offset and tells the delegate. A timed scroll instead runs an action on the container, with a
 * scheduled callback reporting its steps. The offset methods use the container unchecked, so
 * initWithViewSize has to run before them.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

namespace {
const int kAnimatedScrollTag = 0x5C011;
const char* const kAnimatedScrollKey = "engine.ScrollView.animatedScroll";
}  // namespace

ScrollView* ScrollView::create() { return create(Size(200, 200)); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return autoreleasedIfInitialised(view, view->initWithViewSize(viewSize, container));
}

ScrollView::ScrollView() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ZERO);
}

ScrollView::~ScrollView() {
    // The container is null if initialisation never ran. Otherwise the action must stop here,
    // because its end callback captures this view and the container may outlive it.
    if (m_container) stopAnimatedScroll();
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    // The container goes in first, so that setViewSize has one whose offset it can clamp.
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    if (m_container) Node::removeChild(m_container, true);
    m_container = container;
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ZERO);
    Node::addChild(m_container, 0, m_container->getTag());
    setContentOffset(Vec2::ZERO);
}

Node* ScrollView::getContainer() const { return m_container; }
void ScrollView::setViewSize(const Size& size) {
    // Node's version is named because this class's own setContentSize resizes the container
    // instead.
    Node::setContentSize(size);
    updateInset();
}
Size ScrollView::getViewSize() const { return Node::getContentSize(); }

void ScrollView::setContentSize(const Size& size) {
    if (!m_container) return;
    m_container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Size::ZERO;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // Until a container is set, children go onto the view itself.
    if (m_container && child != m_container)
        m_container->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    stopAnimatedScroll();
    m_container->setPosition(clamped(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    // No time to animate means an immediate jump. The two setters call each other, but
    // ANIMATION_DURATION is positive, so they do not loop.
    if (duration <= 0) {
        setContentOffset(offset, false);
        return;
    }
    stopAnimatedScroll();
    // The target is clamped once, at the start. When the move is done, the callback ends the step
    // reports and sends a last one for the final position.
    auto* move = Sequence::create(MoveTo::create(duration, clamped(offset)), CallFunc::create([this] {
                                      unschedule(kAnimatedScrollKey);
                                      didScroll();
                                  }));
    move->setTag(kAnimatedScrollTag);
    m_container->runAction(move);
    // The action moves the container without passing through setContentOffset, so the delegate
    // hears of the steps only through this schedule.
    schedule([this](float) { didScroll(); }, kAnimatedScrollKey);
}

Vec2 ScrollView::getContentOffset() const { return m_container->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
    Size view = getViewSize();
    const Size& content = m_container->getContentSize();
    // A view 200 wide over content 500 wide gives -300 at scale 1 and -800 at scale 2.
    return Vec2(view.width - content.width * m_container->getScaleX(),
                view.height - content.height * m_container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

void ScrollView::updateInset() {
    if (m_container) setContentOffset(getContentOffset());
}

void ScrollView::setZoomScale(float scale) {
    Vec2 centre = convertToWorldSpace(Vec2(getViewSize().width / 2, getViewSize().height / 2));
    // Notes which container point lies under the view's middle, scales, then shifts the container
    // to bring that point back. In an unscaled view 200 wide at offset 0, going from scale 1 to 2
    // moves point 100 to 200, so the shift is -100. Clamping in setContentOffset may cut the shift
    // short near an edge.
    Vec2 centreInContainer = m_container->convertToNodeSpace(centre);
    m_container->setScale(scale);
    Vec2 shift = centre - m_container->convertToWorldSpace(centreInContainer);
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    setContentOffset(m_container->getPosition() + shift);
}

float ScrollView::getZoomScale() const { return m_container->getScaleX(); }
void ScrollView::setDirection(Direction direction) { m_direction = direction; }
ScrollView::Direction ScrollView::getDirection() const { return m_direction; }
void ScrollView::setBounceable(bool bounceable) { m_bounceable = bounceable; }
bool ScrollView::isBounceable() const { return m_bounceable; }
void ScrollView::setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
ScrollViewDelegate* ScrollView::getDelegate() const { return m_delegate; }
bool ScrollView::isDragging() const { return m_dragging; }
bool ScrollView::isTouchMoved() const { return m_touchMoved; }

bool ScrollView::isNodeVisible(const Node* node) const {
    // Both rectangles are in world points, so the node may sit at any depth of the tree.
    Rect view(convertToWorldSpace(Vec2::ZERO), getViewSize());
    return view.intersectsRect(
        RectApplyAffineTransform(Rect(Vec2::ZERO, node->getContentSize()), node->getNodeToWorldTransform()));
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !hasVisibleParents() || m_touch || !hitTest(touch->getLocation())) return false;
    m_touch = touch;
    m_dragging = true;
    // Reset at the next press rather than in endDrag, so after the finger lifts isTouchMoved still
    // tells a drag from a tap.
    m_touchMoved = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (touch != m_touch || m_direction == Direction::NONE) return;
    // Both points are converted to the view's space before subtracting, so the container keeps
    // pace with the finger even when the view or a parent is scaled.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (m_direction == Direction::HORIZONTAL) delta.y = 0;
    if (m_direction == Direction::VERTICAL) delta.x = 0;
    m_touchMoved = true;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) { endDrag(touch); }
void ScrollView::ccTouchCancelled(Touch* touch, Event*) { endDrag(touch); }

Vec2 ScrollView::clamped(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // The lower limit is applied last and wins when the content is smaller than the view. Content
    // 100 wide in a view 200 wide has limits 100 and 0, so every offset becomes 100 and the
    // content rests against the right edge; in height it rests against the top.
    return Vec2(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

void ScrollView::stopAnimatedScroll() {
    // The tagged action marks a running animation. Action and schedule are stopped together, as
    // the end callback that would remove the schedule no longer runs.
    if (!m_container->getActionByTag(kAnimatedScrollTag)) return;
    m_container->stopActionByTag(kAnimatedScrollTag);
    unschedule(kAnimatedScrollKey);
}

void ScrollView::didScroll() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::endDrag(Touch* touch) {
    if (touch != m_touch) return;
    m_touch = nullptr;
    m_dragging = false;
}

}  // namespace engine
