/*
 * Drives a continual tool from the kitchen layout through whole touch drags and checks two
 * outcomes: the exact sequence of notifications, and what the scene controller was told to
 * consume. The fixture loads the layout and looks up one tool and two targets. Both tests create
 * their recorder before the touch goes down, so that nothing posted by the drag is missed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/kzView/KZContinualToolNode.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

class ContinualTool : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        load("ccb/tools/kitchen.ccbi");
        sponge = find<Nuzzlepod::KZContinualToolNode>("toolId", "Sponge");
        mouth = find("targetId", "mouth");
        belly = find("targetId", "belly");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // three pointers without checking them.
        ASSERT_TRUE(sponge && mouth && belly);
    }

    Nuzzlepod::KZContinualToolNode* sponge = nullptr;
    engine::Node* mouth = nullptr;
    engine::Node* belly = nullptr;
};

// Straight from the mouth onto the belly and let go there: the mouth's exit is posted once,
// the belly is entered at the next move, and the release visits and consumes at once.
TEST_F(ContinualTool, ADragOverTwoTargetsReportsEachStayAndConsumesOnTheSecond) {
    NotificationRecorder recorder{
        "tool.touchBegan", "tool.toolpickedup", "tool.enter",        "tool.mouth.enter", "Sponge.mouth.enter",
        "tool.exit",       "tool.mouth.exit",   "Sponge.mouth.exit", "tool.belly.enter", "Sponge.belly.enter",
        "tool.belly.exit", "Sponge.belly.exit", "tool.touchEnded",   "tool.visit",       "tool.belly.visit",
        "tool.consumed",   "Sponge.consumed",   "tool.idle"};
    touchDownOn(sponge);
    moveOnto(mouth);
    moveOnto(belly);
    // This small nudge gives the drag one more move over the belly, without which the release
    // would come before the belly's enter.
    moveTo(centreOf(belly).x + 2, centreOf(belly).y);
    release();
    EXPECT_EQ(
        recorder.names(),
        (Names{"tool.touchBegan", "tool.toolpickedup",
               // the id copy of "mouth.enter" and the tool-and-target name are one name
               "tool.enter", "Sponge.mouth.enter", "tool.mouth.enter", "Sponge.mouth.enter", "tool.exit",
               "Sponge.mouth.exit", "tool.mouth.exit", "Sponge.mouth.exit", "tool.toolpickedup", "tool.enter",
               "Sponge.belly.enter", "tool.belly.enter", "Sponge.belly.enter", "tool.touchEnded", "tool.exit",
               "Sponge.belly.exit", "tool.belly.exit", "Sponge.belly.exit", "tool.visit", "tool.belly.visit",
               "tool.consumed", "Sponge.consumed", "tool.idle"}));
    // Two targets were entered, but the whole drag counts as one use.
    EXPECT_EQ(controller->consumed, Names{"Sponge x1"});
    EXPECT_FALSE(sponge->isLocked()) << "every release ends idle, which unlocks the tool";
}

TEST_F(ContinualTool, AReleaseAwayFromTargetsDropsTheToolAndAMoveLockedGroupDoesNotStopIt) {
    // One is the value at which a basic tool with this group lock refuses a touch; the sponge must
    // go through its drag regardless.
    KZS::CVarsContainer::instance()->set("kitchenTools", 1.0f);
    NotificationRecorder recorder{"tool.tooldropped", "tool.idle", "tool.consumed"};
    touchDownOn(sponge);
    moveTo(700, 900);
    release();
    EXPECT_EQ(recorder.names(), (Names{"tool.tooldropped", "tool.idle"}));
    EXPECT_TRUE(controller->consumed.empty());
}

}  // namespace
