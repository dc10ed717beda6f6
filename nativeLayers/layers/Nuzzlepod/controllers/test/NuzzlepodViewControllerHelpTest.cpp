/*
 * Covers the pet scene's help, the tap on the pet's body and the restroom trips, all through
 * LifeEdition, whose public records (roomHelps, helps, helpAnimations, moves) show what the scene
 * did. Input reaches it as direct calls or as posted notifications, and a Recorder catches the
 * notifications that come back. The restroom tests share a period of 60 s and a required level of
 * 2, and a trip's outcome depends on whether restroomFromBabyWant was posted before the pet moved.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::LifeEdition;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// For notifications that carry no payload; the null stands in the last argument.
void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
}

class NuzzlepodViewControllerHelpTest : public scenetest::LifeSceneTest {};

// Help

TEST_F(NuzzlepodViewControllerHelpTest, HelpGoesToTheRoomsHandlerPastItsGates) {
    struct Case {
        const char* name;
        const char* room;
        int level;
        int energy;
        bool tapFirstTutorial;
        bool reached;
    };
    // The energy rows are measured against the limit of 90 set below: at 80 the bedroom's handler
    // is reached, at 95 it is not. The kitchen rows differ in the level alone, 3 against 0.
    const Case cases[] = {
        {"in the kitchen", "kitchen", 3, 50, false, true},
        {"below the room's level", "kitchen", 0, 50, false, false},
        {"a tired pet in the bedroom", "bedroom", 3, 80, false, true},
        {"a rested pet in the bedroom", "bedroom", 3, 95, false, false},
        {"the tap-first tutorial on screen", "garden", 3, 50, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new scene per row starts with an empty roomHelps. The model is shared, but every row
        // sets the level and the energy again, and in gmock the latest ON_CALL wins.
        LifeEdition* scene = LifeEdition::create(model);
        scene->moveTo(test.room);
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(test.level));
        ON_CALL(model, getNeedValueInPercents("Energy")).WillByDefault(Return(test.energy));
        ON_CALL(model, getBabyWantsUpperNeedLimit("Energy")).WillByDefault(Return(90));
        if (test.tapFirstTutorial) {
            KZNode* item = KZNode::create();
            // The tutorial is recognised by this property on a node in the scene's view, so adding
            // the node is enough to close the gate.
            item->setProperty("tapFirstTutorialItem", engine::String::create("tutorial"));
            scene->getView()->addChild(item);
        }
        scene->sceneHelpPressed(nullptr);
        // Comparing whole lists also catches a handler that runs twice or the handler of another
        // room. For the first row the list is one entry, "kitchenHelpPressed".
        const std::vector<std::string> expected =
            test.reached ? std::vector<std::string>{std::string(test.room) + "HelpPressed"}
                         : std::vector<std::string>{};
        EXPECT_EQ(scene->roomHelps, expected);
    }
}

// The automatic help fires when both the player's idle time and the time since the last
// one reach the room's period (10 s here), counted from the scene's start.
TEST_F(NuzzlepodViewControllerHelpTest, AutomaticHelpFollowsTheIdleTimeAndItsOwnClock) {
    LifeEdition* scene = showLifeScene();
    ON_CALL(model, getAutoHelpPeriodicDelay("kitchen")).WillByDefault(Return(10));
    // Helps are compared as differences from here, so one given while the scene was being shown
    // does not disturb the counts.
    const int base = scene->helps;
    struct Phase {
        double at;
        int helps;
    };
    double now = 0.1;  // the scene's first step
    // The first help comes at 10.1 s. At 15 s just 4.9 s have passed since then, which is too few
    // although the player has been idle for longer than 10 s; at 20.2 s it is 10.1 s and the
    // second help is due.
    for (const Phase& phase : {Phase{5, 0}, Phase{9.9, 0}, Phase{10.1, 1}, Phase{15, 1}, Phase{20.2, 2}}) {
        // Moves the clock by the difference to the previous phase, for example 5 - 0.1 = 4.9 s for
        // the first. The help check is then called by hand.
        KZS::SystemTime::advance(boost::posix_time::microseconds(static_cast<long>((phase.at - now) * 1e6)));
        now = phase.at;
        scene->sceneAutoHelp();
        EXPECT_EQ(scene->helps - base, phase.helps) << "at " << phase.at << " s";
    }
}

TEST_F(NuzzlepodViewControllerHelpTest, NoAutomaticHelpWithAFingerDownAWantShowingOrAPetAsleep) {
    LifeEdition* scene = showLifeScene();
    ON_CALL(model, getAutoHelpPeriodicDelay("kitchen")).WillByDefault(Return(10));
    // 30 s is well over the period of 10 s, so a help that fails to come is held back by the
    // condition under test and not by the clock.
    KZS::SystemTime::advance(boost::posix_time::seconds(30));
    const int base = scene->helps;

    engine::Touch* finger = engine::Touch::create();
    finger->setTouchInfo(0, 10, 10);
    scene->ccTouchBegan(finger, nullptr);
    scene->sceneAutoHelp();
    EXPECT_EQ(scene->helps, base) << "the idle time is not positive while a finger is down";
    scene->ccTouchEnded(finger, nullptr);
    // With the finger lifted, another 30 s bring the idle time past the period again for the
    // checks that follow.
    KZS::SystemTime::advance(boost::posix_time::seconds(30));

    ON_CALL(model, isInSleepingMode()).WillByDefault(Return(true));
    scene->sceneAutoHelp();
    EXPECT_EQ(scene->helps, base);
    ON_CALL(model, isInSleepingMode()).WillByDefault(Return(false));
    // A period of 0 means that the room has no automatic help, not that help is due at each call.
    ON_CALL(model, getAutoHelpPeriodicDelay("kitchen")).WillByDefault(Return(0));
    scene->sceneAutoHelp();
    EXPECT_EQ(scene->helps, base) << "a room without a period";
    ON_CALL(model, getAutoHelpPeriodicDelay("kitchen")).WillByDefault(Return(10));
    // The clock has not moved since the sleeping check, so this help shows that the two refusals
    // before it came from their own conditions.
    scene->sceneAutoHelp();
    EXPECT_EQ(scene->helps, base + 1);
}

TEST_F(NuzzlepodViewControllerHelpTest, TheAutoHelpDelayIsTheRoomsInitialDelay) {
    LifeEdition* scene = LifeEdition::create(model);
    scene->moveTo("garden");
    ON_CALL(model, getAutoHelpInitialDelay("garden")).WillByDefault(Return(7));
    EXPECT_EQ(scene->getDelayUntilAutoHelp(), 7);
}

// The pet's body

TEST_F(NuzzlepodViewControllerHelpTest, TappingThePetsBodyGivesItsCoinsAsInfluences) {
    LifeEdition* scene = LifeEdition::create(model);
    Recorder recorder{"characterBody.reward", "logAnalyticsEvent"};
    ON_CALL(model, getClickForCoinValue()).WillByDefault(Return(0));
    // With a coin value of 0 the tap must generate nothing. This expectation is verified and
    // cleared after the tap, since the later taps run with a value of 5.
    EXPECT_CALL(model, generateCurrency(_, _, _, _)).Times(0);
    scene->characterBodyPressed(scene->getView());
    ::testing::Mock::VerifyAndClearExpectations(&model);

    ON_CALL(model, getClickForCoinValue()).WillByDefault(Return(5));
    // The coin value is already 5 here, so the missing reward is due to the tutorial alone.
    NuzzlepodViewController::setPlaygroundTutorialNotStarted();
    scene->characterBodyPressed(scene->getView());
    EXPECT_EQ(recorder.count("characterBody.reward"), 0u) << "not before the playground tutorial";

    completePlaygroundTutorial();
    // The two calls are the tap and the rub below, with 5 coins for each. The reward notification
    // tells them apart: the tap posts it and the rub does not.
    EXPECT_CALL(model, generateCurrency("characterBody", 5, ConsumeDeferred, "Coins")).Times(2);
    scene->characterBodyPressed(scene->getView());
    EXPECT_EQ(recorder.count("characterBody.reward"), 1u);
    post("dogBody.rubbed");
    EXPECT_EQ(recorder.count("characterBody.reward"), 1u) << "a rub is no tap";
}

TEST_F(NuzzlepodViewControllerHelpTest, AFullHygieneBarAdaptsTheSponge) {
    // The scene is created but never shown, so the notification has to be handled from creation
    // on.
    LifeEdition::create(model);
    Recorder recorder{"spongeTowelAdapter"};
    post("needBarFull.Hygiene");
    EXPECT_EQ(recorder.count("spongeTowelAdapter"), 1u);
}

// Restroom trips

class NuzzlepodViewControllerRestroomTest : public scenetest::LifeSceneTest {
protected:
    // The base set-up goes first; gmock uses the latest matching ON_CALL, so the values given here
    // hold over any defaults set there. A test can replace them again in the same way.
    void SetUp() override {
        LifeSceneTest::SetUp();
        ON_CALL(model, doesBabyWantsPeriodExists("Restroom")).WillByDefault(Return(true));
        ON_CALL(model, getBabyWantsPeriod("Restroom")).WillByDefault(Return(60.0f));
        ON_CALL(model, getLocationRequiredLevel("restroom")).WillByDefault(Return(2));
    }
};

TEST_F(NuzzlepodViewControllerRestroomTest, TheRestroomIsNeededOncePerPeriodAndAsksForAWant) {
    LifeEdition* scene = showLifeScene();
    // Chooses the room of the forced want, and with it the name of the notification recorded
    // below.
    scene->wantedRoom = "bathroom";
    Recorder recorder{"babyWants.bathroom"};
    scene->scheduleRestroom();
    // The waits frame the 60 s period: 59 s is still too early, and 1.1 s more makes 60.1 s.
    wait(59);
    EXPECT_FALSE(scene->isRestroomNeeded());
    wait(1.1);
    EXPECT_TRUE(scene->isRestroomNeeded());
    EXPECT_EQ(recorder.count("babyWants.bathroom"), 1u) << "a want is forced";
    // The need itself remains; the level is looked at when the question is asked, and 1 is below
    // the required 2.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(1));
    EXPECT_FALSE(scene->isRestroomNeeded()) << "below the restroom's level";
}

TEST_F(NuzzlepodViewControllerRestroomTest, NoPeriodNoTrip) {
    ON_CALL(model, doesBabyWantsPeriodExists("Restroom")).WillByDefault(Return(false));
    LifeEdition* scene = showLifeScene();
    scene->scheduleRestroom();
    // Even marking the need by hand has no effect without a period, so neither question below may
    // answer yes.
    scene->setRestroomNeeded(0);
    wait(120);
    EXPECT_FALSE(scene->isRestroomNeeded());
    EXPECT_FALSE(scene->shouldGoToRestroom());
}

TEST_F(NuzzlepodViewControllerRestroomTest, TheIntensityDecidesWhetherTheWantIsTheRestroom) {
    LifeEdition* scene = LifeEdition::create(model);
    scene->setRestroomNeeded(0);
    // Two calls for three questions: the one asked in the restroom must be answered before the
    // intensity is raised or read.
    EXPECT_CALL(model, increaseBabyWantsIntensity("Restroom")).Times(2);
    // 0 and 100 are the ends of the range, where the answer does not depend on chance.
    EXPECT_CALL(model, getBabyWantsIntensityPercentage("Restroom")).WillOnce(Return(0)).WillOnce(Return(100));
    EXPECT_FALSE(scene->shouldGoToRestroom()) << "no chance at 0 %";
    EXPECT_TRUE(scene->shouldGoToRestroom());
    scene->moveTo("restroom");
    EXPECT_FALSE(scene->shouldGoToRestroom()) << "already there";
}

TEST_F(NuzzlepodViewControllerRestroomTest, DryPantsInDebugSendThePetOnceAndSwitchThemselvesOff) {
    debugMode(true);
    // The flag is stored before the scene exists, and debug mode is switched on before that, so
    // both are in place when the restroom is scheduled.
    KZS::UserDataService::instance()->put("debugDryPants", "yes");
    LifeEdition* scene = showLifeScene();
    // An intensity of 0 makes the normal decision a no, as the test above shows, so a yes here can
    // come from the debug flag alone.
    ON_CALL(model, getBabyWantsIntensityPercentage("Restroom")).WillByDefault(Return(0));
    scene->scheduleRestroom();
    wait(1.1);
    EXPECT_TRUE(scene->isRestroomMarkedNeeded()) << "needed after 1 s";
    EXPECT_TRUE(scene->shouldGoToRestroom());
    // Answering yes has used up the flag, which is why the debug question that follows is answered
    // with no.
    EXPECT_STREQ(KZS::UserDataService::instance()->get("debugDryPants"), "no");
    EXPECT_FALSE(scene->shouldGoToRestroomDebug());
}

// The trip's notifications from a want in the kitchen, then a trip that came from no want.
TEST_F(NuzzlepodViewControllerRestroomTest, ATripRunsItsPhasesAndReturnsWhereTheWantStarted) {
    LifeEdition* scene = showLifeScene();
    scene->setRestroomNeeded(0);
    scene->setRestroomWants(true);
    Recorder recorder{"HideRestroomArrow", "HideTools", "HideSoap"};
    struct Row {
        const char* notification;
        const char* posted;  // empty: nothing of the recorder's
    };
    // Must be posted while the pet is still in the kitchen: the return location is the room it is
    // in at this moment.
    post("restroomFromBabyWant");
    EXPECT_EQ(scene->getRestroomReturnLocation(), "kitchen");
    scene->moveTo("restroom");
    // An EXPECT_CALL without Times asks for exactly one call, so the whole trip may reset the
    // intensity once.
    EXPECT_CALL(model, resetBabyWantsIntensity("Restroom"));
    for (const Row& row :
         {Row{"restroomPhase.1.started", "HideRestroomArrow"}, Row{"restroomPhase.1.completed", ""},
          Row{"restroomPhase.2.started", "HideTools"}, Row{"restroomPhase.2.completed", "HideSoap"}}) {
        SCOPED_TRACE(row.notification);
        const std::size_t before = recorder.posts().size();
        post(row.notification);
        // The count grows by one or stays the same, so an extra notification fails the row as well
        // as a missing one. An empty string is told by its first character being the terminator.
        ASSERT_EQ(recorder.posts().size(), before + (*row.posted ? 1 : 0));
        if (*row.posted) {
            EXPECT_EQ(recorder.posts().back().name, row.posted);
        }
    }
    EXPECT_FALSE(scene->isRestroomMarkedNeeded()) << "the trip's second phase ends the need";
    // The sitting help comes with a delay, and 1.1 s is enough for it to have been played.
    wait(1.1);
    EXPECT_EQ(scene->helpAnimations, std::vector<std::string>{"sitOnToiletHelp"});
    // Taken just before the end of the trip, so the one move counted afterwards is the return to
    // the kitchen.
    const std::size_t moves = scene->moves.size();
    post("restroomPhase.all.completed");
    ASSERT_EQ(scene->moves.size(), moves + 1);
    EXPECT_EQ(scene->moves.back().location, "kitchen");
    EXPECT_FALSE(scene->didComeFromBabyWant());
    // Together with the 1.1 s above this is 61.2 s since the second phase, past the period of 60
    // s.
    wait(60.1);
    EXPECT_TRUE(scene->isRestroomNeeded()) << "the next period started with the second phase";
}

TEST_F(NuzzlepodViewControllerRestroomTest, ATripFromNoWantEndsWithANewWantAndKeepsTheNeed) {
    LifeEdition* scene = showLifeScene();
    scene->setRestroomNeeded(0);
    // The pet gets here without restroomFromBabyWant having been posted, which is the difference
    // from the trip above.
    scene->moveTo("restroom");
    Recorder recorder{"HideRestroomArrow", "HideTools", "HideSoap"};
    Recorder wants{"babyWants.kitchen"};
    for (const char* name :
         {"restroomPhase.1.started", "restroomPhase.2.started", "restroomPhase.2.completed"})
        post(name);
    // The same phases that hid the arrow, the tools and the soap in a wanted trip post none of
    // these here, and the need outlives the second phase.
    EXPECT_TRUE(recorder.posts().empty());
    EXPECT_TRUE(scene->isRestroomMarkedNeeded());
    const std::size_t moves = scene->moves.size();
    // There is no return room for such a trip, so its end asks for a want instead; this makes the
    // kitchen the room wanted.
    scene->wantedRoom = "kitchen";
    post("restroomPhase.all.completed");
    EXPECT_EQ(scene->moves.size(), moves);
    EXPECT_EQ(wants.count("babyWants.kitchen"), 1u);
}

TEST_F(NuzzlepodViewControllerRestroomTest, TheManualHelpBecomesTheCurrentHelpAndStops) {
    LifeEdition* scene = showLifeScene();
    post("restroomHelpManual");
    // The manual help is there directly after the post, with no wait, unlike the sitting help of a
    // trip.
    EXPECT_EQ(scene->helpAnimations, std::vector<std::string>{"restroomHelp"});
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "restroomHelp");
    post("endToiletPaperTooltip");
    post("sink.exit");
    EXPECT_FALSE(scene->didComeFromBabyWant());
}

}  // namespace
