#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/utils/Qx2CC.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/DressupHelper.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUp.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUpCategory.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/StepRunTest.h"
#include "nodes/KZPressableSprite.h"

namespace {

using Recorder = KZS::testing::NotificationRecorder;

class DressingStepsTest : public ondisteptest::StepRunTest {
protected:
    void SetUp() override {
        StepRunTest::SetUp();
        for (const char* room : {"dressup", "bedroom", "playground"}) {
            writeLayout(std::string("ccb/CCBs/babyWants/") + room + "Wants.ccbi",
                        R"({"name": "$name", "type": "string", "value": "BabyWants"},)"
                        R"({"name": "$room", "type": "string", "value": ")" +
                            std::string(room) + "\"}");
        }
    }

    // The room of the bubble shown in the baby-wants outlet; "" for none.
    std::string bubbleShown() const {
        const auto& children = tutorial->_babyWants->getChildren();
        if (children.size() != 1) return children.empty() ? "" : "more than one";
        auto* properties = dynamic_cast<CCBDynamicProperties*>(children[0]);
        return properties ? properties->getStringProperty("room") : "?";
    }

    // The first tick (from 0) after which the bubble shows, within ten.
    int ticksUntilBubble() {
        for (int index = 0; index < 10; ++index) {
            tick();
            if (!bubbleShown().empty()) return index;
        }
        return -1;
    }

    static std::set<int> distinct(const std::vector<int>& ticks) { return {ticks.begin(), ticks.end()}; }
    static std::set<int> ticksFrom(int first, int last) {
        std::set<int> result;
        for (int index = first; index <= last; ++index) result.insert(index);
        return result;
    }
};

// Each bubble shows on the first tick after 0.5 s; entered again, the sleep bubble counts
// from 0 again, the others go on from their time and show at once.
TEST_F(DressingStepsTest, EachBabyWantsStageShowsItsBubbleHalfASecondIn) {
    struct Case {
        const char* stage;
        const char* room;
        int againAt;
    };
    const Case cases[] = {
        {"babyWantsDressUp", "dressup", 0},
        {"dressUpBubbleTapped", "dressup", 0},
        {"babyWantsSleep", "bedroom", 6},
        {"BedRoomBubbleTapped", "bedroom", 6},
        {"PlaygroundBubbleTapped", "playground", 0},
        {"goToPlay", "playground", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter<TutorialStateBabyWants>({c.stage, "WelcomePopUpClosed", c.stage});
        EXPECT_EQ(ticksUntilBubble(), 6) << "the first tick after 0.5 s";
        EXPECT_EQ(bubbleShown(), c.room);
        tick(20);
        EXPECT_EQ(bubbleShown(), c.room) << "once";
        EXPECT_EQ(stageIndex(), 1) << "the bubble waits for the player";

        tutorial->tryUnloadLayer(tutorial->_babyWants, "BabyWants");
        tutorial->moveToNextStage();
        tutorial->moveToNextStage();
        EXPECT_EQ(ticksUntilBubble(), c.againAt);
        EXPECT_EQ(bubbleShown(), c.room);
    }
}

// A bubble still shown when a baby-wants stage loads its own (the same stage entered
// again, or the next wish) is replaced, never doubled.
TEST_F(DressingStepsTest, ABubbleStillShownIsReplacedNotDoubled) {
    enter<TutorialStateBabyWants>(
        {"babyWantsDressUp", "babyWantsSleep", "WelcomePopUpClosed", "babyWantsDressUp"});
    EXPECT_EQ(ticksUntilBubble(), 6);
    tutorial->moveToNextStage();
    tick(10);
    EXPECT_EQ(bubbleShown(), "bedroom");
    tutorial->moveToNextStage();
    tutorial->moveToNextStage();
    tick(2);
    EXPECT_EQ(bubbleShown(), "dressup");
}

TEST_F(DressingStepsTest, TheCategoryStageBringsTheToolBarUpAndEndsOnceACategoryIsPressed) {
    enter<TutorialStateDressUpCategory>({"dressUpCategoryTapped", "WelcomePopUpClosed"});
    const float below = tutorial->_tools->getPosition().y;
    steps(2);
    EXPECT_FLOAT_EQ(tutorial->_tools->getPosition().y, below + 0.4f * Qx2CC::scrn().height);
    for (engine::Node* button :
         std::vector<engine::Node*>{tutorial->_dressupTool2, tutorial->_dressupTool3, tutorial->_dressupTool4,
                                    tutorial->_dressupToolNext}) {
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_EQ(run(20).advancedAt, -1);
    tutorial->_categoryPressed = true;
    EXPECT_EQ(run(2).advancedAt, 0);
    EXPECT_FLOAT_EQ(tutorial->_tools->getPosition().y, below + 0.4f * Qx2CC::scrn().height) << "once";
}

// Only the first item put on counts, the milk bottle never: the love bar fills over 3.7 s,
// its sound comes 0.6 s after the item, and 3 s after it the stage ends with "loveFull".
TEST_F(DressingStepsTest, TheFirstItemPutOnFillsTheLoveBarAndEndsTheStageThreeSecondsLater) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> items;  // before which tick, what
        std::vector<float> fills;  // the bar after each item; it is set to 10 after each, so a refill shows
        int soundAt;               // -1: none
        int advanceAt;             // -1: none within 50 ticks
    };
    const Case cases[] = {
        {"bottle only", {{0, "MilkBottleKitchen"}, {10, "MilkBottleKitchen"}}, {0, 10}, -1, -1},
        {"at the very start", {{0, "Shirt1"}, {10, "Shirt2"}}, {100, 10}, 7, 31},
        {"item seen on the character", {{5, "becomeVisible"}}, {100}, 11, 36},
        {"bottle first",
         {{2, "MilkBottleKitchen"}, {5, "Shirt1"}, {20, "becomeVisible"}},
         {0, 100, 10},
         11,
         36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter<TutorialStateDressUp>({"dressUp", "WelcomePopUpClosed"});
        KZProgressBar* bar = KZProgressBar::create();
        tutorial->_loveParent->addChild(bar);
        std::vector<float> fills;
        const Run dressed = run(50, [&](int tickNumber) {
            for (const auto& item : c.items) {
                if (item.first != tickNumber) continue;
                if (std::string(item.second) == "becomeVisible")
                    KZS::NotificationCenter::sharedNotificationCenter()->post("becomeVisible", nullptr);
                else
                    tutorial->consumeTool(item.second, 1);
                fills.push_back(bar->getPercentage());
                bar->setPercentage(10, 0);
            }
        });
        const bool counted = c.advanceAt >= 0;
        EXPECT_EQ(fills, c.fills);
        EXPECT_EQ(dressed.advancedAt, c.advanceAt);
        EXPECT_EQ(dressed.at("loveFull"), counted ? std::vector<int>{c.advanceAt} : std::vector<int>());
        EXPECT_EQ(dressed.at("needBarSound"), counted ? std::vector<int>{c.soundAt} : std::vector<int>());
    }
}

// Before the first item: with nothing pressed the tool hint at most once a second; with a
// category open the category hint on every tick; while a tool is held, the tool hint and
// no category hint. After it, no hint at all, and no end while a tool is held.
TEST_F(DressingStepsTest, HintsLeadToACategoryAndAToolUntilTheFirstItem) {
    struct Case {
        const char* name;
        bool categoryPressed;
        bool toolHeld;
        std::set<int> toolHints;
        std::set<int> categoryHints;
    };
    const Case cases[] = {
        {"nothing pressed", false, false, {10, 20}, {}},
        {"category open", true, false, {}, ticksFrom(0, 29)},
        {"tool held", false, true, ticksFrom(1, 29), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter<TutorialStateDressUp>({"dressUp", "WelcomePopUpClosed"});
        tutorial->_categoryPressed = c.categoryPressed;
        tutorial->_toolTouching = c.toolHeld;
        const Run before = run(30);
        EXPECT_EQ(distinct(before.at("dressupHelpTool")), c.toolHints);
        EXPECT_EQ(distinct(before.at("dressupHelpCategoryBaby1")), c.categoryHints);

        tutorial->consumeTool("Shirt1", 1);
        const Run after = run(40);
        EXPECT_TRUE(after.at("dressupHelpTool").empty());
        EXPECT_TRUE(after.at("dressupHelpCategoryBaby1").empty());
        EXPECT_EQ(after.advancedAt < 0, c.toolHeld) << "a held tool holds the end back";
    }
}

TEST_F(DressingStepsTest, DressingPostsTheFullLoveBarAndListensOnlyWhileItsStageRuns) {
    DressupHelper::instance()->setUsingDressupNotificationLimiter(true);
    DressupHelper::instance()->setDressupNotificationLimiter(true);
    Recorder posts{"dressupFilled"};
    enter<TutorialStateDressUp>({"dressUp", "WelcomePopUpClosed", "dressUpItemTapped", "WelcomePopUpClosed"});
    EXPECT_FALSE(DressupHelper::instance()->isDressupNotificationLimited()) << "try-ons count while dressing";
    KZProgressBar* bar = KZProgressBar::create();
    tutorial->_loveParent->addChild(bar);
    tutorial->consumeTool("Shirt1", 1);
    wait(3.6);
    EXPECT_EQ(posts.count("dressupFilled"), 0u);
    wait(0.2);
    EXPECT_EQ(posts.count("dressupFilled"), 1u) << "when the love bar is full";
    EXPECT_EQ(stageIndex(), 2) << "the stage ended 3 s after the item";

    bar->setPercentage(0, 0);
    KZS::NotificationCenter::sharedNotificationCenter()->post("becomeVisible", nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0) << "a left stage no longer listens";
    tutorial->moveToNextStage();  // dressUpItemTapped, a second object
    KZS::NotificationCenter::sharedNotificationCenter()->post("becomeVisible", nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

// The dress-up stage brings the tool bar up only once the dress-up tools are shown.
TEST_F(DressingStepsTest, TheDressUpStageBringsTheToolBarUpOnceItsToolsShow) {
    enter<TutorialStateDressUp>({"dressUp", "WelcomePopUpClosed"});
    const float below = tutorial->_tools->getPosition().y;
    tutorial->_dressupTool3->setVisible(false);
    steps(3);
    EXPECT_FLOAT_EQ(tutorial->_tools->getPosition().y, below);
    tutorial->_dressupTool3->setVisible(true);
    steps(2);
    EXPECT_FLOAT_EQ(tutorial->_tools->getPosition().y, below + 0.4f * Qx2CC::scrn().height);
    EXPECT_FALSE(tutorial->_dressupTool3->isVisible());
}

}  // namespace
