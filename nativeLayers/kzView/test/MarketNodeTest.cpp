/*
 * Checks how a market node hands the tools of its inventory to the placeholders, category by
 * category, and which layout faults it asserts. One test reads the result from a loaded layout;
 * the other builds small markets in code and adds them to a running view, then reads the
 * diagnostics record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "nativeLayers/kzView/KZMarketNode.h"
#include "nativeLayers/kzView/test/ToolTest.h"
#include "nodes/KZNode.h"

namespace {

class MarketNode : public tooltest::ToolTest {
protected:
    // A node without dynamic properties gives an empty id instead of a null dereference.
    static std::string toolIdOf(engine::Node* node) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        return properties ? properties->getStringProperty("toolId") : "";
    }
    static KZNode* node(engine::Node* parent, const std::string& property = "",
                        const std::string& value = "") {
        KZNode* made = KZNode::create();
        if (!property.empty()) made->setProperty(property, engine::String::create(value));
        parent->addChild(made);
        return made;
    }
    // A market whose inventory holds one category of tools, and a placeholder with slots.
    Nuzzlepod::KZMarketNode* market(int tools, const std::string& placeholderId, int slots) {
        Nuzzlepod::KZMarketNode* made = Nuzzlepod::KZMarketNode::create();
        // The inventory is found by this name: the market in the table below that has no such node
        // raises "Inventory node not found".
        KZNode* category = node(node(made, "name", "foodMarketInventory"), "toolId", "Drinks");
        for (int index = 0; index < tools; ++index) node(category, "toolId", "tool" + std::to_string(index));
        KZNode* placeholder = node(made, "toolId", placeholderId);
        for (int index = 0; index < slots; ++index) node(placeholder);
        return made;
    }
    // Collects the texts in the order of the record and, on the way, expects each to come from the
    // market controller.
    static std::vector<std::string> assertions() {
        std::vector<std::string> texts;
        for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions()) {
            EXPECT_EQ(assertion.file, "nativeLayers/kzView/marketController");
            texts.push_back(assertion.expression);
        }
        return texts;
    }
};

TEST_F(MarketNode, EachCategorysToolsAreLaidIntoItsPlaceholdersSlots) {
    load("ccb/tools/market.ccbi");
    auto* marketNode = find<Nuzzlepod::KZMarketNode>("name", "foodMarket");
    ASSERT_TRUE(marketNode);
    engine::Node* vegetables = marketNode->getChildren()[2];
    ASSERT_EQ(toolIdOf(vegetables), "Veg");
    // The path is placeholder, slot, tool: Carrot hangs in the first slot and Spoon in the second.
    EXPECT_EQ(toolIdOf(vegetables->getChildren()[0]->getChildren().at(0)), "Carrot");
    EXPECT_EQ(toolIdOf(vegetables->getChildren()[1]->getChildren().at(0)), "Spoon");
    EXPECT_EQ(toolIdOf(marketNode->getChildren()[1]->getChildren()[0]->getChildren().at(0)), "Milk");
    EXPECT_TRUE(marketNode->getChildren()[0]->getChildren()[0]->getChildren().empty());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MarketNode, TheLayoutFaultsAreAsserted) {
    // In the third row three tools meet two slots, so one finds no place, and a single assertion
    // naming the category is expected. The last row shows that an inventory without categories is
    // no fault.
    struct Row {
        const char* name;
        std::function<engine::Node*()> make;
        std::vector<std::string> expected;
    } rows[] = {
        {"no inventory",
         [] { return Nuzzlepod::KZMarketNode::create(); },
         {"Inventory node not found in Market"}},
        {"no placeholder for the category",
         [this] { return market(1, "Snacks", 1); },
         {"Category node in inventory has no matching category placeholder node in market."}},
        {"three tools for two slots",
         [this] { return market(3, "Drinks", 2); },
         {"Not enough placeholders for tools of categoryDrinks in market"}},
        {"an inventory without categories",
         [] {
             Nuzzlepod::KZMarketNode* made = Nuzzlepod::KZMarketNode::create();
             node(made, "name", "foodMarketInventory");
             return made;
         },
         {}},
    };
    KZS::testing::ExpectedAssertions expected;
    KZLayer* view = run(KZLayer::create());
    for (const Row& row : rows) {
        // Cleared before the market is added, so that a row sees the assertions of its own market
        // alone.
        KZS::DiagnosticsRecord::instance().clear();
        view->addChild(row.make());
        EXPECT_EQ(assertions(), row.expected) << row.name;
    }
}

}  // namespace
