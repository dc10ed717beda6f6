/*
 * Builds small node trees and checks the helpers that measure, draw and search them. getLayerRect
 * bounds the visible children, visitLayerOnTexture draws a node with a temporary scale and
 * position, and getLayerByTag and getChildByTag look for a tag, going down through layers but not
 * through plain nodes. The fixture's static functions build the trees, and the engine's own test
 * base provides the window and the running scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/utils/NodeUtils.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/test/EngineTest.h"

using engine::Layer;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// The window is 768 x 1024 points.
class NodeUtilsTest : public engine::testing::EngineTest {
protected:
    static Node* box(Node* parent, const Rect& rect, bool visible = true) {
        Node* child = Node::create();
        child->setPosition(rect.origin);
        child->setContentSize(rect.size);
        child->setVisible(visible);
        parent->addChild(child);
        return child;
    }

    // Returns the child, so that calls nest into a tree: tagged(tagged(root, 1), 7) puts 7 under
    // 1. The default argument is evaluated at each call and so makes a new node every time.
    static Node* tagged(Node* parent, int tag, Node* child = Node::create()) {
        parent->addChild(child, 0, tag);
        return child;
    }
};

TEST_F(NodeUtilsTest, LayerRectBoundsTheVisibleChildrenAndIsNeverNegative) {
    struct Case {
        const char* what;
        std::vector<Rect> visible;
        std::vector<Rect> hidden;
        Rect expected;
    };
    // Two children: the left edge is 10 and the right one 200 + 50 = 250, so the width is 240;
    // likewise 360 - 20 = 340. In the window case, 600 + 300 = 900 is past 768 and is left out.
    // With no other right edge the width would come out negative, and is given as 0.
    const Case cases[] = {
        {"two children", {{10, 20, 100, 50}, {200, 300, 50, 60}}, {}, {10, 20, 240, 340}},
        {"hidden children left out", {{10, 20, 100, 50}}, {{0, 0, 700, 900}}, {10, 20, 100, 50}},
        {"edges beyond the window do not widen it",
         {{10, 20, 100, 50}, {600, 900, 300, 200}},
         {},
         {10, 20, 100, 50}},
        {"only edges beyond the window", {{600, 100, 300, 10}}, {}, {600, 100, 0, 10}},
        {"no visible child", {}, {{10, 20, 100, 50}}, Rect::ZERO},
        {"no child", {}, {}, Rect::ZERO},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        for (const Rect& rect : c.visible) box(node, rect);
        for (const Rect& rect : c.hidden) box(node, rect, false);
        const Rect rect = getLayerRect(node);
        EXPECT_EQ(rect, c.expected) << c.what << ": " << rect.origin.x << ", " << rect.origin.y << ", "
                                    << rect.size.width << ", " << rect.size.height;
    }
    EXPECT_EQ(getLayerRect(nullptr), Rect::ZERO);
}

// Remembers its scale and position at the moment it is drawn.
class WatchedNode : public Node {
public:
    // Records before the base draws, while the temporary values are in place; afterwards they are
    // already put back.
    void visit() override {
        seenScale = Vec2(getScaleX(), getScaleY());
        seenPosition = getPosition();
        Node::visit();
    }
    Vec2 seenScale;
    Vec2 seenPosition;
};

TEST_F(NodeUtilsTest, VisitsIntoTheTextureAndPutsScaleAndPositionBack) {
    const Rect area(10, 20, 30, 40);
    struct Case {
        bool resetScale;
        bool moveToOrigin;
        const Rect* rect;
        Vec2 seenScale;
        Vec2 seenPosition;
    };
    // Moving to the origin places the node at minus the rectangle's origin, (10, 20) to (-10,
    // -20), or at (0, 0) without a rectangle. If no move is asked for, the rectangle has no effect
    // on the position.
    const Case cases[] = {
        {true, true, &area, {1, 1}, {-10, -20}},  {true, true, nullptr, {1, 1}, {0, 0}},
        {false, true, &area, {3, 2}, {-10, -20}}, {true, false, &area, {1, 1}, {5, 6}},
        {false, false, nullptr, {3, 2}, {5, 6}},
    };
    engine::RenderTexture* target = engine::RenderTexture::create(64, 64);
    // The visits have to happen between begin and end, so one pair encloses all cases.
    target->begin();
    for (const Case& c : cases) {
        WatchedNode& node = *new WatchedNode();
        node.autorelease();
        // Different values for x and y reveal an axis that is swapped or not restored.
        node.setScaleX(3);
        node.setScaleY(2);
        node.setPosition(5, 6);
        const std::size_t visitsBefore = target->getVisitCount();

        visitLayerOnTexture(target, &node, c.resetScale, c.moveToOrigin, c.rect);

        // Shows that the node was drawn into this texture, and not just changed and put back.
        EXPECT_GT(target->getVisitCount(), visitsBefore);
        EXPECT_EQ(node.seenScale, c.seenScale) << c.resetScale << c.moveToOrigin;
        EXPECT_EQ(node.seenPosition, c.seenPosition) << c.resetScale << c.moveToOrigin;
        EXPECT_EQ(Vec2(node.getScaleX(), node.getScaleY()), Vec2(3, 2));
        EXPECT_EQ(node.getPosition(), Vec2(5, 6));
    }
    const std::size_t visits = target->getVisitCount();
    // A null node is skipped, which leaves the visit count as it was.
    visitLayerOnTexture(target, nullptr, true, true);
    EXPECT_EQ(target->getVisitCount(), visits);
    target->end();
}

TEST_F(NodeUtilsTest, LayerSearchGoesDepthFirstThroughLayersOnly) {
    Node* root = Node::create();
    tagged(tagged(root, 1), 7);  // under a plain node: not searched
    Node* outer = tagged(root, 2, Layer::create());
    Node* direct = tagged(outer, 8);
    // Tag 7 can be reached twice, here and in the later layer 4. Depth first means that `outer` is
    // searched to the bottom before layer 4 is tried, so this one is found.
    Node* nested = tagged(tagged(outer, 3, Layer::create()), 7);
    tagged(tagged(root, 4, Layer::create()), 7);  // a later layer

    EXPECT_EQ(getLayerByTag(root, 8), direct);
    EXPECT_EQ(getLayerByTag(root, 7), nested);
    EXPECT_EQ(getLayerByTag(root, 1), nullptr);  // the root's own children are not looked at
    EXPECT_EQ(getLayerByTag(root, 99), nullptr);
    EXPECT_EQ(getLayerByTag(nullptr, 7), nullptr);
}

TEST_F(NodeUtilsTest, ChildByTagLooksAtTheSceneThenItsLayers) {
    Node* scene = Node::create();
    Node* own = tagged(scene, 5);
    Node* inLayer = tagged(tagged(scene, 6, Layer::create()), 9);
    box(scene, Rect(0, 0, 1, 1));  // untagged

    EXPECT_EQ(getChildByTag(5, scene), own);
    EXPECT_EQ(getChildByTag(9, scene), inLayer);
    // The untagged box still carries INVALID_TAG, so a plain comparison would return it; negative
    // tags are refused instead.
    EXPECT_EQ(getChildByTag(Node::INVALID_TAG, scene), nullptr);
    EXPECT_EQ(getChildByTag(-5, scene), nullptr);
}

TEST_F(NodeUtilsTest, ChildByTagSearchesTheMainLayerWithoutAScene) {
    // Has to come before runScene, since it needs the state without a running scene.
    EXPECT_EQ(getChildByTag(5), nullptr);  // no running scene
    // The main layer is the running scene's child with tag 1. Called without a scene,
    // getChildByTag searches inside this layer.
    Node* mainLayer = tagged(runScene(), 1, Layer::create());
    Node* child = tagged(mainLayer, 5);
    EXPECT_EQ(getChildByTag(5), child);
    EXPECT_EQ(getChildByTag(1), nullptr);  // the main layer itself is not its own child
}

}  // namespace
