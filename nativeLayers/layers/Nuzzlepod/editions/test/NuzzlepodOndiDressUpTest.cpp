/*
 * Checks the dress-up side of an Ondi scene: previews with prices, putting items on, switching
 * linked categories, resetting stored garments and dressing by room. The fixture writes a side
 * panel with two hats, loads it into the scene, and the tests press those nodes. The scene answers
 * mostly with notifications, so a Recorder checks their names, order and payload. Purchases are
 * caught by a subclass of the scene, and stored garments are read back from the cloud store.
 */
#include <list>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/DressupHelper.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"

namespace {

using namespace onditest;
using ::testing::_;
using ::testing::Return;

// An Ondi scene that records the preview purchases it is asked for.
struct BuyingOndi : Ondi {
    using Ondi::Ondi;
    // Takes the place of the real purchase, so a test can count what was asked for without buying.
    void buyPreviewMarketItemPressed(engine::Node* node, const std::string& toolId) override {
        bought.emplace_back(node, toolId);
    }
    // The nodes are plain pointers and may be gone once the side panel is unloaded; the tests read
    // just the tool ids.
    std::vector<std::pair<engine::Node*, std::string>> bought;
};

class OndiDressUpTest : public OndiSceneTest {
protected:
    void SetUp() override {
        OndiSceneTest::SetUp();
        // The hats differ in their index and in undressOnClick, which the red one alone carries.
        // Their parent holds the category, so the item nodes themselves do not name it.
        const std::string items =
            node("KZPressableNode", prop("toolId", "RedHat") + "," + number("index", "int", "3") + "," +
                                        flag("undressOnClick", true)) +
            "," + node("KZPressableNode", prop("toolId", "BlueHat") + "," + number("index", "int", "4"));
        writeAsset("ccb/CCBs/UI/UI_kitchenSidePanel.ccbi",
                   subLayer("kitchen", node("KZNode", prop("categoryId", "Hats"), items)));
        // The panel's asset has to be written before this point, because loadSidePanel reads it.
        scene = showOndi<BuyingOndi>();
        scene->loadSidePanel();
    }

    // Searches the scene anew at each call, so no test holds on to a node of a panel that may have
    // been unloaded.
    engine::Node* item(const std::string& id) { return find(scene, "toolId", id); }

    static engine::Array* strings(std::initializer_list<const char*> texts) {
        engine::Array* array = engine::Array::create();
        for (const char* text : texts) array->addObject(engine::String::create(text));
        return array;
    }

    BuyingOndi* scene = nullptr;
};

TEST_F(OndiDressUpTest, PriceTextsCarryGroupsAndTheCurrencyGlyph) {
    struct Case {
        int price;
        const char* currency;
        const char* text;
    };
    // The last character tells the currency, "$" for coins and "#" for gems. A zero price is
    // written out, and 12000 gets a comma after its thousands.
    for (const Case& c : {Case{0, "Coins", "0$"}, Case{0, "Gems", "0#"}, Case{12000, "Coins", "12,000$"},
                          Case{12000, "Gems", "12,000#"}}) {
        EXPECT_EQ(Ondi::dressupPriceText(c.price, c.currency), c.text) << c.price << c.currency;
    }
    ON_CALL(model, getToolPrice("BlueHat", 0)).WillByDefault(Return(12000));
    ON_CALL(model, getToolPriceCurrency("BlueHat")).WillByDefault(Return("Gems"));
    Recorder recorder{"previewDressCharacter", "DressupPreviewPurchaseButtonShow", "categoryIdHats.press"};
    scene->dressupItemPreviewPressed(item("BlueHat"));
    // The order is part of the check, and the posts are read by position below. An ASSERT keeps a
    // short list from being indexed.
    ASSERT_EQ(recorder.names(),
              (std::vector<std::string>{"previewDressCharacter", "DressupPreviewPurchaseButtonShow",
                                        "categoryIdHats.press"}));
    const auto& preview = recorder.posts()[0];
    // The category comes from the node around the item, the tool and index from the item itself.
    EXPECT_EQ(preview.value("categoryId"), "Hats");
    EXPECT_EQ(preview.value("toolId"), "BlueHat");
    EXPECT_EQ(preview.value("index"), "4");
    EXPECT_EQ(recorder.posts()[1].value("dressupPrice"), "12,000#");
}

TEST_F(OndiDressUpTest, PuttingAnItemOnTellsItsCategoryAndSwitchesTheLinkedOnes) {
    ON_CALL(model, hasDressupSwitchCategory("Hats")).WillByDefault(Return(true));
    ON_CALL(model, getDressupSwitchCategories("Hats")).WillByDefault(Return(strings({"Wigs", "Caps"})));
    // An observer that keeps the payload it was given sees the category it was sent for.
    std::vector<engine::Dictionary*> kept;
    // Holds the very dictionaries that were sent. If the scene reused one for both categories, the
    // first entry would read "Caps" by the time it is checked.
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    for (const char* name : {"SwitchCategoryWigs", "SwitchCategoryCaps"}) {
        centre->addObserver(name, &kept, [&kept](const std::string&, const KZS::NotificationData& data) {
            // The payload has to outlive the notification, so it is retained here and released
            // after the checks.
            data.dictionary->retain();
            kept.push_back(data.dictionary);
        });
    }
    Recorder recorder{"Hats.inPlace"};
    EXPECT_CALL(model, saveCloudInstance()).Times(::testing::AtLeast(1));
    scene->dressupItemPressed(item("RedHat"));
    // The address of the vector is the observer's key. Removing it keeps later posts from writing
    // to the list.
    centre->removeObserver(&kept);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "Hats.inPlace");
    EXPECT_EQ(recorder.posts()[0].value("index"), "3");
    // The item's own flag travels along in the payload; only its presence is checked.
    EXPECT_NE(recorder.posts()[0].dictionary->objectForKey("undressOnClick"), nullptr);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->valueForKey("categoryId"), "Wigs");
    EXPECT_EQ(kept[0]->valueForKey("notificationId"), "SwitchCategoryWigs");
    EXPECT_EQ(kept[1]->valueForKey("categoryId"), "Caps");
    for (engine::Dictionary* payload : kept) payload->release();
    // No switch categories: nothing is switched.
    ON_CALL(model, getDressupSwitchCategories("Hats")).WillByDefault(Return(strings({})));
    Recorder none{"SwitchCategoryWigs", "SwitchCategoryCaps"};
    // Called directly, since with an empty list there is no need to press an item again.
    scene->handleDressupSwitch("Hats");
    EXPECT_TRUE(none.names().empty());
}

TEST_F(OndiDressUpTest, AResetRemovesTheEightGarmentKeysOfEveryDressUpTool) {
    ON_CALL(model, getToolsForLocation("dressup"))
        .WillByDefault(Return(std::list<std::string>{"RedHat", "Shirt"}));
    KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
    // The sofa is not among the dress-up tools, so its keys show that the reset keeps to the
    // model's list.
    for (const char* tool : {"RedHat", "Shirt", "Sofa"}) {
        // Keys 0 to 9 are written, one more on either side than the reset removes, so a range that
        // is too wide fails as well.
        for (int i = 0; i <= 9; ++i) cloud->put(std::string(tool) + "." + std::to_string(i), "1", false);
    }
    cloud->save();
    scene->resetDressupSprites();
    // Reads the store again, so the removal must have been saved and not just made in memory.
    cloud->reload();
    for (const char* tool : {"RedHat", "Shirt"}) {
        for (int i = 0; i <= 9; ++i) {
            // Keys 1 to 8 go, which is eight per tool. A removed key reads as an empty text, while
            // 0 and 9 keep their "1".
            const bool removed = i >= 1 && i <= 8;
            EXPECT_EQ(cloud->get(std::string(tool) + "." + std::to_string(i)), removed ? "" : "1")
                << tool << i;
        }
    }
    EXPECT_EQ(cloud->get("Sofa.1"), "1");
}

TEST_F(OndiDressUpTest, RoomsDressUndressOrLeaveThePetAlone) {
    struct Case {
        const char* room;
        std::vector<std::string> posts;
        int spotReloads;
    };
    // The bathroom and clinic dress the pet first and then undress it, and they alone reload the
    // spots. The celebration leaves the pet as it is.
    const Case cases[] = {
        {"celebrate", {}, 0},
        {"kitchen", {"dressCharacter"}, 0},
        {"bathroom", {"dressCharacter", "undressCharacter"}, 1},
        {"clinic", {"dressCharacter", "undressCharacter"}, 1},
    };
    for (const Case& c : cases) {
        Recorder recorder{"dressCharacter", "undressCharacter"};
        // Both spot calls must come the same number of times; the zero cases rule out a needless
        // reload.
        EXPECT_CALL(model, activateSpots()).Times(c.spotReloads);
        EXPECT_CALL(model, reloadSpots()).Times(c.spotReloads);
        scene->handleDressUp(c.room);
        EXPECT_EQ(recorder.names(), c.posts) << c.room;
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(OndiDressUpTest, TheShirtsHideInTheSalonOnceTheCapeIsSeen) {
    writeAsset("ccb/test/shirts.ccbi",
               subLayer("shirts", node("KZNode", "", node("KZSprite", ""), member("_dressupShirts")) + "," +
                                      node("KZNode", "", "", member("_barberCape"))));
    scene->tryLoadLayer(scene->getOutlet("_pet"), "ccb/test/shirts.ccbi", 0, false, false);
    // The first child of the loaded layer is the node bound to _dressupShirts.
    engine::Node* shirts = scene->getOutlet("_pet")->getChildren()[0]->getChildren()[0];
    for (const char* room : {"hairSalon", "kitchen"}) {
        // The room is given by name, and the kitchen comes second so that the shirts have to come
        // back after being hidden.
        scene->handleDressUpShirtsNode(room);
        EXPECT_EQ(shirts->isVisible(), std::string(room) != "hairSalon") << room;
    }
}

TEST_F(OndiDressUpTest, APreviewIsBoughtOnlyWhileItsItemIsOnTheStage) {
    Recorder recorder{"DressupPreviewPurchaseButtonHide"};
    // Nothing is previewed yet, so the touch must not lead to a purchase.
    post("dressupPreviewTouched");
    EXPECT_TRUE(scene->bought.empty());
    scene->dressupItemPreviewPressed(item("BlueHat"));
    post("dressupPreviewTouched");
    ASSERT_EQ(scene->bought.size(), 1u);
    EXPECT_EQ(scene->bought[0].second, "BlueHat");
    // The room's side panel goes with the room; the preview goes with it.
    scene->dressupItemPreviewPressed(item("BlueHat"));
    // The second preview is still open when its panel goes. The step after it lets the removal
    // take effect before the touch.
    scene->tryUnloadLayer(scene->getOutlet("_sidePanel"), "kitchen");
    steps(1);
    post("dressupPreviewTouched");
    EXPECT_EQ(scene->bought.size(), 1u);
    // Three touches and one purchase: the button is hidden even when there is nothing to buy.
    EXPECT_EQ(recorder.count("DressupPreviewPurchaseButtonHide"), 3u);
}

TEST_F(OndiDressUpTest, ABoughtItemIsPutOnForGoodWithItsSwitches) {
    ON_CALL(model, getDressupSwitchCategories("Hats")).WillByDefault(Return(strings({"Wigs"})));
    Recorder recorder{"Hats.inPlace", "DressupPreviewPurchaseButtonHide", "SwitchCategoryWigs"};
    scene->setDressupItem(item("BlueHat"));
    // The item goes on first, then the purchase button hides, then the linked category switches.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Hats.inPlace", "DressupPreviewPurchaseButtonHide",
                                                          "SwitchCategoryWigs"}));
    EXPECT_EQ(recorder.posts()[0].value("makeVisible"), "true");
    EXPECT_EQ(recorder.posts()[0].value("toolId"), "BlueHat");
    // Marks the switch as a real one and not part of a preview.
    EXPECT_EQ(recorder.posts()[2].value("previewDressCharacter"), "false");
    // A limit on dress-up notifications must not be left behind, or it would affect later ones.
    EXPECT_FALSE(DressupHelper::instance()->isDressupNotificationLimited());
}

TEST_F(OndiDressUpTest, TheDressUpHelpShiftsTheButtonsBackFirst) {
    // Moves the tool buttons away from their place, which the help has to undo.
    scene->nextToolsPressed(nullptr);
    wait(0.5);
    ASSERT_FALSE(scene->areToolButtonsInPlace());
    scene->callMenuHandlerNamed("dressupHelpPressed", nullptr);
    EXPECT_TRUE(scene->areToolButtonsInPlace());
    EXPECT_TRUE(scene->isAnimationRunning("toolButtonsShiftBack"));
    // The help waits for the buttons to arrive, so right after the press it is not yet the current
    // animation.
    EXPECT_NE(scene->getCurrentHelpAnimation(), "dressupHelpTool");
    wait(1.1);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "dressupHelpTool");
    // With a category panel open the help explains the category, and the animation has another
    // name.
    scene->showCategoryPanel("Hats");
    scene->dressupHelpPressed(nullptr);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "dressupHelpCategory");
}

TEST_F(OndiDressUpTest, VisualStatePostsNameTheStateAndTheRoom) {
    Recorder recorder{"character.state0.kitchen.changed", "character.anystate.kitchen.changed",
                      "spaTowelVSOn", "baberCapeVSOn"};
    post("visualChange.start");
    // Without the cape this posts nothing; the same notification counts after the cape is put on.
    post("spa.visualStateChanged");
    scene->setCapeOn(true);
    post("spa.visualStateChanged");
    post("hairSalon.visualStateChanged");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"character.state0.kitchen.changed",
                                                          "character.anystate.kitchen.changed",
                                                          "spaTowelVSOn", "baberCapeVSOn"}));
    // The number of the visual state goes straight into the file's name.
    EXPECT_EQ(scene->getVisualStateFileName(3), "ccb/CCBs/babyTimelines/baby_timelines_3.ccbi");
}

}  // namespace
