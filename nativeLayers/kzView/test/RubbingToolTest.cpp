#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/kzView/KZRubbingToolSprite.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The bathroom's sponge over dirt (level 3, sensitivity 5), a smudge without properties
// and a fake, lasting speck of dirt.
class RubbingTool : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        loadBathroom();
    }
    void loadBathroom() {
        load("ccb/tools/bathroom.ccbi");
        sponge = find<Nuzzlepod::KZRubbingToolSprite>("toolId", "Sponge");
        dirt = find("targetId", "dirt");
        smudge = find("targetId", "smudge");
        fake = find("targetId", "fakeDirt");
        ASSERT_TRUE(sponge && dirt && smudge && fake);
    }

    // Picks the sponge up and lays it on the target (which counts no rub yet).
    void pickUpOnto(engine::Node* target) {
        touchDownOn(sponge);
        moveOnto(target);
    }
    // Rubs back and forth over the target by step points: the first rub is the touch of
    // the target, every later one a turn.
    void rub(engine::Node* target, int count, float step = 30) {
        const engine::Vec2 centre = centreOf(target);
        for (int index = 0; index < count; ++index) moveTo(centre.x - (index % 2 ? step : 0), centre.y);
    }

    Nuzzlepod::KZRubbingToolSprite* sponge = nullptr;
    engine::Node* dirt = nullptr;
    engine::Node* smudge = nullptr;
    engine::Node* fake = nullptr;
};

TEST_F(RubbingTool, LevelThreeTimesSensitivityFiveTakesFifteenRubsInThreeStages) {
    NotificationRecorder recorder{"tool.cure2", "tool.cure1", "tool.cure0", "dirt.cure0"};
    pickUpOnto(dirt);
    struct Row {
        int rubs;  // counted so far
        Names posted;
    } rows[] = {
        {4, {}},
        {5, {"tool.cure2"}},
        {9, {"tool.cure2"}},
        {10, {"tool.cure2", "tool.cure1"}},
        {14, {"tool.cure2", "tool.cure1"}},
        {15, {"tool.cure2", "tool.cure1", "tool.cure0", "dirt.cure0"}},
    };
    int done = 0;
    for (const Row& row : rows) {
        const engine::Vec2 centre = centreOf(dirt);
        for (; done < row.rubs; ++done) moveTo(centre.x - (done % 2 ? 30 : 0), centre.y);
        EXPECT_EQ(recorder.names(), row.posted) << "after " << row.rubs << " rubs";
    }
    release();
}

TEST_F(RubbingTool, ATargetWithoutPropertiesNeedsFiveRubsAndPostsOnlyTheFinalStage) {
    NotificationRecorder recorder{"tool.cure", "tool.cure0", "tool.enter", "plotActivated"};
    pickUpOnto(smudge);
    rub(smudge, 5);
    EXPECT_EQ(recorder.count("tool.cure"), 5u);
    EXPECT_EQ(recorder.count("plotActivated"), 5u);
    EXPECT_EQ(recorder.count("tool.cure0"), 1u);
    EXPECT_EQ(recorder.count("tool.enter"), 1u);
    release();
}

// Touches are read in pixels against thresholds in points: on a screen of two pixels a
// point (as the tool found it when built), moves of half the threshold count as rubs.
TEST_F(RubbingTool, OnAHighDensityScreenHalfTheFingerTravelCountsARub) {
    leave();
    engine::Director::getInstance()->setContentScaleFactor(2);
    loadBathroom();
    NotificationRecorder recorder{"tool.cure"};
    pickUpOnto(dirt);
    rub(dirt, 8, 15);
    EXPECT_EQ(recorder.count("tool.cure"), 8u);
    release();
}

TEST_F(RubbingTool, AFingerHeldStillCountsNothingAndLeavingPostsOneExit) {
    NotificationRecorder recorder{"tool.cure", "tool.exit"};
    pickUpOnto(dirt);
    const engine::Vec2 centre = centreOf(dirt);
    for (int index = 0; index < 4; ++index) moveTo(centre.x, centre.y);
    EXPECT_EQ(recorder.count("tool.cure"), 1u);
    moveTo(700, 600);
    moveTo(710, 600);
    EXPECT_EQ(recorder.count("tool.exit"), 1u);
    release();
}

TEST_F(RubbingTool, CuringTheRealTargetsPostsAllVisitedAndConsumesTheirCountOnce) {
    NotificationRecorder recorder{"tool.allvisited", "tool.consumed"};
    pickUpOnto(dirt);
    rub(dirt, 15);
    moveOnto(smudge);  // the machine went idle at the cure: this drag picks the tool up again
    rub(smudge, 5);
    EXPECT_EQ(recorder.names(), (Names{"tool.allvisited", "tool.consumed"}))
        << "the fake dirt, still there, does not hold back allvisited";
    release();
    EXPECT_EQ(controller->consumed, Names{"Sponge x2"}) << "the drop does not consume again";
}

TEST_F(RubbingTool, ADragThatCuredNothingConsumesNothing) {
    pickUpOnto(dirt);
    rub(dirt, 3);
    release();
    EXPECT_TRUE(controller->consumed.empty());
}

// The spoon is always consumed: curing only the fake dirt leaves the real spots as they
// were, and the drop consumes one spoon rather than none.
TEST_F(RubbingTool, AToolAlwaysConsumedCountsOneWhenItsCureLeftTheSpotsAsTheyWere) {
    sponge->setProperty("toolId", engine::String::create("Spoon"));
    ASSERT_TRUE(character().isToolAlwaysConsumed("Spoon"));
    NotificationRecorder recorder{"tool.cure0", "tool.allvisited"};
    pickUpOnto(fake);
    rub(fake, 2);
    EXPECT_EQ(recorder.names(), Names{"tool.cure0"});
    release();
    EXPECT_EQ(controller->consumed, Names{"Spoon x1"});
}

}  // namespace
