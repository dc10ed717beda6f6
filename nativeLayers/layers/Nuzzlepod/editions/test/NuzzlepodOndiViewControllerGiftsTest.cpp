/*
 * Checks what happens to a gift box from the press or special offer that opens it, through the
 * rewards it yields, to the return from the celebrate room. The tests post the notifications a box
 * would send and read the result from the scene's gift helper, which holds the box, its count, the
 * plate and a queue of pending rewards. Notifications sent in reply are caught by a recorder,
 * which has to exist before the action it listens to. The last two tests cover what follows a
 * level up and the list of awards.
 */
#include <string>
#include <vector>

#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace ondiscene;
using ::testing::_;
using ::testing::Return;

class OndiGiftsTest : public OndiTopicSceneTest {
protected:
    // A gift node on the scene's view, as the header's gift is.
    KZNode* giftNode(Ondi* scene, const std::string& box, int boxCount = 0) {
        KZNode* node = KZNode::create();
        node->setProperty("boxId", engine::String::create(box));
        // A count of 0 leaves the property off the node, which is how the tests reach the scene's
        // own default of one box.
        if (boxCount) node->setProperty("boxCount", boxCount);
        scene->getView()->addChild(node);
        return node;
    }

    static void pressGift(const std::string& name, KZNode* node) {
        // The payload carries the node as text, and the scene has to find the node again from it.
        // The node must therefore still be alive, which its place in the view ensures.
        post(name, {{"node", KZGlow::textOfNode(node)}});
    }

    static void openConsumable(const std::string& item, int quantity) {
        // Quantities travel as text, so the handler has to turn "2" back into the number the
        // queued reward holds.
        post("PlimboConsumableOpen", {{"plimboConsumableItem", item},
                                      {"plimboConsumableQuantity", std::to_string(quantity)},
                                      {"suffix", "1"}});
    }
};

TEST_F(OndiGiftsTest, TheGiftNodesBoxCountDecidesHowManyBoxesOpen) {
    Ondi* scene = showOndi();
    PlimboGiftHelper& helper = scene->getPlimboGiftHelper();
    Recorder recorder{"goldBox", "silverBox"};
    pressGift("GiftNodePressed", giftNode(scene, "gold", 3));
    EXPECT_EQ(helper.getBoxCount(), 3);
    EXPECT_EQ(helper.getBoxValue(), "gold");
    EXPECT_TRUE(scene->isLevelUpDialogPostponed());
    // The helper still holds 3 from the gold box, so a result of 1 also shows that an earlier
    // count does not carry over.
    pressGift("GiftNodePressed", giftNode(scene, "silver"));
    EXPECT_EQ(helper.getBoxCount(), 1) << "no count on the node: one box";
    pressGift("DoubleGiftNodePressed", giftNode(scene, "silver"));
    EXPECT_EQ(helper.getBoxCount(), 2) << "a double box stays two";
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"goldBox", "silverBox", "silverBox"}));
    // A payload that names no live node opens nothing.
    post("GiftNodePressed", {{"node", "12345"}});
    post("GiftNodePressed");
    EXPECT_EQ(recorder.names().size(), 3u);
}

TEST_F(OndiGiftsTest, ABoxPressInTheCelebrateRoomIsIgnored) {
    Ondi* scene = showOndi();
    moveTo(scene, "celebrate");
    Recorder recorder{"goldBox"};
    pressGift("GiftNodePressed", giftNode(scene, "gold"));
    // The celebrate room has to block both ways in: the pressed node and the offer. The wait after
    // it is longer than the offer's delay, so a box that is merely late would still be caught.
    scene->plimboGiftGivenBySpecialOffer("gold", 1);
    wait(1.5);
    EXPECT_TRUE(recorder.names().empty());
}

TEST_F(OndiGiftsTest, ASpecialOfferBoxMovesToTheCentreAfterItsDelay) {
    struct Case {
        const char* box;
        std::vector<std::string> posts;
    };
    // The box notification is the colour plus "Box". Pink and ivory are each followed by a move of
    // their own, while bronze has none.
    const Case cases[] = {{"pink", {"pinkBox", "moveGiftToCenterFromDaily3"}},
                          {"ivory", {"ivoryBox", "moveIvoryGiftToCenterFromDaily5"}},
                          {"bronze", {"bronzeBox"}}};
    Ondi* scene = showOndi();
    for (const Case& c : cases) {
        // Both move names are heard in each case, so a box that posts the other colour's move
        // fails too.
        Recorder recorder{std::string(c.box) + "Box", "moveGiftToCenterFromDaily3",
                          "moveIvoryGiftToCenterFromDaily5"};
        scene->plimboGiftGivenBySpecialOffer(c.box, 2);
        // Nothing may be posted after 1.0 second and everything must be by 1.3, which puts the
        // delay between the two.
        wait(1.0);
        EXPECT_TRUE(recorder.names().empty()) << c.box;
        wait(0.3);
        EXPECT_EQ(recorder.names(), c.posts) << c.box;
        EXPECT_EQ(scene->getPlimboGiftHelper().getBoxCount(), 2);
    }
}

TEST_F(OndiGiftsTest, OpenedItemsAreQueuedOrPaidAtOnceByTheRewardMode) {
    Ondi* scene = showOndi();
    moveTo(scene, "celebrate");
    ASSERT_NE(scene->getInventoryNode(), nullptr) << "the item pictures are loaded";
    PlimboGiftHelper& helper = scene->getPlimboGiftHelper();
    Recorder recorder{"PlimboConsumableOpen", "FirstPlimboCurrencyOpenCoins", "PlimboCurrencyOpenCoins"};
    openConsumable("Bottle", 2);
    EXPECT_EQ(helper.getPlate().getNumberOfConsumables(), 1);
    ASSERT_TRUE(helper.hasNextPendingReward());
    // getNextReward also takes the reward off the queue: the next hasNextPendingReward is false
    // although nothing else was done with the Bottle.
    EXPECT_EQ(helper.getNextReward(), (PlimboGiftHelper::Reward{"plimboConsumableItem", {"Bottle", 2}}));
    openConsumable("Ghost", 1);
    EXPECT_EQ(helper.getPlate().getNumberOfConsumables(), 1) << "no picture, nothing on the plate";
    EXPECT_FALSE(helper.hasNextPendingReward());
    // The "First" value is put in front of the reply's name, giving "First" + "PlimboCurrencyOpen"
    // + "Coins", which the recorder counts below.
    post("PlimboCurrencyOpen",
         {{"plimboCurrencyItem", "Coins"}, {"plimboCurrencyQuantity", "50"}, {"First", "First"}});
    EXPECT_EQ(helper.getNextReward(), (PlimboGiftHelper::Reward{"Coins", {"Coins", 50}}));
    post("PlimboExperienceOpen", {{"plimboExperienceQuantity", "30"}});
    EXPECT_EQ(helper.getNextReward(), (PlimboGiftHelper::Reward{"xp", {"xp", 30}}));
    EXPECT_FALSE(helper.hasNextPendingReward()) << "a payload without a slot is not handled twice";
    EXPECT_EQ(recorder.count("FirstPlimboCurrencyOpenCoins"), 1u);

    // From here on rewards are paid at once. Soap still takes a place on the plate, raising it
    // from 1 to 2, but neither Soap nor the Gems may reach the queue.
    ON_CALL(model, isPlimboGiftInShowInstantRewardMode()).WillByDefault(Return(true));
    openConsumable("Soap", 1);
    post("PlimboCurrencyOpen", {{"plimboCurrencyItem", "Gems"}, {"plimboCurrencyQuantity", "3"}});
    EXPECT_FALSE(helper.hasNextPendingReward()) << "instant rewards are not queued";
    EXPECT_EQ(helper.getPlate().getNumberOfConsumables(), 2);
    // Posted while the queue is empty. Nothing is checked afterwards, so this only runs the
    // handler in that state.
    post("ShowPlimboGiftReward");
}

TEST_F(OndiGiftsTest, TheFinishedBoxGoesBackToTheRoomBeforeTheCelebration) {
    Ondi* scene = showOndi();
    // The bathroom comes first so that there is a room to return to that differs from the starting
    // one.
    moveTo(scene, "bathroom");
    moveTo(scene, "celebrate");
    Recorder recorder{"consumableItemMove", "influenceItemMove", "dailyTaskCelebrateIn"};
    EXPECT_CALL(model, tryToLevelUp());
    post("PlimboGiftFinish");
    wait(1.5);
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    // An assert, because the lines below index the first two posts and must not run on a shorter
    // list.
    ASSERT_GE(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].name, "consumableItemMove");
    EXPECT_EQ(recorder.posts()[1].name, "influenceItemMove");
    // Both moves have to aim at the same landing point, compared here by its X value.
    EXPECT_EQ(recorder.posts()[1].value("landingNodePositionX"),
              recorder.posts()[0].value("landingNodePositionX"));
    EXPECT_EQ(scene->getInventoryNode(), nullptr) << "released on leaving";
    EXPECT_EQ(recorder.count("dailyTaskCelebrateIn"), 1u);
    EXPECT_FALSE(scene->isLevelUpDialogPostponed());
}

TEST_F(OndiGiftsTest, TheLevelUpsEndOffersTheGameCentreAndTakesAGrownPetOutOfTheDiaperRoom) {
    Ondi* scene = showOndi();
    moveTo(scene, "bathroom");
    moveTo(scene, "diaper");
    // The adapter is a shared instance, so the status is set here instead of relying on what it
    // already holds. It has to step from "gpgs1" to "gpgs2".
    KZS::UserDataCloudAdapter::instance()->put("gpgsStatus", "gpgs1", true);
    ON_CALL(model, isBabyWantsExpired("diaper", _)).WillByDefault(Return(true));
    scene->levelUpLayerUnloaded(nullptr);
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "bathroom");
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("gpgsStatus"), "gpgs2") << "the second offer is due";
}

TEST_F(OndiGiftsTest, TheAwardsListHasTheNineAwardsInOrder) {
    Ondi* scene = showOndi();
    engine::Dictionary* awards = scene->buildAwardItems();
    // The cast gives null for a missing entry as well as for one of another type, and the assert
    // below stops the test in both cases.
    auto* items = dynamic_cast<engine::Array*>(awards->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), 9u);
    EXPECT_EQ(static_cast<engine::Dictionary*>(items->objectAtIndex(0))->valueForKey("name"), "GrowingUp");
    EXPECT_EQ(static_cast<engine::Dictionary*>(items->objectAtIndex(8))->valueForKey("name"), "GoodListener");
}

}  // namespace
