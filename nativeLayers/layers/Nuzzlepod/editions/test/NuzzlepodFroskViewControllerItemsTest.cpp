/*
 * Checks how the Frosk scene turns model answers about tools into inventory entries, notifications
 * and stored state. Most tests stub the mocked model, build the scene with showFrosk(), start a
 * Recorder for the notifications of interest, call the scene or post to it, and compare the
 * recorded names and payloads. The order matters: stubs must be in place before the call that
 * reads them, and a Recorder sees just what is posted after it is created. Room decoration and
 * tutorial outfit state is read back from the shared user data services, which the tests also
 * write to directly.
 */
#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/nodes/Label.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/FroskSceneTest.h"

namespace {

using namespace froskscenetest;
using Recorder = KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

std::set<std::string> keysOf(engine::Dictionary* dictionary) {
    std::set<std::string> keys;
    for (const std::string& key : dictionary->allKeys()) keys.insert(key);
    return keys;
}

// Yields null when the entry is missing or is not a dictionary, so callers assert on the result
// before reading from it.
engine::Dictionary* notificationsOf(engine::Dictionary* item) {
    return dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"));
}

class NuzzlepodFroskViewControllerItemsTest : public FroskSceneTest {
protected:
    // The dress-up inventory on screen, as the room's item list shows it.
    engine::Node* showInventory(Frosk* scene) {
        engine::Node* inventory = scene->loadNode("ccb/CCBs/UI/UI_dressupInventory.ccbi", false, false);
        EXPECT_NE(inventory, nullptr);
        scene->getOutlet("_tools")->addChild(inventory);
        return inventory;
    }

    // Reads the stored marker of a room, which in these tests is "NEW", "NO-NEW", or "" while
    // nothing is known about it.
    static std::string status(const std::string& room) {
        return KZS::UserDataService::instance()->get("RoomDecorations_" + room);
    }
};

TEST_F(NuzzlepodFroskViewControllerItemsTest, AnItemEntryTellsWhatTheInventoryShows) {
    Frosk* scene = showFrosk();
    // The first five fields are answers the model gives, the rest is what the entry must hold. An
    // empty shownCount or shownPrice means that the detail is not checked; whether its key may be
    // present is settled by keys.
    struct Case {
        int level, count, price;
        std::string currency, location;
        std::set<std::string> keys;
        std::string shownCount, shownPrice;
    };
    // A count of -1 is a tool owned for good: it is available and carries no price. With a count
    // of 3 and a price of 50 Coins the entry gets the count "3", the price "50" and a currency key
    // built as "marketItem." plus "Coins". A count of 0 uses "dressupItem.count0" instead, and a
    // price of 0 drops both the price and the currency key. At level 1 an owned tool is marked new
    // in the playground but not in dressup, while one not yet owned is marked new in dressup too.
    const Case cases[] = {
        {2, -1, 50, "Coins", "dressup", {"dressupItem.available"}, "", ""},
        {1, -1, 50, "Coins", "playground", {"dressupItem.available", "dressupItem.isNew"}, "", ""},
        {1, -1, 50, "Coins", "dressup", {"dressupItem.available"}, "", ""},
        {2,
         3,
         50,
         "Coins",
         "dressup",
         {"dressupItem.count", "dressupItem.price", "marketItem.Coins"},
         "3",
         "50"},
        {1,
         0,
         20,
         "Gems",
         "dressup",
         {"dressupItem.count0", "dressupItem.price", "marketItem.Gems", "dressupItem.isNew"},
         "",
         "20"},
        {2, 0, 0, "Coins", "dressup", {"dressupItem.count0"}, "", ""},
    };
    for (const Case& c : cases) {
        // A later ON_CALL for the same arguments takes precedence over an earlier one, so each row
        // replaces the answers of the row before and nothing has to be reset.
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        ON_CALL(model, getToolCount("hat1")).WillByDefault(Return(c.count));
        ON_CALL(model, getToolPrice("hat1", 0)).WillByDefault(Return(c.price));
        ON_CALL(model, getToolPriceCurrency("hat1")).WillByDefault(Return(c.currency));
        ON_CALL(model, getToolLocation("hat1")).WillByDefault(Return(c.location));
        engine::Dictionary* item = scene->buildDressupItem("hat1");
        EXPECT_EQ(item->valueForKey("name"), "hat1");
        engine::Dictionary* notifications = notificationsOf(item);
        ASSERT_NE(notifications, nullptr);
        // Comparing whole sets makes a surplus key fail as well as a missing one. The streamed
        // level, count and location tell which row broke.
        EXPECT_EQ(keysOf(notifications), c.keys) << c.level << " " << c.count << " " << c.location;
        if (!c.shownCount.empty()) {
            auto* count = dynamic_cast<engine::Dictionary*>(notifications->objectForKey("dressupItem.count"));
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->valueForKey("count"), c.shownCount);
        }
        if (!c.shownPrice.empty()) {
            auto* price = dynamic_cast<engine::Dictionary*>(notifications->objectForKey("dressupItem.price"));
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->valueForKey("price"), c.shownPrice);
        }
    }
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, ACategoryListsTheRoomsToolsOfItsCategory) {
    Frosk* scene = showFrosk();
    // The tools are asked for under "kitchen" although the scene is in "kitchenMarket" by then. Of
    // carrot, cake and peas the "veg" shelf keeps carrot and peas in list order, and cake falls
    // out because its category is "sweets".
    ON_CALL(model, getToolsForLocation("kitchen"))
        .WillByDefault(Return(std::list<std::string>{"carrot", "cake", "peas"}));
    ON_CALL(model, getToolCategory("carrot")).WillByDefault(Return("veg"));
    ON_CALL(model, getToolCategory("peas")).WillByDefault(Return("veg"));
    ON_CALL(model, getToolCategory("cake")).WillByDefault(Return("sweets"));
    Recorder recorder{"kitchenMarket.items", "kitchenMarketEnter.end", "vegShelfOpen.end",
                      "kitchenMarketAfterEnter.end"};
    // The market opens its "veg" shelf once its entry timeline has run.
    scene->openKitchenMarket();
    // Opening the market is spread over timelines, so the location, the items and the ".end" posts
    // can be checked only after they have run out.
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "kitchenMarket");
    ASSERT_EQ(recorder.count("kitchenMarket.items"), 1u);
    // Index 1 requires exactly one other recorded post ahead of the items; the shelf must not be
    // filled as the very first thing.
    const auto& message = recorder.posts()[1];
    EXPECT_EQ(message.name, "kitchenMarket.items");
    EXPECT_EQ(message.value("ccbi"), "ccb/CCBs/UI/UI_kitchenMarketInventory.ccbi");
    EXPECT_EQ(message.value("clear"), "1");
    EXPECT_EQ(message.value("filler"), "filler%d");
    auto* items = dynamic_cast<engine::Array*>(message.dictionary->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    // Stops the test on a wrong count, because the two lookups below need indexes 0 and 1 to
    // exist. Their static_cast relies on the entries being dictionaries.
    ASSERT_EQ(items->count(), 2u);
    EXPECT_EQ(static_cast<engine::Dictionary*>(items->objectAtIndex(0))->valueForKey("name"), "carrot");
    EXPECT_EQ(static_cast<engine::Dictionary*>(items->objectAtIndex(1))->valueForKey("name"), "peas");
    // Its "playWhenOpen" timeline and the market's after-entry timeline ran.
    EXPECT_EQ(recorder.count("vegShelfOpen.end"), 1u);
    EXPECT_EQ(recorder.count("kitchenMarketAfterEnter.end"), 1u);
    post("MarketExitButton.pressed");
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, APressSelectsOrBuysInPlace) {
    Frosk* scene = showFrosk();
    engine::Node* inventory = showInventory(scene);
    engine::Node* press = KZLayer::getChildByProperty(inventory, "toolId", "hat1Button");
    ASSERT_NE(press, nullptr);
    // The fields before and after are the tool counts the model reports ahead of and following the
    // purchase, and usable is the expected return value of handleOverlays. The analytics event is
    // kept out of posts, since it is compared separately, and an empty quantityLabel skips the
    // label check.
    struct Case {
        const char* name;
        int before, after;
        bool bought;
        bool usable;
        Names posts;
        std::string event;
        std::string quantityLabel;
    };
    const Names available = {"dressupItem.available", "dressupItem.availablePressed", "dressupItem.selected"};
    // A press returns true just when the tool ends up owned for good, that is with a count of -1.
    // Going from 0 to 1 buys one piece, posts "dressupItem.count" twice and returns false; going
    // from 2 to 3 posts it once and the label reads "3". A refused purchase leaves nothing but the
    // analytics event.
    const Case cases[] = {
        {"owned", -1, -1, false, true, available, "Dressup_Item_Clicked - Already Available", ""},
        {"bought for good",
         0,
         -1,
         true,
         true,
         {"dressupItem.purchased", "dressupItem.count", "dressupItem.available", "dressupItem.available",
          "dressupItem.availablePressed", "dressupItem.availablePressed", "dressupItem.selected",
          "dressupItem.purchased"},
         "Dressup_Item_Clicked - Buy",
         "-1"},
        {"bought one",
         0,
         1,
         true,
         false,
         {"dressupItem.purchased", "dressupItem.count", "dressupItem.count", "dressupItem.quantityPressed",
          "dressupItem.purchased"},
         "Dressup_Item_Clicked - Buy",
         "1"},
        {"bought some",
         2,
         3,
         true,
         false,
         {"dressupItem.purchased", "dressupItem.count", "dressupItem.quantityPressed",
          "dressupItem.purchased"},
         "Dressup_Item_Clicked - Buy",
         "3"},
        {"too poor", 0, 0, false, false, {}, "Dressup_Item_Clicked - NotEnoughCash", ""},
    };
    for (const Case& c : cases) {
        // The first read of the count gives before and later reads give after, which imitates a
        // purchase without a real model. A further read added ahead of the purchase would already
        // see the new count and upset the rows where the two differ. The expectations are verified
        // and cleared at the end of the pass, so calls are counted per row.
        EXPECT_CALL(model, getToolCount("hat1")).WillOnce(Return(c.before)).WillRepeatedly(Return(c.after));
        ON_CALL(model, buyTool("hat1", 0)).WillByDefault(Return(c.bought));
        // This sets how often buyTool may be called, while the ON_CALL above still supplies its
        // answer. An owned tool must not be bought again, but the "too poor" row does expect one
        // attempt, which the model turns down.
        EXPECT_CALL(model, buyTool("hat1", 0)).Times(c.before < 0 ? 0 : 1);
        // The award counts successful purchases, so a refused one must not raise it.
        EXPECT_CALL(model, incrementAwardScore("Shopaholy")).Times(c.bought ? 1 : 0);
        Recorder recorder{"filler.pressed",
                          "dressupItem.available",
                          "dressupItem.availablePressed",
                          "dressupItem.selected",
                          "dressupItem.purchased",
                          "dressupItem.count",
                          "dressupItem.quantityPressed",
                          "logAnalyticsEvent"};
        EXPECT_EQ(scene->handleOverlays(press, "Dressup_Item_Clicked"), c.usable) << c.name;
        Names posts = recorder.names();
        ASSERT_FALSE(posts.empty()) << c.name;
        // The analytics event has to come last. It is checked by its payload and then popped, so
        // that the rest can be compared with the row's own list.
        EXPECT_EQ(posts.back(), "logAnalyticsEvent");
        EXPECT_EQ(recorder.posts().back().value("eventName"), c.event) << c.name;
        posts.pop_back();
        EXPECT_EQ(posts, c.posts) << c.name;
        if (!c.quantityLabel.empty()) {
            // The number sits in a child with tag 1 below the "quantity" overlay. The inventory is
            // shared by all rows, so the label may still hold an earlier row's text, and rows
            // without an expected text leave it alone.
            auto* label = dynamic_cast<engine::Label*>(
                KZLayer::getChildByProperty(inventory, "overlayId", "quantity")->getChildByTag(1));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.quantityLabel) << c.name;
        }
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
    // A filler only reports itself.
    Recorder recorder{"filler.pressed", "logAnalyticsEvent"};
    // A filler has no tool behind it: the press counts as not usable, and unlike the rows above it
    // logs no analytics event.
    EXPECT_FALSE(scene->handleOverlays(KZLayer::getChildByProperty(inventory, "name", "filler1"),
                                       "Dressup_Item_Clicked"));
    EXPECT_EQ(recorder.names(), Names{"filler.pressed"});
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, AnOwnedItemIsPutOnWithItsCategorysNotification) {
    Frosk* scene = showFrosk();
    engine::Node* inventory = showInventory(scene);
    // A count of -1 marks the hat as owned, so the press puts it on instead of buying it.
    ON_CALL(model, getToolCount("hat2")).WillByDefault(Return(-1));
    Recorder recorder{"Hats.inPlace"};
    scene->dressupItemPressed(KZLayer::getChildByProperty(inventory, "toolId", "hat2Button"));
    ASSERT_EQ(recorder.count("Hats.inPlace"), 1u);
    const auto& put = recorder.posts()[0];
    // The notification is named after the category, "Hats" plus ".inPlace", and its payload
    // repeats that name along with the bare category.
    EXPECT_EQ(put.value("notificationId"), "Hats.inPlace");
    EXPECT_EQ(put.value("categoryId"), "Hats");
    EXPECT_EQ(put.value("index"), "1");
    EXPECT_EQ(put.value("undressOnClick"), "");
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, RoomDecorationsGoNewThenSeenThenNewAgainAfterALevelUp) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(1));
    ON_CALL(model, getToolsForLocation("kitchen"))
        .WillByDefault(Return(std::list<std::string>{"plant1", "bottle"}));
    ON_CALL(model, getToolCategory("plant1")).WillByDefault(Return("kitchenDecor"));
    ON_CALL(model, getToolCount("plant1")).WillByDefault(Return(0));
    Frosk* scene = showFrosk();
    // Created after the scene, so whatever is posted while the scene is being built does not count
    // towards the first step.
    Recorder recorder{"roomDecorations.new", "roomDecorations.noNew"};
    struct Step {
        const char* what;
        std::function<void()> act;
        Names posts;
        std::string status;
    };
    // The steps depend on their order, as each starts from the status the one before left behind.
    // Opening the decorations turns "NEW" into "NO-NEW", after which another look posts nothing at
    // all, until the level-up starts the cycle again.
    const Step cycle[] = {
        {"first look", [&] { scene->updateNewRoomDecoration(0); }, {"roomDecorations.new"}, "NEW"},
        {"still new", [&] { scene->updateNewRoomDecoration(0); }, {"roomDecorations.new"}, "NEW"},
        {"opened", [&] { scene->roomDecorationsPressed(nullptr); }, {"roomDecorations.noNew"}, "NO-NEW"},
        {"seen", [&] { scene->updateNewRoomDecoration(0); }, {}, "NO-NEW"},
        {"level-up", [&] { post("LevelUp"); }, {"roomDecorations.new"}, "NEW"},
    };
    for (const Step& step : cycle) {
        // Dropping the earlier posts lets each step be compared with its own notifications alone.
        recorder.clear();
        step.act();
        EXPECT_EQ(recorder.names(), step.posts) << step.what;
        EXPECT_EQ(status("kitchen"), step.status) << step.what;
    }
    // Nothing of the new level: no marker, the status stays unknown.
    KZS::UserDataService::instance()->put("RoomDecorations_kitchen", "");
    // With the status emptied, a look posts "roomDecorations.noNew" again, whereas the stored
    // "NO-NEW" of the "seen" step kept it silent. At level 2 plant1 no longer counts as new.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
    recorder.clear();
    scene->updateNewRoomDecoration(0);
    EXPECT_EQ(recorder.names(), Names{"roomDecorations.noNew"});
    EXPECT_EQ(status("kitchen"), "");
    // A level-up empties every room the decorations name.
    for (const char* room : {"bedroom", "livingroom", "bathroom"}) {
        // A value is stored first so that the empty status after the level-up proves it was
        // cleared and not merely never written.
        KZS::UserDataService::instance()->put(std::string("RoomDecorations_") + room, "NO-NEW");
    }
    post("LevelUp");
    for (const char* room : {"bedroom", "livingroom", "bathroom"}) EXPECT_EQ(status(room), "") << room;
    EXPECT_FALSE(scene->findNewRoomDecorationStatusForLocation("garden"));
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, TheHatDecorationFollowsTheWornHat) {
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    Frosk* scene = showFrosk();
    engine::Node* blorit = scene->getFroskOutlet("_blorit");
    engine::Node* hat = find(scene, "toolId", "hat1");
    ASSERT_NE(hat, nullptr);
    // The hat must start hidden, because a visible hat would by itself hide the decoration in the
    // next check.
    ASSERT_FALSE(hat->isVisible());
    scene->setBlorit("");
    EXPECT_TRUE(blorit->isVisible());
    // Putting the hat on: the decoration takes the hat's look before the hat changes.
    scene->setBlorit("hat1");
    // Naming the hat is enough to hide the decoration, although the hat node is still invisible
    // here. With an empty name, as in the calls before and after, the visibility of the hat node
    // decides.
    EXPECT_FALSE(blorit->isVisible());
    hat->setVisible(true);
    scene->setBlorit("");
    EXPECT_FALSE(blorit->isVisible());
    // The plant target: only in the kitchen, open while the chosen plant shows.
    engine::Node* target = scene->getFroskOutlet("_plantTarget");
    scene->setPlantTarget("");
    // The state is carried by the scale and not by visibility: 1 when no plant is named, 0 for
    // kitchenPlant2.
    EXPECT_EQ(target->getScale(), 1.0f);
    scene->setPlantTarget("kitchenPlant2");
    EXPECT_EQ(target->getScale(), 0.0f);
}

TEST_F(NuzzlepodFroskViewControllerItemsTest, TheTutorialOutfitIsWornWhereTheGarmentsAreKept) {
    Frosk* scene = showFrosk();
    struct Case {
        const char* chosen;
        const char* item;
    };
    // A chosen outfit leads to one particular garment, for example "outfit13" to "outfit13.2". An
    // empty choice and the marker "alreadyUsed" both fall back to "outfit1.1".
    for (const Case& c : {Case{"outfit13", "outfit13.2"}, Case{"outfit14", "outfit14.3"},
                          Case{"", "outfit1.1"}, Case{"alreadyUsed", "outfit1.1"}}) {
        KZS::UserDataService::instance()->put("TutorialSelectedOutfit", c.chosen);
        scene->resetDressupSprites();
        // The choice is read from the local user data, but the worn garment is written to the
        // cloud adapter, as "1" under the garment's name.
        EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get(c.item), "1") << c.chosen;
        // The choice is good for one reset: it is overwritten with the marker, so a later reset
        // takes the fallback from the last row.
        EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("TutorialSelectedOutfit")),
                  "alreadyUsed");
    }
}

}  // namespace
