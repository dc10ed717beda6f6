/*
 * Follows influences and tools through a CareEdition scene, from the notification or call that
 * brings them to the counters, bars, sprites and mission updates they lead to. The model is a
 * mock, so a changed need or balance is set by hand before the notification that makes the scene
 * read it. Tests that need outlets or a running header show the scene, and the others just create
 * it. The later tests cover dress-up items, tints, market shortcuts and the loading of a room's
 * tools.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace {

using scenetest::CareEdition;
using scenetest::needBar;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Builds the payload from key and text pairs. Numbers are passed as text too, since each value is
// wrapped in an engine::String.
void post(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> fields) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& field : fields) payload->setObject(engine::String::create(field.second), field.first);
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

class NuzzlepodViewControllerInfluencesTest : public scenetest::PetSceneTest {
protected:
    CareEdition* showCareScene() {
        CareEdition* scene = CareEdition::create(model);
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }
};

TEST_F(NuzzlepodViewControllerInfluencesTest, AnAppliedInfluenceMovesTheCountersOrTheNeedBars) {
    CareEdition* scene = showCareScene();
    scene->moveTo("kitchen");
    KZProgressBar* hunger = needBar("Hunger", 40);
    // Makes the bar known to the scene, as for a node that has finished entering. The bar is not
    // in the scene's tree, so this is how the scene finds it.
    scene->notifyNodeEnterTransitionDidFinish(hunger);
    // The mock changes nothing by itself, so the need after the influence is given here: 40 on the
    // bar plus the 15 posted below makes 55.
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(55));
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(3));
    Recorder recorder{"missionUpdate"};

    post("ApplyInfluence", {{"influenceeId", "Hunger"}, {"influenceValue", "15"}});
    EXPECT_EQ(hunger->getPercentage(), 55);
    EXPECT_TRUE(recorder.posts().empty()) << "a need counts for no currency mission";

    // The value of 3 returns as the mission's "times", and the counter shows the 3 Gems that the
    // model reports.
    post("ApplyInfluence", {{"influenceeId", "Gems"}, {"influenceValue", "3"}});
    ASSERT_EQ(recorder.posts().size(), 1u);
    const auto& update = recorder.posts()[0];
    EXPECT_EQ(update.value("type"), "Currency");
    EXPECT_EQ(update.value("toolId"), "Gems");
    EXPECT_EQ(update.value("scene"), "kitchen");
    EXPECT_EQ(update.value("category"), "Influence");
    EXPECT_EQ(update.value("times"), "3");
    EXPECT_EQ(scene->getCurrencyViewValue("Gems"), 3);

    // Experience is read from the model as well: the result is its 35 and not the 5 in the
    // payload.
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(35));
    post("ApplyInfluence", {{"influenceeId", "xp"}, {"influenceValue", "5"}});
    EXPECT_EQ(scene->getLastXpPercentage(), 35);
}

TEST_F(NuzzlepodViewControllerInfluencesTest, ACreatedInfluenceFliesFromTheHeaderAndANeedOneHasNoSprite) {
    writePng("icons/coin.png", 40, 40);
    CareEdition* scene = showCareScene();
    auto* coins = static_cast<KZSprite*>(scene->getOutlet("_currencyInfluence"));
    ASSERT_NE(coins, nullptr);
    // The coin node takes its texture from a picture written by the test, so that a coin influence
    // has something to show.
    engine::Sprite* picture = engine::Sprite::create("icons/coin.png");
    coins->setTexture(picture->getTexture());
    coins->setTextureRect(picture->getTextureRect());
    engine::Node* header = scene->getOutlet("_header");
    // Counted anew at each call, by type, because the header holds other nodes as well.
    auto sprites = [header] {
        int count = 0;
        for (engine::Node* child : header->getChildren())
            count += dynamic_cast<InfluenceSprite*>(child) != nullptr;
        return count;
    };
    Recorder recorder{"logAnalyticsEvent"};
    KZNode* lamp = KZNode::create();
    lamp->setProperty("coins", 15);
    scene->getView()->addChild(lamp);
    // Makes the lamp the source of the next coins before the influences are posted.
    scene->generateCoinsForTouchedNode(lamp);
    post("CreateInfluence",
         {{"influenceId", "1"}, {"influenceeId", "Hunger"}, {"influenceValue", "4"}, {"influenceSize", "0"}});
    // No sprite also means no analytics event: the one event recorded in this test belongs to the
    // coins.
    EXPECT_EQ(sprites(), 0) << "a need has no sprite in this scene";
    EXPECT_TRUE(recorder.posts().empty());
    post("CreateInfluence",
         {{"influenceId", "2"}, {"influenceeId", "Coins"}, {"influenceValue", "15"}, {"influenceSize", "1"}});
    EXPECT_EQ(sprites(), 1);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "Influence_Created");
    EXPECT_EQ(recorder.posts()[0].value("Influence_Value"), "15");
}

TEST_F(NuzzlepodViewControllerInfluencesTest, OnlyAConsumptionTheModelMadeAdvancesTheMissions) {
    CareEdition* scene = CareEdition::create(model);
    scene->moveTo("bathroom");
    ON_CALL(model, getToolCategory("soap")).WillByDefault(Return("Soaps"));
    Recorder recorder{"missionUpdate"};
    // The two answers are used in order: 0 for a consumption that failed, 1 for one that was made.
    // The amount of 3 is passed on to the model and returns as the mission's "times".
    EXPECT_CALL(model, consumeTool("soap", ConsumeNeedImmediateXpDeferred, 3))
        .WillOnce(Return(0))
        .WillOnce(Return(1));
    EXPECT_FALSE(scene->consumeTool("soap", 3));
    EXPECT_TRUE(recorder.posts().empty());
    EXPECT_TRUE(scene->consumeTool("soap", 3));
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("type"), "Consume");
    EXPECT_EQ(recorder.posts()[0].value("scene"), "bathroom");
    EXPECT_EQ(recorder.posts()[0].value("category"), "Soaps");
    EXPECT_EQ(recorder.posts()[0].value("times"), "3");
}

TEST_F(NuzzlepodViewControllerInfluencesTest, TheInfluenceLookIsChosenByXpThenCoinsThenGems) {
    CareEdition* scene = showCareScene();
    KZSprite* xp = static_cast<KZSprite*>(scene->getOutlet("_xpInfluence"));
    KZSprite* coins = static_cast<KZSprite*>(scene->getOutlet("_currencyInfluence"));
    KZSprite* gems = static_cast<KZSprite*>(scene->getOutlet("_gemsInfluence"));
    ASSERT_TRUE(xp && coins && gems);
    // The mixed ids show the order of the checks: "xpCoins" gives the xp look although it names
    // Coins too, and "CoinsGems" gives the coins look. An id that names none of the three, such as
    // "Hunger", gives null.
    const std::pair<const char*, KZSprite*> cases[] = {{"xp", xp},           {"Coins", coins},
                                                       {"Gems", gems},       {"xpCoins", xp},
                                                       {"CoinsGems", coins}, {"Hunger", nullptr}};
    for (const auto& c : cases) EXPECT_EQ(scene->getInfluenceSprite(c.first), c.second) << c.first;
}

TEST_F(NuzzlepodViewControllerInfluencesTest, SpotsRestInTheCareRoomsAndAreShownWithTheirLevel) {
    CareEdition* scene = CareEdition::create(model);
    // Six rooms are visited, but the bathroom, the clinic, the spa and petCare must leave the
    // model alone, so just the kitchen and the garden make the two calls.
    EXPECT_CALL(model, activateSpots()).Times(2);
    for (const char* room : {"bathroom", "clinic", "spa", "petCare", "kitchen", "garden"}) {
        scene->moveTo(room);
        scene->activateSpots();
    }
    // The spot's level is added to the second notification's name, so level 2 posts showMouthDirt
    // first and showMouthDirt2 after it.
    ON_CALL(model, getSpotLevel("MouthDirt")).WillByDefault(Return(2));
    Recorder recorder{"showMouthDirt", "showMouthDirt2"};
    post("ActivateSpot", {{"spotId", "MouthDirt"}});
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"showMouthDirt", "showMouthDirt2"}));
}

TEST_F(NuzzlepodViewControllerInfluencesTest, TappedSceneryWithCoinsGeneratesThemAfterThePlaygroundTutorial) {
    CareEdition* scene = CareEdition::create(model);
    KZNode* lamp = KZNode::create();
    lamp->setProperty("coins", 15);
    // This wildcard stays in force to the end. gmock tries the newest expectation first, so the 15
    // coins expected later match that one, and any other call still fails here.
    EXPECT_CALL(model, generateCurrency(_, _, _, _)).Times(0);
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "started", true);
    scene->generateCoinsForTouchedNode(lamp);
    // A node without coins and a null node must both be accepted quietly.
    scene->generateCoinsForTouchedNode(KZNode::create());
    scene->generateCoinsForTouchedNode(nullptr);
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "passed", true);
    EXPECT_CALL(model, generateCurrency("coinsGenerator", 15, ConsumeDeferred, "Coins")).Times(1);
    engine::Dictionary* payload = engine::Dictionary::create();
    // The payload carries the node itself, not its id, and the coins are read from the node's
    // property.
    payload->setObject(lamp, "toolObj");
    KZS::NotificationData data;
    data.dictionary = payload;
    scene->onGenerateCoins(data);
}

// Tapped scenery that pays nothing leaves its node as the coin source; a room move forgets
// it (the node goes with its room), so the next influence starts at the default departure.
TEST_F(NuzzlepodViewControllerInfluencesTest, ARoomMoveForgetsTheCoinSourceOfTheRoomLeft) {
    writePng("icons/coin.png", 40, 40);
    CareEdition* scene = showCareScene();
    scene->moveTo("kitchen");
    auto* coins = static_cast<KZSprite*>(scene->getOutlet("_currencyInfluence"));
    engine::Node* departure = scene->getOutlet("_influenceDepartureNode");
    engine::Node* landing = scene->getOutlet("_influenceLendingNode");
    ASSERT_TRUE(coins && departure && landing);
    engine::Sprite* picture = engine::Sprite::create("icons/coin.png");
    coins->setTexture(picture->getTexture());
    coins->setTextureRect(picture->getTextureRect());
    // Without a passed tutorial a tap on scenery generates no coins, so the status is set before
    // the lamp is tapped.
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "passed", true);
    KZNode* lamp = KZNode::create();
    // With 0 coins the tap pays nothing, so no influence of its own uses up the lamp as the
    // source.
    lamp->setProperty("coins", 0);
    // An odd position, far from the default departure, so the two starting points cannot be
    // mistaken for each other.
    lamp->setPosition(engine::Vec2(987, 654));
    scene->getView()->addChild(lamp);
    scene->generateCoinsForTouchedNode(lamp);
    // The move has to come between the tap and the influence: it is what makes the scene drop the
    // lamp.
    scene->gotoToLocation("bathroom");

    post("CreateInfluence",
         {{"influenceId", "1"}, {"influenceeId", "Coins"}, {"influenceValue", "5"}, {"influenceSize", "1"}});
    InfluenceSprite* sprite = nullptr;
    for (engine::Node* child : scene->getOutlet("_header")->getChildren()) {
        if (auto* flying = dynamic_cast<InfluenceSprite*>(child)) sprite = flying;
    }
    ASSERT_NE(sprite, nullptr);
    // A node's position counts in its parent's space. It is taken to world space and from there
    // into the space of the landing node's parent, so that the lamp, the departure and the sprite
    // can be compared.
    auto startOf = [landing](engine::Node* node) {
        return landing->getParent()->convertToNodeSpace(
            node->getParent()->convertToWorldSpace(node->getPosition()));
    };
    const engine::Vec2 expected = startOf(departure);
    // Guards the test itself: if both starts had the same x, the check on the sprite would prove
    // nothing.
    ASSERT_NE(expected.x, startOf(lamp).x);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, expected.x);
    EXPECT_FLOAT_EQ(sprite->getPosition().y, expected.y);
}

// Room tools and dress-up items

TEST_F(NuzzlepodViewControllerInfluencesTest, AWornItemIsCountedAndConsumedOnceAndOnlyBelow95Percent) {
    struct Case {
        int need;
        int consumptions;
    };
    // At a need of 60 the hat is consumed once although it is shown twice. At 95 it is not
    // consumed at all, yet the mission still counts it once.
    for (const Case& c : {Case{60, 1}, Case{95, 0}}) {
        CareEdition* scene = CareEdition::create(model);
        // Ties the dress-up room to the Love need, whose value decides about the consumption.
        scene->rooms["dressup"] = "Love";
        scene->moveTo("dressup");
        ON_CALL(model, getNeedValueInPercents("Love")).WillByDefault(Return(c.need));
        ON_CALL(model, getToolReaction("hat")).WillByDefault(Return(""));
        EXPECT_CALL(model, consumeTool("hat", ConsumeNeedImmediateXpDeferred, 1)).Times(c.consumptions);
        // In gmock an expectation without an action falls back on the ON_CALL above, so the
        // reaction is still the empty string.
        EXPECT_CALL(model, getToolReaction("hat")).Times(2);  // the reaction runs each time
        Recorder recorder{"missionUpdate", "dressupItemBecomeVisible"};
        for (int time = 0; time < 2; ++time) {
            // Showing an item uses up the pending id, so it is set again for each round. The call
            // after the loop finds none, which keeps the counts below at two.
            scene->setDressupItemToolId("hat");
            scene->onDressUpItemBecomeVisible(KZS::NotificationData());
        }
        scene->onDressUpItemBecomeVisible(KZS::NotificationData());  // nothing pending
        EXPECT_EQ(recorder.count("missionUpdate"), 1u) << c.need;
        EXPECT_EQ(recorder.count("dressupItemBecomeVisible"), 2u) << c.need;
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(NuzzlepodViewControllerInfluencesTest, ShownItemsKeepTheTwoLatestOfTheItemNamed) {
    CareEdition* scene = CareEdition::create(model);
    ON_CALL(model, getToolCategory(_)).WillByDefault(Return("Hats"));
    // A different item is left pending on purpose: the list must hold the names passed in, so
    // "pending" may not turn up in it.
    scene->setDressupItemToolId("pending");
    // The answer is true when the item differs from the one shown before it. The list goes from a
    // to a, b and then to b, c, where the third item pushes out the oldest; a repeated item adds
    // nothing, and the very first one has no predecessor and gives false.
    const std::pair<const char*, bool> cases[] = {
        {"a", false}, {"a", false}, {"b", true}, {"c", true}, {"c", false}};
    for (const auto& c : cases)
        EXPECT_EQ(scene->notifyDressupItemBecomeVisible(c.first), c.second) << c.first;
    EXPECT_EQ(scene->getShownDressupItems().at("Hats"), (std::vector<std::string>{"b", "c"}));
}

TEST_F(NuzzlepodViewControllerInfluencesTest, TintsAreRememberedPerCategoryAndRestored) {
    CareEdition* scene = CareEdition::create(model);
    Recorder recorder{"redDye.tint"};
    // Tints at once and also stores redDye as the tint of the Hats category.
    post("dressupTint", {{"toolId", "redDye"}, {"categoryId", "Hats"}});
    KZNode* shown = KZNode::create();
    shown->setProperty("colorDressupCategoryId", engine::String::create("Hats"));
    scene->tintColorDressupCategory(shown);
    KZNode* other = KZNode::create();
    other->setProperty("colorDressupCategoryId", engine::String::create("Shoes"));
    scene->tintColorDressupCategory(other);
    // One tint comes from the notification and one from restoring the Hats node. The Shoes node
    // adds none, because no tint was stored for its category.
    EXPECT_EQ(recorder.count("redDye.tint"), 2u);
}

TEST_F(NuzzlepodViewControllerInfluencesTest, SliderPlacesShowAndHideTheirMarketShortcuts) {
    CareEdition* scene = CareEdition::create(model);
    ASSERT_NE(scene->gotoMarket(2), nullptr);
    // Hidden first, so that the shortcut being visible after the Empty notification is that
    // notification's doing.
    scene->gotoMarket(2)->setVisible(false);
    // The places in the notification names count from 1 and gotoMarket counts from 0, so Empty3
    // belongs to index 2. The payload repeats the name under notificationId.
    post("gardenToolSlider.Empty3", {{"notificationId", "gardenToolSlider.Empty3"}});
    EXPECT_TRUE(scene->gotoMarket(2)->isVisible());
    post("gardenToolSlider.Full3", {{"notificationId", "gardenToolSlider.Full3"}});
    EXPECT_FALSE(scene->gotoMarket(2)->isVisible());
}

TEST_F(NuzzlepodViewControllerInfluencesTest, ARoomsToolsLoadOncePerRoom) {
    // The layout has to be stored before the tools are loaded. Its root is a bare KZSubLayer named
    // after the room, so a load shows up as a single new child.
    writeAsset(
        "ccb/CCBs/UI/UI_kitchenTools.ccbi",
        R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "kitchen"}]}})");
    CareEdition* scene = showCareScene();
    scene->moveTo("kitchen");
    ASSERT_NE(scene->tools(), nullptr);
    // The tools node may already have children, so the loads are measured against this count.
    const size_t before = scene->tools()->getChildren().size();
    scene->loadTools(0);
    steps(2);
    ASSERT_EQ(scene->tools()->getChildren().size(), before + 1);
    // The kitchen's tools are in place by now, so a second load in the same room must leave the
    // count at before + 1.
    scene->loadTools(0);
    steps(2);
    EXPECT_EQ(scene->tools()->getChildren().size(), before + 1);
}

}  // namespace
