/*
 * Follows one care action from touch to effect: milk is dragged onto the mouth, released and
 * consumed after a delay. A subclass of the milk's sprite is registered with the scene loader so
 * that the test sees the states of the tool's machine, while a recorder collects the
 * notifications. The states, the order of the notifications and the change in the pet's hunger are
 * checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/kzView/KZBasicToolSprite.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The milk tool of the kitchen, telling the test each state its machine reports.
class ReportingMilk : public Nuzzlepod::KZBasicToolSprite {
public:
    static ReportingMilk* create() { return engine::createInitialised<ReportingMilk>(); }
    void notifyStateChange(VarevoRazo::BasicToolState::Enum state) override {
        // The state is stored before the base class reacts to it, so the list keeps the order in
        // which the machine reported.
        states().push_back(state);
        Nuzzlepod::KZBasicToolSprite::notifyStateChange(state);
    }
    // The list is static because state 0 is reported while the scene loads, before the test has a
    // pointer to the tool. It outlives a single test, so SetUp has to clear it.
    static std::vector<int>& states() {
        static std::vector<int> reported;
        return reported;
    }
};

class CareActionRoad : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        ReportingMilk::states().clear();
        // This must be set before load(), which creates the nodes; registering under
        // "KZBasicToolSprite" makes the loader build the reporting subclass for that name.
        controller->replaceLoaders = [](engine::NodeLoaderLibrary* library) {
            CcbNode<ReportingMilk, SpriteBaseLayoutLoader>::registerCcbNodeLoader(library,
                                                                                  "KZBasicToolSprite");
        };
    }
};

// Milk on the mouth: the pet at 80 percent hunger takes it, and the model's hunger is full
// once the tool has been consumed half a second after the release.
TEST_F(CareActionRoad, MilkDraggedOntoTheMouthFillsTheHungerBar) {
    NotificationRecorder recorder{
        "tool.touchBegan",  "tool.toolpickedup", "Drinks.toolpickedup", "tool.enter", "tool.enter0",
        "tool.mouth.visit", "tool.visit",        "tool.touchEnded",     "tool.idle",  "tool.backInPlace",
        "ConsumeTool",      "tool.consumed",     "Milk.consumed"};
    load("ccb/tools/kitchen.ccbi");
    auto* milk = find<ReportingMilk>("toolId", "Milk");
    engine::Node* mouth = find("targetId", "mouth");
    ASSERT_TRUE(milk && mouth);
    ASSERT_EQ(character().getNeedValue("Hunger"), 80);
    EXPECT_EQ(ReportingMilk::states(), std::vector<int>{0})
        << "the machine starts when the tool enters the scene";
    // Whatever loading posted is dropped, so the sequence below starts with the touch.
    recorder.clear();

    touchDownOn(milk);
    EXPECT_EQ(ReportingMilk::states(), (std::vector<int>{0, 1}));
    moveTo(centreOf(milk).x + 30, centreOf(milk).y + 100);
    moveOnto(mouth);
    EXPECT_EQ(ReportingMilk::states(), (std::vector<int>{0, 1, 2}));
    release();
    EXPECT_EQ(ReportingMilk::states(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(controller->consumed.empty()) << "the consumption waits for the consume delay";

    // These steps let the consume delay run out; up to here the controller has consumed nothing.
    steps(6);
    EXPECT_EQ(recorder.names(),
              (Names{"tool.touchBegan", "tool.toolpickedup", "Drinks.toolpickedup", "tool.enter",
                     "tool.enter0", "tool.mouth.visit", "tool.visit", "tool.touchEnded", "tool.idle",
                     "tool.backInPlace", "ConsumeTool", "tool.consumed", "Milk.consumed"}));
    EXPECT_EQ(controller->consumed, Names{"Milk x1"});
    // One milk lifts the hunger value from the 80 asserted above to 100.
    EXPECT_EQ(character().getNeedValue("Hunger"), 100);
    EXPECT_EQ(character().getToolCount("Milk"), 2);
}

}  // namespace
