/*
 * Checks what a pet scene shows and pays for gifts, daily bonuses, level-ups and special offers.
 * SetUp writes small JSON dialogs whose labels carry properties; the scene fills in their text,
 * and findLabel reads it back by property. Amounts come from the mocked model, while progress such
 * as giftCount, numOfSessions and debugDailyRewards lives in the user data stores, so tests write
 * it before the step that reads it. A gift is paid by the handleGiftPrize notification, a daily
 * bonus by unloading its dialog.
 */
#include <boost/make_shared.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "code/pebblimoor/offers/Offer.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nodes/GiftNode.h"
#include "qxzorb/QXDictionary.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, {}, nullptr);
}

// The value goes into the JSON as it is, so strings must bring their own quotes: "\"giftPrize\""
// for a string, but plain 2 for an int. The role gets a leading $ here, yet lookups such as
// hasProperty use the name without it.
std::string label(const std::string& role, const std::string& value, const char* type = "string") {
    return std::string(R"({"class": "KZLabelBMFont", "properties": [{"name": "$)") + role +
           R"(", "type": ")" + type + R"(", "value": )" + value + "}]}";
}

// The name becomes the layer's $name, the same name tests pass to tryUnloadLayer to close it.
// Children are ready-made JSON objects joined by commas; an empty string gives an empty list.
std::string dialog(const std::string& name, const std::string& children) {
    return R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": ")" +
           name + R"("}], "children": [)" + children + "]}}";
}

// Searches depth first, the node before its children, and returns the first match or null. It
// matches the property's value, not the displayed text, so a label is still found after the scene
// has written an amount into it.
engine::Label* findLabel(engine::Node* root, const std::string& property, const std::string& value) {
    if (!root) return nullptr;
    auto* properties = dynamic_cast<CCBDynamicProperties*>(root);
    auto* found = dynamic_cast<engine::Label*>(root);
    // The order guards the calls: a node without properties, or without this one, is skipped
    // before its value is dereferenced.
    if (found && properties && properties->hasProperty(property) &&
        std::string(properties->getCCStringProperty(property)->getCString()) == value) {
        return found;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Label* below = findLabel(child, property, value)) return below;
    }
    return nullptr;
}

// A seed whose first lrand48() % 100 is the draw.
long seedDrawing(long draw) {
    // Tries seeds from 0 upwards. The draw must lie between 0 and 99, since no other number can be
    // a remainder of 100. The search uses up a draw, so the caller has to call srand48 again with
    // the result.
    for (long seed = 0;; ++seed) {
        srand48(seed);
        if (lrand48() % 100 == draw) return seed;
    }
}

class NuzzlepodViewControllerGiftTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        // Both labels share the role but differ in value, which lets openGift read them
        // separately: one puts the sign after the amount, the other before it.
        writeAsset("ccb/CCBs/UI/dialogs/gift.ccbi",
                   dialog("giftDialog",
                          label("giftPrize", "\"giftPrize\"") + "," + label("giftPrize", "\"giftPrize2\"")));
        // Both labels belong to day 2. The first has no currencyType and shows coins, the second
        // names Gems.
        writeAsset("ccb/CCBs/UI/dialogs/dailyBonus.ccbi",
                   dialog("dailyBonus", label("dailyBonusDay", "2", "int") + "," +
                                            R"({"class": "KZLabelBMFont", "properties": [
                                              {"name": "$dailyBonusDay", "type": "int", "value": 2},
                                              {"name": "$currencyType", "type": "string", "value": "Gems"}]})"));
        ON_CALL(model, getGiftRandomPrize()).WillByDefault(Return(25));
    }

    // A ready gift in the scene's header.
    GiftNode* readyGift(TestEdition* scene, bool supportGems) {
        GiftNode* gift = GiftNode::create();
        // Without this property the gift pays coins and leaves giftCount alone.
        if (supportGems) gift->setProperty("supportGems", true);
        scene->getOutlet("_header")->addChild(gift);
        scene->setGiftNode(gift);
        gift->setStartCounting(true);
        // A tick of zero seconds is enough to turn a counting gift ready, so no test has to wait
        // for it.
        gift->tick(0);
        EXPECT_TRUE(gift->isReady());
        return gift;
    }

    // Opens the gift and answers what it shows, closing the dialog.
    std::string openGift(TestEdition* scene, GiftNode* gift) {
        // Claiming and ticking makes the gift ready again, so the helper can be called repeatedly
        // on the same node.
        gift->setClaimed();
        gift->tick(0);
        scene->giftPressed(nullptr);
        engine::Label* first = findLabel(scene->getOutlet("_dialogs"), "giftPrize", "giftPrize");
        engine::Label* second = findLabel(scene->getOutlet("_dialogs"), "giftPrize", "giftPrize2");
        // Joins both texts, such as "25$ |$ 25", and answers "no dialog" if either label is
        // missing. The text is read before the unload below, which also keeps old labels out of
        // the next search.
        std::string shown = first && second ? first->getString() + "|" + second->getString() : "no dialog";
        scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "giftDialog");
        return shown;
    }

    // Empty as long as no gem-capable gift has been opened.
    static std::string giftCount() { return KZS::UserDataCloudAdapter::instance()->get("giftCount"); }

    // A scene of a player's second launch: no first-play reset.
    TestEdition* laterScene() {
        // The first scene counts as the first launch and is dropped; the second one is used.
        showScene();
        TestEdition* scene = showScene();
        scene->setPlaygroundTutorialCompleted();
        return scene;
    }
};

TEST_F(NuzzlepodViewControllerGiftTest, TheThirdGiftIsAGemAndLaterGiftsDrawGemsRarely) {
    TestEdition* scene = showScene();
    GiftNode* gift = readyGift(scene, true);
    EXPECT_EQ(openGift(scene, gift), "25$ |$ 25");
    EXPECT_EQ(openGift(scene, gift), "25$ |$ 25");
    EXPECT_EQ(openGift(scene, gift), "1# |# 1");
    EXPECT_EQ(giftCount(), "3");
    // The draws sit on both sides of the limits: 93 still pays coins, 94 and 96 pay one gem, 97
    // and 99 pay two. The count stays at 4 through all six gifts, so it no longer decides the
    // prize.
    const std::vector<std::pair<long, std::string>> draws = {
        {97, "2# |# 2"}, {99, "2# |# 2"},   {94, "1# |# 1"},
        {96, "1# |# 1"}, {93, "25$ |$ 25"}, {0, "25$ |$ 25"},
    };
    for (const auto& [draw, shown] : draws) {
        // Seeded right before the opening, so that the gift's own first lrand48() % 100 is the
        // listed draw.
        srand48(seedDrawing(draw));
        EXPECT_EQ(openGift(scene, gift), shown) << draw;
        EXPECT_EQ(giftCount(), "4");
    }
}

TEST_F(NuzzlepodViewControllerGiftTest, AGiftWithoutGemsAlwaysPaysCoinsAndCountsNothing) {
    TestEdition* scene = showScene();
    GiftNode* gift = readyGift(scene, false);
    // Four gifts go past the third, which would be a gem if this gift supported them.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(openGift(scene, gift), "25$ |$ 25");
    EXPECT_EQ(giftCount(), "");
}

TEST_F(NuzzlepodViewControllerGiftTest, AGiftNotReadyOpensNothingButStopsTheRunningHelp) {
    TestEdition* scene = showScene();
    GiftNode* gift = readyGift(scene, true);
    scene->giftPressed(nullptr);
    // Closes the first dialog, so that a label found later could only come from a second opening.
    scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "giftDialog");
    EXPECT_FALSE(gift->isReady());
    scene->runGardenTutorialAnimation("danceMove");
    scene->giftPressed(nullptr);
    EXPECT_FALSE(scene->isAnimationRunning("danceMove"));
    EXPECT_EQ(findLabel(scene->getOutlet("_dialogs"), "giftPrize", "giftPrize"), nullptr);
    EXPECT_EQ(giftCount(), "1");
}

TEST_F(NuzzlepodViewControllerGiftTest, AGemGiftIsPaidInGemsWhenItsRewardIsTakenAndReportedWithItsAmount) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    // With two gifts counted, the next one is the third and holds exactly one gem, without
    // depending on a random draw.
    KZS::UserDataCloudAdapter::instance()->put("giftCount", "2", true);
    TestEdition* scene = showScene();
    GiftNode* gift = readyGift(scene, true);
    EXPECT_EQ(openGift(scene, gift), "1# |# 1");
    EXPECT_CALL(model, generateCurrency("gift", 1, _, "Gems")).Times(1);
    post("handleGiftPrize");
    // Newer expectations are tried first, so this one catches a second payment of whatever amount.
    // Taking the reward must use it up.
    EXPECT_CALL(model, generateCurrency("gift", _, _, "Gems")).Times(0);
    post("handleGiftPrize");
}

// The current day is 3, but the labels belong to day 2. The notification and the analytics event
// therefore carry 3, while the amounts are those of the label's own day.
TEST_F(NuzzlepodViewControllerGiftTest, TheDailyBonusWaitsForALaterSessionAndShowsEachDaysAmounts) {
    ON_CALL(model, calculateDailyBonusDay()).WillByDefault(Return(3));
    ON_CALL(model, getBonusForDay(2, "Coins")).WillByDefault(Return(1200));
    ON_CALL(model, getBonusForDay(2, "Gems")).WillByDefault(Return(0));
    KZS::UserDataService::instance()->put("numOfSessions", "1");
    TestEdition* scene = laterScene();
    Recorder shows{"dailyBonus.show3", "logAnalyticsEvent"};
    scene->launchDailyBonus();
    EXPECT_TRUE(shows.posts().empty()) << "the first session has no bonus";

    KZS::UserDataService::instance()->put("numOfSessions", "2");
    scene->launchDailyBonus();
    ASSERT_EQ(shows.posts().size(), 2u);
    EXPECT_EQ(shows.posts()[0].name, "dailyBonus.show3");
    EXPECT_EQ(shows.posts()[1].value("eventName"), "Daily_Bonus_Received");
    EXPECT_EQ(shows.posts()[1].value("Day_Number"), "3");
    // An amount of 0 leaves the label empty instead of showing a zero.
    EXPECT_EQ(findLabel(scene->getOutlet("_dialogs"), "currencyType", "Gems")->getString(), "");
    engine::Label* coins = nullptr;
    // The coin label has no currencyType to search for, so it is picked out by that absence among
    // the direct children of the dialog layers.
    for (engine::Node* child : scene->getOutlet("_dialogs")->getChildren()) {
        for (engine::Node* node : child->getChildren()) {
            auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
            if (properties && !properties->hasProperty("currencyType"))
                coins = dynamic_cast<engine::Label*>(node);
        }
    }
    ASSERT_NE(coins, nullptr);
    // The dialog writes the amount without grouping; the claim text in the tests below writes
    // 1,200.
    EXPECT_EQ(coins->getString(), "$ 1200");
}

// The tester's day is shown once; closing the dialog pays the model's day.
TEST_F(NuzzlepodViewControllerGiftTest, TheTestersBonusDayIsShownOnceAndTheCloseStillPaysTheModelsDay) {
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(1));
    ON_CALL(model, getBonusForDay(5, "Gems")).WillByDefault(Return(3));
    ON_CALL(model, getBonusForDay(1, "Gems")).WillByDefault(Return(1));
    ON_CALL(model, getBonusForDay(1, "Coins")).WillByDefault(Return(20));
    TestEdition* scene = laterScene();
    KZS::UserDataService::instance()->put("debugDailyRewards", "5");
    Recorder shows{"dailyBonus.show5"};
    scene->launchDailyBonus();
    // The first launch used up the stored 5, so this one must not post dailyBonus.show5 again.
    scene->launchDailyBonus();
    EXPECT_EQ(shows.posts().size(), 1u) << "shown once, then the override is gone";
    EXPECT_STREQ(KZS::UserDataService::instance()->get("debugDailyRewards"), "");
    // Day 1 pays 1 gem and 20 coins, the coins as four portions of 5. Paying day 5's 3 gems would
    // match no expectation and fail.
    EXPECT_CALL(model, generateCurrency("dailyBonusGems", 1, _, "Gems")).Times(1);
    EXPECT_CALL(model, createInfluence("Coins", 5)).Times(4);
    scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "dailyBonus");
    // Gives the coin portions time to be paid before the expectations are checked at the end of
    // the test.
    wait(1);
}

TEST_F(NuzzlepodViewControllerGiftTest, AnEditionWithoutSignsShowsBareAmounts) {
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(2));
    ON_CALL(model, getBonusForDay(2, "Coins")).WillByDefault(Return(1200));
    ON_CALL(model, getBonusForDay(2, "Gems")).WillByDefault(Return(2));
    TestEdition* scene = laterScene();
    ON_CALL(model, calculateDailyBonusDay()).WillByDefault(Return(2));
    scene->signless = true;
    GiftNode* gift = readyGift(scene, false);
    // Without signs the space beside them goes too, so both labels read just 25.
    EXPECT_EQ(openGift(scene, gift), "25|25");
    Recorder labels{"Award.rewardClaimed"};
    scene->launchDailyBonus();
    EXPECT_EQ(findLabel(scene->getOutlet("_dialogs"), "currencyType", "Gems")->getString(), "2");
    scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "dailyBonus");
    ASSERT_EQ(labels.posts().size(), 1u);
    // Coins come first with grouped thousands, gems after a line break.
    EXPECT_EQ(labels.posts()[0].value("reward"), "1,200\n2");
}

TEST_F(NuzzlepodViewControllerGiftTest, TheDailyBonusPaysAndShowsItsCoinsAndGemsOnClose) {
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(2));
    ON_CALL(model, getBonusForDay(2, "Coins")).WillByDefault(Return(1200));
    ON_CALL(model, getBonusForDay(2, "Gems")).WillByDefault(Return(2));
    TestEdition* scene = laterScene();
    ON_CALL(model, calculateDailyBonusDay()).WillByDefault(Return(2));
    Recorder labels{"Award.rewardClaimed"};
    Recorder shows{"dailyBonus.show2"};
    scene->launchDailyBonus();
    EXPECT_EQ(shows.posts().size(), 1u);
    EXPECT_CALL(model, generateCurrency("dailyBonusGems", 2, _, "Gems")).Times(1);
    scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "dailyBonus");
    ASSERT_EQ(labels.posts().size(), 1u);
    // The same amounts as in the signless test, now with the sign behind each number: $ for coins,
    // # for gems.
    EXPECT_EQ(labels.posts()[0].value("reward"), "1,200$\n2#");
}

TEST_F(NuzzlepodViewControllerGiftTest, ALevelUpWithoutNewToolsSaysSoAndOneWithToolsListsThem) {
    TestEdition* scene = showScene();
    Recorder posts{"levelUp.items", "noToolsUnlocked"};
    scene->runGardenTutorialAnimation("danceMove");
    scene->launchLevelUpDialog(engine::Array::create());
    EXPECT_FALSE(scene->isAnimationRunning("danceMove")) << "the dialog stops the running help";
    // A null list is treated like an empty one, so both launches report noToolsUnlocked.
    scene->launchLevelUpDialog(nullptr);
    engine::Array* tools = engine::Array::create();
    tools->addObject(engine::String::create("ball"));
    scene->launchLevelUpDialog(tools);
    ASSERT_EQ(posts.posts().size(), 3u);
    EXPECT_EQ(posts.posts()[0].name, "noToolsUnlocked");
    EXPECT_EQ(posts.posts()[1].name, "noToolsUnlocked");
    EXPECT_EQ(posts.posts()[2].name, "levelUp.items");
    ASSERT_NE(posts.posts()[2].dictionary, nullptr);
    // Compares pointers: listeners receive the caller's own array, not a copy.
    EXPECT_EQ(posts.posts()[2].dictionary->objectForKey("items"), tools);
}

TEST_F(NuzzlepodViewControllerGiftTest, APostponedLevelUpOpensOnceASecondAfterThePostponementClears) {
    TestEdition* scene = showScene();
    Recorder dialogs{"LevelUp.dialog"};
    scene->setIsLevelUpDialogPostponed(false);
    wait(3);
    EXPECT_TRUE(dialogs.posts().empty()) << "nothing pending, nothing shown";

    scene->setIsLevelUpDialogPostponed(true);
    post("LevelUp");
    // Postponing again while a level-up is pending must neither open it nor queue a second one.
    scene->setIsLevelUpDialogPostponed(true);
    wait(3);
    EXPECT_TRUE(dialogs.posts().empty());
    scene->setIsLevelUpDialogPostponed(false);
    // The dialog already counts as showing and touches are blocked, although LevelUp.dialog is
    // posted later. That keeps the player from acting in the gap.
    EXPECT_TRUE(scene->isLevelUpDialogShowing());
    EXPECT_TRUE(scene->getOutlet("_touchBlocker")->isVisible());
    wait(0.9);
    EXPECT_TRUE(dialogs.posts().empty());
    // 1.9 s after clearing, the blocker is gone. The further wait proves that the dialog does not
    // open twice.
    wait(1.0);
    EXPECT_FALSE(scene->getOutlet("_touchBlocker")->isVisible());
    wait(2);
    EXPECT_EQ(dialogs.posts().size(), 1u);
}

TEST_F(NuzzlepodViewControllerGiftTest, TheTestersLevelButtonsMoveALevelAndRefreshTheHeader) {
    TestEdition* scene = showScene();
    EXPECT_CALL(model, applyInfluence("xp", 100000)).Times(1);
    EXPECT_CALL(model, applyInfluence("xp", -100000)).Times(1);
    auto* level = dynamic_cast<engine::Label*>(scene->getOutlet("_levelLabel"));
    ASSERT_NE(level, nullptr);
    // The mocked applyInfluence changes no level, so the test sets the new one itself. A matching
    // label shows that the button made the header read the model again.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(6));
    scene->levelUpPressed(nullptr);
    EXPECT_EQ(level->getString(), "6");
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(5));
    scene->levelDownPressed(nullptr);
    EXPECT_EQ(level->getString(), "5");
}

}  // namespace

namespace {

using OffersTest = NuzzlepodViewControllerGiftTest;

// OffersTest is another name for the gift fixture, so these tests share its set-up but are
// reported as a suite of their own. With no current offer the mock answers an empty id and nothing
// is posted.
TEST_F(OffersTest, TheOfferButtonOpensTheCurrentOfferOnlyAndClosingItsDialogMarksItSeen) {
    TestEdition* scene = showScene();
    Recorder opened{"weekendSale"};
    scene->specialOfferPressed(nullptr);
    EXPECT_TRUE(opened.posts().empty()) << "no offer is current";
    ON_CALL(model, getCurrentOfferNotificationId()).WillByDefault(Return("weekendSale"));
    scene->specialOfferPressed(nullptr);
    EXPECT_EQ(opened.posts().size(), 1u);
    scene->specialOfferDialogLayerUnloaded(nullptr);
    // Reloading first shows that the mark was stored under the offer's id plus _FIRST_TIME.
    reloadUserData();
    EXPECT_STREQ(KZS::UserDataService::instance()->get("weekendSale_FIRST_TIME"), "no");
}

TEST_F(OffersTest, APurchasedProductAnswersTheIdOfTheOfferSoldUnderIt) {
    TestEdition* scene = showScene();
    qxzorb::QXDictionary* config = qxzorb::QXDictionary::create();
    config->setObject(qxzorb::QXDictionary::create(), "Currency");
    config->setObject(qxzorb::QXDictionary::create(), "Gifts");
    auto offer = boost::make_shared<Offer>();
    offer->build(config, "weekendSale");
    ON_CALL(model, getInAppSpecialOffer("sale.pack")).WillByDefault(Return(offer));
    EXPECT_EQ(scene->getPurchasedSpecialOffer("sale.pack"), "weekendSale");
    // No offer is mocked for this product, so the model returns an empty pointer, and the scene
    // must answer an empty id.
    EXPECT_EQ(scene->getPurchasedSpecialOffer("coins.pack"), "");
}

}  // namespace
