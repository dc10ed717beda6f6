/*
 * Passes stage hooks and touches from a root view to its view controller, and answers searches
 * over the node tree. The layer holds the controller only through a weak handle, and each
 * forwarded call first checks that the controller is alive and has this layer as its view. The
 * property and recursive tag searches share one depth-first walk, findUnder, and differ only in
 * the test they give it. The upward searches follow getParent instead and start with the node
 * itself.
 */
#include "kzs/view/KZLayer.h"

#include <functional>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZViewController.h"

namespace {

using NodeTest = std::function<bool(engine::Node*)>;

// Depth first under root, in child order; stops at the first node the test accepts.
engine::Node* findUnder(engine::Node* root, const NodeTest& test) {
    if (!root) return nullptr;
    // The count is read again on each pass, so the loop keeps to the current number of children.
    for (std::size_t i = 0; i < root->getChildrenCount(); ++i) {
        engine::Node* child = root->getChildren()[i];
        // The child is tested before its own subtree, so a parent is found ahead of its
        // descendants.
        if (test(child)) return child;
        if (engine::Node* found = findUnder(child, test)) return found;
    }
    return nullptr;
}

void collectUnder(engine::Node* root, const NodeTest& test, engine::Array* found) {
    // The test given to findUnder never accepts, so the walk covers the whole subtree and also
    // finds matches nested inside other matches.
    findUnder(root, [&](engine::Node* node) {
        if (test(node)) found->addObject(node);
        return false;
    });
}

NodeTest hasProperty(const std::string& name) {
    return [name](engine::Node* node) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        return properties && properties->hasProperty(name);
    };
}

NodeTest hasPropertyValue(const std::string& name, const std::string& value) {
    return [name, value](engine::Node* node) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        // hasProperty comes first, so a node without the property cannot match, not even when the
        // value sought is empty.
        return properties && properties->hasProperty(name) && properties->getStringProperty(name) == value;
    };
}

engine::Array* collectUnder(engine::Node* root, const NodeTest& test) {
    if (!root) return nullptr;
    engine::Array* found = engine::Array::create();
    collectUnder(root, test, found);
    return found;
}

}  // namespace

KZLayer* KZLayer::create() { return engine::createInitialised<KZLayer>(); }

KZLayer::KZLayer() = default;

KZLayer::~KZLayer() = default;

bool KZLayer::init() { return engine::Layer::init(); }

KZViewController* KZLayer::getViewController() const {
    // The handle shares a pointer to the controller, not the controller itself: locking it shows
    // whether the controller still exists but does not keep it alive after the return.
    auto controller = m_viewController.lock();
    return controller ? *controller : nullptr;
}

void KZLayer::setViewController(KZViewController* controller) {
    // A null controller leaves an empty handle, which getViewController reads as null.
    m_viewController = controller ? controller->getHandle() : std::weak_ptr<KZViewController* const>();
}

void KZLayer::onEnter() {
    engine::Layer::onEnter();
    // The engine's layer enters first, so the controller's hook runs after the layer's own; the
    // other two stage hooks keep the same order.
    if (isViewOfController()) getViewController()->onEnter();
}

void KZLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (isViewOfController()) getViewController()->onEnterTransitionDidFinish();
}

void KZLayer::onExit() {
    engine::Layer::onExit();
    if (isViewOfController()) getViewController()->onExit();
}

bool KZLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Without a controller that has this layer as its view, the touch is refused.
    return isViewOfController() && getViewController()->ccTouchBegan(touch, event);
}

void KZLayer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (isViewOfController()) getViewController()->ccTouchMoved(touch, event);
}

void KZLayer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (isViewOfController()) getViewController()->ccTouchEnded(touch, event);
}

void KZLayer::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (isViewOfController()) getViewController()->ccTouchCancelled(touch, event);
}

engine::Node* KZLayer::getChildByProperty(engine::Node* root, const std::string& name,
                                          const std::string& value) {
    return findUnder(root, hasPropertyValue(name, value));
}

engine::Array* KZLayer::getChildrenWithProperty(engine::Node* root, const std::string& name) {
    return collectUnder(root, hasProperty(name));
}

engine::Array* KZLayer::getChildrenWithProperty(engine::Node* root, const std::string& name,
                                                const std::string& value) {
    return collectUnder(root, hasPropertyValue(name, value));
}

engine::Node* KZLayer::getNodeForInheritedProperty(engine::Node* node, const std::string& name) {
    // The test is built once and used for each ancestor in turn.
    const NodeTest test = hasProperty(name);
    for (; node; node = node->getParent()) {
        if (test(node)) return node;
    }
    return nullptr;
}

KZLayer* KZLayer::getRootView(engine::Node* node) {
    KZLayer* outermost = nullptr;
    KZLayer* outermostView = nullptr;
    // The walk goes on to the top, and later finds overwrite earlier ones, so the outermost wins.
    // With a plain KZLayer above a layer that has a controller, the inner one is returned.
    for (; node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<KZLayer*>(node)) {
            outermost = layer;
            if (layer->getViewController()) outermostView = layer;
        }
    }
    return outermostView ? outermostView : outermost;
}

engine::Node* KZLayer::getChildByTagRecursive(engine::Node* root, int tag) {
    // Nodes without a tag carry INVALID_TAG, so searching for it would return the first untagged
    // node.
    if (tag == engine::Node::INVALID_TAG) return nullptr;
    return findUnder(root, [tag](engine::Node* node) { return node->getTag() == tag; });
}

engine::Node* KZLayer::getFirstChildWithTag(engine::Node* root, int tag, bool recursive) {
    if (recursive) return getChildByTagRecursive(root, tag);
    // Without recursive only direct children are looked at.
    return root && tag != engine::Node::INVALID_TAG ? root->getChildByTag(tag) : nullptr;
}

bool KZLayer::isVisibleIncludingParents(const engine::Node* node) {
    // Null counts as not visible; without this check the loop would be skipped and the answer
    // would be true.
    if (!node) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void KZLayer::notify(const std::string& name, engine::Dictionary* dictionary) {
    KZS::NotificationData data;
    data.dictionary = dictionary;
    // The post names no sender, and the dictionary goes out as given, without a "notificationId"
    // being added.
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

bool KZLayer::isViewOfController() const {
    KZViewController* controller = getViewController();
    // The roots of loaded layers know the controller too; without the comparison with its view,
    // they would pass it the same hooks again.
    return controller && controller->getView() == this;
}
