/*
 * Checks what happens between a LevelUp post and the level-up dialog. The helper sends its reports
 * at once and opens the dialog after a delay, unless a mini-game or the screen itself makes it
 * wait. The tests set levels, rewards and tools on the mocked model, then compare two logs: the
 * posts caught by the recorder and the tool lists handed to launchLevelUpDialog. Time moves
 * through wait() and steps(), so the order of posts and waits in a test is part of what it checks.
 */
#include <list>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Integer.h"
#include "engine/nodes/Node.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LevelUpHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::_;
using ::testing::Invoke;
using ::testing::Return;

// Copies the names out of the engine array, so a dialog can be compared after the array itself is
// gone. A null array gives an empty list.
std::vector<std::string> toolNames(engine::Array* tools) {
    std::vector<std::string> names;
    for (std::size_t index = 0; tools && index < tools->count(); ++index) {
        names.push_back(static_cast<engine::Dictionary*>(tools->objectAtIndex(index))->valueForKey("name"));
    }
    return names;
}

class LevelUpHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        GamesManager::setLevelDataSource([](const std::string&) { return nullptr; });
        games = keep(new GamesManager());
        games->release();
        helper = keep(new LevelUpHelper(*screen, model, *games));
        helper->release();
        parent = engine::Node::create();
        screen->getView()->addChild(parent);
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(5));
        // The visual state ends up in the name of a post: 2 gives LevelUp.characterState2, which
        // the recorder listens for.
        ON_CALL(model, getVisualState()).WillByDefault(Return(2));
        ON_CALL(model, getAgeString()).WillByDefault(Return("Baby"));
        ON_CALL(model, getTotalPlayTime()).WillByDefault(Return(605));
        ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(321));
        ON_CALL(model, getLevelReward("Coins")).WillByDefault(Return(50));
        ON_CALL(model, getUnlockedTools(5)).WillByDefault(Return(std::list<std::string>{"soap", "duck"}));
        ON_CALL(model, getUnlockedTools(6)).WillByDefault(Return(std::list<std::string>{"ball"}));
        ON_CALL(*screen, launchLevelUpDialog(_)).WillByDefault(Invoke([this](engine::Array* tools) {
            dialogs.push_back(toolNames(tools));
        }));
    }
    void TearDown() override {
        // The level data source and the layer factory are shared by the whole process, so they are
        // handed back for the next test.
        GamesManager::setLevelDataSource(nullptr);
        HelperTest::TearDown();
        CExternalGameLayerFactory::instance()->reset();
    }

    static void levelUp(int level, bool logOnly = false) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::Integer::create(level), "GameCharacterLevel");
        if (logOnly) payload->setObject(engine::Bool::create(true), "LogOnlyAnalytics");
        post("LevelUp", payload);
    }
    void playAMiniGame() {
        games->notifyWillStartMiniGame();
        games->createMiniGame(parent, "balloons", 1);
        steps(1);
    }
    // Event names of both analytics posts in the order sent. The posts are found by the substring
    // "Analytics", which logAnalyticsEvent and logComplexAnalyticsEvent share.
    std::vector<std::string> analytics() const {
        std::vector<std::string> names;
        for (const auto& post : recorder.posts()) {
            if (post.name.find("Analytics") != std::string::npos) names.push_back(post.value("eventName"));
        }
        return names;
    }

    GamesManager* games = nullptr;
    LevelUpHelper* helper = nullptr;
    engine::Node* parent = nullptr;
    std::vector<std::vector<std::string>> dialogs;
    NotificationRecorder recorder{"newLevelReached",         "LevelUp.dialog", "LevelUp.characterState2",
                                  "levelUpReward",           "LevelUp.info",   "logAnalyticsEvent",
                                  "logComplexAnalyticsEvent"};
};

TEST_F(LevelUpHelperTest, ALevelUpReportsAtOnceAndOpensItsDialogThreeQuartersOfASecondLater) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getToolCategory("soap")).WillByDefault(Return("bath"));
    EXPECT_CALL(*screen, showMarketingPopup(-3, 4));
    levelUp(5);
    EXPECT_EQ(recorder.posts().front().name, "newLevelReached");
    EXPECT_EQ(analytics(), (std::vector<std::string>{"featureUnlocked", "featureUnlocked", "Level_Reached",
                                                     "Level_Reached 5", "levelUp"}));
    // posts()[0] is newLevelReached, so the analytics begin at index 1. "soap" has a category in
    // the mock; "duck" has none and reports "none".
    EXPECT_EQ(recorder.posts()[1].value("featureType"), "bath");
    EXPECT_EQ(recorder.posts()[2].value("featureType"), "none");
    // Index 4 is "Level_Reached 5". The mocked play time of 605 becomes 10, which is 605 / 60
    // rounded down. The space at the end of the key is part of it.
    EXPECT_EQ(recorder.posts()[4].value("Total_Play_Time_For_Level "), "10");
    EXPECT_EQ(recorder.posts()[4].value("Currency_Amount"), "321");

    recorder.clear();
    // The delay is 0.75 s: nothing yet at 0.7 s, open at 0.8 s.
    wait(0.7);
    EXPECT_TRUE(dialogs.empty());
    wait(0.1);
    EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"soap", "duck"}}));
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"LevelUp.dialog", "LevelUp.characterState2",
                                                          "levelUpReward", "LevelUp.info"}));
    const auto info = recorder.posts().back();
    EXPECT_EQ(info.value("level"), "5");
    EXPECT_EQ(info.value("ageDescription"), "Baby");
    EXPECT_EQ(info.value("coinsReward"), "50");
    EXPECT_EQ(info.value("gemsReward"), "0");
}

TEST_F(LevelUpHelperTest, ALevelUpDuringAMiniGameWaitsAndOpensOnceTheGameIsOver) {
    playAMiniGame();
    recorder.clear();
    levelUp(5);
    wait(1);
    EXPECT_TRUE(recorder.posts().empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(helper->isLevelUpDialogPostponed());

    games->removeGameNode(GamesManager::kGameEnd);
    // A plain LevelUp post without a level takes the postponed level-up up again and clears the
    // flag.
    post("LevelUp");
    wait(0.8);
    EXPECT_FALSE(helper->isLevelUpDialogPostponed());
    EXPECT_EQ(dialogs.size(), 1u) << "after a mini-game the dialog opens again";

    playAMiniGame();
    games->removeGameNode(GamesManager::kGameEnd);
    levelUp(6);
    wait(0.8);
    EXPECT_EQ(dialogs.size(), 2u) << "and after the next one too";
}

TEST_F(LevelUpHelperTest, AMiniGameStartedWithinTheDelayPostponesTheDialogButNotTheReports) {
    levelUp(5);
    // The reports went out with the post, so the start of the game can hold back nothing but the
    // dialog.
    games->notifyWillStartMiniGame();
    wait(0.8);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(helper->isLevelUpDialogPostponed());
    EXPECT_EQ(recorder.count("newLevelReached"), 1u);
    EXPECT_EQ(recorder.count("logAnalyticsEvent"), 2u);
}

TEST_F(LevelUpHelperTest, TheScenesOwnWishToWaitPostponesToo) {
    // The screen asks to wait on the first query alone; the second LevelUp post then finds it
    // ready.
    EXPECT_CALL(*screen, isLevelUpDialogPostponed()).WillOnce(Return(true)).WillRepeatedly(Return(false));
    levelUp(5);
    EXPECT_EQ(recorder.count("newLevelReached"), 0u);
    post("LevelUp");
    wait(0.8);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(LevelUpHelperTest, TwoLevelUpsCloseTogetherOpenBothDialogsInOrder) {
    levelUp(5);
    wait(0.5);
    levelUp(6);
    // At 0.8 s the dialog of level 5 is open; that of level 6, posted at 0.5 s, is due at 1.25 s
    // and shows up by the check at 1.3 s. Both keep their own level, although the mock's current
    // level stays 5.
    wait(0.3);
    EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"soap", "duck"}}));
    wait(0.5);
    EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"soap", "duck"}, {"ball"}}));
    std::vector<std::string> levels;
    for (const auto& post : recorder.posts()) {
        if (post.name == "LevelUp.info") levels.push_back(post.value("level"));
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"5", "6"}));
}

TEST_F(LevelUpHelperTest, NoRewardNoRewardPostAndNoLevelReportsAboveEighty) {
    ON_CALL(model, getLevelReward(_)).WillByDefault(Return(0));
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getUnlockedTools(81)).WillByDefault(Return(std::list<std::string>{"crown"}));
    levelUp(81);
    // Of the analytics only the unlocked tool is left at level 81, even with the delta flag on.
    EXPECT_EQ(analytics(), std::vector<std::string>{"featureUnlocked"});
    wait(0.8);
    EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"crown"}}));
    EXPECT_EQ(recorder.count("levelUpReward"), 0u);
    EXPECT_EQ(recorder.posts().back().value("coinsReward"), "0");
    EXPECT_EQ(recorder.posts().back().value("gemsReward"), "0");
}

TEST_F(LevelUpHelperTest, ALevelReportedOnlyForAnalyticsSendsItsReportsAndNothingElse) {
    for (bool delta : {false, true}) {
        // The recorder lives through both passes, so the posts of the first pass must go.
        recorder.clear();
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(delta));
        EXPECT_CALL(*screen, showMarketingPopup(_, _)).Times(0);
        levelUp(3, true);
        wait(0.8);
        EXPECT_EQ(analytics(), delta
                                   ? (std::vector<std::string>{"Level_Reached", "Level_Reached 3", "levelUp"})
                                   : (std::vector<std::string>{"Level_Reached", "Level_Reached 3"}));
        // The first recorded post is already an analytics report: newLevelReached is not sent.
        EXPECT_EQ(recorder.posts().front().value("Level_Number"), "3");
        EXPECT_TRUE(dialogs.empty());
    }
}

}  // namespace
