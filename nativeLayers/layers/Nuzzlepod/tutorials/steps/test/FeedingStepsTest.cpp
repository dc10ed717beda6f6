/*
 * Drives the feeding stages of the tutorial tick by tick and checks what the player would see:
 * bars, labels, hints, flying hearts and the tick on which a stage ends. A test builds a list of
 * stages, enters one, adds the bars or pictures it needs, then feeds with consumeTool or posts a
 * notification between ticks. Results are read from the run's record of posts and from the
 * tutorial's own nodes. Ten ticks make one second, and tick numbers start from 0 again with each
 * run. InfluenceSprite::m_ignoreTouch is static and so shared by the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCollectHearts.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFood.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodDone.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodSliderFirstUse.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWellcom.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/StepRunTest.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace {

using Recorder = KZS::testing::NotificationRecorder;

class FeedingStepsTest : public ondisteptest::StepRunTest {
protected:
    // The stages and some tests leave m_ignoreTouch set to true. As a static it outlives the
    // fixture, so without this reset the next test would start with touches ignored.
    void TearDown() override {
        InfluenceSprite::m_ignoreTouch = false;
        StepRunTest::TearDown();
    }

    // The plain node goes in ahead of the bar, so a stage that took the parent's first child, not
    // the first child of the bar's type, would fail here. The returned pointer lets a test read
    // the percentage later.
    KZProgressBar* addBar(engine::Node* parent) {
        KZProgressBar* bar = KZProgressBar::create();
        parent->addChild(engine::Node::create());  // not a bar: skipped
        parent->addChild(bar);
        return bar;
    }

    // The experience heart's look needs a picture to fly.
    void giveHeartALook() {
        // The picture is written to disk first because the sprite is created from that path.
        // Texture and rectangle are both copied, as the rectangle selects the part of the texture
        // to draw. The tests call this after enter, since it changes a node of the tutorial then
        // running.
        writePng("icons/heart.png", 8, 8);
        engine::Sprite* picture = engine::Sprite::create("icons/heart.png");
        tutorial->_xpInfluence->setTexture(picture->getTexture());
        tutorial->_xpInfluence->setTextureRect(picture->getTextureRect());
    }

    // Counts direct children of the header by type, so an influence sprite nested deeper or added
    // to another parent would not be found.
    int xpInfluencesFlying() {
        int count = 0;
        for (engine::Node* child : tutorial->_header->getChildren())
            count += dynamic_cast<InfluenceSprite*>(child) != nullptr;
        return count;
    }

    // Posts the arrival itself, so a test picks the moment of landing and does not depend on how
    // long a flight takes.
    static void heartLands() {
        KZS::NotificationCenter::sharedNotificationCenter()->post("xpInfluenceArived", nullptr);
    }
};

TEST_F(FeedingStepsTest, TheWelcomeHidesTheHeaderNodesEvenOfALayoutWithoutSome) {
    start({"wellcom", "WelcomePopUpClosed"});
    std::vector<engine::Node*> hidden = {tutorial->_levelProgressParent, tutorial->_levelLabel,
                                         tutorial->_currencyParent,      tutorial->_homeButton,
                                         tutorial->_dailyMissions,       tutorial->_dailyFake,
                                         tutorial->_dailyLabel,          tutorial->_giftNode};
    for (engine::Node* node : hidden) EXPECT_FALSE(node->isVisible());

    // With these pointers null, the second welcome stage has to skip the absent nodes. The names
    // differ but both stages are of type TutorialStateWellcom, which the cast below relies on.
    tutorial->_levelProgressParent = nullptr;
    tutorial->_levelLabel = nullptr;
    tutorial->_currencyParent = nullptr;
    tutorial->_homeButton = nullptr;
    tutorial->_giftNode = nullptr;
    tutorial->moveToNextStage();
    EXPECT_NE(dynamic_cast<TutorialStateWellcom*>(current()), nullptr)
        << "a layout without them still welcomes";
    tick(30);
    EXPECT_EQ(stageIndex(), 1) << "the welcome waits for the player";
}

TEST_F(FeedingStepsTest, TheBottleHintRepeatsEveryTwoSecondsWhileNothingIsFed) {
    auto* food = enter<TutorialStateFood>({"food", "foodDone"});
    EXPECT_GT(tutorial->_bottle->getNumberOfRunningActions(), 0u) << "the bottle blinks";
    const Run idle = run(120);
    const std::vector<int> hints = idle.at("KitchenHelpBottle");
    // At a gap of 21 ticks the hints fall on 15, 36, 57, 78 and 99, and the next would be tick
    // 120, just outside the run. Five is therefore the least to expect. The assert also stops the
    // test before hints[0] is read from an empty list.
    ASSERT_GE(hints.size(), 5u);
    EXPECT_EQ(hints[0], 15) << "the first hint 1.5 s in";
    for (std::size_t index = 1; index < hints.size(); ++index) {
        EXPECT_GE(hints[index] - hints[index - 1], 20);
        EXPECT_LE(hints[index] - hints[index - 1], 21);
    }
    EXPECT_EQ(idle.advancedAt, -1) << "the stage waits for the bottle";
    EXPECT_TRUE(food->helpActive());
}

// The hunger bar fills, its sound comes on the next tick, and the stage ends with
// "hungerFull" 1 s after the last consumption; a consumption at the stage's very start counts.
TEST_F(FeedingStepsTest, FeedingFillsTheHungerBarAndEndsTheStageOneSecondAfterTheLastBottle) {
    struct Case {
        std::vector<int> feedAt;
        // False leaves the hunger parent without a bar: no sound is expected then, yet the stage
        // must still end on time.
        bool bar;
        std::vector<int> soundAt;
        int advanceAt;
    };
    const Case cases[] = {
        {{0}, true, {1}, 10},
        {{5}, true, {6}, 15},
        {{0, 8}, true, {1, 9}, 18},  // a second bottle starts the second again
        {{0}, false, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feedAt.back());
        auto* food = enter<TutorialStateFood>({"food", "foodDone"});
        KZProgressBar* bar = c.bar ? addBar(tutorial->_hungerNeedParent) : nullptr;
        // Ticks count from 0, so advanceAt + 1 ticks are needed to include the one that ends the
        // stage. Feeding at 0 and 8 runs 19 ticks, 0 to 18; an end on tick 10 would mean the
        // second bottle had not restarted the wait.
        const Run fed =
            run(c.advanceAt + 1, at(c.feedAt, [&] { tutorial->consumeTool("MilkBottleKitchen", 1); }));
        EXPECT_EQ(fed.advancedAt, c.advanceAt);
        EXPECT_EQ(fed.at("hungerFull"), std::vector<int>({c.advanceAt}));
        EXPECT_EQ(fed.at("needBarSound"), c.soundAt);
        for (int hint : fed.at("KitchenHelpBottle")) EXPECT_LT(hint, c.feedAt[0]) << "no hint once fed";
        EXPECT_FALSE(food->helpActive());
        EXPECT_TRUE(InfluenceSprite::m_ignoreTouch);
        if (bar) {
            EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
        }
        // The run stops right after the ending tick, so the next stage has just become current.
        EXPECT_NE(dynamic_cast<TutorialStateFoodDone*>(current()), nullptr);
    }
}

TEST_F(FeedingStepsTest, TheFirstRewardFliesAHeartAndShowsLevelOneAfterOneAndAHalfSeconds) {
    enter<TutorialStateFoodDone>({"foodDone", "collectHeartsKitchen"});
    giveHeartALook();
    // The greying is checked on a sprite below the bottle node, so one has to be added before the
    // first tick.
    engine::Sprite* bottle = engine::Sprite::create();
    tutorial->_bottle->addChild(bottle);
    run(1);
    EXPECT_EQ(xpInfluencesFlying(), 1);
    EXPECT_GT(bottle->getNumberOfRunningActions(), 0u) << "the bottle greys out";
    EXPECT_FALSE(tutorial->_levelProgressParent->isVisible()) << "hidden by the welcome until now";
    const Run rest = run(30);
    EXPECT_EQ(xpInfluencesFlying(), 1) << "one heart";
    // One tick was already used by the run above, so an end on tick 15 of the stage is tick 14 of
    // this run.
    EXPECT_EQ(rest.advancedAt + 1, 15) << "the first tick after 1.5 s";
    EXPECT_TRUE(tutorial->_levelProgressParent->isVisible());
    EXPECT_TRUE(tutorial->_levelLabel->isVisible());
    EXPECT_EQ(tutorial->_levelLabel->getString(), "1");
}

TEST_F(FeedingStepsTest, AHeartRaisesTheLevelBarByTheRoomsExperienceAndEndsTheStageWhenTheBarHasRisen) {
    struct Case {
        const char* room;
        const char* level;
        float barBefore;
        float barAfter;
    };
    // Sample experience: kitchen 40, bedroom 120 (the stage file's defaults).
    const Case cases[] = {
        {"kitchen", "1", 10, 50},
        {"kitchen", "3", 10, 80},  // level 3 in the kitchen: twice the kitchen's experience
        {"bedroom", "3", 10, 100},
        {"bathroom", "2", 5, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.level);
        start({"wellcom", "collectHeartsKitchen", "foodDone"});
        // Room, level, bar and hand are all in place before the hearts stage is entered, so it
        // finds them whether it reads them on entry or later.
        tutorial->_currentLocation = c.room;
        tutorial->_levelLabel->setString(c.level);
        KZProgressBar* bar = addBar(tutorial->_levelProgressParent);
        bar->setPercentage(c.barBefore, 0);
        KZSprite* hand = KZSprite::create();
        hand->setProperty("heartHelpingHand", engine::String::create(c.room));
        tutorial->getView()->addChild(hand);
        tutorial->moveToNextStage();
        InfluenceSprite::m_ignoreTouch = true;

        const Run before = run(5);
        heartLands();
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.barAfter);
        EXPECT_FALSE(hand->isVisible());
        EXPECT_FLOAT_EQ(hand->getScale(), 0);
        EXPECT_EQ(hand->getOpacity(), 0);
        EXPECT_FALSE(tutorial->_tutorialHeartHand->isVisible());
        // A second landing counted in the first kitchen case would lift the bar from 50 to 90.
        heartLands();
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.barAfter) << "only the first heart counts";
        const Run after = run(20);
        EXPECT_EQ(before.advancedAt, -1);
        EXPECT_EQ(after.advancedAt, 10) << "the first tick 0.925 s after the heart (at 0.5 s)";
    }
}

TEST_F(FeedingStepsTest, HeartsBecomeTouchableAfterOneSecondAndTheStageWaitsForAHeart) {
    start({"wellcom", "collectHeartsDressUp", "foodDone"});
    tutorial->moveToNextStage();
    // Set after the stage is entered, so the false seen at the end can come only from its ticks.
    // It must still be true after 10 ticks and be cleared within the next 40.
    InfluenceSprite::m_ignoreTouch = true;
    EXPECT_EQ(run(10).advancedAt, -1);
    EXPECT_TRUE(InfluenceSprite::m_ignoreTouch);
    EXPECT_EQ(run(40).advancedAt, -1) << "no heart, no end";
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch);
}

// A hearts stage left before its heart (by the tutorial's own triggers) stops listening:
// the heart that lands in the next hearts stage raises the bar once, by that room's
// experience. The left stage still plays its leave animations.
TEST_F(FeedingStepsTest, AHeartStageLeftEarlyNoLongerCountsHearts) {
    // The stages are spelled out as a plist because the kitchen stage also needs a leaveAnimations
    // entry.
    startWith(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>stages</key><array>)"
              R"(<dict><key>stageName</key><string>wellcom</string></dict>)"
              R"(<dict><key>stageName</key><string>collectHeartsKitchen</string><key>leaveAnimations</key>)"
              R"(<array><dict><key>name</key><string>heartsOut</string></dict></array></dict>)"
              R"(<dict><key>stageName</key><string>collectHeartsDressUp</string></dict>)"
              R"(<dict><key>stageName</key><string>foodDone</string></dict></array></dict></plist>)");
    KZProgressBar* bar = addBar(tutorial->_levelProgressParent);
    bar->setPercentage(10, 0);
    tutorial->moveToNextStage();
    run(3);
    // The room changes before the next hearts stage is entered, so the landing is worth 80: 10 +
    // 80 = 90. Had the kitchen stage still been listening, its share would push the bar above 90.
    tutorial->_currentLocation = "dressup";
    tutorial->moveToNextStage();
    EXPECT_EQ(tutorial->timelineCount("heartsOut"), 1u);
    heartLands();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 90) << "once, by the dress-up room's 80";

    tutorial->moveToNextStage();
    heartLands();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 90) << "no hearts stage is current";
}

// Two foods fill the bar in halves ("1/2" on the daily label with the second); the stage
// ends 1 s after the second, or after a later one, which starts the second again.
TEST_F(FeedingStepsTest, TheFoodSliderFillsTheBarInHalvesAndEndsOneSecondAfterTheSecondFood) {
    struct Case {
        std::vector<int> feedAt;
        int advanceAt;
    };
    const Case cases[] = {
        {{0, 0}, 10},  // both before the stage's first tick
        {{2, 5}, 15},
        {{2, 5, 8}, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feedAt.back());
        enter<TutorialStateFoodSliderFirstUse>({"foodSliderFirstUse", "WelcomePopUpClosed"});
        giveHeartALook();
        KZProgressBar* bar = addBar(tutorial->_hungerNeedParent);
        std::vector<float> fills;
        // The action must run once per entry of feedAt, duplicates included: {0, 0} has to give
        // two fills, or fills[1] below would read past the end.
        const Run fed = run(30, at(c.feedAt, [&] {
                                tutorial->consumeTool("veg1", 1);
                                fills.push_back(bar->getPercentage());
                                if (fills.size() == 1) {
                                    EXPECT_EQ(tutorial->_dailyLabel->getString(), "");
                                }
                            }));
        EXPECT_EQ(fills[0], 50);
        EXPECT_EQ(fills[1], 100);
        EXPECT_EQ(tutorial->_dailyLabel->getString(), "1/2");
        EXPECT_EQ(fed.advancedAt, c.advanceAt);
        EXPECT_EQ(fed.at("hungerFull"), std::vector<int>({c.advanceAt}));
        // One heart flies for the whole stage, even in the case with three foods.
        EXPECT_EQ(xpInfluencesFlying(), 1);
        EXPECT_TRUE(InfluenceSprite::m_ignoreTouch);
    }
}

// The tool bar shows; the vegetables hint comes once 0.5 s in, for the object's whole life;
// opening the food category points at the baby once; the food count goes on over entries.
TEST_F(FeedingStepsTest, TheFoodSliderHintsOnceAndCountsFoodOverItsEntries) {
    Recorder posts{"kitchenTutorialVeggies", "showPointerFoodToBabyTutorial"};
    start({"wellcom", "foodSliderFirstUse", "WelcomePopUpClosed", "foodSliderFirstUse", "foodDone"});
    // Hidden beforehand, so that finding the tool bar visible proves that entering the stage
    // showed it.
    tutorial->_tools->setVisible(false);
    tutorial->moveToNextStage();
    EXPECT_TRUE(tutorial->_tools->isVisible());
    run(10);
    EXPECT_EQ(posts.names(), std::vector<std::string>({"kitchenTutorialVeggies"}));
    // Posted twice, as if the panel were opened again; the second must not bring another pointer.
    KZS::NotificationCenter::sharedNotificationCenter()->post("sidePanelTutorial", nullptr);
    KZS::NotificationCenter::sharedNotificationCenter()->post("sidePanelTutorial", nullptr);
    EXPECT_EQ(posts.count("showPointerFoodToBabyTutorial"), 1u);
    tutorial->consumeTool("veg1", 1);

    // The first move leaves the stage after one food and the second enters it again by the same
    // name. The next food is then the second in all, so the stage ends 10 ticks later; a count
    // restarted on entry would leave it waiting.
    tutorial->moveToNextStage();
    tutorial->moveToNextStage();
    ASSERT_NE(dynamic_cast<TutorialStateFoodSliderFirstUse*>(current()), nullptr);
    tutorial->consumeTool("veg1", 1);
    EXPECT_EQ(run(20).advancedAt, 10) << "the food of the first entry counted";
    EXPECT_EQ(posts.count("kitchenTutorialVeggies"), 1u);
}

// The food slider's stage left before its food category was opened no longer points at
// the baby when the side panel opens later.
TEST_F(FeedingStepsTest, TheFoodSliderLeftEarlyNoLongerPointsAtTheBaby) {
    // Recording starts before the stage is entered, so a pointer posted too early, while the stage
    // still ran, would fail the final count as well.
    Recorder posts{"showPointerFoodToBabyTutorial"};
    enter<TutorialStateFoodSliderFirstUse>({"foodSliderFirstUse", "WelcomePopUpClosed"});
    run(3);
    tutorial->moveToNextStage();
    KZS::NotificationCenter::sharedNotificationCenter()->post("sidePanelTutorial", nullptr);
    EXPECT_EQ(posts.count("showPointerFoodToBabyTutorial"), 0u);
}

}  // namespace
