/*
 * Checks how the pet scene picks the room its want points to, when a start request may launch the
 * want bubble, and what happens once a washing room has no usable tools left. The tests drive a
 * live scene over a mocked model, by direct calls, posted notifications and waited time. The model
 * draws the room: the scene hands selectBabyWants a set of excluded rooms, and two tests pin that
 * set exactly. The tool checks also look into the engine's scheduler, where a delayed launch shows
 * up as a scheduled callback.
 */
#include <set>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace ondiscene;
using ::testing::_;
using ::testing::Return;
using Rooms = std::set<std::string>;

class OndiBabyWantsTest : public OndiTopicSceneTest {};

TEST_F(OndiBabyWantsTest, TheWantLeavesOutTheRoomsThePetCannotUseNow) {
    struct Case {
        int level;
        bool mood;
        bool injured;
        Rooms excluded;
    };
    // The rows play level, mood and injury against the level limits set below. At level 6 the spa
    // (5) is open while petCare (7) and danceroom (8) stay out; at level 9 just the kitchen is
    // left out. The playground needs both level 3 and the mood, so rows one and three drop it for
    // different reasons. Row four adds the clinic because no cut is active.
    const Case cases[] = {
        {2, true, true, {"kitchen", "playground", "spa", "petCare", "danceroom"}},
        {3, true, true, {"kitchen", "spa", "petCare", "danceroom"}},
        {3, false, true, {"kitchen", "playground", "spa", "petCare", "danceroom"}},
        {3, true, false, {"kitchen", "clinic", "spa", "petCare", "danceroom"}},
        {6, true, true, {"kitchen", "petCare", "danceroom"}},
        {9, true, true, {"kitchen"}},
    };
    ON_CALL(model, getLocationRequiredLevel("spa")).WillByDefault(Return(5));
    ON_CALL(model, getLocationRequiredLevel("petCare")).WillByDefault(Return(7));
    ON_CALL(model, getLocationRequiredLevel("danceroom")).WillByDefault(Return(8));
    Ondi* scene = showOndi();
    for (const Case& c : cases) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        ON_CALL(model, isInTheMoodToPlay()).WillByDefault(Return(c.mood));
        // gMock tries the newest matching rule first, so the catch-all must come before the "Cuts"
        // rule or it would hide it.
        ON_CALL(model, isSpotGroupActive(_)).WillByDefault(Return(false));
        ON_CALL(model, isSpotGroupActive("Cuts")).WillByDefault(Return(c.injured));
        // The argument must equal the whole set, so one room too many or too few fails the row.
        EXPECT_CALL(model, selectBabyWants(c.excluded)).WillOnce(Return("bedroom"));
        EXPECT_EQ(scene->selectNeedForWants(), "bedroom") << c.level;
    }
    // An alternative want of the room comes first.
    ON_CALL(model, selectAlternativeWant("kitchen", "Hunger")).WillByDefault(Return("dressup"));
    // This newer expectation takes precedence over the ones from the loop, so any draw from here
    // on fails the test.
    EXPECT_CALL(model, selectBabyWants(_)).Times(0);
    EXPECT_EQ(scene->selectNeedForWants(), "dressup");
}

TEST_F(OndiBabyWantsTest, ARestroomTripThePetMustMakeIsForcedBeforeAnyRoomIsDrawn) {
    ON_CALL(model, doesBabyWantsPeriodExists("Restroom")).WillByDefault(Return(true));
    ON_CALL(model, getBabyWantsIntensityPercentage("Restroom")).WillByDefault(Return(100));
    Ondi* scene = showOndi();
    EXPECT_CALL(model, selectBabyWants(_)).Times(0);
    scene->setRestroomNeeded(0);
    EXPECT_EQ(scene->selectNeedForWants(), "restroom");
}

TEST_F(OndiBabyWantsTest, ExtraEnergySendsThePetToARoomWhereItCanRest) {
    ON_CALL(model, getNeedsList()).WillByDefault(Return(std::list<std::string>{"Hunger", "Fun"}));
    ON_CALL(model, isExcludeFromRefuseToPlay("Fun")).WillByDefault(Return(true));
    // Fun is the one need flagged above, and its room, the playground, is expected among the
    // excluded rooms.
    ON_CALL(model, findNeedBabyWants("Fun")).WillByDefault(Return("playground"));
    ON_CALL(model, getLocationRequiredLevel("spa")).WillByDefault(Return(5));
    Ondi* scene = showOndi();
    const Rooms excluded = {"playground", "kitchen",   "clinic",   "spa",       "bath",
                            "sink",       "sinkSmall", "restroom", "hairSalon", "garden"};
    EXPECT_CALL(model, selectBabyWants(excluded)).WillOnce(Return("bedroom"));
    // The drawn room is joined to the notification name: "ExtraEnergy" plus "bedroom". Another
    // room would be posted under a name this recorder does not hear, and the list would stay
    // empty.
    Recorder recorder{"ExtraEnergybedroom"};
    KZNode* layer = KZNode::create();
    scene->extraEnergyLayerLoaded(layer);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"ExtraEnergybedroom"});
}

TEST_F(OndiBabyWantsTest, AStartRequestLaunchesOnceUntilTheWantsEnd) {
    Ondi* scene = showOndi();
    wait(1.5);
    post("startShowingBabyWants");
    EXPECT_FALSE(scene->areWantsAllowed());
    post("endShowingBabyWants");
    EXPECT_TRUE(scene->areWantsAllowed());
    post("startShowingBabyWants");
    // The second run gets no end notification: unloading the layer has to free the wants as well,
    // or they would stay blocked.
    scene->unloadWantsLayer();
    EXPECT_TRUE(scene->areWantsAllowed());
    EXPECT_TRUE(scene->shouldCloseBabyWants());
    scene->setRestroomWants(true);
    EXPECT_FALSE(scene->shouldCloseBabyWants()) << "a restroom trip is pending";
}

TEST_F(OndiBabyWantsTest, AWashingRoomWithoutUsableToolsLaunchesTheBubbleTwoSecondsLater) {
    ON_CALL(model, doesToolExists(_)).WillByDefault(Return(true));
    ON_CALL(model, hasAlternativeWant(_)).WillByDefault(Return(true));
    Ondi* scene = showOndi();
    moveTo(scene, "bathroom");
    wait(2.5);  // the check after the move has run with the room's own tools
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The scheduler looks a callback up by function and target, so this pointer and the scene
    // together are the key for the isScheduled checks.
    auto launch = &Ondi::launchBabyWantsOnToolsUsedDelayed;
    for (const char* id : {"BubbleMaking", "Soap"}) {
        KZNode* tool = KZNode::create();
        tool->setProperty("toolId", engine::String::create(id));
        scene->getOutlet("_tools")->addChild(tool);
    }
    scene->checkBabyWantsOnToolsUsed(0);
    EXPECT_EQ(scene->getUsableRoomTools(), std::vector<std::string>{"Soap"}) << "bubble making never counts";
    EXPECT_FALSE(scheduler->isScheduled(launch, scene));
    // Using up Soap leaves no usable tool, so the draw has to happen during the post itself. The
    // expectation is verified and cleared before the next part, so later draws are not counted
    // against it.
    EXPECT_CALL(model, selectBabyWants(_)).WillOnce(Return(""));
    post("ConsumeTool", {{"toolId", "Soap"}});
    EXPECT_TRUE(scene->getUsableRoomTools().empty());
    EXPECT_FALSE(scheduler->isScheduled(launch, scene)) << "the last tool used launches the wants at once";
    ::testing::Mock::VerifyAndClearExpectations(&model);
    scene->getOutlet("_tools")->removeAllChildren();
    scene->checkBabyWantsOnToolsUsed(0);
    EXPECT_TRUE(scheduler->isScheduled(launch, scene));
    // Outside the washing rooms the check keeps nothing and launches nothing.
    moveTo(scene, "kitchen");
    // Three seconds outlast the two-second delay, so a launch left over from the bathroom cannot
    // be mistaken for one scheduled by the check below.
    wait(3);
    scene->checkBabyWantsOnToolsUsed(0);
    EXPECT_FALSE(scheduler->isScheduled(launch, scene));
}

// An Ondi scene whose tools layer can go.
struct ToollessOndi : Ondi {
    using Ondi::Ondi;
    // Clears the scene's pointer and nothing else, which gives the null case that an empty tools
    // layer does not cover.
    void dropTools() { _tools = nullptr; }
};

TEST_F(OndiBabyWantsTest, AWashingRoomWithoutItsToolsLayerLaunchesTheBubbleTwoSecondsLater) {
    // Built by hand because showOndi returns a plain Ondi, which has no dropTools.
    auto* created = new ToollessOndi(model, 0);
    ToollessOndi* scene = keep(engine::autoreleasedIfInitialised(created, created->init()));
    engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
    steps(1);
    moveTo(scene, "sink");
    wait(2.5);
    scene->dropTools();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto launch = &Ondi::launchBabyWantsOnToolsUsedDelayed;
    // Entering the sink may already have scheduled a launch. Removing it means the final check can
    // pass only through the call below.
    scheduler->unschedule(launch, scene);
    scene->checkBabyWantsOnToolsUsed(0);
    EXPECT_TRUE(scheduler->isScheduled(launch, scene));
}

TEST_F(OndiBabyWantsTest, TheAlternativeWantWaitsWhileTheRoomHasToolsToUse) {
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(40));
    ON_CALL(model, getBabyWantsUpperNeedLimit("Hunger")).WillByDefault(Return(80));
    ON_CALL(model, hasAlternativeWant("Hunger")).WillByDefault(Return(true));
    Ondi* scene = showOndi();
    EXPECT_FALSE(scene->shouldPreventAlternativeBabyWants()) << "no usable tool";
    // Hunger stands at 40 against a limit of 80, so one usable tool is enough to hold the
    // alternative want back. At 80 the value has reached the limit and the tool no longer matters.
    scene->setUsableRoomTools({"Bottle"});
    EXPECT_TRUE(scene->shouldPreventAlternativeBabyWants());
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(80));
    EXPECT_FALSE(scene->shouldPreventAlternativeBabyWants());
}

}  // namespace
