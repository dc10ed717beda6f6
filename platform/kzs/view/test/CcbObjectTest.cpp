/*
 * Checks how a layout owner binds names from a layout file to code: menu handlers, control
 * handlers and outlets are registered first, then looked up through the resolve and assign calls a
 * layout reader would make. Handlers write to a shared list of calls, so a test can tell which one
 * ran and in what order. Repeated names are checked through the diagnostics record of failed
 * assertions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/view/CcbObject.h"
#include "kzs/view/test/ViewTest.h"

namespace {

class CcbObjectTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    // Reduces the recorded assertions to their expression texts, in recorded order, so a test can
    // compare them as one list.
    static std::vector<std::string> assertedExpressions() {
        std::vector<std::string> expressions;
        for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
            expressions.push_back(assertion.expression);
        return expressions;
    }

    CcbObject owner;
    std::vector<std::string> calls;
};

TEST_F(CcbObjectTest, SelectorsResolveToTheRegisteredHandlers) {
    owner.addMenuHandler("homePressed", [this](engine::Ref*) { calls.push_back("home"); });
    owner.addControlHandler("sliderChanged", [this](engine::Ref*, int event) {
        calls.push_back("slider " + std::to_string(event));
    });
    // The resolved handler is called at once with a null sender, which these handlers ignore.
    owner.onResolveMenuItemSelector(nullptr, "homePressed")(nullptr);
    owner.onResolveControlSelector(nullptr, "sliderChanged")(nullptr, 256);
    EXPECT_FALSE(owner.onResolveMenuItemSelector(nullptr, "sliderChanged"))
        << "menu and control names are apart";
    EXPECT_FALSE(owner.onResolveControlSelector(nullptr, "homePressed"));
    EXPECT_EQ(calls, (std::vector<std::string>{"home", "slider 256"}));
}

TEST_F(CcbObjectTest, OutletTakesTheNodeOfItsMemberName) {
    engine::Node* header = nullptr;
    // The slot holds the address of the local pointer, so a successful assignment shows up in
    // header itself.
    owner.addOutlet("_header", std::make_unique<viewtest::NodeSlot>(&header));
    engine::Node* node = engine::Node::create();
    EXPECT_TRUE(owner.onAssignMemberVariable(nullptr, "_header", node));
    EXPECT_EQ(header, node);
    EXPECT_FALSE(owner.onAssignMemberVariable(nullptr, "_footer", node));
}

TEST_F(CcbObjectTest, NameBoundTwiceKeepsTheFirstBindingAndAsserts) {
    // Set up before the bindings, because each repeated name below raises an assertion.
    KZS::testing::ExpectedAssertions expected;
    engine::Node* first = nullptr;
    engine::Node* second = nullptr;
    owner.addMenuHandler("homePressed", [this](engine::Ref*) { calls.push_back("first"); });
    owner.addMenuHandler("homePressed", [this](engine::Ref*) { calls.push_back("second"); });
    owner.addControlHandler("slider", [](engine::Ref*, int) {});
    owner.addControlHandler("slider", [](engine::Ref*, int) {});
    owner.addOutlet("_header", std::make_unique<viewtest::NodeSlot>(&first));
    owner.addOutlet("_header", std::make_unique<viewtest::NodeSlot>(&second));
    // Bindings cannot be compared directly, so the handler is run and the outlet assigned to see
    // which registration was kept.
    owner.getMenuHandler("homePressed")(nullptr);
    owner.onAssignMemberVariable(nullptr, "_header", engine::Node::create());
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    // One entry for each repeated name: the menu handler, the control handler and the outlet.
    EXPECT_EQ(assertedExpressions(), (std::vector<std::string>{"inserted", "inserted", "inserted"}));
}

}  // namespace
