/*
 * Holds the scene tree: each node owns a reference to its children, keeps them sorted by z-order
 * and points back to its parent without owning it. Entering and leaving the running state passes
 * down the tree and resumes or pauses the node's callbacks, actions and event listeners. visit
 * walks the same tree to draw, pushing each node's transform onto the active target, while the
 * conversion methods climb the parents to reach world space. Walks over the children go through
 * forEachChild, so that hooks may change the tree meanwhile.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/DrawTarget.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/Touch.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

namespace {
// One counter serves the whole tree, so a later arrival has the higher number whatever its parent.
unsigned long nextOrderOfArrival() {
    static unsigned long counter = 0;
    return ++counter;
}

float radians(float degrees) { return degrees * static_cast<float>(M_PI) / 180.0f; }

// The product is formed as an int, so 255 * 255 does not overflow. The division cuts off: 128 by
// 128 gives 64, and a factor of 255 changes nothing.
std::uint8_t multiplied(std::uint8_t value, std::uint8_t factor) {
    return static_cast<std::uint8_t>(value * factor / 255);
}
}  // namespace

Node* Node::create() { return autoreleasedIfInitialised(new Node(), true); }

Node::Node() : m_orderOfArrival(nextOrderOfArrival()) {}

Node::~Node() {
    // A child may be held elsewhere and outlive this node, so its parent pointer is cleared before
    // the reference taken by addChild is dropped.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    if (m_userObject) m_userObject->release();
    getScheduler()->unscheduleAllForTarget(this);
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() { return true; }

void Node::setPosition(const Vec2& position) { m_position = position; }
void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }
const Vec2& Node::getPosition() const { return m_position; }
void Node::setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
void Node::setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
float Node::getPositionX() const { return m_position.x; }
float Node::getPositionY() const { return m_position.y; }
void Node::setAnchorPoint(const Vec2& anchorPoint) { m_anchorPoint = anchorPoint; }
const Vec2& Node::getAnchorPoint() const { return m_anchorPoint; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) { m_contentSize = size; }
const Size& Node::getContentSize() const { return m_contentSize; }

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
}

void Node::setScaleX(float scaleX) { m_scaleX = scaleX; }
void Node::setScaleY(float scaleY) { m_scaleY = scaleY; }
// Answers the x scale alone: after setScaleX(2) and setScaleY(3) it is 2.
float Node::getScale() const { return m_scaleX; }
float Node::getScaleX() const { return m_scaleX; }
float Node::getScaleY() const { return m_scaleY; }
void Node::setRotation(float degrees) { m_rotation = degrees; }
float Node::getRotation() const { return m_rotation; }
void Node::setSkewX(float degrees) { m_skewX = degrees; }
void Node::setSkewY(float degrees) { m_skewY = degrees; }
float Node::getSkewX() const { return m_skewX; }
float Node::getSkewY() const { return m_skewY; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
bool Node::isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
void Node::setVisible(bool visible) { m_visible = visible; }
bool Node::isVisible() const { return m_visible; }

// Looks at the ancestors only, not at the node's own flag; a node without a parent gets true.
bool Node::hasVisibleParents() const {
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (!ancestor->m_visible) return false;
    return true;
}

void Node::setTag(int tag) { m_tag = tag; }
int Node::getTag() const { return m_tag; }
void Node::setName(const std::string& name) { m_name = name; }
const std::string& Node::getName() const { return m_name; }

void Node::setUserObject(Ref* object) {
    // Retained before the old one is released, so setting the same object again cannot destroy it
    // in between.
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

Ref* Node::getUserObject() const { return m_userObject; }
void Node::setUserData(void* data) { m_userData = data; }
void* Node::getUserData() const { return m_userData; }

void Node::addChild(Node* child, int localZOrder, int tag) {
    QX_ASSERT(child && child != this && !child->m_parent);
    // Repeats the asserted conditions, so a call that gets past the assert changes nothing. A
    // child that has a parent must be removed from it first.
    if (!child || child == this || child->m_parent) return;
    child->m_tag = tag;
    insertChild(child, localZOrder);
    child->retain();
    // Set before the enter hooks run, so they can already reach the parent and the scene.
    child->m_parent = this;
    if (!m_running) return;
    child->onEnter();
    // While the parent's transition is still going on, the child is told later, by the parent's
    // own onEnterTransitionDidFinish.
    if (m_transitionFinished) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }
void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

// Searches direct children only; among duplicates the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const { return m_children; }
std::size_t Node::getChildrenCount() const { return m_children.size(); }
Node* Node::getParent() const { return m_parent; }

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->m_parent) root = root->m_parent;
    // Null when the topmost node is not a scene, as in a tree that has not been added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }
void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}
void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Removal erases from m_children, which is why the walk has to run over a copy.
    forEachChild([this, cleanup](Node* child) { removeChild(child, cleanup); });
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
    // The child goes behind its equals even when its z-order stays the same: A, B, C all at 0
    // become B, C, A after A is reordered to 0.
    child->m_orderOfArrival = nextOrderOfArrival();
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    // The parent has to move the node in its list, or the list would no longer be sorted.
    if (m_parent)
        m_parent->reorderChild(this, localZOrder);
    else
        m_localZOrder = localZOrder;
}

int Node::getLocalZOrder() const { return m_localZOrder; }
unsigned long Node::getOrderOfArrival() const { return m_orderOfArrival; }

void Node::onEnter() {
    // Running first, so a child added while the children enter is entered once, by addChild.
    m_running = true;
    // Starts each entry afresh; otherwise a child added during a second transition would be told
    // at once that it had finished.
    m_transitionFinished = false;
    forEachChild([](Node* child) {
        if (!child->m_running) child->onEnter();
    });
    resume();
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node* child) { child->onExitTransitionDidStart(); });
}

// Pauses this node before its children leave. Children that a hook has already taken out of the
// running state are passed over.
void Node::onExit() {
    pause();
    m_running = false;
    forEachChild([](Node* child) {
        if (child->m_running) child->onExit();
    });
}

// Stops actions and scheduled callbacks in the whole subtree; event listeners are left alone.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node* child) { child->cleanup(); });
}

bool Node::isRunning() const { return m_running; }

void Node::visit() {
    // Hiding a node hides its subtree too, as the children are reached only from here.
    if (!m_visible) return;
    DrawTarget* target = DrawTarget::getActive();
    if (!target) return;
    target->recordVisit();
    target->pushTransform(getNodeToParentTransform());
    bool selfDrawn = false;
    forEachChild([&](Node* child) {
        // Children are sorted, so the first one at 0 or above marks the node's own turn. With
        // children at -1, 0 and 2 the order is -1, the node, 0, 2.
        if (!selfDrawn && child->getLocalZOrder() >= 0) {
            draw(*target);
            selfDrawn = true;
        }
        child->visit();
    });
    // Covers a node with no children, or with negative ones only.
    if (!selfDrawn) draw(*target);
    target->popTransform();
}

void Node::draw(DrawTarget&) {}

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // Take a node of 100 by 50, anchored in its middle, at (10, 20). Normally the middle lies at
    // (10, 20) and the corner at (-40, -5). With the anchor ignored the origin becomes (60, 45),
    // which puts the corner at (10, 20).
    Vec2 origin = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    // Read from the last step: anchor to origin, skew, scale, rotate, place.
    AffineTransform transform = AffineTransformMake(1, 0, 0, 1, origin.x, origin.y);
    // The angle is negated so that positive degrees turn clockwise, with y pointing up.
    transform = AffineTransformRotate(transform, -radians(m_rotation));
    transform = AffineTransformScale(transform, m_scaleX, m_scaleY);
    if (m_skewX != 0 || m_skewY != 0) {
        // A skewX of 45 degrees has a tangent of 1, so the point (0, 10) moves to (10, 10).
        AffineTransform skew =
            AffineTransformMake(1, std::tan(radians(m_skewY)), std::tan(radians(m_skewX)), 1, 0, 0);
        transform = AffineTransformConcat(skew, transform);
    }
    return AffineTransformTranslate(transform, -anchor.x, -anchor.y);
}

AffineTransform Node::getParentToNodeTransform() const {
    return AffineTransformInvert(getNodeToParentTransform());
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Works outwards from the node, so each ancestor's transform applies after those nearer to the
    // node.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        transform = AffineTransformConcat(transform, ancestor->getNodeToParentTransform());
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return AffineTransformInvert(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return PointApplyAffineTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return PointApplyAffineTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor instead of the corner: in a 100 by 50 node anchored in its middle,
    // the corner becomes (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // The anchor offset is in the node's own units, so it is added before scale and rotation
    // apply.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's content size only, not its
    // children.
    return RectApplyAffineTransform(Rect(Vec2::ZERO, m_contentSize), getNodeToParentTransform());
}

bool Node::hitTest(const Vec2& worldPoint) const {
    AffineTransform toWorld = getNodeToWorldTransform();
    // A node scaled to nothing covers no point.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    Vec2 local = PointApplyAffineTransform(worldPoint, AffineTransformInvert(toWorld));
    return Rect(Vec2::ZERO, m_contentSize).containsPoint(local);
}

void Node::setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
std::uint8_t Node::getOpacity() const { return m_opacity; }

std::uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own. The recursion climbs until a parent does not
    // cascade: 128 under a cascading root of 128 shows as 64.
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    return multiplied(m_opacity, m_parent->getDisplayedOpacity());
}

void Node::setColor(const Color3B& color) { m_color = color; }
const Color3B& Node::getColor() const { return m_color; }

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    Color3B parent = m_parent->getDisplayedColor();
    return Color3B{multiplied(m_color.r, parent.r), multiplied(m_color.g, parent.g),
                   multiplied(m_color.b, parent.b)};
}

void Node::setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
bool Node::isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
void Node::setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
bool Node::isCascadeColorEnabled() const { return m_cascadeColor; }

Action* Node::runAction(Action* action) {
    QX_ASSERT(action);
    // On a node that is not running, the action is added as paused and waits for the resume in
    // onEnter. The scheduling methods below pass the same flag.
    if (action) getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(const SchedulerCallback& callback, const std::string& key) { schedule(callback, 0, key); }

void Node::schedule(const SchedulerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0, key);
}

void Node::schedule(const SchedulerCallback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key) {
    // No repeats after the first call, which comes once the delay has passed.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }
void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }
void Node::update(float) {}
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// Affects this node alone; during onExit and onEnter the children make their own calls.
void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    // Inserting before the first higher z-order keeps the list sorted and puts the child after its
    // equals: a 0 added to 0, 0, 1 lands third.
    auto position = std::find_if(m_children.begin(), m_children.end(), [localZOrder](const Node* other) {
        return other->m_localZOrder > localZOrder;
    });
    m_children.insert(position, child);
}

void Node::detachChild(Node* child, bool cleanup) {
    // An exit hook that removes its own node again changes nothing more.
    if (child->m_detaching) return;
    child->m_detaching = true;
    // Keeps the child alive through its hooks and the release below, even if the parent held the
    // last reference.
    child->retain();
    // The hooks and the cleanup run while the child still has its parent, so they can look up the
    // tree.
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have moved the child already.
    auto position = std::find(m_children.begin(), m_children.end(), child);
    if (position != m_children.end()) {
        m_children.erase(position);
        child->m_parent = nullptr;
        // Gives back the reference that addChild took.
        child->release();
    }
    child->m_detaching = false;
    // May destroy the child, so nothing can touch it after this.
    child->release();
}

// Visits the children present when the walk starts, each kept alive for its visit and
// skipped once another hook has taken it away.
template <typename Step>
void Node::forEachChild(Step step) {
    // A step may add or remove children, which would invalidate iterators into m_children itself.
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children)
        if (child->m_parent == this) step(child);
    for (Node* child : children) child->release();
}

}  // namespace engine
