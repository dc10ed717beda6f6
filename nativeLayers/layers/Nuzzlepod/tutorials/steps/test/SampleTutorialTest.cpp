#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"

namespace {

const char* const kRooms[] = {"kitchen", "dressup", "bedroom", "bathroom", "playground", "celebrate"};

// The intro tutorial on the sample stage file and the sample room layouts.
class SampleTutorialTest : public ondisteptest::OndiTutorialStepTest {
protected:
    void SetUp() override {
        OndiTutorialStepTest::SetUp();
        copySample("tutorial.plist");
        for (const char* room : kRooms)
            copySample(std::string("ccb/CCBs/Scenes/") + room + "Background.ccbi");
    }
    void launchSample() {
        copySample("tutorial.plist");
        launch();
    }
    std::string stageAt(int index) { return tutorial->getStageConfig(index).stageName; }
};

TEST_F(SampleTutorialTest, EveryStageNamesAStepAndTheLastEndsTheTutorial) {
    launchSample();
    std::set<std::string> known;
    for (const auto& entry : NuzzlepodOndiTutorialViewController::stepTable()) known.insert(entry.name);
    ASSERT_GT(tutorial->_stageCount, 0);
    for (int index = 0; index < tutorial->_stageCount; ++index) {
        EXPECT_EQ(known.count(stageAt(index)), 1u) << index << " " << stageAt(index);
    }
    EXPECT_EQ(stageAt(tutorial->_stageCount - 1), "end");
}

struct RoomStage {
    const char* room;
    const char* stage;  // the step that waits for the room
};

class SampleRoomStageTest : public SampleTutorialTest, public ::testing::WithParamInterface<RoomStage> {};

// Room moves move the tutorial on only at fixed stage indices: the steps that wait for
// those rooms must sit there. The move is tried on as many plain stages as the sample has.
TEST_P(SampleRoomStageTest, TheStepThatWaitsForTheRoomSitsWhereTheRoomMovesTheTutorialOn) {
    launchSample();
    const int count = tutorial->_stageCount;
    int index = 0;
    while (index < count && stageAt(index) != GetParam().stage) ++index;
    ASSERT_LT(index, count);
    start(std::vector<std::string>(count, "moveToGames"));
    tutorial->_stageIndex = index;
    tutorial->_currentLocation = "somewhere";
    tutorial->moveToLocation(GetParam().room, false);
    EXPECT_EQ(tutorial->_stageIndex, index + 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SampleRoomStageTest,
                         ::testing::Values(RoomStage{"dressup", "babyWantsDressUp"},
                                           RoomStage{"bedroom", "babyWantsSleep"},
                                           RoomStage{"playground", "PlaygroundBubbleTapped"},
                                           RoomStage{"playground", "playgroundMinigame"},
                                           RoomStage{"bedroom", "BedRoomBubbleTapped"},
                                           RoomStage{"kitchen", "dailyTaskMoveToScene"}));

// The bathroom's bubble goes on to the playground rather than ending the tutorial there.
TEST_F(SampleTutorialTest, TheBathroomBubbleLeadsToThePlayground) {
    launchSample();
    EXPECT_EQ(stageAt(tutorial->_exitStepNumber), "PlaygroundBubbleTapped");
}

// Each room plays a leave timeline when it is left; its end frees the next move.
TEST_F(SampleTutorialTest, EveryRoomLeftFreesTheNextMove) {
    start(std::vector<std::string>(12, "moveToGames"));
    struct Move {
        int atStage;
        const char* room;
    };
    const Move moves[] = {{4, "dressup"},   {7, "bedroom"}, {7, "bathroom"}, {7, "playground"},
                          {7, "celebrate"}, {9, "kitchen"}, {9, "bathroom"}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.room);
        tutorial->_stageIndex = move.atStage;
        ASSERT_TRUE(tutorial->moveToLocation(move.room, false));
        EXPECT_TRUE(tutorial->_locationChangeInProgress);
        wait(0.5);
        EXPECT_FALSE(tutorial->_locationChangeInProgress);
    }
}

}  // namespace
