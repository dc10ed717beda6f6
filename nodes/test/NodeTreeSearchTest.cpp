/*
 * Checks the typed searches through a node tree, upward to the nearest match and downward over a
 * whole subtree. Each test builds its own four-node tree and compares pointers, so the order of
 * the results counts as well as their content. The downward search appends to an array supplied by
 * the caller.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"

namespace {

// outer (KZSubLayer)
// +- node (KZNode)
// |  +- sprite (KZPressableSprite)
// +- inner (KZSubLayer)
struct Tree {
    KZSubLayer* outer = KZSubLayer::create();
    KZNode* node = KZNode::create();
    KZPressableSprite* sprite = KZPressableSprite::create();
    KZSubLayer* inner = KZSubLayer::create();
    Tree() {
        outer->addChild(node);
        node->addChild(sprite);
        outer->addChild(inner);
    }
};

TEST(NodeTreeSearch, ParentOfTypeStartsAtTheNodeItself) {
    Tree tree;
    EXPECT_EQ(KZLayer::getParentOfType<KZSubLayer>(tree.inner), tree.inner);
    EXPECT_EQ(KZLayer::getParentOfType<KZSubLayer>(tree.sprite), tree.outer);
    EXPECT_EQ(KZLayer::getParentOfType<KZNode>(tree.sprite), tree.node);
    // outer has no parent here, so the search runs off the top; null also shows that a KZSubLayer
    // does not count as a KZNode.
    EXPECT_EQ(KZLayer::getParentOfType<KZNode>(tree.outer), nullptr);
    EXPECT_EQ(KZLayer::getParentOfType<KZNode>(nullptr), nullptr);
}

TEST(NodeTreeSearch, ChildrenOfTypeListTheSubtreeDepthFirstNodeFirst) {
    Tree tree;
    engine::Array* layers = engine::Array::create();
    KZLayer::getChildrenOfType<KZSubLayer>(layers, tree.outer);
    EXPECT_EQ(layers->objects(), (std::vector<engine::Ref*>{tree.outer, tree.inner}));

    engine::Array* buttons = engine::Array::create();
    KZLayer::getChildrenOfType<KZPressableSprite>(buttons, tree.outer);
    EXPECT_EQ(buttons->objects(), (std::vector<engine::Ref*>{tree.sprite}));

    engine::Array* all = engine::Array::create();
    // With the base type nothing is filtered out: sprite comes before inner because node's branch
    // is finished before its sibling starts.
    CCBDynamicProperties::getChildrenOfType<engine::Node>(all, tree.outer);
    EXPECT_EQ(all->objects(), (std::vector<engine::Ref*>{tree.outer, tree.node, tree.sprite, tree.inner}));
}

}  // namespace
