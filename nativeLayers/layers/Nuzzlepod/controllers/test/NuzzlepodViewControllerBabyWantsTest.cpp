/*
 * Drives a shown pet scene through the life of its want bubbles: when one is prevented, where it
 * hangs and what it announces, when it closes, and what a tap on it does. The scene takes the
 * pet's needs from the mocked model and its orders from direct calls or posted notifications.
 * Results are read back from the scene's nodes, from recorded notifications and from its list of
 * moves. Delays are pinned by two waits, one ending shortly before the expected moment and one
 * shortly after. The pet starts in the kitchen, whose need is Hunger, so the mocked hunger decides
 * whether the room itself prevents a bubble.
 */
#include <functional>
#include <string>
#include <vector>

#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableLayerColor.h"

namespace {

using scenetest::LifeEdition;
using scenetest::needBar;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
}

class NuzzlepodViewControllerBabyWantsTest : public scenetest::LifeSceneTest {
protected:
    // Prepares a bathroom bubble whose layer has the name hasBubble() looks for and whose child
    // holds the room in its location property. Hunger is 50 over a lower limit of 30, so the
    // kitchen's need prevents nothing until a test lowers it.
    void SetUp() override {
        LifeSceneTest::SetUp();
        writeAsset(
            "ccb/CCBs/babyWants/bathroomWants.ccbi",
            R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "BabyWants"}],
                       "children": [{"class": "KZNode", "properties": [{"name": "$location", "type": "string", "value": "bathroom"}]}]}})");
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(50));
        ON_CALL(model, getBabyWantsLowerNeedLimit("Hunger")).WillByDefault(Return(30));
    }

    // The holder has to match the kind of bubble: an unforced one hangs on the "_babyWants"
    // outlet, a forced one on the touch blocker layer.
    static bool hasBubble(engine::Node* holder) {
        return KZLayer::getChildByProperty(holder, "name", "BabyWants");
    }
};

// Each row makes one check hold in the kitchen, where the pet's hunger (50 %) is above its
// lower limit (30 %): with none of them no bubble is prevented.
TEST_F(NuzzlepodViewControllerBabyWantsTest, SevenChecksAndTheRoomsNeedPreventABubble) {
    // The number at the start of a name is the check the row belongs to, so the three rows marked
    // 4 are three ways to trip the same check. The change is applied to a scene that is already on
    // show, and the expected value is for an unforced bubble.
    struct Case {
        const char* name;
        std::function<void(LifeEdition&, GameCharacterInterfaceMock&)> make;
        bool prevented;
    };
    const std::vector<Case> cases = {
        {"nothing holds", [](LifeEdition&, GameCharacterInterfaceMock&) {}, false},
        {"1 bubbles switched off",
         [](LifeEdition&, GameCharacterInterfaceMock&) { post("babyWantsAnimationDisable"); }, true},
        {"2 the pet sleeps",
         [](LifeEdition&, GameCharacterInterfaceMock& pet) {
             ON_CALL(pet, isInSleepingMode()).WillByDefault(Return(true));
         },
         true},
        {"3 the playground tutorial waits",
         [](LifeEdition&, GameCharacterInterfaceMock&) {
             NuzzlepodViewController::setPlaygroundTutorialStarted();
         },
         true},
        {"4 a restroom want shows",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) {
             // With wantedRoom set, this post puts a bubble up at once, so the restroom flag is
             // raised while a bubble is already showing.
             scene.wantedRoom = "bathroom";
             post("launchBabyWants");
             scene.setRestroomWants(true);
         },
         true},
        {"4 the map is open",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) { scene.setHomeDialogOpen(); }, true},
        {"4 the room changes",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) { scene.setLocationChanging(true); }, true},
        {"5 the kitchen market",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) { scene.moveTo("kitchenMarket"); }, true},
        {"6 the edition blocks bubbles",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) { scene.bubbleBlocked = true; }, true},
        {"7 a non-interruptable timeline runs",
         [](LifeEdition& scene, GameCharacterInterfaceMock&) {
             scene.runAnimation("danceMove", nullptr, false);
         },
         true},
        {"the pet is hungry in the kitchen",
         [](LifeEdition&, GameCharacterInterfaceMock& pet) {
             // 20 is below the lower limit of 30, so the kitchen's own need now prevents the
             // bubble although none of the numbered checks holds.
             ON_CALL(pet, getNeedValueInPercents("Hunger")).WillByDefault(Return(20));
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Row 3 sets the tutorial state through a static method, so it outlives that row's scene.
        // Without completing the tutorial here, the rows after it would be prevented by check 3
        // and prove nothing about their own.
        completePlaygroundTutorial();
        LifeEdition* scene = showLifeScene();
        test.make(*scene, model);
        EXPECT_EQ(scene->shouldPreventBabyWants(false), test.prevented);
        // Undoes what a row may have changed outside its own concern. The model mock is shared by
        // all rows, so a sleeping pet or a hunger of 20 left in place would make later rows pass
        // for the wrong reason.
        scene->setLocationChanging(false);
        ON_CALL(model, isInSleepingMode()).WillByDefault(Return(false));
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(50));
        post("babyWantsAnimationEnable");
    }
}

// Hunger at 20 is under the limit of 30, which stops the unforced bubble but not the forced one.
// In the garden the same low hunger no longer matters, because a room is judged by its own need
// and the garden has none.
TEST_F(NuzzlepodViewControllerBabyWantsTest, AForcedBubbleIgnoresTheRoomsNeedAndNoRoomNoNeed) {
    LifeEdition* scene = showLifeScene();
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(20));
    EXPECT_TRUE(scene->shouldPreventBabyWants(false));
    EXPECT_FALSE(scene->shouldPreventBabyWants(true));
    scene->moveTo("garden");
    EXPECT_FALSE(scene->shouldPreventBabyWants(false)) << "a room without a need";
}

TEST_F(NuzzlepodViewControllerBabyWantsTest, ABubbleLoadsForItsRoomAnnouncesItselfAndClosesAfterItsPeriod) {
    LifeEdition* scene = showLifeScene();
    // The recorder starts after the scene is on show, so notifications from its entry are left
    // out. It also listens for the exit, which makes the exact list below prove that the bubble
    // doesn't close at once.
    Recorder recorder{"babyWantsShow",        "babyWants.bathroom",
                      "babyWants.in.kitchen", "babyWants.state0.in.kitchen",
                      "babyWants.state0",     "character.state0.kitchen.changed",
                      "babyWants.exit"};
    scene->showBabyWants("bathroom", false);
    EXPECT_TRUE(hasBubble(scene->getOutlet("_babyWants")));
    // The names mix two rooms: "babyWants.bathroom" is the room the pet wants, while the ones
    // ending in the kitchen name the room it is in. The comparison fixes their order as well.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"babyWantsShow", "babyWants.bathroom", "babyWants.in.kitchen",
                                        "babyWants.state0.in.kitchen", "babyWants.state0",
                                        "character.state0.kitchen.changed"}));
    // The two waits place the closing between 3.9 and 4.1 seconds after the bubble was shown.
    wait(3.9);
    EXPECT_EQ(recorder.count("babyWants.exit"), 0u);
    wait(0.2);
    EXPECT_EQ(recorder.count("babyWants.exit"), 1u) << "closed after the edition's \"Show\" period";
}

TEST_F(NuzzlepodViewControllerBabyWantsTest, AForcedBubbleSitsOnTheDimmedBlockerAndGoesWithTheUnload) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"babyWants.exit"};
    scene->showBabyWants("bathroom", true);
    KZPressableLayerColor* blocker = scene->touchBlockerLayer();
    EXPECT_TRUE(hasBubble(blocker));
    EXPECT_EQ(blocker->getOpacity(), 130);
    // Ten seconds is far beyond the 4.1 by which an unforced bubble has closed, so a forced one is
    // shown to have no such period.
    wait(10);
    EXPECT_EQ(recorder.count("babyWants.exit"), 0u) << "a forced bubble waits to be closed";
    post("UnloadBabyWants");
    EXPECT_FALSE(hasBubble(blocker));
}

// The two refusals differ in how far they get. The edition's veto stops everything, including the
// character notification, while a room that needs level 5 loses just the bubble and its
// "babyWantsShow". The recorder isn't cleared in between, so the last check covers both calls.
TEST_F(NuzzlepodViewControllerBabyWantsTest, AnEditionsVetoOrARoomAboveTheLevelShowsNoBubble) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"babyWantsShow", "character.state0.kitchen.changed"};
    scene->alternativeWants = true;
    scene->showBabyWants("bathroom", false);
    EXPECT_TRUE(recorder.posts().empty());
    scene->alternativeWants = false;
    ON_CALL(model, getLocationRequiredLevel("bathroom")).WillByDefault(Return(5));
    scene->showBabyWants("bathroom", false);
    EXPECT_FALSE(hasBubble(scene->getOutlet("_babyWants")));
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"character.state0.kitchen.changed"});
}

TEST_F(NuzzlepodViewControllerBabyWantsTest, TheBubblesExitTimelineUnloadsItHalfASecondAfterItEnds) {
    LifeEdition* scene = showLifeScene();
    scene->wantedRoom = "bathroom";
    post("launchBabyWants");
    ASSERT_TRUE(hasBubble(scene->getOutlet("_babyWants")));
    // Ties the exit notification to a timeline, so that completing the timeline by hand starts the
    // unload. The bubble must still be there after 0.4 seconds and be gone after 0.6.
    scene->setNotificationForAnimation("idleA", "babyWants.exit");
    scene->animationDidComplete("idleA");
    wait(0.4);
    EXPECT_TRUE(hasBubble(scene->getOutlet("_babyWants")));
    wait(0.2);
    EXPECT_FALSE(hasBubble(scene->getOutlet("_babyWants")));
    EXPECT_FALSE(scene->shouldPreventBabyWants(false));
    scene->wantedRoom = "bathroom";
    Recorder recorder{"babyWantsShow"};
    post("launchBabyWants");
    EXPECT_EQ(recorder.count("babyWantsShow"), 1u) << "the helper knows the bubble is gone";
}

TEST_F(NuzzlepodViewControllerBabyWantsTest, TappingABubbleTakesThePetToItsRoomUnlessAScreenIsOpen) {
    LifeEdition* scene = showLifeScene();
    // A hand-made node is enough for the tap, since the room is read from the location property of
    // the pressed node.
    KZNode* bubble = KZNode::create();
    bubble->setProperty("location", engine::String::create("bathroom"));
    scene->getView()->addChild(bubble);
    // Records across both taps, so the single event expected after the second one also proves that
    // the blocked tap logged nothing.
    Recorder recorder{"logAnalyticsEvent"};

    KZSubLayer* dialog = KZSubLayer::create();
    dialog->setProperty("isScreen", true);
    scene->getView()->addChild(dialog);
    // Verified and cleared before the second tap, which sets its own expectation. Clearing
    // expectations leaves the ON_CALL defaults of the model in place.
    EXPECT_CALL(model, incrementAwardScore(_)).Times(0);
    scene->babyWantsPressed(bubble);
    // The move follows the tap with a delay, so the blocked tap gets the same 1.1 seconds as the
    // successful one before its absence is checked.
    wait(1.1);
    EXPECT_TRUE(scene->moves.empty() || scene->moves.back().location != "bathroom");
    ::testing::Mock::VerifyAndClearExpectations(&model);
    dialog->removeFromParent();

    EXPECT_CALL(model, incrementAwardScore("GoodListener"));
    scene->babyWantsPressed(bubble);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "Baby_Wants_Clicked");
    EXPECT_EQ(recorder.posts()[0].value("Location_Name"), "bathroom");
    wait(1.1);
    ASSERT_FALSE(scene->moves.empty());
    EXPECT_EQ(scene->moves.back().location, "bathroom");
}

TEST_F(NuzzlepodViewControllerBabyWantsTest, AFullNeedInItsRoomForcesABubbleAndCountsForTheMissions) {
    LifeEdition* scene = showLifeScene();
    for (const char* need : {"Hunger", "Hygiene"}) {
        // A bar on stage reports itself to its scene.
        scene->getView()->addChild(needBar(need, 96));
    }
    // 96 is above the upper limit of 90, which makes the need count as full. Hygiene has a bar at
    // 96 too, but it doesn't belong to the kitchen and so adds no mission update.
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(96));
    ON_CALL(model, getBabyWantsUpperNeedLimit("Hunger")).WillByDefault(Return(90));
    scene->wantedRoom = "bathroom";
    Recorder recorder{"missionUpdate", "babyWantsShow"};
    post("danceMoveDone");
    // The reaction to the finished dance comes between 1.9 and 2.1 seconds after the post.
    wait(1.9);
    EXPECT_TRUE(recorder.posts().empty());
    wait(0.2);
    EXPECT_EQ(recorder.count("babyWantsShow"), 1u);
    ASSERT_EQ(recorder.count("missionUpdate"), 1u) << "only the kitchen's need";
    // Reading the last post relies on the order: the mission update follows "babyWantsShow".
    EXPECT_EQ(recorder.posts().back().value("type"), "Need");
    EXPECT_EQ(recorder.posts().back().value("toolId"), "Hunger");
}

}  // namespace
