/*
 * Checks how the Ondi scene reports and stores tutorial progress: analytics events, notifications
 * about rooms, cloud statuses and the timed help pointers. The model is a mock, so a test sets
 * levels, delays and needs with ON_CALL, while tutorial statuses live in the shared cloud adapter.
 * Where posts are checked, the Recorder is made after showOndi, so whatever the scene posts while
 * opening stays out of the counts. Times given to wait add up within a test, and the expected
 * pointer counts depend on that running total.
 */
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"

namespace {

using namespace ondiscene;
using ::testing::_;
using ::testing::Return;

// A stage file of n stages and the tutorial-wide values the scene reads.
std::string stageFile(int stages, const std::string& more) {
    // The extra text lands after the closed stages array, inside the top-level dict, so it has to
    // consist of whole key and value pairs. With n stages the names run from s0 to s(n-1).
    std::string text =
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>stages</key><array>)";
    for (int i = 0; i < stages; ++i)
        text += "<dict><key>stageName</key><string>s" + std::to_string(i) + "</string></dict>";
    return text + "</array>" + more + "</dict></plist>";
}

class OndiTutorialStatusTest : public OndiTopicSceneTest {
protected:
    // Both settings are needed for events to get out: with isDeltaDnaActive false nothing is
    // posted, and a playground status of "passed" holds back some steps. They come after the base
    // SetUp, on top of what it prepares.
    void SetUp() override {
        OndiTopicSceneTest::SetUp();
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
        NuzzlepodViewController::setPlaygroundTutorialActive();
    }
    static void cloud(const std::string& key, const std::string& value) {
        KZS::UserDataCloudAdapter::instance()->put(key, value, true);
    }
};

TEST_F(OndiTutorialStatusTest, TutorialEventsCountTheStagesOfTheStageFile) {
    // Written before showOndi, so the file is in place whenever the scene reads it. The expected
    // total fits 19 stages + end stage 7 + 2 = 28.
    writeAsset(
        "tutorial.plist",
        stageFile(19,
                  "<key>tutorialEndStageNumber</key><integer>7</integer><key>stageAnalyticsNumber</key>"
                  "<dict><key>TapFirstGift</key><integer>-20</integer></dict>"));
    Ondi* scene = showOndi();
    Recorder recorder{"logComplexAnalyticsEvent"};
    struct Case {
        const char* event;
        int step;
        const char *completed, *name;
    };
    // The completed count is plain, but the step name carries it padded to two digits: "2" beside
    // "02.TapFirstGift". The first row fits 19 stages + step 2 + 3 = 24. TapFirstGift has the
    // entry -20 in the file's stageAnalyticsNumber, and its count comes out far lower although its
    // step is higher.
    const Case cases[] = {{"PlaygroundBubbleTapped", 2, "24", "24.PlaygroundBubbleTapped"},
                          {"TapFirstGift", 6, "2", "02.TapFirstGift"}};
    for (const Case& c : cases) {
        // Clearing per case makes the first post the one of this event; the ASSERT on the size
        // guards the indexing that follows.
        recorder.clear();
        scene->sendTutorialEvent(c.event, c.step, "none");
        ASSERT_EQ(recorder.posts().size(), 1u) << c.event;
        const auto& p = recorder.posts()[0];
        EXPECT_EQ(p.value("eventName"), "tutorial");
        EXPECT_EQ(p.value("tutorialStepsCompleted"), c.completed);
        EXPECT_EQ(p.value("tutorialStepsRequired"), "28");
        EXPECT_EQ(p.value("tutorialStepName"), c.name);
        EXPECT_EQ(p.value("missionName"), "none");
        EXPECT_EQ(p.value("tutorialID"), "MainTutorial");
    }
    // After the playground tutorial only its closing step and the tap-first steps are told.
    cloud("PlaygroundTutorialStatus", "passed");
    recorder.clear();
    // One of these two calls posts. The tap-first step is sent again below once its own tutorial
    // is active, and then it adds the second post.
    scene->sendTutorialEvent("TapFirstTasksBoard", 7, "none");
    scene->sendTutorialEvent("PlaygroundOndiClose", 5, "none");
    EXPECT_EQ(recorder.posts().size(), 1u);
    NuzzlepodViewController::setTapFirstTutorialActive();
    scene->sendTutorialEvent("TapFirstTasksBoard", 7, "none");
    EXPECT_EQ(recorder.posts().size(), 2u);
}

// No asset is written here, so the defaults apply: the total fits 0 stages + 6 + 2 = 8, and step 4
// is reported as 4 + 3 = 7.
TEST_F(OndiTutorialStatusTest, WithoutTheStageFileTheEndStageIsSix) {
    Ondi* scene = showOndi();
    Recorder recorder{"logComplexAnalyticsEvent"};
    scene->sendTutorialEvent("MiniGameOverClose", 4, "none");
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("tutorialStepsRequired"), "8");
    EXPECT_EQ(recorder.posts()[0].value("tutorialStepName"), "07.MiniGameOverClose");
    // The newest matching ON_CALL wins, so this replaces the value from SetUp. The scene is
    // already open and the count still stays at 1, which means the flag is looked up when an event
    // is sent and not kept from the start.
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(false));
    scene->sendTutorialEvent("MiniGameOverClose", 4, "none");
    EXPECT_EQ(recorder.posts().size(), 1u);
}

TEST_F(OndiTutorialStatusTest, TheMapIsToldWhichRoomTutorialsArePendingOrPassed) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(5));
    // The player's level 5 is below the 6 the spa asks for, so the spa must be left out
    // altogether, neither pending nor passed.
    ON_CALL(model, getLocationRequiredLevel("spa")).WillByDefault(Return(6));
    cloud("GardenTutorialStatus", "passed");
    cloud("ClinicTutorialStatus", "active");
    Ondi* scene = showOndi();
    // Both spa names are listed although neither is expected: a post of either would then show up
    // and break the comparison below, which also fixes the order of the rooms.
    Recorder recorder{"gardenTutorialPassed",     "gardenTutorialPending", "petCareTutorialPending",
                      "danceroomTutorialPending", "clinicTutorialPending", "hairSalonTutorialPending",
                      "spaTutorialPending",       "spaTutorialPassed"};
    scene->notifyPendingTutorials();
    // A stored "active" still counts as pending, as the clinic shows; "passed" turns the garden's
    // notification into the passed one. The other three rooms get no status from this test and are
    // pending too.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"gardenTutorialPassed", "petCareTutorialPending",
                                                          "danceroomTutorialPending", "clinicTutorialPending",
                                                          "hairSalonTutorialPending"}));
}

TEST_F(OndiTutorialStatusTest, AnEmptyBathroomStatusCountsAsCompleted) {
    cloud("BathroomTutorialStatus", "");
    EXPECT_TRUE(Ondi::isBathroomTutorialCompleted());
    Ondi::setBathroomTutorialActive();
    EXPECT_FALSE(Ondi::isBathroomTutorialCompleted());
    Ondi::setBathroomTutorialCompleted();
    EXPECT_TRUE(Ondi::isBathroomTutorialCompleted());
    Ondi* scene = showOndi();
    // The bathroom tutorial was completed just above, yet its status reads "active" afterwards: a
    // finished tutorial is started over, not skipped.
    scene->activateInGameTutorials();
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("BathroomTutorialStatus"), "active");
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("PlaygroundTutorialStatus"), "active");
}

TEST_F(OndiTutorialStatusTest, TheLampPointerRepeatsByTheModelsDelaysAndTheMobileStopsIt) {
    // First pointer after 3 seconds, then one every 5, so they fall due at 3, 8 and 13 seconds
    // after the start.
    ON_CALL(model, getAutoHelpToolInitialDelay("Mobile")).WillByDefault(Return(3));
    ON_CALL(model, getAutoHelpToolPeriodicDelay("Mobile")).WillByDefault(Return(5));
    ON_CALL(model, getNeedValueInPercents("Energy")).WillByDefault(Return(40));
    ON_CALL(model, getBabyWantsUpperNeedLimit("Energy")).WillByDefault(Return(70));
    showOndi();
    Recorder recorder{"showLampHelp", "hideLampPointer"};
    post("showLampPointer");
    // Just short of the first delay; the next wait brings the total to 3.1 and crosses it.
    wait(2.9);
    EXPECT_EQ(recorder.count("showLampHelp"), 0u);
    wait(0.2);
    EXPECT_EQ(recorder.count("showLampHelp"), 1u);
    // The total is now 13.1 seconds, so the repeats at 8 and 13 have been added to the first one.
    wait(10);
    EXPECT_EQ(recorder.count("showLampHelp"), 3u);
    // Energy is 40 here. Pressing the mobile hides the pointer and also ends the repeats: the next
    // would come at 18 seconds, inside the following wait of 10, and the count stays at 3.
    post("mobileOnPressed");
    EXPECT_EQ(recorder.count("hideLampPointer"), 1u) << "not full of energy: the pointer goes";
    wait(10);
    EXPECT_EQ(recorder.count("showLampHelp"), 3u);
    // Full of energy, the mobile starts the pointer again.
    ON_CALL(model, getNeedValueInPercents("Energy")).WillByDefault(Return(100));
    // The delay starts from the beginning with this press, so 3.1 seconds are enough for exactly
    // one more pointer.
    post("mobileOnPressed");
    wait(3.1);
    EXPECT_EQ(recorder.count("showLampHelp"), 4u);
    // Switching the mobile off ends the repeats as well; otherwise the next would fall 5 seconds
    // after the last.
    post("mobileOffPressed");
    wait(10);
    EXPECT_EQ(recorder.count("showLampHelp"), 4u);
    // Rested and awake, no pointer is due.
    post("showLampPointer");
    wait(10);
    EXPECT_EQ(recorder.count("showLampHelp"), 4u);
}

TEST_F(OndiTutorialStatusTest, AFullEnergyBarPointsAtTheLamp) {
    ON_CALL(model, getAutoHelpToolInitialDelay("Mobile")).WillByDefault(Return(3));
    ON_CALL(model, getAutoHelpToolPeriodicDelay("Mobile")).WillByDefault(Return(5));
    showOndi();
    Recorder recorder{"energyFullReached", "showLampHelp"};
    // The full bar is announced at once, while the lamp pointer waits out its 3 seconds. Stopping
    // at 3.1 keeps the first repeat, due at 8, out of the list.
    post("needBarFull.Energy");
    wait(3.1);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"energyFullReached", "showLampHelp"}));
}

TEST_F(OndiTutorialStatusTest, TheRushPointerNeedsAVideoElseTheSkipSleepPointerShows) {
    // The wildcard gives every tool the same delays, so the rush pointer and its substitute would
    // keep the same times: 1 second, then every 2.
    ON_CALL(model, getAutoHelpToolInitialDelay(_)).WillByDefault(Return(1));
    ON_CALL(model, getAutoHelpToolPeriodicDelay(_)).WillByDefault(Return(2));
    showOndi();
    Recorder recorder{"showRushButtonHelp", "showSkipSleepHelp"};
    post("showRushBtnPointer");
    // Pointers fall due at 1 and 3 seconds, hence two entries. No video is arranged in this test,
    // so both are the skip-sleep one.
    wait(3.1);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"showSkipSleepHelp", "showSkipSleepHelp"}));
    post("hideSkipSleepPointer");
    // Without the hide, repeats at 5 and 7 seconds would fall inside this wait, which ends at 8.1.
    wait(5);
    EXPECT_EQ(recorder.names().size(), 2u);
}

}  // namespace
