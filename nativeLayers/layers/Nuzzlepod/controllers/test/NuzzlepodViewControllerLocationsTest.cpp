/*
 * Checks how the scene changes rooms when asked by a direct call, a room button, a delayed press,
 * a debug key or a tapped notification. The test edition lists each move it is asked to make in
 * moves, so a test compares that entry with the room the scene then reports. Where the reason for
 * a move matters, it is read from the recorded analytics posts, not from the scene. The last test
 * uses a different fixture, whose edition can show a want before the move.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using Move = TestEdition::Move;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// The source the last room entry reported (the scene's own source is "Other" after a move).
std::string enteredSource(const Recorder& recorder) {
    // Each later "roomEntered" post overwrites the one before, so the last one wins; without such
    // a post the result is an empty string.
    std::string source;
    for (const auto& posted : recorder.posts()) {
        if (posted.value("eventName") == "roomEntered") source = posted.value("sceneEnteredSource");
    }
    return source;
}

class NuzzlepodViewControllerLocationsTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        // A default for the whole fixture. A test can set its own level with a later ON_CALL,
        // since gmock uses the newest matching one.
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
    }

    static engine::Node* roomButton(TestEdition* scene, const std::string& location) {
        return KZLayer::getChildByProperty(scene->getView(), "location", location);
    }
};

TEST_F(NuzzlepodViewControllerLocationsTest, ARequestForTheCurrentRoomSaysSoAndMovesNowhere) {
    TestEdition* scene = showScene();
    Recorder recorder{"location.alreadyThere", "kitchen.alreadyThere"};
    scene->gotoToLocation("kitchen");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"location.alreadyThere", "kitchen.alreadyThere"}));
    // A request for the current room must leave the counters running; a real move stops them once,
    // as the next test shows.
    EXPECT_EQ(scene->counterStops, 0);
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
}

TEST_F(NuzzlepodViewControllerLocationsTest, AMoveTurnsTouchesOffUntilItEndsAndRefusesASecondOne) {
    TestEdition* scene = showScene();
    // Keeps the move open, so the state between its start and its end can be looked at.
    scene->holdMoves = true;
    scene->gotoToLocation("garden");
    EXPECT_EQ(scene->moves.back(), (Move{"garden", false, true, false}));
    // The new room counts as current from the start of the move, not from its end.
    EXPECT_EQ(scene->getCurrentLocation(), "garden");
    EXPECT_EQ(scene->getNeedFromCurrentLocation(), "gardenNeed");
    EXPECT_TRUE(scene->isLocationChanging());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(scene->counterStops, 1);
    scene->gotoToLocation("bathroom");
    EXPECT_EQ(scene->getCurrentLocation(), "garden");
    // Ending the change is what turns touches back on and lets the next request through. The
    // bathroom request made before this was dropped, not queued.
    scene->setLocationChanging(false);
    EXPECT_TRUE(scene->isTouchEnabled());
    scene->gotoToLocation("bathroom");
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    EXPECT_EQ(scene->getLocationsHelper().getPreviousLocation(), "garden");
}

TEST_F(NuzzlepodViewControllerLocationsTest, AMoveWaitsForTheNonInterruptableAnimationsAndTheVisualState) {
    TestEdition* scene = showScene();
    scene->runAnimation("celebrate", nullptr, false);
    scene->gotoToLocation("garden");
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    // Lets the animation run out, so the next refusal can come only from the visual state flag.
    wait(1.1);
    scene->setVisualStateChanging(true);
    scene->gotoToLocation("garden");
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    scene->setVisualStateChanging(false);
    scene->gotoToLocation("garden");
    EXPECT_EQ(scene->getCurrentLocation(), "garden");
}

TEST_F(NuzzlepodViewControllerLocationsTest, TheDebugKeysChooseTheFirstRoomOnlyInDebugMode) {
    struct Case {
        bool debug;
        const char* next;
        Move move;
        const char* returnAfter;
        int refusalCalls;
    };
    // In the first row the debug key sends the scene to the garden, turns the return key from
    // "yes" to "no" and calls the model once. In the other rows the scene opens in the kitchen,
    // the return key stays "yes" and the model is not called.
    const Case cases[] = {
        {true, "garden", {"garden", false, true, false}, "no", 1},
        {true, "kitchen", {"kitchen", false, true, true}, "yes", 0},
        {true, "", {"kitchen", false, true, true}, "yes", 0},
        {false, "garden", {"kitchen", false, true, true}, "yes", 0},  // a stale key outside debug mode
    };
    for (const Case& c : cases) {
        debugMode(c.debug);
        KZS::UserDataService::instance()->put("debugNextLocation", c.next);
        // Written again for each row, because the first row turns it to "no".
        KZS::UserDataService::instance()->put("debugReturnToPreviousLocation", "yes");
        // The scene is created but not shown through showScene(), so the test can call
        // loadFirstLocation() itself once the expectation and the recorder are ready.
        TestEdition* scene = createScene();
        ::testing::Mock::VerifyAndClearExpectations(&model);
        // The verification just above settles the previous row's call count and removes it, while
        // the ON_CALL defaults stay. The last row is settled when the mock is destroyed.
        EXPECT_CALL(model, onLocationRefusalRVSuccess()).Times(c.refusalCalls);
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
        Recorder entries{"logComplexAnalyticsEvent"};
        scene->loadFirstLocation();
        EXPECT_EQ(scene->moves.back(), c.move) << c.debug << " " << c.next;
        EXPECT_EQ(scene->getCurrentLocation(), c.move.location);
        EXPECT_EQ(enteredSource(entries), "SessionStart");
        EXPECT_FALSE(scene->isLocationChanging());
        EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("debugReturnToPreviousLocation")),
                  c.returnAfter);
    }
}

TEST_F(NuzzlepodViewControllerLocationsTest, ARoomButtonHandsThePressToTheEditionWithItsSourceAndDialog) {
    TestEdition* scene = showScene();
    engine::Node* kitchen = roomButton(scene, "kitchen");
    ASSERT_NE(kitchen, nullptr);
    scene->callMenuHandlerNamed("moveToLocationPressed", kitchen);
    EXPECT_EQ(scene->pressedRooms, std::vector<engine::Node*>{kitchen});
    EXPECT_EQ(scene->getLocationChangeSource(), "MapButton");
    auto* home = dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(scene->getView(), "name", "home"));
    EXPECT_EQ(scene->getClosingDialog(), home);
    scene->callMenuHandlerNamed("moveToLocationPressed", roomButton(scene, "garden"));
    EXPECT_EQ(scene->getLocationChangeSource(), "MapButton") << "a button without a source keeps the last";
}

TEST_F(NuzzlepodViewControllerLocationsTest, ABabyWantsPressMovesAfterItsDelayWithTouchesHeldOff) {
    TestEdition* scene = showScene();
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    Recorder entries{"logComplexAnalyticsEvent"};
    // The move must still be missing after 0.4 s and be there after 0.6 s, while touches are held
    // off from the press itself.
    scene->moveToLocationOnPressWithDelay(roomButton(scene, "garden"), 0.5f);
    EXPECT_TRUE(scene->isTouchBlocked());
    wait(0.4);
    EXPECT_TRUE(scene->moves.empty());
    wait(0.2);
    ASSERT_EQ(scene->moves.size(), 1u);
    EXPECT_EQ(scene->moves[0], (Move{"garden", false, true, false}));
    EXPECT_EQ(enteredSource(entries), "babyWants");
    EXPECT_TRUE(scene->isMovingFromBabyWants());

    TestEdition* other = showScene();
    wait(0.3);
    // The scene's own view is passed in place of a room button. Such a press neither holds touches
    // off nor moves, even after the delay has passed.
    other->moveToLocationOnPressWithDelay(other->getView(), 0.5f);
    EXPECT_FALSE(other->isTouchBlocked());
    wait(0.6);
    EXPECT_TRUE(other->moves.empty());
}

TEST_F(NuzzlepodViewControllerLocationsTest, ATappedNotificationNamesTheRoomAndNoRoomIsLocked) {
    TestEdition* scene = showScene();
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("bathroom"), "location");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post("moveToLocationNotification", data, nullptr);
    EXPECT_EQ(scene->moves.back(), (Move{"bathroom", false, true, false}));
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    // Level 1 is far below the required 9, yet the garden must still count as open.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(1));
    ON_CALL(model, getLocationRequiredLevel("garden")).WillByDefault(Return(9));
    EXPECT_FALSE(scene->isLocationLocked("garden"));
}

// The want a move reports is the last bubble's; the room entered starts with none.
class NuzzlepodViewControllerLocationsWantsTest : public scenetest::LifeSceneTest {};

TEST_F(NuzzlepodViewControllerLocationsWantsTest, AMoveReportsTheLastWantOnceAndTheNextRoomStartsWithNone) {
    scenetest::LifeEdition* scene = showLifeScene();
    completePlaygroundTutorial();
    // The wanted room has to be set, and the tutorial completed, before the post that launches the
    // want.
    scene->wantedRoom = "bathroom";
    KZS::NotificationCenter::sharedNotificationCenter()->post("launchBabyWants", nullptr);
    Recorder recorder{"logAnalyticsEvent"};
    scene->gotoToLocation("bedroom");
    scene->gotoToLocation("kitchen");
    std::vector<std::string> wants;
    for (const auto& posted : recorder.posts()) {
        // The recorder hears other analytics events too, so only the room changes are collected,
        // in the order they were made.
        if (posted.value("eventName") == "Location_Changed")
            wants.push_back(posted.value("Last_Baby_Wants_Appeared"));
    }
    // The first move, to the bedroom, reports the bathroom want and uses it up; the second, back
    // to the kitchen, finds none.
    EXPECT_EQ(wants, (std::vector<std::string>{"bathroom", "none"}));
}

}  // namespace
