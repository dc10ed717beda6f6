#pragma once

#include <memory>
#include <string>

#include "engine/base/Array.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Dictionary;
}

class KZViewController;

// The framework layer. As the root view of a screen it knows its view controller and hands
// it its stage hooks and touches. Its statics are the node-tree queries of screens and
// nodes: lookups by dynamic property (text comparison of the value), by tag, by type.
// Queries over the nodes "under" a root search its descendants depth first, in child
// order, without the root itself.
class KZLayer : public engine::Layer {
public:
    static KZLayer* create();
    KZLayer();
    ~KZLayer() override;
    bool init() override;

    // The controller this layer belongs to, or null (also once that controller is gone).
    KZViewController* getViewController() const;
    void setViewController(KZViewController* controller);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The first node under root whose property name has the text value, or null.
    static engine::Node* getChildByProperty(engine::Node* root, const std::string& name,
                                            const std::string& value);
    // The nodes under root that have the property (with that text value), autoreleased;
    // empty when none has, null for a null root.
    static engine::Array* getChildrenWithProperty(engine::Node* root, const std::string& name);
    static engine::Array* getChildrenWithProperty(engine::Node* root, const std::string& name,
                                                  const std::string& value);
    // The node itself when it has the property, else its nearest ancestor that has it.
    static engine::Node* getNodeForInheritedProperty(engine::Node* node, const std::string& name);
    // The layout root the node belongs to: the outermost layer above it (itself included)
    // that is a controller's view, else the outermost layer above it; null without one.
    static KZLayer* getRootView(engine::Node* node);
    // The first node under root with the tag; a tag of INVALID_TAG (no tag) finds nothing.
    static engine::Node* getChildByTagRecursive(engine::Node* root, int tag);
    static engine::Node* getFirstChildWithTag(engine::Node* root, int tag, bool recursive);
    static bool isVisibleIncludingParents(const engine::Node* node);
    // Posts the name with the payload (null allowed) on the framework notification centre.
    static void notify(const std::string& name, engine::Dictionary* dictionary);

    // Appends node and every descendant that is a T, depth first, node first (the child
    // count is asked again after every child).
    template <typename T>
    static void getChildrenOfType(engine::Array* nodes, engine::Node* node) {
        if (!nodes || !node) return;
        if (dynamic_cast<T*>(node)) nodes->addObject(node);
        for (std::size_t i = 0; i < node->getChildrenCount(); ++i)
            getChildrenOfType<T>(nodes, node->getChildren()[i]);
    }
    // The node or its nearest ancestor that is a T.
    template <typename T>
    static T* getParentOfType(engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (T* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }
    // The node itself or its first descendant that is a T.
    template <typename T>
    static T* getFirstChildOfType(engine::Node* node) {
        if (!node) return nullptr;
        if (T* match = dynamic_cast<T*>(node)) return match;
        for (engine::Node* child : node->getChildren()) {
            if (T* match = getFirstChildOfType<T>(child)) return match;
        }
        return nullptr;
    }

private:
    // Only the controller's own view hands it stage hooks and touches; the roots of the
    // layers it loads know it too, for getRootView.
    bool isViewOfController() const;

    std::weak_ptr<KZViewController* const> m_viewController;
};
