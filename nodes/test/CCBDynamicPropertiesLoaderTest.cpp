/*
 * Checks how layout properties whose names begin with a dollar sign are kept apart from the
 * engine's own. The tests read small text layouts through the scene's node loaders, or call a
 * loader directly, then look at the node's dynamic properties as well as its engine name and tag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "nodes/KZNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

constexpr int kNoTag = engine::Node::INVALID_TAG;

using DynamicPropertiesLoaderTest = nodetest::NodeKitTest;

// A one-node document of class KZNode with the given properties.
std::string kzNodeWith(const std::string& properties) {
    return R"({"root": {"class": "KZNode", "properties": [)" + properties + "]}}";
}

// Gives null when the text yields no KZNode at its root, which the tests assert against before
// using the node.
KZNode* readKZNode(const std::string& properties) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    NodeCatalogue::registerSceneNodeLoaders(library);
    engine::LayoutReader reader(library);
    return dynamic_cast<KZNode*>(reader.readNodeGraphFromText(kzNodeWith(properties), "test"));
}

TEST_F(DynamicPropertiesLoaderTest, OnlyALeadingDollarMakesADynamicProperty) {
    struct Case {
        const char* layoutName;
        bool stored;
        const char* storedName;
    };
    // One leading dollar is cut off, so "$$x" is stored as "$x" and a lone "$" under an empty
    // name; the cases not stored are looked up by their full layout name.
    const Case cases[] = {
        {"$toolId", true, "toolId"}, {"toolId", false, "toolId"}, {"a$b", false, "a$b"}, {"$", true, ""},
        {"$$x", true, "$x"},
    };
    for (const Case& c : cases) {
        KZNode* node = readKZNode(std::string(R"({"name": ")") + c.layoutName +
                                  R"(", "type": "string", "value": "sponge"})");
        ASSERT_NE(node, nullptr) << c.layoutName;
        EXPECT_EQ(node->hasProperty(c.storedName), c.stored) << c.layoutName;
        // The property is dereferenced at once, so it is read only where one is expected.
        if (c.stored) {
            EXPECT_EQ(node->getCCStringProperty(c.storedName)->getString(), "sponge") << c.layoutName;
        }
    }
}

TEST_F(DynamicPropertiesLoaderTest, EachValueTypeKeepsItsTypeAndEngineNamesStayTheEngines) {
    // "$name" stands beside "name", and "$tag" is checked against the engine's own tag, so a
    // mix-up would show in the values.
    KZNode* node = readKZNode(R"(
        {"name": "$consumeDelay", "type": "float", "value": 0.5},
        {"name": "$rubbingDistance", "type": "int", "value": 100},
        {"name": "$isCategory", "type": "check", "value": true},
        {"name": "$name", "type": "string", "value": "kitchen"},
        {"name": "name", "type": "string", "value": "engineName"},
        {"name": "$tag", "type": "int", "value": 7})");
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getFloatProperty("consumeDelay"), 0.5f);
    EXPECT_EQ(node->getIntProperty("rubbingDistance"), 100);
    EXPECT_TRUE(node->getBoolProperty("isCategory"));
    EXPECT_EQ(node->getStringProperty("name"), "kitchen");
    EXPECT_EQ(node->getName(), "engineName") << "a name without '$' is the engine's";
    EXPECT_EQ(node->getTag(), kNoTag) << "a '$' name never reaches the engine loader";
    EXPECT_EQ(node->getIntProperty("tag"), 7);
}

TEST_F(DynamicPropertiesLoaderTest, ADollarPropertyOnANodeWithoutPropertiesIsDroppedWithAnErrorLine) {
    auto* loader = KZNode::Loader::create();
    engine::Node* plain = engine::Node::create();
    // A plain engine node has nowhere to keep dynamic properties: the dollar name is dropped,
    // while the ordinary one still reaches the engine.
    loader->onHandlePropTypeInteger(plain, nullptr, "$tag", 7, nullptr);
    loader->onHandlePropTypeString(plain, nullptr, "name", "kept", nullptr);
    EXPECT_EQ(plain->getTag(), kNoTag);
    EXPECT_EQ(plain->getName(), "kept");
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("onHandlePropT"));
}

}  // namespace
