/*
 * Checks that each notification name the scene observes leads to its own row in the binding table,
 * and that the handler there does its part. A subclass of the scene notes the name of each row it
 * is asked to dispatch and then lets the real handler run. The test walks an expected table in
 * step with the scene's bindings, posts each name and compares the rows reached, the reply and the
 * room. One scene serves all the rows, so the room left by one row is where the next one starts,
 * and the order of the table matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiEditionTest.h"

namespace {

using ondiscenetest::NuzzlepodOndiViewControllerTest;
using ondiscenetest::Ondi;
using ondiscenetest::post;
using ::testing::Return;

// An Ondi scene that records the observer rows its notifications reach.
struct RecordingOndi : Ondi {
    using Ondi::Ondi;
    void dispatchOndi(const OndiObserverBinding& binding, const KZS::NotificationData& data) override {
        // Noted before the handler runs, so that rows reached by notifications the handler itself
        // posts come after this one.
        reached.push_back(binding.name);
        Ondi::dispatchOndi(binding, data);
    }
    // Emptied before each post in the test, so it holds what a single row set off.
    std::vector<std::string> reached;
};

// One observed name: what it is posted with, and where its handler is built, what it does:
// a name it posts, or the room the scene is in once the move has run.
struct Row {
    const char* name;
    // Left empty, no "toolId" goes into the payload at all, which differs from sending an empty
    // one.
    std::string toolId;
    // When set, this name has to be posted exactly once while the row runs.
    std::string posts;
    // When set, it is compared with the current room after the move. For a row that should not
    // move, it is the room the scene was already in, as with "kitchen" for startTransitionToRoom.
    std::string room;
};

// The 88 names in their table order. Rows with nothing to check beyond reaching their row
// belong to topics whose handlers are bound and do nothing yet.
const Row kRows[] = {
    {"tool.pressed", "Milk", "", ""},
    {"dressupPreviewTouched", "", "", ""},
    {"dressCharacter", "", "", ""},
    {"tool.touchBegan", "Milk", "", ""},
    {"tool.touchEnded", "Milk", "", ""},
    {"tool.backInPlace", "Sponge", "Sponge.backInPlace", ""},
    {"ConsumeTool", "Towel", "", ""},  // refills hygiene: below
    {"tool.visit", "Milk", "", ""},    // dirties the mouth: below
    {"tool.reject", "", "", ""},
    {"closeSidePanel", "", "", ""},
    {"showHomeDialog", "", "", ""},
    {"DiaperPhase1.enter", "", "", ""},
    {"DiaperCleaned", "", "", ""},
    {"barberCapeOn", "", "", ""},
    {"spaTowelOn", "", "", ""},
    {"startTransitionToRoom", "", "", "kitchen"},  // no room button pressed: no move
    {"barberCapeEntered", "", "", ""},
    {"spaTowelEntered", "", "", ""},
    {"refreshToolSlider", "", "", ""},
    {"inAppPurchaseCompleted", "", "", ""},
    {"inAppPurchaseFailed", "", "", ""},
    {"validateXpSound", "", "", ""},
    {"bathroom.enter", "", "", ""},
    {"celebrate.enter", "", "", ""},
    {"celebrate.exit", "", "", ""},
    {"moveToCelebrate", "", "", "celebrate"},
    {"moveMeToRestroom", "", "", "restroom"},
    {"moveMeToSink", "", "", "sink"},
    {"restroom.exited", "", "", ""},
    {"sinkSmall.exited", "", "", ""},
    {"washingHandsSinkEnd1.end", "", "launchBabyWants", ""},
    {"playgroundHandAnimation", "", "", ""},
    {"PlimboConsumableOpen", "", "", ""},
    {"ShowPlimboGiftReward", "", "", ""},
    {"PlimboCurrencyOpen", "", "", ""},
    {"PlimboExperienceOpen", "", "", ""},
    {"PlimboGiftFinish", "", "", ""},
    {"PlimboGiftUpdateLabel", "", "", ""},
    {"LastConsumableCollected", "", "", ""},
    {"PlimboGiftOpen", "", "", ""},
    {"RvPlimboGiftFinished", "", "", ""},
    {"DoubleGiftNodePressed", "", "", ""},
    {"TaskGiftNodePressed", "", "", ""},
    {"TaskDoubleGiftNodePressed", "", "", ""},
    {"GiftNodePressed", "", "", ""},
    {"needBarFull.Energy", "", "", ""},
    {"Sponge.allvisited", "", "", ""},
    {"miniGame.exit", "", "", ""},
    {"playgroundTutorialAutoplay.end", "", "", ""},
    {"playground.exit", "", "", ""},
    {"pgTutorialShadeOff", "", "", ""},
    {"home.exit", "", "", ""},
    {"visualChange.start", "", "", ""},
    {"playGroundOverlaysLoaded", "", "", ""},
    {"consumableArived", "", "", ""},
    {"bathHelp.end", "", "", ""},
    {"bathHelpTooYoung.end", "", "", ""},
    {"playgroundTutorialCompleted", "", "", ""},  // the pet scene's own binding: below
    {"buildMarketItemsUpdateOnly", "", "", ""},
    {"NuzaInAppRestoreCompleted", "", "", ""},
    {"spa.visualStateChanged", "", "", ""},
    {"hairSalon.visualStateChanged", "", "", ""},
    {"startShowingBabyWants", "", "", ""},
    {"endShowingBabyWants", "", "", ""},
    {"idleAnimationEnable", "", "", ""},
    {"idleAnimationDisable", "", "", ""},
    {"petCare.enter", "", "", ""},
    {"petCare.exit", "", "", ""},
    {"petCounterReappear", "", "", ""},
    {"petCounterStart", "", "", ""},
    {"petCounterPause", "", "", ""},
    {"petCounterResume", "", "", ""},
    {"introPetTutorialFinished", "", "", ""},
    {"playPetTutorialFinished", "", "", ""},
    {"startTapFirstTutorial", "", "", ""},
    {"tapFirstTutorialNext", "", "", ""},
    {"locationRefusalRVSuccesful", "", "", "bath"},
    {"locationRefusalRVFail", "", "", ""},  // asks the model: below
    {"genericSidePanel.Layer.pressed", "", "", ""},
    {"genericSidePanel.Layer.Out.pressed", "", "", ""},
    {"leftPanelEnter.end", "", "", ""},
    {"leftPanelExit.end", "", "", ""},
    {"showLampPointer", "", "", ""},
    {"mobileOnPressed", "", "", ""},
    {"mobileOffPressed", "", "", ""},
    {"showRushBtnPointer", "", "", ""},
    {"hideRushBtnPointer", "", "", ""},
    {"hideSkipSleepPointer", "", "", ""},
};

TEST_F(NuzzlepodOndiViewControllerTest, EachObservedNameReachesItsRowAndDoesItsPart) {
    // Both tables must have the same length before the loop uses one index for both, or it could
    // read past the end of the scene's bindings.
    ASSERT_EQ(std::size(kRows), Ondi::ondiObserverBindings().size());
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(6));
    ON_CALL(model, getToolLocation("Milk")).WillByDefault(Return("kitchen"));
    // The model names the room for this row, so locationRefusalRVSuccesful has to end in "bath".
    ON_CALL(model, onLocationRefusalRVSuccess()).WillByDefault(Return("bath"));
    // Without a stated count each of these calls must happen exactly once over the whole loop.
    // They belong to the rows for ConsumeTool with the Towel, tool.visit with Milk and
    // locationRefusalRVFail. An expectation also makes a call with other arguments fail, so a new
    // row that refills another need requires its own.
    EXPECT_CALL(model, refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, true));
    EXPECT_CALL(model, increaseSpotLevel("MouthDirt"));
    EXPECT_CALL(model, onLocationRefusalRVFail()).WillOnce(Return("Energy"));
    // Built by hand because the recording subclass is needed. It has to be initialised and running
    // before the first post.
    auto* created = new RecordingOndi(model, 0);
    RecordingOndi* scene = keep(engine::autoreleasedIfInitialised(created, created->init()));
    engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
    steps(1);
    for (std::size_t index = 0; index < std::size(kRows); ++index) {
        const Row& row = kRows[index];
        // Comparing at the same index pins the order of the bindings as well as their names. A
        // binding inserted in the middle needs its row at the same place here, or the rows after
        // it fail too.
        EXPECT_EQ(std::string(Ondi::ondiObserverBindings()[index].name), row.name) << "row " << index + 1;
        // The recorder gets a placeholder name when the row expects no reply; the count below is
        // then skipped.
        KZS::testing::NotificationRecorder recorder{row.posts.empty() ? std::string("(nothing)") : row.posts};
        // Starting the scene and the row before may have reached other rows, and those must not
        // count for this one.
        scene->reached.clear();
        if (row.toolId.empty())
            post(row.name, {{"notificationId", row.name}});
        else
            post(row.name, {{"notificationId", row.name}, {"toolId", row.toolId}});
        // A move takes time, so it has to finish before the room is read and before the next row
        // posts into the same scene.
        settle();
        // A move reaches the rows of the rooms it leaves and enters as well.
        EXPECT_EQ(std::count(scene->reached.begin(), scene->reached.end(), row.name), 1) << row.name;
        // Each check applies only where the table gives a value. A row with neither is tested just
        // for reaching its binding once.
        if (!row.posts.empty()) {
            EXPECT_EQ(recorder.count(row.posts), 1u) << row.name;
        }
        if (!row.room.empty()) {
            EXPECT_EQ(scene->getCurrentLocation(), row.room) << row.name;
        }
    }
}

}  // namespace
