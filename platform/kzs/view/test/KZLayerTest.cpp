/*
 * Checks the static searches of KZLayer over small node trees, and the ties between layers, their
 * controller and notifications. The query tests share one tree, drawn below, whose repeated tool
 * ids and tags make the search order visible in the answer. The remaining tests build their own
 * trees of layers to check searches by class, the choice of root view, and what a layer answers
 * once its controller is gone.
 */
#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using viewtest::PropertyNode;

using LayerTest = viewtest::ViewTest;

// root
// +- a (toolId=sponge, level=2)
// |  +- a1 (toolId=towel, isToolListener)
// +- b (toolId=sponge, tag 7)
//    +- b1 (tag 7, isToolListener)
class LayerQueryTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        viewtest::ViewTest::SetUp();
        root = PropertyNode::create();
        a = child(root, "sponge");
        // Stored as a number, so that a search for the text "2" can show how values are compared.
        a->setProperty("level", 2);
        a1 = child(a, "towel");
        a1->setProperty("isToolListener", true);
        b = child(root, "sponge");
        b->setTag(7);
        // Made without the child helper, so b1 has no toolId and stays out of the search for
        // "sponge".
        b1 = PropertyNode::create();
        b1->setTag(7);
        b1->setProperty("isToolListener", true);
        b->addChild(b1);
    }

    static PropertyNode* child(engine::Node* parent, const char* toolId) {
        PropertyNode* node = PropertyNode::create();
        node->setProperty("toolId", engine::String::create(toolId));
        parent->addChild(node);
        return node;
    }

    // Gives the array's contents as plain pointers, so lists compare by node identity and order.
    static std::vector<engine::Ref*> items(engine::Array* array) { return array->objects(); }

    PropertyNode* root;
    PropertyNode* a;
    PropertyNode* a1;
    PropertyNode* b;
    PropertyNode* b1;
};

TEST_F(LayerQueryTest, ChildByPropertySearchesBelowTheRootDepthFirst) {
    // Gives the root the same value as a1, so a search that began at the root itself would answer
    // the root.
    root->setProperty("toolId", engine::String::create("towel"));
    EXPECT_EQ(KZLayer::getChildByProperty(root, "toolId", "sponge"), a);
    EXPECT_EQ(KZLayer::getChildByProperty(root, "toolId", "towel"), a1) << "the root itself is not searched";
    EXPECT_EQ(KZLayer::getChildByProperty(root, "level", "2"), a) << "values compare as text";
    EXPECT_EQ(KZLayer::getChildByProperty(root, "toolId", "brush"), nullptr);
    EXPECT_EQ(KZLayer::getChildByProperty(nullptr, "toolId", "sponge"), nullptr);
}

// Without a value the search asks just whether the property exists; with one, the value must match
// too.
TEST_F(LayerQueryTest, ChildrenWithPropertyListsMatchesInOrder) {
    EXPECT_EQ(items(KZLayer::getChildrenWithProperty(root, "isToolListener")),
              (std::vector<engine::Ref*>{a1, b1}));
    EXPECT_EQ(items(KZLayer::getChildrenWithProperty(root, "toolId", "sponge")),
              (std::vector<engine::Ref*>{a, b}));
    EXPECT_EQ(KZLayer::getChildrenWithProperty(root, "missing")->count(), 0u);
    EXPECT_EQ(KZLayer::getChildrenWithProperty(nullptr, "toolId"), nullptr);
}

TEST_F(LayerQueryTest, InheritedPropertyComesFromTheNearestHolder) {
    root->setProperty("plotId", engine::String::create("plot1"));
    // a1's own "towel" wins over the "sponge" of its parent a. The next lookups climb one level
    // for "level" and two for "plotId".
    EXPECT_EQ(KZLayer::getNodeForInheritedProperty(a1, "toolId"), a1);
    EXPECT_EQ(KZLayer::getNodeForInheritedProperty(a1, "level"), a);
    EXPECT_EQ(KZLayer::getNodeForInheritedProperty(a1, "plotId"), root);
    EXPECT_EQ(KZLayer::getNodeForInheritedProperty(a1, "missing"), nullptr);
}

TEST_F(LayerQueryTest, TagSearchesSkipTheNoTagValue) {
    // b and its child b1 both have tag 7, and the outer one is met first.
    EXPECT_EQ(KZLayer::getChildByTagRecursive(root, 7), b);
    // b has the tag as well, so the answer b1 shows that the search passes over its starting node.
    EXPECT_EQ(KZLayer::getFirstChildWithTag(b, 7, false), b1);
    EXPECT_EQ(KZLayer::getFirstChildWithTag(root, engine::Node::INVALID_TAG, true), nullptr)
        << "untagged nodes must not match the default tag";
}

TEST_F(LayerQueryTest, VisibilityCountsEveryAncestor) {
    EXPECT_TRUE(KZLayer::isVisibleIncludingParents(a1));
    // Hides a alone: a1 keeps its own visible flag but no longer counts as visible, while b1 in
    // the other branch is unaffected.
    a->setVisible(false);
    EXPECT_FALSE(KZLayer::isVisibleIncludingParents(a1));
    EXPECT_TRUE(KZLayer::isVisibleIncludingParents(b1));
}

TEST_F(LayerTest, TypedSearchesFindNodesOfAClass) {
    KZSubLayer* outer = KZSubLayer::create();
    KZSubLayer* inner = KZSubLayer::create();
    PropertyNode* leaf = PropertyNode::create();
    outer->addChild(inner);
    inner->addChild(leaf);
    engine::Array* found = engine::Array::create();
    // Fills the array passed in, and counts the starting node itself when it is of the type.
    KZLayer::getChildrenOfType<KZSubLayer>(found, outer);
    EXPECT_EQ(found->objects(), (std::vector<engine::Ref*>{outer, inner})) << "outer first, then inner";
    EXPECT_EQ(KZLayer::getParentOfType<KZSubLayer>(inner), inner)
        << "a node of the type is its own parent of it";
    EXPECT_EQ(KZLayer::getParentOfType<KZSubLayer>(leaf), inner);
    EXPECT_EQ(KZLayer::getFirstChildOfType<PropertyNode>(outer), leaf);
    EXPECT_EQ(KZLayer::getFirstChildOfType<PropertyNode>(nullptr), nullptr);
}

TEST_F(LayerTest, RootViewIsTheOutermostControllerLayer) {
    viewtest::RecordingController* controller = viewtest::RecordingController::create();
    KZLayer* view = KZLayer::create();
    KZSubLayer* dialog = KZSubLayer::create();
    PropertyNode* button = PropertyNode::create();
    controller->setView(view);
    // The dialog gets the controller too, so two layers above the button qualify and the answer
    // must be the outer one.
    dialog->setViewController(controller);
    view->addChild(dialog);
    dialog->addChild(button);
    EXPECT_EQ(KZLayer::getRootView(button), view);
    EXPECT_EQ(KZLayer::getRootView(button)->getViewController(), controller);
    dialog->removeFromParent();
    EXPECT_EQ(KZLayer::getRootView(button), dialog) << "a detached layout answers its own root";
    KZLayer* loose = KZLayer::create();
    // A layer without any controller still answers itself, whereas a plain node with no layer
    // above it answers null.
    EXPECT_EQ(KZLayer::getRootView(loose), loose);
    EXPECT_EQ(KZLayer::getRootView(PropertyNode::create()), nullptr);
}

TEST_F(LayerTest, LayersForgetAControllerThatIsGone) {
    KZLayer* layer = KZLayer::create();
    {
        // Made with new rather than create, so the test holds the reference and release destroys
        // the controller at once instead of when the pool drains.
        auto* controller = new viewtest::RecordingController();
        // The layer must not retain the controller: if it did, the release below would leave it
        // alive and the last check would fail.
        layer->setViewController(controller);
        EXPECT_EQ(layer->getViewController(), controller);
        controller->release();
    }
    EXPECT_EQ(layer->getViewController(), nullptr);
}

TEST_F(LayerTest, StaticNotifyPostsThePayload) {
    // Has to exist before the posts, since it records those made while it listens.
    KZS::testing::NotificationRecorder recorder{"miniGame.over"};
    engine::Dictionary* payload = engine::Dictionary::create();
    // The value comes first and the key second: "3" is stored under "score".
    payload->setString("3", "score");
    KZLayer::notify("miniGame.over", payload);
    KZLayer::notify("miniGame.over", nullptr);
    // Stops the test here when a post is absent, as the lines below index both entries.
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].value("score"), "3");
    EXPECT_EQ(recorder.posts()[1].dictionary, nullptr);
}

}  // namespace
