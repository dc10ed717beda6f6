/*
 * Checks the market: which items it lists, in what order and group, with which labels, and what
 * opening it, buying from it and closing a dialog set off. The scene builds its lists from the
 * mocked model's tools and prices and posts them as "Market.items"; itemsOf turns such a payload
 * into plain rows that can be compared with a written-out list. The fixture gives the kitchen four
 * tools that differ in category, price, currency and count, and the expected lists follow from
 * those values. The tests on the tool shelf and the profile use the same live scene.
 */
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace ondiscene;
using ::testing::_;
using ::testing::Return;

// One market item as the layout sees it: name, index and its notifications with their values.
struct Item {
    std::string name, index;
    std::vector<std::string> notifications;  // "entry" or "entry:key=value", in key order
    // The notifications are compared in order, so two rows match only if both lists are sorted.
    // itemsOf sorts what it reads, and expected rows have to be written in sorted order.
    bool operator==(const Item& other) const {
        return name == other.name && index == other.index && notifications == other.notifications;
    }
};

// Lets GoogleTest print a row in readable form when a comparison fails, for example
// Apple@0[marketItem.selected ].
std::ostream& operator<<(std::ostream& out, const Item& item) {
    out << item.name << "@" << item.index << "[";
    for (const std::string& n : item.notifications) out << n << " ";
    return out << "]";
}

std::vector<Item> itemsOf(const engine::Dictionary* payload) {
    std::vector<Item> result;
    // A null payload, a missing "items" entry or one that is not an array all end as a null
    // pointer here, and the result is then an empty list.
    auto* items = payload ? dynamic_cast<engine::Array*>(payload->objectForKey("items")) : nullptr;
    for (std::size_t i = 0; items && i < items->count(); ++i) {
        auto* item = static_cast<engine::Dictionary*>(items->objectAtIndex(i));
        Item row{item->valueForKey("name"), item->valueForKey("index"), {}};
        // Unlike the items, the notifications are used without a null check, so each item in a
        // payload must carry that dictionary, even if it is empty.
        auto* notifications = static_cast<engine::Dictionary*>(item->objectForKey("notifications"));
        for (const std::string& key : notifications->allKeys()) {
            auto* values = static_cast<engine::Dictionary*>(notifications->objectForKey(key));
            // The entry name is followed by its values: marketItem.price with the field price =
            // 12,000 becomes "marketItem.price:price=12,000". An entry without values stays a bare
            // name.
            std::string text = key;
            for (const std::string& field : values->allKeys())
                text += ":" + field + "=" + values->valueForKey(field);
            row.notifications.push_back(text);
        }
        // Sorting makes the rows independent of the order in which the dictionary returns its
        // keys.
        std::sort(row.notifications.begin(), row.notifications.end());
        result.push_back(row);
    }
    return result;
}

class OndiMarketTest : public OndiTopicSceneTest {
protected:
    void SetUp() override {
        // The base set-up runs first because later ON_CALL rules take precedence, so the values
        // below win over any defaults it gives the same calls.
        OndiTopicSceneTest::SetUp();
        ON_CALL(model, getToolsForLocation("kitchen"))
            .WillByDefault(Return(std::list<std::string>{"Bottle", "Soap", "Cream", "Apple"}));
        // The four tools cover the cases: Bottle has a price and none in stock, Apple has three in
        // stock and no price, Soap has no category and a count of -1, which stands for owned for
        // good, and Cream is priced in Gems.
        category("Bottle", "Food", 12000, "Coins", 0);
        category("Apple", "Food", 0, "Coins", 3);
        category("Soap", "", 50, "Coins", -1);
        category("Cream", "Care", 30, "Gems", 0);
    }

    void category(const std::string& tool, const std::string& category, int price,
                  const std::string& currency, int count) {
        ON_CALL(model, getToolCategory(tool)).WillByDefault(Return(category));
        // The price is the same for any second argument, so the tests do not depend on what the
        // scene passes there.
        ON_CALL(model, getToolPrice(tool, _)).WillByDefault(Return(price));
        ON_CALL(model, getToolPriceCurrency(tool)).WillByDefault(Return(currency));
        ON_CALL(model, getToolCount(tool)).WillByDefault(Return(count));
    }

    // The room's tool buttons, bare (no overlays).
    static void addTools(Ondi* scene, std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            KZNode* tool = KZNode::create();
            tool->setProperty("toolId", engine::String::create(id));
            // The scene reads its room tools from this layer, so a test has to add the buttons
            // before it builds the room's list.
            scene->getOutlet("_tools")->addChild(tool);
        }
    }

    static std::vector<Item> lastItems(const Recorder& recorder) {
        // Returns the rows of the newest post. With nothing recorded the list is empty, so the
        // comparison fails cleanly instead of reading back() of an empty list.
        return recorder.posts().empty() ? std::vector<Item>{}
                                        : itemsOf(recorder.posts().back().dictionary.get());
    }
};

TEST_F(OndiMarketTest, TheRoomListPutsTheSelectedCategoryFirstWithOneIndexPerGroup) {
    Ondi* scene = showOndi();
    addTools(scene, {"Bottle", "Soap", "Cream", "Apple"});
    Recorder recorder{"Market.items"};
    scene->setSelectedMarketItem("Apple");
    scene->buildMarketItems("kitchen", "");
    // Apple is selected, so its category Food moves to the front as group 0, and Bottle shares
    // that index and stays ahead of Apple as in the model's list. Soap and Cream follow as groups
    // 1 and 2. Price and currency appear where the count is 0, the count of -1 gives "available",
    // and Apple with three in stock shows neither.
    const std::vector<Item> golden = {
        {"Bottle", "0", {"marketItem.Coins", "marketItem.price:price=12,000"}},
        {"Apple", "0", {"marketItem.selected"}},
        {"Soap", "1", {"marketItem.available"}},
        {"Cream", "2", {"marketItem.Gems", "marketItem.price:price=30"}},
    };
    EXPECT_EQ(lastItems(recorder), golden);
    EXPECT_EQ(recorder.posts().back().value("updateOnly"), "0");
    EXPECT_EQ(recorder.posts().back().value("ccbi"), Ondi::kMarketItemsCcbi);
    EXPECT_EQ(scene->getSelectedMarketItem(), "") << "a build forgets the selection";
    // A selected tool without a category stands alone at -1.
    scene->setSelectedMarketItem("Soap");
    // The selection is set again because the build before cleared it.
    scene->buildMarketItems("kitchen", "");
    EXPECT_EQ(lastItems(recorder)[0], (Item{"Soap", "-1", {"marketItem.available", "marketItem.selected"}}));
}

TEST_F(OndiMarketTest, TheGlobalListRunsOverItsRoomsAndLeavesOutWhatIsOwnedForGood) {
    Ondi* scene = showOndi();
    ON_CALL(model, getToolsForLocation("bathroom")).WillByDefault(Return(std::list<std::string>{"Sponge"}));
    category("Sponge", "", 10, "Coins", 2);
    Recorder recorder{"Market.items"};
    std::vector<std::string> rooms = {"bathroom", "kitchen"};
    scene->buildGlobalMarketItems("kitchen", rooms);
    // Here each item has an index of its own, from 0 to 3. Soap is missing because its count is
    // -1. Sponge shows its price although two are in stock, unlike in the room list, and Apple,
    // priced 0, shows its count alone. The kitchen's items come before the bathroom's although the
    // rooms are passed the other way round.
    const std::vector<Item> golden = {
        {"Cream", "0", {"marketItem.Gems", "marketItem.count0", "marketItem.price:price=30"}},
        {"Bottle", "1", {"marketItem.Coins", "marketItem.count0", "marketItem.price:price=12,000"}},
        {"Apple", "2", {"marketItem.count:count=3"}},
        {"Sponge", "3", {"marketItem.Coins", "marketItem.count:count=2", "marketItem.price:price=10"}},
    };
    EXPECT_EQ(lastItems(recorder), golden);
}

TEST_F(OndiMarketTest, GardenItemsShowTheirProfitAndGrowthTime) {
    // Only the largest unit is kept: 5400 seconds are one and a half hours and give "1h ". Hours
    // and minutes end in a space, seconds do not. The limits are inclusive, so 60 is "1m " and 59
    // is "59s", and a negative time falls through to seconds.
    const std::pair<int, const char*> times[] = {{5400, "1h "}, {3600, "1h "}, {600, "10m "}, {60, "1m "},
                                                 {59, "59s"},   {0, "0s"},     {-4, "-4s"}};
    for (const auto& t : times) EXPECT_EQ(Ondi::growthTimeText(t.first), t.second) << t.first;
    Ondi* scene = showOndi();
    moveTo(scene, "garden");
    ON_CALL(model, getToolsForLocation("garden")).WillByDefault(Return(std::list<std::string>{"Carrot"}));
    category("Carrot", "", 0, "Coins", 0);
    ON_CALL(model, getToolPlotOutComePrice("Carrot")).WillByDefault(Return(1500));
    ON_CALL(model, getToolPlotOutComeCurrency("Carrot")).WillByDefault(Return("Gems"));
    ON_CALL(model, getToolPlotTime("Carrot")).WillByDefault(Return(5400));
    addTools(scene, {"Carrot"});
    Recorder recorder{"Market.items"};
    scene->buildMarketItems("garden", "");
    // The profit of 1500 is grouped as 1,500 and followed by "#". With a price of 0 no price entry
    // is expected.
    EXPECT_EQ(lastItems(recorder),
              (std::vector<Item>{
                  {"Carrot", "0", {"marketItem.profit:profit=1,500#", "marketItem.time:time=1h "}}}));
}

TEST_F(OndiMarketTest, TwoLaunchesOpenTheMarketOnceAndBuildItHalfASecondLater) {
    // The panel has to carry the name "kitchen", since the check at the end searches the side
    // panel's children by that property.
    writeAsset(
        "ccb/CCBs/UI/UI_kitchenSidePanel.ccbi",
        R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "kitchen"}]}})");
    Ondi* scene = showOndi();
    addTools(scene, {"Bottle"});
    Recorder recorder{"Market.kitchen", "Market.items", "logAnalyticsEvent", "setAppPopupContext"};
    scene->openKitchenMarket();
    // The second call arrives while the first launch is still pending, and must add neither a
    // second opening nor a second analytics event.
    scene->openKitchenMarket();
    EXPECT_TRUE(scene->isMarketLaunching());
    EXPECT_EQ(recorder.count("Market.kitchen"), 1u);
    std::size_t opened = 0;
    // The comparison yields 0 or 1, so the sum counts the opening events among everything that was
    // recorded.
    for (const auto& p : recorder.posts()) opened += p.value("eventName") == "Market_Dialog_Opened";
    EXPECT_EQ(opened, 1u);
    EXPECT_EQ(recorder.count("Market.items"), 0u);
    // The list is built half a second after the launch. None may exist before this wait, and
    // exactly one after it.
    wait(0.6);
    EXPECT_EQ(recorder.count("Market.items"), 1u);
    EXPECT_FALSE(scene->isMarketLaunching());
    EXPECT_NE(KZLayer::getChildByProperty(scene->getOutlet("_sidePanel"), "name", "kitchen"), nullptr)
        << "the room's side panel comes with the items";
}

TEST_F(OndiMarketTest, BuyingAnItemEndsByItsOutcome) {
    struct Case {
        const char* tool;
        bool bought;
        const char* label;               // the click event's name, "" when none is logged
        std::vector<std::string> posts;  // besides the analytics
    };
    // Soap, with its count of -1, is already owned, so its list is simply rebuilt. Bottle is the
    // one purchase the model accepts, which brings two mission updates and two list refreshes.
    // Cream is refused and leads to the store.
    const Case cases[] = {
        {"Soap", false, "Market_Item_Clicked - Already Available", {"Market.items", "Soap.bought"}},
        {"Bottle",
         true,
         "Market_Item_Clicked - Buy",
         {"missionUpdate", "missionUpdate", "Market.items", "Market.items", "marketItem.baught",
          "Bottle.bought"}},
        {"Cream", false, "Market_Item_Clicked - Store", {"Cream.bought"}},
    };
    Ondi* scene = showOndi();
    addTools(scene, {"Bottle", "Soap", "Cream"});
    ON_CALL(model, buyTool("Bottle", 0)).WillByDefault(Return(true));
    for (const Case& c : cases) {
        KZNode* cell = KZNode::create();
        // The tool's name sits on the cell, while the handler receives the button inside it, so it
        // has to go through the button's parent.
        cell->setProperty("name", engine::String::create(c.tool));
        engine::Node* button = engine::Node::create();
        cell->addChild(button);
        scene->getView()->addChild(cell);
        Recorder recorder{"Market.items", "missionUpdate", "marketItem.baught",
                          std::string(c.tool) + ".bought", "logAnalyticsEvent"};
        scene->buyMarketItemPressed(button);
        std::vector<std::string> posts, labels;
        for (const auto& p : recorder.posts()) {
            // Analytics events are split off so that the order of the other posts can be compared
            // exactly.
            if (p.name == "logAnalyticsEvent")
                labels.push_back(p.value("eventName"));
            else
                posts.push_back(p.name);
        }
        EXPECT_EQ(posts, c.posts) << c.tool;
        // The store's own dialog may log its opening first.
        EXPECT_NE(std::find(labels.begin(), labels.end(), c.label), labels.end()) << c.tool;
        if (c.bought) {
            EXPECT_EQ(recorder.posts()[0].value("type"), "Purchase");
            EXPECT_EQ(recorder.posts()[0].value("category"), "Food");
            // The room market refreshes the bought tool in its group.
            EXPECT_EQ(itemsOf(recorder.posts()[3].dictionary.get())[0].index, "0");
            EXPECT_EQ(recorder.posts()[3].value("updateOnly"), "1");
        }
    }
}

TEST_F(OndiMarketTest, ClosingADialogReloadsOnlyTheShelfOnTheStage) {
    // The shelf file names its own path in $toolSliderPath, so the scene can load the same file
    // again. The member entry is what fills the scene's _toolSlider.
    writeAsset("ccb/test/shelf.ccbi",
               R"({"root": {"class": "KZSubLayer", "member": {"name": "_toolSlider"}, "properties": [)"
               R"({"name": "$toolSliderPath", "type": "string", "value": "ccb/test/shelf.ccbi"}]}})");
    Ondi* scene = showOndi();
    moveTo(scene, "kitchen");
    engine::Node* tools = KZNode::create();
    // The test keeps its own reference, because the node is taken off its parent further down and
    // still used after that. The release at the end balances it.
    tools->retain();
    scene->getView()->addChild(tools);
    scene->tryLoadLayer(tools, "ccb/test/shelf.ccbi", 0, false, false);
    KZSubLayer* first = scene->getToolSlider();
    ASSERT_NE(first, nullptr);
    // A position other than the default shows whether the new shelf takes over the place of the
    // old one.
    first->setPosition(10, 20);
    scene->CloseDialogPressed(nullptr);
    KZSubLayer* second = scene->getToolSlider();
    ASSERT_NE(second, first) << "a fresh shelf in its place";
    // The parent, the position and a child count of one together show that the old shelf was
    // replaced and not joined by a second.
    EXPECT_EQ(second->getParent(), tools);
    EXPECT_EQ(second->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(tools->getChildrenCount(), 1u);
    // The room's tools go: the shelf is kept off the stage and a later close leaves it there.
    tools->removeFromParent();
    scene->CloseDialogPressed(nullptr);
    EXPECT_EQ(scene->getToolSlider(), second);
    EXPECT_EQ(second->getParent(), tools);
    EXPECT_EQ(tools->getChildrenCount(), 1u);
    tools->release();
}

TEST_F(OndiMarketTest, TheProfileShowsThePetsNameLevelAndAge) {
    Ondi* scene = showOndi();
    ON_CALL(model, getCharacterName()).WillByDefault(Return("Pim"));
    ON_CALL(model, getAgeString()).WillByDefault(Return("3 days"));
    Recorder recorder{"Profile.data", "Profile.kitchen", "characterState0"};
    scene->profilePressed(nullptr);
    EXPECT_TRUE(scene->isProfileOpen());
    // An assert, since the lines below read the first post's values. The data has to be sent
    // before the dialog's own notification.
    ASSERT_EQ(recorder.names(),
              (std::vector<std::string>{"Profile.data", "Profile.kitchen", "characterState0"}));
    EXPECT_EQ(recorder.posts()[0].value("name"), "Pim");
    EXPECT_EQ(recorder.posts()[0].value("level"), "Level 2");
    EXPECT_EQ(recorder.posts()[0].value("age"), "3 days");
    scene->onCloseProfileDialogPressed(KZS::NotificationData());
    EXPECT_FALSE(scene->isProfileOpen());
}

}  // namespace
