/*
 * Checks that layout class names lead to the right node classes, and that layouts turn into node
 * trees, outlets and properties as expected. A library maps each class name to a loader, the
 * reader or the controller asks it for nodes while reading a layout, and the finished nodes are
 * then matched to the controller's outlets. Some tests call the loaders directly, others load
 * whole layouts through the controller. Failures are read from the shared diagnostics record, as
 * alerts for bad layouts and as assertions for wrong calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/view/KZColorDressUpNode.h"
#include "kzs/view/KZDressUpNode.h"
#include "kzs/view/KZDressUpSprite.h"
#include "kzs/view/KZDressUpTextureSprite.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLabelTTF.h"
#include "kzs/view/KZLayerLoader.h"
#include "kzs/view/KZMirror.h"
#include "kzs/view/KZMultiImagesNode.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/KZScrollView.h"
#include "kzs/view/KZSubLayer.h"
#include "nodes/DressupScrollView.h"
#include "nodes/DynamicScrollView.h"
#include "nodes/GiftNode.h"
#include "nodes/KZCheckBoxNode.h"
#include "nodes/KZDebugNode.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZDropDownList.h"
#include "nodes/KZDynamicPositionNode.h"
#include "nodes/KZLayerColor.h"
#include "nodes/KZLayerView.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableLayerColor.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableRVNode.h"
#include "nodes/KZPressableRVSprite.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZRubbableNode.h"
#include "nodes/KZRubbableSprite.h"
#include "nodes/KZScale9Sprite.h"
#include "nodes/KZSoundNode.h"
#include "nodes/KZSprite.h"
#include "nodes/KZSpriteGroup.h"
#include "nodes/KZTimerNode.h"
#include "nodes/KZTutorialNode.h"
#include "nodes/NuzProgressBar.h"
#include "nodes/SkipTimerNode.h"
#include "nodes/TouchTrackerSprite.h"
#include "nodes/TypeSafeNodeContainer.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using CatalogueTest = nodetest::NodeKitTest;

// Wrapping the cast in std::function gives the checks for different classes one common type, so
// they fit in one table. The cast also accepts classes derived from T, and it gives false for a
// null node.
template <typename T>
std::function<bool(engine::Node*)> isA() {
    return [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; };
}

// Gives a test the scene loaders without a controller or a layout file.
engine::NodeLoaderLibrary* sceneLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    NodeCatalogue::registerSceneNodeLoaders(library);
    return library;
}

// Returns null for a name without a loader, so a test can tell an unregistered class from a wrong
// one.
engine::Node* make(engine::NodeLoaderLibrary* library, const std::string& className) {
    engine::NodeLoader* loader = library->getNodeLoader(className);
    return loader ? loader->createNode(nullptr, nullptr) : nullptr;
}

TEST_F(CatalogueTest, SceneLibraryMakesEachClassUnderItsOwnName) {
    const std::vector<std::pair<std::string, std::function<bool(engine::Node*)>>> classes = {
        {"KZNode", isA<KZNode>()},
        {"KZDebugNode", isA<KZDebugNode>()},
        {"KZTutorialNode", isA<KZTutorialNode>()},
        {"KZDropDownList", isA<KZDropDownList>()},
        {"KZDropDownElement", isA<KZDropDownElement>()},
        {"KZCheckBoxNode", isA<KZCheckBoxNode>()},
        {"KZLayerView", isA<KZLayerView>()},
        {"KZSprite", isA<KZSprite>()},
        {"KZSubLayer", isA<KZSubLayer>()},
        {"KZPressableNode", isA<KZPressableNode>()},
        {"KZSoundNode", isA<KZSoundNode>()},
        {"KZTimerNode", isA<KZTimerNode>()},
        {"NuzProgressBar", isA<NuzProgressBar>()},
        {"SkipTimerNode", isA<SkipTimerNode>()},
        {"DressupScrollView", isA<DressupScrollView>()},
        {"DynamicScrollView", isA<DynamicScrollView>()},
        {"KZPressableSprite", isA<KZPressableSprite>()},
        {"KZMultiImagesNode", isA<KZMultiImagesNode>()},
        {"KZDressUpNode", isA<KZDressUpNode>()},
        {"KZDressUpSprite", isA<KZDressUpSprite>()},
        {"KZDressUpTextureSprite", isA<KZDressUpTextureSprite>()},
        {"GiftNode", isA<GiftNode>()},
        {"KZLabelTTF", isA<KZLabelTTF>()},
        {"KZLabelBMFont", isA<KZLabelBMFont>()},
        {"KZPressableLayerColor", isA<KZPressableLayerColor>()},
        {"KZDynamicPositionNode", isA<KZDynamicPositionNode>()},
        {"TouchTrackerSprite", isA<TouchTrackerSprite>()},
        {"KZSpriteGroup", isA<KZSpriteGroup>()},
        {"KZLayerLoader", isA<KZLayerLoader>()},
        {"KZScale9Sprite", isA<KZScale9Sprite>()},
        {"KZEditBox", isA<KZEditBox>()},
        {"KZMirror", isA<KZMirror>()},
        {"KZRubbableNode", isA<KZRubbableNode>()},
        {"KZRubbableSprite", isA<KZRubbableSprite>()},
        {"KZLayerColor", isA<KZLayerColor>()},
        {"KZScrollView", isA<KZScrollView>()},
        {"KZColorDressUpNode", isA<KZColorDressUpNode>()},
        {"KZPressableRVNode", isA<KZPressableRVNode>()},
        {"KZPressableRVSprite", isA<KZPressableRVSprite>()},
    };
    engine::NodeLoaderLibrary* library = sceneLibrary();
    EXPECT_EQ(library->getNodeLoader("KZDebugMenuPressableSprite"), nullptr) << "the debug player's only";
    for (const auto& [name, test] : classes) {
        engine::Node* node = make(library, name);
        // A missing loader ends the test here, while a node of the wrong class is only noted and
        // the loop goes on.
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(test(node)) << name << " makes a node of another class";
    }
}

TEST_F(CatalogueTest, DebugPlayerLibraryHasOnlyItsShortList) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    NodeCatalogue::registerDebugPlayerNodeLoaders(library);
    for (const char* name :
         {"KZNode", "KZLayerView", "KZDebugMenuPressableSprite", "KZSprite", "KZPressableNode",
          "KZPressableSprite", "KZEditBox", "KZScale9Sprite", "KZSubLayer", "KZPressableLayerColor"}) {
        EXPECT_NE(make(library, name), nullptr) << name;
    }
    // These names are all in the scene library's table above, so their absence here shows that the
    // two registrations differ.
    for (const char* name : {"KZRubbableNode", "KZRubbableSprite", "KZPressableRVNode", "KZPressableRVSprite",
                             "KZDynamicPositionNode", "KZLayerColor", "KZSoundNode", "KZDropDownList",
                             "KZCheckBoxNode", "DynamicScrollView"}) {
        EXPECT_EQ(library->getNodeLoader(name), nullptr) << name << " is not the debug player's";
    }
}

TEST_F(CatalogueTest, NoLibraryRaisesTheLibraryAssertion) {
    // Declared before the calls that raise assertions and kept in scope while the record is read.
    KZS::testing::ExpectedAssertions expected;
    KZNode::registerCcbNodeLoader(nullptr);
    NodeCatalogue::registerSceneNodeLoaders(nullptr);
    const auto& assertions = KZS::DiagnosticsRecord::instance().assertions();
    // One assertion per call: registering the whole scene list with no library stops at a single
    // one instead of raising one for each class.
    ASSERT_EQ(assertions.size(), 2u);
    for (const auto& assertion : assertions) EXPECT_EQ(assertion.expression, "library");
}

// The controller's outlets of the sample layout: the member "bar" is a KZNode there.
class OutletTest : public nodetest::NodeKitTest {
protected:
    // The tests pass the addresses of these pointers to the controller, which fills them while it
    // loads a layout. They start as null, so an outlet that was not filled can be recognised.
    KZProgressBar* bar = nullptr;
    engine::Node* anyNode = nullptr;
    KZSprite* sprite = nullptr;
    KZSubLayer* panel = nullptr;
};

TEST_F(OutletTest, OutletsTakeOnlyNodesOfTheirClass) {
    // Outlets are added before the layout is loaded, because loading is what fills them.
    controller->addOutlet("bar", &bar);
    controller->addOutlet("anyNode", &anyNode);
    controller->addOutlet("sprite", &sprite);
    controller->addOutlet("panel", &panel);
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/NodeKitSample.ccbi"));
    // A node of the wrong class leaves its outlet null, yet the load as a whole still succeeds.
    EXPECT_EQ(bar, nullptr) << "a KZNode is not a KZProgressBar";
    EXPECT_NE(dynamic_cast<KZPressableNode*>(anyNode), nullptr) << "a plain node slot takes any node";
    ASSERT_NE(sprite, nullptr);
    // The property shows that the slot holds the intended node and not just some node of that
    // class.
    EXPECT_EQ(sprite->getStringProperty("toolId"), "sprite");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getStringProperty("name"), "innerPanel");
}

TEST_F(OutletTest, ASecondOutletOfTheSameNameIsRefusedAndTheFirstStays) {
    controller->addOutlet("sprite", &sprite);
    {
        // The block ends the expectation before the layout is loaded, so it covers only the
        // refused call.
        KZS::testing::ExpectedAssertions expected;
        // The same name with another variable. The slot is a plain node pointer that could hold
        // the sprite, so finding it null after the load shows that the second outlet was dropped
        // and not merely mismatched.
        controller->addOutlet("sprite", &anyNode);
        ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
        EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "inserted");
    }
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/NodeKitSample.ccbi"));
    EXPECT_NE(sprite, nullptr);
    EXPECT_EQ(anyNode, nullptr);
}

TEST_F(CatalogueTest, SampleLayoutLoadsEveryKitClassWithItsProperties) {
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/NodeKitSample.ccbi"));
    KZLayer* view = show(controller->getView());
    // The controller's view is the layout's root node, so its class comes from the layout too.
    EXPECT_NE(dynamic_cast<KZLayerView*>(view), nullptr);
    for (const char* toolId : {"plainNode", "play", "pressableSprite", "pressableLayerColor", "sprite",
                               "scale9Sprite", "layerColor", "rubbableNode", "rubbableSprite", "rvNode",
                               "rvSprite", "dynamicPosition", "layerView"}) {
        EXPECT_NE(KZLayer::getChildByProperty(view, "toolId", toolId), nullptr) << toolId;
    }
    // The edit box is looked up by its name property, unlike the nodes above, which are found by
    // toolId.
    EXPECT_NE(dynamic_cast<KZEditBox*>(KZLayer::getChildByProperty(view, "name", "nickname")), nullptr);
    // Runs three frames of 0.1 seconds, so that alerts raised while the nodes update are caught
    // along with those from loading.
    steps(3);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(alerts().empty()) << alerts().front().title << ": " << alerts().front().text;
}

TEST_F(CatalogueTest, OnlyTheFrameworkScrollViewIgnoresDollarProperties) {
    engine::NodeLoaderLibrary* library = sceneLibrary();
    // The flag tells whether a "$toolId" string ends up on the node as the property "toolId",
    // without the dollar sign.
    for (const auto& [name, kept] : std::vector<std::pair<std::string, bool>>{{"KZScrollView", false},
                                                                              {"KZDressUpSprite", true},
                                                                              {"KZLabelBMFont", true},
                                                                              {"KZSubLayer", true}}) {
        engine::NodeLoader* loader = library->getNodeLoader(name);
        engine::Node* node = loader->createNode(nullptr, nullptr);
        // Hands the property straight to the loader, as a layout would deliver it, so the result
        // depends on the loader alone.
        loader->onHandlePropTypeString(node, nullptr, "$toolId", "sponge", nullptr);
        EXPECT_EQ(dynamic_cast<CCBDynamicProperties*>(node)->hasProperty("toolId"), kept) << name;
    }
}

TEST_F(CatalogueTest, BadDocumentsGiveTheLayoutAlertAndNoNode) {
    // Each document has one fault. The second names a known class and is well formed, but it
    // declares a string and gives the number 5.
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"unknown class", R"({"root": {"class": "KZNoSuchNode"}})"},
        {"wrong value type",
         R"({"root": {"class": "KZNode", "properties": [{"name": "$toolId", "type": "string", "value": 5}]}})"},
        {"not a document", "[1, 2"},
    };
    // One reader serves all the documents, so a failed read must not affect the next one.
    engine::LayoutReader reader(sceneLibrary());
    for (const auto& [fault, text] : documents) {
        // The record keeps alerts from earlier rounds, so without this the count of 1 below would
        // fail from the second document on.
        KZS::DiagnosticsRecord::instance().clear();
        // The text is parsed directly, and the path is only passed along with it.
        EXPECT_EQ(reader.readNodeGraphFromText(text, "ccb/Bad.ccbi"), nullptr) << fault;
        ASSERT_EQ(alerts().size(), 1u) << fault;
        EXPECT_EQ(alerts()[0].title, "Layout Error") << fault;
    }
}

TEST_F(CatalogueTest, RequiredPropertiesMissingFromALayoutRaiseMissingPropertyAlerts) {
    // Missing properties do not make the load fail; they only raise alerts.
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/MissingProperties.ccbi"));
    // The view is shown before the alerts are read, so that those raised on entering the stage are
    // included.
    KZLayer* view = show(controller->getView());
    std::vector<std::string> texts;
    for (const auto& alert : alerts()) {
        EXPECT_EQ(alert.title, "Missing Property");
        texts.push_back(alert.text);
    }
    // The comparison covers number, order and wording: first the missing rubbing distance, then
    // the button without an id at (30, 40). The texts were gathered before the tap below, so
    // alerts raised by the tap do not count.
    EXPECT_EQ(texts, (std::vector<std::string>{"rubbingDistance",
                                               R"("toolId" or "id" on node with position 30,40)"}));
    // The index relies on the order of the children in the layout, where the button comes second.
    tap(view->getChildren()[1]);  // the nameless button still works, under the empty id
    // A single empty entry means that the controller was asked once, with an empty id and without
    // the category suffix.
    EXPECT_EQ(controller->touchesAsked, (std::vector<std::string>{""}));
}

TEST_F(CatalogueTest, UnreadableFilesLeaveTheControllerWithoutAView) {
    EXPECT_FALSE(controller->initWithCcbNamed("ccb/NoSuchLayout.ccbi"));
    EXPECT_FALSE(controller->initWithCcbNamed("ccb/NotALayout.ccbi"));
    // Neither failed attempt leaves a partly built view behind.
    EXPECT_EQ(controller->getView(), nullptr);
    // Both attempts share one record, so a single alert for two failures shows that only one of
    // them was reported.
    ASSERT_EQ(alerts().size(), 1u) << "a missing file is quiet, a broken one is reported";
    EXPECT_EQ(alerts()[0].title, "Layout Error");
}

}  // namespace
