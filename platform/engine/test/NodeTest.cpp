/*
 * Checks the geometry of nodes, the order of their children, the cascade of opacity and colour,
 * and the holding of a user object. The nodes are built without a scene, since none of this needs
 * them to be running. Geometry is checked in both directions, from node to world and back, with y
 * pointing up and positive rotation turning clockwise. Points that went through a transform are
 * compared by near, which allows for float rounding.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/nodes/Node.h"
#include "kzs/testing/ExpectedAssertions.h"

using namespace engine;

namespace {

class NodeTest : public engine::testing::EngineTest {};

::testing::AssertionResult near(const Vec2& actual, const Vec2& expected) {
    // Sines and cosines of quarter turns are not exact in floats, so points within 0.001 count as
    // equal.
    if (actual.fuzzyEquals(expected, 1e-3f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of ("
                                         << expected.x << ", " << expected.y << ")";
}

TEST_F(NodeTest, NodePointsMapToWorldPointsThroughEachTransformStep) {
    struct Case {
        const char* name;
        std::function<void(Node*)> shape;
        Vec2 local;
        Vec2 world;
    };
    // Two cases worked out: a quarter turn clockwise with y up takes (10, 0) to (0, -10), and a
    // skew of 45 degrees shifts x by y times tan 45, so (0, 10) lands on (10, 10).
    const Case cases[] = {
        {"placed", [](Node* n) { n->setPosition(5, 6); }, Vec2(1, 2), Vec2(6, 8)},
        {"by its anchor",
         [](Node* n) {
             // The anchor is at (50, 20) inside the node and is put at (50, 60), which leaves the
             // node's origin at (0, 40).
             n->setContentSize(Size(100, 40));
             n->setAnchorPoint(Vec2(0.5f, 0.5f));
             n->setPosition(50, 60);
         },
         Vec2(0, 0), Vec2(0, 40)},
        {"by its corner when the anchor is ignored",
         [](Node* n) {
             n->setContentSize(Size(100, 40));
             n->setAnchorPoint(Vec2(0.5f, 0.5f));
             // The position now places the lower left corner, so the anchor's offset of (50, 20)
             // is no longer taken off.
             n->setIgnoreAnchorPointForPosition(true);
             n->setPosition(50, 60);
         },
         Vec2(0, 0), Vec2(50, 60)},
        {"scaled",
         [](Node* n) {
             // Scaling comes before the move: (1 * 2 + 5, 1 * 3 + 5) gives (7, 8).
             n->setPosition(5, 5);
             n->setScaleX(2);
             n->setScaleY(3);
         },
         Vec2(1, 1), Vec2(7, 8)},
        {"turned clockwise", [](Node* n) { n->setRotation(90); }, Vec2(10, 0), Vec2(0, -10)},
        {"turned about its anchor",
         [](Node* n) {
             // The origin lies (-10, -10) from the anchor; half a turn makes that (10, 10), and
             // with the anchor at (100, 100) it ends at (110, 110).
             n->setContentSize(Size(20, 20));
             n->setAnchorPoint(Vec2(0.5f, 0.5f));
             n->setPosition(100, 100);
             n->setRotation(180);
         },
         Vec2(0, 0), Vec2(110, 110)},
        {"skewed", [](Node* n) { n->setSkewX(45); }, Vec2(0, 10), Vec2(10, 10)},
    };
    for (const Case& c : cases) {
        // A fresh node for each case, so that no shape builds on the one before.
        Node* node = Node::create();
        c.shape(node);
        EXPECT_TRUE(near(node->convertToWorldSpace(c.local), c.world)) << c.name;
        EXPECT_TRUE(near(node->convertToNodeSpace(c.world), c.local)) << c.name << ", back";
    }
}

TEST_F(NodeTest, NestedNodesComposeTheirTransforms) {
    Node* parent = Node::create();
    parent->setPosition(100, 0);
    parent->setRotation(90);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 0);
    // The size moves the anchor to (2, 2) inside the child. The AR conversions measure from the
    // anchor, so the size drops out of their results.
    child->setContentSize(Size(4, 4));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(child);
    // The child's anchor sits at (10, 0) in the parent: doubled and turned to (0, -20).
    EXPECT_TRUE(near(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(100, -20)));
    EXPECT_TRUE(near(child->convertToNodeSpaceAR(Vec2(100, -20)), Vec2::ZERO));
    Vec2 somewhere(37.5f, -12.25f);
    // A round trip shows only that the two conversions undo each other; the fixed points above
    // show that they are right.
    EXPECT_TRUE(near(child->convertToWorldSpace(child->convertToNodeSpace(somewhere)), somewhere));
}

TEST_F(NodeTest, BoundingBoxIsTheContentRectangleInTheParentsSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 40));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(50, 60);
    // The origin is the position less the anchor's offset: (50 - 50, 60 - 20).
    EXPECT_EQ(node->getBoundingBox(), Rect(0, 40, 100, 40));
    node->setRotation(90);
    Rect turned = node->getBoundingBox();
    // A quarter turn about (50, 60) swaps the sides to 40 by 100, so the origin becomes (50 - 20,
    // 60 - 50).
    EXPECT_TRUE(near(turned.origin, Vec2(30, 10)));
    EXPECT_TRUE(near(Vec2(turned.size.width, turned.size.height), Vec2(40, 100)));
}

TEST_F(NodeTest, HitTestsFollowNestedRotatedAndScaledNodes) {
    Node* parent = Node::create();
    parent->setPosition(200, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 30));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setRotation(90);
    parent->addChild(child);
    // Turned, the child lies across: 60 wide and 20 high once doubled, centred on (200, 200).
    struct Case {
        Vec2 world;
        bool inside;
    };
    // The area covers x from 170 to 230 and y from 190 to 210. (200, 215) and (205, 225) would be
    // hits if the rotation were left out, as the child would then stand 60 high.
    const Case cases[] = {
        {Vec2(200, 200), true},  {Vec2(229, 209), true},  {Vec2(171, 191), true},
        {Vec2(200, 215), false}, {Vec2(232, 200), false}, {Vec2(205, 225), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(child->hitTest(c.world), c.inside) << "(" << c.world.x << ", " << c.world.y << ")";
    // A scale of zero cannot be inverted, so there is no node point to find for a world point, not
    // even for the centre.
    parent->setScale(0);
    EXPECT_FALSE(child->hitTest(Vec2(200, 200))) << "a node scaled to nothing covers nothing";
}

TEST_F(NodeTest, ChildrenAreInZOrderThenArrivalOrder) {
    Node* parent = Node::create();
    auto add = [parent](const std::string& name, int z) {
        Node* child = Node::create();
        child->setName(name);
        // The first letter of the name doubles as the tag, so the lookups by tag below can use 'a'
        // to 'd'.
        parent->addChild(child, z, static_cast<int>(name[0]));
        return child;
    };
    add("a", 0);
    Node* b = add("b", -1);
    add("c", 1000);
    add("d", 0);
    auto names = [parent] {
        std::string order;
        for (Node* child : parent->getChildren()) order += child->getName();
        return order;
    };
    // b has the lowest z-order, c the highest, and a and d share 0 in the order they were added.
    EXPECT_EQ(names(), "badc");
    b->setLocalZOrder(0);
    EXPECT_EQ(names(), "adbc") << "a new z-order comes after the others of that z-order";
    EXPECT_EQ(parent->getChildByName("d")->getTag(), 'd');
    EXPECT_EQ(parent->getChildByTag('c')->getName(), "c");
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    parent->removeChildByTag('a');
    parent->removeChildByName("c");
    EXPECT_EQ(names(), "db");
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    KZS::testing::ExpectedAssertions expected;
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    // A node that was its own child would send any walk down the tree round for ever.
    first->addChild(first);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromParentsThatCascadeThem) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor(Color3B{255, 0, 100});
    child->setOpacity(128);
    // The parent does not cascade yet, so the child shows its own value.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 100}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own 255 is scaled by the 64 that the child displays, not by the child's own
    // 128.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // Cascading changes the displayed value and leaves the node's own one as it was set.
    EXPECT_EQ(child->getOpacity(), 128);
}

TEST_F(NodeTest, UserObjectIsHeldByTheNode) {
    Node* node = Node::create();
    node->retain();
    Ref* object = Node::create();
    node->setUserObject(object);
    // The step drains the autorelease pool, so the one reference left on the object is the node's.
    director()->step(0.1f);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    EXPECT_EQ(node->getUserObject(), object);
    // Comes after the checks, as releasing the node also gives up the last hold on the object.
    node->release();
}

}  // namespace
