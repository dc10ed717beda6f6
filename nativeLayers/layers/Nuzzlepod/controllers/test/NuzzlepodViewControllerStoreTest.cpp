/*
 * Checks the paths that lead a player to currency: store headers, free coins, the playground trip,
 * gems, store icons, the kitchen market and the award button. A test shows the scene, presses a
 * handler with a node carrying a "toolId" or posts a notification, then reads the recorded
 * notifications or the moves and openings the test edition logs. The playground tutorial status,
 * the store setting and the announcement gem flag live outside the scene, so tests set or reset
 * them explicitly. Delayed effects are reached by waiting.
 */
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Of the two values written here, the scene treats "passed" as done and "started" as not done.
void setPlaygroundTutorialDone(bool done) {
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", done ? "passed" : "started", true);
}

class NuzzlepodViewControllerStoreTest : public PetSceneTest {
protected:
    // The store setting sits in a singleton that outlives the test, so it is overwritten here;
    // otherwise the icon test's last value, "other", would carry over to whichever test runs next.
    void TearDown() override {
        KZS::ConfigurationService::instance()->setString("store", "");
        PetSceneTest::TearDown();
    }

    // Builds the sender of a press. Handlers tell buttons apart by such a property, so the value
    // picks the behaviour under test.
    KZSubLayer* nodeWith(const std::string& property, const std::string& value) {
        KZSubLayer* node = keep(KZSubLayer::create());
        node->setProperty(property, engine::String::create(value));
        return node;
    }
};

TEST_F(NuzzlepodViewControllerStoreTest, TheHeaderOpensTheStoreOfItsCurrencyAndClosesTheDropDown) {
    TestEdition* scene = showScene();
    Recorder recorder{"logAnalyticsEvent", "openInAppDialogBeforePlaygroundTutorial", "dropDownMenuOff.end"};
    scene->currencyHeaderPressed(nodeWith("toolId", "coinsHeader"));
    // Stops the test here if nothing was posted, since the next line indexes the first entry.
    ASSERT_FALSE(recorder.posts().empty());
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "InApp_Dialog_Opened");
    EXPECT_EQ(recorder.count("openInAppDialogBeforePlaygroundTutorial"), 0u);

    // Opens the drop-down so that the gems press below has something to close. The wait lets its
    // opening finish before the recorder is cleared.
    scene->dropDownPressed(nullptr);
    wait(0.3);
    // Without this, entry 0 would still be the event of the coins header.
    recorder.clear();
    setPlaygroundTutorialDone(false);
    scene->gemsHeaderPressed(nodeWith("toolId", "gemsHeader"));
    wait(0.3);
    ASSERT_FALSE(recorder.posts().empty());
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "Gems_InApp_Dialog_Opened");
    EXPECT_EQ(recorder.count("openInAppDialogBeforePlaygroundTutorial"), 1u);
    EXPECT_EQ(recorder.count("dropDownMenuOff.end"), 1u);
}

TEST_F(NuzzlepodViewControllerStoreTest, FreeCoinsOfferAVideoOrATripToThePlaygroundOnceTheTutorialIsDone) {
    TestEdition* scene = showScene();
    Recorder recorder{"goEarnCoins", "updateRewardedAdsLabel", "GoToPlayDialogClose", "CloseMarketDialog",
                      "gostoreDialogClose"};
    scene->videoReady = true;
    scene->freeCoinsPressed(nullptr);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"goEarnCoins", "updateRewardedAdsLabel"}));
    // Showing the scene may already have logged moves, so the check looks at the last destination
    // and does not demand an empty list.
    EXPECT_TRUE(scene->moves.empty() || scene->moves.back().location != "playground");

    scene->videoReady = false;
    setPlaygroundTutorialDone(false);
    recorder.clear();
    const std::size_t moves = scene->moves.size();
    scene->freeCoinsPressed(nullptr);
    const std::vector<std::string> closes = {"GoToPlayDialogClose", "CloseMarketDialog",
                                             "gostoreDialogClose"};
    EXPECT_EQ(recorder.names(), closes);
    // With no video and the tutorial unfinished, the press still closes the three dialogs; the
    // move count shows that nothing else followed.
    EXPECT_EQ(scene->moves.size(), moves) << "no trip before the playground tutorial is done";

    setPlaygroundTutorialDone(true);
    scene->freeCoinsPressed(nullptr);
    ASSERT_EQ(scene->moves.size(), moves + 1);
    EXPECT_EQ(scene->moves.back(), (TestEdition::Move{"playground", false, true, false}));
}

TEST_F(NuzzlepodViewControllerStoreTest, TheGoToPlayDialogLoadsOnceAndTheButtonMovesToThePlayground) {
    // The layout file has to be in place before the dialog is launched.
    copySample("ccb/CCBs/UI/dialogs/goToPlay.ccbi");
    TestEdition* scene = showScene();
    Recorder recorder{"goPlayWithoutAd"};
    scene->launchGoToPlayDialog();
    scene->launchGoToPlayDialog();
    EXPECT_EQ(scene->getOutlet("_dialogs")->getChildrenCount(), 2u)
        << "the home dialog and one go-to-play dialog";
    // The notification is posted at both launches, although the second one adds no dialog.
    EXPECT_EQ(recorder.count("goPlayWithoutAd"), 2u);
    scene->moveToPlaygroundPressed(nodeWith("toolId", "goPlay"));
    ASSERT_EQ(scene->pressedRooms.size(), 1u);
    EXPECT_EQ(scene->getLocationChangeSource(), "goPlay");
}

TEST_F(NuzzlepodViewControllerStoreTest, TheTesterGemNeedsDebugModeAndTheAnnouncementGemComesOnceARun) {
    NuzzlepodViewController::resetAnnouncementGem();
    TestEdition* scene = showScene();
    // Two of the six presses below may pass: the tester gem in debug mode and the first
    // announcement gem. Both reach the model under the name "gemsCheat", so one expectation covers
    // them.
    EXPECT_CALL(model, generateCurrency("gemsCheat", 1, _, "Gems")).Times(2);
    scene->generateGemsPressed(nodeWith("toolId", "gemsCheat"));
    scene->generateGemsPressed(nodeWith("toolId", "other"));
    debugMode(true);
    scene->generateGemsPressed(nodeWith("toolId", "gemsCheat"));
    debugMode(false);
    scene->generateGemsPressed(nodeWith("toolId", "announcmentsGems"));
    scene->generateGemsPressed(nodeWith("toolId", "announcmentsGems"));
    // A second scene in the same run still gives no gem, so the flag is not kept per scene.
    scene = showScene();
    scene->generateGemsPressed(nodeWith("toolId", "announcmentsGems"));
    ::testing::Mock::VerifyAndClearExpectations(&model);

    // A new run of the game reads its stores afresh: nothing saved holds the gem back.
    engine::Director::getInstance()->reset();
    reloadUserData();
    // The flag belongs to the class and survives the director's reset, so a new run has to be
    // imitated by resetting it by hand.
    NuzzlepodViewController::resetAnnouncementGem();
    EXPECT_FALSE(KZS::UserDataCloudAdapter::instance()->isUserDataOnCloud()) << "no cloud key for the gem";
    EXPECT_CALL(model, generateCurrency("gemsCheat", 1, _, "Gems")).Times(1);
    scene = showScene();
    scene->generateGemsPressed(nodeWith("toolId", "announcmentsGems"));
}

TEST_F(NuzzlepodViewControllerStoreTest, TheStoreIconsFollowTheConfiguredStore) {
    // The match is exact and case-sensitive: "google" selects its icons, "Google" selects none.
    const std::vector<std::pair<const char*, const char*>> cases = {{"", "useAppleIcons"},
                                                                    {"apple", "useAppleIcons"},
                                                                    {"google", "useGoogleIcons"},
                                                                    {"amazon", "useAmazonIcons"},
                                                                    {"Google", ""},
                                                                    {"other", ""}};
    TestEdition* scene = showScene();
    for (const auto& [store, expected] : cases) {
        SCOPED_TRACE(store);
        KZS::ConfigurationService::instance()->setString("store", store);
        // Created anew in each pass, so names from an earlier store cannot mix in.
        Recorder recorder{"useAppleIcons", "useGoogleIcons", "useAmazonIcons"};
        scene->notifyStoreIcons();
        // Looks at the first character of the expected name; a row without one expects no
        // notification at all.
        EXPECT_EQ(recorder.names(),
                  *expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
    }
}

TEST_F(NuzzlepodViewControllerStoreTest, TheKitchenMarketArrowsShowFromLevelThreeOnceTheTutorialIsDone) {
    struct Case {
        int level;
        bool tutorialDone;
        const char* location;
        bool shown;
    };
    // Level and tutorial are both required: level 2 fails with the tutorial done, and level 9
    // fails without it.
    const Case cases[] = {
        {2, true, "kitchen", false}, {3, true, "kitchen", true}, {9, false, "kitchen", false}};
    TestEdition* scene = showScene();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(test.level));
        setPlaygroundTutorialDone(test.tutorialDone);
        scene->updateMarketButtons(test.location);
        for (const char* arrow : {"_gotoMarket1", "_gotoMarket2", "_gotoMarket3"}) {
            // The arrows are hidden by scaling them to zero, while the bag below is hidden through
            // its visibility.
            EXPECT_EQ(scene->getOutlet(arrow)->getScale(), test.shown ? 1.0f : 0.0f) << arrow;
        }
        EXPECT_EQ(scene->getOutlet("_gotoMarketBag")->isVisible(), test.shown);
    }
    // The last row left a state in which a kitchen update hides the bag. Showing it first makes
    // any change by the bathroom call visible.
    scene->getOutlet("_gotoMarketBag")->setVisible(true);
    scene->updateMarketButtons("bathroom");
    EXPECT_TRUE(scene->getOutlet("_gotoMarketBag")->isVisible()) << "only the kitchen has them";
}

TEST_F(NuzzlepodViewControllerStoreTest, TheKitchenMarketOpensOnceReadyAfterAShortDelay) {
    TestEdition* scene = showScene();
    KZS::NotificationCenter::sharedNotificationCenter()->post("MarketButton2.pressed", {}, nullptr);
    // Longer than the 0.4 s within which a ready market opens, so an opening that was only delayed
    // would be caught.
    wait(0.5);
    EXPECT_EQ(scene->marketOpenings, 0) << "the market items are not built yet";
    scene->setMarketReady(true);
    KZS::NotificationCenter::sharedNotificationCenter()->post("kitchenToolSliderEmptyPlaceHolderPressed", {},
                                                              nullptr);
    // Both notifications lead to the same handler within the delay, and together they must open
    // the market once.
    KZS::NotificationCenter::sharedNotificationCenter()->post("MarketButton2.pressed", {}, nullptr);
    wait(0.2);
    EXPECT_EQ(scene->marketOpenings, 0);
    wait(0.2);
    EXPECT_EQ(scene->marketOpenings, 1);
}

// Award items as the edition builds them: one dictionary per award, its waiting
// notifications under "notifications".
engine::Dictionary* awards(const std::vector<std::vector<std::string>>& notificationsPerAward) {
    engine::Array* items = engine::Array::create();
    for (const auto& names : notificationsPerAward) {
        engine::Dictionary* notifications = engine::Dictionary::create();
        // The notification name is the key and "1" a filler value, so a lookup by name finds the
        // award's state.
        for (const auto& name : names) notifications->setObject(engine::String::create("1"), name);
        engine::Dictionary* award = engine::Dictionary::create();
        award->setObject(notifications, "notifications");
        items->addObject(award);
    }
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(items, "items");
    return result;
}

// A key such as "Award.reward2" counts as a waiting reward, whereas "Award.progress" does not.
TEST_F(NuzzlepodViewControllerStoreTest, TheAwardButtonLightsForAWaitingRewardUnlessItIsOnScreen) {
    TestEdition* scene = showScene();
    Recorder recorder{"Award.noreward", "Award.anyreward"};
    scene->showRewardButtonState(awards({{"Award.reward2"}}));
    EXPECT_TRUE(recorder.posts().empty()) << "no award button, nothing to light";

    KZSubLayer* button = nodeWith("name", "rewardButton");
    button->setPosition({100, 100});
    scene->getOutlet("_header")->addChild(button);
    scene->showRewardButtonState(awards({{"Award.progress"}, {"Award.reward2"}}));
    EXPECT_TRUE(recorder.posts().empty()) << "on screen already";
    // Once hidden, the button reports its state: one waiting reward in any award is enough for
    // "Award.anyreward", while none, or no dictionary at all, gives "Award.noreward".
    button->setVisible(false);
    scene->showRewardButtonState(awards({{"Award.progress"}, {"Award.reward2"}}));
    scene->showRewardButtonState(awards({{"Award.progress"}, {}}));
    scene->showRewardButtonState(nullptr);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"Award.anyreward", "Award.noreward", "Award.noreward"}));

    recorder.clear();
    // The scene reads these items later, during the wait, so they are passed through keep() to
    // outlast this statement.
    scene->awardItems = keep(awards({{"Award.reward1"}}));
    // The check is due at 0.5 + 1 = 1.5 s, which leaves a tenth of a second to spare.
    wait(1.6);  // the header's entry ends at 0.5 s
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"Award.anyreward"})
        << "a second after the header entered";
}

}  // namespace
