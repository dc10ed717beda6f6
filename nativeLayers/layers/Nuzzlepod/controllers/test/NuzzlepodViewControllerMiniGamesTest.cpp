/*
 * Plays the scene's mini-games from the press of a button to the payment, with the test firing the
 * game's results itself. A press starts the game after half a second, firing "fail" leads to a
 * play-on offer or the game over dialog, and leaving that dialog pays the score once the header
 * has entered, while a retry pays at once. The fixture's mock model reads and writes the maps and
 * vectors of the fixture, which the tests then check. Tests that show several scenes reset the
 * director between them, so that one play does not run into the next.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/bridges/LocationMgrHandler.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "qxzorb/QXDictionary.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Invoke;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Serves both as the game's id and as the location the scene reports while the game is on. The
// default multipliers and the payment records of the fixture are tied to this id.
const char* const kGame = "balloons";

void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, {}, nullptr);
}

// Asks only whether the timer is still pending, so the answer turns false again once the tooltip
// has run.
bool influenceTooltipDue(TestEdition* scene) {
    return engine::Director::getInstance()->getScheduler()->isScheduled(
        &NuzzlepodViewController::updateInfuenceTutorial, scene);
}

// The analytics posts among the recorded ones with that event name.
std::vector<Recorder::Post> events(const Recorder& recorder, const std::string& eventName) {
    std::vector<Recorder::Post> found;
    for (const auto& posted : recorder.posts()) {
        if (posted.value("eventName") == eventName) found.push_back(posted);
    }
    return found;
}

// A tutorial that is not done has to be written as "started", because the scene takes an empty
// status for a completed one.
void setPlaygroundTutorialDone(bool done) {
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", done ? "passed" : "started", true);
}

// The scene's mini-games over the stand-in game layers, with a model that keeps the
// player's purse and the games' high scores.
class NuzzlepodViewControllerMiniGamesTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        for (const char* file :
             {"ccb/CCBs/UI/dialogs/miniGames/miniGamePause.ccbi",
              "ccb/CCBs/UI/dialogs/miniGames/miniGameOver.ccbi", "ccb/CCBs/UI/UI_headerForMiniGame.ccbi"}) {
            copySample(file);
        }
        // The factory, the level data source, the ads service and the location handler are shared
        // by all tests of the program, so they are brought to a known state here and again in
        // TearDown().
        CExternalGameLayerFactory::instance()->reset();
        // Any game id gets a newly created dictionary as its level data.
        GamesManager::setLevelDataSource([](const std::string&) { return qxzorb::QXDictionary::create(); });
        ads()->reset();
        qxServices::LocationMgrHandler::instance()->setLocationInView(false);
        ON_CALL(model, isInTheMoodToPlay()).WillByDefault(Return(true));
        // With these two factors 10 points give 20 Fun and 30 coins, and 21 points give 42 Fun and
        // 63 coins. The amounts expected in the tests follow from them.
        ON_CALL(model, getMiniGameCurrencyMultiplier(kGame)).WillByDefault(Return(1.5f));
        ON_CALL(model, getMiniGameNeedMultiplier(kGame)).WillByDefault(Return(2.0f));
        // Half full, so up to 50 Fun still fits; a test that needs the limit raises the value.
        ON_CALL(model, getNeedValue("Fun")).WillByDefault(Return(50));
        ON_CALL(model, getNeedCapacity("Fun")).WillByDefault(Return(100));
        ON_CALL(model, getMiniGamePlayOnDialogTimeout()).WillByDefault(Return(5));
        ON_CALL(model, getCurrencyAmount(_)).WillByDefault(Invoke([this](const std::string& c) {
            // A currency not set before reads as 0, because the map creates the entry on first
            // access.
            return purse[c];
        }));
        ON_CALL(model, increaseCurrency(_, _)).WillByDefault(Invoke([this](int amount, const std::string& c) {
            // Spending comes through here as well, as a negative amount: 10 gems and a price of 5
            // leave 5.
            purse[c] += amount;
        }));
        ON_CALL(model, generateCurrency(_, _, _, _))
            .WillByDefault(
                Invoke([this](const std::string& source, int amount, ConsumeMode, const std::string& c) {
                    // Only coins earned by the game itself are noted. Coins from other sources,
                    // such as a rewarded video, stay out of paid, and nothing here adds to the
                    // purse.
                    if (source == kGame && c == "Coins") paid.push_back(amount);
                    return true;
                }));
        ON_CALL(model, getMiniGameHighScore(_)).WillByDefault(Invoke([this](const std::string& id) {
            return best[id];
        }));
        // Keeps the larger of the old and the new score, so a weaker play cannot lower the record.
        ON_CALL(model, setMiniGameHighScore(_, _))
            .WillByDefault(
                Invoke([this](const std::string& id, int score) { best[id] = std::max(best[id], score); }));
        ON_CALL(model, setToolInfluenceOnNeed(kGame, "Fun", _))
            .WillByDefault(Invoke([this](const std::string&, const std::string&, int value) {
                // Holds the influence as the scene sends it, before any cut for a need that is
                // nearly full.
                funEffects.push_back(value);
                return true;
            }));
    }
    void TearDown() override {
        GamesManager::setLevelDataSource(nullptr);
        ads()->reset();
        qxServices::LocationMgrHandler::instance()->setLocationInView(false);
        PetSceneTest::TearDown();
        // Comes after the base teardown, in the same order as the loops below use: first the scene
        // goes, then the game layers it may still hold.
        CExternalGameLayerFactory::instance()->reset();
    }

    static RewardedAdsService* ads() { return RewardedAdsService::instance(); }
    // Returns the layer made last, which is null before the first game has started. A retry makes
    // the scene start again, so the tests ask for the layer each time and do not hold on to a
    // pointer.
    static CExternalGameLayer* layer() { return CExternalGameLayerFactory::instance()->lastLayer(); }

    // The press handler needs little more than the id property, so a bare node can take the place
    // of the dialog's real button.
    KZSubLayer* button(const std::string& id) {
        KZSubLayer* node = keep(KZSubLayer::create());
        node->setProperty("miniGameId", engine::String::create(id));
        return node;
    }

    // A shown scene with a running game of the given level: won levels score ten points
    // and more each (level + 9).
    TestEdition* playing(int wonLevels = 1) {
        TestEdition* scene = showScene();
        scene->startMiniGamePressed(button(kGame));
        // Covers the start delay; the extra step is needed because the layer appears one step
        // after the game has been entered.
        wait(0.5);
        steps(1);
        // Each "success" wins one level and the step lets the next begin. playing(2) therefore
        // holds 10 + 11 = 21 points, and playing(0) leaves the score at 0.
        for (int level = 0; level < wonLevels; ++level) {
            layer()->fire("success");
            steps(1);
        }
        return scene;
    }

    // The game is lost; the finish dialog on screen, if any.
    KZSubLayer* finishDialog(TestEdition* scene) {
        auto* dialogs = scene->getOutlet("_dialogs");
        return dynamic_cast<KZSubLayer*>(
            KZLayer::getChildByProperty(dialogs, "name", "miniGamesFinishDialog"));
    }
    std::string label(TestEdition* scene, const char* outlet) {
        // The outlet must exist and be a label, so this can be called only while the dialog that
        // owns it is loaded.
        return dynamic_cast<engine::Label*>(scene->getOutlet(outlet))->getString();
    }

    // Amounts by currency name. The tests set them directly, and the model changes them only
    // through increaseCurrency.
    std::map<std::string, int> purse;
    std::map<std::string, int> best;
    // One entry for each payment of a game's score in coins, in order, so a double payment shows
    // up as an extra entry.
    std::vector<int> paid;
    std::vector<int> funEffects;
};

// Starting

struct MoodCase {
    const char* name;
    bool inTheMood;
    int coins;
    bool tutorialDone;
    bool video;
    bool starts;
    // The refusal that is expected, or an empty string when the game should start.
    const char* notification;
};

TEST_F(NuzzlepodViewControllerMiniGamesTest, APetOutOfTheMoodRefusesUnlessPoorOrNewAndAVideoMayCheerItUp) {
    const MoodCase cases[] = {
        {"in the mood", true, 500, true, false, true, ""},
        {"out of the mood, no video", false, 500, true, false, false, "miniGames.reject"},
        {"out of the mood, a video", false, 500, true, true, false, "miniGames.reject.watch"},
        {"out of the mood but poor", false, 99, true, true, true, ""},
        {"out of the mood in the tutorial", false, 500, false, true, true, ""},
    };
    // 500 coins are well above this threshold and 99 just below it, which makes the fourth case
    // the poor one.
    ON_CALL(model, getMiniGamePoorThreshold()).WillByDefault(Return(100));
    for (const MoodCase& test : cases) {
        SCOPED_TRACE(test.name);
        ON_CALL(model, isInTheMoodToPlay()).WillByDefault(Return(test.inTheMood));
        purse["Coins"] = test.coins;
        setPlaygroundTutorialDone(test.tutorialDone);
        TestEdition* scene = showScene();
        scene->videoReady = test.video;
        Recorder recorder{"miniGames.reject", "miniGames.reject.watch", "logAnalyticsEvent"};
        scene->startMiniGamePressed(button(kGame));
        wait(0.5);
        // The list may be empty or end with an ordinary room, so the game counts as started only
        // if its id is the last move.
        const bool moved = !scene->moves.empty() && scene->moves.back().location == kGame;
        EXPECT_EQ(moved, test.starts);
        if (*test.notification) {
            EXPECT_EQ(recorder.count(test.notification), 1u);
        }
        const auto refused = events(recorder, "Mini_Game_Refused");
        // The plain refusal is logged, while the one that offers a video is not.
        EXPECT_EQ(refused.size(), std::string(test.notification) == "miniGames.reject" ? 1u : 0u);
        if (!refused.empty()) {
            EXPECT_EQ(refused[0].value("Mini_Game_ID"), kGame);
        }
        // Takes the scene down before the next case, so its timers and observers cannot answer the
        // next press.
        engine::Director::getInstance()->reset();
    }
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, ASecondPressWhileAVideoIsOfferedStartsTheGame) {
    ON_CALL(model, isInTheMoodToPlay()).WillByDefault(Return(false));
    purse["Coins"] = 500;
    TestEdition* scene = showScene();
    scene->videoReady = true;
    scene->startMiniGamePressed(button(kGame));
    wait(0.5);
    // The first press only offers the video, so no move to the game has been made yet.
    EXPECT_TRUE(scene->moves.empty() || scene->moves.back().location != kGame);
    // The pet is still out of the mood and no video was watched; the repeated press alone is
    // enough to start.
    scene->startMiniGamePressed(button(kGame));
    wait(0.5);
    ASSERT_FALSE(scene->moves.empty());
    EXPECT_EQ(scene->moves.back(), (TestEdition::Move{kGame, true, true, false}));
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, TheGameStartsHalfASecondAfterThePressAndShowsItsHeader) {
    // The level turns up in the analytics as "4", under a key that ends with the game's id.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(4));
    TestEdition* scene = showScene();
    Recorder recorder{"miniGame.enter", "kitchen.exit", "miniGame.start", "miniGame.created"};
    Recorder analytics{"logAnalyticsEvent"};
    scene->startMiniGamePressed(button(kGame));
    EXPECT_TRUE(scene->isLevelUpDialogPostponed());
    // Just short of the half second, so nothing has been entered; the one step that follows
    // completes it.
    wait(0.4);
    EXPECT_EQ(scene->miniGameEntries, 0);
    steps(1);
    EXPECT_EQ(scene->miniGameEntries, 1);
    EXPECT_EQ(scene->getCurrentLocation(), kGame);
    // Entering the game and creating its layer fall on different steps, hence a second one before
    // the layer is looked up.
    steps(1);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->name(), "Balloons");
    EXPECT_EQ(layer()->getNode()->getParent(), scene->getOutlet("_miniGame"));
    const std::vector<std::string> expected = {"miniGame.enter", "kitchen.exit", "miniGame.start",
                                               "miniGame.created"};
    EXPECT_EQ(recorder.names(), expected);
    const auto started = events(analytics, "Start_Mini_Game");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].value("Mini_Game_ID"), kGame);
    EXPECT_EQ(started[0].value("Level_Number_balloons"), "4");
    EXPECT_FALSE(scene->getOutlet("_character")->isVisible());
    EXPECT_TRUE(scene->getOutlet("_miniGame")->isVisible());
    engine::Node* header = scene->getOutlet("_headerForMiniGame");
    // The header is loaded a little after the game has begun: the outlet is empty now and filled
    // 0.4 s later.
    EXPECT_EQ(header->getChildrenCount(), 0u);
    wait(0.4);
    EXPECT_EQ(header->getChildrenCount(), 1u);
    post("miniGame.start");
    wait(0.4);
    EXPECT_EQ(header->getChildrenCount(), 1u) << "one header, however often the game starts";
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, APopupAdOnScreenHoldsTheStartUntilItsLayerCloses) {
    TestEdition* scene = showScene();
    scene->adDebugLayerLoaded(nullptr);
    scene->startMiniGamePressed(button(kGame));
    // Twice the normal start delay, which shows that the start is held by the ad and is not merely
    // late.
    wait(1.0);
    EXPECT_TRUE(scene->isMiniGameStartPending());
    EXPECT_EQ(scene->miniGameEntries, 0);
    // Closing the ad starts the held game at once, without another half second of waiting.
    scene->adDebugClose();
    EXPECT_FALSE(scene->isMiniGameStartPending());
    EXPECT_EQ(scene->miniGameEntries, 1);
    EXPECT_EQ(scene->getCurrentLocation(), kGame);
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, TheSleepGameRunsOnlyInTheBedroomAndOffersNoPlayOn) {
    TestEdition* scene = showScene();
    // Asked for in the kitchen, the sleep game creates no layer at all.
    scene->startMiniGameInline("sleepMiniGame");
    steps(1);
    EXPECT_EQ(CExternalGameLayerFactory::instance()->layers().size(), 0u);
    // Sets the room directly through the helper, without the move a request to the scene would
    // make.
    scene->getLocationsHelper().changeLocation("bedroom");
    Recorder analytics{"logComplexAnalyticsEvent"};
    scene->startMiniGameInline("sleepMiniGame");
    steps(1);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getNode()->getParent(), scene->getOutlet("_sleepMiniGame"));
    // A count this high is beyond any number of offers the tests configure, so a lost sleep game
    // finds none left.
    EXPECT_GE(scene->getPlayOnCount(), 1000);
    post("minigameInlineStop");
    // Stopping detaches the layer from the scene, but the factory still hands it out, so its
    // missing parent can be checked.
    EXPECT_EQ(layer()->getNode()->getParent(), nullptr);
    EXPECT_TRUE(analytics.posts().empty()) << "nothing slept away, nothing logged";
}

// Pause and game over

TEST_F(NuzzlepodViewControllerMiniGamesTest, ThePauseDialogResumesTheGame) {
    TestEdition* scene = playing();
    Recorder recorder{"miniGame.resumed"};
    post("backFromMiniGame.pressed");
    EXPECT_TRUE(layer()->isPaused());
    KZSubLayer* dialog = finishDialog(scene);
    ASSERT_NE(dialog, nullptr);
    // One level won is 10 points, shown as 30 coins.
    EXPECT_EQ(label(scene, "_coinsLabel"), "+30");
    post("resumeLastMiniGame.pressed");
    // The second press comes while the dialog is still closing and must do nothing; the count at
    // the end stays at 1.
    post("resumeLastMiniGame.pressed");
    EXPECT_TRUE(scene->isMiniGamePopupClosing());
    // The game runs again from the press, although the dialog counts as closing until its node is
    // removed.
    EXPECT_FALSE(layer()->isPaused());
    dialog->removeFromParentAndCleanup(true);
    EXPECT_FALSE(scene->isMiniGamePopupClosing());
    EXPECT_EQ(recorder.count("miniGame.resumed"), 1u);
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, ThePlayerIsPaidWhatTheGameOverDialogShowsAndThatIsTheHighScore) {
    ON_CALL(model, getNeedValue("Fun")).WillByDefault(Return(80));
    TestEdition* scene = playing(2);  // 10 + 11 points
    // Lies between the 21 points and the 63 coins of this play. The record is beaten only because
    // the coin amount is compared; going by points, the label would still show 40.
    best[kGame] = 40;
    layer()->fire("fail");
    ASSERT_NE(finishDialog(scene), nullptr);
    // Cuts off the leading "+" so the rest can be read as a number.
    const int shown = std::stoi(label(scene, "_coinsLabel").substr(1));
    EXPECT_EQ(shown, 63) << "2 x 21 points x 1.5";
    EXPECT_EQ(label(scene, "_highScoreLabel"), "63");
    post("closeMiniGameOverDialog.pressed");
    // A second way out, pressed after the first has been taken; the checks below still find a
    // single payment.
    post("homeMiniGameOverDialog.pressed");
    EXPECT_EQ(scene->getCurrentLocation(), "playground");
    EXPECT_EQ(layer()->getNode()->getParent(), nullptr);
    EXPECT_FALSE(scene->isLevelUpDialogPostponed());
    EXPECT_TRUE(paid.empty()) << "paid once the header has entered";
    scene->onHeaderEnterTransitionDidFinish();
    // The header can enter more than once. The first entry pays and clears what was due, so the
    // second adds nothing.
    scene->onHeaderEnterTransitionDidFinish();
    EXPECT_EQ(paid, std::vector<int>{shown});
    EXPECT_EQ(funEffects, std::vector<int>{42});
    EXPECT_EQ(scene->miniGameInfluenceFixes, std::vector<int>{-20}) << "Fun 80 of 100: only 20 is gained";
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, TheMapWaitsOnlyForAGameStartingOrRunningNotForOnePlayedBefore) {
    TestEdition* scene = showScene();
    scene->startMiniGamePressed(button(kGame));
    // The press comes within the half second before the game starts, when the map must already
    // stay shut.
    scene->callMenuHandlerNamed("homePressed", nullptr);
    EXPECT_FALSE(scene->isHomeDialogOpen()) << "a game is starting";
    wait(0.5);
    steps(1);
    scene->callMenuHandlerNamed("homePressed", nullptr);
    EXPECT_FALSE(scene->isHomeDialogOpen()) << "a game runs";
    // This result skips the play-on offer and goes straight to the game over dialog.
    layer()->fire("failNoPlayon");
    post("closeMiniGameOverDialog.pressed");
    scene->callMenuHandlerNamed("homePressed", nullptr);
    EXPECT_TRUE(scene->isHomeDialogOpen()) << "the game is over";
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, AScoreOfNothingPaysNothingButANewPlayerAlwaysEarns) {
    TestEdition* scene = playing(0);
    // No tutorial status has been set, which counts as completed, so this player gets no minimum
    // score.
    layer()->fire("fail");
    post("closeMiniGameOverDialog.pressed");
    scene->onHeaderEnterTransitionDidFinish();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(funEffects.empty());
    EXPECT_FALSE(influenceTooltipDue(scene));

    engine::Director::getInstance()->reset();
    setPlaygroundTutorialDone(false);
    scene = playing(0);
    layer()->fire("fail");
    post("closeMiniGameOverDialog.pressed");
    scene->onHeaderEnterTransitionDidFinish();
    // 11 points x 3. The list holds this one entry because the first scene paid nothing.
    EXPECT_EQ(paid, std::vector<int>{33}) << "raised to 11 points on closing";
    EXPECT_TRUE(influenceTooltipDue(scene)) << "the influences are pointed out to the new player";
    // Just past the 4 s after which the tooltip runs, so a timer that repeated would still be
    // found here.
    wait(4.1);
    EXPECT_FALSE(influenceTooltipDue(scene)) << "once, 4 s later";
    engine::Director::getInstance()->reset();
    scene = playing(0);
    layer()->fire("fail");
    scene->retryLastMiniGamePressed(nullptr);
    // 10 points x 3, paid by the retry itself. Only the last entry is read, since the 33 of the
    // scene before is still in the list.
    EXPECT_EQ(paid.back(), 30) << "raised to 10 points on a retry";
    EXPECT_TRUE(influenceTooltipDue(scene));
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, ARetryPaysAtOnceAndTheNextPlayPaysOnlyItsOwnScore) {
    TestEdition* scene = playing();
    Recorder recorder{"logAnalyticsEvent"};
    layer()->fire("fail");
    const std::string shown = label(scene, "_coinsLabel");
    scene->retryLastMiniGamePressed(nullptr);
    // Once a retry has been pressed, neither another one nor the close button may pay again; the
    // list keeps its single 30.
    scene->retryLastMiniGamePressed(nullptr);
    post("closeMiniGameOverDialog.pressed");
    EXPECT_EQ(paid, std::vector<int>{30});
    EXPECT_EQ("+" + std::to_string(paid[0]), shown);
    EXPECT_EQ(recorder.posts().back().value("eventName"), "Restart_Mini_Game");
    // The new play begins only when the dialog has left the scene, so the test removes it and
    // steps once.
    finishDialog(scene)->removeFromParentAndCleanup(true);
    steps(1);
    ASSERT_EQ(scene->getCurrentLocation(), kGame);
    ASSERT_TRUE(scene->getGamesManager().isMiniGameRunning());
    EXPECT_EQ(layer()->parameters().at("showTutorial"), "0") << "played again";

    layer()->fire("success");
    steps(1);
    layer()->fire("fail");
    // The retried play won one level of its own, so it shows 30, not the 60 of both plays
    // together.
    EXPECT_EQ(label(scene, "_coinsLabel"), "+30");
    post("closeMiniGameOverDialog.pressed");
    scene->onHeaderEnterTransitionDidFinish();
    EXPECT_EQ(paid, (std::vector<int>{30, 30})) << "the retried play's score is not paid twice";
}

TEST_F(NuzzlepodViewControllerMiniGamesTest,
       TheGameOverVideoDoublesWhatTheDialogShowsAndAFailedOnePaysNothingNow) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        ads()->setReady(1);
        std::vector<int> chunks;
        // Added after the default of SetUp(), so it takes the calls whose source is the video,
        // while the payments of the game still reach the older action.
        ON_CALL(model, generateCurrency("RewardedAds", _, _, "Coins"))
            .WillByDefault(Invoke([&chunks](const std::string&, int amount, ConsumeMode, const std::string&) {
                chunks.push_back(amount);
                return true;
            }));
        TestEdition* scene = playing();
        scene->videoReady = true;
        scene->currencyAvailable = true;
        layer()->fire("fail");
        EXPECT_EQ(label(scene, "_coinsLabel"), "+30");
        KZSubLayer* videoButton = keep(KZSubLayer::create());
        videoButton->setProperty("uniqueId", engine::String::create("showRewardedAdMiniGameOver"));
        scene->showRewardedAdPressed(videoButton);
        // Gives the pressed button time to bring up the video before its result is posted.
        wait(0.5);
        post(rewarded ? "rewardedAdShowSuccess" : "rewardedAdShowFail");
        post("rewardedAdDidShowNew");
        int total = 0;
        // The prize may arrive in several parts, so their sum is what counts: twice the 30 shown
        // makes 60.
        for (int chunk : chunks) total += chunk;
        EXPECT_EQ(total, rewarded ? 60 : 0) << "a failed video's prize waits for the next scene entry";
        scene->onHeaderEnterTransitionDidFinish();
        EXPECT_TRUE(paid.empty()) << "the score is not paid a second time";
        EXPECT_EQ(funEffects.size(), 1u);
        // The vector belongs to the fixture and outlives the pass, so it is emptied to make the
        // size check hold for the next one.
        funEffects.clear();
        engine::Director::getInstance()->reset();
        CExternalGameLayerFactory::instance()->reset();
    }
}

// Playing on

struct PlayOnCase {
    const char* name;
    int offer;           // 1: the first offer of the game, 2: the second
    bool video;          // a video is ready
    bool videoRewarded;  // how the video ends, when one is shown
    int gems;            // held when play-on is pressed
    int gemsAfterStore;  // held when the store closes
    bool playsOn;
    // What the purse must hold at the end, after a price has been paid or not.
    int gemsLeft;
};

TEST_F(NuzzlepodViewControllerMiniGamesTest, PlayOnIsPaidInGemsThroughTheStoreOrByAVideoOnTheFirstOffer) {
    // In the second case the 2 gems held are less than the price of 5, the store brings them to
    // 12, and 12 - 5 leaves 7. In the last case the second offer costs 8, so 10 - 8 leaves 2. A
    // video that is cut short does not fall back on gems: the 10 stay.
    const PlayOnCase cases[] = {
        {"paid", 1, false, false, 10, 0, true, 5},
        {"too few, bought in the store", 1, false, false, 2, 12, true, 7},
        {"too few twice", 1, false, false, 2, 2, false, 2},
        {"video watched", 1, true, true, 0, 0, true, 0},
        {"video cut short", 1, true, false, 10, 0, false, 10},
        {"second offer: no video, its own price", 2, true, true, 10, 0, true, 2},
    };
    ON_CALL(model, getMiniGameTimesToShowPlayOnDialog()).WillByDefault(Return(2));
    // The argument is the number of play-ons already taken: 5 gems for the first offer, 8 for the
    // second.
    ON_CALL(model, getMiniGamePlayOnPrice(0)).WillByDefault(Return(5));
    ON_CALL(model, getMiniGamePlayOnPrice(1)).WillByDefault(Return(8));
    ON_CALL(model, getMiniGamePlayOnCurrency(_)).WillByDefault(Return("Gems"));
    for (const PlayOnCase& test : cases) {
        SCOPED_TRACE(test.name);
        ads()->reset();
        ads()->setReady(test.video ? 1 : 0);
        TestEdition* scene = playing();
        scene->videoReady = test.video;
        scene->currencyAvailable = true;
        Recorder recorder{"showPlayOnDialog.dialog", "playOnPrice",        "showPlayOnRV",     "hidePlayOnRV",
                          "miniGame.playon",         "loadMiniGameDialog", "logAnalyticsEvent"};
        // The first offer is taken here, by video when one is ready, so that the game's next loss
        // brings the second.
        if (test.offer == 2) {
            purse["Gems"] = 100;
            layer()->fire("fail");
            scene->playOnPressed(nullptr);
            if (test.video) {
                post("rewardedAdShowSuccess");
                post("rewardedAdDidShowNew");
            }
            wait(0.6);
            // Drops the posts of the first offer, so the counts below belong to the second alone.
            recorder.clear();
        }
        purse["Gems"] = test.gems;
        layer()->fire("fail");
        EXPECT_EQ(recorder.count("showPlayOnDialog.dialog"), 1u);
        ASSERT_EQ(recorder.count("playOnPrice"), 1u);
        for (const auto& posted : recorder.posts()) {
            if (posted.name == "playOnPrice") {
                EXPECT_EQ(posted.value("price"), test.offer == 1 ? "5#" : "8#");
            }
        }
        // A video is offered once per game, so at the second offer it stays hidden even though one
        // is ready.
        const bool videoOffered = test.video && test.offer == 1;
        EXPECT_EQ(recorder.count(videoOffered ? "showPlayOnRV" : "hidePlayOnRV"), 1u);
        scene->playOnPressed(nullptr);
        if (videoOffered) {
            EXPECT_EQ(ads()->showCount(), 1);
            post(test.videoRewarded ? "rewardedAdShowSuccess" : "rewardedAdShowFail");
            // The result and the end of the video are two separate posts, sent in this order.
            post("rewardedAdDidShowNew");
        } else if (test.gems < (test.offer == 1 ? 5 : 8)) {
            EXPECT_EQ(events(recorder, "Gems_InApp_Dialog_Opened").size(), 1u) << "the gems store opened";
            // Set while the store is open, as a purchase would do. The scene looks at the purse
            // again when the store closes.
            purse["Gems"] = test.gemsAfterStore;
            post("dialogGemsStoreClose.end");
            // A repeated close must not charge a second time or resume the game twice.
            post("dialogGemsStoreClose.end");
        }
        // Runs the dialog's closing timeline by hand; the wait then covers it and whatever it sets
        // off.
        scene->runAnimation("closePlayOnDialog", nullptr, false);
        wait(0.6);
        EXPECT_EQ(recorder.count("miniGame.playon"), test.playsOn ? 1u : 0u);
        EXPECT_EQ(recorder.count("loadMiniGameDialog"), test.playsOn ? 0u : 1u);
        EXPECT_EQ(finishDialog(scene) != nullptr, !test.playsOn);
        if (test.playsOn) {
            // The layer stays the same through both offers and gets one "playOn" for each, so the
            // second case of the pair expects two.
            EXPECT_EQ(layer()->eventsReceived(), std::vector<std::string>(test.offer, "playOn"));
        }
        EXPECT_EQ(purse["Gems"], test.gemsLeft);
        engine::Director::getInstance()->reset();
        CExternalGameLayerFactory::instance()->reset();
    }
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, NoPlayOnIsOfferedOnceTheOffersAreUsedOrTheGameSaysSo) {
    ON_CALL(model, getMiniGameTimesToShowPlayOnDialog()).WillByDefault(Return(1));
    ON_CALL(model, getMiniGamePlayOnPrice(_)).WillByDefault(Return(1));
    ON_CALL(model, getMiniGamePlayOnCurrency(_)).WillByDefault(Return("Gems"));
    purse["Gems"] = 10;
    TestEdition* scene = playing();
    Recorder recorder{"showPlayOnDialog.dialog", "loadMiniGameDialog"};
    // The single offer is still unused, but this result rules it out.
    layer()->fire("failNoPlayon");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"loadMiniGameDialog"});
    finishDialog(scene)->removeFromParentAndCleanup(true);
    engine::Director::getInstance()->reset();

    scene = playing();
    // The recorder is kept for the second scene, so the posts of the first have to go.
    recorder.clear();
    layer()->fire("fail");
    scene->playOnPressed(nullptr);
    wait(0.6);
    // The one offer allowed has been taken, so this loss leads straight to the game over dialog.
    layer()->fire("fail");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"showPlayOnDialog.dialog", "loadMiniGameDialog"}));
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, AnOfferLeftToRunOutShowsTheGameOver) {
    ON_CALL(model, getMiniGameTimesToShowPlayOnDialog()).WillByDefault(Return(1));
    TestEdition* scene = playing();
    Recorder recorder{"closePlayOnDialog", "loadMiniGameDialog"};
    layer()->fire("fail");
    // Just inside the 5 s the model gives the offer; nothing may have happened yet.
    wait(4.9);
    EXPECT_TRUE(recorder.posts().empty());
    wait(0.2);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"closePlayOnDialog"});
    // The game over dialog waits for the offer's closing timeline, so the two posts come apart and
    // in this order.
    wait(0.4);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"closePlayOnDialog", "loadMiniGameDialog"}));
    EXPECT_NE(finishDialog(scene), nullptr);
}

// The game over after a play-on press comes from the play-on's result alone: whether the
// dialog's closing timeline ends before or after the result, or not at all.
TEST_F(NuzzlepodViewControllerMiniGamesTest, AFailedPlayOnShowsOneGameOverWhicheverEndsFirst) {
    ON_CALL(model, getMiniGameTimesToShowPlayOnDialog()).WillByDefault(Return(2));
    for (bool closeFirst : {true, false}) {
        for (bool rewarded : {true, false}) {
            SCOPED_TRACE(std::string(closeFirst ? "close first, " : "result first, ") +
                         (rewarded ? "watched" : "cut"));
            ads()->reset();
            ads()->setReady(1);
            TestEdition* scene = playing();
            scene->videoReady = true;
            scene->currencyAvailable = true;
            Recorder recorder{"loadMiniGameDialog", "miniGame.playon"};
            layer()->fire("fail");
            scene->playOnPressed(nullptr);
            // Both orders must end the same way. If the closing timeline alone brought up the game
            // over, a watched video would show one as well, and a cut one could show two.
            if (closeFirst) {
                scene->runAnimation("closePlayOnDialog", nullptr, false);
                wait(0.4);
            }
            post(rewarded ? "rewardedAdShowSuccess" : "rewardedAdShowFail");
            post("rewardedAdDidShowNew");
            if (!closeFirst) {
                scene->runAnimation("closePlayOnDialog", nullptr, false);
                wait(0.4);
            }
            // Leaves time for a late second dialog to appear, so the counts below would catch it.
            wait(0.6);
            EXPECT_EQ(recorder.count("loadMiniGameDialog"), rewarded ? 0u : 1u);
            EXPECT_EQ(finishDialog(scene) != nullptr, !rewarded);
            EXPECT_EQ(recorder.count("miniGame.playon"), rewarded ? 1u : 0u);
            engine::Director::getInstance()->reset();
            CExternalGameLayerFactory::instance()->reset();
        }
    }
}

TEST_F(NuzzlepodViewControllerMiniGamesTest, APlayOnWhoseDialogClosedUnseenDoesNotSwallowTheNextGameOver) {
    ON_CALL(model, getMiniGameTimesToShowPlayOnDialog()).WillByDefault(Return(2));
    ON_CALL(model, getMiniGamePlayOnPrice(_)).WillByDefault(Return(1));
    ON_CALL(model, getMiniGamePlayOnCurrency(_)).WillByDefault(Return("Gems"));
    // Enough for the first play-on at a price of 1, which leaves 0 for the second offer.
    purse["Gems"] = 1;
    TestEdition* scene = playing();
    Recorder recorder{"loadMiniGameDialog"};
    layer()->fire("fail");
    scene->playOnPressed(nullptr);  // paid; the dialog goes without its closing timeline
    wait(0.6);
    layer()->fire("fail");
    wait(5.5);  // the second offer runs out: too few gems to take it
    // The first play-on never saw its closing timeline end. If it left a mark behind to ignore
    // that ending, the closing of the second offer would be ignored instead and this count would
    // be 0.
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1u);
    EXPECT_NE(finishDialog(scene), nullptr);
}

}  // namespace
