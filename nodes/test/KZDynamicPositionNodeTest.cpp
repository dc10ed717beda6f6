/*
 * Checks that a dynamic position node converts world points into its parent's space when they are
 * set, and that a typed search through a layer's tree returns the match met first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "nodes/KZDynamicPositionNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using DynamicPositionNodeTest = nodetest::NodeKitTest;

TEST_F(DynamicPositionNodeTest, WorldPointsAreKeptInTheParentsSpace) {
    KZLayer* view = showEmptyView();
    engine::Node* parent = engine::Node::create();
    parent->setScale(2);
    view->addChild(parent);
    KZDynamicPositionNode* hand = KZDynamicPositionNode::create();
    parent->addChild(hand);

    // The parent has scale 2 and no offset, so world coordinates are halved: (300, 40) is kept as
    // (150, 20).
    hand->setWorldPoints({engine::Vec2(100, 100), engine::Vec2(300, 40)});
    EXPECT_EQ(hand->getDynamicPoint(0), engine::Vec2(50, 50));
    EXPECT_EQ(hand->getDynamicPoint(1), engine::Vec2(150, 20));
    EXPECT_EQ(hand->getDynamicPoint(2), engine::Vec2()) << "past the points stored";

    // A new list replaces the old one whole, so an empty list puts even index 0 past the end.
    hand->setWorldPoints({});
    EXPECT_EQ(hand->getDynamicPoint(0), engine::Vec2());
}

TEST_F(DynamicPositionNodeTest, ScenesFindTheFirstOneInALayer) {
    KZLayer* view = showEmptyView();
    engine::Node* help = engine::Node::create();
    view->addChild(help);
    EXPECT_EQ(KZLayer::getFirstChildOfType<KZDynamicPositionNode>(view), nullptr);
    KZDynamicPositionNode* first = KZDynamicPositionNode::create();
    help->addChild(first);
    // Shallower than first but added after help: a breadth-first search would return this node
    // instead.
    view->addChild(KZDynamicPositionNode::create());
    EXPECT_EQ(KZLayer::getFirstChildOfType<KZDynamicPositionNode>(view), first)
        << "depth first, in child order";
}

}  // namespace
