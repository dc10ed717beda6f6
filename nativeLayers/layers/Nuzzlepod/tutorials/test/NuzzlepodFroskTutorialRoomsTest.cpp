#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "kzs/UserDataService.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "qxzorb/QXDictionary.h"

namespace {

using namespace frosktutorialtest;
using KZS::testing::NotificationRecorder;
using ::testing::Return;
using Names = std::vector<std::string>;

std::string property(const std::string& name, const std::string& value) {
    return R"({"name": "$)" + name + R"(", "type": "string", "value": ")" + value + R"("})";
}

class NuzzlepodFroskTutorialRoomsTest : public FroskTutorialTest {
protected:
    void SetUp() override {
        FroskTutorialTest::SetUp();
        for (const char* room :
             {"livingroom", "kitchen", "kitchenMarket", "bathroom", "bedroom", "dressup", "playground"}) {
            writeRoom(room);
        }
        writeSubLayer("ccb/CCBs/UI/UI_dressupTools.ccbi", "dressup");
        writeSubLayer("ccb/CCBs/UI/UI_playgroundTools.ccbi", "playground");
        writeSubLayer("ccb/CCBs/UI/UI_footer.ccbi", "footer");
    }

    // A room's layers; its background leaves with the timeline room + "Leave" on room + ".exit".
    void writeRoom(const std::string& room) {
        writeAsset("ccb/CCBs/Scenes/" + room + "Background.ccbi",
                   R"({"root": {"class": "KZSubLayer", "properties": [)" + property("name", room) + "," +
                       property("on" + room + ".exit", room + "Leave") + R"(]}, "sequences": [{"name": ")" +
                       room + R"(Leave", "duration": 0.3}]})");
        writeSubLayer("ccb/CCBs/Scenes/" + room + "Foreground.ccbi", room);
        writeSubLayer("ccb/CCBs/Scenes/" + room + "Help.ccbi", room);
    }

    void writeSubLayer(const std::string& file, const std::string& name, const std::string& children = "") {
        std::string text =
            R"({"root": {"class": "KZSubLayer", "properties": [)" + property("name", name) + "]";
        if (!children.empty()) text += R"(, "children": [)" + children + "]";
        writeAsset(file, text + "}}");
    }

    // The tutorial in the living room, its room layers on the stage as a first room has them.
    Tutorial* inTheLivingRoom(const std::string& stages = stage("s1")) {
        writeGuide(stages);
        Tutorial* tutorial = showTutorial();
        tutorial->tryLoadLayer(tutorial->_background, "ccb/CCBs/Scenes/livingroomBackground.ccbi", -1, false,
                               false);
        steps(1);
        return tutorial;
    }

    static Names layersIn(engine::Node* parent) {
        Names names;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* layer = dynamic_cast<KZSubLayer*>(child))
                names.push_back(layer->getStringProperty("name"));
        }
        return names;
    }

    // A room move with the old room's leave timeline run out.
    static void settle() { wait(0.5); }
};

// A move loads the room's layers and announces itself; it ends when the old room's leave
// timeline ends: the old layers go and the stage hears of the new room. A second move
// meanwhile, and a move to the room the pet is in, are refused.
TEST_F(NuzzlepodFroskTutorialRoomsTest, AMoveEndsWithTheOldRoomsLeaveTimeline) {
    Tutorial* tutorial = inTheLivingRoom(
        stage("toKitchen", "<key>stageEndLocation</key><string>kitchen</string>", "enterLocation") +
        stage("next"));
    NotificationRecorder recorder{"livingroom.exit",      "livingroom.tools1exit",  "livingroom.tools2exit",
                                  "kitchen.enter",        "location.changeStarted", "locationChanged",
                                  "location.changeEnded", "kitchen.tools1exit"};
    EXPECT_TRUE(tutorial->moveToLocation("kitchen", false));
    EXPECT_EQ(recorder.names(), (Names{"livingroom.exit", "livingroom.tools2exit", "kitchen.enter",
                                       "location.changeStarted", "locationChanged"}));
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
    EXPECT_EQ(layersIn(tutorial->_background), (Names{"livingroom", "kitchen"}));
    EXPECT_EQ(layersIn(tutorial->_help), Names{"kitchen"});
    EXPECT_FALSE(tutorial->moveToLocation("bathroom", false)) << "the first move is still on";
    EXPECT_EQ(currentName(tutorial), "toKitchen");

    settle();
    EXPECT_EQ(layersIn(tutorial->_background), Names{"kitchen"});
    EXPECT_EQ(layersIn(tutorial->_foreground), Names{"kitchen"});
    EXPECT_EQ(recorder.count("location.changeEnded"), 1u);
    EXPECT_EQ(currentName(tutorial), "next");
    EXPECT_FALSE(tutorial->moveToLocation("kitchen", false));
    recorder.clear();
    EXPECT_TRUE(tutorial->moveToLocation("bathroom", false));
    EXPECT_EQ(recorder.names()[0], "kitchen.tools1exit")
        << "the buttons were shifted back on entering the kitchen";
}

// A room with nothing on the stage (no layer of it was loaded) has no leave timeline: its
// move ends at once, and the next one can start.
TEST_F(NuzzlepodFroskTutorialRoomsTest, AMoveFromARoomWithoutLayersEndsAtOnce) {
    writeGuide(stage("toKitchen", "<key>stageEndLocation</key><string>kitchen</string>", "enterLocation") +
               stage("next"));
    Tutorial* tutorial = showTutorial();
    NotificationRecorder recorder{"location.changeEnded"};
    EXPECT_TRUE(tutorial->moveToLocation("kitchen", false));
    EXPECT_EQ(recorder.count("location.changeEnded"), 1u);
    EXPECT_EQ(currentName(tutorial), "next");
    EXPECT_TRUE(tutorial->moveToLocation("bathroom", false)) << "the kitchen's layers are on the stage";
    EXPECT_FALSE(tutorial->moveToLocation("bedroom", false));
    settle();
    EXPECT_EQ(recorder.count("location.changeEnded"), 2u);
}

// A mini game takes the place of a room's layers; the old room still leaves as for a room.
TEST_F(NuzzlepodFroskTutorialRoomsTest, AMiniGameStartsInItsHostInsteadOfARoom) {
    Tutorial* tutorial = inTheLivingRoom();
    tutorial->_miniGame->setVisible(false);
    NotificationRecorder recorder{"miniGame.enter", "bubbles.enter", "undressCharacter"};
    EXPECT_TRUE(tutorial->moveToLocation("bubbles", true));
    EXPECT_EQ(recorder.names(), (Names{"miniGame.enter", "bubbles.enter"}));
    EXPECT_TRUE(tutorial->_miniGame->isVisible());
    EXPECT_EQ(layersIn(tutorial->_background), Names{"livingroom"});
    EXPECT_EQ(tutorial->m_enterHouseRoom, "");
    settle();
    EXPECT_TRUE(layersIn(tutorial->_background).empty());
    EXPECT_FALSE(tutorial->m_locationChangeInProgress);
}

// What each room does on entry besides its layers.
TEST_F(NuzzlepodFroskTutorialRoomsTest, RoomsKeepTheHouseRoomTheFooterAndTheirToolsAsTheyNeed) {
    struct Case {
        const char* room;
        const char* houseRoom;  // where the main-house button leads afterwards
        bool footer;
        Names tools;
        bool undress;
    };
    const Case cases[] = {
        {"kitchen", "kitchen", true, {}, false}, {"bathroom", "bathroom", true, {}, true},
        {"bedroom", "bedroom", true, {}, true},  {"dressup", "", false, {"dressup"}, false},
        {"kitchenMarket", "", false, {}, false}, {"playground", "", true, {"playground"}, false},
    };
    for (const Case& c : cases) {
        Tutorial* tutorial = inTheLivingRoom();
        tutorial->tryLoadLayer(tutorial->_footer, "ccb/CCBs/UI/UI_footer.ccbi", -1, false, false);
        tutorial->_gotoMarketBag->setVisible(true);
        NotificationRecorder recorder{"undressCharacter"};
        ASSERT_TRUE(tutorial->moveToLocation(c.room, false)) << c.room;
        EXPECT_EQ(tutorial->m_enterHouseRoom, c.houseRoom) << c.room;
        EXPECT_EQ(layersIn(tutorial->_footer).size(), c.footer ? 1u : 0u) << c.room;
        EXPECT_EQ(layersIn(tutorial->_tools), c.tools) << c.room;
        EXPECT_EQ(recorder.count("undressCharacter"), c.undress ? 1u : 0u) << c.room;
        EXPECT_EQ(tutorial->_gotoMarketBag->isVisible(), std::string(c.room) != "kitchen") << c.room;
        EXPECT_TRUE(tutorial->m_toolButtonsShiftedBack) << c.room;
    }
}

// Back from a mini game that still runs, the playground's own tool buttons shift away: the
// playground's background (a layer of the same name) keeps still.
TEST_F(NuzzlepodFroskTutorialRoomsTest, ThePlaygroundsToolsShiftWhileAMiniGameRuns) {
    const std::string shift = R"(, "sequences": [{"name": "toolButtonsShift", "duration": 0.3}])";
    writeAsset("ccb/CCBs/Scenes/playgroundBackground.ccbi",
               R"({"root": {"class": "KZSubLayer", "properties": [)" + property("name", "playground") + "]}" +
                   shift + "}");
    writeAsset("ccb/CCBs/UI/UI_playgroundTools.ccbi", R"({"root": {"class": "KZSubLayer", "properties": [)" +
                                                          property("name", "playground") + "]}" + shift +
                                                          "}");
    struct MiniGames {
        MiniGames() {
            CExternalGameLayerFactory::instance()->reset();
            GamesManager::setLevelDataSource(
                [](const std::string&) { return qxzorb::QXDictionary::create(); });
        }
        ~MiniGames() {
            GamesManager::setLevelDataSource(nullptr);
            CExternalGameLayerFactory::instance()->reset();
        }
    } miniGames;
    Tutorial* tutorial = inTheLivingRoom();
    tutorial->moveToLocation("balloons", true);
    settle();
    ASSERT_NE(CExternalGameLayerFactory::instance()->lastLayer(), nullptr) << "the game runs";
    tutorial->m_toolButtonsShiftedBack = false;
    ASSERT_TRUE(tutorial->moveToLocation("playground", false));
    const auto running = [](engine::Node* parent) {
        engine::Node* layer = KZLayer::getChildByProperty(parent, "name", "playground");
        engine::AnimationManager* manager = layer ? engine::AnimationManager::ofDocumentRoot(layer) : nullptr;
        return manager ? manager->getRunningSequenceName() : std::string("(no layer)");
    };
    EXPECT_EQ(running(tutorial->_tools), "toolButtonsShift");
    EXPECT_EQ(running(tutorial->_background), "");
    EXPECT_FALSE(tutorial->m_toolButtonsShiftedBack);
}

// The map: the press blocks touches and tells the stage; the map's opening timeline tells
// the next stage and frees the touches a second later; its closing timeline lets the room
// button's dialog go, even when that layer has already gone on its own.
TEST_F(NuzzlepodFroskTutorialRoomsTest, TheMapOpensBlockedAndClosesWithItsDialog) {
    writeSubLayer("ccb/CCBs/UI/dialogs/home.ccbi", "home",
                  R"({"class": "KZNode", "properties": [)" + property("toolId", "mirrors") + "]}," +
                      R"({"class": "KZPressableNode", "properties": [)" + property("location", "kitchen") +
                      "]}");
    Tutorial* tutorial =
        inTheLivingRoom(stage("home", "", "pressHome") + stage("map", "", "enterMap") + stage("last"));
    NotificationRecorder recorder{"home.dialog", "home.livingroom", "MapWithoutAd"};
    tutorial->homePressed(nullptr);
    EXPECT_EQ(recorder.names(), (Names{"home.dialog", "home.livingroom", "MapWithoutAd"}));
    EXPECT_EQ(tutorial->_touchBlocker->getScale(), 1.0f);
    EXPECT_TRUE(tutorial->m_dialogOpen);
    EXPECT_TRUE(tutorial->m_mapOpening);
    EXPECT_EQ(currentName(tutorial), "map");

    // The dialog as the map's loader node puts it under the dialogs.
    KZLayer* map =
        tutorial->tryLoadLayer(tutorial->_dialogs, "ccb/CCBs/UI/dialogs/home.ccbi", -1, false, false);
    ASSERT_NE(map, nullptr);
    tutorial->homePressed(nullptr);
    EXPECT_FALSE(KZLayer::getChildByProperty(map, "toolId", "mirrors")->isVisible());
    tutorial->animationDidComplete("homeDialogOpen");
    EXPECT_FALSE(tutorial->m_mapOpening);
    EXPECT_EQ(currentName(tutorial), "last");
    wait(0.9);
    EXPECT_EQ(tutorial->_touchBlocker->getScale(), 1.0f);
    wait(0.2);
    EXPECT_EQ(tutorial->_touchBlocker->getScale(), 0.0f);

    engine::Node* roomButton = KZLayer::getChildByProperty(map, "location", "kitchen");
    tutorial->moveToLocationPressed(roomButton);
    EXPECT_EQ(tutorial->m_dialogNode, map);
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
    map->removeFromParentAndCleanup(true);  // the dialog unloads itself first
    tutorial->animationDidComplete("dialogClose");
    EXPECT_EQ(tutorial->m_dialogNode, nullptr);
    EXPECT_FALSE(tutorial->m_dialogOpen);
}

// The main-house button tells the stage first, then returns to the last house room: the
// kitchen market is not one.
TEST_F(NuzzlepodFroskTutorialRoomsTest, TheMainHouseReturnsToTheLastHouseRoom) {
    Tutorial* tutorial = inTheLivingRoom(stage("house", "", "pressMainHouse") + stage("next"));
    tutorial->moveToLocation("kitchen", false);
    settle();
    tutorial->moveToLocation("kitchenMarket", false);
    settle();
    EXPECT_EQ(tutorial->m_enterHouseRoom, "kitchen");
    tutorial->mainHousePressed(nullptr);
    EXPECT_EQ(currentName(tutorial), "next");
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
}

// A need bar tells the stage of its room before the move; the bar of the room the pet is
// in is let go, and the stage hears of it all the same.
TEST_F(NuzzlepodFroskTutorialRoomsTest, ANeedBarTellsTheStageThenMovesOrLetsGo) {
    Tutorial* tutorial = inTheLivingRoom(
        stage("fun", "<key>stageEndLocation</key><string>livingroom</string>", "pressNeed") +
        stage("hunger", "<key>stageEndLocation</key><string>kitchen</string>", "pressNeed") + stage("last"));
    tutorial->_needParentFun->setProperty("location", engine::String::create("livingroom"));
    tutorial->_needParentHunger->setProperty("location", engine::String::create("kitchen"));
    tutorial->needBarPressed(tutorial->_needParentHunger);
    EXPECT_EQ(currentName(tutorial), "fun") << "another room's bar";
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
    settle();
    tutorial->moveToLocation("livingroom", false);
    settle();
    tutorial->needBarPressed(tutorial->_needParentFun);
    EXPECT_EQ(currentName(tutorial), "hunger");
    EXPECT_EQ(tutorial->getCurrentLocation(), "livingroom");
}

// The wants bubble leads from the kitchen to the dress-up room and from there to the bedroom.
TEST_F(NuzzlepodFroskTutorialRoomsTest, TheWantsBubbleLeadsOnFromTheKitchenAndTheDressUpRoom) {
    Tutorial* tutorial = inTheLivingRoom();
    tutorial->animationDidComplete("bubbleTouched");
    EXPECT_EQ(tutorial->getCurrentLocation(), "livingroom");
    tutorial->moveToLocation("kitchen", false);
    settle();
    tutorial->animationDidComplete("bubbleTouched");
    EXPECT_EQ(tutorial->getCurrentLocation(), "dressup");
    settle();
    tutorial->animationDidComplete("bubbleFadesOut");
    EXPECT_EQ(tutorial->getCurrentLocation(), "bedroom");
}

// The items a category lists: the model's tools of the room and category, each with the
// overlays the tutorial's own character decides.
TEST_F(NuzzlepodFroskTutorialRoomsTest, ItemsShowWhatTheTutorialCharacterHas) {
    Tutorial* tutorial = inTheLivingRoom();
    ON_CALL(model, getToolsForLocation("kitchen"))
        .WillByDefault(Return(std::list<std::string>{"veg1", "outfit13", "veg2", "cake"}));
    for (const char* tool : {"veg1", "outfit13", "veg2"})
        ON_CALL(model, getToolCategory(tool)).WillByDefault(Return("veg"));
    ON_CALL(model, getToolRequiredLevel("veg1")).WillByDefault(Return(1));
    ON_CALL(model, getToolRequiredLevel("outfit13")).WillByDefault(Return(1));
    ON_CALL(model, getToolRequiredLevel("veg2")).WillByDefault(Return(3));
    ON_CALL(model, getToolCount("veg1")).WillByDefault(Return(4));
    NotificationRecorder recorder{"kitchenMarket.items"};
    tutorial->buildDressupItems("kitchenMarket", "veg");
    ASSERT_EQ(recorder.count("kitchenMarket.items"), 1u);
    engine::Dictionary* message = recorder.posts()[0].dictionary.get();
    EXPECT_EQ(message->valueForKey("ccbi"), "ccb/CCBs/UI/UI_kitchenMarketInventory.ccbi");
    EXPECT_EQ(message->valueForKey("clear"), "1");
    auto* items = dynamic_cast<engine::Array*>(message->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    struct Expected {
        const char* name;
        Names notifications;
        const char* shown;  // the count, price or level the first one carries
    };
    const Expected expected[] = {
        {"veg1", {"dressupItem.count", "dressupItem.isNew", "dressupItem.price"}, "100"},
        {"outfit13", {"dressupItem.available"}, ""},
        {"veg2", {"dressupItem.level"}, "3"},
    };
    ASSERT_EQ(items->count(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        auto* item = static_cast<engine::Dictionary*>(items->objectAtIndex(index));
        const Expected& e = expected[index];
        EXPECT_EQ(item->valueForKey("name"), e.name);
        auto* notifications = dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"));
        ASSERT_NE(notifications, nullptr);
        Names keys = notifications->allKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, e.notifications) << e.name;
        auto* first = static_cast<engine::Dictionary*>(notifications->objectForKey(e.notifications[0]));
        const std::string field = e.notifications[0] == "dressupItem.level" ? "level" : "count";
        EXPECT_EQ(first->valueForKey(field), e.shown) << e.name;
    }
}

// Pressing an owned item puts it on in place, keeps the tutorial's outfit (unless the pet
// scene used it already) and tells the stage; an item not owned only shows its overlays.
TEST_F(NuzzlepodFroskTutorialRoomsTest, AnOwnedItemIsPutOnAndTellsTheStage) {
    writeSubLayer(
        "ccb/CCBs/UI/UI_dressupTools.ccbi", "dressup",
        R"({"class": "KZNode", "properties": [)" + property("name", "filler") + "]}," +
            R"({"class": "KZNode", "properties": [)" + property("name", "outfit13") + R"(], "children": [)" +
            R"({"class": "KZNode", "properties": [)" + property("name", "outfit13") + "," +
            property("categoryId", "Outfits") + "]}," + R"({"class": "KZPressableNode", "properties": [)" +
            property("toolId", "outfit13Button") + "]}," + R"({"class": "KZNode", "properties": [)" +
            property("overlayId", "available") + "]}]}," + R"({"class": "KZNode", "properties": [)" +
            property("name", "veg1") + R"(], "children": [)" +
            R"({"class": "KZPressableNode", "properties": [)" + property("toolId", "veg1Button") + "]}]}");
    Tutorial* tutorial = inTheLivingRoom(
        stage("wear", "<key>stageEndTools</key><string>outfit13</string>", "toolUse") + stage("next"));
    tutorial->moveToLocation("dressup", false);
    settle();
    engine::Node* outfit = KZLayer::getChildByProperty(tutorial->_tools, "toolId", "outfit13Button");
    engine::Node* veg = KZLayer::getChildByProperty(tutorial->_tools, "toolId", "veg1Button");
    ASSERT_NE(outfit, nullptr);
    NotificationRecorder recorder{"Outfits.inPlace", "dressupItem.available", "dressupItem.selected"};
    tutorial->dressupItemPressed(veg);
    EXPECT_TRUE(recorder.names().empty());
    EXPECT_EQ(currentName(tutorial), "wear");

    KZS::UserDataService::instance()->put("TutorialSelectedOutfit", "alreadyUsed");
    tutorial->dressupItemPressed(outfit);
    EXPECT_EQ(recorder.names(), (Names{"dressupItem.available", "dressupItem.selected", "Outfits.inPlace"}));
    engine::Dictionary* put = recorder.posts().back().dictionary.get();
    EXPECT_EQ(put->valueForKey("categoryId"), "Outfits");
    EXPECT_EQ(put->valueForKey("index"), "1");
    EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("TutorialSelectedOutfit")), "alreadyUsed");
    EXPECT_EQ(currentName(tutorial), "next");
    EXPECT_EQ(tutorial->m_pendingReactionTool, "outfit13");

    KZS::UserDataService::instance()->put("TutorialSelectedOutfit", "");
    tutorial->dressupItemPressed(outfit);
    EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("TutorialSelectedOutfit")), "outfit13");
    // Its reaction waits for the item to show.
    NotificationRecorder shown{"dressupItemBecomeVisible"};
    post("becomeVisible");
    EXPECT_EQ(shown.count("dressupItemBecomeVisible"), 1u);
    EXPECT_TRUE(tutorial->m_pendingReactionTool.empty());
    tutorial->loadTools();
    EXPECT_EQ(layersIn(tutorial->_tools), Names{"dressup"}) << "tools load once per room";
}

// A category press shows only the "Shirts" group and turns off each item's quantity and lock
// overlays; an overlay is looked for under the nearest tool button above a node.
TEST_F(NuzzlepodFroskTutorialRoomsTest, ACategoryPressShowsTheShirtsWithoutTheirBadges) {
    Tutorial* tutorial = inTheLivingRoom();
    struct Group {
        const char* category;
        KZNode* node = nullptr;
        KZNode* quantity = nullptr;
    };
    Group groups[] = {{"Shirts"}, {"Hats"}};
    for (Group& group : groups) {
        group.node = KZNode::create();
        group.node->setProperty("categoryId", engine::String::create(group.category));
        KZNode* item = KZNode::create();
        item->setProperty("toolButtonId", engine::String::create(std::string(group.category) + "1"));
        group.quantity = KZNode::create();
        group.quantity->setProperty("overlayId", engine::String::create("quantity"));
        item->addChild(group.quantity);
        group.node->addChild(item);
        tutorial->_categories->addChild(group.node);
    }
    tutorial->categoryPressed(nullptr);
    EXPECT_TRUE(groups[0].node->isVisible());
    EXPECT_FALSE(groups[1].node->isVisible());
    for (const Group& group : groups) EXPECT_FALSE(group.quantity->isVisible()) << group.category;
    EXPECT_EQ(tutorial->getOverlay(groups[0].quantity, "quantity"), groups[0].quantity);
    EXPECT_EQ(tutorial->getOverlay(groups[0].node, "quantity"), nullptr) << "no tool button at or above it";
}

}  // namespace
